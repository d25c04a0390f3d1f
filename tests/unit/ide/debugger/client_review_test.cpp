// The debugger's smaller paths against the frame's own engine: break marks asked for before a load, the quick watch,
// a mark the engine refuses, and the status texts that follow a run.
#include "debugger_frame.h"

#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

#include <gtest/gtest.h>

namespace {

using debugger_test::DebuggerFrame;

constexpr int kImmediate = 102;
constexpr int kStatusBar = 107;

std::wstring WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

class ClientReviewTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(ui.window(), nullptr);
        ASSERT_NE(ui.frame().link.unit, nullptr);
    }
    void caretTo(int line, int column = 0) const {
        ide::TextAreaSetCaret(ui.frame().windows.editor, line, column, ide::ScrollMode::None);
    }
    std::wstring status() const { return WindowText(ui.pane(kStatusBar)); }
    DebuggerFrame ui;
};

// Before the module is loaded the mark is the sheet's alone, and the next run sends it; a remote frame asks the
// other side to set it.
TEST_F(ClientReviewTest, AMarkAskedForBeforeTheLoadStaysOnTheSheetAndStopsTheRun) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\nEnd Sub\r\n");
    ide::RequestBreakAtLine(ui.frame(), ui.sheet().name, 3);
    ASSERT_TRUE(ide::SheetHasBreakpoint(ui.sheet(), 3));
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    _CodeUnit* unit = ui.frame().link.unit;
    ASSERT_TRUE(CU_Paused(unit));
    EXPECT_NE(std::wstring(Bstr::adopt(CU_CallersLineW(unit, 0)).view()).find(L"#  3]"), std::wstring::npos);
    ide::CmdEnd(ui.frame());
    DebuggerFrame::pump();

    ui.takeSent();
    ui.goRemote();
    ide::RequestBreakAtLine(ui.frame(), ui.sheet().name, 2);
    const auto sent = ui.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, L"break 2 1 \"?A1\"");
    EXPECT_EQ(sent[0].second, -1);
}

// The word at the caret is evaluated where the run stopped and shown as "word -> value" in the Immediate pane.
TEST_F(ClientReviewTest, QuickWatchShowsTheWordAtTheCaretWithItsValue) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tcount = 41\r\n\tcount = count + 1\r\nEnd Sub\r\n");
    caretTo(3);
    ide::CmdToggleBreak(ui.frame());
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    ASSERT_TRUE(CU_Paused(ui.frame().link.unit));
    ui.setPaneText(kImmediate, L"");
    caretTo(3, 3);
    ide::CmdQuickWatch(ui.frame());
    DebuggerFrame::pump(500);
    EXPECT_EQ(ui.paneText(kImmediate).substr(0, 11), L"count -> 41") << ui.paneText(kImmediate);
    ide::CmdEnd(ui.frame());
    DebuggerFrame::pump();
}

// A mark on a line without a statement is refused when the module loads: it goes, the status says so, and the run
// pauses instead of running past the place the user meant.
TEST_F(ClientReviewTest, AMarkTheEngineRefusesIsDroppedReportedAndTheRunPauses) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tx = 1\r\n\r\n\tx = 2\r\nEnd Sub\r\n");
    ide::SetSheetBreakpoint(ui.sheet(), 3, 1);
    ASSERT_TRUE(ide::SheetHasBreakpoint(ui.sheet(), 3));
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    EXPECT_FALSE(ide::SheetHasBreakpoint(ui.sheet(), 3));
    EXPECT_TRUE(CU_Paused(ui.frame().link.unit));
    EXPECT_EQ(status(), L"Break point not set.");
    ide::CmdEnd(ui.frame());
    DebuggerFrame::pump();
}

// A run that ends says so in the status bar; the Stack pane of an idle engine reads "Idle.".
TEST_F(ClientReviewTest, TheStatusFollowsTheRunToItsEnd) {
    ui.setModule(L"?A1", L"Sub Main\r\n\tx = 1\r\nEnd Sub\r\n");
    ide::CmdStartResume(ui.frame());
    DebuggerFrame::pump();
    EXPECT_EQ(status(), L"Idle.");
}

} // namespace
