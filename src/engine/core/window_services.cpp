#include "engine/core/window_services.h"

#include "engine/core/thread_info.h"
#include "engine/core/callback_member.h"
#include "engine/core/exec_context.h"
#include "engine/core/run_control.h"
#include "engine/core/host_bridge.h"
#include "engine/links/dialog_link.h"
#include "engine/links/host_link.h"
#include "ovb/automation.h"
#include "ovb/callback.h"

namespace {

constexpr int kMessagesAtOnce = 100;
constexpr LRESULT kLongestListEntry = 32767;

const wchar_t* OrEmpty(const wchar_t* text) { return text ? text : L""; }

bool IsActive(const OV_CodeImp& unit) { return OV_RunControl(unit).status() == RunStatus::Running; }

// The application is ending: its own loop must see the message too, and no script may keep it waiting.
bool HandleQuit(OV_CodeImp& unit, const MSG& message) {
    if (message.message != WM_QUIT) return false;
    PostQuitMessage(static_cast<int>(message.wParam));
    OV_HaltCodeUnit(unit);
    return true;
}

void Dispatch(const MSG& message) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

bool TakesInput(HWND window) { return window && IsWindowEnabled(window) && IsWindowVisible(window); }

HWND FirstPopupOf(HWND owner) {
    HWND window = GetTopWindow(nullptr);
    while (window && GetWindow(window, GW_OWNER) != owner) window = GetWindow(window, GW_HWNDNEXT);
    return window;
}

// `fetch` fills a buffer of length + 1 characters.
template <class Fetch> std::wstring FetchText(LRESULT length, Fetch fetch) {
    if (length <= 0) return {};
    std::wstring text(length, L'\0');
    fetch(text.data());
    text.resize(std::wcslen(text.c_str()));
    return text;
}

} // namespace

bool OV_ModalLoop(OV_CodeImp& caller, HWND window, bool several) {
    ThreadInfo& thread = OV_Context(caller).thread();
    const OV_Info* top = thread.topdialog();
    OV_CodeImp& unit = top ? top->codeimp() : caller;
    const HWND dialog = top && IsWindowVisible(top->window()) ? top->window() : nullptr;
    const HWND filter = dialog ? nullptr : window;
    const std::uint32_t handlers = OV_HostBridge(unit).host().getactivehandlers();

    for (int passes = !window && several ? kMessagesAtOnce : 1; passes > 0 && IsActive(unit); --passes) {
        MSG message;
        if (window ? GetMessageW(&message, filter, 0, 0) < 0 : !PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) break;
        if (HandleQuit(unit, message)) return false;
        // An earlier message may have closed the dialog.
        if (dialog && thread.topdialog() && thread.topdialog()->pretranslate(message)) continue;
        Dispatch(message);
        if (dialog && !IsWindowVisible(dialog)) return false;
    }
    return OV_HostBridge(unit).host().getactivehandlers() == handlers;
}

HWND OV_FindModalOwner(OV_CodeImp& unit) {
    HWND main = OV_HostBridge(unit).callback ? CB_Window(OV_HostBridge(unit).callback.get()) : nullptr;
    if (!main) return nullptr;
    while ((GetWindowLongW(main, GWL_STYLE) & WS_CHILD) && GetParent(main)) main = GetParent(main);
    for (HWND window = main; window; window = FirstPopupOf(window)) {
        if (TakesInput(window)) return window;
    }
    const HWND popup = GetLastActivePopup(main);
    return TakesInput(popup) ? popup : nullptr;
}

HWND OV_ModalOwnerWindow(OV_CodeImp& unit) {
    ThreadInfo& thread = OV_Context(unit).thread();
    if (thread.modal > 0) return thread.modalwindowowner;

    auto owner = reinterpret_cast<LONGLONG>(OV_FindModalOwner(unit));
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_I8;
    reference.byref = &owner;
    CallbackMember(unit, L"OverrideModalWindowOwner").call(reference);
    return thread.modalwindowowner = reinterpret_cast<HWND>(owner);
}

HWND OV_CreateWindowEx(DWORD extendedStyle, const wchar_t* className, const wchar_t* title, DWORD style, int x, int y,
                       int width, int height, HWND parent, HMENU menu, HINSTANCE module, void* parameter) {
    return CreateWindowExW(extendedStyle, className, OrEmpty(title), style, x, y, width, height, parent, menu, module,
                           parameter);
}

LRESULT OV_SendMessageText(HWND window, UINT message, WPARAM wParam, const wchar_t* text) {
    return SendMessageW(window, message, wParam, reinterpret_cast<LPARAM>(OrEmpty(text)));
}

bool OV_SetWindowText(HWND window, const wchar_t* text) { return SetWindowTextW(window, OrEmpty(text)); }

int OV_MessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style) {
    return MessageBoxExW(owner, OrEmpty(text), OrEmpty(caption), style, static_cast<WORD>(OA_NlsGetLangID()));
}

SIZE OV_GetTextExtent(HDC context, const wchar_t* text) {
    SIZE extent{};
    GetTextExtentPoint32W(context, OrEmpty(text), lstrlenW(OrEmpty(text)), &extent);
    return extent;
}

std::wstring OV_GetWindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    return FetchText(length, [&](wchar_t* buffer) { GetWindowTextW(window, buffer, length + 1); });
}

std::wstring OV_GetItemText(HWND window, UINT lengthMessage, UINT getMessage) {
    const LRESULT length = SendMessageW(window, lengthMessage, 0, 0);
    return FetchText(length, [&](wchar_t* buffer) {
        SendMessageW(window, getMessage, length + 1, reinterpret_cast<LPARAM>(buffer));
    });
}

std::wstring OV_GetItemListText(HWND window, UINT lengthMessage, UINT getMessage, int index) {
    const LRESULT length = lengthMessage ? SendMessageW(window, lengthMessage, index, 0) : kLongestListEntry;
    return FetchText(
        length, [&](wchar_t* buffer) { SendMessageW(window, getMessage, index, reinterpret_cast<LPARAM>(buffer)); });
}

void OV_DeletePictureBitmap(HWND picture) {
    if (const LONG_PTR bitmap = SetWindowLongPtrW(picture, 0, 0)) DeleteObject(reinterpret_cast<HBITMAP>(bitmap));
}

bool OV_IgnoreDialogs() { return OA_IgnoreDialogsGet() != 0; }
