// The code editor of a frame opened through the DLL shows its auto-complete list beside the caret, drives it through
// IDispatch over the DLL's type library, and closes it with Escape.
#include "support/message_pump.h"
#include "host/support/test_host.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kCodeEditor = 106;
constexpr UINT kHasInsight = 1169; // TAM_HASINSIGHT: 0 the list, 1 the tip
constexpr UINT kInsight = 1170;    // TAM_INSIGHT: 0 completes the word
constexpr wchar_t kPopupClass[] = L"OrvalexCodePopup.9";

class PopupsFrameTest : public HostTest {
protected:
    PopupsFrameTest() {
        frame_ = QE_CreateOverlappedWindow(10, 10, 800, 600);
        if (frame_) {
            ShowWindow(frame_, SW_SHOWNORMAL);
            Pump();
        }
        editor_ = GetDlgItem(frame_, kCodeEditor);
    }
    ~PopupsFrameTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump();
    }
    static void Pump() { PumpWaitingMessages(); }
    // The pop-up of this thread that is shown, or null.
    static HWND ShownPopup() {
        HWND found = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM result) {
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                if (std::wstring_view(name) != kPopupClass || !IsWindowVisible(window)) return TRUE;
                *reinterpret_cast<HWND*>(result) = window;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }

    HWND frame_ = nullptr;
    HWND editor_ = nullptr;
};

TEST_F(PopupsFrameTest, DirectiveWordsOpenBesideTheCaretAndEscapeClosesThem) {
    ASSERT_NE(editor_, nullptr);
    EXPECT_EQ(SendMessageW(editor_, kHasInsight, 0, 0), 1);
    EXPECT_EQ(SendMessageW(editor_, kHasInsight, 1, 0), 1);
    const std::wstring text = L"'#Us\r\nSub Main\r\nEnd Sub\r\n";
    SendMessageW(editor_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(editor_, EM_SETSEL, 4, 4);
    SetFocus(editor_);
    Pump();
    SendMessageW(editor_, kInsight, 0, 0);
    Pump();

    const HWND popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    const HWND list = FindWindowExW(popup, nullptr, L"ListBox", nullptr);
    ASSERT_NE(list, nullptr);
    // HelpFile, Language "OVB-COM" (new modules are not in the classic setting) and Uses, sorted.
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2) << "the row of what was typed";
    EXPECT_EQ(GetFocus(), editor_) << "the list never takes the focus";

    // Under the caret line, its text under the caret.
    POINT caret{};
    GetCaretPos(&caret);
    ClientToScreen(editor_, &caret);
    RECT rect{};
    GetWindowRect(popup, &rect);
    EXPECT_GT(rect.top, caret.y);
    EXPECT_LT(rect.left, caret.x);

    SendMessageW(editor_, WM_KEYUP, VK_ESCAPE, 0);
    Pump();
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_FALSE(IsWindow(popup));
}

} // namespace
