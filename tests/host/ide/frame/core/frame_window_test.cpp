// An editor frame as a host opens and drives it: its children, its layout and split, its settings messages, and
// which keys it claims.
#include "host/support/test_host.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class FrameWindowTest : public HostTest {
protected:
    FrameWindowTest() {
        frame_ = QE_CreateOverlappedWindow(10, 10, 800, 600);
        if (frame_) {
            ShowWindow(frame_, SW_SHOWNORMAL);
            Pump();
        }
    }
    ~FrameWindowTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump();
    }

    // Until the queue is empty, for at most two seconds.
    static void Pump() {
        const ULONGLONG end = GetTickCount64() + 2000;
        MSG message;
        while (GetTickCount64() < end) {
            if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) break;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(frame_, message, wParam, lParam);
    }
    std::wstring Text(UINT message) const {
        wchar_t buffer[256] = {};
        Send(message, 256, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    RECT ChildRect(int id) const {
        RECT rect{};
        GetWindowRect(GetDlgItem(frame_, id), &rect);
        MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    bool Visible(int id) const { return IsWindowVisible(GetDlgItem(frame_, id)) != FALSE; }

    HWND frame_ = nullptr;
};

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

TEST_F(FrameWindowTest, OpensWithItsChildrenLaidOutTopToBottom) {
    ASSERT_NE(frame_, nullptr);
    const struct {
        int id;
        const wchar_t* className;
    } children[] = {
        {100, L"OrvalexToolbar.9"},
        {101, L"OrvalexTabbar.9"},
        {102, L"OrvalexTextArea.9"},
        {103, L"OrvalexTextArea.9"},
        {104, L"Edit"},
        {105, L"Edit"},
        {106, L"OrvalexTextArea.9"},
        {107, L"OrvalexStatusbar.9"},
        {108, L"OrvalexSheetTabs.9"},
        {109, L"OrvalexFancyCombobox.9"},
        {110, L"OrvalexFancyCombobox.9"},
    };
    for (const auto& c : children) {
        HWND child = GetDlgItem(frame_, c.id);
        ASSERT_NE(child, nullptr) << c.id;
        EXPECT_EQ(_wcsicmp(ClassOf(child).c_str(), c.className), 0) << c.id << " " << ClassOf(child);
    }
    const LONG style = GetWindowLongW(frame_, GWL_STYLE);
    EXPECT_EQ(style & 0x4003, 0x4003);
    EXPECT_EQ(style & 0x0400, 0); // not a debugging host

    // Nothing runs and the split feature is off: no panes; the toolbar, the editor and the status bar stack up.
    EXPECT_FALSE(Visible(102));
    const RECT toolbar = ChildRect(100), editor = ChildRect(106), status = ChildRect(107);
    RECT client{};
    GetClientRect(frame_, &client);
    EXPECT_EQ(toolbar.top, 0);
    EXPECT_LE(toolbar.bottom, editor.top);
    EXPECT_LE(editor.bottom, status.top);
    EXPECT_GE(status.bottom, client.bottom);
    EXPECT_GT(editor.bottom - editor.top, 300);
}

TEST_F(FrameWindowTest, SplitsAThirdForThePanesUntilAPositionIsSet) {
    ASSERT_NE(frame_, nullptr);
    Send(FRM_SETFEATURES, OVB_FEATURE_SPLIT, OVB_FEATURE_SPLIT);
    Pump();
    ASSERT_TRUE(Visible(102));
    EXPECT_TRUE(Visible(101));
    EXPECT_FALSE(Visible(103)); // Watch and Stack only while a module runs

    const RECT pane = ChildRect(102), status = ChildRect(107), editor = ChildRect(106);
    const int available = status.top - pane.top;
    EXPECT_EQ(pane.bottom - pane.top, available / 3);
    EXPECT_EQ(static_cast<int>(Send(FRM_GETSPLIT)), -(pane.top + available / 3 + 1));
    EXPECT_GT(editor.top, pane.bottom);

    // A position sticks; one that leaves less than 60 pixels below is cut back.
    Send(FRM_SETSPLIT, 0, pane.top + 101);
    Pump();
    EXPECT_EQ(ChildRect(102).bottom - ChildRect(102).top, 100);
    EXPECT_EQ(static_cast<int>(Send(FRM_GETSPLIT)), pane.top + 101);
    Send(FRM_SETSPLIT, 0, status.top);
    Pump();
    EXPECT_EQ(ChildRect(102).bottom - ChildRect(102).top, available - 60);
    // A position too close to the top still gives the panes 40 pixels.
    Send(FRM_SETSPLIT, 0, pane.top + 5);
    Pump();
    EXPECT_EQ(ChildRect(102).bottom - ChildRect(102).top, 40);
}

TEST_F(FrameWindowTest, KeepsTheSettingsAHostHandsIt) {
    ASSERT_NE(frame_, nullptr);
    const struct {
        UINT set;
        LPARAM value;
        UINT get;
        LRESULT expected;
    } numbers[] = {
        {FRM_SETRECENTCOUNT, 12, FRM_GETRECENTCOUNT, 9},
        {FRM_SETRECENTCOUNT, -3, FRM_GETRECENTCOUNT, 0},
        {FRM_SETTABWIDTH, 8, FRM_GETTABWIDTH, 8},
        {FRM_SETTABWIDTH, 9, FRM_GETTABWIDTH, 8},
        {FRM_SETERRORLIMIT, 0, FRM_GETERRORLIMIT, 1},
        {FRM_SETERRORLIMIT, 5, FRM_GETERRORLIMIT, 5},
        {FRM_SETLISTMODE, 2, FRM_GETLISTMODE, 2},
        {FRM_SETLISTMODE, 3, FRM_GETLISTMODE, 2},
        {FRM_SETSPLIT, -7, FRM_GETSPLIT, 0},
    };
    for (const auto& n : numbers) {
        Send(n.set, 0, n.value);
        EXPECT_EQ(Send(n.get), n.expected) << n.set << " " << n.value;
    }
    EXPECT_EQ(Send(FRM_SETTABWIDTH, 0, 9), 1);

    // Colours: twelve slots, the defaults first.
    EXPECT_EQ(Send(FRM_GETCOLOR, 0), 0xFF0000);
    EXPECT_EQ(Send(FRM_GETCOLOR, 7), static_cast<LRESULT>(0x80000008));
    EXPECT_EQ(Send(FRM_SETCOLOR, 12, 0x123456), 1);
    EXPECT_EQ(Send(FRM_GETCOLOR, 12), 0);
    EXPECT_EQ(Send(FRM_SETCOLOR, 3, 0x123456), 0);
    EXPECT_EQ(Send(FRM_GETCOLOR, 3), 0x123456);

    // Texts, with their defaults.
    EXPECT_EQ(Text(FRM_GETEXTNAME), L"App.");
    EXPECT_EQ(Text(FRM_GETCAPTION), L"Orvalex Basic");
    EXPECT_EQ(Text(FRM_GETOBJECTSPEC), L"Object.obm|Object");
    Send(FRM_SETOBJECTSPEC, 0, reinterpret_cast<LPARAM>(L"Sheet.osh|Spreadsheet"));
    EXPECT_EQ(Text(FRM_GETOBJECTSPEC), L"Sheet.osh|Spreadsheet");
    Send(FRM_SETDEFAULTPATTERN, 0, reinterpret_cast<LPARAM>(L""));
    EXPECT_EQ(Text(FRM_GETDEFAULTPATTERN), L"ovb");
    Send(FRM_SETHOSTTEXT, 0, reinterpret_cast<LPARAM>(L"kept"));
    EXPECT_EQ(Text(FRM_GETHOSTTEXT), L"kept");
    // A null buffer asks the length.
    EXPECT_EQ(Send(FRM_GETHOSTTEXT, 0, 0), 4);
    EXPECT_EQ(Send(FRM_HASNOUNIT), 0);
}

TEST_F(FrameWindowTest, ClaimsOnlyTheEditingKeysWhenAskedAsAnEmbeddedFrame) {
    ASSERT_NE(frame_, nullptr);
    const struct {
        WPARAM key;
        LRESULT claimed;
    } keys[] = {
        {0x200 | 'C', 1},     {0x200 | 'Z', 1}, {0x100 | VK_INSERT, 1},
        {0x400 | VK_BACK, 1}, {VK_F5, 0},       {0x200 | 'N', 0},
        {VK_ESCAPE, 0},       {'A', 0},         {0x200 | 0x100 | 'Y', 1},
    };
    for (const auto& k : keys) EXPECT_EQ(Send(FRM_ISACCELERATOR, k.key), k.claimed) << std::hex << k.key;
}

} // namespace
