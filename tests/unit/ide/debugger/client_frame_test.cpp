// The debugger client in a real frame: what typed lines and commands send, how replies are held, routed and
// dispatched, and what they do to the sheets and panes.
#include "debugger_frame.h"

#include "ide/debugger/debugger_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/editor/sheet.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

using debugger_test::DebuggerFrame;
using Sent = std::vector<std::pair<std::wstring, int>>;

// Child window ids, the ones DebuggerFrame::pane hands to GetDlgItem.
constexpr int kImmediate = 102;
constexpr int kWatch = 103;
// Queries whose text starts with "?" are expected under this id. Commands travel under others: run
// and pause under -1, "to" under 1.
constexpr int kRemoteId = -2;

// GoogleTest builds a new fixture for each test, so remote state, held replies and sheet marks
// start fresh every time.
class ClientTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, which matters because ui.frame()
    // dereferences whatever belongs to the window.
    void SetUp() override { ASSERT_NE(ui.window(), nullptr); }
    DebuggerFrame ui;
};

TEST_F(ClientTest, ImmediateLinesBecomeEvaluationsAssignmentsAndCalls) {
    ui.goRemote();
    ui.sheet().language = 1;
    ui.frame().state.stackLevel = 1;
    // An equals sign outside quotes, brackets and parentheses makes the line a ?let, and the one
    // in ">=" counts too. Enclosed, or as part of ":=", it leaves the line a ?call. Leading blanks
    // and the word Call are dropped. A question mark becomes ?get and the rest is kept as typed,
    // so "? 1+1" ends with two spaces before 1+1. "Trace x" is an ordinary call because only the
    // bare word switches the trace.
    const struct {
        const wchar_t* line;
        const wchar_t* sent;
    } cases[] = {
        {L"x = 5", L"?let {-1,1} x = 5"},
        {L"  \tCall Foo a, b", L"?call {-1,1} Foo a, b"},
        {L"MsgBox (a = b)", L"?call {-1,1} MsgBox (a = b)"},
        {L"Foo \"=\"", L"?call {-1,1} Foo \"=\""},
        {L"Foo [a=b]", L"?call {-1,1} Foo [a=b]"},
        {L"Foo x:=1", L"?call {-1,1} Foo x:=1"},
        {L"Foo a >= b", L"?let {-1,1} Foo a >= b"},
        {L"Foo(a = b)", L"?call {-1,1} Foo(a = b)"},
        {L"? 1+1", L"?get {-1,1}  1+1"},
        {L"Trace x", L"?call {-1,1} Trace x"},
    };
    for (const auto& c : cases) {
        ui.setPaneText(kImmediate, c.line);
        // The test raises the pending bit and calls the handler itself, so the line is executed
        // here without pumping messages.
        ui.frame().deferredMask |= ide::deferred::ImmediateLine;
        ide::ExecuteImmediateLine(ui.frame());
        // Taking the texts also empties the record, so the count of one holds for this case alone.
        const Sent sent = ui.takeSent();
        ASSERT_EQ(sent.size(), 1u) << c.line;
        EXPECT_EQ(sent[0].first, c.sent);
        EXPECT_EQ(sent[0].second, kRemoteId);
    }
}

TEST_F(ClientTest, TraceLineSwitchesTheTraceAndSaysSo) {
    ui.goRemote();
    // The odd capitals show that the word is matched without regard to case. The switch is handled
    // in the client, so nothing is sent even though the frame is remote.
    ui.setPaneText(kImmediate, L"tRaCe");
    ui.frame().deferredMask |= ide::deferred::ImmediateLine;
    ide::ExecuteImmediateLine(ui.frame());
    EXPECT_TRUE(ui.frame().debugger.trace);
    EXPECT_TRUE(ui.takeSent().empty());
    EXPECT_NE(ui.paneText(kImmediate).find(L"TRACE ON\r\n"), std::wstring::npos);
}

TEST_F(ClientTest, WatchLinesKeepTheirLevelOrGetTheCurrentOne) {
    ui.goRemote();
    ui.frame().state.stackLevel = 3;
    ide::ShowPane(ui.frame(), kWatch, false);
    ShowWindow(ui.pane(kWatch), SW_SHOW);
    // The first line brings its own level 2 and keeps it. The bare "a" gets the current stack
    // level 3, and both travel in a single ?watch text.
    ui.setPaneText(kWatch, L"2: a\r\na\r\n");
    ui.frame().deferredMask |= ide::deferred::WatchValues;
    ide::RequestWatch(ui.frame());
    const Sent sent = ui.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, L"?watch\r\n2: a\r\n3: a\r\n");
}

TEST_F(ClientTest, HeldRepliesComeOutInOrderWhenTheQueueIsReleased) {
    ui.goRemote();
    // The queue is released both by "false" and by the verb without a word.
    for (const wchar_t* release : {L"!queued false", L"!queued"}) {
        ide::DispatchReply(ui.frame(), L"!queued TRUE");
        ide::DispatchReply(ui.frame(), L"!state\r\nDepth=4\r\n");
        ide::DispatchReply(ui.frame(), L"!stack 100\r\n1: [m|m|Main#  2] x\r\n");
        // Depth is still 0 although the !state reply said 4: while the queue is held, replies are
        // stored and not acted on. Only the two replies are counted, as the !queued text itself is
        // not stored.
        EXPECT_EQ(ui.frame().remote.depth, 0) << release;
        EXPECT_EQ(ui.frame().debugger.heldReplies.size(), 2u);
        ide::DispatchReply(ui.frame(), release);
        EXPECT_EQ(ui.frame().remote.depth, 4) << release;
        // The 100 on the verb's line is not part of the stack text, but the line break after it
        // is.
        EXPECT_EQ(ui.frame().remote.stackText, L"\r\n1: [m|m|Main#  2] x\r\n");
        EXPECT_TRUE(ui.frame().debugger.heldReplies.empty());
        // Without this reset the second pass would start at depth 4 and the check for held replies
        // would fail.
        ui.frame().remote.depth = 0;
    }
}

TEST_F(ClientTest, UnknownAndEmptyVerbsAreIgnored) {
    ui.goRemote();
    // An unknown verb, notifications without a body and a text that does not start with a verb
    // must all pass without effect. The last one carries Depth=3, which would show in the check
    // below if it were read as a state.
    for (const wchar_t* text : {L"!nosuchverb x", L"!notify_halted", L"!notify_handleerror", L"!notify_errorlog 1",
                                L"!prototypes \"m\"\r\nSub A", L" \r\nDepth=3"})
        ide::DispatchReply(ui.frame(), text);
    EXPECT_EQ(ui.frame().remote.depth, 0);
    EXPECT_TRUE(ui.takeSent().empty());
}

TEST_F(ClientTest, ARemoteFrameSendsEveryTextToItsHost) {
    ui.goRemote();
    ide::CmdStartResume(ui.frame());
    ide::CmdPause(ui.frame());
    ui.frame().windows.editor = ui.pane(106);
    ide::CmdStepTo(ui.frame());
    const Sent sent = ui.takeSent();
    const std::wstring name = ui.sheet().name.Str();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0], (std::pair<std::wstring, int>(L"run \"" + name + L"\"", -1)));
    EXPECT_EQ(sent[1], (std::pair<std::wstring, int>(L"pause", -1)));
    // "to" names the caret line, counted from the editor's first line.
    const std::wstring line = std::to_wstring(ui.sheet().document->caretLine);
    EXPECT_EQ(sent[2], (std::pair<std::wstring, int>(L"to " + line + L" \"" + name + L"\"", 1)));
}

// The engine answers 1 for a mark set, -1 for one cleared and 0 for a line without a statement; for a module that
// is not loaded it always answers 0, and the sheet then toggles its own mark.
TEST_F(ClientTest, BreakRepliesSetClearOrToggleTheMark) {
    ui.setModule(L"*m", L"Sub Main\r\nx = 1\r\nEnd Sub\r\n");
    ide::Sheet& sheet = ui.sheet();
    const struct {
        int onOff;
        bool before, after;
    } cases[] = {
        {1, false, true}, {1, true, true}, {-1, true, false}, {-1, false, false}, {0, false, true}, {0, true, false},
    };
    for (const auto& c : cases) {
        ide::SetSheetBreakpoint(sheet, 2, c.before ? 1 : -1);
        ide::DispatchReply(ui.frame(), L"!break 2 \"*m\"\r\nLineNum=2\r\nOnOff=" + std::to_wstring(c.onOff) + L"\r\n");
        EXPECT_EQ(ide::SheetHasBreakpoint(sheet, 2), c.after) << c.onOff << " " << c.before;
    }
}

TEST_F(ClientTest, BreakListReplacesTheMarksOfOpenSheets) {
    ui.setModule(L"Module1", L"a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\nl\r\nm\r\n");
    ide::Sheet& sheet = ui.sheet();
    ide::SetSheetBreakpoint(sheet, 5, 1);
    // An entry is the module's name followed by line numbers. The "x" is skipped without ending
    // the entry, so 12 is still marked, and the mark on 5 goes because the list does not name it.
    ide::DispatchReply(ui.frame(), L"!breaks\r\nModule1|3|x|12\r\n");
    EXPECT_FALSE(ide::SheetHasBreakpoint(sheet, 5));
    EXPECT_TRUE(ide::SheetHasBreakpoint(sheet, 3));
    EXPECT_TRUE(ide::SheetHasBreakpoint(sheet, 12));
    // The same entry without its closing line break is not read, yet the old marks are still
    // cleared, so none remain.
    ide::DispatchReply(ui.frame(), L"!breaks\r\nModule1|3|x|12");
    EXPECT_FALSE(ide::SheetHasBreakpoint(sheet, 3));
    EXPECT_FALSE(ide::SheetHasBreakpoint(sheet, 12));
}

TEST_F(ClientTest, RemoteStackShowsTheOutermostCallFirstAndCutsAtAHundred) {
    ui.goRemote();
    std::wstring stack = L"\r\n";
    for (int level = 1; level <= 120; ++level)
        stack += std::to_wstring(level) + L": [m" + std::to_wstring(level) + L"|Cap|Main#" + std::to_wstring(level) +
                 L"] x\r\n";
    ui.frame().remote.stackText = ide::WideString(std::move(stack));
    ui.frame().remote.depth = 120;
    const std::wstring text = ide::StackText(ui.frame(), 100, 200).Str();
    EXPECT_EQ(text.substr(0, text.find(L"\r\n")), L"1: [Cap#120] x");
    EXPECT_NE(text.find(L"\r\n100: [Cap#21] x\r\n...\r\n"), std::wstring::npos);
    EXPECT_EQ(text.find(L"101:"), std::wstring::npos);
    // Depth decides alone: the stack text is still stored, but at depth 0 the result is "Idle.".
    ui.frame().remote.depth = 0;
    EXPECT_EQ(ide::StackText(ui.frame(), 100, 200), L"Idle.");
}

TEST_F(ClientTest, LoadedListShowsCaptionsOfTheModulesThatAreNotHidden) {
    ui.goRemote();
    // Each line holds a name and a caption. The hidden module is left out of both the pane and
    // loadedNames, and the empty line ends the list, so "after" is never taken in.
    ide::DispatchReply(ui.frame(), L"!loaded\r\nC:\\a\\one.bas|one.bas\r\n*xHidden*|h\r\n*m|Host module\r\n"
                                   L"\r\nafter|x\r\n");
    EXPECT_EQ(ui.paneText(105), L"one.bas\r\nHost module\r\n");
    EXPECT_EQ(ui.frame().debugger.loadedNames, L"C:\\a\\one.bas\r*m\r");
    EXPECT_EQ(ide::ModuleCaption(ui.frame(), L"*m"), L"Host module");
    // A module that the list does not name is captioned with the part of its path after the last
    // backslash.
    EXPECT_EQ(ide::ModuleCaption(ui.frame(), L"C:\\b\\two.bas"), L"two.bas");
}

TEST_F(ClientTest, ReadRepliesFillTheSheetAndKeepTheCaption) {
    ui.goRemote();
    ui.setModule(L"m", L"'reading from remote...");
    ide::DispatchReply(ui.frame(), L"!read \"m\"\r\nCaption=Cap\r\nData=Sub Main\r\nEnd Sub");
    EXPECT_EQ(ide::GetSheetText(ui.sheet()).View().substr(0, 8), L"Sub Main");
    EXPECT_EQ(ide::ModuleCaption(ui.frame(), L"m"), L"Cap");
    EXPECT_TRUE(ui.frame().remote.pendingRead.IsEmpty());

    // With nothing after "Data=", the sheet's text is expected to begin with the character 0x1A
    // instead of being empty.
    ide::DispatchReply(ui.frame(), L"!read \"m\"\r\nCaption=Cap\r\nData=");
    EXPECT_EQ(ide::GetSheetText(ui.sheet()).View().substr(0, 1), L"\x1a");
}

TEST_F(ClientTest, TheRemoteOpenDialogAsksForTheModuleExtensions) {
    ui.goRemote();
    // OVB comes from this pattern and obm from the setting below; the "*" does not appear in the
    // extensions sent.
    ui.frame().settings.modulePattern = L"OVB|*";
    ui.frame().settings.objectModuleExtension = L"obm";
    ide::CmdOpenRemote(ui.frame());
    const Sent sent = ui.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::pair<std::wstring, int>(L"?opendialog \"|OVB|bas|obm|cls\"", kRemoteId)));
}

// The callback receives no pointer to the test, so the prints are kept in a global, which the test
// clears before use.
std::vector<std::wstring> hostPrints;
void CALLBACK RecordPrint(HWND, const wchar_t* text) { hostPrints.emplace_back(text); }

TEST_F(ClientTest, RemoteDebugOutputGoesToTheHostThenToTheImmediatePaneWithoutNuls) {
    ui.goRemote();
    hostPrints.clear();
    SendMessageW(ui.window(), FRM_SETDEBUGPRINTCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordPrint));
    // The reply holds a NUL, so its length is taken from the array, less the terminator. Built
    // from a plain pointer, the view would end after "a".
    const wchar_t reply[] = L"!notify_debugprint\r\na\0b\r\n";
    ide::DispatchReply(ui.frame(), std::wstring_view(reply, std::size(reply) - 1));
    ASSERT_EQ(hostPrints.size(), 1u);
    EXPECT_EQ(hostPrints[0], L"a");
    // The host reads a NUL-terminated text and sees only "a", while the pane gets everything with
    // the NUL replaced by 0x01. The literal is split because "\x01b" would be read as one escape,
    // 0x1B.
    EXPECT_EQ(ui.paneText(kImmediate), L"a\x01"
                                       L"b\r\n");
}

} // namespace
