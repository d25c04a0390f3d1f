// The small base of the editor's two pop-ups: a COM object that answers IDispatch by DISPID over its interface in the
// DLL's type library, offers one connection point for its event interface, and owns one pop-up window.
//
// The pop-up never takes the focus: it is a top-most or owned window shown without activation, and it answers
// WM_MOUSEACTIVATE with "no activate", so the editor keeps typing into its own window while the pop-up follows the
// caret. Its window exists only while it is shown; the object outlives many showings. The window keeps a pointer to
// its object in a state object of the shared window base; the object destroys its window before it goes, so that
// pointer never dangles.
#pragma once

#include "ide/controls/window_class.h"

#include "base/com_object.h"
#include "base/com_ptr.h"
#include "base/critical_section.h"
#include "base/platform.h"

#include <ocidl.h>

#include <vector>

namespace ide {

// What a pop-up window asks of the object that owns it.
class PopupOwner {
public:
    virtual LRESULT popupMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    // The window is going (WM_NCDESTROY).
    virtual void popupGone(HWND window) = 0;

protected:
    ~PopupOwner() = default;
};

extern const WindowClassRow kCodePopupClass;

// Creates a pop-up window of the shared class for `owner`, with the given styles, the rectangle (0, 0, 100, 100) and
// `parent` as the owning window. Null when it cannot be made.
HWND CreatePopupWindow(PopupOwner& owner, HWND parent, DWORD style, DWORD exStyle);

// The window a pop-up belongs to: from `owner` up through parents (while WS_CHILD) and owners to the last reached.
HWND PopupParentOf(HWND owner);

// The pop-ups' font: the logical font of `font` (the system font when null), 9 points high at the owner's screen
// resolution, with the weight given; an ANSI or Russian font is replaced by Arial.
HFONT CreatePopupFont(HWND owner, HFONT font, int weight);

// Moves a pop-up rectangle so that it stays in the work area: above the caret line (bottom at `caretY`) when it
// would reach below the work area, then right to the left edge, else left to the right edge.
void KeepInWorkArea(RECT& rect, const RECT& workArea, int caretY);

// The sinks of one event interface.
class EventConnectionPoint : public IConnectionPoint {
public:
    EventConnectionPoint(IConnectionPointContainer& container, REFIID events)
        : container_(container), events_(events) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** result) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return container_.AddRef(); }
    ULONG STDMETHODCALLTYPE Release() override { return container_.Release(); }
    HRESULT STDMETHODCALLTYPE GetConnectionInterface(IID* iid) override;
    HRESULT STDMETHODCALLTYPE GetConnectionPointContainer(IConnectionPointContainer** result) override;
    HRESULT STDMETHODCALLTYPE Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT STDMETHODCALLTYPE Unadvise(DWORD cookie) override;
    HRESULT STDMETHODCALLTYPE EnumConnections(IEnumConnections** result) override;

    REFIID events() const { return events_; }
    // Calls the member on every sink. The sinks are taken under the lock and called outside it, so that a sink may
    // unadvise itself from inside the call.
    void Fire(DISPID member, VARIANT* arguments, UINT count);

private:
    struct Sink {
        DWORD cookie;
        ComPtr<IDispatch> sink;
    };
    IConnectionPointContainer& container_;
    const IID events_;
    CriticalSection lock_;
    std::vector<Sink> sinks_;
    DWORD nextCookie_ = 1;
};

// A pop-up object with the dual interface `Dual` and one event interface.
template <class Dual>
class PopupObject : public DispatchObject<Dual, ISupportErrorInfo, IConnectionPointContainer>, protected PopupOwner {
public:
    explicit PopupObject(REFIID events) : point_(*this, events) {}

    HRESULT STDMETHODCALLTYPE InterfaceSupportsErrorInfo(REFIID iid) override {
        return iid == __uuidof(Dual) ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** result) override {
        if (result) *result = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (iid != point_.events()) return CONNECT_E_NOCONNECTION;
        point_.AddRef();
        *result = &point_;
        return S_OK;
    }

    HWND popupWindow() const { return popup_; }

protected:
    void popupGone(HWND window) override {
        if (window == popup_) popup_ = nullptr;
    }
    void destroyPopup() {
        if (const HWND window = popup_) DestroyWindow(window);
        popup_ = nullptr;
    }
    void fire(DISPID member, VARIANT* arguments, UINT count) { point_.Fire(member, arguments, count); }

    HWND popup_ = nullptr;
    HWND owner_ = nullptr;
    POINT caret_ = {};
    int lineHeight_ = 0;

private:
    EventConnectionPoint point_;
};

} // namespace ide
