// The debugger client driving the frame's own code unit: running, break marks set before the first run, the panes
// at a break point, evaluation and assignment while paused, and output that never floods.
#include "debugger_frame.h"

#include "ide/debugger/debugger_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

using debugger_test::DebuggerFrame;

constexpr int kImmediate = 102;
constexpr int kWatch = 103;
constexpr int kStack = 104;

// The frame stays local here, so commands act on its own code unit. Tests pump messages after a
// command before they look at the panes or the unit.
class LocalEngineTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(ui.window(), nullptr);
        ASSERT_NE(ui.frame().link.unit, nullptr);
    }
    void caretTo(int line) const { ide::TextAreaSetCaret(ui.frame().windows.editor, line, 0, ide::ScrollMode::None); }
    // Types a line into the Immediate pane and runs it as Enter would.
    void immediate(const wchar_t* line) const {
        HWND pane = ui.pane(kImmediate);
        // The line is added at the end, so earlier output stays in the pane and the answer appears
        // beneath the typed line.
        ide::TextAreaCaretToEnd(pane);
        ide::TextAreaReplaceSel(pane, line, ide::ScrollMode::None);
        ide::TextAreaReplaceSel(pane, L"\r\n", ide::ScrollMode::None);
        // After the line break the caret stands on the empty line below, so it is moved back up to
        // the line that is to be executed.
        ide::TextAreaSetCaret(pane, ide::TextAreaCaretLine(pane) - 1, 0, ide::ScrollMode::None);
        ui.frame().deferredMask |= ide::deferred::ImmediateLine;
        ide::ExecuteImmediateLine(ui.frame());
        DebuggerFrame::pump(500);
    }
    DebuggerFrame ui;
};

TEST_F(LocalEngineTest, RunPrintsIntoTheImmediatePane) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tDebug.Print \"Hello, world!\"\r\nEnd Sub\r\n");
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    EXPECT_NE(ui.paneText(kImmediate).find(L"Hello, world!"), std::wstring::npos) << ui.paneText(kImmediate);
}

TEST_F(LocalEngineTest, AMarkSetBeforeTheFirstRunStopsThereAndTheImmediatePaneWorksWhilePaused) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tx = 1\r\n\tDebug.Print \"x is \" & x\r\nEnd Sub\r\n");
    caretTo(3);
    ide::CmdToggleBreak(ui.frame());
    DebuggerFrame::pump(500);
    ASSERT_TRUE(ide::SheetHasBreakpoint(ui.sheet(), 3));

    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    _CodeUnit* unit = ui.frame().link.unit;
    ASSERT_TRUE(CU_Paused(unit));
    EXPECT_EQ(ui.paneText(kStack).substr(0, 4), L"1: [") << ui.paneText(kStack);
    // The line number is padded to three places, which is why the searches here look for "#  3]"
    // with two spaces.
    EXPECT_NE(ui.paneText(kStack).find(L"1: [Macro1#  3] Debug.Print"), std::wstring::npos) << ui.paneText(kStack);

    immediate(L"?x");
    EXPECT_NE(ui.paneText(kImmediate).find(L"?x\r\n1"), std::wstring::npos) << ui.paneText(kImmediate);
    // The failed evaluation must leave the run paused, since the assignment that follows still has
    // to reach x.
    immediate(L"?1/0");
    EXPECT_NE(ui.paneText(kImmediate).find(L"?1/0\r\n**ERROR**"), std::wstring::npos) << ui.paneText(kImmediate);
    immediate(L"x = 5");

    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    EXPECT_FALSE(CU_Running(unit));
    EXPECT_NE(ui.paneText(kImmediate).find(L"x is 5"), std::wstring::npos) << ui.paneText(kImmediate);
    EXPECT_EQ(ui.paneText(kStack), L"Idle.");

    // Toggled again once the run is over, the mark goes, and the next run goes to the end.
    ide::CmdToggleBreak(ui.frame());
    DebuggerFrame::pump(500);
    EXPECT_FALSE(ide::SheetHasBreakpoint(ui.sheet(), 3));
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    EXPECT_FALSE(CU_Paused(unit));
}

std::wstring CurrentLocation(_CodeUnit* unit) { return std::wstring(Bstr::adopt(CU_CallersLineW(unit, 0)).view()); }

TEST_F(LocalEngineTest, StepsEnterPassAndLeaveCallsAndTheNextStatementCanBeSet) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tx = 1\r\n\tInner\r\n\tx = 2\r\n\tDebug.Print \"x=\" & x\r\nEnd Sub\r\n\r\n"
                         L"Sub Inner\r\n\ty = 3\r\n\ty = 4\r\nEnd Sub\r\n");
    _CodeUnit* unit = ui.frame().link.unit;
    caretTo(3);
    ide::CmdToggleBreak(ui.frame());
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    ASSERT_TRUE(CU_Paused(unit));

    ide::CmdStepInto(ui.frame());
    DebuggerFrame::pump();
    EXPECT_EQ(CU_StackDepth(unit), 2);
    EXPECT_NE(CurrentLocation(unit).find(L"#  8]"), std::wstring::npos) << CurrentLocation(unit);
    const std::wstring stack = ui.paneText(kStack);
    EXPECT_EQ(stack, L"1: [Macro1#  3] Inner\r\n2: [Macro1#  8] Sub Inner()\r\n");

    ide::CmdStepOver(ui.frame());
    DebuggerFrame::pump();
    EXPECT_NE(CurrentLocation(unit).find(L"#  9]"), std::wstring::npos) << CurrentLocation(unit);
    ide::CmdStepOut(ui.frame());
    DebuggerFrame::pump();
    EXPECT_EQ(CU_StackDepth(unit), 1);

    caretTo(5);
    ide::CmdSetNextStatement(ui.frame());
    DebuggerFrame::pump();
    EXPECT_NE(CurrentLocation(unit).find(L"#  5]"), std::wstring::npos) << CurrentLocation(unit);
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    EXPECT_NE(ui.paneText(kImmediate).find(L"x=1"), std::wstring::npos) << ui.paneText(kImmediate);
    EXPECT_FALSE(CU_Running(unit));
}

TEST_F(LocalEngineTest, StepToRunsToTheCaretLine) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\n\tx = 3\r\nEnd Sub\r\n");
    _CodeUnit* unit = ui.frame().link.unit;
    // No mark is set: CmdStepTo starts the idle unit itself and pauses it at the caret, before "x
    // = 3" runs.
    caretTo(4);
    ide::CmdStepTo(ui.frame());
    DebuggerFrame::pump();
    ASSERT_TRUE(CU_Paused(unit));
    EXPECT_NE(CurrentLocation(unit).find(L"#  4]"), std::wstring::npos) << CurrentLocation(unit);
    ide::CmdEnd(ui.frame());
    DebuggerFrame::pump();
    EXPECT_FALSE(CU_Running(unit));
}

TEST_F(LocalEngineTest, AWatchLineShowsItsValueAndFollowsEachStep) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\n\tx = 3\r\nEnd Sub\r\n");
    caretTo(3);
    ide::CmdToggleBreak(ui.frame());
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    ASSERT_TRUE(CU_Paused(ui.frame().link.unit));
    ui.setPaneText(kWatch, L"x\r\n");
    ui.frame().deferredMask |= ide::deferred::WatchValues;
    ide::RequestWatch(ui.frame());
    DebuggerFrame::pump(500);
    EXPECT_EQ(ui.paneText(kWatch).substr(0, 10), L"1: x -> 1&") << ui.paneText(kWatch);
    ide::CmdStepOver(ui.frame());
    DebuggerFrame::pump();
    EXPECT_EQ(ui.paneText(kWatch).substr(0, 10), L"1: x -> 2&") << ui.paneText(kWatch);
    ide::CmdEnd(ui.frame());
    DebuggerFrame::pump();
}

// Nothing of a module outlives its run: edited between two runs, the second runs the new text.
TEST_F(LocalEngineTest, TheNextRunReadsTheEditedText) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tDebug.Print \"first\"\r\nEnd Sub\r\n");
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    // Once the run has ended the unit no longer knows the module, so the next start has to load
    // the sheet's current text.
    EXPECT_FALSE(CU_IsMacroW(ui.frame().link.unit, L"?A1"));
    ui.setModule(L"?A1", L"Sub Main\r\n\tDebug.Print \"second\"\r\nEnd Sub\r\n");
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    const std::wstring shown = ui.paneText(kImmediate);
    // The first run's output is still there because starting a run does not clear the pane.
    EXPECT_NE(shown.find(L"first"), std::wstring::npos) << shown;
    EXPECT_NE(shown.find(L"second"), std::wstring::npos) << shown;
}

// The frame is never made remote here. An empty pane shows that neither the print nor the value
// was displayed, and an empty record that neither was handed to the host.
TEST_F(LocalEngineTest, AReplyForTheRemoteIdIsNeitherShownNorPassedOnWithoutADebugger) {
    ide::SendAction(ui.frame(), L"!notify_debugprint\r\nnot mine", -2);
    ide::SendAction(ui.frame(), L"!get {-1,1} x\r\nValue=7\r\n", -2);
    DebuggerFrame::pump(300);
    EXPECT_EQ(ui.paneText(kImmediate), L"");
    EXPECT_TRUE(ui.takeSent().empty());
}

// A timer procedure gets no pointer of the caller's, so the window to pause is passed through this
// global, which must be set before the timer starts.
HWND pausingFrame = nullptr;
void CALLBACK PauseFromTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    // Windows timers repeat until killed, so this one is removed at its first call. The null
    // window matches the SetTimer call, and the id is the one Windows chose.
    KillTimer(nullptr, timer);
    if (auto* frame = ide::EditorFrame::Of(pausingFrame)) ide::CmdPause(*frame);
}

// The loop prints far more than the pane keeps; a timer's pause still gets through while it runs.
TEST_F(LocalEngineTest, AnEndlessPrintLoopStillPausesAndThePaneKeepsItsLimit) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tDo\r\n\t\tDebug.Print String(200, \"x\")\r\n\tLoop\r\nEnd Sub\r\n");
    pausingFrame = ui.window();
    // A timer without a window is delivered through this thread's message queue, so the pause can
    // only arrive if messages are dispatched while the script loops.
    SetTimer(nullptr, 0, 2000, PauseFromTimer);
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump(500);
    _CodeUnit* unit = ui.frame().link.unit;
    EXPECT_TRUE(CU_Paused(unit));
    const std::size_t length = ui.paneText(kImmediate).size();
    // Each print adds 202 characters, 200 and a line break, so passing 50000 takes at least 248
    // whole lines. The upper check then shows that the pane was trimmed to its limit or never
    // exceeded it.
    EXPECT_GT(length, 50000u);
    EXPECT_LE(length, ide::kImmediateLimit);
    // The script would never finish by itself, so the paused run is ended before the fixture
    // destroys the frame.
    ide::CmdEnd(ui.frame());
    DebuggerFrame::pump(500);
    EXPECT_FALSE(CU_Running(unit));
}

} // namespace
