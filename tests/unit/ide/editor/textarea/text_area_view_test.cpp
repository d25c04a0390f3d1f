// The editor window's own state: the sheet it shows, the refresh protocol, what an edit redraws, focus and the
// selection, the caret, the wheel, and appending to an Immediate pane.
#include "unit/ide/editor/textarea/area_fixture.h"

#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using area_test::AreaWindow;
namespace tam = ide::tam;

std::wstring NumberedLines(int count) {
    std::wstring text;
    for (int n = 1; n <= count; ++n) text += L"line " + std::to_wstring(n) + L"\r\n";
    return text;
}

long Count(const std::vector<MSG>& queued, HWND window, UINT message) {
    // The receiving window is compared too, because the drained queue can hold the same message
    // for other windows.
    return static_cast<long>(
        std::ranges::count_if(queued, [&](const MSG& m) { return m.hwnd == window && m.message == message; }));
}

TEST(TextAreaView, AnImmediateSheetHasNoMarginsAndATextLimit) {
    AreaWindow window;
    EXPECT_GT(window.area().MarginWidth(), 0);
    EXPECT_GT(window.area().TextLeft(), window.area().MarginWidth());
    window.showSheet(ide::SheetKind::Immediate);
    EXPECT_EQ(window.area().MarginWidth(), 0);
    EXPECT_EQ(window.area().TextLeft(), 0);
    EXPECT_EQ(window.document().textLimit, 100000);
    EXPECT_EQ(window.send(EM_GETLIMITTEXT), 100000);
    // A limit of 0 asks for the largest one, which reads back as 2000000000 and not as 0.
    window.send(EM_LIMITTEXT, 0);
    EXPECT_EQ(window.send(EM_GETLIMITTEXT), 2000000000);
}

TEST(TextAreaView, PrintingIntoAnImmediatePaneQueuesOneRefreshAndLeavesEscapeDeliverable) {
    AreaWindow window;
    window.showSheet(ide::SheetKind::Immediate);
    window.pump();
    // As the frame prints: each text goes in at the caret, which then stands after it.
    ide::TextAreaCaretToEnd(window.editor());
    // 2000 texts of 13 characters make 26000, well under the limit of 100000, so nothing is
    // trimmed and all 2000 lines are still there at the end.
    for (int n = 0; n < 2000; ++n)
        ide::TextAreaReplaceSel(window.editor(), L"value 12345\r\n", ide::ScrollMode::Bottom);
    // The key is posted behind whatever the printing queued. One refresh per text would put 2000
    // messages in front of it.
    PostMessageW(window.editor(), WM_KEYDOWN, VK_ESCAPE, 1);
    const std::vector<MSG> queued = window.drain();
    EXPECT_EQ(Count(queued, window.editor(), tam::Refresh), 1);
    EXPECT_LE(std::ranges::count_if(queued,
                                    [&](const MSG& m) {
                                        return m.hwnd == window.host() && m.message == WM_COMMAND &&
                                               HIWORD(m.wParam) == EN_CHANGE;
                                    }),
              1);
    // A yield handles at most 100 messages: the key is among them.
    const auto escape = std::ranges::find_if(queued, [](const MSG& m) { return m.message == WM_KEYDOWN; });
    ASSERT_NE(escape, queued.end());
    EXPECT_LT(escape - queued.begin(), 100);
    EXPECT_EQ(window.send(EM_GETLINECOUNT), 2000);
}

TEST(TextAreaView, TrimmingTheTopOfAnImmediatePaneLeavesNothingForUndoToBreak) {
    AreaWindow window;
    window.showSheet(ide::SheetKind::Immediate);
    // Lines are 9 characters long up to "print 9" and 10 from there on, so at the end no more than
    // ten of the 30 fit into 100.
    window.send(EM_LIMITTEXT, 100);
    for (int n = 0; n < 30; ++n) {
        ide::TextAreaCaretToEnd(window.editor());
        ide::TextAreaReplaceSel(window.editor(), (L"print " + std::to_wstring(n) + L"\r\n").c_str(),
                                ide::ScrollMode::Bottom);
    }
    const std::wstring kept = window.text();
    EXPECT_LE(kept.size(), 100u);
    EXPECT_TRUE(kept.ends_with(L"print 29\r\n"));
    EXPECT_TRUE(kept.starts_with(L"print ")) << "whole lines go from the top";
    // Undo steps recorded before a trim would point at positions that have shifted or gone, so
    // none may remain. The undo that follows must leave the text as it is.
    EXPECT_EQ(window.send(EM_CANUNDO), 0);
    window.send(EM_UNDO);
    EXPECT_EQ(window.text(), kept);
}

TEST(TextAreaView, RefreshRequestsBeforeTheRefreshArrivesScrollOnce) {
    AreaWindow window;
    window.setText(NumberedLines(200).c_str());
    window.pump();
    // The second request joins the first, which is still pending, so a single message is queued.
    window.area().RequestRefresh(ide::ScrollMode::Minimal);
    window.area().RequestRefresh(ide::ScrollMode::Minimal);
    EXPECT_EQ(Count(window.drain(), window.editor(), tam::Refresh), 1);

    // A scroll by the user between an edit and its refresh stays where the user put it.
    window.send(tam::SetCaret, 0, 0);
    window.pump();
    window.send(WM_CHAR, L'x', 1);
    window.send(WM_VSCROLL, SB_PAGEDOWN);
    const int top = window.document().topLine;
    EXPECT_GT(top, 1);
    window.pump();
    EXPECT_EQ(window.document().topLine, top);
    EXPECT_EQ(window.document().caretLine, 1);
}

TEST(TextAreaView, AKeystrokeInALongModuleRedrawsOneRow) {
    AreaWindow window;
    window.setText(NumberedLines(10000).c_str());
    window.send(tam::SetCaret, 4, 3);
    window.pump();
    // Painting and validating leave no update region behind, so the rectangle read below comes
    // from the keystroke alone.
    UpdateWindow(window.editor());
    ValidateRect(window.editor(), nullptr);
    window.send(WM_CHAR, L'x', 1);
    RECT dirty{};
    ASSERT_TRUE(GetUpdateRect(window.editor(), &dirty, FALSE));
    EXPECT_LE(dirty.bottom - dirty.top, window.area().lineHeight);
    // The caret stands in the fourth row, whose top is three row heights down. Redrawing
    // everything from there to the bottom would pass this check but not the one on the height.
    EXPECT_EQ(dirty.top, 3 * window.area().lineHeight);
}

TEST(TextAreaView, TheSelectionStaysDrawnWhenTheFocusGoesToAnotherTopLevelWindow) {
    AreaWindow window;
    window.setText(L"some text\r\n");
    window.send(EM_SETSEL, 0, 4);
    SetFocus(window.editor());
    window.pump();
    EXPECT_TRUE(window.area().selectionShown);

    // This window shares the editor's top-level window, so moving the focus to it hides the
    // selection.
    const HWND sibling =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, window.host(), nullptr, nullptr, nullptr);
    SetFocus(sibling);
    window.pump();
    EXPECT_FALSE(window.area().selectionShown);

    SetFocus(window.editor());
    window.pump();
    // A pop-up without an owner is a top-level window of its own, and losing the focus to it
    // leaves the selection drawn.
    const WindowHandle dialog(
        CreateWindowExW(0, L"EDIT", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr));
    SetFocus(dialog.get());
    window.pump();
    EXPECT_TRUE(window.area().selectionShown);
    // The message returns the previous setting, 1, and takes effect at once: the focus is still in
    // the other window, so the selection disappears.
    EXPECT_EQ(window.send(tam::SetKeepSel, 0), 1);
    EXPECT_FALSE(window.area().selectionShown);
    // These too return the setting from before the call: first 1, then the 0 just stored.
    EXPECT_EQ(window.send(tam::SetHideSel, 0), 1);
    EXPECT_EQ(window.send(tam::SetHideSel, 1), 0);
}

TEST(TextAreaView, ACaretScrolledOutOfViewIsHiddenAndComesBack) {
    AreaWindow window;
    window.setText(NumberedLines(300).c_str());
    SetFocus(window.editor());
    window.pump();
    ASSERT_TRUE(window.area().caretCreated);
    EXPECT_TRUE(window.area().caretShown);
    window.send(WM_VSCROLL, SB_PAGEDOWN);
    window.pump();
    EXPECT_FALSE(window.area().caretShown);
    window.send(WM_VSCROLL, SB_TOP);
    window.pump();
    EXPECT_TRUE(window.area().caretShown);
}

TEST(TextAreaView, AWheelNotchScrollsItsLinesButLessThanAPage) {
    AreaWindow window;
    window.setText(NumberedLines(100).c_str());
    // The number of lines per notch is fixed here so that the mouse settings of the machine do not
    // change the result.
    window.area().wheelLines = 3;
    window.document().ScrollTo(20, 0);
    // One notch is 120, and a positive value scrolls up: 20 - 3 = 17. Two notches down then give
    // 17 + 6 = 23.
    window.area().WheelScroll(120);
    EXPECT_EQ(window.document().topLine, 17);
    window.area().WheelScroll(-240);
    EXPECT_EQ(window.document().topLine, 23);
    EXPECT_EQ(window.document().caretLine, 1) << "scrolling never moves the caret";

    // A view two rows high, its horizontal scroll bar below them.
    AreaWindow small(300, 100);
    small.setText(NumberedLines(100).c_str());
    const int rows = 2;
    RECT outer{}, inner{};
    GetWindowRect(small.editor(), &outer);
    GetClientRect(small.editor(), &inner);
    // The difference between the outer and the client height is what the borders and the
    // horizontal scroll bar take up. Adding it to two row heights gives a client area of exactly
    // two rows.
    const int frame = (outer.bottom - outer.top) - inner.bottom;
    SetWindowPos(small.editor(), nullptr, 0, 0, 300, rows * small.area().lineHeight + frame, SWP_NOMOVE | SWP_NOZORDER);
    ASSERT_EQ(small.area().VisibleLines(), rows);
    small.area().wheelLines = 3;
    small.document().ScrollTo(20, 0);
    small.area().WheelScroll(120);
    // Three lines would skip past text in a view of two rows, so the notch is cut to one line, 20
    // - 1 = 19, and one row stays in sight.
    EXPECT_EQ(small.document().topLine, 19);
}

TEST(TextAreaView, SelectionChangesTellTheFrameWhatToUpdate) {
    AreaWindow window;
    window.setText(L"Sub A\r\nEnd Sub\r\nSub B\r\nEnd Sub\r\n");
    // The marks add up as bits, so they are cleared before each action to show what that action
    // alone has set.
    window.services.marked = 0;
    window.send(EM_SETSEL, 0, 3);
    EXPECT_EQ(window.services.marked & 0x801, 0x801u) << "caret line and command states";
    window.services.marked = 0;
    window.send(tam::SetCaret, 0, 2);
    EXPECT_TRUE(window.services.marked & 0x20000000) << "the procedure list follows the caret";
    EXPECT_TRUE(window.services.marked & 0x1000);
}

TEST(TextAreaView, AClickInTheBreakPointMarginTogglesThroughTheFrame) {
    AreaWindow window;
    window.setText(L"a\r\nb\r\nc\r\n");
    const int row = window.area().lineHeight;
    window.send(WM_LBUTTONDOWN, 0, MAKELPARAM(2, row + row / 2));
    window.send(WM_LBUTTONUP, 0, MAKELPARAM(2, row + row / 2));
    ASSERT_EQ(window.services.commands.size(), 1u);
    EXPECT_EQ(window.services.commands[0], 369);
    EXPECT_EQ(window.document().caretLine, 2);
    // A synthetic click there does nothing; in the line-select margin it selects the line.
    window.send(tam::ClickAt, 2, 2 * row + row / 2);
    EXPECT_EQ(window.services.commands.size(), 1u);
    // One pixel past the width of the break-point margin lies the line-select margin. The height
    // is in the third row, and the selection includes the line break.
    window.send(tam::ClickAt, window.area().MarginWidth() + 1, 2 * row + row / 2);
    window.send(WM_LBUTTONUP, 0, MAKELPARAM(window.area().MarginWidth() + 1, 2 * row + row / 2));
    EXPECT_EQ(ide::TextAreaGetSelText(window.editor()), L"c\r\n");
}

} // namespace

namespace {

TEST(TextAreaView, TheScrollBarsMoveTheViewAndNeverTheCaret) {
    AreaWindow window(480, 300, WS_VSCROLL | WS_HSCROLL);
    window.setText(NumberedLines(200).c_str());
    window.pump();
    SCROLLINFO info{sizeof(info), SIF_POS};
    info.nPos = 49;
    SetScrollInfo(window.editor(), SB_VERT, &info, FALSE);
    window.send(WM_VSCROLL, SB_THUMBPOSITION);
    EXPECT_EQ(window.document().topLine, 50);
    window.send(WM_VSCROLL, SB_LINEUP);
    EXPECT_EQ(window.document().topLine, 49);
    window.send(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(window.document().topLine, 1);
    // The horizontal position comes with the message, and columns count from 0, so 7 stays 7.
    window.send(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 7));
    EXPECT_EQ(window.document().leftColumn, 7);
    window.send(WM_HSCROLL, SB_LINELEFT);
    EXPECT_EQ(window.document().leftColumn, 6);
    window.send(WM_HSCROLL, SB_RIGHT);
    // The far right is a fixed column, 1024, although the lines here are much shorter.
    EXPECT_EQ(window.document().leftColumn, 1024);
    window.send(WM_HSCROLL, SB_LEFT);
    EXPECT_EQ(window.document().leftColumn, 0);
    EXPECT_EQ(window.document().caretLine, 1);
}

TEST(TextAreaView, HoldingTheButtonBelowTheViewScrollsEverySecondTick) {
    AreaWindow window;
    window.setText(NumberedLines(200).c_str());
    window.pump();
    ide::TextArea& area = window.area();
    window.send(WM_LBUTTONDOWN, 0, MAKELPARAM(area.TextLeft() + 10, 2));
    ASSERT_TRUE(area.selecting);
    RECT client{};
    GetClientRect(window.editor(), &client);
    POINT below{client.right / 2, client.bottom + 20};
    ClientToScreen(window.editor(), &below);
    // The timer handler is given no position, so the real cursor has to be put below the view for
    // it to find.
    SetCursorPos(below.x, below.y);
    const int caret = window.document().caretLine;
    // The first tick changes nothing and the second moves the caret and the view by one line each,
    // which extends the selection that began with the press.
    area.OnTimer();
    EXPECT_EQ(window.document().caretLine, caret);
    area.OnTimer();
    EXPECT_EQ(window.document().caretLine, caret + 1);
    EXPECT_EQ(window.document().topLine, 2);
    EXPECT_TRUE(window.document().HasSelection());
    // Windows sends this message when a mode such as mouse capture has to end. No button release
    // need follow, so the drag must stop here.
    window.send(WM_CANCELMODE);
    EXPECT_FALSE(area.selecting);
}

} // namespace
