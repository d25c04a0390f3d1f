// Every IDE window (the code editor, the toolbar, the tab windows, the status bar, the combo boxes, the frame, the
// dialogs, the UserDialog editor) is written against this one thin layer over the window, clipboard and help calls.
// `Wnd` holds a window handle and nothing else: every IDE window state object begins with one, so these members apply
// to any of them, and a temporary `Wnd` is built on the stack around any other handle (a parent, a dialog item) to
// call them. Most members forward to the system; those with a comment add a rule of their own that the whole IDE
// shares: texts degrade to empty instead of failing, message boxes and help are silent while the thread ignores
// dialogs, and a control hands its keyboard and mouse input to its parent first.
//
// The windows.h names that this class reuses for its members are macros that pick the A or W form. They are undefined
// here, so IDE code says which form it means (`SendMessageW`), and `Wnd::SendMessage` is always the wide form.
#pragma once

#include "base/platform.h"
#include "ide/controls/window_layer.h"
#include "ide/text/wide_string.h"

#include <cstdint>
#include <string_view>

#undef CallWindowProc
#undef CreateDialogParam
#undef CreateWindowEx
#undef DefWindowProc
#undef DialogBoxParam
#undef GetDlgItemText
#undef MessageBox
#undef PostMessage
#undef RegisterClass
#undef SendDlgItemMessage
#undef SendMessage
#undef SetDlgItemText
#undef UnregisterClass

namespace ide {

class Wnd {
public:
    Wnd() = default;
    explicit Wnd(HWND window) : hwnd_(window) {}

    HWND hwnd() const { return hwnd_; }
    explicit operator bool() const { return hwnd_ != nullptr; }

    // The window text; empty when the window has none.
    WideString GetText() const;
    bool HasText() const;
    // A null text is sent as "".
    void SetText(const wchar_t* text) const;
    // Sends lengthMessage (0, 0), then fills a buffer of length + 1 characters with getMessage (length + 1, buffer).
    // A negative length gives empty.
    WideString GetTextByMessage(UINT lengthMessage, UINT getMessage) const;
    // The same for an indexed item of a list or combo box: lengthMessage gets the item in wParam, getMessage
    // (item, buffer). A lengthMessage of 0 means a buffer of 32,767 characters without asking; a length below 1 gives
    // empty.
    WideString GetItemTextByMessage(UINT lengthMessage, UINT getMessage, WPARAM item) const;

    // WM_GETFONT, else the stock system font.
    HFONT GetFont() const;
    int GetId() const;
    // The window itself or its nearest ancestor that is not a child window.
    HWND GetTopLevel() const;
    // A window fit to own a modal window: the top-level window when it is enabled and visible, else the first enabled
    // and visible window down the chain of windows it owns, else its last active pop-up when enabled and visible,
    // else null.
    HWND GetUsableOwner() const;
    // Window size minus client size.
    SIZE GetFrameSize() const;
    // The size of a text drawn in a font in the window's device context; (0, 0) for a null or empty text.
    SIZE TextExtent(HFONT font, const wchar_t* text) const;
    SIZE TextExtentOwnFont(const wchar_t* text) const;

    // WM_COMMAND to the parent: the control id in the low word, the code in the high word, the own handle in lParam.
    // Nothing, and 0, without a parent.
    LRESULT PostCommandToParent(WORD code) const;
    LRESULT SendCommandToParent(WORD code) const;

    // 0, or empty, when the item does not exist; a null text is sent as "".
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const;
    LRESULT SendDlgItemMessageText(int id, UINT message, WPARAM wParam, const wchar_t* text) const;
    BOOL SetDlgItemText(int id, const wchar_t* text) const;
    WideString GetDlgItemText(int id) const;

    // Reading: 0 when the clipboard cannot be opened (the text is left as it was). CF_UNICODETEXT is preferred to
    // CF_TEXT; with neither, the text is left as it was and the answer is still 1. Lone CRs and LFs become CR LF.
    int GetClipboardText(WideString& text) const;
    // Writing stores CF_UNICODETEXT and CF_TEXT. Non-zero only when the Unicode form was stored: a caller that cuts
    // may then delete the text.
    int SetClipboardText(std::wstring_view text) const;

    // IDOK without showing anything while the thread ignores dialogs; otherwise a message box owned by this window
    // in the thread's language. A null caption is the window's own text.
    int MessageBox(const wchar_t* text, const wchar_t* caption, UINT flags) const;
    int MessageBoxRes(UINT stringId, const wchar_t* caption, UINT flags) const;

    // Non-zero when help was started: ".hlp" files go to WinHelp, any other file to HTML Help (WinHelp when that
    // cannot be loaded). Nothing while the thread ignores dialogs or without a file name.
    int ShowHelp(const wchar_t* file, UINT command, ULONG_PTR data) const;

    // Moves the window, keeping its size and Z order, to the middle of the work area of its monitor.
    void CentreOnDesktop() const;

    // Called at the top of a control's window procedure. Keyboard and most mouse messages are sent to the parent
    // first (the point mapped to the parent's client coordinates): the answer is then 1 and result holds the parent's
    // result, which the control returns without handling the message. While a forward is in progress on this thread
    // nothing is forwarded again, so a message that a parent passes back down is handled by the control itself.
    int PreDispatchInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const;
    // Marks this window as the one being forwarded on this thread and returns the previous mark.
    HWND EnterForwarding() const;
    static void LeaveForwarding(HWND previous);

    // A text a caller handed in: wide, or ANSI converted. The first form asks IsWindowUnicode.
    WideString TextFromBuffer(const void* buffer) const;
    static WideString TextFromBuffer(bool wide, const void* buffer);
    // How IDE windows answer WM_GETTEXT-like requests: with no buffer or size 0 the length (of the ANSI form for a
    // window that is not Unicode); otherwise copies at most size - 1 characters, terminates, and returns the count.
    LRESULT TextToBuffer(const wchar_t* text, WPARAM size, void* buffer) const;

    LONG GetLong(int index) const { return GetWindowLongW(hwnd_, index); }
    LONG SetLong(int index, LONG value) const { return SetWindowLongW(hwnd_, index, value); }
    LONG_PTR GetLongPtr(int index) const { return GetWindowLongPtrW(hwnd_, index); }
    LONG_PTR SetLongPtr(int index, LONG_PTR value) const { return SetWindowLongPtrW(hwnd_, index, value); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(hwnd_, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return PostMessageW(hwnd_, message, wParam, lParam);
    }
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) const {
        return DefWindowProcW(hwnd_, message, wParam, lParam);
    }
    LRESULT CallWindowProc(WNDPROC saved, UINT message, WPARAM wParam, LPARAM lParam) const {
        return CallWindowProcW(saved, hwnd_, message, wParam, lParam);
    }
    HWND GetParent() const { return ::GetParent(hwnd_); }
    RECT GetClientRect() const;
    RECT GetWindowRect() const;
    BOOL MoveTo(const RECT& rect, bool repaint) const;
    BOOL SetPos(const RECT& rect, HWND insertAfter, UINT flags) const;
    void ClientToScreen(POINT& point) const { ::ClientToScreen(hwnd_, &point); }
    void ScreenToClient(POINT& point) const { ::ScreenToClient(hwnd_, &point); }
    void ClientToScreen(RECT& rect) const;
    void ScreenToClient(RECT& rect) const;
    void Invalidate(const RECT* rect, bool erase) const { InvalidateRect(hwnd_, rect, erase); }
    BOOL Scroll(int dx, int dy, const RECT* rect = nullptr, const RECT* clip = nullptr) const {
        return ScrollWindow(hwnd_, dx, dy, rect, clip);
    }
    // The held handle is cleared only when the window was destroyed; 1 then.
    int Destroy();

    static HWND CreateWindowEx(DWORD exStyle, const wchar_t* className, const wchar_t* title, DWORD style, int x, int y,
                               int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* parameter) {
        return CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, menu, instance,
                               parameter);
    }
    static HWND CreateDialogParam(HINSTANCE instance, const wchar_t* templateName, HWND parent, DLGPROC procedure,
                                  LPARAM parameter) {
        return CreateDialogParamW(instance, templateName, parent, procedure, parameter);
    }
    static INT_PTR DialogBoxParam(HINSTANCE instance, const wchar_t* templateName, HWND parent, DLGPROC procedure,
                                  LPARAM parameter) {
        return DialogBoxParamW(instance, templateName, parent, procedure, parameter);
    }
    static ATOM RegisterClass(const WNDCLASSW& windowClass) { return RegisterClassW(&windowClass); }
    static BOOL UnregisterClass(const wchar_t* name, HINSTANCE instance) { return UnregisterClassW(name, instance); }

protected:
    HWND hwnd_ = nullptr;
};

// A point in lParam form, signed 16-bit x and y.
inline POINT PointFromLParam(LPARAM lParam) {
    return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}
inline LPARAM LParamFromPoint(POINT point) {
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(point.x)), static_cast<WORD>(static_cast<short>(point.y)));
}

// The client mouse messages that the IDE's controls forward and relay to tooltips: moves and the presses and releases
// of the three buttons, without double clicks.
inline bool IsClientMouseMessage(UINT message) {
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: return true;
    default: return false;
    }
}

// The messages in which a control asks its parent for its colours; windows that stand between pass them on.
inline bool IsControlColourMessage(UINT message) {
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return true;
    default: return false;
    }
}

// The right and middle button messages, double clicks included, which the IDE's bars swallow.
inline bool IsRightOrMiddleButtonMessage(UINT message) {
    switch (message) {
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK: return true;
    default: return false;
    }
}

} // namespace ide
