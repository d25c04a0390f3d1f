/*
 * Drives the IDE's labelled combo box through window messages and checks its drawing, message
 * forwarding, layout and hit testing. The control is a window with a drop-down list as its child:
 * tests talk to the outer window and look at the child to see the effect. Each test calls make
 * first, because the other helpers use the two handles it stores. Notices that get through to the
 * parent are read from the host's log.
 */
#include "host/ide/controls/control_host.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kGetTextHeight = 1024, kGetComboHeight = 1025, kSetDropHeight = 1026, kGetLabelWidth = 1027;
constexpr DWORD kBold = 0x1;
constexpr int kId = 110;

class FancyCombo : public testing::Test {
protected:
    HWND make(DWORD style, const wchar_t* label, int width = 400) {
        combo_ = host_.create(L"OrvalexFancyCombobox.9", style, 10, 10, width, 200, kId, label);
        // The list is taken to be the control's first child, so it must exist as soon as creation
        // returns.
        list_ = GetWindow(combo_, GW_CHILD);
        SendMessageW(combo_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
        return combo_;
    }
    // This body runs before the members are destroyed, so the combo goes while its parent window
    // still exists.
    ~FancyCombo() override { DestroyWindow(combo_); }

    RECT listRect() const {
        RECT rect{};
        GetWindowRect(list_, &rect);
        // Turns screen coordinates into the combo's own; passing two points makes the system treat
        // them as one rectangle.
        MapWindowPoints(nullptr, combo_, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    // The index is the item's until the next item goes into the sorted list.
    LRESULT add(const wchar_t* text, LPARAM data) const {
        const LRESULT index = SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
        if (data) SendMessageW(combo_, CB_SETITEMDATA, index, data);
        return index;
    }
    // The pixels of an item drawn as the list would have it drawn.
    int inkOf(const wchar_t* text, UINT state = 0) const {
        // The search ignores case and needs the whole text, with -1 starting it at the first item.
        // Tests therefore tell twin items apart by a trailing space, which makes the text unique
        // but adds no ink.
        const LRESULT index =
            SendMessageW(combo_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
        const int width = 200, height = 20;
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(info.bmiHeader), width, -height, 1, 32};
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_COMBOBOX;
        item.CtlID = kId;
        item.itemID = static_cast<UINT>(index);
        item.itemState = state;
        item.hwndItem = list_;
        item.hDC = dc;
        item.rcItem = {0, 0, width, height};
        item.itemData = static_cast<ULONG_PTR>(SendMessageW(combo_, CB_GETITEMDATA, index, 0));
        // Plays the part of the list, which asks its parent to draw an item. The reply 1 says that
        // the control drew it.
        EXPECT_EQ(SendMessageW(combo_, WM_DRAWITEM, kId, reinterpret_cast<LPARAM>(&item)), 1);
        GdiFlush();
        // Everything that differs from the window colour counts as ink. Nothing here fills the
        // bitmap beforehand, so the count relies on the control painting the item's whole
        // background.
        const COLORREF background = GetSysColor(COLOR_WINDOW);
        int ink = 0;
        for (int i = 0; i < width * height; ++i) {
            const std::uint32_t pixel = static_cast<const std::uint32_t*>(bits)[i];
            ink += RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF) != background ? 1 : 0;
        }
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
        return ink;
    }

    ControlHost host_;
    HWND combo_ = nullptr;
    HWND list_ = nullptr;
};

TEST_F(FancyCombo, ItemsWithDataAreBoldExceptInTheFieldAndInParentheses) {
    make(kBold, L"Proc:");
    add(L"Main", 0);
    add(L"Main ", 1);
    add(L"(Main", 1);
    add(L"(Main ", 0);
    ASSERT_EQ(SendMessageW(combo_, CB_GETCOUNT, 0, 0), 4);
    // Bold strokes cover more pixels, so the item with data must show more ink than its twin
    // without.
    EXPECT_GT(inkOf(L"Main "), inkOf(L"Main"));
    // The same item drawn for the closed combo's field must come out as plain as the one without
    // data.
    EXPECT_EQ(inkOf(L"Main ", ODS_COMBOBOXEDIT), inkOf(L"Main"));
    // Here the item with data is the one without the trailing space; the opening parenthesis alone
    // keeps it from being bold.
    EXPECT_EQ(inkOf(L"(Main"), inkOf(L"(Main "));
}

TEST_F(FancyCombo, WithoutTheStyleNothingIsBold) {
    make(0, L"Proc:");
    add(L"Main ", 1);
    add(L"Main", 0);
    EXPECT_EQ(inkOf(L"Main "), inkOf(L"Main"));
}

TEST_F(FancyCombo, PassesComboMessagesToItsListAndTheListsNoticesToTheParent) {
    make(0, L"Object:");
    EXPECT_EQ(add(L"beta", 0), 0);
    // Both additions return 0: "alpha" sorts before "beta" and moves it to index 1, where the
    // checks below look for it.
    EXPECT_EQ(add(L"alpha", 0), 0) << "the list is sorted";
    wchar_t text[16] = {};
    EXPECT_EQ(SendMessageW(combo_, CB_GETLBTEXTLEN, 1, 0), 4);
    EXPECT_EQ(SendMessageW(combo_, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 4);
    EXPECT_STREQ(text, L"beta");
    EXPECT_EQ(SendMessageW(combo_, CB_GETLBTEXTLEN, 7, 0), CB_ERR);
    EXPECT_EQ(SendMessageW(combo_, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"beta")), 1);

    SendMessageW(combo_, CB_SETCURSEL, 0, 0);
    SetFocus(combo_);
    EXPECT_EQ(GetFocus(), list_);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the selection is moved from 0 to 1 by a key. The
    // list notifies its parent, the combo, and the host must then see that notice under the
    // combo's id, 110.
    SendMessageW(list_, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessageW(combo_, CB_GETCURSEL, 0, 0), 1);
    bool changed = false;
    for (const Notice& notice : host_.notices) {
        changed |= notice.message == WM_COMMAND && notice.wParam == MAKEWPARAM(kId, CBN_SELCHANGE);
    }
    EXPECT_TRUE(changed);
}

TEST_F(FancyCombo, TheListStandsRightOfAShortLabel) {
    make(0, L"Object:");
    const LRESULT label = SendMessageW(combo_, kGetLabelWidth, 0, 0);
    EXPECT_GT(label, 0);
    EXPECT_EQ(listRect().left, label);
    EXPECT_EQ(listRect().right, 400);
    HDC dc = GetDC(list_);
    HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    // Measured with the font that make set, since the control's text height has to follow that
    // font.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(list_, dc);
    EXPECT_EQ(SendMessageW(combo_, kGetTextHeight, 0, 0), metrics.tmHeight);
    RECT client{};
    GetClientRect(list_, &client);
    EXPECT_EQ(SendMessageW(combo_, kGetComboHeight, 0, 0), client.bottom);
    // A drop-down list's window height holds its list, which the system rounds to whole items.
    auto droppedHeight = [&](int height) {
        SendMessageW(combo_, kSetDropHeight, 0, height);
        RECT dropped{};
        SendMessageW(combo_, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
        return dropped.bottom - dropped.top;
    };
    const LONG low = droppedHeight(150);
    const LONG high = droppedHeight(300);
    // Rounding may shorten either list, so the 150 pixels of difference are allowed to shrink by
    // just under two text heights: with a height of 13, anything above 124 passes.
    EXPECT_GT(high - low, 150 - metrics.tmHeight * 2);
    EXPECT_LE(high, 300);
}

TEST_F(FancyCombo, ALabelOfHalfTheWidthOrMoreLeavesTheListWhereItWas) {
    make(0, L"A label much wider than half of this control", 120);
    EXPECT_EQ(listRect().left, 0);
    EXPECT_EQ(listRect().right, 120);
    // Shows that the 0 above was only the starting position: a short label moves the list, and the
    // long one afterwards does not move it back.
    SetWindowTextW(combo_, L"Proc:");
    const LONG shortLabel = listRect().left;
    EXPECT_EQ(shortLabel, SendMessageW(combo_, kGetLabelWidth, 0, 0));
    SetWindowTextW(combo_, L"A label much wider than half of this control");
    EXPECT_EQ(listRect().left, shortLabel) << "the list stays where it was";
}

TEST_F(FancyCombo, AClickOnTheLabelReachesTheParent) {
    make(0, L"Object:");
    RECT combo{};
    GetWindowRect(combo_, &combo);
    const POINT label{combo.left + 5, combo.top + 5};
    // For a transparent hit the system goes on to the window beneath in the same thread, here the
    // host. WM_NCHITTEST takes screen coordinates, hence the window rectangle.
    EXPECT_EQ(SendMessageW(combo_, WM_NCHITTEST, 0, MAKELPARAM(label.x, label.y)), HTTRANSPARENT);
    EXPECT_NE(SendMessageW(combo_, WM_NCHITTEST, 0, MAKELPARAM(combo.right - 5, combo.top + 5)), HTTRANSPARENT);

    // A real click, as a person makes it.
    SetForegroundWindow(host_.window());
    SetCursorPos(label.x, label.y);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    // The click lands on whatever is under the cursor, so the host has to be in front and
    // uncovered, on a desktop that takes input.
    SendInput(2, clicks, sizeof(INPUT));
    bool reached = false;
    // Injected input arrives asynchronously, so this polls for about two seconds at most and stops
    // at the first button press logged.
    for (int wait = 0; wait < 200 && !reached; ++wait) {
        Sleep(10);
        ControlHost::pump();
        for (const Notice& notice : host_.notices) reached |= notice.message == WM_LBUTTONDOWN;
    }
    EXPECT_TRUE(reached);
}

} // namespace
