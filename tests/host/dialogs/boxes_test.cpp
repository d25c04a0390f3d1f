// Message boxes and input boxes.
#include "host/dialogs/test_user.h"
#include "host/support/test_host.h"
#include "ovb/automation/language.h"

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

} // namespace
