// The wrappers on the code editor and on EDIT panes, plain and emulated.
#include "unit/ide/editor/textarea/area_fixture.h"

#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using area_test::AreaWindow;
namespace tam = ide::tam;

// The window procedure handed to InstallEditEmulation; it passes each message on unchanged.
LRESULT CALLBACK PaneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::EditEmulationProc(window, message, wParam, lParam);
}

// The popup has no parent and is never shown. ES_AUTOHSCROLL turns word wrap off, so the control's
// lines are the text's own lines even when one is wider than the 300 pixels. The caller owns the
// window through the returned handle.
WindowHandle MakeEdit(const wchar_t* text) {
    return WindowHandle(CreateWindowExW(0, L"EDIT", text, WS_POPUP | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 0,
                                        0, 300, 200, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
}

WindowHandle MakePane(const wchar_t* text) {
    WindowHandle pane = MakeEdit(text);
    ide::InstallEditEmulation(pane.get(), PaneProc);
    return pane;
}

struct Visit {
    int line;
    std::wstring text;
};

// The record's text is read by its length and copied, so a visit stays valid after the callback
// returns. The context must point to a vector of Visit.
int Collect(ide::FindLinesRecord* record) {
    static_cast<std::vector<Visit>*>(record->context)
        ->push_back({record->firstLine, std::wstring(record->text, static_cast<std::size_t>(record->length))});
    // Any walk using this callback goes on to its end, since 0 would stop it.
    return 1;
}

// The first test of this file subclasses the program's first EDIT pane; before that nothing is supported.
TEST(TextAreaClient, BeforeAnyPaneIsEmulatedTheEditorIsDrivenByEditMessages) {
    AreaWindow window;
    window.setText(L"abc\r\ndef\r\n");
    // Support is a state of the whole program, so this part is skipped when another test has
    // already emulated a pane, as can happen when tests are shuffled or repeated.
    if (!ide::TextAreaIsSupported(window.editor())) {
        ide::TextAreaSetSel(window.editor(), 5, 1, ide::ScrollMode::None);
        EXPECT_EQ(ide::TextAreaGetSel(window.editor()), std::make_pair(ide::Position{5}, ide::Position{1}));
        EXPECT_EQ(ide::TextAreaGetSelText(window.editor()), L"bc\r\n");
        EXPECT_EQ(ide::TextAreaLineCount(window.editor()), 2);
    }
    const WindowHandle pane = MakePane(L"x");
    EXPECT_TRUE(ide::TextAreaIsSupported(window.editor()));
    EXPECT_TRUE(ide::TextAreaIsSupported(pane.get()));
    // Support for the editor and for emulated panes does not extend to an EDIT that was never
    // subclassed.
    const WindowHandle plain = MakeEdit(L"y");
    EXPECT_FALSE(ide::TextAreaIsSupported(plain.get()));
    ide::TextAreaSetSel(window.editor(), 5, 1, ide::ScrollMode::None);
    EXPECT_EQ(ide::TextAreaGetSel(window.editor()), std::make_pair(ide::Position{5}, ide::Position{1}));
    EXPECT_EQ(ide::TextAreaSelLength(window.editor()), 4);
    // The lower end is answered although the selection was set from 5 back to 1.
    EXPECT_EQ(ide::TextAreaSelMin(window.editor()), 1);
    EXPECT_EQ(ide::TextAreaGetSelText(window.editor()), L"bc\r\n");
}

TEST(TextAreaClient, AWholeLineIsReadHoweverLong) {
    const std::wstring longLine(5000, L'q');
    const std::wstring text = L"first\r\n" + longLine + L"\r\nlast\r\n";
    AreaWindow window;
    window.setText(text.c_str());
    const WindowHandle pane = MakePane(text.c_str());
    const WindowHandle plain = MakeEdit(text.c_str());
    // The same calls must give the same answers on the editor, on an emulated pane and on a plain
    // EDIT.
    for (HWND target : {window.editor(), pane.get(), plain.get()}) {
        EXPECT_EQ(ide::TextAreaGetLine(target, 2).View(), longLine);
        EXPECT_EQ(ide::TextAreaGetLine(target, 3), L"last");
        SendMessageW(target, EM_SETSEL, 8, 8);
        EXPECT_EQ(ide::TextAreaGetLine(target, 0).Length(), 5000u) << "line 0 is the caret's";
        EXPECT_EQ(ide::TextAreaCaretLine(target), 2);
    }
}

TEST(TextAreaClient, AnEmulatedPaneAnswersTheSelectionMessages) {
    const WindowHandle pane = MakePane(L"one\r\ntwo\r\nthree\r\nfour\r\nfive\r\nsix");
    const HWND edit = pane.get();
    // From line 3 to the very start of line 5: first 3, last 4.
    ide::TextAreaSetSel(edit, ide::TextAreaLineIndex(edit, 3), ide::TextAreaLineIndex(edit, 5), ide::ScrollMode::None);
    EXPECT_EQ(ide::TextAreaGetSelLines(edit), std::make_pair(3, 4));
    EXPECT_TRUE(ide::TextAreaHasSelection(edit));
    // TAM_GETSELTEXT asked for its length answers one more on a pane; the text is the selection.
    EXPECT_EQ(SendMessageW(edit, tam::GetSelText, 0, 0), 14);
    // The text has 5 + 2 + 4 + 2 = 13 characters, one fewer than the 14 answered above.
    EXPECT_EQ(ide::TextAreaGetSelText(edit), L"three\r\nfour\r\n");

    // Column -1 on the last line selects up to the end of the text, the caret at the line's start.
    ide::TextAreaSetCaret(edit, 6, -1, ide::ScrollMode::None);
    EXPECT_EQ(ide::TextAreaGetSelText(edit), L"six");
    // Column -2 takes the line's break into the selection as well.
    ide::TextAreaSetCaret(edit, 2, -2, ide::ScrollMode::None);
    EXPECT_EQ(ide::TextAreaGetSelText(edit), L"two\r\n");
    ide::TextAreaSetCaret(edit, 2, 1, ide::ScrollMode::None);
    EXPECT_FALSE(ide::TextAreaHasSelection(edit));
    EXPECT_EQ(ide::TextAreaGetSel(edit).second, ide::TextAreaLineIndex(edit, 2) + 1);
    EXPECT_EQ(ide::TextAreaGetCaretLineText(edit), L"two");

    ide::TextAreaSelectLines(edit, 2, 3);
    EXPECT_EQ(ide::TextAreaGetSelText(edit), L"two\r\nthree\r\n");
    ide::TextAreaSelectLines(edit, 5, 6);
    EXPECT_EQ(ide::TextAreaGetSelText(edit), L"five\r\nsix");
    // Unlike TextAreaSelectLines, this leaves the line's break out of the selection.
    ide::TextAreaMarkStatement(edit, 4);
    EXPECT_EQ(ide::TextAreaGetSelText(edit), L"four");
    ide::TextAreaMarkStatement(edit, 0);
    EXPECT_FALSE(ide::TextAreaHasSelection(edit));
    EXPECT_EQ(ide::TextAreaLineIndex(edit, 99), -1) << "a plain pane answers -1 past the end";
}

TEST(TextAreaClient, AnEmulatedPaneTakesTabWidthsItCanShow) {
    const WindowHandle pane = MakePane(L"a\tb");
    EXPECT_FALSE(ide::TextAreaSetTabs(pane.get(), false, 9));
    // Width 4 is refused here and taken in the next call, so the flag alone decides.
    EXPECT_FALSE(ide::TextAreaSetTabs(pane.get(), true, 4));
    EXPECT_TRUE(ide::TextAreaSetTabs(pane.get(), false, 4));
    EXPECT_EQ(SendMessageW(pane.get(), tam::SetKeepSel, 0, 0), 1);
    EXPECT_EQ(SendMessageW(pane.get(), tam::CanRedo, 0, 0), 0);
}

TEST(TextAreaClient, AnEmulatedPaneWalksItsPhysicalLines) {
    const WindowHandle pane = MakePane(L"Sub A\r\nx = 1 _\r\nEnd Sub");
    std::vector<Visit> visited;
    ide::FindLinesRecord record{};
    record.context = &visited;
    record.callback = Collect;
    EXPECT_TRUE(ide::TextAreaFindLines(pane.get(), record, -10));
    ASSERT_EQ(visited.size(), 3u);
    EXPECT_EQ(visited[1].line, 2);
    EXPECT_EQ(visited[1].text, L"x = 1 _");
    EXPECT_EQ(record.direction, 1);

    // Backward from the caret's line down to line 2.
    visited.clear();
    SendMessageW(pane.get(), EM_SETSEL, 16, 16);
    // The positive argument is the line where the backward walk ends, and that line is still
    // visited: 3, then 2. The record is used again, and its direction changes from 1 to 0.
    EXPECT_TRUE(ide::TextAreaFindLines(pane.get(), record, 2));
    ASSERT_EQ(visited.size(), 2u);
    EXPECT_EQ(visited[0].line, 3);
    EXPECT_EQ(record.direction, 0);
    EXPECT_EQ(record.caretLine, 3);

    // A callback that answers 0 stops the walk.
    record.callback = [](ide::FindLinesRecord*) { return 0; };
    // The result tells whether the walk ran to its end, so a stopped one answers false.
    EXPECT_FALSE(ide::TextAreaFindLines(pane.get(), record, 0));
}

TEST(TextAreaClient, ReplacingOnAPlainEditIsUndoableOnlyWithoutScrolling) {
    const WindowHandle plain = MakeEdit(L"text");
    SendMessageW(plain.get(), EM_SETSEL, 4, 4);
    ide::TextAreaReplaceSel(plain.get(), L"!", ide::ScrollMode::None);
    EXPECT_TRUE(ide::TextAreaCanUndo(plain.get()));
    // Clears the undo left by the first replacement, so that the later check sees only what the
    // second one leaves.
    SendMessageW(plain.get(), EM_EMPTYUNDOBUFFER, 0, 0);
    ide::TextAreaReplaceSel(plain.get(), L"?", ide::ScrollMode::Minimal);
    EXPECT_FALSE(ide::TextAreaCanUndo(plain.get()));
    // A null text changes nothing. The result shows that both earlier texts went in at the caret,
    // at 4 and then at 5.
    ide::TextAreaReplaceSel(plain.get(), nullptr, ide::ScrollMode::None);
    EXPECT_EQ(ide::TextAreaGetText(plain.get()), L"text!?");
}

TEST(TextAreaClient, AStatementIsReadWithItsContinuationLines) {
    AreaWindow window;
    window.setText(L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nCall f(a, _\r\n  b, _\r\n  c)\r\nnext\r\n");
    // The line is passed in and out: it enters as the statement's first line, 7, and comes back as
    // 10, the line after the last continuation.
    int line = 7;
    EXPECT_EQ(ide::TextAreaGetStatementLines(window.editor(), line), L"Call f(a, _\r\n  b, _\r\n  c)\r\n");
    EXPECT_EQ(line, 10);
    // Here 0 does not stand for the caret's line as it does in TextAreaGetLine; the answer is
    // empty.
    line = 0;
    EXPECT_EQ(ide::TextAreaGetStatementLines(window.editor(), line), L"");
}

TEST(TextAreaClient, TheWordAtTheCaretIsAnIdentifierOrAnAccessExpression) {
    AreaWindow window;
    window.setText(L"x = obj.Items(1).Na + [a b]\r\n");
    // Position 18 lies between the N and the a of the last member. With true the answer is that
    // name and its leading dot; with false it reaches back over the call's parentheses to obj.
    ide::TextAreaSetSel(window.editor(), 18, 18, ide::ScrollMode::None);
    EXPECT_EQ(ide::TextAreaGetWordAtCaret(window.editor(), true), L".Na");
    EXPECT_EQ(ide::TextAreaGetWordAtCaret(window.editor(), false), L"obj.Items(1).Na");
    // Position 24 is beside the blank inside the brackets, which does not end the word: a
    // bracketed name is taken whole.
    ide::TextAreaSetSel(window.editor(), 24, 24, ide::ScrollMode::None);
    EXPECT_EQ(ide::TextAreaGetWordAtCaret(window.editor(), true), L"[a b]");
    // Positions 4 to 7 select exactly obj, and the answer stops there without the member that
    // follows.
    ide::TextAreaSetSel(window.editor(), 4, 7, ide::ScrollMode::None);
    EXPECT_EQ(ide::TextAreaGetWordAtCaret(window.editor(), true), L"obj");
}

} // namespace
