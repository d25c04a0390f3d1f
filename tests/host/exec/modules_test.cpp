// Compiling modules, what they see of each other, and how long they live.
#include "host/exec/exec_test.h"

namespace {

using Modules = ExecTest;

// Main is public here because a run refuses a root whose Main is private, with 10633 in the table
// of refused roots.
const std::wstring kEmptyMain = L"Sub Main\nEnd Sub\n";

// A private Main runs when its module is loaded or used, so it serves as the module's initialiser.
// The trailing semicolon keeps the printed line open, so the names of several modules join up in
// the order of their initialisation.
std::wstring Announcing(const std::wstring& name) {
    return L"Private Sub Main\nDebug.Print \"" + name + L" \";\nEnd Sub\n";
}

// deep comes before a, which uses it, and the second mention of a does not initialise it again.
// inc is named on the root's first line, but as an Include it goes after the used modules.
TEST_F(Modules, UsedOnesAreInitialisedDepthFirstAndIncludesLast) {
    for (const std::wstring name : {L"deep", L"b", L"inc"}) source[name] = Announcing(name);
    source[L"a"] = L"'#Uses \"deep\"\n" + Announcing(L"a");
    // No source is given for "absent", so reading one of its lines would fail the load. A Uses
    // line is therefore skipped when its Only condition is not met or is malformed, or when it
    // follows code on its line. The line for a may have blanks, a tab and other case in it, and
    // the line for b is read although it stands inside Main and its quote is not closed.
    source[L"root"] =
        L"'$Include: \"inc\"\n \t'# uses \" a \" only:win64\n'#Uses \"absent\" Only:Win32\n"
        L"'#Uses \"absent\" Only: Win64\n'#Uses \"absent\" Only:Win64x\n'$Include: \"a\"\nDim x '#Uses \"absent\"\n"
        L"Sub Main\n'#Uses \"b\nDebug.Print \"root\"\nEnd Sub";
    logModules();
    EXPECT_EQ(runFile(L"root"), L"deep a b inc root\n");
    // The used modules end in the reverse of the order in which they began, so a ends before the
    // deep that it uses. The root began last and also ends last.
    EXPECT_EQ(moduleLog, L"+deep +a +b +inc +root -inc -b -a -deep -root ");
    EXPECT_EQ(modules(), L"");
}

TEST_F(Modules, ARefusedRootLeavesNothingBehind) {
    // back uses the very root that is being started. That ring is refused with 10009 at the line
    // in back, whereas two modules that are loaded may use each other, as the test of a ring
    // shows.
    source[L"back"] = L"\n'#Uses \"root\"";
    source[L"bad"] = L"Dim a As Unheard";
    source[L"badbody"] = L"Sub P\nGoTo nowhere\nEnd Sub";
    source[L"deep"] = L"Sub Deep\nEnd Sub";
    source[L"near"] = L"'#Uses \"deep\"\nPrivate Sub Secret\nEnd Sub";
    source[L"oddmain"] = L"Private Function Main\nEnd Function";
    // An initialising Main has to be a Sub, and the Terminate of a class has to be private. These
    // two modules each break one of the rules and get the same number, 10634.
    source[L"oddclass"] = Class(L"C", L"Sub C_Terminate\nEnd Sub");
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"\n'#Uses \"\"\n" + kEmptyMain, L"10008 root:2"},
        {L"'#Uses near\n" + kEmptyMain, L"10008 root:1"},
        {L"'#Uses \"near\"\r'$Include: \"absent\"\r" + kEmptyMain, L"10013 root:2"},
        {L"'#Uses \"back\"\n" + kEmptyMain, L"10009 back:2"},
        {L"'#Uses \"bad\"\n" + kEmptyMain, L"10606 bad:1"},
        {L"'#Uses \"badbody\"\n" + kEmptyMain, L"10560 badbody:"},
        {L"'#Uses \"oddmain\"\n" + kEmptyMain, L"10634 oddmain:"},
        {L"'#Uses \"oddclass\"\n" + kEmptyMain, L"10634 oddclass:"},
        {L"'#Uses \"near\"\nOption Explicit\nSub Main\nx = Deep\nEnd Sub", L"10608 root:4"},
        {L"Sub Other\nEnd Sub", L"10577 root:"},
        {L"Private Sub Main\nEnd Sub", L"10633 root:"},
        {L"Function Main\nEnd Function", L"10633 root:"},
        {L"Sub Main(a)\nEnd Sub", L"10601 root:"},
        {Class(L"C", kEmptyMain), L"10564 root:1"},
        {L"'#Language \"other\"\n" + kEmptyMain, L"10564 root:1"},
        {L"'#Language \"OVB-COM\"\n'#Language \"OVB.NET\"\n" + kEmptyMain, L"10564 root:2"},
        {L"'#Language \"OVB.NET\"\n" + kEmptyMain, L"10644 root:1"},
    };
    // One unit serves all the cases, so a module left behind by one case would show in modules()
    // and could change the outcome of the next.
    for (const auto& [text, error] : cases) {
        source[L"root"] = text;
        EXPECT_FALSE(CU_RunFileW(unit, L"root")) << text;
        // The expected text is compared as a prefix: "10560 badbody:" leaves the line open, while
        // "10008 root:2" fixes it. A second error would fail the case too, as reported() then
        // returns a count instead.
        EXPECT_EQ(reported().substr(0, error.size()), error) << text;
        EXPECT_EQ(modules(), L"") << text;
    }
}

TEST_F(Modules, LoadedOnesAreGlobalUntilTheyAreUnloaded) {
    source[L"first"] = Announcing(L"first") + L"Public n As Long\nFunction Who\nn = n + 1\nWho = n\nEnd Function";
    source[L"second"] = L"Sub Main\nDebug.Print \"never\"\nEnd Sub\nFunction Who\nWho = 0\nEnd Function";
    source[L"client"] = L"Function Ask\nAsk = Who\nEnd Function";
    ASSERT_TRUE(CU_LoadW(unit, L"first") && CU_LoadW(unit, L"first"));
    // Two loads initialise the module once: its name is printed a single time. The " 1 2" after it
    // shows that n lives on between two calls.
    EXPECT_EQ(runThis(L"Debug.Print Who; Who"), L"first  1 2\n");
    ASSERT_TRUE(CU_LoadW(unit, L"client"));
    // The unload returns False but still gives up the host's own hold. Unloading client then takes
    // first along, so modules() is empty without another unload of first, although it was loaded
    // twice.
    EXPECT_FALSE(CU_UnloadW(unit, L"first")) << "the client still holds it";
    EXPECT_TRUE(CU_UnloadW(unit, L"client"));
    EXPECT_EQ(modules(), L"");
    // A public Main is not an initialiser, so loading second does not print its text.
    ASSERT_TRUE(CU_LoadW(unit, L"second"));
    EXPECT_EQ(runThis(L"Debug.Print Who"), L" 0\n");
    ASSERT_TRUE(CU_LoadW(unit, L"first"));
    // first announces itself again as it is initialised anew, but Who still means the function in
    // second, which returns 0. The one in first would have returned 1.
    EXPECT_EQ(runThis(L"Debug.Print Who"), L"first  0\n") << "the one loaded first wins";
    EXPECT_TRUE(CU_UnloadW(unit, L"first"));
    EXPECT_TRUE(CU_UnloadW(unit, L"second"));
    EXPECT_EQ(modules(), L"");
}

TEST_F(Modules, ANameIsLookedUpAgainOnceItsModuleIsGone) {
    source[L"a"] = L"Function F\nF = \"a\"\nEnd Function";
    source[L"b"] = L"Function F\nF = \"b\"\nEnd Function";
    // Eval looks F up by name while Ask runs, so client has no hold on a, and a can be unloaded at
    // once. The second call has to find the F of b and not a remembered one.
    source[L"client"] = L"Function Ask\nAsk = Eval(\"F\")\nEnd Function";
    ASSERT_TRUE(CU_LoadW(unit, L"a") && CU_LoadW(unit, L"client"));
    EXPECT_EQ(runThis(L"Debug.Print Ask"), L"a\n");
    EXPECT_TRUE(CU_UnloadW(unit, L"a"));
    ASSERT_TRUE(CU_LoadW(unit, L"b"));
    EXPECT_EQ(runThis(L"Debug.Print Ask"), L"b\n");
    EXPECT_TRUE(CU_UnloadW(unit, L"client") && CU_UnloadW(unit, L"b"));
}

TEST_F(Modules, ARingOfUsesIsLoadedOnceAndGoesWithItsRoot) {
    source[L"a"] = L"'#Uses \"b\"\nFunction A(n)\nIf n Then A = \"a\" & B(n - 1)\nEnd Function";
    source[L"b"] = L"'#Uses \"a\"\nFunction B(n)\nIf n Then B = \"b\" & A(n - 1)\nEnd Function";
    ASSERT_TRUE(CU_LoadW(unit, L"a"));
    EXPECT_EQ(modules(), L"a b ");
    // The call passes through both modules: "a" & B(2), then "b" & A(1), then "a" & B(0). B(0)
    // returns nothing, which leaves "aba".
    EXPECT_EQ(runThis(L"Debug.Print A(3)"), L"aba\n");
    // Unloading a has to take b along although each still uses the other, so mutual use alone must
    // not keep a module loaded.
    EXPECT_TRUE(CU_UnloadW(unit, L"a"));
    EXPECT_EQ(modules(), L"");
}

TEST_F(Modules, AUsedModuleThatIsLoadedToo) {
    source[L"root"] = L"'#Uses \"lib\"\nSub Main\nStop\nDebug.Print L()\nEnd Sub";
    source[L"lib"] = L"'#Uses \"deep\"\nFunction L\nL = \"lib\" & D()\nEnd Function";
    source[L"deep"] = L"Function D\nD = \"deep\"\nEnd Function";
    // outlives its root while it is loaded,
    runFile(L"root");
    ASSERT_TRUE(CU_IsStopped(unit));
    // The root is paused at its Stop, so lib already has a user and now gains a second holder.
    // Once the root has ended, the load alone keeps lib, and lib keeps deep.
    EXPECT_TRUE(CU_LoadW(unit, L"lib"));
    CU_PausedPut(unit, VARIANT_FALSE);
    EXPECT_EQ(printed(), L"libdeep\n");
    EXPECT_EQ(modules(), L"lib deep ");
    EXPECT_TRUE(CU_UnloadW(unit, L"lib"));
    EXPECT_EQ(modules(), L"");
    // and, unloaded while the root runs, lives as long as the root.
    runFile(L"root");
    ASSERT_TRUE(CU_IsStopped(unit));
    EXPECT_TRUE(CU_LoadW(unit, L"lib"));
    // The root has yet to call L, so lib and deep must survive this call until the run is over.
    // What the call returns is left unchecked.
    CU_UnloadW(unit, L"lib");
    CU_PausedPut(unit, VARIANT_FALSE);
    EXPECT_EQ(printed(), L"libdeep\n");
    EXPECT_EQ(modules(), L"");
    EXPECT_TRUE(host->errors.empty());
}

TEST_F(Modules, AModuleThatOutlivesItsUserCannotCallIt) {
    source[L"user"] = L"'#Uses \"used\"\nPublic n As Long\nFunction Theirs\nTheirs = 1\nEnd Function";
    // n and Theirs are declared in user, so a used module can see the public names of the module
    // that uses it.
    source[L"used"] = L"Function Own\nOwn = 2 + n\nEnd Function\nFunction Relay\nRelay = Theirs\nEnd Function";
    ASSERT_TRUE(CU_LoadW(unit, L"user") && CU_LoadW(unit, L"used"));
    EXPECT_EQ(runThis(L"Debug.Print Relay"), L" 1\n");
    EXPECT_TRUE(CU_UnloadW(unit, L"user"));
    EXPECT_EQ(modules(), L"used ");
    // With user gone, n reads as an empty value and 2 + n is 2. The call of Theirs has nothing to
    // fall back on and raises 10017.
    EXPECT_EQ(runThis(L"Debug.Print Own"), L" 2\n");
    EXPECT_EQ(host.run(L"Sub Main\nOn Error Resume Next\nRelay\nDebug.Print Err.Number\nEnd Sub"), L" 10017\n");
    EXPECT_TRUE(CU_UnloadW(unit, L"used"));
}

TEST_F(Modules, ARunResetsWhatItUsedUnlessALoadedModuleUsesItToo) {
    source[L"counter"] = L"Dim n As Long\nFunction Tick\nn = n + 1\nTick = n\nEnd Function";
    source[L"root"] = L"'#Uses \"counter\"\nSub Main\nDebug.Print Tick;\nEnd Sub";
    source[L"resident"] = L"'#Uses \"counter\"";
    EXPECT_EQ(runFile(L"root"), L" 1");
    // The run alone holds counter here, so n goes away with the run and the second run starts from
    // 1 again.
    EXPECT_EQ(runFile(L"root"), L" 1");
    // From here on resident holds counter as well, so the count outlasts a run: the next two print
    // 1 and then 2.
    ASSERT_TRUE(CU_LoadW(unit, L"resident"));
    EXPECT_EQ(runFile(L"root"), L" 1");
    EXPECT_EQ(runFile(L"root"), L" 2");
    EXPECT_TRUE(CU_UnloadW(unit, L"resident"));
    EXPECT_EQ(modules(), L"");
}

TEST_F(Modules, AFailingInitialiserStopsTheLoadAndTheStart) {
    source[L"failing"] = L"Private Sub Main\nErr.Raise 77\nEnd Sub";
    source[L"root"] = L"'#Uses \"failing\"\nSub Main\nDebug.Print \"never\"\nEnd Sub";
    EXPECT_FALSE(CU_LoadW(unit, L"failing"));
    EXPECT_EQ(reported(), L"77 failing:2");
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(modules(), L"");

    EXPECT_EQ(runFile(L"root"), L"");
    ASSERT_FALSE(host->errors.empty());
    // The first error alone is compared, which leaves open how many others a failed start reports.
    // The last lines show that the unit still runs code after both failures.
    EXPECT_EQ(host->errors[0].number, 77);
    EXPECT_TRUE(CU_IsIdle(unit));
    EXPECT_EQ(modules(), L"");
    EXPECT_EQ(runThis(L"Debug.Print 1"), L" 1\n");
}

TEST_F(Modules, ASyntaxCheckRunsNothingAndTellsNothing) {
    source[L"used"] = Class(L"C", L"Private Sub C_Initialize\nDebug.Print \"never\"\nEnd Sub");
    source[L"m"] = L"'#Uses \"used\"\nDim c1 As New C\n" + Announcing(L"m");
    logModules();
    EXPECT_TRUE(CU_SyntaxCheckW(unit, L"m"));
    EXPECT_TRUE(CU_SyntaxCheckW(unit, L"used"));
    // Joining the three strings lets one comparison cover the output, the notifications and the
    // loaded modules.
    EXPECT_EQ(printed() + moduleLog + modules(), L"");

    // The fault is in the body of Main, so a check that read the declarations alone would accept
    // this module.
    source[L"bad"] = L"'#Uses \"used\"\nSub Main\nGoTo nowhere\nEnd Sub";
    EXPECT_FALSE(CU_SyntaxCheckW(unit, L"bad"));
    EXPECT_EQ(printed() + moduleLog + modules(), L"");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(Modules, TheHostHearsOfATerminatorsErrorAndTheScriptGoesOn) {
    source[L"c"] = Class(L"C", L"Private Sub C_Terminate\nErr.Raise 77\nEnd Sub");
    EXPECT_EQ(host.run(L"'#Uses \"c\"\nSub Main\nSet x = New C\nSet x = Nothing\nDebug.Print Err.Number\nEnd Sub"),
              L" 0\n");
    EXPECT_EQ(reported(), L"77 c:6");
    EXPECT_TRUE(CU_IsIdle(unit));
}

TEST_F(Modules, BreakpointsCountFromTheHeaderAndWaitForTheirModule) {
    source[L"c"] = Class(L"C", L"Sub Go\n' no stop\nDebug.Print 1\nEnd Sub");
    EXPECT_TRUE(CU_ToggleBreakW(unit, L"c", 3));
    EXPECT_EQ(host.run(L"'#Uses \"c\"\nSub Main\nDim x As New C\nx.Go\nEnd Sub"), L"");
    EXPECT_EQ(Take(CU_CurrentLineW(unit)), L"[c|C.Go#  7] Debug.Print 1&");
    CU_PausedPut(unit, VARIANT_FALSE);
    EXPECT_EQ(printed(), L" 1\n");
}

// The reference lines may follow comments and the module's name. The header they end is what breakpoints count from.
TEST_F(Modules, ReferenceLinesAfterTheLanguageLineAndTheNameAreRead) {
    const std::wstring language = L"'#Language \"OVB-COM\"\n", name = L"Attribute VB_Name = \"Main\"\n";
    const std::wstring reference =
        L"'#Reference {420B2830-E718-11CF-893D-00A0C9054228}#1.0#0#scrrun.dll#Microsoft Scripting Runtime#Scripting\n";
    // Its fourth line takes a breakpoint.
    const std::wstring code = L"Sub Main\nDim d As Dictionary\nSet d = New Dictionary\nd.Add \"k\", 5\n"
                              L"Debug.Print CStr(d.Count)\nEnd Sub";
    const std::pair<std::wstring, long> cases[] = {
        {language + name + reference, 3},
        {name + reference + language, 2},
        {reference + language + name, 1},
        {L"' notes\n\n" + language + reference + reference, 5},
    };
    for (const bool general : {false, true}) {
        const GeneralNodesOnly nodes(general);
        for (const auto& [top, headerLines] : cases) {
            SCOPED_TRACE(testing::Message() << testing::PrintToString(top) << (general ? ", general nodes" : ""));
            source[L"m"] = top + code;
            const auto breakpoint = static_cast<long>(std::ranges::count(top, L'\n')) + 4;
            ASSERT_TRUE(CU_LoadW(unit, L"m"));
            EXPECT_TRUE(CU_ToggleBreakW(unit, L"m", breakpoint - headerLines));
            EXPECT_EQ(CU_BreakLineNumW(unit, L"m", 0), breakpoint);
            // Breakpoints can be kept for a module that is not loaded, so this one is cleared
            // before the run below, which has to reach its end without a stop.
            CU_ToggleBreakW(unit, L"m", 0);
            ASSERT_TRUE(CU_UnloadW(unit, L"m"));
            EXPECT_EQ(runFile(L"m"), L"1\n");
            EXPECT_TRUE(host->errors.empty());
        }
    }
}

TEST_F(Modules, OnlyLinesThatCanStopTakeABreakpointAndLineZeroClearsThemAll) {
    ASSERT_TRUE(load(L"Sub Main\n' note\n\nx = 1\ny = 2\nEnd Sub"));
    EXPECT_FALSE(CU_ToggleBreakW(unit, L"m", 2));
    EXPECT_FALSE(CU_ToggleBreakW(unit, L"m", 3));
    EXPECT_FALSE(CU_ToggleBreakW(unit, L"m", 40));
    EXPECT_EQ(CU_BreakLineNumW(unit, L"m", 0), 0);
    ASSERT_TRUE(CU_ToggleBreakW(unit, L"m", 4) && CU_ToggleBreakW(unit, L"m", 5));
    // The last argument counts the breakpoints of the module from 0, and a result of 0 means that
    // there is none at that index.
    EXPECT_EQ(CU_BreakLineNumW(unit, L"m", 1), 5);
    CU_ToggleBreakW(unit, L"m", 0);
    EXPECT_EQ(CU_BreakLineNumW(unit, L"m", 0), 0);
}

TEST_F(Modules, ADirectiveMayOnlyRepeatADefaultDialectThatIsNotTheClassicOne) {
    ASSERT_TRUE(CU_AddExtensionW(unit, L"$Feature Default=OVB-COM 1", nullptr));
    // The first directive matches the default although its case differs. The second one stands
    // after code and is a plain comment, so its unknown name does no harm, while at the top of a
    // module such a name gets 10564.
    EXPECT_TRUE(load(L"'#Language \"ovb-com\"\nSub P\nEnd Sub\n'#Language \"only a comment\""));
    host.run(L"Attribute language = \"OVB-NET\"\n" + kEmptyMain);
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_NE(host->errors[0].description.find(L"Language already defined."), std::wstring::npos);
}

TEST_F(Modules, InitialisersThatCannotWaitNestOnlySoDeep) {
    // The initialiser of one Link creates the next, without end. made is declared in the module
    // that uses the class and counts the initialisers that were entered before a further one was
    // refused, which is 100.
    source[L"link"] = Class(L"Link", L"Dim other\nPrivate Sub Link_Initialize\nmade = made + 1\n"
                                     L"Set other = New Link\nEnd Sub");
    ASSERT_TRUE(load(L"'#Uses \"link\"\nPublic made\nPrivate Sub Main\nOn Error Resume Next\nSet x = New Link\n"
                     L"Debug.Print made\nEnd Sub"));
    EXPECT_EQ(printed(), L" 100\n");
    ASSERT_FALSE(host->loggedErrors.empty());
    EXPECT_EQ(host->loggedErrors[0].number, 10062);
}

TEST_F(Modules, TheHostMapsTheNameOfAUsesLineAndCanFollowTheSteps) {
    const auto text = [](DISPPARAMS& arguments, UINT fromLast) {
        return std::wstring(BstrView(arguments.rgvarg[fromLast].bstrVal));
    };
    // COM passes arguments in reverse, so index 0 is the last one, here the module that asks, and
    // index 1 is the name it asks for. "part" asked for by "m" becomes "m.part", and without an
    // asking module the name stays as it is. detach hands the string over to the caller, who then
    // has to free it.
    host->overrides[OVB_CALLBACK_MAP_MACRO_NAME] = [=](DISPPARAMS& arguments, VARIANT* result) {
        const std::wstring base = text(arguments, 0);
        *result = Variant(Bstr(base.empty() ? text(arguments, 1) : base + L"." + text(arguments, 1))).detach();
    };
    std::wstring trace;
    host->overrides[OVB_CALLBACK_DEBUG_TRACE] = [&](DISPPARAMS& arguments, VARIANT*) {
        trace += text(arguments, 0) + L"\n";
    };
    source[L"m.part"] = L"'#Language \"OVB-COM\"";
    CU_Special(unit, OVB_SPECIAL_SET_TRACE, 0x40);
    EXPECT_TRUE(load(L"'#Uses \"part\"\nSub Work\nEnd Sub"));
    CU_Special(unit, OVB_SPECIAL_SET_TRACE, 0);

    size_t position = 0;
    for (const wchar_t* line :
         {L"*Parse(\"m\")", L"DefaultLanguage=OVBv90", L"*Create(\"m\")", L"*ParseDeclarations1(\"m\")",
          L"*LoadUses(\"m\")", L"Uses=m.part", L"Language=OVB-COM", L"*ParseDeclarations2(\"m\")",
          L"*ParseDefinitions(\"m\")", L"Work", L"*ParseDefinitions(\"m.part\")", L"Result=Okay"}) {
        // The search starts where the last line was found, so the list fixes the order but lets
        // other lines come between. position stays at the newline before the match, because two
        // neighbouring lines share the newline between them.
        position = trace.find(L'\n' + std::wstring(line) + L'\n', position);
        ASSERT_NE(position, std::wstring::npos) << line << L" in " << trace;
    }
}

TEST_F(Modules, TheHostReadsThePropertiesOfAnObjectModuleAndHearsWhenTheyGo) {
    std::vector<std::wstring> texts;
    bool accepted = true;
    host->overrides[OVB_CALLBACK_PARSE_MACRO_PROPERTIES] = [&](DISPPARAMS& arguments, VARIANT* result) {
        texts.emplace_back(BstrView(arguments.rgvarg[0].bstrVal));
        *result = Variant(accepted).detach();
    };
    const std::wstring properties =
        L"\r\nBegin Form\r\nBegin Button\r\nEnd\r\nEnd\r\nAttribute VB_Name = \"Panel\"\r\n";
    ASSERT_TRUE(load(L"VERSION 5.0" + properties + L"Public n\r\nPrivate Sub Panel_Initialize\r\nn = 5\r\nEnd Sub"));
    EXPECT_EQ(runThis(L"Debug.Print Panel.n"), L" 5\n");
    EXPECT_TRUE(CU_UnloadW(unit, L"m"));
    // The host gets the text from the end of the version line up to the code, and an empty text
    // once the module is unloaded. The comparison comes before the second load, which asks the
    // host again.
    EXPECT_EQ(texts, (std::vector<std::wstring>{properties, L""}));
    accepted = false;
    EXPECT_FALSE(CU_LoadW(unit, L"m"));
    EXPECT_TRUE(reported().starts_with(L"10636"));
}

} // namespace
