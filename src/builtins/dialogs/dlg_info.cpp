#include "builtins/dialogs/dlg_info.h"

#include "base/memory_guard.h"
#include "engine/core/window_services.h"
#include "ovb/window_procedures.h"

namespace {

constexpr UINT kSimpleBeep = 0xFFFFFFFF;

bool ShowWaitCursor(LPARAM lParam) {
    const auto hit = static_cast<short>(LOWORD(lParam));
    const UINT mouse = HIWORD(lParam);
    if (hit == HTERROR && (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN)) {
        MessageBeep(kSimpleBeep);
    }
    if (hit != HTERROR && hit != HTCLIENT) return false;
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return true;
}

// Answers whether the system is to choose the control with the focus. A dialog inside another window is still hidden,
// and chooses for itself when it is shown.
bool Initialize(HWND dialog, LPARAM parameter) {
    SetWindowLongPtrW(dialog, DWLP_USER, parameter);
    auto& info = *reinterpret_cast<OV_DlgInfo*>(parameter);
    info.initdialog(dialog);
    return info.topwindow() == dialog;
}

bool HandleMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return Initialize(dialog, lParam);
    auto* info = reinterpret_cast<OV_DlgInfo*>(GetWindowLongPtrW(dialog, DWLP_USER));
    if (!info || !IsWindowVisible(dialog)) return message == kFunctionKeyMessage;

    switch (message) {
    case WM_SETCURSOR: {
        const bool handled = !info->isready() && ShowWaitCursor(lParam);
        if (handled) SetWindowLongPtrW(dialog, DWLP_MSGRESULT, TRUE);
        return handled;
    }
    case WM_SETFOCUS: info->setfocus(); return true;
    case WM_COMMAND: return info->command(static_cast<short>(LOWORD(wParam)), HIWORD(wParam));
    case WM_SYSCOMMAND:
    case kPassedSysCommandMessage: {
        const bool handled = info->syscommand(static_cast<SystemCommand>(wParam));
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, handled);
        return handled;
    }
    case kFunctionKeyMessage: info->functionkey(static_cast<int>(wParam)); return true;
    default: return false;
    }
}

} // namespace

bool OV_DlgInfo::runmodal() { return OV_ModalLoop(codeimp(), nullptr, true); }

INT_PTR CALLBACK OV_DynamicDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    return GuardExport([&] { return HandleMessage(dialog, message, wParam, lParam); });
}
