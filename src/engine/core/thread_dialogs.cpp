// The thread's stack of script dialogs, and the two hooks that watch over them.

#include "base/this_module.h"
#include "engine/core/thread_info.h"
#include "engine/core/run_control.h"
#include "engine/links/dialog_link.h"
#include "ovb/window_procedures.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::wstring_view kSystemDialogClass = L"#32770";

HHOOK HookThisThread(int kind, HOOKPROC procedure) {
    return SetWindowsHookExW(kind, procedure, ThisModule(), GetCurrentThreadId());
}

// A unit gets no time slices while another unit's dialog lies above its own.
void Block(const OV_Info& lower, const OV_Info& upper, int change) {
    if (&lower.codeimp() != &upper.codeimp()) OV_RunControl(lower.codeimp()).execblockedcount += change;
}

bool HasFocus(const OV_Info& dialog) {
    const HWND focus = GetFocus();
    return focus && (focus == dialog.window() || IsChild(dialog.window(), focus));
}

bool IsSystemDialog(HWND window) {
    wchar_t name[kSystemDialogClass.size() + 2] = {};
    GetClassNameW(window, name, std::size(name));
    return name == kSystemDialogClass;
}

} // namespace

void ThreadInfo::pushdialog(OV_Info& dialog) {
    dialogs_.push_back(&dialog);
    for (OV_Info* below : dialogs_) Block(*below, dialog, +1);
    if (dialogs_.size() == 1) keyboardhook_.reset(HookThisThread(WH_KEYBOARD, OV_KeyboardHookProc));
}

void ThreadInfo::popdialog(OV_Info& dialog) {
    const auto position = std::find(dialogs_.begin(), dialogs_.end(), &dialog);
    if (position == dialogs_.end()) return;
    // Dialogs of different units can end out of turn; those above stop blocking this one's unit.
    for (auto above = position + 1; above != dialogs_.end(); ++above) Block(dialog, **above, -1);
    for (auto below = dialogs_.begin(); below != position; ++below) Block(**below, dialog, -1);
    dialogs_.erase(position);
    if (dialogs_.empty()) keyboardhook_.reset();
}

OV_Info* ThreadInfo::setcbtowner(OV_Info* owner) {
    if (!cbthook_) cbthook_.reset(HookThisThread(WH_CBT, OV_CbtHookProc));
    if (cbthook_) ++cbtusers_;
    return std::exchange(cbtowner_, owner);
}

void ThreadInfo::releasecbt(OV_Info* previousOwner) {
    if (cbthook_ && --cbtusers_ == 0) cbthook_.reset();
    cbtowner_ = previousOwner;
}

// Ctrl+Break in a script's dialog pauses the script.
LRESULT CALLBACK OV_KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const ThreadInfo* thread = OV_PeekThreadInfo();
    OV_Info* dialog = thread ? thread->topdialog() : nullptr;
    if (code == HC_ACTION && wParam == VK_CANCEL && dialog && HasFocus(*dialog)) {
        dialog->syscommand(SystemCommand::Pause);
        return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The engine learns the window of a message box or a common dialog only by seeing it activated.
LRESULT CALLBACK OV_CbtHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const ThreadInfo* thread = OV_PeekThreadInfo();
    if (OV_Info* owner = thread ? thread->cbtowner() : nullptr) {
        const auto activated = reinterpret_cast<HWND>(wParam);
        if (code == HCBT_ACTIVATE && !owner->window() && IsSystemDialog(activated)) owner->initdialog(activated);
        if (code == HCBT_SYSCOMMAND && owner->window() && owner->syscommand(static_cast<SystemCommand>(wParam)))
            return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
