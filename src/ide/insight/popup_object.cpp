/*
 * Backs pop-up windows with one shared window class and gives their owning objects
 * connection-point events. CreatePopupWindow passes the owner as the creation parameter;
 * PopupWindowState picks it up at WM_NCCREATE and forwards messages to it until WM_NCDESTROY. The
 * remaining window helpers find the top window, make the font and place the rectangle.
 * EventConnectionPoint keeps its sinks under a lock, but calls and releases them outside it, so a
 * sink may call back in. It has no reference count of its own and borrows the container's.
 */
#include "ide/insight/popup_object.h"

#include "ide/controls/window_state.h"

#include "base/this_module.h"

#include <algorithm>

namespace ide {
namespace {

// The window of a pop-up: everything goes to the object that created it.
class PopupWindowState : public WindowState {
public:
    explicit PopupWindowState(HWND window) : WindowState(window) {}

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
        // Messages that arrive before WM_NCCREATE find no owner yet and get default handling.
        if (message == WM_NCCREATE)
            owner_ = static_cast<PopupOwner*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // The local copy outlives the clearing on the next line, so popupGone still reaches the
        // object while later messages no longer do.
        PopupOwner* owner = owner_;
        if (message == WM_NCDESTROY) owner_ = nullptr;
        if (!owner) return DefWindowProcW(hwnd_, message, wParam, lParam);
        if (message == WM_NCDESTROY) {
            owner->popupGone(hwnd_);
            return DefWindowProcW(hwnd_, message, wParam, lParam);
        }
        return owner->popupMessage(hwnd_, message, wParam, lParam);
    }

private:
    PopupOwner* owner_ = nullptr;
};

} // namespace

extern const WindowClassRow kCodePopupClass = {L"OrvalexCodePopup.9", CS_SAVEBITS, sizeof(void*),
                                               StatefulWindowProc<PopupWindowState>};

HWND CreatePopupWindow(PopupOwner& owner, HWND parent, DWORD style, DWORD exStyle) {
    // The parameter must be a PopupOwner pointer, because the window procedure casts the void
    // pointer straight back to that type.
    return CreateWindowExW(exStyle, kCodePopupClass.name, L"", style, 0, 0, 100, 100, parent, nullptr, ThisModule(),
                           &owner);
}

HWND PopupParentOf(HWND owner) {
    HWND window = owner;
    for (;;) {
        const bool child = (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0;
        // A child climbs to its parent and any other window to its owner; an unowned top-level
        // window ends the climb.
        const HWND next = child ? GetParent(window) : GetWindow(window, GW_OWNER);
        if (!next) return window;
        window = next;
    }
}

HFONT CreatePopupFont(HWND owner, HFONT font, int weight) {
    LOGFONTW logical{};
    const HGDIOBJ source = font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT);
    GetObjectW(source, sizeof logical, &logical);
    const HDC dc = GetDC(owner);
    // A negative height asks for character height without internal leading: at 96 dpi, 96 * 9 / 72
    // gives -12.
    logical.lfHeight = -(GetDeviceCaps(dc, LOGPIXELSY) * 9 / 72);
    ReleaseDC(owner, dc);
    // Zero lets the font mapper choose a width to suit the new height, instead of keeping the
    // source font's.
    logical.lfWidth = 0;
    logical.lfWeight = weight;
    if (logical.lfCharSet == ANSI_CHARSET || logical.lfCharSet == RUSSIAN_CHARSET) {
        wcscpy_s(logical.lfFaceName, L"Arial");
        logical.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    }
    return CreateFontIndirectW(&logical);
}

void KeepInWorkArea(RECT& rect, const RECT& workArea, int caretY) {
    // With a work area ending at 1040, a bottom of 1100 and caretY 900, the rectangle moves up
    // 200.
    if (rect.bottom > workArea.bottom) OffsetRect(&rect, 0, caretY - rect.bottom);
    if (rect.left < workArea.left)
        OffsetRect(&rect, workArea.left - rect.left, 0);
    else if (rect.right > workArea.right)
        OffsetRect(&rect, workArea.right - rect.right, 0);
}

HRESULT EventConnectionPoint::QueryInterface(REFIID iid, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint) return E_NOINTERFACE;
    AddRef();
    *result = static_cast<IConnectionPoint*>(this);
    return S_OK;
}

HRESULT EventConnectionPoint::GetConnectionInterface(IID* iid) {
    if (!iid) return E_POINTER;
    *iid = events_;
    return S_OK;
}

HRESULT EventConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** result) {
    if (!result) return E_POINTER;
    container_.AddRef();
    *result = &container_;
    return S_OK;
}

HRESULT EventConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!sink) return E_POINTER;
    ComPtr<IDispatch> events;
    // Either way the pointer is kept as IDispatch, so the event interface must itself derive from
    // IDispatch.
    if (FAILED(sink->QueryInterface(events_, events.putVoid())) &&
        FAILED(sink->QueryInterface(IID_IDispatch, events.putVoid())))
        return CONNECT_E_CANNOTCONNECT;
    const ScopedLock hold(lock_);
    *cookie = nextCookie_++;
    sinks_.push_back({*cookie, std::move(events)});
    return S_OK;
}

HRESULT EventConnectionPoint::Unadvise(DWORD cookie) {
    // Declared outside the lock's scope so that the sink's last release, which may run foreign
    // code, happens after unlocking.
    ComPtr<IDispatch> gone;
    {
        const ScopedLock hold(lock_);
        const auto at = std::find_if(sinks_.begin(), sinks_.end(), [&](const Sink& s) { return s.cookie == cookie; });
        if (at == sinks_.end()) return CONNECT_E_NOCONNECTION;
        gone = std::move(at->sink);
        sinks_.erase(at);
    }
    return S_OK;
}

HRESULT EventConnectionPoint::EnumConnections(IEnumConnections** result) {
    if (result) *result = nullptr;
    return E_NOTIMPL;
}

void EventConnectionPoint::Fire(DISPID member, VARIANT* arguments, UINT count) {
    // The copies hold references, so a sink removed during the round stays alive and still gets
    // this call.
    std::vector<ComPtr<IDispatch>> targets;
    {
        const ScopedLock hold(lock_);
        for (const Sink& sink : sinks_) targets.push_back(sink.sink);
    }
    for (const ComPtr<IDispatch>& target : targets) {
        // IDispatch expects the arguments in reverse order, the last one first.
        DISPPARAMS parameters{arguments, nullptr, count, 0};
        target->Invoke(member, IID_NULL, 1033, DISPATCH_METHOD, &parameters, nullptr, nullptr, nullptr);
    }
}

} // namespace ide
