// UserDialogs as a user and a host meet them. What a dialog function can do alone is under scripts/dialogs.
#include "host/dialogs/test_user.h"
#include "host/support/test_host.h"

namespace {

// The control ids of the form below.
enum Id { kEntry = 1000, kCheck, kList, kGroup, kFirstOption, kSecondOption, kApply };

const std::wstring kForm = LR"(
Function Show() As String
    Dim items(2) As String
    items(0) = "b": items(2) = "a"
    Begin Dialog UserDialog 300, 140, "Form", .Handler
        TextBox 10, 10, 90, 18, .Entry
        CheckBox 10, 30, 90, 14, "Check", .Check, 1
        ListBox 10, 50, 90, 40, items(), .List, 2
        OptionGroup .Group
            OptionButton 110, 10, 90, 14, "First"
            OptionButton 110, 30, 90, 14, "Second"
        PushButton 210, 10, 80, 20, "&Apply"
        OKButton 210, 40, 80, 20
        CancelButton 210, 70, 80, 20
    End Dialog
    Dim d As UserDialog
    Show = Dialog(d, -1) & " " & d.Entry & " " & d.Check & " " & d.List & " " & d.Group
End Function
Sub Main
    Debug.Print Show()
End Sub
)";

// Focus changes are left out: other programs on the desktop can cause them.
const std::wstring kLoggingHandler = LR"(
Function Handler(item As String, action As Long, value As Long) As Boolean
    If action = 6 Then Debug.Print "key " & value
    If action = 2 Or action = 3 Then Debug.Print item & " " & action & " " & value
    Handler = item = "Apply"
End Function
)";

RECT PlaceOf(HWND window) {
    RECT place{};
    GetWindowRect(window, &place);
    return place;
}

class UserDialogTest : public HostTest {
protected:
    TestHost host;
    TestUser user;
};

TEST_F(UserDialogTest, ReportsWhatTheUserDoesInOrder) {
    user.in(L"Form", [](HWND dialog) {
        Notify(dialog, kCheck);
        Notify(dialog, kSecondOption);
        SetDlgItemTextW(dialog, kEntry, L"ab");
        SetDlgItemTextW(dialog, kEntry, L"abc");
        Notify(dialog, kApply);
        SendDlgItemMessageW(dialog, kList, LB_SETCURSEL, 0, 0);
        Notify(dialog, kList, LBN_SELCHANGE);
        PostMessageW(dialog, WM_KEYDOWN, VK_F3, 0);
    });
    host->onPrint = [&](const std::wstring& text) {
        if (text.starts_with(L"key")) Notify(VisibleDialog(L"Form"), kList, LBN_DBLCLK);
    };
    EXPECT_EQ(host.run(kForm + kLoggingHandler),
              L"Check 2 1\nGroup 2 1\nEntry 3 3\nApply 2 1006\nList 2 2\nkey 3\nOK 2 1\n-1 abc 1 2 1\n");
}

TEST_F(UserDialogTest, ReportsTheItemThatHasLostTheFocus) {
    user.in(L"Form", [](HWND dialog) {
        Notify(dialog, kList, LBN_SETFOCUS);
        Notify(dialog, kEntry, EN_SETFOCUS);
        Notify(dialog, IDOK);
    });
    const std::wstring output = host.run(kForm + LR"(Function Handler(item$, action%, value%) As Boolean
        If action = 4 Then Debug.Print item & " " & value
    End Function)");
    EXPECT_TRUE(output.ends_with(L"List 0\nEntry 2\n-1  0 0 0\n")) << output;
}

TEST_F(UserDialogTest, TheFirstButtonPressedDecidesAndCancelStoresNothing) {
    user.in(L"Form", [](HWND dialog) {
        Notify(dialog, kCheck);
        Notify(dialog, IDCANCEL);
        Notify(dialog, IDOK);
    });
    EXPECT_EQ(host.run(kForm + kLoggingHandler), L"Check 2 1\nCancel 2 2\n0  0 0 0\n");
}

TEST_F(UserDialogTest, AHostCanHaveListsAnswerPositionsInsteadOfIndexes) {
    ASSERT_TRUE(CU_AddExtensionW(host.unit(), L"$Feature DlgValueIsListIndex 1", nullptr));
    EXPECT_EQ(host.run(kForm + LR"(Function Handler(item$, action%, value%) As Boolean
        If action <> 1 Then Exit Function
        Debug.Print DlgText("List")
        DlgText "List", "b"
        DlgEnd 1
    End Function)"),
              L"a\n1  0 1 0\n");
}

TEST_F(UserDialogTest, ClosesWithoutADialogFunction) {
    const auto close = [](HWND dialog) { PostMessageW(GetParent(dialog), WM_CLOSE, 0, 0); };
    const auto enter = [](HWND dialog) { PostMessageW(dialog, WM_KEYDOWN, VK_RETURN, 0); };
    const std::tuple<std::wstring, std::wstring, TestUser::Action, std::wstring> cases[] = {
        {L"CancelButton 0,60,80,20", L"", close, L"0\n"},    {L"OKButton 0,60,80,20", L"", close, L"-1\n"},
        {L"OKButton 0,60,80,20", L"", enter, L"1\n"},        {L"OKButton 0,60,80,20", L", 2", enter, L"2\n"},
        {L"CancelButton 0,60,80,20", L", 0", enter, L"0\n"},
    };
    for (const auto& [button, defaultButton, action, answer] : cases) {
        user.in(L"Plain", action);
        EXPECT_EQ(host.run(L"Sub Main\nBegin Dialog UserDialog 200,90,\"Plain\"\nPushButton "
                           L"0,0,80,20,\"A\"\nPushButton 0,30,80,20,\"B\"\n" +
                           button + L"\nEnd Dialog\nDim d As UserDialog\nDebug.Print CStr(Dialog(d" + defaultButton +
                           L"))\nEnd Sub"),
                  answer)
            << button << defaultButton;
    }
}

TEST_F(UserDialogTest, HidesWhilePausedAndComesBackAsItWas) {
    RECT before{};
    user.in(L"Form", [&](HWND dialog) {
        SetDlgItemTextW(dialog, kEntry, L"kept");
        SetWindowTextW(GetParent(dialog), L"Renamed");
        before = PlaceOf(dialog);
        CU_Stop(host.unit());
    });
    host.run(kForm + kLoggingHandler);
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    EXPECT_EQ(VisibleDialog(L"Renamed"), nullptr);

    user.in(L"Renamed", [&](HWND dialog) {
        const RECT after = PlaceOf(dialog);
        EXPECT_TRUE(EqualRect(&before, &after));
        Notify(dialog, IDOK);
    });
    CU_PausedPut(host.unit(), VARIANT_FALSE);
    EXPECT_EQ(host->output, L"Entry 3 4\nOK 2 1\n-1 kept 0 0 0\n");
}

TEST_F(UserDialogTest, ANestedDialogIsModalToTheOuterOneAndEndTakesBothDown) {
    HWND outer = nullptr;
    user.in(L"Form", [&](HWND dialog) {
        outer = GetParent(dialog);
        Notify(dialog, kApply);
    });
    user.in(L"Inner", [&](HWND dialog) {
        EXPECT_EQ(GetWindow(GetParent(dialog), GW_OWNER), outer);
        EXPECT_FALSE(IsWindowEnabled(outer));
        SendMessageW(GetParent(dialog), WM_SYSCOMMAND, 288, 0);
    });
    EXPECT_EQ(host.run(kForm + LR"(Function Handler(item$, action%, value%) As Boolean
        If action = 1 Then Debug.Print CStr(DlgCount())
        If action <> 2 Then Exit Function
        Begin Dialog UserDialog 100, 50, "Inner", .Inner
            OKButton 10, 10, 80, 20
        End Dialog
        Dim d As UserDialog
        Dialog d
    End Function
    Function Inner(item$, action%, value%) As Boolean
        If action = 1 Then Debug.Print CStr(DlgCount())
    End Function)"),
              L"9\n1\n");
    EXPECT_TRUE(CU_IsIdle(host.unit()));
    EXPECT_FALSE(IsWindow(outer));
    EXPECT_EQ(VisibleDialog(L"Inner"), nullptr);
    EXPECT_EQ(std::ranges::count(host->notifications, 6), std::ranges::count(host->notifications, 7));
}

// Another program may take the focus at any moment, so the script has several tries.
TEST_F(UserDialogTest, SendKeysTypesIntoTheFocusedTextBox) {
    host->onPrint = [](const std::wstring&) { SetForegroundWindow(GetParent(VisibleDialog(L"Form"))); };
    const std::wstring output = host.run(kForm + LR"(Function Handler(item$, action%, value%) As Boolean
        If action <> 5 Then Exit Function
        For attempt = 1 To 20
            Debug.Print "activate"
            DlgText "Entry", ""
            DlgFocus "Entry"
            SendKeys "+(ab)cd{Left}{Del}", True
            If DlgText("Entry") = "ABc" Then Exit For
            Wait 0.2
        Next
        On Error Resume Next
        SendKeys "x{Foo}", True
        Debug.Print CStr(Err.Number)
        DlgEnd 1
    End Function)");
    EXPECT_TRUE(output.ends_with(L"10111\n1 ABc 0 0 0\n")) << output;
}

TEST_F(UserDialogTest, RefusesFaultyBlocks) {
    const std::wstring plain = L"UserDialog 100,50\n";
    const std::wstring ok = L"OKButton 0,0,9,9\n";
    const std::wstring option = L"OptionButton 0,0,9,9,\"o\"\n";
    // The line counts from Begin Dialog.
    const std::tuple<int, int, std::wstring> cases[] = {
        {10536, 3, plain + L"Text 0,0,9,9,\"t\"\n"},
        {10532, 4, plain + L"OptionGroup .g\n" + option + ok},
        {10532, 5, plain + ok + L"OptionGroup .g\n" + option},
        {10533, 3, plain + ok + option},
        {10534, 3, plain + ok + ok},
        {10535, 3, plain + L"CancelButton 0,0,9,9\nCancelButton 0,0,9,9\n"},
        {10519, 3, plain + ok + L"TextBox 0,0,9,9,.ok\n"},
        {10528, 2, plain + L"TextBox 0,0,9,9,.Then\n"},
        {10529, 2, plain + L"TextBox 0,0,9,9,.t%\n"},
        {10527, 2, plain + L"ListBox 0,0,9,9,grid(),.l\n"},
        {10531, 2, plain + L"x = 1\n"},
        {10620, 1, L"UserDialog 100,50,.Main\n" + ok},
        {10082, 1, L"UserDialog 1,2,100,50,\"t\",\"9\",.Wrong\n" + ok},
        {10541, 1, L"UserDialog 1,2,100\n" + ok},
    };
    for (const auto& [number, line, block] : cases) {
        TestHost checker;
        checker->modules[L"m"] = L"Sub Main\nDim grid(1,1) As String\nBegin Dialog " + block +
                                 L"End Dialog\nEnd Sub\nFunction Wrong(a$, b$, c%) As Boolean\nEnd Function\n";
        CU_SyntaxCheckW(checker.unit(), L"m");
        ASSERT_EQ(checker->errors.size(), 1u) << block;
        EXPECT_EQ(checker->errors[0].number, number) << block;
        EXPECT_EQ(checker->errors[0].lineNumber, line + 2) << block;
    }
}

} // namespace
