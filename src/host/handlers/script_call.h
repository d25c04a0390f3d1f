// A call from COM into a script procedure. Instances, handlers and event sinks all end up here: the arguments are bound
// to the parameters, the call is put on the exec stack above a help that receives its result or its error, and the
// caller waits while the step machine runs it.
#pragma once

#include "host/handlers/invoke_state.h"
#include "host/handlers/unit_object.h"

class OV_Block;

enum class CallManner {
    Nested,   // inside the evaluation or the foreign execution loop that is in progress
    Run,      // as a run that stops only at breakpoints
    StepInto, // as a run that pauses at the first statement
};

CallManner CallMannerNow(const OV_CodeImp& unit, bool stepInto = false);
// Whether the execution loop of another unit is running on this thread.
bool IsAnotherUnitActive(const OV_CodeImp& unit);
// How a prepared call runs when the unit was found in that status.
inline CallRun CallRunFor(RunStatus status) { return static_cast<CallRun>(status); }

// Counts a call among the unit's active handlers, which defers the commands that would end it from outside.
class [[nodiscard]] CountedCall {
public:
    explicit CountedCall(OV_Code& unit) : unit_(unit), open_(unit.handlerbegin()) {}
    CountedCall(const CountedCall&) = delete;
    ~CountedCall() { finish(); }

    // False when the call is refused, because a deferred command waits.
    explicit operator bool() const { return open_; }
    // False when a deferred command had to run.
    bool finish() { return !std::exchange(open_, false) || unit_.handlerend(); }

private:
    OV_Code& unit_;
    bool open_;
};

// The procedure, or the part of a property, that a name without a module stands for; null when it is none.
OV_UserBlock* FindProcedure(OV_CodeImp& unit, std::wstring_view name, Access access);

// Pushes an argument for a parameter. One that is null or Missing takes an optional parameter's default.
void PushArgument(OV_CodeImp& unit, const OV_Block& procedure, int index, VARIANT* argument, bool mayRefer);

// Binds the arguments and runs the call to its end. A null instance is the module's default one.
HRESULT InvokeUserBlock(OV_Macroobject* instance, OV_UserBlock& procedure, const DispatchCall& call,
                        HandlerInvokeState& state, CallManner manner);

// The whole of a counted call. `work` receives the state, answers an HRESULT, and leaves its result in the state.
template <class Work>
HRESULT RunCountedCall(OV_Code& unit, IDispatch& object, bool isEvent, const DispatchCall& call, CallManner manner,
                       Work work);
// S_OK, or the exception that says why the unit takes no call now.
HRESULT CheckUnitTakesCalls(const OV_CodeImp& unit, CallManner manner, EXCEPINFO* exception);
HRESULT FinishCountedCall(CountedCall& counted, HandlerInvokeState& state, HRESULT outcome, VARIANT* result);

template <class Work>
HRESULT RunCountedCall(OV_Code& unit, IDispatch& object, bool isEvent, const DispatchCall& call, CallManner manner,
                       Work work) {
    CountedCall counted(unit);
    if (!counted) return E_ABORT;
    if (const HRESULT refusal = CheckUnitTakesCalls(unit.imp(), manner, call.exception); FAILED(refusal))
        return refusal;
    HandlerInvokeState state(unit, &object, isEvent, call.exception);
    const HRESULT outcome = work(state);
    return FinishCountedCall(counted, state, outcome, call.result);
}
