#include "base/text_conversion.h"
#include "host/handlers/dispatch_client.h"
#include "support/files.h"
#include "support/scratch_folder.h"

namespace {

constexpr long kRequest = 7;

constexpr wchar_t kProgram[] = LR"(Sub Main
    s = String(300, "a"): n = 1
    n = n + 1
    Inner n * 10
    Debug.Print CStr(n)
End Sub
Sub Inner(ByVal k)
    Debug.Print CStr(k)
End Sub)";

class ActionTest : public ModuleTest {
protected:
    ActionTest() { host->modules[L"m"] = kProgram; }

    // The reply, if there is one.
    std::wstring send(const std::wstring& text) {
        host->actions.clear();
        CU_ActionW(host.unit(), text.c_str(), kRequest);
        return host->actions.empty() ? L"" : host->actions.back().text;
    }
    long line() { return CU_LineNum(host.unit()); }
    void pauseAtLine3() {
        send(L"break 3 1 \"m\"");
        send(L"run \"m\"");
    }
};

TEST_F(ActionTest, SetsClearsAndListsBreakpoints) {
    EXPECT_EQ(send(L"BREAK 3 1 \"m\""), L"!break 3 1 \"m\"\r\nLineNum=3\r\nOnOff=1\r\n");
    EXPECT_EQ(host->actions.back().id, -1);
    EXPECT_TRUE(send(L"break \"m\" 5 0").ends_with(L"OnOff=1\r\n"));
    EXPECT_EQ(send(L"?breaks"), L"!breaks \r\nm|3|5\r\n");
    EXPECT_EQ(host->actions.back().id, kRequest);
    EXPECT_TRUE(send(L"break 5 \"m\"").ends_with(L"OnOff=-1\r\n"));
    // The module is not loaded, and its name remembers the lines.
    EXPECT_TRUE(send(L"break 3 1 \"m\"").ends_with(L"OnOff=1\r\n"));
    EXPECT_TRUE(send(L"break 7 0 \"m\"").ends_with(L"OnOff=1\r\n"));
    EXPECT_TRUE(send(L"break 7 0 \"m\"").ends_with(L"OnOff=-1\r\n"));
    EXPECT_EQ(send(L"?breaks"), L"!breaks \r\nm|3\r\n");
    EXPECT_EQ(send(L"clearall"), L"!breaks");
    EXPECT_EQ(send(L"?breaks"), L"!breaks \r\n");
    EXPECT_EQ(send(L"nonsense"), L"");
}

TEST_F(ActionTest, ChangesTheBreakpointOfALoadedModuleByMode) {
    ASSERT_TRUE(CU_LoadW(host.unit(), L"m"));
    const auto state = [&](const std::wstring& argument) {
        const std::wstring reply = send(L"break " + argument);
        const std::wstring heading = L"!break " + argument + L"\r\nLineNum=3\r\nOnOff=";
        return reply.starts_with(heading) ? reply.substr(heading.size()) : L"(" + reply + L")";
    };
    EXPECT_EQ(state(L"3 1 \"m\""), L"1\r\n");
    EXPECT_EQ(state(L"3 1 \"m\""), L"1\r\n") << "Setting it again leaves it set.";
    EXPECT_EQ(state(L"3 0 \"m\""), L"-1\r\n");
    EXPECT_EQ(state(L"3 0 \"m\""), L"1\r\n");
    EXPECT_EQ(state(L"3 \"m\""), L"-1\r\n") << "Without a mode it clears.";
    EXPECT_EQ(state(L"3 \"m\""), L"-1\r\n");
    EXPECT_EQ(send(L"?breaks"), L"!breaks \r\n");

    ASSERT_TRUE(CU_UnloadW(host.unit(), L"m"));
    ASSERT_TRUE(load(L"Sub Main\n\n' only a comment\nDebug.Print 1\nEnd Sub"));
    EXPECT_EQ(state(L"3 1 \"m\""), L"0\r\n");
    EXPECT_TRUE(send(L"break 2 0 \"m\"").ends_with(L"\r\nOnOff=0\r\n"));
    EXPECT_EQ(send(L"?breaks"), L"!breaks \r\n");
    EXPECT_TRUE(send(L"break 4 1 \"m\"").ends_with(L"\r\nOnOff=1\r\n"));
    EXPECT_EQ(send(L"?breaks"), L"!breaks \r\nm|4\r\n");
}

TEST_F(ActionTest, APrefixChoosesTheFrameOfAnEvaluation) {
    host->modules[L"m"] = LR"(Sub Main
    Dim v
    v = "main"
    A
End Sub
Sub A
    Dim v
    v = "a"
    B
End Sub
Sub B
    Dim v
    v = "b"
    Stop
End Sub)";
    send(L"run \"m\"");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    EXPECT_EQ(send(L"?get v"), L"!get v\r\nExpr=v\r\nValue=\"b\"\r\n");
    EXPECT_EQ(send(L"?get {1} v"), L"!get {1} v\r\nExpr=v\r\nValue=\"a\"\r\n");
    EXPECT_EQ(send(L"?get {2,1} v"), L"!get {2,1} v\r\nExpr=v\r\nValue=\"main\"\r\n");
    EXPECT_TRUE(send(L"?get {3 v").starts_with(L"!get {3 v\r\nExpr=\r\n"))
        << "Without a } nothing is left to evaluate.";
    send(L"end");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
}

TEST_F(ActionTest, StepsThroughAProgram) {
    pauseAtLine3();
    ASSERT_EQ(line(), 3);
    EXPECT_TRUE(send(L"?stack 5").starts_with(L"!stack 5\r\n1: [m|m|Main#  3] "));
    EXPECT_NE(send(L"?state \"m\"").find(L"IsStopped=1\r\nDepth=1\r\nPaused=1\r\nRunning=1\r\n"), std::wstring::npos);
    send(L"over");
    EXPECT_EQ(line(), 4);
    send(L"to 8 \"m\"");
    EXPECT_EQ(line(), 8);
    EXPECT_EQ(send(L"?stack"), L"!stack \r\n");
    const std::wstring stack = send(L"?stack -1");
    EXPECT_TRUE(stack.starts_with(L"!stack -1\r\n1: [m|m|Inner#  8] ")) << stack;
    EXPECT_NE(stack.find(L"\r\n2: [m|m|Main#  4] "), std::wstring::npos) << stack;
    EXPECT_EQ(send(L"?watch\r\nk -> old\r\n1: n\r\nignored"), L"!watch\r\n2: k -> 20&\r\n1: n -> 2&\r\n");
    send(L"out");
    EXPECT_EQ(line(), 5);
    send(L"jump 3");
    send(L"into");
    EXPECT_EQ(line(), 4);
    send(L"run");
    EXPECT_EQ(host->output, L"20\n30\n3\n");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
}

TEST_F(ActionTest, EvaluatesWithoutTouchingTheUnitsError) {
    pauseAtLine3();
    EXPECT_EQ(send(L"?get s"), L"!get s\r\nExpr=s\r\nValue=\"" + std::wstring(196, L'a') + L"...\r\n");
    EXPECT_EQ(send(L"?getq {0} Chr(9)"), L"!getq {0} Chr(9)\r\nExpr=Chr(9)\r\nValue=\"\x01\"\r\n");
    EXPECT_EQ(send(L"?let n=40"), L"!let n=40\r\n");
    send(L"?let s = \"a=b\"");
    EXPECT_EQ(send(L"?get s"), L"!get s\r\nExpr=s\r\nValue=\"a=b\"\r\n");
    EXPECT_EQ(send(L"?geth {0,1} n"), L"!geth {0,1} n\r\nExpr=n\r\nValue=40&\r\n");
    EXPECT_TRUE(send(L"?call Inner(1 \\ 0)").starts_with(L"!call Inner(1 \\ 0)\r\nDesc="));
    EXPECT_EQ(CU_ErrorNumber(host.unit()), 0);
    send(L"end");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    EXPECT_EQ(host->output, L"");
}

TEST_F(ActionTest, AnAttachedDebuggerHearsTheRunAndCanPauseAnEndlessOne) {
    host->modules[L"m"] = L"Sub Main\nDebug.Print \"x\"\nDo\nLoop\nEnd Sub";
    CU_Special(host.unit(), OVB_SPECIAL_SET_DEBUGGER_ATTACHED, 1);
    // The pause is queued once the loop is under way, as a debugger's user would press it.
    host->onPrint = [&](const std::wstring&) { CU_ActionW(host.unit(), L"pause", kRequest); };
    CU_ActionW(host.unit(), L"run \"m\"", kRequest);
    PumpMessages();
    EXPECT_TRUE(CU_IsStopped(host.unit()));
    std::string heard;
    for (const auto& action : host->actions) heard += ToUtf8(action.text) + '|';
    ASSERT_EQ(host->actions.size(), 4u) << heard;
    EXPECT_EQ(host->actions[0].text, L"!notify_Begin");
    EXPECT_EQ(host->actions[1].text, L"!notify_MacroBegin \"m\"\r\n");
    EXPECT_EQ(host->actions[2].text, L"!notify_debugprint\r\nx\r\n");
    EXPECT_TRUE(host->actions[3].text.starts_with(L"!notify_Pause\r\n1: [m|m|Main#"));
    EXPECT_EQ(host->actions[3].id, -1);
}

TEST_F(ActionTest, RunsToALineOfAModuleThatIsLoadedLater) {
    host->modules[L"m"] = L"Sub Main\nStop\nMacroRun \"other\"\nDebug.Print \"back\"\nEnd Sub";
    host->modules[L"other"] = L"Sub Main\nDebug.Print \"a\"\nDebug.Print \"b\"\nEnd Sub";
    send(L"run \"m\"");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    send(L"to 3 \"other\"");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    EXPECT_EQ(Take(CU_MacroNameW(host.unit())), L"other");
    EXPECT_EQ(line(), 3);
    EXPECT_EQ(host->output, L"a\n");
    send(L"run");
    EXPECT_EQ(host->output, L"a\nb\nback\n");
    EXPECT_EQ(send(L"?breaks"), L"!breaks \r\n") << "The stop was for once.";
}

// A breakpoint is asked for by its line below the header, and listed by its line in the file.
TEST_F(ActionTest, ListsBreakpointsByTheirLinesInTheFile) {
    ASSERT_TRUE(load(Class(L"C", L"Sub Go\nx = 1\ny = 2\nz = 3\nw = 4\nv = 5\nEnd Sub")));
    EXPECT_TRUE(send(L"break 3 1 \"m\"").ends_with(L"\r\nLineNum=3\r\nOnOff=1\r\n"));
    EXPECT_TRUE(send(L"break 7 1 \"m\"").ends_with(L"\r\nLineNum=7\r\nOnOff=1\r\n"));
    EXPECT_EQ(send(L"?breaks"), L"!breaks \r\nm|7|11\r\n");
}

TEST_F(ActionTest, ListsAFolderAndReadsAModule) {
    const ScratchFolder folder;
    for (const wchar_t* name : {L"a.BAS", L"b.txt", L"bas"}) WriteBytes(name, "");
    CreateDirectoryW(L"sub", nullptr);
    const std::wstring listing = send(L"?opendialog \"|bas|\"");
    const auto has = [&](const wchar_t* text) { return listing.find(text) != std::wstring::npos; };
    EXPECT_TRUE(has(L"\\a.BAS|") && has(L"\\sub\\\r\n") && listing.ends_with(L":\\\r\n")) << listing;
    EXPECT_FALSE(has(L"b.txt") || has(L"\\bas|")) << listing;
    EXPECT_EQ(send(L"?read \"m\""), L"!read \"m\"\r\nCaption=m\r\nData=" + std::wstring(kProgram));
}

TEST_F(ActionTest, ListsTheWorkingFolderWhenTheFolderIsMissingOrCannotBeFound) {
    const ScratchFolder folder;
    WriteBytes(L"a.bas", "");
    const std::wstring heading = L"!opendialog \"" + folder.path();
    for (const std::wstring& asked :
         std::initializer_list<std::wstring>{L"\"|bas|\"", L"\"\"", L"\"" + folder.path() + L"\\absent|bas|\""}) {
        const std::wstring listing = send(L"?opendialog " + asked);
        EXPECT_TRUE(listing.starts_with(heading)) << asked << L"\n" << listing;
        EXPECT_NE(listing.find(L"\\a.bas|"), std::wstring::npos) << asked << L"\n" << listing;
        EXPECT_TRUE(listing.ends_with(L":\\\r\n")) << asked << L"\n" << listing;
    }
}

TEST_F(ActionTest, AStackListingStopsAtTheCountAskedFor) {
    host->modules[L"m"] = L"Sub Main\nA 4\nEnd Sub\nSub A(ByVal n)\nIf n Then A n - 1 Else Stop\nEnd Sub";
    send(L"run \"m\"");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    const std::wstring three = send(L"?stack 3");
    EXPECT_TRUE(three.starts_with(L"!stack 3\r\n1: [m|m|A#  5] ")) << three;
    EXPECT_NE(three.find(L"\r\n3: [m|m|A#  5] "), std::wstring::npos) << three;
    EXPECT_EQ(three.find(L"\r\n4: "), std::wstring::npos) << three;
    const std::wstring all = send(L"?stack -1");
    EXPECT_NE(all.find(L"\r\n6: [m|m|Main#  2] "), std::wstring::npos) << all;
    EXPECT_EQ(all.find(L"\r\n7: "), std::wstring::npos) << all;
    send(L"end");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
}

// Asked for during a yield, forty calls deep in calls that fast code has made, the listing shows every call at its
// line, as it does with the general nodes; so does the stack of the pause that the yield asks for.
TEST_F(ActionTest, AStackListingDuringAYieldShowsEveryCallThatFastCodeMade) {
    host->modules[L"m"] =
        L"Function Down(ByVal n As Long) As Long\nDim i As Long\nIf n > 0 Then\nDown = Down(n - 1) + 1\n"
        L"Else\nDo\ni = (i + 1) Mod 7\nLoop\nEnd If\nEnd Function\nSub Main\nDebug.Print Down(40)\nEnd Sub";
    std::wstring callers[2];
    for (const bool general : {false, true}) {
        const GeneralNodesOnly nodes(general);
        std::wstring listing;
        // A poll may come before the calls have gone down; the listing is taken once they have, and then the run
        // pauses.
        host->onDoEvents = [&] {
            if (listing.find(L"\r\n42: ") == std::wstring::npos) {
                listing = send(L"?stack -1");
            } else {
                send(L"pause");
            }
        };
        CU_RunFileW(host.unit(), L"m");
        host->onDoEvents = nullptr;
        ASSERT_TRUE(CU_IsStopped(host.unit()));
        std::wstring paused = send(L"?stack -1");
        send(L"end");
        EXPECT_TRUE(CU_IsIdle(host.unit()));
        // The innermost call is somewhere in its loop; the callers are where they called.
        for (std::wstring* text : {&listing, &paused}) {
            const std::size_t second = text->find(L"\r\n2: ");
            ASSERT_NE(second, std::wstring::npos) << *text;
            const std::wstring rest = text->substr(second);
            for (int frame = 2; frame <= 41; ++frame) {
                const std::wstring line = L"\r\n" + std::to_wstring(frame) + L": [m|m|Down#  4] ";
                EXPECT_NE(rest.find(line), std::wstring::npos) << line << *text;
            }
            EXPECT_NE(rest.find(L"\r\n42: [m|m|Main# 12] "), std::wstring::npos) << *text;
            EXPECT_EQ(rest.find(L"\r\n43: "), std::wstring::npos) << *text;
            callers[general] += rest;
        }
    }
    EXPECT_EQ(callers[false], callers[true]);
}

TEST_F(ActionTest, AFullStackListingHasAtMost100Lines) {
    host->modules[L"m"] = L"Sub Main\nA 150\nEnd Sub\nSub A(ByVal n)\nIf n Then A n - 1 Else Stop\nEnd Sub";
    send(L"run \"m\"");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    const std::wstring all = send(L"?stack -1");
    EXPECT_NE(all.find(L"\r\n100: [m|m|A#  5] "), std::wstring::npos);
    EXPECT_EQ(all.find(L"\r\n101: "), std::wstring::npos);
    send(L"end");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
}

TEST_F(ActionTest, DescribesTheUnitAndItsLoadedModules) {
    const std::wstring attach = send(L"?attach any text");
    EXPECT_TRUE(attach.starts_with(L"!attach any text\r\nVersion=")) << attach;
    EXPECT_TRUE(attach.ends_with(L"\r\nDesignModeVisible=0\r\nEventMode=0\r\nHoverEvaluation=1\r\nFileName=?A1\r\n"))
        << attach;
    EXPECT_EQ(send(L"?loaded"), L"!loaded\r\n");
    ASSERT_TRUE(CU_LoadW(host.unit(), L"m"));
    EXPECT_EQ(send(L"?loaded"), L"!loaded\r\nm|m\r\n");
}

TEST_F(ActionTest, AStackListingShowsACallAsItWasRead) {
    host->modules[L"m"] = L"Property Let Item(i, v)\nStop\nEnd Property\nSub Two(a, b)\nStop\nEnd Sub\n"
                          L"Sub Main\nItem(2) = \"two\"\nTwo 1, b:=2\nEnd Sub";
    send(L"run \"m\"");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    const std::wstring property = send(L"?stack -1");
    EXPECT_NE(property.find(L"\r\n2: [m|m|Main#  8] Item(2&) = \"two\"\r\n"), std::wstring::npos) << property;
    send(L"run");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    const std::wstring named = send(L"?stack -1");
    EXPECT_NE(named.find(L"\r\n2: [m|m|Main#  9] Two 1&, b:=2&\r\n"), std::wstring::npos) << named;
    send(L"end");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
}

} // namespace

// A procedure that fast code calls with numbers by reference stops as the general way's would: its parameters read
// and change the caller's variables, its own ByRef parameters and the copy of an expression, and the callers go on with
// what these hold.
TEST_F(ActionTest, AStoppedCalleeSeesAndChangesWhatItsCallersPassedByReference) {
    for (const bool general : {false, true}) {
        SCOPED_TRACE(general ? "general nodes" : "fast code");
        const GeneralNodesOnly nodes(general);
        host->modules[L"m"] = LR"(Sub Main
    Dim k As Long, d As Double
    k = 5: d = 1.5
    Outer k, d + 1
    Outer k, d + 1
    Debug.Print k & " " & d
End Sub
Sub Outer(n As Long, e As Double)
    Dim t As Long
    t = n + 1
    Inner n, e, t
    n = n + 1
    Debug.Print n & " " & e & " " & t
End Sub
Sub Inner(x As Long, y As Double, z As Long)
    x = x * 2
    y = y * 2
    z = z * 3
    If x > 20 Then Stop
    x = x + 1
End Sub)";
        send(L"run \"m\"");
        ASSERT_TRUE(CU_IsStopped(host.unit()));
        EXPECT_EQ(send(L"?get x"), L"!get x\r\nExpr=x\r\nValue=24&\r\n");
        EXPECT_EQ(send(L"?get {2} k"), L"!get {2} k\r\nExpr=k\r\nValue=24&\r\n");
        EXPECT_EQ(send(L"?get {1} e"), L"!get {1} e\r\nExpr=e\r\nValue=5#\r\n");
        EXPECT_EQ(send(L"?get {1} t"), L"!get {1} t\r\nExpr=t\r\nValue=39&\r\n");
        EXPECT_EQ(send(L"?let y=7"), L"!let y=7\r\n");
        EXPECT_EQ(send(L"?let {1} n=20"), L"!let {1} n=20\r\n");
        EXPECT_EQ(send(L"?get x"), L"!get x\r\nExpr=x\r\nValue=20&\r\n");
        // Again from the callee's first line, which doubles what was set.
        send(L"jump 16");
        send(L"run");
        ASSERT_TRUE(CU_IsStopped(host.unit()));
        EXPECT_EQ(send(L"?get {2} k"), L"!get {2} k\r\nExpr=k\r\nValue=40&\r\n");
        EXPECT_EQ(send(L"?get {1} e"), L"!get {1} e\r\nExpr=e\r\nValue=14#\r\n");
        EXPECT_EQ(send(L"?get {1} t"), L"!get {1} t\r\nExpr=t\r\nValue=117&\r\n");
        send(L"out");
        EXPECT_EQ(line(), 12);
        send(L"run");
        EXPECT_EQ(host->output, L"12 5 18\n42 14 117\n42 1.5\n");
        EXPECT_TRUE(CU_IsIdle(host.unit()));
        CU_UnloadW(host.unit(), L"m");
        host->output.clear();
    }
}
