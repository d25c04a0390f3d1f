// The statements that do not compile.
#include "host/exec/exec_test.h"

namespace {

class StatementErrors : public ExecTest {
protected:
    // Each case's lines, in a procedure after `heading`, fail the syntax check with the case's number.
    template <size_t N>
    void expectRefused(const std::wstring& heading, const std::pair<int, const wchar_t*> (&cases)[N]) {
        for (const auto& [number, lines] : cases) {
            source[L"m"] = heading + lines + L"\nEnd Sub";
            EXPECT_FALSE(CU_SyntaxCheckW(unit, L"m")) << lines;
            EXPECT_EQ(reported().substr(0, 5), std::to_wstring(number)) << lines;
        }
    }
};

TEST_F(StatementErrors, EachHasItsNumber) {
    const std::wstring heading = L"'#Language \"OVB-COM\"\nType Rec\nx As Long\nEnd Type\nSub P\n"
                                 L"Dim n As Long, s As String, r As Rec, a(3) As Long, d() As Long, o As Object\n";
    const std::pair<int, const wchar_t*> cases[] = {
        {10588, L"While n\nEnd While"},
        {10588, L"Select Case n\nEnd Select"},
        {10589, L"Select Case n\nn = 1\nCase 1\nEnd Select"},
        {10519, L"x:\nx:"},
        {10575, L"GoTo 10"},
        {10575, L"Resume"},
        {10560, L"If n Then On Error GoTo nowhere"},
        {10576, L"For n = 1 To 2: Next"},
        {10576, L"Dim b: b = 1"},
        {10576, L"Else"},
        {10576, L"For n = 1 To 2\nFor j = 1 To 2\nNext j, n"},
        {10564, L"n = 1: If n Then"},
        {10564, L"Return 1"},
        {10564, L"Attribute P.VB_HelpID = n"},
        {10080, L"If s Then Beep"},
        {10080, L"With n\nEnd With"},
        {10080, L"For n = 1 To s\nNext"},
        {10590, L"For s = 1 To 2\nNext"},
        {10590, L"For o = 1 To 2\nNext"},
        {10556, L"For Each a In d\nNext"},
        {10586, L"Exit For"},
        {10586, L"Exit Function"},
        {10586, L"Let n"},
        {10586, L"Debug.Write 1"},
        {10576, L"Debug.Print n, n"},
        {10563, L"LSet a = s"},
        {10557, L"RSet r = r"},
        {10571, L"LSet n = s"},
        {10573, L"LSet r = s"},
        {10618, L"ReDim a(4)"},
        {10543, L"ReDim d(4) As String"},
        {10542, L"Erase n"},
        {10561, L"Dialog n"},
        {10546, L"Debug.Print r"},
        {10556, L"Mid(a, 1) = s"},
        {10557, L"Mid(n, 1) = s"},
        {10643, L"RaiseEvent Unheard"},
    };
    expectRefused(heading, cases);
}

TEST_F(StatementErrors, TheNetDialectHasItsOwn) {
    const NetStandIn standIn;
    const std::wstring heading = L"'#Language \"OVB.NET\"\nSub P()\nDim n As Integer, s As String, e As Exception\n";
    const std::pair<int, const wchar_t*> cases[] = {
        {10564, L"Let n = 1"},
        {10564, L"Set e = Nothing"},
        {10564, L"LSet s = \"a\""},
        {10564, L"RSet s = \"a\""},
        {10539, L"Throw"},
        {10539, L"Try\nThrow\nEnd Try"},
        {10080, L"Try\nCatch n\nEnd Try"},
    };
    expectRefused(heading, cases);
}

} // namespace
