// The parameter tip: a bordered pop-up in the tooltip colours that shows one prototype, wrapped to half the work
// area's width, with the current parameter in bold. An index that names no parameter closes the tip, and the editor
// is told as it is for Hide.

#include "ide/insight/code_popups.h"
#include "ide/insight/popup_object.h"

#include "ide/controls/wnd.h"

#include "ovb/automation/about.h"
#include "ovb/interfaces.h"

#include "base/bstr.h"
#include "base/handle.h"

#include <algorithm>
#include <string>

namespace ide {
namespace {

// Displays the prototype of the call being typed and follows the caret and the current parameter.
// Show stores the text and fonts and creates a hidden window; Position measures through Layout,
// then places and reveals it. A change of Index or a Move runs Position again, and painting runs
// Layout a second time to draw. Closing goes through Close, which tells the owner by window
// message and COM event when asked to.
inline constexpr DWORD kTipStyle = WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER;
inline constexpr DISPID kTipClosedEvent = 1;

// owner_ is set while the tip is open and null once closing has begun. Position can close the tip,
// so popup_ must be tested again after calling it.
class CAutoParm final : public PopupObject<_IAutoParm> {
public:
    CAutoParm() : PopupObject(DIID__IAutoParmEvents) {
        eventMessage_ = RegisterWindowMessageW(L"Orvalex.AutoParmEvent.9");
    }
    ~CAutoParm() override { Close(false); }

    HRESULT STDMETHODCALLTYPE get_Index(LONG* value) override {
        if (!value) return E_POINTER;
        if (!popup_) return E_INVALIDARG;
        *value = index_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_Index(LONG value) override {
        if (!popup_) return E_INVALIDARG;
        // Another parameter in bold changes the widths, so the whole tip is measured and placed
        // afresh. The tip may be closed when this returns, and the result is S_OK all the same.
        if (value != index_) {
            index_ = value;
            Position();
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Show(LONGLONG ownerWindow, LONGLONG font, LONG x, LONG y, LONG lineHeight, BSTR* data,
                                   LONGLONG* result) override;
    HRESULT STDMETHODCALLTYPE Hide() override {
        Close(true);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Move(LONG x, LONG y) override {
        caret_ = {x, y};
        Position();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_Data(BSTR* value) override {
        if (!value) return E_POINTER;
        *value = nullptr;
        if (!popup_) return E_INVALIDARG;
        *value = Bstr(prototype_).detach();
        return S_OK;
    }

private:
    LRESULT popupMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
    // Measures (the rectangle's right edge is the width available, and becomes the width used) or draws.
    bool Layout(HDC dc, RECT& rect, bool measure) const;
    void Position();
    void Close(bool notify);

    GdiObject<HFONT> normal_, bold_;
    std::wstring prototype_;
    int index_ = -1;
    UINT eventMessage_ = 0;
};

HRESULT CAutoParm::Show(LONGLONG ownerWindow, LONGLONG font, LONG x, LONG y, LONG lineHeight, BSTR* data,
                        LONGLONG* result) {
    if (!result) return E_POINTER;
    *result = 0;
    const auto owner = reinterpret_cast<HWND>(ownerWindow);
    if (!IsWindow(owner) || !data || !*data) return E_INVALIDARG;
    // Has to precede the assignment of owner_, which Close clears.
    if (popup_) Close(false);
    owner_ = owner;
    normal_.reset(CreatePopupFont(owner, reinterpret_cast<HFONT>(font), FW_DONTCARE));
    bold_.reset(CreatePopupFont(owner, reinterpret_cast<HFONT>(font), FW_BOLD));
    caret_ = {x, y};
    lineHeight_ = lineHeight;
    prototype_.assign(BstrView(*data));
    index_ = -1;
    popup_ = CreatePopupWindow(*this, PopupParentOf(owner), kTipStyle, 0);
    Position();
    // Position may have closed the tip, for instance for an empty prototype; the result then stays
    // 0.
    if (popup_ && IsWindowVisible(popup_)) *result = reinterpret_cast<LONGLONG>(popup_);
    return S_OK;
}

// Measuring and drawing share this one pass so that both break lines alike. Returns whether the
// layout marked a parameter; an empty prototype gives false.
bool CAutoParm::Layout(HDC dc, RECT& rect, bool measure) const {
    if (prototype_.empty()) return false;
    const TipLayout layout = LayoutPrototype(prototype_, index_);
    const HGDIOBJ previous = SelectObject(dc, normal_.get());
    SIZE blank{};
    int x = 2, y = 1, maxX = 0, maxY = 0;
    for (const TipSegment& segment : layout.segments) {
        SelectObject(dc, segment.bold ? bold_.get() : normal_.get());
        const wchar_t* text = prototype_.data() + segment.start;
        SIZE size{};
        GetTextExtentPoint32W(dc, text, static_cast<int>(segment.length), &size);
        if (segment.extraBlanks) {
            // Measured in the segment's own font. The extra blanks only move x on; they are not
            // part of the text drawn.
            GetTextExtentPoint32W(dc, L" ", 1, &blank);
            size.cx += segment.extraBlanks * blank.cx;
        }
        // With 400 available and three segments of 150, x runs 2, 152, 302; the third would reach
        // 452, so it starts again at 2 one line down.
        if (x + size.cx > rect.right) {
            y += size.cy;
            x = 2;
        }
        if (!measure) TextOutW(dc, x, y, text, static_cast<int>(segment.length));
        x += size.cx;
        maxX = std::max<int>(maxX, x);
        maxY = std::max<int>(maxY, y + size.cy);
    }
    SelectObject(dc, previous);
    if (measure) {
        // The margin of 2 also lets the drawing pass fit what fitted here: in the example above
        // the width becomes 304, and the second segment ends at 302.
        rect.right = maxX + 2;
        rect.bottom = maxY + 1;
    }
    return layout.marked;
}

void CAutoParm::Position() {
    if (!popup_) return;
    RECT work{};
    OA_GetDesktopRect(&work, owner_);
    // Half the work area's width is the limit for wrapping; Layout replaces the bottom edge with
    // the height used.
    RECT rect{0, 0, (work.right - work.left) / 2, (work.bottom - work.top) / 2};
    const HDC dc = GetDC(popup_);
    const bool marked = Layout(dc, rect, true);
    // Given back before a possible Close, which destroys the window the DC belongs to.
    ReleaseDC(popup_, dc);
    if (!marked) {
        Close(true);
        return;
    }
    const SIZE frame = Wnd(popup_).GetFrameSize();
    rect.right += frame.cx;
    rect.bottom += frame.cy;
    POINT caret = caret_;
    ClientToScreen(owner_, &caret);
    OffsetRect(&rect, caret.x, caret.y + lineHeight_);
    KeepInWorkArea(rect, work, caret.y);
    // Needed even when the rectangle stays the same, because a different parameter may now be
    // bold.
    InvalidateRect(popup_, nullptr, TRUE);
    RECT current{};
    GetWindowRect(popup_, &current);
    // The visibility test covers a new window that happens to have the right rectangle already;
    // SW_SHOWNA then shows it without activating it.
    if (!EqualRect(&rect, &current) || !IsWindowVisible(popup_)) {
        MoveWindow(popup_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
        ShowWindow(popup_, SW_SHOWNA);
    }
}

LRESULT CAutoParm::popupMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: return 0;
    // Claims the erasing as done, since WM_PAINT fills the background itself; this avoids a
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_INFOBK));
        const COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        // The text is drawn over the background just filled, without boxes of its own.
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        RECT client{};
        GetClientRect(window, &client);
        Layout(dc, client, false);
        SetBkMode(dc, oldMode);
        SetTextColor(dc, oldText);
        EndPaint(window, &paint);
        return 0;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

void CAutoParm::Close(bool notify) {
    const HWND owner = owner_;
    if (!owner) return;
    // Cleared before the notice, so a Hide from inside it returns at once. The window and
    // prototype_ are still there then, and get_Data can be read.
    owner_ = nullptr;
    if (notify) {
        SendMessageW(owner, eventMessage_, 0, 0);
        fire(kTipClosedEvent, nullptr, 0);
    }
    destroyPopup();
    // The fonts go after the window, whose painting uses them.
    normal_.reset();
    bold_.reset();
}

} // namespace

// The caller receives the reference and has to release it.
IDispatch* CreateAutoParm() {
    ComPtr<CAutoParm> tip = MakeComObject<CAutoParm>();
    return tip ? static_cast<IDispatch*>(static_cast<_IAutoParm*>(tip.detach())) : nullptr;
}

} // namespace ide
