/*
 * Draws a row of overlapping pane tabs and turns a click on one into a command for the host.
 * measure() caches label widths and heights, and frontToBack() combines them with the host's
 * current pane order into a list of placed tabs. Painting walks that list from the back and hit
 * testing gets the same list from the front, so a click lands on the tab that is seen there. The
 * host is looked up anew each time and may be absent; the frame is then drawn without tabs.
 */
#include "base/handle.h"
#include "ide/controls/drawing.h"
#include "ide/controls/tab_geometry.h"
#include "ide/controls/tab_windows.h"
#include "ide/controls/window_state.h"
#include "ovb/ide_windows.h"

#include <array>

namespace ide {
namespace {

// The labels have consecutive resource ids, in the order of the panes.
constexpr UINT kFirstPaneLabel = 582;

// labels_ and widths_ are both indexed by the pane's number less kFirstPane, not by its position
// in the host's order.
class PaneTabBar : public WindowState {
public:
    explicit PaneTabBar(HWND window) : WindowState(window) {
        for (int i = 0; i < kPaneCount; ++i) labels_[i] = WideString::LoadResource(kFirstPaneLabel + i);
    }

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    HFONT font(TabHost* host, bool bold) const { return host ? host->uiFont(bold) : GetFont(); }
    void measure();
    // The present tabs from the front, with their places.
    int frontToBack(TabHost& host, PaneTab* tabs) const;
    void paintFrame(HDC dc) const;
    void paintTab(HDC dc, TabHost& host, const PaneTab& tab, bool active) const;
    void paint(HDC dc) const;
    LRESULT onButtonDown(POINT point) const;

    std::array<WideString, kPaneCount> labels_;
    std::array<int, kPaneCount> widths_{};
    int height_ = 0;
    int textHeight_ = 0;
};

// Measures in the bold font, which the front tab uses, so a tab keeps its width when it comes to
// the front.
void PaneTabBar::measure() {
    TabHost* host = TabHostOf(hwnd_);
    HFONT bold = font(host, true);
    for (int i = 0; i < kPaneCount; ++i) widths_[i] = TextExtent(bold, labels_[i].Text()).cx + 6;
    HDC dc = GetDC(hwnd_);
    HGDIOBJ old = SelectObject(dc, bold);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    textHeight_ = metrics.tmHeight;
    height_ = PaneTabHeight(textHeight_);
    // The height is known only after the font metrics, hence the second pass. A text 40 wide in a
    // tab 20 high gives 40 + 6 + 20 = 66; paintTab() takes half the height off each side, leaving
    // 46 for the text.
    for (int& width : widths_) width += height_;
    Invalidate(nullptr, true);
}

// The caller's array needs room for kPaneCount tabs. The result may be smaller than the host's
// count, because repeated and unknown panes are skipped.
int PaneTabBar::frontToBack(TabHost& host, PaneTab* tabs) const {
    std::array<bool, kPaneCount> present{};
    const int count = std::min(host.paneTabCount(), kPaneCount);
    std::array<int, kPaneCount> order{};
    int placed = 0;
    for (int position = 0; position < count; ++position) {
        const int index = host.paneAt(position) - kFirstPane;
        // Positions holding panes 2, 0 and 2, counted from kFirstPane, give the order 2, 0: the
        // first mention of a pane decides how far in front it is.
        if (index < 0 || index >= kPaneCount || present[index]) continue;
        present[index] = true;
        order[placed++] = index;
    }
    // The layout is given which panes are present but not their order, so bringing a pane to the
    // front changes the overlap and not the places.
    const std::array<PaneTab, 4> laid = LayPaneTabs(widths_, present, height_);
    for (int i = 0; i < placed; ++i) tabs[i] = laid[order[i]];
    return placed;
}

void PaneTabBar::paintFrame(HDC dc) const {
    const RECT client = GetClientRect();
    const int right = client.right;
    const int bottom = client.bottom;
    FillRectPalette(dc, client, UiPalette::Shadow);
    GdiObject<HPEN> dark(CreatePalettePen(PS_SOLID, 1, UiPalette::DarkShadow));
    GdiObject<HPEN> highlight(CreatePalettePen(PS_SOLID, 1, UiPalette::Highlight));
    GdiObject<HPEN> light(CreatePalettePen(PS_SOLID, 1, UiPalette::Light));
    HGDIOBJ old = SelectObject(dc, dark.get());
    DrawLine(dc, 1, bottom - 1, right - 1, bottom - 1);
    DrawLine(dc, right - 2, 0, right - 3, 1);
    DrawLine(dc, 1, 1, 1, bottom - 1);
    SelectObject(dc, highlight.get());
    DrawLine(dc, right - 1, -1, right - 2, bottom - 1);
    SelectObject(dc, light.get());
    DrawLine(dc, right - 2, bottom, right - 2, 0);
    // The pens delete themselves at the end of the function, and GDI can't delete a pen that is
    // still selected, so the old one goes back first.
    SelectObject(dc, old);
}

void PaneTabBar::paintTab(HDC dc, TabHost& host, const PaneTab& tab, bool active) const {
    const std::array<POINT, 4> shape = PaneTabCorners(tab, height_, active ? 0 : 1);
    // Holds a brush for the active tab alone. The palette brush used for the others is not handed
    // to an owner here.
    GdiObject<HBRUSH> activeFill(active ? CreateColorBrush(host.activeTabFill()) : nullptr);
    HGDIOBJ oldBrush = SelectObject(dc, active ? activeFill.get() : PaletteBrush(UiPalette::ButtonFace));
    // The fill has no border of its own. Polygon would draw all four sides, whereas the Polyline
    // below leaves the closing side open.
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, shape.data(), static_cast<int>(shape.size()));
    SelectObject(dc, oldBrush);

    const std::array<POINT, 4> outline = PaneTabCorners(tab, height_, 1);
    GdiObject<HPEN> pen(CreatePalettePen(PS_SOLID, 1, UiPalette::DarkShadow));
    SelectObject(dc, pen.get());
    Polyline(dc, outline.data(), static_cast<int>(outline.size()));
    // Restores the pen from before NULL_PEN, which the outline pen had replaced without saving.
    SelectObject(dc, oldPen);

    const WideString& label = labels_[tab.pane - kFirstPane];
    RECT area{tab.left + height_ / 2, kPaneTabTop, tab.left + tab.width - height_ / 2, kPaneTabTop + height_};
    HGDIOBJ oldFont = SelectObject(dc, host.uiFont(active));
    SIZE size{};
    GetTextExtentPoint32W(dc, label.Text(), static_cast<int>(label.Length()), &size);
    // With the tab at 10, width 66 and height 20, the area runs from 20 to 66, and a text 40 wide
    // starts at 20 + (46 - 40) / 2 = 23.
    const int x = area.left + ((area.right - area.left) - size.cx) / 2;
    // textHeight_ is the bold font's height and serves both fonts, so the labels of all tabs start
    // at the same y.
    const int y = kPaneTabTop + (height_ - textHeight_) / 2;
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldText =
        SetTextColor(dc, active ? ResolveColor(host.activeTabText()) : PaletteColor(UiPalette::ButtonText));
    ExtTextOutW(dc, x, y, ETO_CLIPPED, &area, label.Text(), static_cast<UINT>(label.Length()), nullptr);
    SetTextColor(dc, oldText);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

void PaneTabBar::paint(HDC dc) const {
    paintFrame(dc);
    TabHost* host = TabHostOf(hwnd_);
    if (!host) return;
    PaneTab tabs[kPaneCount];
    const int count = frontToBack(*host, tabs);
    // From the back to the front, so that each tab covers part of the ones behind it. The
    // frontmost, at index 0, is the active one.
    for (int i = count - 1; i >= 0; --i) paintTab(dc, *host, tabs[i], i == 0);
}

LRESULT PaneTabBar::onButtonDown(POINT point) const {
    TabHost* host = TabHostOf(hwnd_);
    if (!host) return 0;
    // Happens on any left click in the bar, even one that misses the tabs.
    host->showDefaultStatus();
    PaneTab tabs[kPaneCount];
    const int count = frontToBack(*host, tabs);
    // PaneTabAt gives 0 for a point on no tab; anything else is the pane's own number, which is
    // added to the command base.
    if (const int pane = PaneTabAt(tabs, count, height_, point)) host->dispatchCommand(pane + kShowPaneCommandBase);
    return 0;
}

LRESULT PaneTabBar::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT forwarded = 0;
    if (PreDispatchInput(message, wParam, lParam, forwarded)) return forwarded;

    switch (static_cast<PaneTabMessage>(message)) {
    case PaneTabMessage::GetHeight: return height_;
    case PaneTabMessage::Measure: measure(); return 0;
    }
    // Swallowed before the default handling, which would turn a right-button release into a
    // context menu request.
    if (IsRightOrMiddleButtonMessage(message)) return 0;
    switch (message) {
    // The first measurement. If there is no host yet, font() falls back to the window's own font,
    // and the Measure message repeats the work later.
    case WM_CREATE: measure(); return 0;
    case WM_LBUTTONDOWN: return onButtonDown(PointFromLParam(lParam));
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_ERASEBKGND: return 0;
    case WM_PRINTCLIENT:
    case WM_PAINT: PaintClient(hwnd_, wParam, UiPalette::Shadow, [this](HDC dc) { paint(dc); }); return 0;
    default: return DefWindowProc(message, wParam, lParam);
    }
}

} // namespace

const WindowClassRow kPaneTabBarClass{L"OrvalexTabbar.9", 0, 8, TabBarWindowProc};

} // namespace ide

LRESULT CALLBACK TabBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::StatefulWindowProc<ide::PaneTabBar>(window, message, wParam, lParam);
}
