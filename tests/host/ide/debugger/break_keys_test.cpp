// The debugger's keys typed into a focused frame: a mark on a line without a statement, set with F9 before the first
// run, is refused when F5 loads the module; Shift+F9 at a break shows the word at the caret with its value.
#include "host/ide/debugger/host_objects.h"
#include "host/support/test_host.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using debugger_host::BoxAnswerer;
using debugger_host::Pump;
using debugger_host::PumpUntil;
using debugger_host::WindowText;

constexpr int kKeysImmediate = 102;
constexpr int kKeysEditor = 106;
constexpr int kKeysStatusBar = 107;
constexpr WPARAM kKeysStatusBarFeature = 0x2;

void TypeKey(WORD key, BYTE modifier = 0) {
    if (modifier) keybd_event(modifier, 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
    if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
}

// Keystrokes come through the display server: handle what they bring for a while.
void HandleFor(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    MSG message;
    while (GetTickCount64() < end) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            Sleep(10);
        }
    }
}

class BreakKeysTest : public HostTest {
protected:
    BreakKeysTest() {
        frame_ = QE_CreateOverlappedWindow(20, 20, 800, 600);
        if (!frame_) return;
        ShowWindow(frame_, SW_SHOWNORMAL);
        SendMessageW(frame_, FRM_SETFEATURES, kKeysStatusBarFeature, kKeysStatusBarFeature);
        SetForegroundWindow(frame_);
        Pump();
    }
    ~BreakKeysTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump(300);
    }
    void SetUp() override { ASSERT_NE(frame_, nullptr); }

    HWND editor() const { return GetDlgItem(frame_, kKeysEditor); }
    std::wstring title() const {
        wchar_t text[256] = {};
        InternalGetWindowText(frame_, text, 256);
        return text;
    }
    bool atBreak() const { return title().ends_with(L"[break]"); }
    // The marked lines of the current sheet, as the frame gives them to its host.
    std::vector<int> marks() const {
        SAFEARRAY* taken = SafeArrayCreateVector(VT_I4, 0, 0);
        VARIANT out{};
        out.vt = VT_ARRAY | VT_I4 | VT_BYREF;
        out.pparray = &taken;
        std::vector<int> lines;
        if (SendMessageW(frame_, FRM_GETBREAKS, 0, reinterpret_cast<LPARAM>(&out)) == 0 && taken) {
            LONG* read = nullptr;
            SafeArrayAccessData(taken, reinterpret_cast<void**>(&read));
            lines.assign(read, read + taken->rgsabound[0].cElements);
            SafeArrayUnaccessData(taken);
        }
        if (taken) SafeArrayDestroy(taken);
        return lines;
    }
    // The caret to a 1-based line and column of the code, and the focus to the editor.
    void caretTo(int line, int column = 0) const {
        const LRESULT start = SendMessageW(editor(), EM_LINEINDEX, static_cast<WPARAM>(line - 1), 0);
        SendMessageW(editor(), EM_SETSEL, static_cast<WPARAM>(start + column), start + column);
        SetForegroundWindow(frame_);
        SetFocus(editor());
        Pump();
    }
    void press(WORD key, BYTE modifier = 0) const {
        TypeKey(key, modifier);
        HandleFor(300);
    }

    BoxAnswerer boxes_;
    HWND frame_ = nullptr;
};

TEST_F(BreakKeysTest, AMarkOnALineWithoutAStatementIsRefusedAtTheLoadAndTheRunPausesThere) {
    SetWindowTextW(frame_, L"Sub Main\r\n\tx = 1\r\n\r\n\tDebug.Print \"after\"\r\nEnd Sub\r\n");
    Pump();
    caretTo(3);
    press(VK_F9);
    ASSERT_EQ(marks(), std::vector<int>{3}) << "F9 before any run marks the line";

    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return atBreak(); })) << title();
    EXPECT_EQ(WindowText(GetDlgItem(frame_, kKeysStatusBar)), L"Break point not set.");
    EXPECT_TRUE(marks().empty()) << "the refused mark is gone";

    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return title().ends_with(L"[design]"); })) << title();
    EXPECT_NE(WindowText(GetDlgItem(frame_, kKeysImmediate)).find(L"after"), std::wstring::npos);
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(BreakKeysTest, ShiftF9AtABreakShowsTheWordAtTheCaretWithItsValue) {
    SetWindowTextW(frame_, L"Sub Main\r\n\ttotal = 41\r\n\ttotal = total + 1\r\nEnd Sub\r\n");
    Pump();
    caretTo(3);
    press(VK_F9);
    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return atBreak(); })) << title();
    caretTo(3, 3);
    press(VK_F9, VK_SHIFT);
    ASSERT_TRUE(PumpUntil([&] {
        return WindowText(GetDlgItem(frame_, kKeysImmediate)).find(L"total -> 41") != std::wstring::npos;
    })) << WindowText(GetDlgItem(frame_, kKeysImmediate));
    press(VK_ESCAPE);
    SendMessageW(frame_, WM_COMMAND, 363, 0);
    Pump();
}

// An evaluation that failed while the Immediate pane is out of view: the box says "**ERROR**", the status why.
TEST_F(BreakKeysTest, AFailedEvaluationWithTheImmediatePaneHiddenIsShownInABox) {
    ASSERT_FALSE(IsWindowVisible(GetDlgItem(frame_, kKeysImmediate)));
    const wchar_t* reply = L"!get\r\nDesc=Type mismatch\r\n";
    EXPECT_EQ(SendMessageW(frame_, FRM_DEBUGGERTEXT, static_cast<WPARAM>(-3), reinterpret_cast<LPARAM>(reply)), 0);
    Pump();
    ASSERT_EQ(boxes_.texts().size(), 1u);
    EXPECT_EQ(boxes_.texts()[0], L"**ERROR**");
    EXPECT_EQ(WindowText(GetDlgItem(frame_, kKeysStatusBar)), L"Type mismatch");
}

// The stepping keys of a paused run, typed into the editor of an untitled sheet: F9 before the first run marks a
// line, F5 stops there with the editor read-only and the three debugger panes up; Shift+F8 passes a call, F8 enters
// one, Ctrl+F8 leaves it, F7 runs to the caret, Set Current Statement (374) skips a statement; F9 clears the mark
// while paused and F5 runs to the end; End (363) makes the editor editable again.
TEST_F(BreakKeysTest, TheSteppingKeysWalkThroughCallsAndTheMarkGoesAgain) {
    SetWindowTextW(frame_, L"Sub Main\r\n\tx = 1\r\n\tInner\r\n\tInner\r\n\tx = 2\r\n\tx = 3\r\n"
                           L"\tDebug.Print \"x=\" & x\r\nEnd Sub\r\n\r\nSub Inner\r\n\ty = 3\r\nEnd Sub\r\n");
    Pump();
    const auto stack = [&] { return WindowText(GetDlgItem(frame_, 104)); };
    const auto immediate = [&] { return WindowText(GetDlgItem(frame_, kKeysImmediate)); };
    const auto readOnly = [&] { return (GetWindowLongW(editor(), GWL_STYLE) & ES_READONLY) != 0; };
    const auto stackShows = [&](const std::wstring& part) {
        return PumpUntil([&] { return stack().find(part) != std::wstring::npos; });
    };
    caretTo(3);
    press(VK_F9);
    ASSERT_EQ(marks(), std::vector<int>{3});
    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return atBreak(); })) << title();
    EXPECT_TRUE(readOnly());
    for (int pane : {102, 103, 104}) EXPECT_TRUE(IsWindowVisible(GetDlgItem(frame_, pane))) << pane;
    EXPECT_TRUE(stackShows(L"1: [Macro1#  3]")) << stack();

    caretTo(4);
    press(VK_F8, VK_SHIFT); // over the first call
    EXPECT_TRUE(stackShows(L"1: [Macro1#  4]")) << stack();
    EXPECT_EQ(stack().find(L"2: "), std::wstring::npos) << stack();
    press(VK_F8); // into the second
    EXPECT_TRUE(stackShows(L"\r\n2: [Macro1#")) << stack();
    EXPECT_EQ(stack().rfind(L"1: [Macro1#  4]", 0), 0u) << stack();
    press(VK_F8, VK_CONTROL); // out of it
    EXPECT_TRUE(PumpUntil([&] { return stack().find(L"2: ") == std::wstring::npos; })) << stack();

    caretTo(6);
    press(VK_F7);
    EXPECT_TRUE(stackShows(L"1: [Macro1#  6]")) << stack();
    caretTo(7);
    SendMessageW(frame_, WM_COMMAND, 374, 0); // the next statement is line 7: x = 3 is not run
    EXPECT_TRUE(stackShows(L"1: [Macro1#  7]")) << stack();

    caretTo(3);
    press(VK_F9);
    EXPECT_TRUE(marks().empty());
    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return title().ends_with(L"[design]"); })) << title();
    EXPECT_NE(immediate().find(L"x=2"), std::wstring::npos) << immediate();
    EXPECT_FALSE(readOnly());

    // Paused again, then End: the editor is editable again and nothing more was printed.
    caretTo(5);
    press(VK_F9);
    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return atBreak(); })) << title();
    EXPECT_TRUE(readOnly());
    SendMessageW(frame_, WM_COMMAND, 363, 0);
    ASSERT_TRUE(PumpUntil([&] { return title().ends_with(L"[design]"); })) << title();
    EXPECT_FALSE(readOnly());
    EXPECT_EQ(immediate().find(L"x=3"), std::wstring::npos) << immediate();

    // With that mark cleared too, F5 runs to the end.
    caretTo(5);
    press(VK_F9);
    ASSERT_TRUE(marks().empty());
    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return immediate().find(L"x=3") != std::wstring::npos; })) << immediate();
    EXPECT_TRUE(PumpUntil([&] { return title().ends_with(L"[design]"); })) << title();
    EXPECT_TRUE(boxes_.texts().empty());
}

// Paused, lines entered in the panes: `x = 5` in the Immediate pane changes what the script prints later, `?x` puts
// the value on the next line and `?1/0` puts "**ERROR**"; the Watch line `x` shows its value and follows a step.
TEST_F(BreakKeysTest, ImmediateAndWatchLinesEvaluateAndAssignWhilePaused) {
    SetWindowTextW(frame_, L"Sub Main\r\n\tx = 1\r\n\tx = x + 1\r\n\tDebug.Print \"x is \" & x\r\nEnd Sub\r\n");
    Pump();
    caretTo(3);
    press(VK_F9);
    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return atBreak(); })) << title();
    const auto enter = [&](int id, const wchar_t* line) {
        HWND pane = GetDlgItem(frame_, id);
        const LRESULT end = GetWindowTextLengthW(pane);
        SendMessageW(pane, EM_SETSEL, static_cast<WPARAM>(end), end);
        SendMessageW(pane, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(line));
        SendMessageW(pane, WM_KEYDOWN, VK_RETURN, 0);
        HandleFor(300);
    };
    const auto shows = [&](int id, const std::wstring& part) {
        return PumpUntil([&] { return WindowText(GetDlgItem(frame_, id)).find(part) != std::wstring::npos; });
    };
    enter(kKeysImmediate, L"?x");
    EXPECT_TRUE(shows(kKeysImmediate, L"?x\r\n1")) << WindowText(GetDlgItem(frame_, kKeysImmediate));
    enter(kKeysImmediate, L"?1/0");
    EXPECT_TRUE(shows(kKeysImmediate, L"?1/0\r\n**ERROR**")) << WindowText(GetDlgItem(frame_, kKeysImmediate));
    enter(kKeysImmediate, L"x = 5");

    enter(103, L"x");
    EXPECT_TRUE(shows(103, L"1: x -> 5")) << WindowText(GetDlgItem(frame_, 103));
    caretTo(3);
    press(VK_F8, VK_SHIFT);
    EXPECT_TRUE(shows(103, L"1: x -> 6")) << WindowText(GetDlgItem(frame_, 103));

    caretTo(3);
    press(VK_F9);
    press(VK_F5);
    EXPECT_TRUE(shows(kKeysImmediate, L"x is 6")) << WindowText(GetDlgItem(frame_, kKeysImmediate));
    EXPECT_TRUE(PumpUntil([&] { return title().ends_with(L"[design]"); })) << title();
}

// A break point inside a function that a loop calls: each F5 stops there again with the Watch lines up to date. A
// line without a level takes the current one (the function's); a line with one ("1:", the outermost call) is kept
// and watches an object's member there; a deleted line is asked no more; End while paused in the call ends the run.
TEST_F(BreakKeysTest, AWatchedLoopStopsInTheCalledFunctionEachTime) {
    SetWindowTextW(
        frame_,
        L"Sub Main\r\n\tSet c = CreateObject(\"Scripting.Dictionary\")\r\n\tFor i = 1 To 3\r\n\t\tc.Add i, i\r\n"
        L"\t\tTwice i\r\n\tNext\r\nEnd Sub\r\nFunction Twice(n)\r\n\tTwice = n * 2\r\n"
        L"End Function\r\n");
    Pump();
    constexpr int kWatch = 103;
    HWND watch = GetDlgItem(frame_, kWatch);
    const auto watched = [&] { return WindowText(watch); };
    const auto stack = [&] { return WindowText(GetDlgItem(frame_, 104)); };
    const auto enter = [&](const wchar_t* line) {
        const LRESULT end = GetWindowTextLengthW(watch);
        SendMessageW(watch, EM_SETSEL, static_cast<WPARAM>(end), end);
        SendMessageW(watch, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(line));
        SendMessageW(watch, WM_KEYDOWN, VK_RETURN, 0);
        HandleFor(300);
    };
    const auto shows = [&](const std::wstring& part) {
        return PumpUntil([&] { return watched().find(part) != std::wstring::npos; });
    };
    caretTo(9);
    press(VK_F9);
    ASSERT_EQ(marks(), std::vector<int>{9});
    press(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return atBreak(); })) << title() << testing::PrintToString(boxes_.texts());
    ASSERT_TRUE(PumpUntil([&] { return stack().find(L"\r\n2: [Macro1#  9]") != std::wstring::npos; })) << stack();
    EXPECT_TRUE(stack().starts_with(L"1: [Macro1#  5]")) << stack();

    enter(L"n");
    EXPECT_TRUE(shows(L"2: n -> 1")) << watched();
    enter(L"1: c.Count");
    EXPECT_TRUE(shows(L"1: c.Count -> 1")) << watched();

    caretTo(9);
    press(VK_F5);
    EXPECT_TRUE(shows(L"2: n -> 2")) << watched();
    EXPECT_TRUE(shows(L"1: c.Count -> 2")) << watched();
    EXPECT_TRUE(atBreak()) << title();

    // The first Watch line deleted by the keyboard: the next stop watches the member only.
    const std::wstring lines = watched();
    const std::size_t second = lines.find(L"1: c.Count");
    ASSERT_NE(second, std::wstring::npos) << lines;
    SetFocus(watch);
    SendMessageW(watch, EM_SETSEL, 0, static_cast<LPARAM>(second));
    press(VK_DELETE);
    EXPECT_TRUE(watched().starts_with(L"1: c.Count")) << watched();
    caretTo(9);
    press(VK_F5);
    EXPECT_TRUE(shows(L"1: c.Count -> 3")) << watched();
    EXPECT_EQ(watched().find(L"n ->"), std::wstring::npos) << watched();

    SendMessageW(frame_, WM_COMMAND, 363, 0); // End, paused in the call
    ASSERT_TRUE(PumpUntil([&] { return title().ends_with(L"[design]"); })) << title();
    EXPECT_TRUE(PumpUntil([&] { return stack().starts_with(L"Idle."); })) << stack();
    EXPECT_TRUE(boxes_.texts().empty());
}

} // namespace
