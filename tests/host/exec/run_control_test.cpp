// Pausing, stepping, evaluating, yielding and ending runs.
#include "host/exec/exec_test.h"
#include "support/scratch_folder.h"

#include <thread>
#include <vector>

namespace {

class RunControl : public ExecTest {
protected:
    // The lines on which single steps stop, up to the end of the run.
    Lines stepToEnd() {
        // The unit has to be stopped already, or the list comes back empty. A line is noted before
        // it is executed, so the list begins with the line of the Stop itself. The limit of 100
        // turns a run without an end into a wrong list and not into a test that hangs.
        Lines lines;
        while (CU_IsStopped(unit) && lines.size() < 100) {
            lines.push_back(CU_LineNum(unit));
            CU_Continue(unit);
            if (CU_Step(unit)) CU_Stop(unit);
        }
        return lines;
    }
    // Returns what the script prints up to its next stop or its end, because the call that lifts
    // the pause comes back at that point.
    std::wstring resume() {
        CU_PausedPut(unit, VARIANT_FALSE);
        return printed();
    }
};

// T prints its argument and returns it, so the output tells which tests of a chain were evaluated
// and in what order. The text starts with a line break because it is appended after the End Sub of
// a program.
constexpr wchar_t kTracer[] = L"\nFunction T(n)\nDebug.Print n;\nT = n\nEnd Function";

// Each error makes the script evaluate itself twice more, so only the host can end it. The unit lives on a thread of
// its own, which takes what the run leaves of the thread's state with it.
TEST(RunControlAlone, TheHostEndsAScriptThatEvaluatesItselfAgainAfterEachError) {
    std::thread([] {
        // COM is initialised for each thread separately, so this thread needs its own call. The
        // inner block makes sure that the host and its unit are gone before OleUninitialize.
        OleInitialize(nullptr);
        {
            TestHost host;
            host->modules[L"m"] =
                L"Function Again()\nOn Error Resume Next\nAgain = Eval(\"Again() & Again()\")\n"
                L"End Function\nSub Main\nDebug.Print \"start\"\nAgain\nDebug.Print \"done\"\nEnd Sub";
            // The halt waits until "start" has been printed, so the run ends from a yield within
            // the evaluations and not before Again has been called.
            host->onDoEvents = [&] {
                if (!host->output.empty()) CU_HaltAll(host.unit());
            };
            CU_RunFileW(host.unit(), L"m");
            EXPECT_EQ(host->output, L"start\n");
            EXPECT_EQ(CU_IsActive(host.unit()), 0);
            // Without this the next run, which shows that the unit still evaluates, could be
            // halted by the same callback.
            host->onDoEvents = nullptr;
            EXPECT_EQ(host.run(L"Sub Main\nDebug.Print Eval(\"6 * 7\")\nEnd Sub"), L" 42\n");
        }
        OleUninitialize();
    }).join();
}

TEST_F(RunControl, AnUnhandledErrorIsReportedWithItsPlace) {
    source[L"m"] = L"Sub Main\nOn Error Resume Next\na = 1: b = 1 \\ z: c = 3\nDebug.Print a; c; Err.Number\n"
                   L"Err.Raise 6\nDebug.Print Err.Number\nOn Error GoTo 0\nb = a \\ z\nEnd Sub";
    // After an error Resume Next goes on with the next line, not with the next statement on the
    // same line. c = 3 is therefore skipped, c prints as nothing, and the first line is " 1 10061"
    // without a 3.
    EXPECT_EQ(runFile(L"m"), L" 1 10061\n 6\n");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].description, L"(10061) Divide by zero.");
    EXPECT_EQ(host->errors[0].line, L"b = a \\ z");
    EXPECT_EQ(reported(), L"10061 m:8");
    // Whatever the error has left of the run is ended before the unit gets new code.
    CU_HaltAll(unit);

    // The number is &H80040201 as a signed Long. The description shows such a number in
    // hexadecimal, while 10061 above is shown in decimal.
    runThis(L"Err.Raise -2147220991, \"S\", \"wide\"");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].description, L"(&H80040201) wide");
}

TEST_F(RunControl, TheReportedLineIsTheStatementWrittenAgain) {
    // The text is taken from a reported error, so each line has to fail when it runs: z is not
    // assigned and divides as 0, and o is Nothing. Typed variables and constants come back with
    // the suffix of their type, such as n% for the Integer and 1& for a whole number.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"b = a+  b*(c) \\ z", L"b = a + b * (c) \\ z"},
        {L"grid(a,  c) = b \\ z", L"grid(a,c) = b \\ z"},
        {L"b += 1\\z", L"b += 1& \\ z"},
        {L"b = Len (s)  \\ z", L"b = Len(s$) \\ z"},
        {L"b = Not  a \\ z", L"b = Not a \\ z"},
        {L"b = -n \\ z", L"b = -(n%) \\ z"},
        {L"b = 2.5 \\ z", L"b = 2.5# \\ z"},
        {L"b = o.Item(a,  c)", L"b = o.Item(a, c)"},
        {L"b = o!Key", L"b = o![Key]"},
    };
    for (const auto& [line, written] : cases) {
        source[L"m"] = std::wstring(L"'#Language \"OVB-COM\"\nSub Main\n"
                                    L"Dim a, b, c, z, s As String, n As Integer, grid(3, 3), o As Object\n") +
                       line + L"\nEnd Sub";
        runFile(L"m");
        ASSERT_EQ(host->errors.size(), 1u) << line;
        EXPECT_EQ(host->errors[0].line, written);
        host->errors.clear();
        CU_HaltAll(unit);
    }
}

TEST_F(RunControl, ATracingRunPrintsWhereEachStatementIs) {
    source[L"m"] = L"Sub Main\nStop\nDebug.Print \"done\"\nEnd Sub";
    EXPECT_EQ(runFile(L"m"), L"");
    ASSERT_TRUE(CU_IsStopped(unit));
    CU_Continue(unit);
    CU_Run(unit, -1);
    EXPECT_EQ(printed(), L"[m|Main#  3] Debug.Print \"done\"\ndone\n[m|Main#  4] End Sub\n");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunControl, CommandsDuringAStepArePostedOrRefused) {
    source[L"m"] = L"Sub Main\nDebug.Print \"a\"\nDebug.Print \"b\"\nEnd Sub";
    source[L"other"] = L"Sub Main\nDebug.Print \"other\"\nEnd Sub";
    // The first and the last flag start with the opposite of what is expected, so the test also
    // fails if the callback is not reached.
    bool ran = true, stopped = false, started = false, startedAgain = true;
    Codes atStop;
    // The callback runs in the middle of the Print statement, while a step is under way. It reacts
    // to "a" alone, so that later output does not send the commands again.
    host->onPrint = [&](const std::wstring& text) {
        if (!text.starts_with(L"a")) return;
        ran = CU_Run(unit, 0);
        // With no kinds given, everything is filtered out. This empties the list, so that what is
        // heard next stems from the Stop.
        heard({});
        stopped = CU_Stop(unit);
        atStop = heard({OVB_NOTIFY_COMMAND_PENDING, OVB_NOTIFY_PAUSE});
        started = CU_StartW(unit, L"other");
        // One start can wait at a time. The second is refused and logged as 10509, while the first
        // stays posted.
        startedAgain = CU_StartW(unit, L"other");
    };
    heard({});
    EXPECT_EQ(runFile(L"m"), L"a\n");
    EXPECT_FALSE(ran);
    EXPECT_FALSE(stopped) << "The Stop waits for the step to end.";
    EXPECT_EQ(atStop, Codes{OVB_NOTIFY_COMMAND_PENDING});
    EXPECT_TRUE(started) << "The start waits for the step to end.";
    EXPECT_FALSE(startedAgain);
    ASSERT_FALSE(host->loggedErrors.empty());
    EXPECT_EQ(host->loggedErrors[0].number, 10509);
    // The posted Stop took effect after the first Print, which is why "b" is not in the output.
    EXPECT_TRUE(CU_IsStopped(unit));
    EXPECT_FALSE(heard({OVB_NOTIFY_PAUSE}).empty());
    CU_HaltAll(unit);
}

TEST_F(RunControl, AnEvaluationThatStopsLeavesTheRunningProgramRunning) {
    source[L"m"] = L"Function F\nStop\nF = 5\nEnd Function\nSub Go\nDebug.Print \"a\"\nDebug.Print \"b\"\nEnd Sub";
    ASSERT_TRUE(CU_LoadW(unit, L"m"));
    Codes during;
    bool running = false;
    host->onPrint = [&](const std::wstring& text) {
        if (!text.starts_with(L"a")) return;
        heard({});
        // F reaches its Stop while Go is running, so the evaluation pauses and resumes inside this
        // call and does not leave the unit stopped. The notifications are collected right here,
        // before Go can add its own.
        Take(CU_EvaluateW(unit, L"F()", 0));
        during = heard({OVB_NOTIFY_PAUSE, OVB_NOTIFY_RESUME});
        running = CU_IsActive(unit);
    };
    EXPECT_EQ(runThis(L"Go"), L"a\nb\n");
    EXPECT_EQ(during, (Codes{OVB_NOTIFY_PAUSE, OVB_NOTIFY_RESUME}));
    EXPECT_TRUE(running);
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunControl, ATraceLineIsCutAfter197Characters) {
    std::vector<std::wstring> traced;
    host->overrides[OVB_CALLBACK_DEBUG_TRACE] = [&](DISPPARAMS& arguments, VARIANT*) {
        Variant line;
        // The argument may refer to a string held elsewhere, so a copy is made through the
        // reference before the text is read.
        line.copyIndirectFrom(arguments.rgvarg[0]);
        traced.emplace_back(BstrView(line.bstrVal));
    };
    CU_Special(unit, OVB_SPECIAL_SET_TRACE, 0x80);
    host.run(L"Sub Main\nx = \"" + std::wstring(300, L'q') + L"\"\nEnd Sub");
    CU_Special(unit, OVB_SPECIAL_SET_TRACE, 0);
    const auto statement =
        std::ranges::find_if(traced, [](const std::wstring& line) { return line.find(L"qqq") != std::wstring::npos; });
    ASSERT_NE(statement, traced.end());
    // 197 characters of the statement and the three dots make 200. The 300 letters ensure that the
    // cut falls within the string.
    EXPECT_EQ(statement->size(), 200u);
    EXPECT_TRUE(statement->ends_with(L"q...")) << testing::PrintToString(*statement);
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

// Run with 10000 stops only at a breakpoint, one on the very first statement included.
TEST_F(RunControl, RunningToABreakpointStopsOnlyThere) {
    source[L"m"] = L"Sub Main\nDebug.Print \"one\"\nDebug.Print \"two\"\nEnd Sub";
    constexpr short kToABreakpoint = 10000;
    for (const bool general : {false, true}) {
        const GeneralNodesOnly nodes(general);
        ASSERT_TRUE(CU_StartW(unit, L"m"));
        CU_Run(unit, kToABreakpoint);
        EXPECT_EQ(printed(), L"one\ntwo\n");
        EXPECT_TRUE(CU_IsIdle(unit));

        for (const long breakpoint : {2, 3}) {
            SCOPED_TRACE(testing::Message()
                         << "breakpoint on line " << breakpoint << (general ? ", general nodes" : ""));
            ASSERT_TRUE(CU_StartW(unit, L"m"));
            ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", breakpoint));
            CU_Run(unit, kToABreakpoint);
            ASSERT_TRUE(CU_IsStopped(unit));
            EXPECT_EQ(CU_LineNum(unit), breakpoint);
            EXPECT_EQ(printed(), breakpoint == 2 ? L"" : L"one\n");
            CU_HaltAll(unit);
            CU_ToggleBreakW(unit, L"", 0);
        }
    }
}

TEST_F(RunControl, StepsShowEveryTestAndNoDeclaration) {
    host.run(L"Sub Main\nStop\nDim i As Long\n' remark\nFor i = 1 To 2\nIf i = 1 Then\nx = 1\nElse\nSelect Case i\n"
             L"Case 1\nCase 2\nEnd Select\nEnd If\nNext\nEnd Sub");
    EXPECT_EQ(stepToEnd(), (Lines{2, 5, 6, 7, 8, 14, 5, 6, 8, 9, 10, 11, 12, 13, 14, 5, 15}));
    EXPECT_TRUE(CU_IsIdle(unit));
}

// A test that calls a procedure does not lose its stop on the next line of its chain.
TEST_F(RunControl, StepsOverTestsThatCallShowEveryTest) {
    host.run(std::wstring(L"Sub Main\nStop\nIf T(0) Then\nElseIf T(1) Then\nSelect Case T(2)\nCase T(3)\nCase T(2)\n"
                          L"End Select\nEnd If\nEnd Sub") +
             kTracer);
    std::wstring story;
    for (int stops = 0; CU_IsStopped(unit) && stops < 20; ++stops) {
        story += L"@" + std::to_wstring(CU_LineNum(unit));
        CU_ActionW(unit, L"over", 1);
        story += printed();
    }
    // Each number is printed after the line whose test produces it, as in "@4 1". T's own lines
    // would be 12 to 14 and do not appear, because "over" runs the call as part of the step.
    EXPECT_EQ(story, L"@2@3 0@4 1@5 2@6 3@7 2@8@9@10");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunControl, TheNextStatementMayLeaveAWithBlockButNotEnterOne) {
    host.run(L"Type R\nx As Long\nEnd Type\nSub Main\nDim r As R\nWith r\nStop\n.x = 1\nEnd With\nDebug.Print r.x\n"
             L"With r\n.x = 2\nEnd With\nEnd Sub");
    CU_LineNumPut(unit, 12);
    EXPECT_EQ(CU_LineNum(unit), 7);
    // Leaving the block from inside is allowed. The assignment .x = 1 is jumped over, so r.x
    // prints as 0.
    CU_LineNumPut(unit, 10);
    EXPECT_EQ(resume(), L" 0\n");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunControl, NeitherTheNextStatementNorAnEndRunsAFinally) {
    const NetStandIn standIn;
    host.run(L"'#Language \"OVB.NET\"\nSub Main()\nTry\nStop\nDebug.Print(\"in Try\")\nCatch\n"
             L"Debug.Print(\"caught\")\nFinally\nDebug.Print(\"finally\")\nEnd Try\nErr.Raise(5)\nEnd Sub");
    ASSERT_TRUE(CU_IsStopped(unit));
    CU_LineNumPut(unit, 11);
    EXPECT_EQ(CU_LineNum(unit), 11);
    EXPECT_EQ(resume(), L"");
    EXPECT_EQ(reported(), L"5 module1.bas:11");

    CU_RunFileW(unit, L"module1.bas");
    ASSERT_TRUE(CU_IsStopped(unit));
    CU_HaltAll(unit);
    EXPECT_EQ(printed(), L"") << "ending a run runs no Finally";
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunControl, AFailedEvaluationLeavesThePausedProgramAlone) {
    host.run(L"Sub Main\nOn Error Resume Next\nErr.Raise 77\nStop\nDebug.Print Err.Number\nEnd Sub\n"
             L"Function Bad\nErr.Raise 5\nEnd Function\nFunction Halting\nStop\nEnd Function");
    // A Stop inside an evaluation is an error of its own, 10525, when the program is already
    // paused. While the program runs, the same Stop pauses and resumes, as the test with F shows.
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
    // The typed loops, with and without a call, run as fast code.
    const wchar_t* const loops[] = {
        L"Sub Main\nDo\nLoop\nEnd Sub",
        L"Sub Main\nDim i As Long\nDo\ni = (i + 1) Mod 7\nLoop\nEnd Sub",
        (L"Function Next7(ByVal i As Long) As Long\nNext7 = (i + 1) Mod 7\nEnd Function\n"
         L"Sub Main\nDim i As Long\nDo While i < 7\ni = Next7(i)\nLoop\nEnd Sub"),
    };
    for (const wchar_t* loop : loops) {
        std::vector<DWORD> yields;
        host->onDoEvents = [&] {
            yields.push_back(GetTickCount());
            // Nothing in these scripts ends the loop, so the halt on the fourth yield is what
            // brings host.run back.
            if (yields.size() == 4) CU_HaltAll(unit);
        };
        host.run(loop);
        host->onDoEvents = nullptr;
        ASSERT_EQ(yields.size(), 4u) << loop;
        // The values are unsigned, so the difference is right even when the tick count wraps to 0
        // between two yields.
        for (size_t i = 1; i < yields.size(); ++i) EXPECT_GE(yields[i] - yields[i - 1], 90u);
        EXPECT_TRUE(CU_IsIdle(unit));
        // Reading the notifications also empties the list, so that the next loop starts without
        // those of this one.
        EXPECT_EQ(heard({OVB_NOTIFY_BEGIN, OVB_NOTIFY_END}), (Codes{OVB_NOTIFY_BEGIN, OVB_NOTIFY_END}));
    }
}

// Twice has run as fast code before the host sets a breakpoint in it, and before the steps go through it.
TEST_F(RunControl, BreakpointsAndStepsReachAProcedureThatHasRunBefore) {
    source[L"m"] = L"Function Twice(ByVal n As Long) As Long\nTwice = n * 2\nEnd Function\n"
                   L"Sub Main\nDim i As Long, s As Long\nFor i = 1 To 3\ns = s + Twice(i)\nNext\nStop\n"
                   L"For i = 1 To 2\ns = s + Twice(i)\nNext\nDebug.Print s\nEnd Sub";
    std::wstring story = runFile(L"m");
    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 2));
    for (int stops = 0; CU_IsStopped(unit) && stops < 10; ++stops) {
        story += L"@" + std::to_wstring(CU_LineNum(unit));
        story += resume();
    }
    EXPECT_EQ(story, L"@9@2@2 18\n");
    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 2));

    // The same steps as through a Twice that is called for the first time.
    runFile(L"m");
    const Lines steps = stepToEnd();
    EXPECT_EQ(printed(), L" 18\n");
    // This program has the same lines in the same places, but its first loop multiplies in place.
    // Twice is thus called for the first time after the Stop, and the line numbers of both step
    // lists can be compared directly.
    source[L"first"] = L"Function Twice(ByVal n As Long) As Long\nTwice = n * 2\nEnd Function\n"
                       L"Sub Main\nDim i As Long, s As Long\nFor i = 1 To 3\ns = s + i * 2\nNext\nStop\n"
                       L"For i = 1 To 2\ns = s + Twice(i)\nNext\nDebug.Print s\nEnd Sub";
    runFile(L"first");
    EXPECT_EQ(stepToEnd(), steps);
    // The second loop calls Twice two times, so its body has to turn up twice. Two lists that both
    // left the procedure out would also be equal.
    EXPECT_EQ(std::ranges::count(steps, 2), 2);
}

// Down's calls run as fast code, in frames that nothing has seen until the loop at the bottom yields. The breakpoint
// set then stops the run inside the innermost call, and every call below it is on the stack with its variables.
TEST_F(RunControl, ABreakpointSetDuringAYieldStopsInsideNestedFastCalls) {
    source[L"m"] = L"Function Down(ByVal n As Long) As Long\nDim i As Long\nIf n > 0 Then\nDown = Down(n - 1) + 1\n"
                   L"Else\nDo\ni = (i + 1) Mod 7\nLoop\nEnd If\nEnd Function\nSub Main\nDebug.Print Down(5)\nEnd Sub";
    int yields = 0;
    // The first yield sets the breakpoint on the loop's body. After the pause the count goes on,
    // and the third yield ends the loop, which has no end of its own.
    host->onDoEvents = [&] {
        if (++yields == 1) {
            CU_ToggleBreakW(unit, L"m", 7);
        } else if (yields == 3) {
            CU_HaltAll(unit);
        }
    };
    EXPECT_EQ(runFile(L"m"), L"");
    ASSERT_TRUE(CU_IsStopped(unit));
    EXPECT_EQ(CU_LineNum(unit), 7);
    // Six calls of Down, for n from 5 to 0, and Main below them make 7. Depth 0 is the innermost
    // call, so at depth d the value of n is d as well.
    EXPECT_EQ(CU_StackDepth(unit), 7);
    for (short depth = 0; depth < 6; ++depth) {
        SCOPED_TRACE(depth);
        EXPECT_NE(Take(CU_CallersLineW(unit, depth)).find(L"Down"), std::wstring::npos);
        EXPECT_EQ(Take(CU_EvaluateW(unit, L"n", depth)), std::to_wstring(depth) + L"&");
    }
    EXPECT_NE(Take(CU_CallersLineW(unit, 6)).find(L"Main"), std::wstring::npos);
    EXPECT_EQ(Take(CU_CallersLineW(unit, 7)), L"");

    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 7));
    EXPECT_EQ(resume(), L"");
    host->onDoEvents = nullptr;
    EXPECT_EQ(yields, 3);
    EXPECT_TRUE(CU_IsIdle(unit));
}

// The same through method calls, each in another object: every frame on the stack runs in its own object's instance.
TEST_F(RunControl, ABreakpointSetDuringAYieldStopsInsideNestedMethodCalls) {
    source[L"walker.cls"] = L"VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"Walker\"\nPublic Inner As Walker\n"
                            L"Function Down(ByVal n As Long) As Long\nDim i As Long\nIf n > 0 Then\n"
                            L"Down = Inner.Down(n - 1) + 1\nElse\nDo\ni = (i + 1) Mod 7\nLoop\nEnd If\nEnd Function\n";
    // The loop builds a chain of six walkers. The first gets an Inner of Nothing, as top is still
    // empty, and each later one holds the one before it. Once w is cleared, the script holds the
    // chain by top alone, and Down(5) enters every object once.
    source[L"m"] = L"'#Uses \"walker.cls\"\nSub Main\nDim w As Walker, top As Walker, k As Long\nFor k = 0 To 5\n"
                   L"Set w = New Walker\nSet w.Inner = top\nSet top = w\nNext\nSet w = Nothing\n"
                   L"Debug.Print top.Down(5)\nEnd Sub";
    // The loop's body, counted from the line after the class's header.
    constexpr long kLoopBody = 8;
    int yields = 0, toggled = 0;
    host->onDoEvents = [&] {
        if (++yields == 1) {
            toggled = CU_ToggleBreakW(unit, L"walker.cls", kLoopBody);
        } else if (yields == 3) {
            CU_HaltAll(unit);
        }
    };
    EXPECT_EQ(runFile(L"m"), L"");
    // The breakpoint has to take effect before another yield comes, within the loop that is
    // already running.
    EXPECT_EQ(yields, 1);
    EXPECT_TRUE(toggled);
    ASSERT_TRUE(CU_IsStopped(unit));
    EXPECT_NE(Take(CU_CurrentLineW(unit)).find(L"Walker.Down# 12] i& = (i& + 1&) Mod 7&"), std::wstring::npos);
    EXPECT_EQ(CU_StackDepth(unit), 7);
    for (short depth = 0; depth < 6; ++depth) {
        SCOPED_TRACE(depth);
        EXPECT_NE(Take(CU_CallersLineW(unit, depth)).find(L"Down"), std::wstring::npos);
        EXPECT_EQ(Take(CU_EvaluateW(unit, L"n", depth)), std::to_wstring(depth) + L"&");
        // The innermost call, Down(0), runs in the walker that was created first, and that is the
        // one without an Inner. The same expression gives another answer one frame up, so each
        // frame is evaluated in its own object.
        EXPECT_EQ(Take(CU_EvaluateW(unit, L"Inner Is Nothing", depth)), depth == 0 ? L"True" : L"False");
    }
    EXPECT_NE(Take(CU_CallersLineW(unit, 6)).find(L"Main"), std::wstring::npos);

    ASSERT_TRUE(CU_ToggleBreakW(unit, L"walker.cls", kLoopBody));
    EXPECT_EQ(resume(), L"");
    host->onDoEvents = nullptr;
    EXPECT_EQ(yields, 3);
    EXPECT_TRUE(CU_IsIdle(unit));
}

// Down's calls go hundreds deep, across several blocks of call frame memory, before a breakpoint set during a yield
// or a Stop at the bottom halts the run: every call is on the stack with its variables, and the run goes on to its
// end.
TEST_F(RunControl, StopsInsideFastCallsThatFillSeveralBlocksOfFrames) {
    // Each call adds v - n = 2n - n = n, so Down(400) is 1 + 2 + ... + 400 = 80200. v is read
    // after the inner call has returned, so a frame whose variables were damaged by the stop would
    // change the sum.
    source[L"m"] = L"Function Down(ByVal n As Long, ByVal halt As Boolean) As Long\nDim i As Long, v As Variant\n"
                   L"v = n * 2\nIf n > 0 Then\nDown = Down(n - 1, halt) + v - n\nElseIf halt Then\nStop\n"
                   L"Else\nDo\ni = (i + 1) Mod 7\nLoop\nEnd If\nEnd Function\n"
                   L"Sub Main\nDebug.Print Down(400, True)\nDebug.Print Down(400, False)\nEnd Sub";
    int yields = 0;
    host->onDoEvents = [&] {
        if (++yields == 1) {
            CU_ToggleBreakW(unit, L"m", 10);
        } else if (yields == 3) {
            CU_HaltAll(unit);
        }
    };
    const auto expectStack = [&](long line) {
        ASSERT_TRUE(CU_IsStopped(unit));
        EXPECT_EQ(CU_LineNum(unit), line);
        // Down runs for n from 400 to 0, which is 401 calls, and Main is the last frame, at depth
        // 401.
        EXPECT_EQ(CU_StackDepth(unit), 402);
        for (const short depth : {0, 1, 150, 399}) {
            SCOPED_TRACE(depth);
            EXPECT_NE(Take(CU_CallersLineW(unit, depth)).find(L"Down"), std::wstring::npos);
            EXPECT_EQ(Take(CU_EvaluateW(unit, L"n", depth)), std::to_wstring(depth) + L"&");
        }
        EXPECT_NE(Take(CU_CallersLineW(unit, 401)).find(L"Main"), std::wstring::npos);
    };
    EXPECT_EQ(runFile(L"m"), L"");
    expectStack(7);
    EXPECT_EQ(resume(), L" 80200\n");
    expectStack(10);
    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 10));
    EXPECT_EQ(resume(), L"");
    host->onDoEvents = nullptr;
    EXPECT_EQ(yields, 3);
    EXPECT_TRUE(CU_IsIdle(unit));
}

// The same with an array, and with a String, passed by reference down every call: at the Stop each frame sees the
// caller's array or String, what is put through one frame is what the others and the caller read, and the run ends
// with it.
TEST_F(RunControl, StopsInsideFastCallsThatPassAReferenceDown) {
    struct Read {
        const wchar_t* expression;
        // This is a plain function pointer, so the lambdas stored here must not capture anything.
        std::wstring (*expected)(short depth);
    };
    struct Case {
        const wchar_t* name;
        const wchar_t* program;
        int stopLine;
        std::vector<short> depths;
        std::vector<Read> reads;
        const wchar_t* put;   // put at depth 150
        const wchar_t* value; // what is put
        const wchar_t* read;  // read back at depth 0, as `caller` at depth 301
        const wchar_t* caller;
        const wchar_t* readBack;
        const wchar_t* output;
    };
    const auto depth = [](short n) { return std::to_wstring(n) + L"&"; };
    // For the array, v is a(n Mod 3), so the calls for n from 1 to 300 add 100 times 1 + 2 + 3 =
    // 600. The innermost call returns a(0), which is 10 after the put, and that makes 610. For the
    // String, 301 calls each append an "x" to "ab", so the length is 303 in every frame. After the
    // put it is 3, and the 300 outer calls bring the result back to 303.
    const Case cases[] = {
        {L"array",
         L"Function Down(a(), ByVal n As Long) As Long\nDim v\nv = a(n Mod 3)\nIf n > 0 Then\n"
         L"Down = Down(a, n - 1) + v\nElse\nStop\nDown = a(0)\nEnd If\nEnd Function\n"
         L"Sub Main\nDim d(2)\nd(0) = CLng(1)\nd(1) = CLng(2)\nd(2) = CLng(3)\n"
         L"Debug.Print Down(d, 300) & \" \" & d(0)\nEnd Sub",
         7,
         {0, 1, 150, 299},
         {{L"n", depth},
          {L"v", [](short n) { return std::to_wstring(n % 3 + 1) + L"&"; }},
          {L"UBound(a)", [](short) { return std::wstring(L"2&"); }}},
         L"a(0)",
         L"CLng(10)",
         L"a(0)",
         L"d(0)",
         L"10&",
         L"610 10\n"},
        {L"String",
         L"Function Down(s As String, ByVal n As Long) As Long\ns = s & \"x\"\nIf n > 0 Then\n"
         L"Down = Down(s, n - 1) + 1\nElse\nStop\nDown = Len(s)\nEnd If\nEnd Function\n"
         L"Sub Main\nDim t As String\nt = \"ab\"\n"
         L"Debug.Print Down(t, 300) & \" \" & Len(t) & \" \" & Left$(t, 4)\nEnd Sub",
         6,
         {0, 1, 150, 300},
         {{L"Len(s)", [](short) { return std::wstring(L"303&"); }}, {L"n", depth}},
         L"s",
         L"\"put\"",
         L"s",
         L"t",
         L"\"put\"",
         L"303 3 put\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        source[L"m"] = test.program;
        for (const bool general : {false, true}) {
            SCOPED_TRACE(general ? "general nodes" : "fast code");
            const GeneralNodesOnly nodes(general);
            EXPECT_EQ(runFile(L"m"), L"");
            ASSERT_TRUE(CU_IsStopped(unit));
            EXPECT_EQ(CU_LineNum(unit), test.stopLine);
            EXPECT_EQ(CU_StackDepth(unit), 302);
            for (const short at : test.depths) {
                SCOPED_TRACE(at);
                for (const Read& read : test.reads) {
                    EXPECT_EQ(Take(CU_EvaluateW(unit, read.expression, at)), read.expected(at)) << read.expression;
                }
            }
            // The value is put through a frame in the middle and read back in the innermost one
            // and in Main at depth 301. If one of the frames had a copy of its own, the readings
            // would differ.
            CU_EvaluatePutW(unit, test.put, 150, test.value);
            EXPECT_EQ(CU_ErrorNumber(unit), 0);
            EXPECT_EQ(Take(CU_EvaluateW(unit, test.read, 0)), test.readBack);
            EXPECT_EQ(Take(CU_EvaluateW(unit, test.caller, 301)), test.readBack);
            // The values of v were read before the put and stay as they were. What changes is what
            // is read after it: the last result and the caller's variable.
            EXPECT_EQ(resume(), test.output);
            EXPECT_TRUE(CU_IsIdle(unit));
        }
    }
}

// Stops deep inside calls that fast code makes, through functions and a method of another object, then steps into,
// over and out of them, and sets and clears a breakpoint in a procedure that has frames on the stack: every pause
// shows the same line, stack and variables as with the general nodes, and the run prints the same.
TEST_F(RunControl, PausesInsideFastCallsShowWhatTheGeneralNodesShow) {
    source[L"node.cls"] = L"VERSION 1.0 CLASS\nBEGIN\nEND\nAttribute VB_Name = \"Node\"\n"
                          L"Function Down(ByVal n As Long) As Long\nDim s As Long\ns = n + 10\nIf n > 0 Then\n"
                          L"Down = Me.Down(n - 1) + Leaf(n)\nElse\nDown = s\nEnd If\nEnd Function\n";
    // Leaf(n) returns 2n + 1 and stops by itself for n = 3. That value comes up in the passes for
    // i = 3 and i = 4, both below Down and through Mid2, so the pauses fall at different depths.
    source[L"m"] =
        L"'#Uses \"node.cls\"\n"
        L"Function Leaf(ByVal n As Long) As Long\nDim k As Long\nk = n * 2\nIf n = 3 Then Stop\n"
        L"Leaf = k + 1\nEnd Function\n"
        L"Function Mid2(ByVal n As Long, ByVal d As Double) As Double\nDim v As Variant\nv = n\n"
        L"Mid2 = Leaf(n) + d + v\nEnd Function\n"
        L"Function Top(ByVal n As Long, o As Node) As Long\nDim x As Long\nx = o.Down(n)\n"
        L"Top = x + CLng(Mid2(n, 0.5))\nEnd Function\n"
        L"Sub Main\nDim o As Node, i As Long\nSet o = New Node\nFor i = 1 To 4\nDebug.Print Top(i, o)\nNext\n"
        L"End Sub";
    // At each pause: the line, and each frame's line and n; then the next of the actions, in turn.
    const auto story = [&] {
        // The story begins with the output up to the first pause. It ends when the run is over or
        // after 200 pauses, so a step that makes no progress cannot loop for good.
        std::wstring text = runFile(L"m");
        constexpr std::array<const wchar_t*, 7> kActions = {L"into", L"into", L"over", L"out", L"run", L"into", L"run"};
        for (std::size_t pauses = 0; CU_IsStopped(unit) && pauses < 200; ++pauses) {
            const long depth = CU_StackDepth(unit);
            text += L"\n@" + std::to_wstring(CU_LineNum(unit)) + L" depth " + std::to_wstring(depth);
            for (short frame = 0; frame < depth; ++frame) {
                // n is evaluated in Main's frame as well, which declares none. Whatever comes back
                // becomes part of the text, and the two ways of running have to agree on it too.
                text += L"\n  " + Take(CU_CallersLineW(unit, frame)) + L" n=" + Take(CU_EvaluateW(unit, L"n", frame));
            }
            // The breakpoint comes while Leaf has a frame on the stack, and goes again some pauses later.
            if (pauses == 3 || pauses == 12) text += CU_ToggleBreakW(unit, L"m", 6) ? L"\n(break)" : L"\n(refused)";
            // Seven actions are taken in turn, so the same action meets a new place each time
            // round: pause 7 begins with "into" again.
            CU_ActionW(unit, kActions[pauses % kActions.size()], 1);
            text += printed();
        }
        return text;
    };
    const std::wstring fast = story();
    // The second story has to start from an idle unit. It also needs the breakpoint to be off, so
    // the first story must have passed both toggles.
    ASSERT_TRUE(CU_IsIdle(unit));
    std::wstring general;
    {
        const GeneralNodesOnly nodes;
        general = story();
    }
    EXPECT_EQ(fast, general);
    // The first pause is the Stop in the Leaf(3) that Down(3) calls once Down(2) has returned: below it are Down(3),
    // Top(3) and Main.
    EXPECT_EQ(fast.find(L"\n@5 depth 4\n"), fast.find(L"\n@")) << fast;
    // Top(i) prints Down(i), 10 + the sum of Leaf(1 To i), plus Mid2(i), 3i + 1.5 rounded half to even.
    for (const wchar_t* line : {L" 17\n", L" 26\n", L" 35\n", L" 48\n"}) EXPECT_NE(fast.find(line), std::wstring::npos);
}

TEST_F(RunControl, AUnitStartedFromAYieldSharesTheThread) {
    const std::wstring counting = L"Sub Main\nDo\nDebug.Print \".\";\nFor i = 1 To 20000\nNext\nLoop\nEnd Sub";
    TestHost second;
    int yields = 0;
    size_t firstThen = 0, secondThen = 0;
    host->onDoEvents = [&] {
        // The second unit's run returns at once without output. Its script is carried on along
        // with the first one while this thread keeps running the first unit.
        if (++yields == 1) EXPECT_EQ(second.run(counting), L"") << "it only joins";
        if (yields == 3) firstThen = host->output.size(), secondThen = second->output.size();
        // The sizes noted at the third yield are the mark. The halt waits until both outputs have
        // grown beyond it, which shows that neither unit keeps the other from going on.
        if (yields <= 3 || host->output.size() == firstThen || second->output.size() == secondThen) return;
        CU_HaltAll(second.unit());
        CU_HaltAll(unit);
    };
    host.run(counting);
    // The callback refers to local variables of this test, so it is removed while they still
    // exist.
    host->onDoEvents = nullptr;
    EXPECT_GT(secondThen, 0u);
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_TRUE(CU_IsIdle(second.unit()));
}

TEST_F(RunControl, ARunCanBeEndedBeforeItHasBegun) {
    host->onNotify = [this](int code) {
        // The halt arrives with the notice that the run begins, before the first statement, so
        // nothing is printed and the module is not left loaded.
        if (code == OVB_NOTIFY_BEGIN) CU_HaltAll(unit);
    };
    EXPECT_EQ(runThis(L"Debug.Print 1"), L"");
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(modules(), L"");
}

TEST_F(RunControl, TheEndOfARunClosesItsFiles) {
    const ScratchFolder folder;
    runThis(L"Open \"run.txt\" For Output As #300\nPrint #300, \"abc\"");
    // "abc" and the line end of two characters make 5. The first run left file 300 open, so this
    // Open with the same number works because the end of that run closed it.
    EXPECT_EQ(runThis(L"Debug.Print FileLen(\"run.txt\")\nOpen \"run.txt\" For Input As #300\nClose #300"), L" 5\n");
    EXPECT_TRUE(host->errors.empty());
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
    // Keywords get their usual case and names stay as written. Let is dropped, Next gains its
    // counter, Mid becomes Mid$ and the array gets the suffix of its type.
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
        // Moving the next statement executes nothing, so each line can be shown in turn from the
        // one pause, including those that the run would not reach.
        CU_LineNumPut(unit, line);
        const std::wstring shown = Take(CU_CurrentLineW(unit));
        // The text follows the place in square brackets, so the bracket and the blank after it are
        // cut off.
        EXPECT_EQ(shown.substr(shown.find(L']') + 2), text);
    }
}

// Only the general form of a counting loop keeps the type of a counter that it declares.
using RunControlNet = HostTest;

TEST_F(RunControlNet, ACounterDeclaredInAForLineIsShownWithItsTypeOnlyWithAStep) {
    const NetStandIn standIn;
    TestHost host;
    host.run(L"'#Language \"OVB.NET\"\nSub Main()\nStop\nFor i As Integer = 1 To 3\nNext\n"
             L"For j As Integer = 1 To 3 Step 1\nNext\nEnd Sub");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    const auto shown = [&](long line) {
        CU_LineNumPut(host.unit(), line);
        const std::wstring text = Take(CU_CurrentLineW(host.unit()));
        return text.substr(text.find(L']') + 2);
    };
    EXPECT_EQ(shown(4), L"For i% = 1% To 3%");
    EXPECT_EQ(shown(6), L"For j% As Integer = 1% To 3% Step 1%");
    CU_HaltAll(host.unit());
}

// An element or a field that is joined to itself grows in place, and still reads as written.
TEST_F(RunControl, AnAppendingAssignmentIsShownAsWritten) {
    EXPECT_EQ(host.run(LR"(Type Pair
        s As String
        End Type
        Sub Main
        Dim t(1) As String, p As Pair
        Stop
        t(1) = t(1) & "w" & p.s
        p.s = p.s & t(1)
        Debug.Print t(1) & p.s
    End Sub)"),
              L"");
    CU_LineNumPut(unit, 7);
    std::wstring shown = Take(CU_CurrentLineW(unit));
    // The line has to show the whole right side, with t(1) at its start, although the statement
    // may append to the element where it is. The suffixes $ and & are those of the String and of
    // the whole number used as index.
    EXPECT_EQ(shown.substr(shown.find(L']') + 2), L"t$(1&) = t$(1&) & \"w\" & p.s$");
    CU_LineNumPut(unit, 8);
    shown = Take(CU_CurrentLineW(unit));
    EXPECT_EQ(shown.substr(shown.find(L']') + 2), L"p.s$ = p.s$ & t$(1&)");
}

} // namespace
