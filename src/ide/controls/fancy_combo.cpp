/*
 * Shows a label and an owner-drawn drop-down list as one window. The wrapper creates a standard
 * combo box in WM_CREATE and keeps its handle in child_; the list holds the font, the items and
 * the selection, while the wrapper holds the label and paints it. The label's width depends on the
 * wrapper's text and the list's font, so a change of size, text or font ends in layout(), which
 * moves the list. Drawing and measuring requests travel the other way, from the list up to
 * handleMessage.
 */
#include "ide/controls/fancy_combo.h"

#include "base/handle.h"
#include "ide/attach.h"
#include "ide/controls/drawing.h"
#include "ide/controls/window_state.h"
#include "ovb/ide_windows.h"

namespace ide {
namespace {

// CBS_HASSTRINGS makes an owner-drawn list keep its own copy of each text. CBS_SORT can then order
// the items by text, and drawItem and getItemText can read them back.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | CBS_DROPDOWNLIST |
                              CBS_OWNERDRAWFIXED | CBS_SORT | CBS_HASSTRINGS;
static_assert(kChildStyle == 0x54200313);
constexpr int kItemTextLeft = 3;
// The combo box messages, which go on to the list.
constexpr UINT kFirstComboMessage = 320;
constexpr UINT kLastComboMessage = 353;

struct FontMetrics {
    int height = 0;
    int averageWidth = 0;
};

// Without a device context both numbers stay 0. The old font goes back in before the release,
// since the context must not be returned with a foreign font selected.
FontMetrics MetricsOf(HWND window, HFONT font) {
    FontMetrics result;
    HDC dc = GetDC(window);
    if (!dc) return result;
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    if (GetTextMetricsW(dc, &metrics)) result = {metrics.tmHeight, metrics.tmAveCharWidth};
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    return result;
}

class FancyCombo : public WindowState {
public:
    explicit FancyCombo(HWND window) : WindowState(window) {}

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    Wnd child() const { return Wnd(child_); }
    HFONT childFont() const { return child().GetFont(); }
    // Measured in the list's font, in which the label is also drawn: a text 60 wide with an
    // average character of 6 gives 60 + 2 * 6 = 72.
    int labelWidth() const {
        const WideString label = GetText();
        return TextExtent(childFont(), label.Text()).cx + 2 * MetricsOf(hwnd_, childFont()).averageWidth;
    }
    // The list's outer rectangle, turned from screen coordinates into the wrapper's client
    // coordinates, which layout() and the hit test work in.
    RECT childRect() const {
        RECT rect = child().GetWindowRect();
        ScreenToClient(rect);
        return rect;
    }

    bool create(const CREATESTRUCTW& create);
    void layout(int width, int height);
    void paint(HDC dc) const;
    LRESULT drawItem(const DRAWITEMSTRUCT& item) const;
    LRESULT forwardMouse(UINT message, WPARAM wParam, LPARAM lParam) const;
    LRESULT addString(LPARAM text) const;
    LRESULT getItemText(WPARAM index, void* buffer, bool lengthOnly) const;

    HWND child_ = nullptr;
};

// The list starts with the wrapper's full size. A false result makes WM_CREATE return -1, which
// makes the creation of the wrapper fail as well.
bool FancyCombo::create(const CREATESTRUCTW& create) {
    child_ = CreateWindowExW(0, L"ComboBox", L"", kChildStyle, 0, 0, create.cx, create.cy, hwnd_,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(GetId())), create.hInstance, nullptr);
    return child_ != nullptr;
}

// With a width, the list reaches to it and starts after the label (unless the label takes half the width or more);
// with a height, the list's window becomes that high.
void FancyCombo::layout(int width, int height) {
    // A negative width or height means that this dimension stays as it is. Size, text and font
    // messages can come while there is no list, and then there is nothing to move.
    if (!child_) return;
    RECT rect = childRect();
    if (width >= 0) {
        rect.right = width;
        const int label = labelWidth();
        // With width 200, a label of 72 is below 100 and the list starts at 72. A label of 110
        // leaves the left edge where it already was.
        if (label < width / 2) rect.left = label;
    }
    if (height >= 0) rect.bottom = rect.top + height;
    child().MoveTo(rect, true);
    Invalidate(nullptr, true);
}

// Fills the whole client area first, because WM_ERASEBKGND does nothing here. The label is centred
// vertically: in a client height of 24, a text 16 high starts at 4.
void FancyCombo::paint(HDC dc) const {
    const RECT client = GetClientRect();
    FillRectPalette(dc, client, UiPalette::ButtonFace);
    const WideString label = GetText();
    // The label starts one average character of the device context's own font in.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const HFONT font = childFont();
    const int height = TextExtent(font, label.Text()).cy;
    DrawTextTransparent(dc, font, metrics.tmAveCharWidth, (client.bottom - height) / 2, label.Text());
}

LRESULT FancyCombo::drawItem(const DRAWITEMSTRUCT& item) const {
    const Wnd list(item.hwndItem);
    const WideString text = list.GetItemTextByMessage(CB_GETLBTEXTLEN, CB_GETLBTEXT, item.itemID);
    // GetLong reads the wrapper's style, not the list's: the bold flag belongs to the wrapper.
    const bool bold = (GetLong(GWL_STYLE) & kFancyComboBold) && item.itemData != 0 &&
                      !(item.itemState & ODS_COMBOBOXEDIT) && text.FirstChar() != L'(';
    HFONT font = list.GetFont();
    // Owns the bold font until the function ends, after the old font has been selected back. If it
    // can't be created, the item is drawn in the list's normal font.
    GdiObject<HFONT> boldFont;
    if (bold) {
        LOGFONTW log{};
        GetObjectW(font, sizeof(log), &log);
        log.lfWeight = FW_BOLD;
        boldFont.reset(CreateFontIndirectW(&log));
        if (boldFont) font = boldFont.get();
    }
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    HDC dc = item.hDC;
    HGDIOBJ oldFont = SelectObject(dc, font);
    const COLORREF oldText = SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const COLORREF oldBack = SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const RECT& rect = item.rcItem;
    const int y = rect.top + ((rect.bottom - rect.top) - metrics.tmHeight) / 2;
    // ETO_OPAQUE fills the row with the background colour in the same call, so an empty text still
    // clears what was there before.
    ExtTextOutW(dc, rect.left + kItemTextLeft, y, ETO_OPAQUE | ETO_CLIPPED, &rect, text.Text(),
                static_cast<UINT>(text.Length()), nullptr);
    // DrawFocusRect inverts pixels, so it has to follow the fill, which would otherwise wipe it
    // out.
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &rect);
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    SelectObject(dc, oldFont);
    return 1;
}

// Button messages that the pre-dispatch did not take still go to the parent, with the point in its coordinates.
LRESULT FancyCombo::forwardMouse(UINT message, WPARAM wParam, LPARAM lParam) const {
    HWND parent = GetParent();
    if (!parent) return 0;
    POINT point = PointFromLParam(lParam);
    // A click at (5, 6) in a wrapper whose client area starts at (10, 20) in the parent's arrives
    // there as (15, 26).
    MapWindowPoints(hwnd_, parent, &point, 1);
    const HWND previous = EnterForwarding();
    const LRESULT result = SendMessageW(parent, message, wParam, LParamFromPoint(point));
    LeaveForwarding(previous);
    return result;
}

// The converted text lives until the list has answered. The result is the list's own: the new
// index, which depends on the sort order, or a negative error code.
LRESULT FancyCombo::addString(LPARAM text) const {
    const WideString item = TextFromBuffer(reinterpret_cast<const void*>(text));
    return child().SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.Text()));
}

LRESULT FancyCombo::getItemText(WPARAM index, void* buffer, bool lengthOnly) const {
    // Asked first so that an index outside the list comes back as CB_ERR instead of looking like
    // an item with no text.
    if (child().SendMessage(CB_GETLBTEXTLEN, index) == CB_ERR) return CB_ERR;
    const WideString text = child().GetItemTextByMessage(CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
    if (lengthOnly) return TextToBuffer(text.Text(), 0, nullptr);
    // The caller's buffer is as large as the length it asked for, in either character set.
    return TextToBuffer(text.Text(), text.Length() * 2 + 2, buffer);
}

LRESULT FancyCombo::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT forwarded = 0;
    if (PreDispatchInput(message, wParam, lParam, forwarded)) return forwarded;
    // The range runs from the left button's press to the middle button's double click. Mouse moves
    // lie just below it and the wheel just above, so both go on to the code below.
    if (message >= WM_LBUTTONDOWN && message <= WM_MBUTTONDBLCLK) return forwardMouse(message, wParam, lParam);

    // The enumeration has a fixed underlying type, so the cast holds for message numbers it
    // doesn't name; these match no case and reach the next switch.
    switch (static_cast<FancyComboMessage>(message)) {
    case FancyComboMessage::GetTextHeight: return MetricsOf(hwnd_, childFont()).height;
    case FancyComboMessage::GetComboHeight: return child().GetClientRect().bottom;
    case FancyComboMessage::SetDropHeight: layout(-1, static_cast<int>(lParam)); return 0;
    case FancyComboMessage::GetLabelWidth: return labelWidth();
    }

    switch (message) {
    case WM_CREATE: return create(*reinterpret_cast<const CREATESTRUCTW*>(lParam)) ? 0 : -1;
    case WM_DESTROY:
        // child_ is cleared before the list is destroyed, so messages that arrive during its
        // destruction find no list.
        if (child_) DestroyWindow(std::exchange(child_, nullptr));
        return 0;
    case WM_SETFOCUS:
        // The wrapper passes the focus on, so keyboard input goes to the list.
        if (child_) SetFocus(child_);
        return 0;
    case WM_ERASEBKGND: return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps{};
        if (HDC dc = BeginPaint(hwnd_, &ps)) paint(dc);
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_PRINTCLIENT: paint(reinterpret_cast<HDC>(wParam)); return 0;
    case WM_SIZE: layout(LOWORD(lParam), -1); return DefWindowProc(message, wParam, lParam);
    case WM_SETTEXT: {
        // A new label may move the list.
        const LRESULT result = DefWindowProc(message, wParam, lParam);
        layout(GetClientRect().right, -1);
        return result;
    }
    case WM_SETFONT: {
        // The font is kept by the list alone; childFont() asks for it there. The layout follows
        // because the label's width changes with the font.
        const LRESULT result = child().SendMessage(message, wParam, lParam);
        layout(GetClientRect().right, -1);
        return result;
    }
    case WM_MEASUREITEM:
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight =
            static_cast<UINT>(MetricsOf(hwnd_, childFont()).height);
        return 1;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        // An item number of -1 stands for an empty list or no selection, so there is no text to
        // fetch.
        if (item.itemID == static_cast<UINT>(-1)) return DefWindowProc(message, wParam, lParam);
        return drawItem(item);
    }
    case WM_SETCURSOR:
        if (HWND parent = GetParent()) return SendMessageW(parent, message, wParam, lParam);
        return DefWindowProc(message, wParam, lParam);
    case WM_COMMAND:
        // The notification passes unchanged. Its low word holds the list's id, which equals the
        // wrapper's, while lParam still holds the list's handle.
        if (HWND parent = GetParent()) SendMessageW(parent, message, wParam, lParam);
        return 0;
    case WM_NCHITTEST: {
        POINT point = PointFromLParam(lParam);
        ScreenToClient(point);
        const RECT rect = childRect();
        // Outside the list the wrapper lets the mouse through, so a click on the label reaches the
        // window beneath it in the same thread, such as the parent.
        if (!PtInRect(&rect, point)) return HTTRANSPARENT;
        return DefWindowProc(message, wParam, lParam);
    }
    // These three carry or return text in the caller's character set and need a conversion, so
    // they are caught before the default branch hands the rest of the combo range to the list as
    // it is.
    case CB_ADDSTRING: return addString(lParam);
    case CB_GETLBTEXTLEN: return getItemText(wParam, nullptr, true);
    case CB_GETLBTEXT: return getItemText(wParam, reinterpret_cast<void*>(lParam), false);
    default:
        if (message >= kFirstComboMessage && message <= kLastComboMessage)
            return child().SendMessage(message, wParam, lParam);
        return DefWindowProc(message, wParam, lParam);
    }
}

} // namespace

const WindowClassRow kFancyComboClass{L"OrvalexFancyCombobox.9", 0, 8, FancyComboboxWindowProc};

} // namespace ide

LRESULT CALLBACK FancyComboboxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::StatefulWindowProc<ide::FancyCombo>(window, message, wParam, lParam);
}
