#include "ide/controls/drawing.h"
#include "ide/controls/tab_geometry.h"
#include "ide/controls/tab_windows.h"
#include "ide/controls/window_layer.h"
#include "ide/controls/wnd.h"
#include "unit/ide/controls/ide_attached.h"

#include <gtest/gtest.h>

#include <vector>

namespace ide {
namespace {

TEST(TabGeometry, PaneTabsOverlapTheirNeighbours) {
    const auto tabs = LayPaneTabs({60, 50, 40, 70}, {true, true, true, true}, 20);
    EXPECT_EQ(tabs[0].left, 10);
    EXPECT_EQ(tabs[1].left, 10 + 60 - 10 - 2);
    EXPECT_EQ(tabs[2].left, 58 + 50 - 12);
    EXPECT_EQ(tabs[3].pane, 105);
    // A pane without a tab takes no place.
    const auto three = LayPaneTabs({60, 50, 40, 70}, {true, false, true, true}, 20);
    EXPECT_EQ(three[1].pane, 0);
    EXPECT_EQ(three[2].left, 10 + 60 - 12);
}

TEST(TabGeometry, AClickHitsTheFrontTabBetweenItsSlantedSides) {
    const auto tabs = LayPaneTabs({60, 50, 40, 70}, {true, true, true, true}, 20);
    // Watch in front of Immediate, where the two overlap at the bottom.
    const PaneTab watchFirst[] = {tabs[1], tabs[0], tabs[2], tabs[3]};
    const PaneTab immediateFirst[] = {tabs[0], tabs[1], tabs[2], tabs[3]};
    const POINT overlap{62, 4 + 19};
    EXPECT_EQ(PaneTabAt(watchFirst, 4, 20, overlap), 103);
    EXPECT_EQ(PaneTabAt(immediateFirst, 4, 20, overlap), 102);
    // Above the tabs' top, below their bottom and on a slant's outer side nothing is hit.
    EXPECT_EQ(PaneTabAt(immediateFirst, 4, 20, POINT{30, 2}), 0);
    EXPECT_EQ(PaneTabAt(immediateFirst, 4, 20, POINT{30, 24}), 0);
    EXPECT_EQ(PaneTabAt(immediateFirst, 4, 20, POINT{12, 5}), 0);
    EXPECT_EQ(PaneTabAt(immediateFirst, 4, 20, POINT{20, 5}), 102);
}

TEST(TabGeometry, TheTabHeightIsEven) {
    for (int text = 8; text < 20; ++text) {
        EXPECT_EQ(PaneTabHeight(text) % 2, 0) << text;
        EXPECT_GE(PaneTabHeight(text), text + 5) << text;
    }
}

TEST(TabGeometry, SheetTabsShareTheirBorders) {
    const RECT second = SheetTabRect(2, 15, 16);
    EXPECT_EQ(second.top, 16);
    EXPECT_EQ(second.bottom, 33);
    EXPECT_EQ(second.right, 16);
    EXPECT_EQ(SheetTabAt(POINT{5, 20}, 15, 16, 3), 2);
    EXPECT_EQ(SheetTabAt(POINT{5, 3 * 16 + 2}, 15, 16, 3), 0) << "below the last tab";
    EXPECT_EQ(SheetTabAt(POINT{0, 20}, 15, 16, 3), 0);
    EXPECT_EQ(SheetTabAt(POINT{15, 20}, 15, 16, 3), 0);
    EXPECT_EQ(SheetTabAt(POINT{5, 0}, 15, 16, 3), 0);
}

// A frame sees its controls' input first, and passes what it does not want back to the control.
LRESULT CALLBACK FrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const bool input =
        (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
    if (HWND control = ForwardingMark(); input && control) {
        POINT point = PointFromLParam(lParam);
        if (message >= WM_MOUSEFIRST) MapWindowPoints(window, control, &point, 1);
        return SendMessageW(control, message, wParam, message >= WM_MOUSEFIRST ? LParamFromPoint(point) : lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The frame as the tab windows see it.
class FakeFrame : public TabHost {
public:
    FakeFrame() {
        EnsureIdeAttached();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = FrameProcedure;
        windowClass.hInstance = ThisModule();
        windowClass.lpszClassName = L"IdeTestFrame";
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, L"IdeTestFrame", L"", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr,
                                  ThisModule(), nullptr);
        current = this;
        SetTabHostLookup([](HWND parent) -> TabHost* {
            return current && parent == current->window_ ? static_cast<TabHost*>(current) : nullptr;
        });
    }
    FakeFrame(const FakeFrame&) = delete;
    FakeFrame& operator=(const FakeFrame&) = delete;
    ~FakeFrame() {
        DestroyWindow(window_);
        SetTabHostLookup(nullptr);
        current = nullptr;
        DeleteObject(bold_);
    }
    HWND child(const wchar_t* className, int width, int height) const {
        return CreateWindowExW(0, className, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height, window_, nullptr,
                               ThisModule(), nullptr);
    }

    HFONT uiFont(bool bold) override { return bold ? bold_ : normal_; }
    int paneTabCount() override { return static_cast<int>(panes.size()); }
    int paneAt(int position) override { return panes[position]; }
    int sheetCount() override { return sheets; }
    int currentSheet() override { return current_sheet; }
    ColorValue activeTabFill() override { return 0x00FFFF; }
    ColorValue activeTabText() override { return 0x800000; }
    WideString sheetCaption(int sheet) override { return WideString(L"Module" + std::to_wstring(sheet)); }
    void showDefaultStatus() override { ++statusShown; }
    void dispatchCommand(int command) override { commands.push_back(command); }

    std::vector<int> panes = {103, 102, 104, 105};
    int sheets = 3;
    int current_sheet = 2;
    int statusShown = 0;
    std::vector<int> commands;

private:
    static inline FakeFrame* current = nullptr;
    HWND window_ = nullptr;
    HFONT normal_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HFONT bold_ = [] {
        LOGFONTW log{};
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(log), &log);
        log.lfWeight = FW_BOLD;
        return CreateFontIndirectW(&log);
    }();
};

COLORREF PixelOf(HWND window, int x, int y) {
    RECT client{};
    GetClientRect(window, &client);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    const COLORREF pixel = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return pixel;
}

TEST(PaneTabBar, AClickOnATabShowsItsPane) {
    FakeFrame frame;
    HWND bar = frame.child(L"OrvalexTabbar.9", 400, 30);
    ASSERT_NE(bar, nullptr);
    const int height = static_cast<int>(SendMessageW(bar, 1024, 0, 0));
    EXPECT_EQ(height % 2, 0);
    EXPECT_GT(height, 6);

    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(height / 2 + height, 4 + height / 2));
    EXPECT_EQ(frame.statusShown, 1);
    EXPECT_EQ(frame.commands, std::vector<int>{341});
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(height + 10, 2));
    EXPECT_EQ(frame.statusShown, 2);
    EXPECT_EQ(frame.commands.size(), 1u);
    SendMessageW(bar, 1025, 0, 0);
    EXPECT_EQ(SendMessageW(bar, 1024, 0, 0), height);
    DestroyWindow(bar);
}

TEST(PaneTabBar, TheActiveTabIsDrawnInFrontInTheFramesColour) {
    FakeFrame frame;
    HWND bar = frame.child(L"OrvalexTabbar.9", 400, 30);
    const int height = static_cast<int>(SendMessageW(bar, 1024, 0, 0));
    // Watch is active: a point inside its tab shows the fill colour, the background the shadow colour.
    RECT client{};
    GetClientRect(bar, &client);
    EXPECT_EQ(PixelOf(bar, client.right - 5, 4 + height / 2), GetSysColor(COLOR_BTNSHADOW));
    frame.commands.clear();
    for (int x = 0; x < client.right; ++x) {
        if (PixelOf(bar, x, 4 + height - 2) != RGB(0xFF, 0xFF, 0)) continue;
        SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 4 + height - 2));
        break;
    }
    EXPECT_EQ(frame.commands, std::vector<int>{342});
    DestroyWindow(bar);
}

TEST(SheetTabs, ClicksShowAndCloseSheets) {
    FakeFrame frame;
    HWND tabs = frame.child(L"OrvalexSheetTabs.9", 20, 200);
    ASSERT_NE(tabs, nullptr);
    const int width = static_cast<int>(SendMessageW(tabs, 1024, 0, 0));
    EXPECT_GT(width, 2);
    SIZE digits{};
    HDC dc = GetDC(tabs);
    HGDIOBJ old = SelectObject(dc, frame.uiFont(false));
    GetTextExtentPoint32W(dc, L"00", 2, &digits);
    SelectObject(dc, old);
    ReleaseDC(tabs, dc);
    EXPECT_EQ(width, digits.cx + 1);
    const int height = digits.cy + 3;

    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, height + 3));
    EXPECT_EQ(GetCapture(), tabs);
    SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(3, height + 3));
    EXPECT_NE(GetCapture(), tabs);
    SendMessageW(tabs, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 2 * height + 3));
    EXPECT_EQ(frame.commands, (std::vector<int>{379, 380, 305}));
    SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3 * height + 3));
    SendMessageW(tabs, WM_LBUTTONUP, 0, MAKELPARAM(3, 3 * height + 3));
    EXPECT_EQ(frame.commands.size(), 3u) << "below the last tab";

    // The current sheet's tab is filled with the frame's colour, the others with the face colour.
    EXPECT_EQ(PixelOf(tabs, width / 2, height + height / 2 + 3), RGB(0xFF, 0xFF, 0));
    EXPECT_EQ(PixelOf(tabs, 3, 2 * height + 4), GetSysColor(COLOR_BTNFACE));
    DestroyWindow(tabs);
}

TEST(SheetTabs, TooltipsShowTheSheetsCaption) {
    FakeFrame frame;
    HWND tabs = frame.child(L"OrvalexSheetTabs.9", 20, 200);
    NMTTDISPINFOW request{};
    request.hdr = {nullptr, 2, TTN_GETDISPINFOW};
    SendMessageW(tabs, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_STREQ(request.lpszText, L"Module2");
    request.hdr.idFrom = 7;
    SendMessageW(tabs, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_STREQ(request.lpszText, L"");
    DestroyWindow(tabs);
}

TEST(TabWindows, WithoutAFrameTheyOnlyPaint) {
    EnsureIdeAttached();
    HWND top = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPED, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    HWND bar =
        CreateWindowExW(0, L"OrvalexTabbar.9", L"", WS_CHILD, 0, 0, 200, 30, top, nullptr, ThisModule(), nullptr);
    HWND tabs =
        CreateWindowExW(0, L"OrvalexSheetTabs.9", L"", WS_CHILD, 0, 40, 20, 100, top, nullptr, ThisModule(), nullptr);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(tabs, nullptr);
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 10));
    SendMessageW(tabs, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_EQ(PixelOf(tabs, 3, 3), GetSysColor(COLOR_BTNFACE));
    DestroyWindow(top);
}

} // namespace
} // namespace ide
