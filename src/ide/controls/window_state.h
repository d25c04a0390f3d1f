// A window whose state lives in a heap object: the object is created at WM_NCCREATE, kept in one of the window's
// extra-bytes slots, and freed after WM_NCDESTROY. All IDE windows with state share this one procedure.
//
// A state type derives from `WindowState` (and so begins with its `Wnd`), is constructed from its window handle, and
// answers `LRESULT handleMessage(UINT, WPARAM, LPARAM)`, passing what it does not handle to DefWindowProc. Scripts
// run inside a window procedure and pump messages there, so a window can be destroyed while one of its messages is
// still being handled further up the stack: the object then outlives WM_NCDESTROY until the outermost call returns.
// Messages that come before WM_NCCREATE, or after the object has gone, go to DefWindowProc.
#pragma once

#include "ide/controls/wnd.h"

#include <new>

namespace ide {

class WindowState : public Wnd {
public:
    explicit WindowState(HWND window) : Wnd(window) {}
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    // True once WM_NCDESTROY has been seen: the window handle no longer names this window.
    bool destroyed() const { return destroyed_; }

private:
    template <class State, int Slot> friend LRESULT CALLBACK StatefulWindowProc(HWND, UINT, WPARAM, LPARAM);
    int depth_ = 0;
    bool destroyed_ = false;
};

// The state object of a window of this kind; null before WM_NCCREATE, after WM_NCDESTROY and for a null window.
template <class State, int Slot = 0> State* StateOf(HWND window) {
    return window ? reinterpret_cast<State*>(GetWindowLongPtrW(window, Slot)) : nullptr;
}

template <class State, int Slot = 0>
LRESULT CALLBACK StatefulWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        State* created = new (std::nothrow) State(window);
        if (!created) return FALSE;
        SetWindowLongPtrW(window, Slot, reinterpret_cast<LONG_PTR>(created));
    }
    State* state = StateOf<State, Slot>(window);
    if (!state) return DefWindowProcW(window, message, wParam, lParam);

    WindowState& base = *state;
    ++base.depth_;
    const LRESULT result = state->handleMessage(message, wParam, lParam);
    --base.depth_;
    // A window whose WM_NCCREATE fails is not created; its state goes at once.
    if (message == WM_NCDESTROY || (message == WM_NCCREATE && !result)) {
        if (StateOf<State, Slot>(window) == state) SetWindowLongPtrW(window, Slot, 0);
        base.destroyed_ = true;
    }
    if (base.destroyed_ && base.depth_ == 0) delete state;
    return result;
}

} // namespace ide
