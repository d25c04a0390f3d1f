// What all of a script's modal windows have in common.

#include "engine/core/errors.h"
#include "engine/core/thread_info.h"
#include "engine/core/window_services.h"
#include "engine/core/api_entry.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/dialog_link.h"
#include "engine/links/host_link.h"

OV_Info::OV_Info(OV_CodeImp& unit) : unit_(unit) { unit_.thread().pushdialog(*this); }

OV_Info::~OV_Info() { unit_.thread().popdialog(*this); }

// Looked up, not remembered: the dialogs of different units can end in any order.
OV_Info* OV_Info::outer() const {
    const std::vector<OV_Info*>& stack = unit_.thread().dialogs();
    const auto position = std::ranges::find(stack, this);
    return position == stack.begin() ? nullptr : *(position - 1);
}

HWND OV_Info::topwindow() const {
    return window_ && (GetWindowLongW(window_, GWL_STYLE) & WS_CHILD) ? GetParent(window_) : window_;
}

HWND OV_Info::ownerwindow() {
    OV_Info* below = outer();
    if (below) below->activate();
    if (!owner_) owner_ = below ? below->topwindow() : OV_ModalOwnerWindow(unit_);

    const HWND owner = *owner_;
    if (owner && !IsIconic(owner) && IsWindowVisible(owner)) {
        BringWindowToTop(owner);
        SetForegroundWindow(owner);
    }
    return owner;
}

void OV_Info::beginmodal() {
    if (modalstate_ == ModalState::Outside) changemodal(Notification::ModalBegin, ModalState::Inside);
}

void OV_Info::endmodal() {
    if (modalstate_ == ModalState::Inside) changemodal(Notification::ModalEnd, ModalState::Outside);
}

void OV_Info::changemodal(Notification code, ModalState reached) {
    modalstate_ = ModalState::Notifying;
    const ApiEntryFrame entry(unit_);
    unit_.notify(code);
    modalstate_ = reached;
}

bool OV_Info::syscommand(SystemCommand command) {
    if (command != SystemCommand::Pause && command != SystemCommand::End && command != SystemCommand::Interrupt) {
        return false;
    }
    cancel(command);
    OV_CodeImp& innermost = unit_.thread().topdialog()->codeimp();
    if (command == SystemCommand::Pause) OV_StopCodeUnit(innermost);
    if (command == SystemCommand::End) OV_HaltCodeUnit(innermost);
    return true;
}

void OV_Info::initdialog(HWND window) {
    window_ = window;
    decorate();
}

void OV_Info::decorate() const {
    const TrayState& tray = unit_.tray;
    if (unit_.state.isidle() || !(tray.flags & TrayState::kDecorateDialogs)) return;

    const HWND frame = topwindow();
    SendMessageW(frame, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(tray.largewindowicon.get()));
    SendMessageW(frame, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(tray.smallwindowicon.get()));

    const HMENU menu = GetSystemMenu(frame, FALSE);
    const bool offersBoth = (tray.flags & TrayState::kRequestBits) == TrayState::kDecorateDialogs;
    const auto offer = [&](std::uint8_t flag, SystemCommand command, StringId text) {
        if (offersBoth || (tray.flags & flag)) {
            AppendMenuW(menu, MF_STRING, static_cast<UINT>(command), OV_LoadString(text).c_str());
        }
    };
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    offer(TrayState::kOfferPause, SystemCommand::Pause, StringId::Pause);
    offer(TrayState::kOfferEnd, SystemCommand::End, StringId::End);
}

bool OV_Info::pretranslate(MSG& message) { return window_ && IsDialogMessageW(window_, &message); }

void OV_Info::event(Notification code) {
    if (code == Notification::CommandPosted) cancel(SystemCommand::Interrupt);
    if (code != Notification::Pause) return;
    if (OV_Info* below = outer()) below->event(code);
}
