/*
 * Draws a column of numbered sheet tabs, turns clicks into host commands and supplies captions for
 * their tooltips. measure() sets the size of one tab, and painting, hit testing and tooltip areas
 * all derive from it, so it has to run before them. Tab numbers start at 1, and 0 means no tab.
 * The host owns the sheets: their count, captions and the current one are asked for when needed,
 * while UpdateTab messages keep the tooltip's tools in step.
 */
#include "base/handle.h"
#include "ide/controls/drawing.h"
#include "ide/controls/tab_geometry.h"
#include "ide/controls/tab_windows.h"
#include "ide/controls/window_state.h"
#include "ovb/ide_windows.h"

#include <commctrl.h>

namespace ide {
namespace {

// Labels are a single digit, so tabs from 10 on are drawn blank.
constexpr int kLabelledTabs = 9;
constexpr WPARAM kUpdateErase = 0x1;
// On its own this flag adds the tab's tool. Together with kUpdateErase it removes it, so 0x2
// announces a new tab and 0x3 one that has gone.
constexpr WPARAM kUpdateTool = 0x2;

class SheetTabs : public WindowState {
public:
    using WindowState::WindowState;

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void measure();
    void setTool(int tab, bool add) const;
    void paintTab(HDC dc, TabHost& host, int tab, bool last) const;
    void paint(HDC dc) const;
    // Gives 0 both for a point on no tab and for a missing host, so callers need a single test.
    int tabAt(LPARAM lParam) const {
        TabHost* host = TabHostOf(hwnd_);
        return host ? SheetTabAt(PointFromLParam(lParam), width_, height_, host->sheetCount()) : 0;
    }
    void dispatch(int command) const {
        if (TabHost* host = TabHostOf(hwnd_)) host->dispatchCommand(command);
    }

    int width_ = 0;
    int height_ = 0;
    HWND tooltip_ = nullptr;
};

void SheetTabs::measure() {
    TabHost* host = TabHostOf(hwnd_);
    // Two digits set the size of every tab. If "00" measures 14 by 16, a tab is 15 wide and 19
    // high.
    const SIZE size = TextExtent(host ? host->uiFont(false) : GetFont(), L"00");
    width_ = size.cx + 1;
    height_ = size.cy + 3;
    Invalidate(nullptr, true);
}

void SheetTabs::setTool(int tab, bool add) const {
    if (!tooltip_) return;
    TTTOOLINFOW tool{};
    tool.cbSize = kToolInfoSize;
    tool.hwnd = hwnd_;
    // The tab number is the tool's id. Together with the window it identifies the tool when it is
    // deleted, and it comes back in idFrom when the tooltip asks for text.
    tool.uId = static_cast<UINT_PTR>(tab);
    tool.rect = SheetTabRect(tab, width_, height_);
    // The tooltip asks for the text each time through WM_NOTIFY, so a changed caption needs no
    // update here.
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(tooltip_, add ? TTM_ADDTOOLW : TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void SheetTabs::paintTab(HDC dc, TabHost& host, int tab, bool last) const {
    const RECT r = SheetTabRect(tab, width_, height_);
    const bool active = tab == host.currentSheet();
    RECT fill = r;
    // In a tab 15 wide and 19 high at the origin, the inactive fill ends up as 2, 2, 13, 18 and
    // the active one as 2, 2, 15, 18. The active tab thus reaches the right edge, where it joins
    // the sheet.
    if (!active) fill.right -= 2;
    InflateRect(&fill, -2, -2);
    fill.right += 2;
    fill.bottom += 1;
    GdiObject<HBRUSH> activeBrush(active ? CreateColorBrush(host.activeTabFill()) : nullptr);
    FillRectBrush(dc, fill, active ? activeBrush.get() : PaletteBrush(UiPalette::ButtonFace));

    GdiObject<HPEN> shadow(CreatePalettePen(PS_SOLID, 1, UiPalette::Shadow));
    HGDIOBJ oldPen = SelectObject(dc, shadow.get());
    // Runs from the top right round the left side to the bottom, cutting the corners. The right
    // side stays open.
    const POINT outer[] = {{r.right - 3, r.top}, {2, r.top}, {0, r.top + 2}, {0, r.bottom - 3}, {2, r.bottom - 1}};
    Polyline(dc, outer, 5);
    // Declared outside the block because the pen stays selected after it, until the dark pen
    // replaces it. A pen destroyed while still selected would not be freed.
    GdiObject<HPEN> closing;
    // Only the last tab gets a bottom line here; the others have a tab following them.
    if (last) {
        closing.reset(active ? CreatePen(PS_SOLID, 1, ResolveColor(host.activeTabFill()))
                             : CreatePalettePen(PS_SOLID, 1, UiPalette::Window));
        SelectObject(dc, closing.get());
        DrawLine(dc, 2, r.bottom - 1, r.right - 3, r.bottom - 1);
    }
    GdiObject<HPEN> dark(CreatePalettePen(PS_SOLID, 1, UiPalette::DarkShadow));
    SelectObject(dc, dark.get());
    // The active tab's inner lines run one pixel further right than an inactive tab's, at the top
    // and at the bottom.
    const POINT inner[] = {{r.right - 3 - (active ? 0 : 1), r.top + 1},
                           {2, r.top + 1},
                           {1, r.top + 2},
                           {1, r.bottom - 3},
                           {2, r.bottom - 2}};
    Polyline(dc, inner, 5);
    GdiObject<HPEN> light(CreatePalettePen(PS_SOLID, 1, UiPalette::Light));
    SelectObject(dc, light.get());
    DrawLine(dc, 2, r.bottom - 2, r.right - 3 + (active ? 1 : 0), r.bottom - 2);
    SelectObject(dc, oldPen);

    if (tab > kLabelledTabs) return;
    // Tab 3 gives the character "3"; the return above keeps the sum within the digits.
    const wchar_t digit[] = {static_cast<wchar_t>(L'0' + tab), L'\0'};
    HGDIOBJ oldFont = SelectObject(dc, host.uiFont(false));
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldText =
        SetTextColor(dc, active ? ResolveColor(host.activeTabText()) : PaletteColor(UiPalette::ButtonText));
    ExtTextOutW(dc, r.right / 4, r.top + 2, ETO_CLIPPED, &r, digit, 1, nullptr);
    SetTextColor(dc, oldText);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

// Background and right border come first and need no host. The tabs are then drawn over them.
void SheetTabs::paint(HDC dc) const {
    const RECT client = GetClientRect();
    FillRectPalette(dc, client, UiPalette::ButtonFace);
    GdiObject<HPEN> dark(CreatePalettePen(PS_SOLID, 1, UiPalette::DarkShadow));
    GdiObject<HPEN> shadow(CreatePalettePen(PS_SOLID, 1, UiPalette::Shadow));
    HGDIOBJ oldPen = SelectObject(dc, dark.get());
    DrawLine(dc, client.right - 1, 1, client.right - 1, client.bottom - 1);
    SelectObject(dc, shadow.get());
    DrawLine(dc, client.right, 0, client.right - 2, 0);
    DrawLine(dc, client.right - 2, 0, client.right - 2, client.bottom);
    SelectObject(dc, oldPen);

    TabHost* host = TabHostOf(hwnd_);
    if (!host) return;
    const int sheets = host->sheetCount();
    for (int tab = 1; tab <= sheets; ++tab) paintTab(dc, *host, tab, tab == sheets);
}

LRESULT SheetTabs::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT forwarded = 0;
    if (PreDispatchInput(message, wParam, lParam, forwarded)) return forwarded;
    // The tools are added without TTF_SUBCLASS, so the tooltip sees no mouse messages unless they
    // are relayed. This comes before the right and middle buttons are dropped below.
    if (message >= WM_MOUSEFIRST && message <= WM_MBUTTONUP) RelayToTooltip(tooltip_, hwnd_, message, wParam, lParam);

    switch (static_cast<SheetTabMessage>(message)) {
    case SheetTabMessage::GetWidth: return width_;
    case SheetTabMessage::UpdateTab: {
        const int tab = static_cast<int>(lParam);
        const RECT rect = SheetTabRect(tab, width_, height_);
        Invalidate(&rect, (wParam & kUpdateErase) != 0);
        // setTool() takes the opposite of the erase flag: a tab that is being erased loses its
        // tool.
        if (wParam & kUpdateTool) setTool(tab, (wParam & kUpdateErase) == 0);
        return 0;
    }
    case SheetTabMessage::SetTooltips:
        // The handle must be stored before setTool(), which does nothing without it. Tab 1 is
        // registered here, and further tabs through UpdateTab.
        tooltip_ = reinterpret_cast<HWND>(wParam);
        setTool(1, true);
        return 0;
    case SheetTabMessage::Measure: measure(); return 0;
    }
    if (IsRightOrMiddleButtonMessage(message)) return 0;
    switch (message) {
    case WM_CREATE: measure(); return 0;
    case WM_LBUTTONDOWN:
        // With the capture the button's release arrives here even when the mouse has left the
        // window.
        SetCapture(hwnd_);
        if (const int tab = tabAt(lParam)) dispatch(kShowSheetCommandBase + tab);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (const int tab = tabAt(lParam)) {
            // The close command carries no tab number, so the clicked sheet is shown first to make
            // it the one that closes.
            dispatch(kShowSheetCommandBase + tab);
            dispatch(kCloseCommand);
        }
        return 0;
    case WM_LBUTTONUP:
        // The command sent on the press may have given the capture to another window, which must
        // keep it.
        if (GetCapture() == hwnd_) ReleaseCapture();
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == hwnd_) ReleaseCapture();
        return 0;
    case WM_ERASEBKGND: return 0;
    case WM_NOTIFY: {
        auto& header = *reinterpret_cast<NMHDR*>(lParam);
        if (!IsTooltipTextRequest(header)) return 0;
        TabHost* host = TabHostOf(hwnd_);
        const int tab = static_cast<int>(header.idFrom);
        // The tool may outlast its sheet, or the host may be gone. The number is therefore checked
        // against the current count, and the text is empty if it doesn't fit.
        const WideString caption =
            host && tab >= 1 && tab <= host->sheetCount() ? host->sheetCaption(tab) : WideString();
        SetTooltipText(header, caption.Text());
        return 0;
    }
    case WM_PRINTCLIENT:
    case WM_PAINT: PaintClient(hwnd_, wParam, UiPalette::ButtonFace, [this](HDC dc) { paint(dc); }); return 0;
    default: return DefWindowProc(message, wParam, lParam);
    }
}

} // namespace

// Without CS_DBLCLKS the system would send a second plain press instead of WM_LBUTTONDBLCLK, and
// no sheet would close.
const WindowClassRow kSheetTabsClass{L"OrvalexSheetTabs.9", CS_DBLCLKS, 8, SheetTabsWindowProc};

} // namespace ide

LRESULT CALLBACK SheetTabsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::StatefulWindowProc<ide::SheetTabs>(window, message, wParam, lParam);
}
