/*
 * Binds the arguments of a dispatch call to a script procedure, starts the procedure on the unit's
 * stacks and collects its outcome. InvokeUserBlock leads the way: ArgumentBinding first checks the
 * arguments and then pushes them, BeginCall starts the call, and runcall runs it unless it was
 * nested. HandlerInvokeState is shared by all of these steps; the help on the exec stack writes
 * success, result or exception into it. FinishCountedCall reads it last and decides what the
 * caller gets.
 */
#include "host/handlers/script_call.h"

#include "base/excep_info.h"
#include "engine/core/stack_guard.h"
#include "engine/core/thread_info.h"
#include "engine/core/trace.h"
#include "engine/core/help.h"
#include "engine/core/modules/macroobject.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/stack_helpers.h"
#include "host/handlers/exceptions.h"

namespace {

// Lies below the procedure's frame on the exec stack.
class OV_HandlerHelp final : public OV_Help {
public:
    // Passed to callprocedure together with the address of the state, which arrives here as an
    // untyped pointer.
    static OV_Help* make(OV_CodeImp& unit, void* state, OV_UserBlock&) {
        return new (unit) OV_HandlerHelp(unit, *static_cast<HandlerInvokeState*>(state));
    }

    OV_HandlerHelp(OV_CodeImp& unit, HandlerInvokeState& state) : unit_(unit), state_(state) {
        unit.beginrun(true);
        state.errortrap = this;
        state.busy = true;
        state.succeeded = false;
        // The instance is remembered only if it granted the hold, so the destructor releases no
        // hold that was not taken.
        if (state.macroobject && state.macroobject->execaddref()) held_ = state.macroobject;
    }

    // Runs after a normal finish as well as after an unwind, and returns the unit and the state to
    // where the constructor found them idle.
    ~OV_HandlerHelp() override {
        if (state_.stepping == Stepping::HandlerEntered)
            state_.stepping = std::exchange(unit_.state.stepping, Stepping::HandlerDone);
        state_.busy = false;
        // Inside an evaluation the help can go away without its second execution. If nothing has
        // failed, that counts as success. It must come before the pop below, which would throw the
        // result away.
        if (!state_.succeeded && state_.hresult == S_OK && unit_.evalscope && !unit_.failed()) succeed();
        // succeed() clears the flag when it takes the result, so the value leaves the stack only
        // once. Here it is a result that nobody will receive.
        if (std::exchange(state_.pop, false)) unit_.valuestack().pop();
        state_.errortrap = nullptr;
        unit_.finishrun();
        if (held_) held_->execrelease();
    }

    bool execute(OV_CodeImp&, ExecFrame& frame) override {
        // Returning false keeps the help on the stack while the procedure runs above it.
        if (StageOf<Stage>(frame) == Stage::Fresh) {
            SetStage(frame, Stage::Calling);
            return false;
        }
        frame.stage = ExecFrame::kFinished;
        succeed();
        return true;
    }

    void unwind(OV_CodeImp& unit) override {
        // The exception is recorded before the base class unwinds. An hresult other than S_OK also
        // keeps the destructor from counting the call as a success.
        state_.hresult = CurrentException(unit, state_.excepinfo);
        // No longer HandlerEntered, so the destructor leaves the stepping set here as it is.
        state_.stepping = Stepping::Resumed;
        unit.state.stepping = Stepping::HandlerDone;
        OV_Help::unwind(unit);
    }

    // Nobody could make sense of an event's error, so that one is shown to the user.
    bool ishandlerdone() const override { return !state_.eventsink; }
    void text(OV_WStrBuf& out) const override { out.append(L"OV_HandlerHelp"); }

private:
    // The first execution leaves the help waiting below the procedure's frame; the next, once the procedure has
    // returned, finishes it.
    enum class Stage : std::int32_t { Fresh = ExecFrame::kFresh, Calling = 1 };

    // Takes the result off the value stack if there is one. Clearing the flag in the same step
    // makes a second pop impossible.
    void succeed() {
        state_.succeeded = true;
        if (std::exchange(state_.pop, false)) state_.result = OV_PopVariantBoxed(unit_);
    }

    OV_CodeImp& unit_;
    HandlerInvokeState& state_;
    OV_Macroobject* held_ = nullptr;
};

// Which of a call's arguments goes to which parameter.
class ArgumentBinding {
public:
    // The counts build on one another, so the members must stay declared in this order. Setting a
    // property with one index gives argcount 2 and two dispatch arguments: valuecount 1, listed 1,
    // fixed 1, given 1. The name that marks the new value is subtracted too, leaving named 0.
    ArgumentBinding(const OV_UserBlock& procedure, const DispatchCall& call)
        : procedure_(procedure), call_(call), valuecount_(procedure.takesvalue()),
          listed_(procedure.argcount() - valuecount_),
          fixed_(listed_ - (listed_ > 0 && procedure.argisoptional(listed_ - 1) == ArgMode::ParamArray)),
          given_(static_cast<int>(call.arguments.cArgs) - valuecount_),
          named_(std::max(static_cast<int>(call.arguments.cNamedArgs) - valuecount_, 0)) {}

    // Must succeed before push, which relies on every required parameter having an argument.
    HRESULT bind() {
        // Too few arguments are an error here only with a ParamArray; otherwise the loop below
        // finds the parameter that lacks one. A negative count means that the new value of a
        // property is missing.
        if (given_ < 0 || (hasparamarray() ? given_ < fixed_ : given_ > fixed_)) return DISP_E_BADPARAMCOUNT;
        if (named_ > 0 && hasparamarray()) return DISP_E_PARAMNOTOPTIONAL;
        if (!namesfit()) return E_INVALIDARG;
        for (int index = 0; index < fixed_; ++index) {
            if (argumentfor(index) || procedure_.argisoptional(index) == ArgMode::Optional) continue;
            // Reports the position of the parameter, since there is no argument to point to.
            if (call_.badargument) *call_.badargument = index;
            return DISP_E_PARAMNOTOPTIONAL;
        }
        // The arguments after the fixed ones are packed into one array. There may be none of them.
        return hasparamarray() ? PackArguments(call_, fixed_, given_ - fixed_, rest_) : S_OK;
    }

    void push(OV_CodeImp& unit) {
        // The new value is the last parameter but is pushed first. It is the first element of
        // rgvarg, because dispatch arguments are stored in reverse.
        if (valuecount_) PushArgument(unit, procedure_, listed_, call_.arguments.rgvarg, true);
        for (int index = 0; index < fixed_; ++index) PushArgument(unit, procedure_, index, argumentfor(index), true);
        if (!hasparamarray()) return;
        // The ParamArray is passed as a reference to the array in rest_. Both variants are members
        // because the procedure may work through that reference, so the binding has to outlive the
        // call.
        restreference_.vt = VT_BYREF | rest_.vt;
        restreference_.pparray = &rest_.parray;
        PushArgument(unit, procedure_, fixed_, &restreference_, true);
    }

private:
    bool hasparamarray() const { return fixed_ != listed_; }
    int positional() const { return given_ - named_; }
    // Skips the entry that marks the new value of a property, which names no parameter.
    std::span<const DISPID> names() const {
        return named_ ? std::span(call_.arguments.rgdispidNamedArgs + valuecount_, named_) : std::span<DISPID>();
    }

    // Each name is that of a parameter which has no other argument.
    bool namesfit() const {
        // With three fixed parameters and two arguments, one of them named, position 0 is taken,
        // so the name may be 1 or 2.
        return std::ranges::all_of(names(), [this](DISPID index) {
            return index >= positional() && index < fixed_ && std::ranges::count(names(), index) == 1;
        });
    }

    // Null when the parameter was given nothing. Named arguments lie at the start of rgvarg in the
    // order of their names, after the new value if there is one: the first name then belongs to
    // rgvarg[1].
    VARIANT* argumentfor(int index) const {
        if (index < positional()) return &call_.argument(index);
        const auto all = names();
        const auto found = std::ranges::find(all, index);
        return found == all.end() ? nullptr : call_.arguments.rgvarg + valuecount_ + (found - all.begin());
    }

    const OV_UserBlock& procedure_;
    const DispatchCall& call_;
    const int valuecount_; // 1 for the new value of a property, which is the first dispatch argument
    const int listed_;     // the other parameters
    const int fixed_;      // those of them that are no ParamArray
    const int given_;
    const int named_;
    Variant rest_;
    VARIANT restreference_{};
};

// Puts the call on the exec stack; a nested one has also run by the time this returns.
bool BeginCall(OV_CodeImp& unit, ArgumentBinding& binding, HandlerInvokeState& state, CallManner manner) {
    OV_UserBlock& procedure = *state.userblock;
    const EvalScope scope(unit, 0, procedure.module().language(), EvalMode::ClearReportOnEntry);
    // The height to which a failed start takes the value stack back.
    const std::uint32_t valuesBefore = unit.valuestack().count();
    state.pop = procedure.hasresult();
    // The place for the result is pushed first and so lies below the arguments.
    if (state.pop) OV_PushNewOfType(unit, procedure.gettype());
    binding.push(unit);

    const CallMode mode = manner == CallManner::Nested ? CallMode::Wait : CallMode::Push;
    const bool begun = !unit.failed() && unit.callprocedure(state.macroobject, procedure, procedure.argcount(), mode,
                                                            {OV_HandlerHelp::make, &state});
    if (!begun) {
        // An error that the help has already recorded while unwinding is kept.
        if (state.hresult == S_OK) state.hresult = CurrentExceptionWithLine(unit, &procedure, state.excepinfo);
        // popto removes the place for the result along with the arguments, so nothing may pop it
        // again.
        state.pop = false;
        unit.valuestack().popto(valuesBefore);
    }
    // While the help still waits on the stack the outcome is open, and the help will set it. If it
    // has gone, or was not made, the start decides.
    if (!state.busy) state.succeeded = begun;
    return begun;
}

// This is how Automation marks an argument that was left out.
bool IsMissing(const VARIANT& value) { return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND; }

} // namespace

bool IsAnotherUnitActive(const OV_CodeImp& unit) {
    const OV_CodeImp* active = OV_ActiveCodeImp();
    return active && active != &unit;
}

// Nesting is tested first, so a request to step into has no effect while an evaluation or another
// unit's loop is in progress.
CallManner CallMannerNow(const OV_CodeImp& unit, bool stepInto) {
    if (unit.state.execactive < Activity::Step || unit.evalscope || IsAnotherUnitActive(unit))
        return CallManner::Nested;
    return stepInto || unit.state.stepping == Stepping::Requested ? CallManner::StepInto : CallManner::Run;
}

// A symbol of another kind, a property without the wanted part and a procedure that is not a user
// block all give null.
OV_UserBlock* FindProcedure(OV_CodeImp& unit, std::wstring_view name, Access access) {
    OV_* symbol = unit.parser().findsymbolnamed(name, Lookup::Module);
    if (!symbol || symbol->symbolkind() != SymbolKind::Block) return nullptr;
    OV_Block* part = static_cast<OV_Block*>(symbol)->accessorfor(access);
    return part ? part->asuserblock() : nullptr;
}

void PushArgument(OV_CodeImp& unit, const OV_Block& procedure, int index, VARIANT* argument, bool mayRefer) {
    const TypeId type = procedure.argtype(index);
    // A required parameter goes straight through, even with Missing, and must have an argument. A
    // reference is passed only if both the caller and the parameter allow it.
    if (procedure.argisoptional(index) != ArgMode::Optional || (argument && !IsMissing(*argument)))
        return OV_PushArgVariant(unit, argument, type, mayRefer && procedure.argpassing(index) == Passing::ByRef);

    OV_ConstVar* preset = procedure.argdefault(index);
    OV_PushMissing(unit);
    // Missing is pushed and then converted in place. Without a default, a variant parameter keeps
    // Missing, while a typed one asks for the empty value of its type.
    OV_CoerceArg(unit, type, true, type.isvariant() ? OptionalMode::KeepMissing : OptionalMode::EmptyOfType,
                 preset ? preset->constvalue() : nullptr);
}

HRESULT InvokeUserBlock(OV_Macroobject* instance, OV_UserBlock& procedure, const DispatchCall& call,
                        HandlerInvokeState& state, CallManner manner) {
    OV_CodeImp& unit = state.unit.imp();
    // A procedure that calls back into code that calls it through here nests on the native stack.
    if (OV_StackIsLow()) return ErrorException(Error::Overflow, state.excepinfo);
    // The status found before the call begins decides later, through CallRunFor, how it runs.
    const RunStatus status = unit.command(Command::None);
    const bool traced = unit.trace.scope != nullptr;
    if (traced) OV_TraceArguments(unit, TraceLine::Detail, procedure, call.arguments);

    ArgumentBinding binding(procedure, call);
    // Nothing has been pushed yet, so a binding error can return without cleaning up the stacks.
    if (const HRESULT bound = binding.bind(); FAILED(bound)) return bound;

    // Holds the module until the call is over, even if the running code drops it.
    const ComPtr<OV_Macro> module(&procedure.module());
    state.macroobject = instance;
    state.userblock = &procedure;
    // A nested call is already finished when BeginCall returns. The others have only been pushed
    // and run here.
    if (BeginCall(unit, binding, state, manner) && manner != CallManner::Nested)
        state.unit.runcall(false, manner == CallManner::StepInto ? CallRun::StepInto : CallRunFor(status), &state);

    // The arguments are traced again because the procedure may have changed those passed by
    // reference.
    if (traced && state.hresult == S_OK) {
        OV_TraceArguments(unit, TraceLine::Result, procedure, call.arguments);
        if (call.result && procedure.hasresult()) OV_TraceArgument(unit, TraceLine::Result, nullptr, 0, state.result);
    }
    return state.hresult;
}

HRESULT CheckUnitTakesCalls(const OV_CodeImp& unit, CallManner manner, EXCEPINFO* exception) {
    if (unit.state.inerrorhalt()) return ErrorException(Error::Halted, exception);
    // CallMannerNow chooses Nested in this state, so the refusal concerns a manner that was chosen
    // in some other way or earlier.
    const bool busy = manner != CallManner::Nested && unit.state.execactive < Activity::Step;
    return busy ? ErrorException(Error::Busy, exception) : S_OK;
}

HRESULT FinishCountedCall(CountedCall& counted, HandlerInvokeState& state, HRESULT outcome, VARIANT* result) {
    // The count is closed before the result is given out. If a deferred command had to run,
    // neither the outcome nor the result counts any more and the call is reported as failed. The
    // same happens when the outcome is good but the procedure did not succeed.
    if (counted.finish()) {
        if (FAILED(outcome)) return outcome;
        if (state.succeeded) return GiveResult(std::move(state.result), result);
    }
    ExcepInfo superseded;
    // Moves the earlier exception out of the caller's structure before CallFailed fills it again.
    if (state.excepinfo) std::swap<EXCEPINFO>(superseded, *state.excepinfo);
    return CallFailed(state.excepinfo);
}
