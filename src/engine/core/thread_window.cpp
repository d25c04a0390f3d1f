// Each thread's hidden window: the address at which other threads and the notification area reach its code units.

#include "base/this_module.h"
#include "engine/core/attach.h"
#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/core/api_entry.h"
#include "engine/core/host_bridge.h"
#include "engine/links/dialog_link.h"
#include "engine/links/host_link.h"
#include "ovb/window_procedures.h"

#include <shellapi.h>

namespace {

constexpr UINT kTrayMessage = WM_USER;
constexpr UINT kRunActionsMessage = WM_USER + 1;
constexpr UINT kRunHandlersMessage = WM_USER + 2;
constexpr UINT kPrototypesChangedMessage = WM_USER + 3;

constexpr DWORD kSelfDestroyingStyle = 0x0001;
constexpr UINT_PTR kTimerId = 1;
constexpr std::size_t kLongestTip = 63;

bool IsSelfDestroying(HWND window) { return GetWindowLongW(window, GWL_STYLE) & kSelfDestroyingStyle; }

// The shell broadcasts this when it has restarted and lost the icons.
UINT TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

// A unit's callback may release any unit, so each is looked up again just before its turn.
template <class Action> void ForEachUnit(const ThreadInfo& thread, Action action) {
    for (std::uint32_t id : thread.unitids()) {
        const HeldCodeImp unit = OV_TimerWindowCodeImp(id);
        if (!unit) continue;
        const ApiEntryFrame entry(*unit);
        action(*unit);
    }
}

void AppendItem(HMENU menu, SystemCommand command, StringId text, bool enabled) {
    AppendMenuW(menu, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(command),
                OV_LoadString(text).c_str());
}

void ShowTrayMenu(HWND window, OV_CodeImp& unit) {
    const MenuHandle menu(CreatePopupMenu());
    const std::uint8_t flags = OV_HostBridge(unit).tray.flags;
    if (flags & TrayState::kOfferPause)
        AppendItem(menu.get(), SystemCommand::Pause, StringId::Pause, flags & TrayState::kEnablePause);
    if (flags & TrayState::kOfferEnd)
        AppendItem(menu.get(), SystemCommand::End, StringId::End, flags & TrayState::kEnableEnd);

    POINT cursor{};
    GetCursorPos(&cursor);
    // A menu closes on a click elsewhere only when its window is in front and gets a message afterwards.
    SetForegroundWindow(window);
    const auto chosen = static_cast<SystemCommand>(TrackPopupMenu(
        menu.get(), TPM_RIGHTBUTTON | TPM_NONOTIFY | TPM_RETURNCMD, cursor.x, cursor.y, 0, window, nullptr));
    if (chosen == SystemCommand::Pause) OV_StopCodeUnit(unit);
    if (chosen == SystemCommand::End) OV_HaltCodeUnit(unit);
    PostMessageW(window, WM_NULL, 0, 0);
}

bool OnTrayMessage(HWND window, std::uint32_t unitId, LPARAM mouseMessage) {
    const HeldCodeImp unit = OV_TimerWindowCodeImp(unitId);
    if (!unit) return false;
    if (mouseMessage == WM_RBUTTONDOWN) ShowTrayMenu(window, *unit);
    if (mouseMessage == WM_LBUTTONDBLCLK) {
        const ApiEntryFrame entry(*unit);
        OV_HostBridge(*unit).sendnotify(Notification::ShowForm);
    }
    return true;
}

// False leaves the message to the default window procedure.
bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto unitId = static_cast<std::uint32_t>(wParam);
    switch (message) {
    case kTrayMessage: return OnTrayMessage(window, unitId, lParam);
    case kRunActionsMessage: OV_RunQueuedActions(unitId); return true;
    case kRunHandlersMessage: OV_RunDeferredHandlers(unitId); return true;
    case kPrototypesChangedMessage: OV_GetThreadInfo().prototypeschanged(); return true;
    case WM_TIMER: IsSelfDestroying(window) ? DestroyWindow(window) : KillTimer(window, kTimerId); return true;
    case WM_DESTROY:
        if (IsSelfDestroying(window)) KillTimer(window, kTimerId);
        return false;
    default:
        if (message != TaskbarCreatedMessage()) return false;
        if (const ThreadInfo* thread = OV_PeekThreadInfo()) thread->taskbarcreated();
        return true;
    }
}

} // namespace

HWND OV_CreateTimerWindow(bool selfDestroying) {
    const DWORD style = WS_POPUP | (selfDestroying ? kSelfDestroyingStyle : 0);
    return CreateWindowExW(0, kTimerWindowClass, L"", style, 0, 0, 0, 0, nullptr, nullptr, ThisModule(), nullptr);
}

LRESULT CALLBACK OV_TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    try {
        return HandleMessage(window, message, wParam, lParam) ? 0 : DefWindowProcW(window, message, wParam, lParam);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

void ThreadInfo::postactions(std::uint32_t unitId) const {
    if (window_) PostMessageW(window(), kRunActionsMessage, unitId, 0);
}

void ThreadInfo::posthandlers(std::uint32_t unitId) const {
    if (window_) PostMessageW(window(), kRunHandlersMessage, unitId, 0);
}

void ThreadInfo::notifyprototypes() {
    if (!window_ || prototypechangepending_.exchange(true)) return;
    if (!PostMessageW(window(), kPrototypesChangedMessage, 0, 0)) prototypechangepending_ = false;
}

void ThreadInfo::prototypeschanged() {
    prototypechangepending_ = false;
    ForEachUnit(*this, [](OV_CodeImp& unit) { OV_HostBridge(unit).prototypeschanged(); });
}

void ThreadInfo::updatetrayicon(OV_CodeImp& unit, std::uint8_t flags) const {
    if (!window_) return;
    TrayState& tray = OV_HostBridge(unit).tray;
    const bool shown = tray.flags & TrayState::kShown;
    const bool wanted = tray.icon && (flags & TrayState::kShown);
    if (shown || wanted) {
        NOTIFYICONDATAW data{};
        data.cbSize = NOTIFYICONDATAW_V1_SIZE;
        data.hWnd = window();
        data.uID = OV_HostBridge(unit).host().id();
        data.uFlags = NIF_MESSAGE | NIF_TIP | (tray.icon ? NIF_ICON : 0);
        data.uCallbackMessage = kTrayMessage;
        data.hIcon = tray.icon.get();
        OV_HostBridge(unit).name().copy(data.szTip, kLongestTip);
        if (!Shell_NotifyIconW(!wanted ? NIM_DELETE : shown ? NIM_MODIFY : NIM_ADD, &data)) return;
    }
    tray.flags = static_cast<std::uint8_t>((tray.flags & ~TrayState::kRequestBits) | (flags & TrayState::kRequestBits));
}

void ThreadInfo::taskbarcreated() const {
    ForEachUnit(*this, [this](OV_CodeImp& unit) {
        const std::uint8_t flags = OV_HostBridge(unit).tray.flags;
        OV_HostBridge(unit).tray.flags &= ~TrayState::kShown;
        updatetrayicon(unit, flags);
    });
}
