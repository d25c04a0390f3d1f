// Input that meets the auto-complete list, the OLE registration of the window, and what the editor hands its frame.
#include "unit/ide/editor/textarea/area_fixture.h"

#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"

#include "base/com_object.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

using area_test::AreaWindow;
namespace tam = ide::tam;

// The list pop-up as the editor sees it: Selected (2), Show (3), Hide (4) and Move (5), by DISPID.
class FakeList : public ComObject<IDispatch> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    // Looking up names fails on purpose, so a caller gets through to this list only with the fixed
    // DISPIDs.
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                                     EXCEPINFO*, UINT*) override {
        // The member is recorded before it is examined, so calls that have no other effect here,
        // such as Show and Move, still appear in the list.
        calls.push_back(member);
        // Setting Selected passes the new value as the first argument. It is kept as the filter
        // text, and a value that is not a string is recorded as an empty one.
        if (member == 2 && (flags & DISPATCH_PROPERTYPUT)) {
            filters.push_back(arguments->rgvarg[0].vt == VT_BSTR ? arguments->rgvarg[0].bstrVal : L"");
        } else if (member == 2 && result) {
            // Reading Selected hands out a fresh BSTR, which by COM rules the caller frees.
            result->vt = VT_BSTR;
            result->bstrVal = SysAllocString(selected.c_str());
        } else if (member == 4) {
            ++hidden;
        }
        return S_OK;
    }

    std::wstring selected;
    std::vector<std::wstring> filters;
    std::vector<DISPID> calls;
    int hidden = 0;
};

class ListInput : public testing::Test {
protected:
    void SetUp() override {
        // The area's pointer holds a reference of its own, and Release gives up the one that came
        // from new. The area then keeps the list alive, so the raw pointer in the fixture may be
        // used only as long as the area holds the object.
        list = new FakeList;
        window.area().listObject = ComPtr<IDispatch>(list);
        list->Release();
        // A plain window that is never made visible is enough, because the tests compare only its
        // handle.
        listWindow.reset(
            CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    }

    // The list as code insight would have shown it, for the word that starts at the column.
    void showList(ide::Column column) {
        // A window handle that is not null is what makes the list count as open; closing it sets
        // the handle back to null, which the tests check.
        window.area().listWindow = listWindow.get();
        window.area().listColumn = column;
    }

    AreaWindow window;
    FakeList* list = nullptr;
    WindowHandle listWindow;
};

TEST_F(ListInput, APunctuationCharacterAcceptsTheItemAndIsTypedAfterIt) {
    window.setText(L"x = obj.Na\r\n");
    ide::TextAreaSetSel(window.editor(), 10, 10, ide::ScrollMode::None);
    // "x = obj." is 8 characters, so the word starts at column 8 and the caret at 10 stands after
    // "Na". Accepting replaces columns 8 to 10 with "Name", and the parenthesis follows it.
    showList(8);
    EXPECT_EQ(window.send(tam::HasInsight, 0), 1);
    list->selected = L"Name";
    window.send(WM_CHAR, L'(', 1);
    EXPECT_EQ(window.text(), L"x = obj.Name(\r\n");
    EXPECT_EQ(window.area().listWindow, nullptr);
    EXPECT_EQ(list->hidden, 1);
}

TEST_F(ListInput, TypingANameFiltersTheListAndTabTakesTheItemAlone) {
    window.setText(L"x = obj.\r\n");
    ide::TextAreaSetSel(window.editor(), 8, 8, ide::ScrollMode::None);
    showList(8);
    // After each character the text from column 8 up to the caret becomes the new filter: first
    // "N", then "Na".
    window.send(WM_CHAR, L'N', 1);
    window.send(WM_CHAR, L'a', 1);
    ASSERT_EQ(list->filters.size(), 2u);
    EXPECT_EQ(list->filters.back(), L"Na");
    // The item carries a trailing space that must not reach the text, as the last check shows.
    list->selected = L"Name ";
    window.send(WM_KEYDOWN, VK_TAB, 1);
    EXPECT_EQ(window.text(), L"x = obj.Na\r\n") << "the Tab key alone does nothing";
    // The character message is what accepts the item, and the tab itself is not inserted. Acting
    // on the key message as well would handle one key press twice.
    window.send(WM_CHAR, L'\t', 1);
    EXPECT_EQ(window.text(), L"x = obj.Name\r\n");
}

TEST_F(ListInput, EscapeClosesTheListAndTheArrowsMoveInIt) {
    window.setText(L"x = obj.\r\n");
    ide::TextAreaSetSel(window.editor(), 8, 8, ide::ScrollMode::None);
    showList(8);
    window.send(WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(ide::TextAreaGetSel(window.editor()).second, 8) << "the caret stays; the list took the key";
    EXPECT_EQ(window.area().listWindow, listWindow.get());
    // The list closes when Escape is released, not when it is pressed. The top two bits of the
    // parameter mark a key that was down and is now going up, as in a real release.
    window.send(WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0000001));
    EXPECT_EQ(window.area().listWindow, nullptr);
    EXPECT_EQ(list->hidden, 1);

    // Moving the caret left of the word closes the list.
    showList(8);
    // The caret goes from column 8 to 7, which is before the start of the word, so there is no
    // longer a prefix to filter by.
    window.send(WM_KEYDOWN, VK_LEFT, 1);
    EXPECT_EQ(window.area().listWindow, nullptr);
}

TEST_F(ListInput, EnterAcceptsTheItemAndThenBreaksTheLine) {
    window.setText(L"x = obj.Na\r\nnext\r\n");
    ide::TextAreaSetSel(window.editor(), 10, 10, ide::ScrollMode::None);
    showList(8);
    list->selected = L"Name";
    // Unlike Tab, Enter accepts on the key message. The item is completed first and the line is
    // broken behind it, which leaves an empty line before "next".
    window.send(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(window.area().listWindow, nullptr);
    EXPECT_EQ(window.text(), L"x = obj.Name\r\n\r\nnext\r\n");
    // Minus one asks for the line of the caret. The message counts from 0, so 1 is the new empty
    // line.
    EXPECT_EQ(window.send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 1);
}

TEST(TextAreaFrame, OleIsInitialisedOncePerWindowAndGivenBackOnce) {
    // Each pass creates and destroys a whole window, so a window that gave back more than it took
    // would use up the program's own count.
    for (int n = 0; n < 3; ++n) {
        AreaWindow window;
        EXPECT_NE(window.area().dropTarget, nullptr);
        EXPECT_TRUE(window.area().oleInitialized);
    }
    // The program initialised OLE once before the tests: that count is still there.
    const HRESULT again = OleInitialize(nullptr);
    // S_FALSE says OLE was already initialised on this thread; S_OK would mean the count had
    // fallen to zero. Either way the call counts as a success and has to be balanced.
    EXPECT_EQ(again, S_FALSE);
    if (SUCCEEDED(again)) OleUninitialize();
}

// A target that does nothing. It exists to occupy the window's registration, since a window can
// have only one drop target and a second RegisterDragDrop on it fails.
class ForeignTarget : public ComObject<IDropTarget> {
public:
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD*) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Drop(IDataObject*, DWORD, POINTL, DWORD*) override { return S_OK; }
};

// A hook procedure receives no context of its own, so the target reaches it through this global.
ForeignTarget* foreignTarget = nullptr;

// Registers a target of its own for each editor being created, before the editor's WM_CREATE.
LRESULT CALLBACK TakeTheRegistration(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND) {
        const auto* create = reinterpret_cast<CBT_CREATEWNDW*>(lParam);
        // A class may be given as an atom instead of a string, and reading an atom as a pointer
        // would crash, so that is ruled out before the name is compared.
        if (!IS_INTRESOURCE(create->lpcs->lpszClass) &&
            std::wstring_view(create->lpcs->lpszClass) == L"OrvalexTextArea.9")
            RegisterDragDrop(reinterpret_cast<HWND>(wParam), foreignTarget);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(TextAreaFrame, AFailedDropRegistrationGivesOleBackAtOnceAndNotAgain) {
    area_test::AttachIde();
    // Adopting takes over the reference that came with new without adding another, which is why
    // the count can be 1 at the end.
    ComPtr<ForeignTarget> target = ComPtr<ForeignTarget>::adopt(new ForeignTarget);
    foreignTarget = target.get();
    // The hook covers this thread alone and is removed as soon as the editor exists, so windows
    // created later are not affected.
    const HHOOK hook = SetWindowsHookExW(WH_CBT, TakeTheRegistration, nullptr, GetCurrentThreadId());
    {
        AreaWindow window;
        UnhookWindowsHookEx(hook);
        EXPECT_EQ(window.area().dropTarget, nullptr);
        EXPECT_FALSE(window.area().oleInitialized);
        // The registration belongs to the foreign target, so the test removes it while the window
        // still exists. That also drops the reference OLE held, as the count after the block
        // confirms.
        RevokeDragDrop(window.editor());
    }
    const HRESULT again = OleInitialize(nullptr);
    EXPECT_EQ(again, S_FALSE);
    if (SUCCEEDED(again)) OleUninitialize();
    EXPECT_EQ(target->referenceCount(), 1u);
    foreignTarget = nullptr;
}

TEST(TextAreaFrame, MenuCommandsAndDoubleClicksGoWhereTheyBelong) {
    AreaWindow window;
    EXPECT_EQ(window.send(WM_COMMAND, 361, 0), 0);
    ASSERT_EQ(window.services.commands.size(), 1u);
    EXPECT_EQ(window.services.commands[0], 361);

    window.setText(L"Dim someName As Long\r\n");
    // Column 6 is the "m" of "someName", which spans columns 4 to 11. A double-click in the middle
    // of the word has to select all of it.
    const int x = window.area().ColumnX(1, 6);
    const int y = window.area().lineHeight / 2;
    window.send(WM_LBUTTONDBLCLK, 0, MAKELPARAM(x, y));
    window.send(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(ide::TextAreaGetSelText(window.editor()), L"someName");

    // Dragging with the button held selects from the press to the release.
    const int from = window.area().ColumnX(1, 0);
    const int to = window.area().ColumnX(1, 3);
    // One pixel into column 0 is still its left half, so the selection starts at 0. The release on
    // the left edge of column 3 ends it there, giving the 3 characters of "Dim".
    window.send(WM_LBUTTONDOWN, 0, MAKELPARAM(from + 1, y));
    window.send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to, y));
    window.send(WM_LBUTTONUP, 0, MAKELPARAM(to, y));
    EXPECT_EQ(ide::TextAreaGetSelText(window.editor()), L"Dim");
    EXPECT_FALSE(window.area().selecting);
}

TEST(TextAreaFrame, HoverTipsAskTheParentForTheValueUnderTheMouse) {
    AreaWindow window;
    window.setText(L"x = total\r\n");
    const UINT toolbarMessage = RegisterWindowMessageW(L"OrvalexToolbar.9");
    const LPARAM point = MAKELPARAM(window.area().ColumnX(1, 6), window.area().lineHeight / 2);
    // Emptying the queue first means that what is drained later was posted by the mouse move.
    window.pump();
    window.send(WM_MOUSEMOVE, 0, point);
    // Counts the requests by receiving window, registered message and code, so unrelated messages
    // in the queue do not matter.
    const auto asked = [&](const std::vector<MSG>& queued) {
        return std::ranges::count_if(queued, [&](const MSG& m) {
            return m.hwnd == window.host() && m.message == toolbarMessage && m.wParam == 298;
        });
    };
    EXPECT_EQ(asked(window.drain()), 0);
    // The same mouse position counts as a new hover once hovering is enabled; before that nothing
    // was asked.
    window.send(tam::EnableHover, 0, 1);
    window.send(WM_MOUSEMOVE, 0, point);
    EXPECT_EQ(asked(window.drain()), 1);
    // The range is empty, with its start and end both at column 6: it records the place under the
    // mouse, not the bounds of "total".
    EXPECT_EQ(window.area().hoverRange, (ide::Selection{1, 6, 1, 6}));
}

} // namespace

namespace {

TEST(TextAreaFrame, TheHoverToolIsRegisteredWithTheTipWindowAndRemoved) {
    AreaWindow window;
    window.setText(L"x = total\r\n");
    const WindowHandle tip(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0,
                                           0, window.host(), nullptr, nullptr, nullptr));
    ASSERT_TRUE(tip);
    window.send(tam::SetTipWindow, reinterpret_cast<WPARAM>(tip.get()));
    window.send(tam::EnableHover, 0, 1);
    // The hover range is set directly in place of a mouse move, and HoverTip then takes it over as
    // the last range shown.
    window.area().hoverRange = ide::Selection{1, 6, 1, 6};
    window.area().HoverTip(true);
    EXPECT_EQ(window.area().lastHoverRange, window.area().hoverRange);
    window.area().SetHoverTool(true, L"42");
    EXPECT_TRUE(window.area().hoverToolActive);
    EXPECT_EQ(SendMessageW(tip.get(), TTM_GETTOOLCOUNT, 0, 0), 1);
    // Turning hovering off has to take the tool out of the tip window as well as clear the flag,
    // so the count is read from the control itself.
    window.send(tam::EnableHover, 0, 0);
    EXPECT_FALSE(window.area().hoverToolActive);
    EXPECT_EQ(SendMessageW(tip.get(), TTM_GETTOOLCOUNT, 0, 0), 0);
    // The tip was declared after the window and so is destroyed first. Detaching it here keeps the
    // area from holding a dead handle.
    window.send(tam::SetTipWindow, 0);
}

TEST(TextAreaFrame, AnEditorShowingNoSheetIgnoresWhatItIsSent) {
    AreaWindow window;
    // Showing no sheet leaves the document pointer null, so each handler reached below must cope
    // without one. The mouse messages go through press, move and release because a drag passes
    // through three separate handlers.
    window.send(tam::SetSheet, 0, 0);
    EXPECT_EQ(window.area().document, nullptr);
    window.send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"text"));
    window.send(WM_CHAR, L'x', 1);
    window.send(WM_KEYDOWN, VK_DELETE, 1);
    window.send(WM_LBUTTONDOWN, 0, MAKELPARAM(40, 5));
    window.send(WM_MOUSEMOVE, 0, MAKELPARAM(50, 5));
    window.send(WM_LBUTTONUP, 0, MAKELPARAM(50, 5));
    window.send(WM_PASTE);
    window.send(WM_VSCROLL, SB_PAGEDOWN);
    window.send(tam::ScrollCaret, 1);
    window.pump();
    EXPECT_EQ(window.send(WM_GETTEXTLENGTH), 0);
    EXPECT_EQ(window.send(EM_GETLINECOUNT), 0);
}

} // namespace

namespace {

TEST(TextAreaFrame, AClickOnTheRightHalfOfACharacterPutsTheCaretAfterItWithNothingSelected) {
    AreaWindow window;
    window.setText(L"abcdef\r\n");
    ide::TextArea& area = window.area();
    // The caret goes to the nearer edge of the character: three quarters into column 2 gives
    // position 3, one quarter gives position 2. Press and release share one point, so the
    // selection stays empty.
    const int left = area.ColumnX(1, 2), right = area.ColumnX(1, 3);
    const LPARAM point = MAKELPARAM(left + (right - left) * 3 / 4, area.lineHeight / 2);
    window.send(WM_LBUTTONDOWN, 0, point);
    window.send(WM_LBUTTONUP, 0, point);
    EXPECT_EQ(ide::TextAreaGetSel(window.editor()), std::make_pair(ide::Position{3}, ide::Position{3}));
    const LPARAM nearLeft = MAKELPARAM(left + (right - left) / 4, area.lineHeight / 2);
    window.send(WM_LBUTTONDOWN, 0, nearLeft);
    window.send(WM_LBUTTONUP, 0, nearLeft);
    EXPECT_EQ(ide::TextAreaGetSel(window.editor()), std::make_pair(ide::Position{2}, ide::Position{2}));
}

} // namespace
