// A host that makes a code editor by its class name and drives its text, selection and undo through messages.
#include "base/platform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The editor's messages, as a host knows them.
constexpr UINT kSetTabs = 1163; // wParam: tabs as spaces; lParam: the width
constexpr UINT kRedo = 1162;
constexpr UINT kCanRedo = 1161;

// The host's window hands the editor's keys back to it, as a frame does.
LRESULT CALLBACK HostWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The range takes in the key and character messages. GW_CHILD finds the topmost child, here
    // the editor as the only one; while there is no child, the message falls through to the
    // default.
    if (message >= WM_KEYFIRST && message <= WM_KEYLAST)
        if (const HWND child = GetWindow(window, GW_CHILD)) return SendMessageW(child, message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

class HostDocument : public testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = HostWindow;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"DocumentHost";
        RegisterClassW(&windowClass);
        parent = CreateWindowExW(0, L"DocumentHost", L"Host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        // With WS_CHILD the menu argument is the child's identifier, here 1. GetModuleHandleW
        // finds a module that is already in the process and loads nothing, so the module has to be
        // loaded before this call.
        area = CreateWindowExW(0, L"OrvalexTextArea.9", L"", WS_CHILD | WS_VISIBLE, 0, 0, 380, 260, parent,
                               reinterpret_cast<HMENU>(1), GetModuleHandleW(L"ovb9_64.dll"), nullptr);
        // A fatal failure here skips the test body, but TearDown still runs and destroys the
        // parent.
        ASSERT_NE(area, nullptr);
    }
    void TearDown() override {
        // The editor goes with its parent. A class can be unregistered only once no window of it
        // is left, so this has to come first.
        DestroyWindow(parent);
        Pump();
        UnregisterClassW(L"DocumentHost", GetModuleHandleW(nullptr));
    }

    static void Pump() {
        MSG message;
        const DWORD deadline = GetTickCount() + 2000;
        while (GetTickCount() < deadline && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(area, message, wParam, lParam);
    }
    void SetText(const wchar_t* text) const { Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
    std::wstring Text() const {
        // The length leaves out the closing null while the size given to WM_GETTEXT includes it,
        // hence the extra unit; resizing to the returned count drops it again. An x with its line
        // break takes a buffer of 4 and ends as 3.
        std::wstring text(static_cast<std::size_t>(Send(WM_GETTEXTLENGTH)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
        return text;
    }
    void Type(std::wstring_view text) const {
        for (wchar_t unit : text) Send(WM_CHAR, unit, 1);
    }
    std::pair<DWORD, DWORD> Selection() const {
        DWORD start = 0, end = 0;
        // The pointers carry full 32-bit positions; the packed return value has only 16 bits for
        // each.
        Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    HWND parent = nullptr;
    HWND area = nullptr;
};

TEST_F(HostDocument, TextLinesAndSelection) {
    SetText(L"x");
    EXPECT_EQ(Text(), L"x\r\n");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
    // A character typed on the end line makes it a line.
    Send(EM_SETSEL, static_cast<WPARAM>(-1), -1);
    Type(L"a");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 2);
    EXPECT_EQ(Send(WM_GETTEXTLENGTH), 6);
    EXPECT_EQ(Text(), L"x\r\na\r\n");

    SetText(L"");
    EXPECT_EQ(Send(EM_GETLINECOUNT), 0);
    SetText(L"first\r\nsecond");
    Send(EM_SETSEL, 5, 1);
    EXPECT_EQ(Selection(), std::make_pair(DWORD{5}, DWORD{1}));
    EXPECT_EQ(Send(kSetTabs, 0, 9), 1);
    EXPECT_EQ(Send(kSetTabs, 0, 8), 0);
}

TEST_F(HostDocument, UndoAndRedo) {
    SetText(L"first\r\nsecond");
    // The first line takes 7 characters with its break, so 10 lies behind "sec" in the second.
    Send(EM_SETSEL, 10, 10);
    Type(L"abc");
    EXPECT_EQ(Text(), L"first\r\nsecabcond\r\n");
    Send(EM_UNDO);
    EXPECT_EQ(Text(), L"first\r\nsecond\r\n");
    // Three characters typed in a row make one step, so a single undo empties the chain; setting
    // the text left no step of its own.
    EXPECT_EQ(Send(EM_CANUNDO), 0);
    EXPECT_NE(Send(kCanRedo), 0);
    Send(kRedo);
    EXPECT_EQ(Text(), L"first\r\nsecabcond\r\n");

    // Edit, save, undo: modified; redo: as saved again.
    Send(EM_SETMODIFY, 0);
    Send(EM_UNDO);
    EXPECT_NE(Send(EM_GETMODIFY), 0);
    Send(kRedo);
    EXPECT_EQ(Send(EM_GETMODIFY), 0);

    // Of 25 edits on different lines, 20 can be undone.
    std::wstring text;
    for (int i = 0; i < 25; ++i) text += L"line\r\n";
    SetText(text.c_str());
    for (int line = 0; line < 25; ++line) {
        const LRESULT start = Send(EM_LINEINDEX, static_cast<WPARAM>(line));
        Send(EM_SETSEL, static_cast<WPARAM>(start), start);
        Type(L"x");
    }
    int undone = 0;
    // The limit of 100 ends the loop should EM_CANUNDO stay nonzero.
    while (Send(EM_CANUNDO) && undone < 100) {
        Send(EM_UNDO);
        ++undone;
    }
    EXPECT_EQ(undone, 20);
    Pump();
}

} // namespace
