#include "builtins/dialogs/host_window.h"

#include "base/this_module.h"
#include "builtins/dialogs/dlg_info.h"
#include "engine/core/attach.h"
#include "engine/core/window_services.h"
#include "ovb/window_procedures.h"

namespace {

constexpr DWORD kHostStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr SIZE kInitialSize{500, 400};

} // namespace

WindowHandle OV_CreateDynDlgWindow(HWND owner) {
    return WindowHandle(OV_CreateWindowEx(0, kDynDlgWindowClass, nullptr, kHostStyle, 0, 0, kInitialSize.cx,
                                          kInitialSize.cy, owner, nullptr, ThisModule(), nullptr));
}

void MoveDialogToHost(HWND dialog, HWND host) {
    const HWND previous = GetParent(dialog);
    RECT area{};
    GetWindowRect(previous, &area);
    MoveWindow(host, area.left, area.top, area.right - area.left, area.bottom - area.top, FALSE);
    OV_SetWindowText(host, OV_GetWindowText(previous).c_str());
    SetParent(dialog, host);
}

LRESULT CALLBACK OV_DynDlgWindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND dialog = GetWindow(host, GW_CHILD);
    if (!dialog) return DefWindowProcW(host, message, wParam, lParam);

    switch (message) {
    case WM_SETFOCUS: SetFocus(dialog); return 0;
    case WM_CLOSE: PostMessageW(dialog, message, wParam, lParam); return 0;
    case WM_SYSCOMMAND:
        if (SendMessageW(dialog, kPassedSysCommandMessage, wParam, lParam)) return 0;
        break;
    default: break;
    }
    return DefWindowProcW(host, message, wParam, lParam);
}
