// What the front end refuses, and how it reports it.
#include "host/support/test_host.h"

namespace {

using CompileErrors = HostTest;

// One source and the single error it must give. The line counts from 1 at the start of the source,
// so a case need not know how long its heading is.
struct Refusal {
    int number;
    int line; // within `source`
    std::wstring source;
};

// Each source is checked as a module of its own, below `heading`.
void ExpectRefused(const std::wstring& heading, std::initializer_list<Refusal> refusals) {
    const auto headingLines = std::ranges::count(heading, L'\n');
    for (const auto& [number, line, source] : refusals) {
        SCOPED_TRACE(testing::Message() << source);
        // A new host for each source keeps errors and declarations of one case out of the next.
        TestHost host;
        host->modules[L"checked.bas"] = heading + source + L"\n";
        CU_SyntaxCheckW(host.unit(), L"checked.bas");
        EXPECT_EQ(host->errors.size(), 1u);
        // Without an error there is no first element to look at; the count above has already
        // failed the test, and the other sources still get their turn.
        if (host->errors.empty()) continue;
        EXPECT_EQ(host->errors[0].number, number);
        EXPECT_EQ(host->errors[0].lineNumber, headingLines + line);
    }
}

// Each ends in a line break and so counts as one heading line.
const std::wstring kCom = L"'#Language \"OVB-COM\"\n";
const std::wstring kNet = L"'#Language \"OVB.NET\"\n";

TEST_F(CompileErrors, ModuleLines) {
    ExpectRefused(kCom, {
                            {10564, 1, L"Option Base 2"},
                            {10564, 2, L"Option Base 1\nOption Base 1"},
                            {10564, 2, L"Option Compare Text\nOption Compare Text"},
                            {10564, 2, L"Dim a\n'#Language \"OVB-COM\""},
                            {10564, 1, L"'#Language \"OVB.NET\""},
                            {10501, 1, L"DefInt A-Zed"},
                            {10576, 1, L"DefInt A, Bc"},
                            {10502, 1, L"DefInt C-A"},
                            {10503, 2, L"DefInt A-C\nDefStr b"},
                            {10504, 1, L"Friend Dim a"},
                            {10586, 1, L"a = 1"},
                            {10586, 1, L"#If True Then"},
                            {10576, 1, L"<Marked> Dim a"},
                            {10586, 1, L"Structure T\na As Integer\nEnd Structure"},
                            {10902, 1, L"Class Inner\nEnd Class"},
                            {10640, 2, L"Public a\nAttribute a.VB_VarUserMemId = 0"},
                        });
}

TEST_F(CompileErrors, Declarations) {
    ExpectRefused(kCom, {
                            {10504, 1, L"Dim Return"},
                            {10519, 1, L"Dim a, A"},
                            {10506, 1, L"Dim a(3 To 1)"},
                            {10505, 2, L"Dim a(1,1,1,1,1,1,1)\nDim b(1,1,1,1,1,1,1,1)"},
                            {10605, 1, L"Dim s As String * 0"},
                            {10606, 1, L"Dim a As Unheard"},
                            {10092, 1, L"Dim a As New Object"},
                            {10630, 1, L"Dim WithEvents a As Object"},
                            {10615, 1, L"Const c As Object = Nothing"},
                            {10615, 1, L"Const c As String * 3 = \"a\""},
                            {10062, 1, L"Const c As Integer = 40000"},
                            {10080, 1, L"Const c = 12U"},
                            {10543, 3, L"Dim n As Long\nSub P\nFor n% = 1 To 2\nNext\nEnd Sub"},
                            {10608, 3, L"Option Explicit\nSub P\nFor i = 1 To 2\nNext\nEnd Sub"},
                            {10508, 3, L"Sub P\nSelect Case 1\nCase Is And 2\nEnd Select\nEnd Sub"},
                            {10576, 3, L"Sub P\nSelect Case 1\nCase Is >= 10 To 20\nEnd Select\nEnd Sub"},
                        });
}

TEST_F(CompileErrors, TypesAndEnums) {
    ExpectRefused(kCom, {
                            {10596, 1, L"Type 5\na\nEnd Type"},
                            {10597, 4, L"Type T\na\nEnd Type\nEnum T\nb\nEnd Enum"},
                            {10592, 2, L"Type T\n5\nEnd Type"},
                            {10092, 2, L"Type T\na As New Object\nEnd Type"},
                            {10595, 2, L"Type T\na(2000000000, 2000000000, 2000000000) As Byte\nEnd Type"},
                            {10519, 3, L"Dim a\nEnum E\na\nEnd Enum"},
                            {10632, 6, L"Type T\na(9000000) As Byte\nEnd Type\nSub P\nDim a As T, b As T\nEnd Sub"},
                        });
}

TEST_F(CompileErrors, ProcedureHeaders) {
    ExpectRefused(
        kCom, {
                  {10519, 1, L"Sub P(p)\nEnd Sub"},
                  {10512, 1, L"Sub P(ByRef ParamArray a())\nEnd Sub"},
                  {10512, 1, L"Sub P(ByVal ParamArray a())\nEnd Sub"},
                  {10586, 1, L"Sub P(ParamArray a)\nEnd Sub"},
                  {10626, 1, L"Sub P(ParamArray a() As Long)\nEnd Sub"},
                  {10080, 1, L"Sub P(Optional a As Long = \"x\")\nEnd Sub"},
                  {10515, 1, L"Function P() As String * 3\nEnd Function"},
                  {10512, 1, L"Property Let P(Optional a)\nEnd Property"},
                  {10510, 1, L"Property Set P(a As Long)\nEnd Property"},
                  {10519, 3, L"Property Get P()\nEnd Property\nProperty Get P()\nEnd Property"},
                  {10611, 3,
                   L"Property Get P(Optional i = 1)\nEnd Property\nProperty Let P(Optional i = 2, a)\nEnd Property"},
                  {10520, 1, L"Declare Sub P Lib x ()"},
                  {10521, 1, L"Declare Sub P Lib \"x\" Alias y ()"},
                  {10514, 1, L"Declare Sub P Lib \"x\" (a As String * 2)"},
              });
}

TEST_F(CompileErrors, Arguments) {
    ExpectRefused(kCom + L"Sub Three(a, b, Optional c)\nEnd Sub\nSub P\n",
                  {
                      {10019, 1, L"Three 1, 2, 3, 4\nEnd Sub"},
                      {10539, 1, L"Three 1, , 3\nEnd Sub"},
                      {10627, 1, L"Three 1\nEnd Sub"},
                      {10627, 1, L"Three , 2\nEnd Sub"},
                      {10629, 1, L"Three 1, b:=2, a:=3\nEnd Sub"},
                  });
}

TEST_F(CompileErrors, References) {
    const std::wstring declarations = L"Enum Color\nRed\nEnd Enum\nType Pair\nx As Long\nEnd Type\n"
                                      L"Dim n As Integer, s As String, p As Pair, a(3), o As Object\n"
                                      L"Function Count As Long\nEnd Function\nFunction Label As String\nEnd "
                                      L"Function\nProperty Get Size\nEnd Property\nSub P2\n";
    // Several cases differ in one detail and must keep different numbers: p.y is no member of
    // Pair, while p.x% is a member with the wrong type sign. In "1 +_" the underscore has no blank
    // before it and so does not continue the line.
    ExpectRefused(kCom + declarations, {
                                           {10564, 1, L"n\nEnd Sub"},
                                           {10564, 1, L"Abs(1)\nEnd Sub"},
                                           {10080, 1, L"s = 5\nEnd Sub"},
                                           {10080, 1, L"s -= \"a\"\nEnd Sub"},
                                           {10080, 1, L"n /= 2\nEnd Sub"},
                                           {10609, 1, L".x = 1\nEnd Sub"},
                                           {10576, 1, L"s = \"a\"c\nEnd Sub"},
                                           {10576, 1, L"s = # 1/2/2003#\nEnd Sub"},
                                           {10576, 1, L"n = 1 +_\n2\nEnd Sub"},
                                           {10576, 1, L"s = Label(1)\nEnd Sub"},
                                           {10510, 1, L"Set n = Nothing\nEnd Sub"},
                                           {10613, 1, L"Red = 2\nEnd Sub"},
                                           {10592, 1, L"n = Color.Blue\nEnd Sub"},
                                           {10579, 1, L"n = p.y\nEnd Sub"},
                                           {10580, 1, L"n = p.x%\nEnd Sub"},
                                           {10586, 1, L"n = a.x\nEnd Sub"},
                                           {10523, 1, L"s = Count$\nEnd Sub"},
                                           {10559, 1, L"Call Size\nEnd Sub"},
                                           {10550, 1, L"n = o.5\nEnd Sub"},
                                           {10528, 1, L"n = o!5\nEnd Sub"},
                                       });
}

TEST_F(CompileErrors, NetDialect) {
    // Declared before the checks so that it outlives every host that ExpectRefused creates.
    const NetStandIn net;
    // Much of this is valid in the other dialect: there Option Base 1 is refused only when
    // repeated, and Type T is accepted. The undeclared i fails here without Option Explicit.
    ExpectRefused(kNet, {
                            {10564, 1, L"Option Base 1"},
                            {10026, 1, L"Dim a(1 To 5) As Integer"},
                            {10576, 1, L"Dim s As String * 10"},
                            {10586, 1, L"Type T\na As Integer\nEnd Type"},
                            {10576, 2, L"Sub P\nDim b As Boolean = True Eqv False\nEnd Sub"},
                            {10608, 2, L"Sub P\nOpen \"x\" For Input As #1\nEnd Sub"},
                            {10512, 1, L"Sub P(ByRef ParamArray a() As Object)\nEnd Sub"},
                            {10519, 1, L"Dim a, a As Integer"},
                            {10586, 1, L"Dim a() As Integer = New Integer()"},
                            {10519, 2, L"Imports Words = System.Text\nImports Words = System.IO"},
                            {10608, 2, L"Sub P\nFor i = 1 To 2\nNext\nEnd Sub"},
                        });
}

TEST_F(CompileErrors, ClassModules) {
    const std::wstring named = L"VERSION 1.0 CLASS\nAttribute VB_Name = \"Thing\"\n";
    const std::pair<int, std::wstring> cases[] = {
        {10636, L"VERSION 1.0 CLASS\nDim a\n"},
        {10564, L"VERSION 1.0 CLASS\nAttribute VB_Name = 5\n"},
        {10596, L"VERSION 1.0 CLASS\nAttribute VB_Name = \"a b\"\n"},
        {10635, named + L"Public Const c = 1\n"},
        {10635, named + L"Public s As String * 5\n"},
        {10635, named + L"Declare Sub P Lib \"x\" ()\n"},
        {10638, named + L"Private Type T\ns As String * 3\nEnd Type\nSub P(x As T)\nEnd Sub\n"},
    };
    for (const auto& [number, source] : cases) {
        TestHost host;
        host->modules[L"thing.cls"] = source;
        CU_SyntaxCheckW(host.unit(), L"thing.cls");
        // Ends the test at once, since the next line reads the first error.
        ASSERT_EQ(host->errors.size(), 1u) << source;
        EXPECT_EQ(host->errors[0].number, number) << source;
    }
}

TEST_F(CompileErrors, OnePerLineUpToTheLimit) {
    const std::wstring source = L"Dim a As Unheard, b As Unheard\nDim c, _\n  c\nSub P\nIf 1 Beep\nEnd Sub\n";
    TestHost host;
    host->modules[L"bad.bas"] = source;
    CU_SyntaxCheckW(host.unit(), L"bad.bas");
    EXPECT_EQ(host->loggedErrors.size(), 1u);

    host->loggedErrors.clear();
    CU_ErrorLimitPut(host.unit(), 10);
    CU_SyntaxCheckW(host.unit(), L"bad.bas");
    const std::vector<ReportedError>& errors = host->loggedErrors;
    ASSERT_EQ(errors.size(), 3u);
    // Offsets count from 0: "Dim a As " is 9 characters long. For a continued statement the line
    // and offset are those of the physical line, here "  c" with offset 2.
    EXPECT_EQ(errors[0].offset, 9);
    EXPECT_EQ(errors[1].lineNumber, 3);
    EXPECT_EQ(errors[1].line, L"  c");
    EXPECT_EQ(errors[1].offset, 2);
    EXPECT_TRUE(errors[2].description.ends_with(L"Expecting 'Then'")) << errors[2].description;
}

// The unfinished "x = " inside the block must give no error of its own, and Sub Q after it must be
// read normally. Without End Class the search reaches the end of the module, which is a second
// error.
TEST_F(CompileErrors, AClassBlockIsPassedOverUpToItsEnd) {
    const std::pair<std::wstring, std::vector<int>> cases[] = {
        {L"Class Inner\nSub P\nx = \nEnd Sub\nEnd Class\nSub Q\nEnd Sub", {10902}},
        {L"Class Inner\nSub P\nEnd Sub", {10902, 10530}},
    };
    for (const auto& [source, numbers] : cases) {
        TestHost host;
        host->modules[L"bad.bas"] = kCom + source;
        // With the limit untouched only one error would be logged, and the second case expects
        // two.
        CU_ErrorLimitPut(host.unit(), 10);
        CU_SyntaxCheckW(host.unit(), L"bad.bas");
        std::vector<int> reported;
        for (const ReportedError& error : host->loggedErrors) reported.push_back(error.number);
        EXPECT_EQ(reported, numbers) << source;
        EXPECT_EQ(host->loggedErrors.at(0).lineNumber, 2);
    }
}

using SourceText = HostTest;

// Comments, a Rem and a continued line all depend on where a line ends. Were a lone CR not
// recognised, the opening comment would swallow the whole script and nothing would be printed.
TEST_F(SourceText, AnyLineBreakWillDo) {
    for (const std::wstring lineBreak : {L"\r\n", L"\n", L"\r"}) {
        std::wstring source;
        for (const wchar_t* line : {L"'#Language \"OVB-COM\"", L"Sub Main ' starts here", L"Debug.Print \"a\" & _",
                                    L"\"b\"", L"Rem ends here", L"End Sub"}) {
            source += line + lineBreak;
        }
        TestHost host;
        EXPECT_EQ(host.run(source), L"ab\n");
    }
}

// A tilde frees a keyword for use as a name. Both hosts are alive at the same time, so the error
// in the second shows that the setting belongs to one unit.
TEST_F(SourceText, AFreedKeywordIsANameInThatUnitOnly) {
    const std::wstring source = L"Sub Main\nDim Stop\nStop = \"free\"\nDebug.Print Stop\nEnd Sub\n";
    TestHost freed, other;
    CU_BlockedKeywordsPutW(freed.unit(), L"~Stop");
    EXPECT_EQ(freed.run(source), L"free\n");
    other.run(source);
    ASSERT_EQ(other->errors.size(), 1u);
    EXPECT_EQ(other->errors[0].number, 10504);

    // Without the tilde the keyword is blocked: it stays reserved, and using it as a statement is
    // error 10540 instead of a stop.
    TestHost blocked;
    CU_BlockedKeywordsPutW(blocked.unit(), L"Stop");
    blocked.run(L"Sub Main\nDebug.Print \"before\"\nStop\nEnd Sub\n");
    ASSERT_EQ(blocked->errors.size(), 1u);
    EXPECT_EQ(blocked->errors[0].number, 10540);
    EXPECT_EQ(blocked->errors[0].lineNumber, 3);
}

// The text is compiled only while the script runs, so On Error Resume Next can catch the refusal.
// The first output line shows the number and that x was left Empty; Err.Clear makes sure that the
// second 10540 comes from Execute.
TEST_F(SourceText, ABlockedKeywordIsRefusedInEvaluatedTextToo) {
    TestHost host;
    CU_BlockedKeywordsPutW(host.unit(), L"Shell Environ");
    EXPECT_EQ(host.run(L"Sub Main\nOn Error Resume Next\nx = Eval(\"Environ(\"\"PATH\"\")\")\n"
                       L"Debug.Print CStr(Err.Number) & CStr(IsEmpty(x))\nErr.Clear\n"
                       L"Execute \"Shell \"\"nothing.exe\"\"\"\nDebug.Print CStr(Err.Number)\nEnd Sub\n"),
              L"10540True\n10540\n");
    // The host's own evaluation obeys the same block and yields an empty text.
    EXPECT_EQ(Take(CU_EvaluateW(host.unit(), L"Environ(\"PATH\")", 0)), L"");
}

} // namespace
