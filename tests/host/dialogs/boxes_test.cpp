// Message boxes and input boxes.
#include "base/handle.h"
#include "base/variant.h"
#include "host/dialogs/test_user.h"
#include "host/support/test_host.h"
#include "ovb/automation/language.h"
#include "support/files.h"
#include "support/scratch_folder.h"

namespace {

constexpr UINT kPauseCommand = 272;
constexpr UINT kEndCommand = 288;
constexpr int kInputEdit = 100;

class BoxesTest : public HostTest {
protected:
    std::wstring print(const std::wstring& expression) {
        return host.run(L"Sub Main\nDebug.Print \"[\" & " + expression + L" & \"]\"\nEnd Sub");
    }

    TestHost host;
    TestUser user;
};

TEST_F(BoxesTest, AMessageBoxAnswersItsButtonBetweenModalNotifications) {
    user.in(L"Ask", [&](HWND box) {
        EXPECT_EQ(host->notifications.back(), 6);
        Notify(box, IDNO);
    });
    EXPECT_EQ(print(LR"(MsgBox("Sure?", 4, "Ask", "12:Arial"))"), L"[7]\n");
    EXPECT_EQ(std::ranges::count(host->notifications, 7), 1);
}

TEST_F(BoxesTest, AnInputBoxGivesItsTextOnlyForOk) {
    user.in(L"Ask", [](HWND box) {
        EXPECT_EQ(TextOf(GetDlgItem(box, kInputEdit)), L"proposal");
        SetDlgItemTextW(box, kInputEdit, L"typed");
        Notify(box, IDOK);
    });
    user.in(L"Again", [](HWND box) { PostMessageW(box, WM_CLOSE, 0, 0); });
    EXPECT_EQ(print(LR"(InputBox("Name?", "Ask", "proposal") & "|" & InputBox("Name?", "Again", "proposal"))"),
              L"[typed|]\n");
}

TEST_F(BoxesTest, AFileDialogGivesTheChosenPathWithTheFirstExtension) {
    const ScratchFolder folder;
    user.in(L"Save", [](HWND box) { PostMessageW(box, WM_COMMAND, IDOK, 0); });
    user.in(L"Open", [](HWND box) { PostMessageW(box, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(print(LR"(Replace(GetFilePath("notes", "txt;log", CurDir, "Save", 2), CurDir, "") & "|" & _
                        GetFilePath("notes", "txt", , "Open"))"),
              L"[\\notes.txt|]\n");
}

TEST_F(BoxesTest, TheHostsWindowOwnsABoxAndIsDisabledMeanwhile) {
    const WindowHandle frame(CreateWindowExW(0, L"STATIC", L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                                             nullptr, nullptr, nullptr, nullptr));
    host->overrides[OVB_CALLBACK_WINDOW] = [&](DISPPARAMS&, VARIANT* result) {
        result->vt = VT_I8;
        result->llVal = reinterpret_cast<LONGLONG>(frame.get());
    };
    // The default callback would take the owner away.
    host->overrides[OVB_CALLBACK_OVERRIDE_MODAL_WINDOW_OWNER] = [](DISPPARAMS&, VARIANT*) {};
    for (const std::wstring statement :
         {LR"(MsgBox "Sure?", 1, "Ask")", LR"(InputBox "Name?", "Ask")",
          L"Begin Dialog Form 99, 99, \"Ask\"\nOKButton 0, 0, 80, 20\nEnd Dialog\nDim d As Form\nDialog d"}) {
        user.in(L"Ask", [&](HWND box) {
            EXPECT_EQ(GetWindow(GetAncestor(box, GA_ROOT), GW_OWNER), frame.get());
            EXPECT_FALSE(IsWindowEnabled(frame.get()));
            Notify(box, IDOK);
        });
        EXPECT_EQ(host.run(L"Sub Main\n" + statement + L"\nDebug.Print \"closed\"\nEnd Sub"), L"closed\n");
        EXPECT_TRUE(IsWindowEnabled(frame.get())) << statement;
    }
}

// The keys wait in the queue until the menu asks for them.
TEST_F(BoxesTest, APopupMenuCountsEmptyElementsThatItDoesNotShow) {
    std::vector<WPARAM> keys;
    host->onPrint = [&](const std::wstring&) {
        for (const WPARAM key : std::exchange(keys, {})) PostMessageW(nullptr, WM_KEYDOWN, key, 0);
    };
    const std::wstring program = LR"(Sub Main
        Dim items(1 To 3) As String
        items(1) = "first": items(3) = "third"
        Debug.Print "chosen ";: Debug.Print CStr(ShowPopupMenu(items, , 300, 300))
    End Sub)";
    keys = {VK_DOWN, VK_DOWN, VK_RETURN};
    EXPECT_EQ(host.run(program), L"chosen 2\n");
    keys = {VK_ESCAPE};
    EXPECT_EQ(host.run(program), L"chosen -1\n");
}

TEST_F(BoxesTest, TheAboutBoxClosesByItself) {
    EXPECT_EQ(host.run(L"Sub Main\nAboutOrvalexBasic 1\nDebug.Print \"closed\"\nEnd Sub"), L"closed\n");
    EXPECT_EQ(std::ranges::count(host->notifications, 7), 1);
}

TEST_F(BoxesTest, AWindowThatCannotBeMadeIsNeverTakenForAnAnswer) {
    const auto refuseWindows = [](int code, WPARAM, LPARAM) -> LRESULT { return code == HCBT_CREATEWND; };
    const UniqueHandle<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExW(WH_CBT, refuseWindows, nullptr, GetCurrentThreadId()));
    EXPECT_EQ(print(LR"(InputBox("Name?", "Ask", "proposal"))"), L"[]\n");
    EXPECT_EQ(host.run(LR"(Sub Main
        Begin Dialog Form 99, 99
            OKButton 0, 0, 80, 20
        End Dialog
        Dim d As Form
        On Error Resume Next
        Dialog d
        Debug.Print CStr(Err.Number)
    End Sub)"),
              L"10034\n");
}

TEST_F(BoxesTest, EndingTheScriptClosesABox) {
    for (const std::wstring box :
         {LR"(MsgBox("Sure?", 4, "Ask"))", LR"(InputBox("Name?", "Ask"))", LR"(GetFilePath("", "txt", "", "Ask"))"}) {
        user.in(L"Ask", [&](HWND) { CU_HaltAll(host.unit()); });
        EXPECT_EQ(print(box), L"") << box;
        EXPECT_TRUE(CU_IsIdle(host.unit()));

        user.in(L"Ask", [&](HWND window) {
            EXPECT_NE(GetMenuState(GetSystemMenu(window, FALSE), kEndCommand, MF_BYCOMMAND), UINT(-1));
            SendMessageW(window, WM_SYSCOMMAND, kEndCommand, 0);
        });
        EXPECT_EQ(print(box), L"") << box;
        EXPECT_TRUE(CU_IsIdle(host.unit()));
    }
}

TEST_F(BoxesTest, APausedBoxIsShownAgainWhenTheScriptGoesOn) {
    user.in(L"Ask", [](HWND box) { SendMessageW(box, WM_SYSCOMMAND, kPauseCommand, 0); });
    EXPECT_EQ(print(LR"(MsgBox("Sure?", 4, "Ask"))"), L"");
    ASSERT_TRUE(CU_IsStopped(host.unit()));
    user.in(L"Ask", [](HWND box) { Notify(box, IDNO); });
    CU_PausedPut(host.unit(), VARIANT_FALSE);
    EXPECT_EQ(host->output, L"[7]\n");
}

TEST_F(BoxesTest, AThreadThatWantsNoDialogsGetsNoneAndSendsNoKeys) {
    OA_IgnoreDialogsSet(TRUE);
    EXPECT_EQ(print(LR"(MsgBox("Sure?", 4) & InputBox("Name?", "Ask", "proposal"))"), L"[2]\n");
    host.run(L"Sub Main\nSendKeys \"{Foo}\"\nEnd Sub");
    EXPECT_TRUE(host->errors.empty());
    OA_IgnoreDialogsSet(FALSE);
}

// The text of a box's message, which is the one static control with more than a word in it.
std::wstring MessageOf(HWND box) {
    std::wstring message;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM found) {
            const std::wstring text = TextOf(child);
            if (text.find(L' ') != text.npos) *reinterpret_cast<std::wstring*>(found) = text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&message));
    return message;
}

// Without a host's callback the unit shows what a host would have been told.
TEST_F(BoxesTest, TheDefaultCallbackShowsOutputAndErrors) {
    const ScratchFolder folder;
    const auto unit = ComPtr<_CodeUnit>::adopt(CU_CreateCodeUnitW(L""));
    std::wstring printed, reported;
    user.in(L"Debug.Print", [&](HWND box) {
        printed = MessageOf(box);
        Notify(box, IDOK);
    });
    EXPECT_TRUE(CU_RunThisW(unit.get(), L"Debug.Print \"out loud\""));
    EXPECT_EQ(printed, L"out loud\r\n");

    WriteBytes(L"bad.bas", "Sub Main\r\nDebug.Print 1 2\r\nEnd Sub\r\n");
    user.in(L"Error", [&](HWND box) {
        reported = MessageOf(box);
        Notify(box, IDOK);
    });
    EXPECT_FALSE(CU_RunFileW(unit.get(), L"bad.bas"));
    std::wstring line = Take(CU_ErrorLineW(unit.get()));
    const short offset = CU_ErrorOffset(unit.get());
    ASSERT_GE(offset, 0);
    line.insert(offset, L"<here>");
    EXPECT_EQ(reported, L"[bad.bas#2] " + line + L"\r\n" + Take(CU_ErrorDescW(unit.get())));

    user.in(L"Error", [&](HWND box) {
        reported = MessageOf(box);
        Notify(box, IDOK);
    });
    CU_RunThisW(unit.get(), L"Err.Raise 1234, , \"boom\"");
    EXPECT_EQ(CU_ErrorOffset(unit.get()), -1);
    EXPECT_TRUE(reported.ends_with(L"] " + Take(CU_ErrorLineW(unit.get())) + L"\r\n(1234) boom")) << reported;
    CU_HaltAll(unit.get());
}

// A host's callback that knows only Notify.
class NotifyOnly final : public DispatchObject<IDispatch> {
public:
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        std::fill_n(ids, count, DISPID_UNKNOWN);
        if (count != 1 || _wcsicmp(names[0], L"Notify") != 0) return DISP_E_UNKNOWNNAME;
        ids[0] = OVB_CALLBACK_NOTIFY;
        return S_OK;
    }
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        if (member != OVB_CALLBACK_NOTIFY || arguments->cArgs != 2) return DISP_E_MEMBERNOTFOUND;
        Variant code;
        code.copyIndirectFrom(arguments->rgvarg[0]);
        codes.push_back(code.iVal);
        return S_OK;
    }

    std::vector<int> codes;
};

// A box that such a host would not have asked for is closed, and counted.
int unaskedBoxes = 0;
void CALLBACK CloseUnaskedBoxes(HWND, UINT, UINT_PTR, DWORD) {
    for (const wchar_t* title : {L"Debug.Print", L"Error"})
        if (const HWND box = VisibleDialog(title)) {
            ++unaskedBoxes;
            Notify(box, IDOK);
        }
}

TEST_F(BoxesTest, AHostsCallbackGetsNoDefaultForWhatItLacks) {
    const ScratchFolder folder;
    WriteBytes(L"file.bas", "Sub Main\r\nDebug.Print \"read\"\r\nEnd Sub\r\n");
    const auto callback = MakeComObject<NotifyOnly>();
    CU_SetCallBack(host.unit(), callback.get());
    unaskedBoxes = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, CloseUnaskedBoxes);
    EXPECT_FALSE(CU_RunFileW(host.unit(), L"file.bas")) << "Without ReadMacro there is no module.";
    EXPECT_TRUE(CU_RunThisW(host.unit(), L"Debug.Print \"quiet\""));
    CU_RunThisW(host.unit(), L"Err.Raise 5");
    KillTimer(nullptr, timer);
    EXPECT_EQ(unaskedBoxes, 0);
    EXPECT_NE(std::ranges::find(callback->codes, OVB_NOTIFY_ERRORS), callback->codes.end());
    EXPECT_NE(std::ranges::find(callback->codes, OVB_NOTIFY_BEGIN), callback->codes.end());
    CU_HaltAll(host.unit());
    CU_SetCallBack(host.unit(), nullptr);
}

} // namespace
