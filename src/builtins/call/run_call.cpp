// Running the call of a built-in routine. Nearly every call finishes at once and needs nothing but the value stack; a
// help is made only for a routine that asks to wait or to be called again.
#include "builtins/call/builtin_block.h"

#include "engine/core/errors.h"
#include "engine/core/services.h"
#include "engine/core/extcall.h"
#include "engine/exec/core/code_imp.h"
#include "engine/core/help.h"
#include "engine/links/builtin_link.h"
#include "engine/values/factories.h"

namespace {

using Answer = BuiltinCall::Answer;

// What became of one attempt at a call.
struct Attempt {
    Answer answer = Answer::Finished;
    std::int32_t timeout = 0; // in milliseconds
    std::unique_ptr<PendingOperation> pending;
};

std::int32_t TimeoutOf(const BuiltinCall& call) {
    constexpr std::int32_t kDefault = 5000;
    constexpr double kLongest = 1'000'000'000; // keeps a deadline within the range of the tick count
    OV_Value* seconds = call.given(call.timeoutargument());
    if (!seconds) return kDefault;
    const double milliseconds = seconds->getdbl() * 1000;
    return milliseconds > 1 ? static_cast<std::int32_t>(std::min(milliseconds, kLongest)) : 1;
}

OV_Value* ResultBelow(OV_CodeImp& unit, const OV_BuiltinBlock& routine, int argumentCount) {
    return routine.gettype() ? unit.valuestack().top(argumentCount) : nullptr;
}

void DropUnreadResult(OV_CodeImp& unit, const OV_BuiltinBlock& routine, Access access) {
    if (access != Access::Read && routine.gettype()) unit.valuestack().pop();
}

void CallGeneral(OV_CodeImp& unit, const OV_BuiltinBlock& routine, int count, Access access, Attempt& attempt) {
    // A copy, because the slots of the stack move when the routine runs code.
    std::array<OV_Value*, BuiltinEntry::kMaxArguments> arguments; // NOLINT(cppcoreguidelines-pro-type-member-init)
    OV_Value* const* values = unit.valuestack().last(count);
    for (int i = 0; i < count; ++i) {
        const bool isOmitted = routine.parameter(i).mode != ArgMode::Required && values[i]->ismissing();
        arguments[i] = isOmitted ? nullptr : values[i];
    }

    BuiltinCall call(unit, routine.entry(), access, ResultBelow(unit, routine, count),
                     {arguments.data(), size_t(count)});
    routine.entry().routine.general(call);
    attempt.answer = call.answer();
    if (call.answer() != Answer::Wait) return;
    attempt.timeout = TimeoutOf(call);
    attempt.pending = std::move(call.pending);
}

// Pops the arguments unless the call is to be repeated.
Attempt TryCall(OV_CodeImp& unit, const OV_BuiltinBlock& routine, int count, Access access) {
    Attempt attempt;
    if (!unit.failed()) {
        const OV_BlockExtcall extcall(unit, routine, count);
        if (SimpleRoutine* simple = routine.entry().routine.simple; !simple)
            CallGeneral(unit, routine, count, access, attempt);
        else if (access == Access::Read)
            simple(unit, count > 0 ? unit.valuestack().top() : nullptr, *unit.valuestack().top(count));
    }
    if (attempt.answer != Answer::Repeat) unit.valuestack().popn(count);
    return attempt;
}

// Calls a routine that is waiting; true when it has finished.
bool Remind(OV_CodeImp& unit, const OV_BuiltinBlock& routine, Access access, CallPhase phase, Attempt& attempt) {
    BuiltinCall call(unit, routine.entry(), access, ResultBelow(unit, routine, 0), {});
    call.phase = phase;
    call.pending = std::move(attempt.pending);
    routine.entry().routine.general(call);
    attempt.pending = std::move(call.pending);
    return call.answer() == Answer::Finished;
}

// Sees a call through that did not finish at its first attempt.
class OV_BuiltinHelp final : public OV_Help {
public:
    OV_BuiltinHelp(const OV_BuiltinBlock& routine, int count, Access access, Attempt attempt)
        : routine_(routine), count_(count), access_(access), attempt_(std::move(attempt)) {}

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override {
        if (attempt_.answer == Answer::Repeat) {
            attempt_ = TryCall(unit, routine_, count_, access_);
            since_ = OV_TickCount();
        }
        if (attempt_.answer == Answer::Repeat || (attempt_.answer == Answer::Wait && !poll(unit))) return false;
        DropUnreadResult(unit, routine_, access_);
        frame.stage = ExecFrame::kFinished;
        return !unit.failed();
    }
    void text(OV_WStrBuf& out) const override { out.append(L"(execute) "); }

private:
    static constexpr std::int32_t kWaitSlice = 50;

    bool poll(OV_CodeImp& unit) {
        if (Remind(unit, routine_, access_, CallPhase::Poll, attempt_)) return true;
        const std::int32_t remaining = attempt_.timeout - OV_TickCount(since_);
        if (remaining > 0) {
            OV_WaitTicks(unit, std::min(remaining, kWaitSlice));
            return false;
        }
        Remind(unit, routine_, access_, CallPhase::TimedOut, attempt_);
        return true;
    }

    const OV_BuiltinBlock& routine_;
    int count_;
    Access access_;
    Attempt attempt_;
    std::int32_t since_ = OV_TickCount();
};

} // namespace

void OV_BuiltinBlock::coerce(OV_CodeImp& unit, int index) const {
    const Parameter& wanted = parameter(index);
    if (!wanted.converted) return;
    OV_Value& value = *unit.valuestack().top();
    const TypeId type = value.gettypeid();
    if (type == wanted.type && !type.isvariant()) return;
    // Routines read numbers through the typed getters, so one that merely widens may stay.
    if (type == TypeId::Int16 && wanted.type == TypeId::Int32) return;
    if (wanted.mode == ArgMode::Optional && value.ismissing()) return;
    OV_CoerceArg(unit, wanted.type, wanted.passing == Passing::ByVal);
}

void OV_BuiltinBlock::callbuiltin(OV_CodeImp& unit, int argumentCount, Access access) const {
    Attempt attempt = TryCall(unit, *this, argumentCount, access);
    if (attempt.answer == Answer::Repeat) unit.valuestack().popn(argumentCount);
    if (attempt.answer == Answer::Wait) Remind(unit, *this, access, CallPhase::Cancel, attempt);
    if (attempt.answer != Answer::Finished) OV_RaiseError(Error::FunctionTerminated);
    DropUnreadResult(unit, *this, access);
}

bool OV_BuiltinBlock::make(OV_CodeImp& unit, int argumentCount, Access access) const {
    Attempt attempt = TryCall(unit, *this, argumentCount, access);
    if (attempt.answer != Answer::Finished) [[unlikely]] {
        unit.pendingstack().push(
            ExecFrame{new (unit) OV_BuiltinHelp(*this, argumentCount, access, std::move(attempt))});
        return false;
    }
    DropUnreadResult(unit, *this, access);
    return true;
}

void OV_CallSimpleBuiltin(OV_CodeImp& unit, OV_Block& routine, OV_Value* argument, OV_Value& result) {
    if (!unit.failed()) static_cast<OV_BuiltinBlock&>(routine).entry().routine.simple(unit, argument, result);
}

// The stage counts the arguments that have been started.
bool OV_RunBuiltinCall(OV_CodeImp& unit, ExecFrame& frame, OV_Block& block, const FrozenExprs& arguments,
                       Access access) {
    const auto& routine = static_cast<OV_BuiltinBlock&>(block);
    const auto count = static_cast<int>(arguments.size());
    for (;;) {
        if (frame.stage > 0) {
            if (unit.failed()) return false;
            routine.coerce(unit, OV_DoneIndex(frame));
        }
        if (frame.stage == count) break;
        if (!arguments[frame.stage++]->start(unit)) return false;
    }
    frame.stage = ExecFrame::kFinished;
    // A routine may also have started a module, or been told to stop; the step machine goes first then.
    return routine.make(unit, count, access) && !(unit.pending() & (kPendingAnyError | kPendingCommand));
}
