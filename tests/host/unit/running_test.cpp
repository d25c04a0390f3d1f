// Running, pausing and calling scripts, and what a host learns of their errors.
#include "base/variant.h"
#include "host/support/test_host.h"
#include "ovb/automation.h"

namespace {

class RunningTest : public HostTest {
protected:
    TestHost host;
    _CodeUnit* unit = host.unit();
};

TEST_F(RunningTest, AnUnhandledErrorHaltsUntilTheHostEndsTheRun) {
    host.run(L"Sub Main\r\nDim x\r\nErr.Raise 1234, \"s\", \"boom\"\r\nEnd Sub");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].description, L"(1234) boom");
    EXPECT_EQ(host->errors[0].lineNumber, 3);
    EXPECT_EQ(host->errors[0].offset, -1);
    EXPECT_TRUE(CU_IsStopped(unit));
    EXPECT_TRUE(CU_HaltAll(unit));
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunningTest, AnErrorTextThatEndsInAPlaceIsReportedThere) {
    host.run(L"Sub Main\r\nErr.Raise 7, , \"message\" & vbCrLf & \"[Module1|Proc# 12] the line\"\r\nEnd Sub");
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].description, L"(7) message");
    EXPECT_EQ(host->errors[0].module, L"Module1");
    EXPECT_EQ(host->errors[0].lineNumber, 12);
    EXPECT_EQ(host->errors[0].line, L"the line");
    EXPECT_TRUE(CU_HaltAll(unit));
}

TEST_F(RunningTest, AFailedBasicCallHaltsTheRunWithoutAReport) {
    EXPECT_EQ(host.run(L"Sub Main\r\nDebug.Print \"before\"\r\nErr.Raise 10202\r\nDebug.Print \"after\"\r\nEnd Sub"),
              L"before\n");
    EXPECT_TRUE(host->errors.empty());
    EXPECT_TRUE(CU_IsIdle(unit));
}

// Run, Step and Continue answer whether the program is still under way; a start answers whether the module started.
TEST_F(RunningTest, RunCommandsAnswerWhetherTheProgramGoesOn) {
    EXPECT_TRUE(CU_RunThisW(unit, L"Err.Raise 1234"));
    EXPECT_TRUE(CU_IsStopped(unit));
    EXPECT_TRUE(CU_HaltAll(unit));

    host->modules[L"m"] = L"Sub Main\r\nStop\r\nDebug.Print \"one\"\r\nStop\r\nDebug.Print \"two\"\r\nEnd Sub";
    EXPECT_TRUE(CU_RunFileW(unit, L"m"));
    ASSERT_TRUE(CU_IsStopped(unit));
    EXPECT_TRUE(CU_Paused(unit));
    EXPECT_FALSE(CU_IsPaused(unit)) << "No step is executing.";
    EXPECT_FALSE(CU_Step(unit)) << "A paused program is continued first.";
    EXPECT_TRUE(CU_Continue(unit));
    EXPECT_TRUE(CU_Step(unit)) << "It reached the next statement and waits to be stopped there.";
    EXPECT_TRUE(CU_Stop(unit));
    EXPECT_EQ(CU_LineNum(unit), 3);
    EXPECT_EQ(host->output, L"");
    bool executing = false;
    host->onPrint = [&](const std::wstring&) { executing = CU_IsPaused(unit); };
    EXPECT_TRUE(CU_Continue(unit));
    EXPECT_FALSE(CU_Run(unit, -2));
    EXPECT_FALSE(CU_Run(unit, 0)) << "It stopped again.";
    EXPECT_EQ(host->output, L"one\n");
    EXPECT_TRUE(executing);
    EXPECT_TRUE(CU_Continue(unit));
    EXPECT_FALSE(CU_Run(unit, 0)) << "It ran to its end.";
    EXPECT_EQ(host->output, L"one\ntwo\n");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunningTest, ErrRaisesOnlyWhatItIsGiven) {
    EXPECT_EQ(host.run(LR"(Sub Main
        On Error Resume Next
        Err.Raise 0
        Debug.Print CStr(Err.Number)
        Err.Raise 70000, "here", "first"
        Debug.Print Hex(Err.Number) & " " & Err.Source & " " & Err.Description
        Err.Raise 5
        Debug.Print CStr(Err.Number) & " " & CStr(Err.Description = "first")
        Err.Clear
        Debug.Print CStr(Err.Number) & "[" & Err.Description & "]"
    End Sub)"),
              L"0\n80011170 here first\n5 False\n0[]\n");
}

TEST_F(RunningTest, AModuleRunsOnTopOfAStoppedOneAndLeavesItStopped) {
    host.run(L"Sub Main\r\nStop\r\nDebug.Print \"outer\"\r\nEnd Sub");
    ASSERT_TRUE(CU_Paused(unit));
    EXPECT_EQ(host.run(L"Dim n As Long\r\nSub Main\r\nDebug.Print \"inner\"\r\nEnd Sub"), L"inner\n");
    EXPECT_TRUE(CU_IsStopped(unit));
    EXPECT_EQ(CU_StackDepth(unit), 1);
    CU_PausedPut(unit, VARIANT_FALSE);
    EXPECT_EQ(host->output, L"inner\nouter\n");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(RunningTest, HiddenCodeIsTriedAgainUntilItLoads) {
    CU_HiddenCodePutW(unit, L"Function Two(\r\n");
    EXPECT_FALSE(CU_LoadHiddenCode(unit));
    EXPECT_FALSE(CU_LoadHiddenCode(unit));
    EXPECT_NE(Take(CU_EvaluateW(unit, L"{Simple}1+1", 0)).find(L'2'), std::wstring::npos);
    CU_HiddenCodePutW(unit, L"Function Two\r\nTwo = 2\r\nEnd Function");
    EXPECT_TRUE(CU_RunThisW(unit, L"Debug.Print CStr(Two)"));
    EXPECT_EQ(host->output, L"2\n");
}

TEST_F(RunningTest, CallsASubByNameUpToTheFirstAbsentArgument) {
    host->modules[L"m"] = L"Sub Twice(x)\r\nx = x * 2\r\nEnd Sub";
    ASSERT_TRUE(CU_LoadW(unit, L"m"));
    Variant value(21L);
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &value;
    VARIANT_BOOL called = VARIANT_FALSE;
    EXPECT_EQ(unit->Call2(Bstr(L"Twice").get(), &reference, nullptr, &called), S_OK);
    EXPECT_TRUE(called);
    EXPECT_EQ(value.lVal, 42);
    EXPECT_EQ(unit->Call0(Bstr(L"Absent").get(), &called), S_OK);
    EXPECT_FALSE(called);
}

TEST_F(RunningTest, NoCallByNameIsMadeWhileAStepIsExecuting) {
    host->modules[L"m"] = L"Sub Main\r\nDebug.Print \"main\"\r\nEnd Sub\r\nSub Show\r\nDebug.Print \"show\"\r\nEnd Sub";
    VARIANT_BOOL called = VARIANT_TRUE;
    HRESULT answer = E_FAIL;
    bool executing = false;
    host->onPrint = [&](const std::wstring& text) {
        if (!text.starts_with(L"main")) return;
        executing = CU_IsPaused(unit);
        answer = unit->Call0(Bstr(L"Show").get(), &called);
    };
    EXPECT_TRUE(CU_RunFileW(unit, L"m"));
    EXPECT_TRUE(executing);
    EXPECT_EQ(answer, S_OK);
    EXPECT_FALSE(called);
    EXPECT_EQ(CU_ErrorNumber(unit), 0);
    EXPECT_EQ(host->output, L"main\n");
}

TEST_F(RunningTest, ToggleBreakWithoutANameClearsEveryBreakpoint) {
    host->modules[L"m"] = L"Sub Main\r\nDebug.Print 1\r\nDebug.Print 2\r\nEnd Sub";
    ASSERT_TRUE(CU_LoadW(unit, L"m"));
    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 2));
    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 3));
    EXPECT_TRUE(CU_ToggleBreakW(unit, L"", 7));
    EXPECT_EQ(CU_BreakLineNumW(unit, L"m", 0), 0);
    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 3));
    EXPECT_TRUE(CU_ToggleBreakW(unit, nullptr, 0));
    EXPECT_EQ(CU_BreakLineNumW(unit, L"m", 0), 0);
}

TEST_F(RunningTest, TheCallExportTakesANameAndUpToFiveValuesForASub) {
    host->modules[L"m"] = L"Sub Show(x)\r\nDebug.Print CStr(x)\r\nEnd Sub\r\nFunction Same(x)\r\nEnd Function\r\n"
                          L"Sub Two(a, b)\r\nEnd Sub";
    ASSERT_TRUE(CU_LoadW(unit, L"m"));
    const auto call = [this](const wchar_t* name, int valueCount) {
        OaArgList arguments;
        OA_ArgStart(1 + valueCount, &arguments);
        OA_ArgAddStringW(&arguments, name);
        for (int i = 0; i < valueCount; ++i) OA_ArgAddI4(&arguments, 9);
        return CU_Call(unit, &arguments);
    };
    EXPECT_FALSE(call(L"Show", 6));
    EXPECT_FALSE(call(L"Show", 0));
    EXPECT_EQ(CU_ErrorNumber(unit), 10019);
    EXPECT_FALSE(call(L"Same", 1));
    EXPECT_EQ(CU_ErrorNumber(unit), 10018);
    EXPECT_FALSE(call(L"Two", 3));
    EXPECT_EQ(CU_ErrorNumber(unit), 10019);
    EXPECT_TRUE(call(L"Show", 1));
    EXPECT_EQ(host->output, L"9\n");
}

TEST_F(RunningTest, AnErrorInsideEvalEndsOnlyTheHostsEvaluation) {
    EXPECT_EQ(CU_EvaluateW(unit, L"Eval(\"1 / 0\")", 0), nullptr);
    EXPECT_EQ(CU_ErrorNumber(unit), 10061);
    EXPECT_EQ(host.run(L"Sub Main\r\nDebug.Print \"on\"\r\nEnd Sub"), L"on\n");
    EXPECT_TRUE(host->errors.empty());
}

TEST_F(RunningTest, APauseAskedForAsAModuleBeginsStopsItBeforeItsFirstStatement) {
    host->modules[L"?A1"] = L"Sub Main\r\nDebug.Print \"ran\"\r\nEnd Sub";
    host->onNotify = [this](int code) {
        if (code == OVB_NOTIFY_MACRO_BEGIN) CU_PausedPut(unit, VARIANT_TRUE);
    };
    CU_RunningPut(unit, VARIANT_TRUE);
    EXPECT_TRUE(CU_IsStopped(unit));
    EXPECT_EQ(host->output, L"");
    CU_PausedPut(unit, VARIANT_FALSE);
    EXPECT_EQ(host->output, L"ran\n");
}

TEST_F(RunningTest, TheHiddenCodeIsReloadedWhenItChangesAndRetriedWhenItFails) {
    CU_HiddenCodePutW(unit, L"Function Twice(n)\r\nTwice = 2 * n\r\nEnd Function");
    EXPECT_TRUE(CU_LoadHiddenCode(unit));
    EXPECT_TRUE(Take(CU_EvaluateW(unit, L"Twice(4)", 0)).starts_with(L"8"));

    CU_HiddenCodePutW(unit, L"");
    EXPECT_TRUE(CU_LoadHiddenCode(unit));
    EXPECT_EQ(CU_EvaluateW(unit, L"Twice(4)", 0), nullptr) << "The old module is gone.";

    CU_HiddenCodePutW(unit, L"Sub Broken\r\nGoTo nowhere\r\nEnd Sub");
    EXPECT_FALSE(CU_LoadHiddenCode(unit));
    const size_t reported = host->errors.size();
    EXPECT_GT(reported, 0u);
    EXPECT_TRUE(Take(CU_EvaluateW(unit, L"{SIMPLE} 1 + 2", 0)).starts_with(L"3"))
        << "A simple evaluation needs no hidden code.";
    CU_EvaluateW(unit, L"1 + 2", 0);
    EXPECT_GT(host->errors.size(), reported) << "The load is tried again.";
}

// Whether the host's callback hands the name back as it is or leaves the caption to the default callback.
TEST_F(RunningTest, AModuleCaptionIsMadePresentable) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"?B12", L"Module12"},
        {L"?A3", L"Macro3"},
        {L"?C1", L"Object1"},
        {L"?D2", L"Class2"},
        {L"C:\\work\\tools\\sort.bas", L"sort.bas"},
        {L">", L"(General)"},
        {L"two\r\nlines|x", L"two lines x"},
    };
    for (const bool echoes : {false, true}) {
        if (echoes) {
            host->overrides[OVB_CALLBACK_GET_MACRO_CAPTION] = [](DISPPARAMS& arguments, VARIANT* result) {
                Variant name;
                name.copyIndirectFrom(arguments.rgvarg[0]);
                *result = Variant(BstrView(name.bstrVal)).detach();
            };
        }
        for (const auto& [name, caption] : cases)
            EXPECT_EQ(Take(CU_MacroCaptionW(unit, name)), caption) << name << (echoes ? " from the host" : "");
    }
}

TEST_F(RunningTest, UnitsOnOneThreadDrawFromOneRandomSequence) {
    const std::wstring restart = L"Sub Main\r\nx = Rnd(-1)\r\nDebug.Print CStr(Rnd)\r\n";
    const std::wstring two = host.run(restart + L"Debug.Print CStr(Rnd)\r\nEnd Sub");
    const size_t end = two.find(L'\n');
    ASSERT_NE(end, std::wstring::npos);
    const std::wstring first = two.substr(0, end + 1), second = two.substr(end + 1);
    ASSERT_NE(first, second);

    TestHost other;
    EXPECT_EQ(host.run(restart + L"End Sub"), first);
    EXPECT_EQ(other.run(L"Sub Main\r\nDebug.Print CStr(Rnd)\r\nEnd Sub"), second);
}

} // namespace
