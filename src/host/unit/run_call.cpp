// Running a call that lies prepared on the exec stack, while its caller waits.
#include "engine/core/errors.h"
#include "engine/core/callback_member.h"
#include "engine/core/help.h"
#include "engine/types/proc/user_block.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/core/operators.h"
#include "engine/values/runtime/value_bridge.h"
#include "host/handlers/script_call.h"
#include "host/unit/code.h"
#include "ovb/callback.h"

namespace {

constexpr DWORD kWaitSlice = 100; // milliseconds
constexpr DWORD kWakeMask = QS_KEY | QS_MOUSE | QS_POSTMESSAGE | QS_TIMER | QS_PAINT | QS_SENDMESSAGE | QS_HOTKEY;

} // namespace

HRESULT OV_Code::runcall(bool stopFirst, CallRun mode, HandlerInvokeState* state) {
    Execstate& run = imp_.state;
    const Activity activity = run.execactive;

    if (mode == CallRun::StepInto || mode == CallRun::AsNewRun) {
        const int target = mode == CallRun::StepInto ? kRunOneStatement : imp_.stackdepth;
        runcommand(Command::Resume);
        if (state)
            run.targetstackdepth = target;
        else if (runcommand(Command::Run, target) != RunStatus::Idle)
            runcommand(Command::Stop);
    }
    if (mode != CallRun::FromIdle) {
        if (state) runnested(mode, *state);
    } else if (stopFirst) {
        runcommand(Command::Stop);
    } else {
        runcommand(Command::Resume);
        runcommand(Command::Run, kRunBreakAtOnce);
    }
    if (!state) return S_OK;
    if (state->hresult == S_OK) awaitcall(*state);

    const bool endedWhileStepping = run.isidle() && run.targetstackdepth != 0;
    run.stepping = state->stepping;
    run.execactive = activity;
    if (mode == CallRun::AsNewRun || (mode == CallRun::StepInto && activity == Activity::None)) {
        if (run.isrunning() && run.targetstackdepth == 0) CallbackMember(imp_, L"PostMacroRun").call();
        runcommand(Command::Stop);
    }
    if (endedWhileStepping) run.stepping = Stepping::Requested;
    return state->hresult;
}

// Steps the call at once, in the middle of whatever the unit was doing.
void OV_Code::runnested(CallRun mode, HandlerInvokeState& state) {
    if (mode == CallRun::AsNewRun)
        imp_.state.stepping = Stepping::Resumed;
    else
        state.stepping = Stepping::HandlerEntered;
    imp_.state.execactive = Activity::Loop;
    imp_.resetpolling();
    imp_.executehandler(state.busy);
    imp_.state.execactive = Activity::None;
    if (state.busy && imp_.posted.deferredcommand != Command::EndInvocation) runcommand(Command::Stop);
}

// A call that has paused goes on only when the host's debugger says so, from the messages that are served here.
void OV_Code::awaitcall(HandlerInvokeState& state) {
    while (state.busy && imp_.posted.deferredcommand == Command::None) {
        MsgWaitForMultipleObjects(0, nullptr, TRUE, kWaitSlice, kWakeMask);
        if (const ComPtr<IDispatch> callback = imp_.callback)
            CB_DoEvents(callback.get(), this);
        else
            OV_DefaultDoEvents(imp_);
    }
    if (state.errortrap) imp_.unwindthrough(state.errortrap);
}

HRESULT OV_Code::callbyname(BSTR name, std::initializer_list<VARIANT*> arguments, VARIANT_BOOL* result) {
    return standard(__func__, result, [&] {
        if (ispaused() || imp_.state.inerrorhalt()) return false;
        const EvalScope scope(imp_, 0, std::nullopt, EvalMode::ClearReportOnEntry);
        OV_UserBlock* procedure = FindProcedure(imp_, BstrView(name), Access::Call);
        if (!procedure || procedure->hasresult()) {
            OV_RaiseError(Error::ProcedureNotFound);
            return false;
        }
        int count = 0;
        for (VARIANT* argument : arguments) {
            if (!argument) break;
            OV_PushArgVariant(imp_, argument, TypeId::Variant, true);
            ++count;
        }
        return imp_.callprocedure(nullptr, *procedure, count, CallMode::Wait);
    });
}

HRESULT OV_Code::Call0(BSTR subName, VARIANT_BOOL* result) { return callbyname(subName, {}, result); }

HRESULT OV_Code::Call1(BSTR subName, VARIANT* arg1, VARIANT_BOOL* result) {
    return callbyname(subName, {arg1}, result);
}

HRESULT OV_Code::Call2(BSTR subName, VARIANT* arg1, VARIANT* arg2, VARIANT_BOOL* result) {
    return callbyname(subName, {arg1, arg2}, result);
}

HRESULT OV_Code::Call3(BSTR subName, VARIANT* arg1, VARIANT* arg2, VARIANT* arg3, VARIANT_BOOL* result) {
    return callbyname(subName, {arg1, arg2, arg3}, result);
}

HRESULT OV_Code::Call4(BSTR subName, VARIANT* arg1, VARIANT* arg2, VARIANT* arg3, VARIANT* arg4, VARIANT_BOOL* result) {
    return callbyname(subName, {arg1, arg2, arg3, arg4}, result);
}

HRESULT OV_Code::Call5(BSTR subName, VARIANT* arg1, VARIANT* arg2, VARIANT* arg3, VARIANT* arg4, VARIANT* arg5,
                       VARIANT_BOOL* result) {
    return callbyname(subName, {arg1, arg2, arg3, arg4, arg5}, result);
}
