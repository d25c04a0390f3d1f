// Named projects: loading, starting and unloading them as a whole, and the names that they share.
#include "host/exec/exec_test.h"

namespace {

class Projects : public ExecTest {
protected:
    Projects() {
        // The text under "P>" lists the modules of the project, one to a line, and a remark among
        // them is skipped. The modules need no Uses lines: library names the class in shape, and
        // shape calls Twice in library.
        source[L"P>"] = L"start\r\n' a comment\r\nlibrary\r\nshape";
        source[L"P>start"] = L"Sub Main\nDim s As New Shape\nDebug.Print Command; Twice(s.Sides); Round_\nEnd Sub";
        source[L"P>library"] = L"Function Twice(n)\nDim s As Shape\nTwice = 2 * n\nEnd Function";
        source[L"P>shape"] = Class(L"Shape", L"Public Enum Form\nRound_ = 9\nEnd Enum\n"
                                             L"Function Sides\nSides = Twice(2)\nEnd Function");
    }
};

TEST_F(Projects, AStartedOneLastsAsLongAsItsRun) {
    logModules();
    // What follows "P>" reaches the script as Command. Sides is Twice(2) = 4, Twice(4) is 8, and
    // Round_ comes from the public Enum in shape, which gives "given 8 9".
    EXPECT_EQ(runFile(L"P> given"), L"given 8 9\n");
    // shape begins before library although the list names library first. The project itself begins
    // before its modules and ends after them.
    EXPECT_TRUE(moduleLog.starts_with(L"+P> +P>shape +P>library ")) << moduleLog;
    EXPECT_TRUE(moduleLog.ends_with(L"-P> ")) << moduleLog;
    EXPECT_FALSE(CU_IsProjectW(unit, L"P"));
}

TEST_F(Projects, ALoadedOneStaysUntilItIsUnloaded) {
    ASSERT_TRUE(CU_LoadW(unit, L"P>"));
    EXPECT_TRUE(CU_IsMacroW(unit, L"P>library"));
    // A module of a named project is known under its full name, and the bare name does not find it
    // in the default project.
    EXPECT_FALSE(CU_IsMacroW(unit, L"library"));
    EXPECT_TRUE(CU_UnloadW(unit, L"P>"));
    EXPECT_FALSE(CU_IsProjectW(unit, L"P"));
}

TEST_F(Projects, AFailedLoadLeavesNothingBehind) {
    // The three texts fail at different stages: in a declaration, in the body of a function and in
    // the initialiser, after the whole project has been compiled.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Dim a As Unheard", L"10606 P>library:1"},
        {L"Function Twice(n)\nTwice = \nEnd Function", L"10539 P>library:2"},
        {L"Function Twice(n)\nEnd Function\nPrivate Sub Main\nErr.Raise 77\nEnd Sub", L"77 P>library:4"},
    };
    for (const auto& [text, error] : cases) {
        source[L"P>library"] = text;
        for (const auto request : {CU_LoadW, CU_RunFileW}) {
            host->errors.clear();
            EXPECT_FALSE(request(unit, L"P>")) << text;
            ASSERT_FALSE(host->errors.empty()) << text;
            // One failure may report several errors, while reported() gives a place just for a
            // single one, so all but the first are dropped.
            host->errors.resize(1);
            EXPECT_EQ(reported(), error);
            EXPECT_FALSE(CU_IsProjectW(unit, L"P")) << text;
        }
    }
    // A listed module without a source fails the load, as does a project without a list.
    source.erase(L"P>library");
    EXPECT_FALSE(CU_LoadW(unit, L"P>"));
    EXPECT_FALSE(CU_RunFileW(unit, L"Absent>"));
    EXPECT_FALSE(CU_IsProjectW(unit, L"P") || CU_IsProjectW(unit, L"Absent"));
}

TEST_F(Projects, AReferencedOneIsLoadedFirstAndKeepsItsPrivateModules) {
    source[L"Q>"] = L"main";
    // Secret is in a private module of P, so Q does not see it. The name counts as an undeclared,
    // empty variable, and IsEmpty prints True instead of failing.
    source[L"Q>main"] = L"Sub Main\nDim s As New Shape\nDebug.Print Twice(s.Sides); IsEmpty(Secret)\nEnd Sub";
    source[L"P>"] = L"library\nshape\nhidden";
    source[L"P>hidden"] = L"Option Private Module\nFunction Secret\nSecret = 1\nEnd Function";
    ASSERT_TRUE(CU_ProjectCreateW(unit, L"P") && CU_ProjectCreateW(unit, L"Q"));
    // "Q>P" lets Q see P. The reverse is then refused, as each of the two would have to be loaded
    // before the other.
    ASSERT_TRUE(CU_AddExtensionW(unit, L"Q>P", nullptr));
    EXPECT_FALSE(CU_AddExtensionW(unit, L"P>Q", nullptr)) << "no rings";
    EXPECT_EQ(runFile(L"Q>"), L" 8True\n");
    EXPECT_FALSE(CU_IsMacroW(unit, L"P>library"));
}

TEST_F(Projects, AReferenceKeepsItLoaded) {
    ASSERT_TRUE(CU_ProjectCreateW(unit, L"P") && CU_AddExtensionW(unit, L"Q>P", nullptr));
    // Q has no list of modules here, and loading it still loads P, which then goes again with Q.
    ASSERT_TRUE(CU_LoadW(unit, L"Q>"));
    EXPECT_TRUE(CU_IsMacroW(unit, L"P>library"));
    EXPECT_TRUE(CU_UnloadW(unit, L"Q>"));
    EXPECT_FALSE(CU_IsMacroW(unit, L"P>library"));
}

TEST_F(Projects, AModuleThatIsBoundToAnUnloadedOneGetsAnError) {
    ASSERT_TRUE(CU_LoadW(unit, L"P>") && CU_AddExtensionW(unit, L"P", nullptr));
    // The extension "P" makes the project's names visible to modules outside it. Unlike a module
    // that another one uses, P can be unloaded while Show is bound to Twice; the print of Twice(4)
    // is then skipped and Err.Number is 10017.
    ASSERT_TRUE(load(L"Sub Show\nOn Error Resume Next\nDebug.Print Twice(4);\nDebug.Print Err.Number\nEnd Sub"));
    EXPECT_EQ(runThis(L"Show"), L" 8 0\n");
    EXPECT_TRUE(CU_UnloadW(unit, L"P>"));
    EXPECT_EQ(runThis(L"Show"), L" 10017\n");
}

TEST_F(Projects, TheHostsInstancesShareItsStateAndEndWithIt) {
    source[L"P>start"] = L"Function Doubled\nStatic n\nn = n + 1\nDoubled = Twice(n)\nEnd Function";
    // Asking for an instance loads the project, as nothing else here does. The pointer that comes
    // back is owned, so adopt takes it over without adding a reference.
    const auto start = ComPtr<IDispatch>::adopt(CU_MacroW(unit, L"P>start", VARIANT_FALSE));
    ASSERT_TRUE(start);
    DISPID doubled = DISPID_UNKNOWN;
    ASSERT_EQ(FindIds(start.get(), {L"Doubled"}, &doubled), S_OK);
    EXPECT_EQ(InvokeMember(start.get(), doubled).text(), L"2");
    const auto shape = ComPtr<IDispatch>::adopt(CU_MacroW(unit, L"P>shape", VARIANT_TRUE));
    ASSERT_TRUE(shape);
    EXPECT_EQ(InvokeNamed(shape.get(), L"Sides").text(), L"4");
    // The static n has gone from 1 to 2, so the result is Twice(2) = 4. Calling Sides on the other
    // instance in between has not reset it.
    EXPECT_EQ(InvokeMember(start.get(), doubled).text(), L"4");
    EXPECT_TRUE(CU_UnloadW(unit, L"P>"));
    // The pointer is still held and may be called, but after the unload the call has to fail in an
    // orderly way.
    EXPECT_EQ(InvokeMember(start.get(), doubled).text(), L"(failed)");
    EXPECT_FALSE(CU_IsProjectW(unit, L"P"));
}

TEST_F(Projects, AClassMayNotTakeTheNameOfAProject) {
    ASSERT_TRUE(CU_ProjectCreateW(unit, L"Q"));
    // start and library still name Shape, which no longer exists, yet the clash of the class name
    // is the one error that is expected.
    source[L"P>shape"] = Class(L"Q", L"Function Sides\nSides = 4\nEnd Function");
    EXPECT_FALSE(CU_LoadW(unit, L"P>"));
    ASSERT_EQ(host->errors.size(), 1u);
    EXPECT_EQ(host->errors[0].number, 10519);
    EXPECT_EQ(host->errors[0].module, L"P>shape");
    EXPECT_TRUE(host->errors[0].description.ends_with(L"'Q'")) << host->errors[0].description;
}

} // namespace
