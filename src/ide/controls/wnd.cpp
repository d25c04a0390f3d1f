#include "ide/controls/wnd.h"

#include "base/bstr.h"
#include "ovb/automation/about.h"
#include "ovb/automation/language.h"
#include "ovb/automation/strings.h"

#include <cstring>
#include <string>

namespace ide {
namespace {

constexpr int kUnaskedItemLength = 32767;

bool IsEnabledAndVisible(HWND window) { return window && IsWindowEnabled(window) && IsWindowVisible(window); }

// The first top-level window in Z order that the given one owns.
HWND FirstOwnedWindow(HWND owner) {
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (GetWindow(window, GW_OWNER) == owner) return window;
    }
    return nullptr;
}

} // namespace

WideString Wnd::GetText() const {
    const int length = GetWindowTextLengthW(hwnd_);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), length + 1)));
    return WideString(std::move(text));
}

bool Wnd::HasText() const { return GetWindowTextLengthW(hwnd_) != 0; }

void Wnd::SetText(const wchar_t* text) const { SetWindowTextW(hwnd_, text ? text : L""); }

WideString Wnd::GetTextByMessage(UINT lengthMessage, UINT getMessage) const {
    const LRESULT length = SendMessage(lengthMessage);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessage(getMessage, static_cast<WPARAM>(length) + 1, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return WideString(std::move(text));
}

WideString Wnd::GetItemTextByMessage(UINT lengthMessage, UINT getMessage, WPARAM item) const {
    const LRESULT length = lengthMessage ? SendMessage(lengthMessage, item) : kUnaskedItemLength;
    if (length < 1) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessage(getMessage, item, reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return WideString(std::move(text));
}

HFONT Wnd::GetFont() const {
    if (auto font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT))) return font;
    return static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int Wnd::GetId() const { return GetDlgCtrlID(hwnd_); }

HWND Wnd::GetTopLevel() const {
    HWND window = hwnd_;
    while (window && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) {
        HWND parent = ::GetParent(window);
        if (!parent) break;
        window = parent;
    }
    return window;
}

HWND Wnd::GetUsableOwner() const {
    if (!hwnd_) return nullptr;
    HWND top = GetTopLevel();
    if (IsEnabledAndVisible(top)) return top;
    for (HWND owned = FirstOwnedWindow(top); owned; owned = FirstOwnedWindow(owned)) {
        if (IsEnabledAndVisible(owned)) return owned;
    }
    HWND popup = GetLastActivePopup(top);
    return IsEnabledAndVisible(popup) ? popup : nullptr;
}

SIZE Wnd::GetFrameSize() const {
    const RECT window = GetWindowRect();
    const RECT client = GetClientRect();
    return SIZE{(window.right - window.left) - (client.right - client.left),
                (window.bottom - window.top) - (client.bottom - client.top)};
}

SIZE Wnd::TextExtent(HFONT font, const wchar_t* text) const {
    SIZE size{};
    if (!text || !*text) return size;
    HDC dc = GetDC(hwnd_);
    if (!dc) return size;
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text, static_cast<int>(std::wcslen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(hwnd_, dc);
    return size;
}

SIZE Wnd::TextExtentOwnFont(const wchar_t* text) const { return TextExtent(GetFont(), text); }

LRESULT Wnd::PostCommandToParent(WORD code) const {
    HWND parent = GetParent();
    if (!parent) return 0;
    return PostMessageW(parent, WM_COMMAND, MAKEWPARAM(GetId(), code), reinterpret_cast<LPARAM>(hwnd_));
}

LRESULT Wnd::SendCommandToParent(WORD code) const {
    HWND parent = GetParent();
    if (!parent) return 0;
    return SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetId(), code), reinterpret_cast<LPARAM>(hwnd_));
}

LRESULT Wnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
    HWND item = GetDlgItem(hwnd_, id);
    return item ? SendMessageW(item, message, wParam, lParam) : 0;
}

LRESULT Wnd::SendDlgItemMessageText(int id, UINT message, WPARAM wParam, const wchar_t* text) const {
    return SendDlgItemMessage(id, message, wParam, reinterpret_cast<LPARAM>(text ? text : L""));
}

BOOL Wnd::SetDlgItemText(int id, const wchar_t* text) const {
    HWND item = GetDlgItem(hwnd_, id);
    return item ? SetWindowTextW(item, text ? text : L"") : FALSE;
}

WideString Wnd::GetDlgItemText(int id) const {
    HWND item = GetDlgItem(hwnd_, id);
    return item ? Wnd(item).GetText() : WideString();
}

int Wnd::MessageBox(const wchar_t* text, const wchar_t* caption, UINT flags) const {
    if (OA_IgnoreDialogsGet()) return IDOK;
    WideString ownCaption;
    if (!caption) {
        ownCaption = GetText();
        caption = ownCaption.Text();
    }
    return MessageBoxExW(hwnd_, text ? text : L"", caption, flags, static_cast<WORD>(OA_NlsGetLangID()));
}

int Wnd::MessageBoxRes(UINT stringId, const wchar_t* caption, UINT flags) const {
    if (OA_IgnoreDialogsGet()) return IDOK;
    const WideString text = WideString::LoadResource(stringId);
    return MessageBox(text.Text(), caption, flags);
}

void Wnd::CentreOnDesktop() const {
    RECT work{};
    OA_GetDesktopRect(&work, hwnd_);
    const RECT window = GetWindowRect();
    const int left = work.left + ((work.right - work.left) - (window.right - window.left)) / 2;
    const int top = work.top + ((work.bottom - work.top) - (window.bottom - window.top)) / 2;
    SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int Wnd::PreDispatchInput(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) const {
    if (ForwardingMark()) return 0;
    HWND parent = GetParent();
    if (!parent) return 0;
    if (IsClientMouseMessage(message)) {
        POINT point = PointFromLParam(lParam);
        MapWindowPoints(hwnd_, parent, &point, 1);
        lParam = LParamFromPoint(point);
    } else if (message < WM_KEYDOWN || message > WM_SYSDEADCHAR) {
        return 0; // neither a key nor a character
    }
    const HWND previous = EnterForwarding();
    result = SendMessageW(parent, message, wParam, lParam);
    LeaveForwarding(previous);
    return 1;
}

HWND Wnd::EnterForwarding() const {
    const HWND previous = ForwardingMark();
    SetForwardingMark(hwnd_);
    return previous;
}

void Wnd::LeaveForwarding(HWND previous) { SetForwardingMark(previous); }

WideString Wnd::TextFromBuffer(const void* buffer) const { return TextFromBuffer(IsWindowUnicode(hwnd_), buffer); }

WideString Wnd::TextFromBuffer(bool wide, const void* buffer) {
    if (!buffer) return {};
    if (wide) return WideString(static_cast<const wchar_t*>(buffer));
    const Bstr converted = Bstr::adopt(OA_OLESTRFromStringA(static_cast<const char*>(buffer)));
    return WideString(converted.get());
}

LRESULT Wnd::TextToBuffer(const wchar_t* text, WPARAM size, void* buffer) const {
    if (!text) text = L"";
    if (!IsWindowUnicode(hwnd_)) {
        const Bstr ansi = Bstr::adopt(OA_AsciiFromStringW(text));
        const char* bytes = reinterpret_cast<const char*>(ansi.get());
        const std::size_t length = bytes ? std::strlen(bytes) : 0;
        if (!buffer || size == 0) return static_cast<LRESULT>(length);
        const std::size_t count = length < size - 1 ? length : size - 1;
        if (count) std::memcpy(buffer, bytes, count);
        static_cast<char*>(buffer)[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    const std::size_t length = std::wcslen(text);
    if (!buffer || size == 0) return static_cast<LRESULT>(length);
    const std::size_t count = length < size - 1 ? length : size - 1;
    std::wmemcpy(static_cast<wchar_t*>(buffer), text, count);
    static_cast<wchar_t*>(buffer)[count] = L'\0';
    return static_cast<LRESULT>(count);
}

RECT Wnd::GetClientRect() const {
    RECT rect{};
    ::GetClientRect(hwnd_, &rect);
    return rect;
}

RECT Wnd::GetWindowRect() const {
    RECT rect{};
    ::GetWindowRect(hwnd_, &rect);
    return rect;
}

BOOL Wnd::MoveTo(const RECT& rect, bool repaint) const {
    return MoveWindow(hwnd_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

BOOL Wnd::SetPos(const RECT& rect, HWND insertAfter, UINT flags) const {
    return SetWindowPos(hwnd_, insertAfter, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, flags);
}

void Wnd::ClientToScreen(RECT& rect) const { MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&rect), 2); }

void Wnd::ScreenToClient(RECT& rect) const { MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&rect), 2); }

int Wnd::Destroy() {
    if (!DestroyWindow(hwnd_)) return 0;
    hwnd_ = nullptr;
    return 1;
}

} // namespace ide
