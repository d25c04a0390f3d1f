#include "engine/core/services.h"

#include "engine/core/strings.h"
#include "engine/core/thread_info.h"
#include "engine/core/callback_member.h"
#include "engine/core/exec_context.h"
#include "engine/core/run_control.h"
#include "engine/core/host_bridge.h"
#include "engine/links/dialog_link.h"
#include "engine/links/host_link.h"
#include "ovb/callback.h"

namespace {

constexpr std::uint32_t kPlaybackWait = 50;

} // namespace

void OV_DoEvents(OV_CodeImp& unit) {
    OV_HostBridge(unit).notify(Notification::Flush);
    if (OV_Info* dialog = OV_Context(unit).thread().topdialog(); dialog && dialog->runmodal()) return;
    if (const ComPtr<IDispatch> callback = OV_HostBridge(unit).callback)
        CB_DoEvents(callback.get(), OV_HostBridge(unit).host().dispatch());
    else
        OV_DefaultDoEvents(unit);
}

void OV_WaitTicks(OV_CodeImp& unit, std::uint32_t milliseconds) {
    const std::uint32_t deadline = (OV_TickCount() + milliseconds) & kTickMask;
    for (std::int32_t late = OV_TickCount(deadline); late < 0; late = OV_TickCount(deadline)) {
        MsgWaitForMultipleObjects(0, nullptr, TRUE, -late, QS_ALLINPUT);
        OV_DoEvents(unit);
    }
}

bool OV_WaitWhileRunning(OV_CodeImp& unit) {
    if (OV_SendKeysActive())
        OV_WaitTicks(unit, kPlaybackWait);
    else
        OV_DoEvents(unit);
    return OV_RunControl(unit).status() == RunStatus::Running;
}

void OV_DebugPrint(std::wstring_view text) {
    OV_CodeImp* unit = OV_CurrentCodeImp();
    if (!unit) return;
    // Whole, as a counted string: a buffer that a system call filled still holds its zeros, and the line end follows.
    CallbackMember(*unit, L"DebugPrint").call(Bstr(text));
    if (OV_HostBridge(*unit).settings.synchronized)
        OV_HostBridge(*unit).notifyaction(OV_WStr::concat(L"!notify_debugprint\r\n", text), kUnsolicitedReply);
}

void OV_DebugPrintLine(std::wstring_view text) { OV_DebugPrint(OV_WStr::concat(text, L"\r\n")); }
