// Pausing, stepping, evaluating, yielding and ending runs.
#include "host/exec/exec_test.h"

#include <thread>

namespace {

class RunControl : public ExecTest {
protected:
    // The lines on which single steps stop, up to the end of the run.
    Lines stepToEnd() {
        Lines lines;
        while (CU_IsStopped(unit) && lines.size() < 100) {
            lines.push_back(CU_LineNum(unit));
            CU_Continue(unit);
            if (CU_Step(unit)) CU_Stop(unit);
        }
        return lines;
    }
    std::wstring resume() {
        CU_PausedPut(unit, VARIANT_FALSE);
        return printed();
    }
};

constexpr wchar_t kTracer[] = L"\nFunction T(n)\nDebug.Print n;\nT = n\nEnd Function";

// Each error makes the script evaluate itself twice more, so only the host can end it. The unit lives on a thread of
// its own, which takes what the run leaves of the thread's state with it.
TEST(RunControlAlone, TheHostEndsAScriptThatEvaluatesItselfAgainAfterEachError) {
    std::thread([] {
        OleInitialize(nullptr);
        {
            TestHost host;
            host->modules[L"m"] =
                L"Function Again()\nOn Error Resume Next\nAgain = Eval(\"Again() & Again()\")\n"
                L"End Function\nSub Main\nDebug.Print \"start\"\nAgain\nDebug.Print \"done\"\nEnd Sub";
            host->onDoEvents = [&] {
                if (!host->output.empty()) CU_HaltAll(host.unit());
            };
            CU_RunFileW(host.unit(), L"m");
            EXPECT_EQ(host->output, L"start\n");
            EXPECT_EQ(CU_IsActive(host.unit()), 0);
            host->onDoEvents = nullptr;
            EXPECT_EQ(host.run(L"Sub Main\nDebug.Print Eval(\"6 * 7\")\nEnd Sub"), L" 42\n");
        }
        OleUninitialize();
    }).join();
}

TEST_F(RunControl, AnUnhandledErrorIsReportedWithItsPlace) {
    source[L"m"] = L"Sub Main\nOn Error Resume Next\na = 1: b = 1 \\ z: c = 3\nDebug.Print a; c; Err.Number\n"
                   L"On Error GoTo 0\nb = a \\ z\nEnd Sub";
    EXPECT_EQ(runFile(L"m"), L" 1 10061\n");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].description, L"(10061) Divide by zero.");
    EXPECT_EQ(host->errors[0].line, L"b = a \\ z");
    EXPECT_EQ(reported(), L"10061 m:6");
    CU_HaltAll(unit);

    runThis(L"Err.Raise -2147220991, \"S\", \"wide\"");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].description, L"(&H80040201) wide");
}

TEST_F(RunControl, ABreakpointOnALaterLineOfAChainStopsBeforeItsTest) {
    source[L"m"] = std::wstring(L"Sub Main\nIf T(0) Then\nElseIf T(1) Then\nSelect Case T(2)\nCase T(3)\nCase T(2)\n"
                                L"For i = T(4) To 5\nNext\nEnd Select\nEnd If\nEnd Sub") +
                   kTracer;
    for (const long line : {3, 5, 6, 7}) ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", line));
    std::wstring story = runFile(L"m");
    for (int stops = 0; CU_IsStopped(unit) && stops < 10; ++stops) {
        story += L"@" + std::to_wstring(CU_LineNum(unit));
        story += resume();
    }
    EXPECT_EQ(story, L" 0@3 1 2@5 3@6 2@7 4@7@7");
}

TEST_F(RunControl, StepsShowEveryTestAndNoDeclaration) {
    host.run(L"Sub Main\nStop\nDim i As Long\n' remark\nFor i = 1 To 2\nIf i = 1 Then\nx = 1\nElse\nSelect Case i\n"
             L"Case 1\nCase 2\nEnd Select\nEnd If\nNext\nEnd Sub");
    EXPECT_EQ(stepToEnd(), (Lines{2, 5, 6, 7, 8, 14, 5, 6, 8, 9, 10, 11, 12, 13, 14, 5, 15}));
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunControl, TheNextStatementMayLeaveAWithBlockButNotEnterOne) {
    host.run(L"Type R\nx As Long\nEnd Type\nSub Main\nDim r As R\nWith r\nStop\n.x = 1\nEnd With\nDebug.Print r.x\n"
             L"With r\n.x = 2\nEnd With\nEnd Sub");
    CU_LineNumPut(unit, 12);
    EXPECT_EQ(CU_LineNum(unit), 7);
    CU_LineNumPut(unit, 10);
    EXPECT_EQ(resume(), L" 0\n");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunControl, AFailedEvaluationLeavesThePausedProgramAlone) {
    host.run(L"Sub Main\nOn Error Resume Next\nErr.Raise 77\nStop\nDebug.Print Err.Number\nEnd Sub\n"
             L"Function Bad\nErr.Raise 5\nEnd Function\nFunction Halting\nStop\nEnd Function");
    const std::pair<const wchar_t*, long> cases[] = {{L"1 \\ 0", 10061}, {L"Bad", 5}, {L"Halting", 10525}};
    for (const auto& [expression, number] : cases) {
        EXPECT_EQ(Take(CU_EvaluateW(unit, expression, 0)), L"");
        EXPECT_EQ(CU_ErrorNumber(unit), number);
        EXPECT_TRUE(CU_IsStopped(unit));
        EXPECT_EQ(CU_LineNum(unit), 4);
    }
    EXPECT_EQ(resume(), L" 77\n");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunControl, AnEndlessLoopYieldsAndCanBeEndedFromTheYield) {
    std::vector<DWORD> yields;
    host->onDoEvents = [&] {
        yields.push_back(GetTickCount());
        if (yields.size() == 4) CU_HaltAll(unit);
    };
    host.run(L"Sub Main\nDo\nLoop\nEnd Sub");
    host->onDoEvents = nullptr;
    ASSERT_EQ(yields.size(), 4u);
    for (size_t i = 1; i < yields.size(); ++i) EXPECT_GE(yields[i] - yields[i - 1], 90u);
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(heard({OVB_NOTIFY_BEGIN, OVB_NOTIFY_END}), (Codes{OVB_NOTIFY_BEGIN, OVB_NOTIFY_END}));
}

TEST_F(RunControl, AUnitStartedFromAYieldSharesTheThread) {
    const std::wstring counting = L"Sub Main\nDo\nDebug.Print \".\";\nFor i = 1 To 20000\nNext\nLoop\nEnd Sub";
    TestHost second;
    int yields = 0;
    size_t firstThen = 0, secondThen = 0;
    host->onDoEvents = [&] {
        if (++yields == 1) EXPECT_EQ(second.run(counting), L"") << "it only joins";
        if (yields == 3) firstThen = host->output.size(), secondThen = second->output.size();
        if (yields <= 3 || host->output.size() == firstThen || second->output.size() == secondThen) return;
        CU_HaltAll(second.unit());
        CU_HaltAll(unit);
    };
    host.run(counting);
    host->onDoEvents = nullptr;
    EXPECT_GT(secondThen, 0u);
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_TRUE(CU_IsIdle(second.unit()));
}

TEST_F(RunControl, ARunCanBeEndedBeforeItHasBegun) {
    host->onNotify = [this](int code) {
        if (code == OVB_NOTIFY_BEGIN) CU_HaltAll(unit);
    };
    EXPECT_EQ(runThis(L"Debug.Print 1"), L"");
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(modules(), L"");
}

TEST_F(RunControl, StatementsAreShownInTheirCanonicalText) {
    host.run(LR"(Sub Main
        Stop
        let x=y:set y=z 'note
        here: if x then x=y else goto here
        do until x
        loop
        for i=x to y step z
        exit for
        next
        select case x
        case x,y to z,is>i:mid(s,x,y)="a"
        end select
        redim preserve a(x to y) as long
        on error goto 0
        debug.print x;y;
    End Sub)");
    const std::pair<long, const wchar_t*> cases[] = {
        {3, L"x = y : Set y = z 'note"},
        {4, L"here: If x Then x = y Else GoTo here"},
        {5, L"Do Until x"},
        {7, L"For i = x To y Step z"},
        {8, L"Exit For"},
        {9, L"Next i"},
        {11, L"Case x, y To z, Is > i: Mid$(s,x, y) = \"a\""},
        {12, L"End Select"},
        {13, L"ReDim Preserve a&(x To y) As Long"},
        {14, L"On Error Goto 0"},
        {15, L"Debug.Print x; y;"},
        {16, L"End Sub"},
    };
    for (const auto& [line, text] : cases) {
        CU_LineNumPut(unit, line);
        const std::wstring shown = Take(CU_CurrentLineW(unit));
        EXPECT_EQ(shown.substr(shown.find(L']') + 2), text);
    }
}

} // namespace
