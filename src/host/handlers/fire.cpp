// Fire control: the host calls a procedure by name, and asks afterwards how that went. When it is debugging, the call
// may still be paused by the time Call returns.
#include "engine/core/help.h"
#include "engine/types/proc/user_block.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/value_text.h"
#include "engine/values/stack_helpers.h"
#include "host/handlers/exceptions.h"
#include "host/handlers/factories.h"
#include "host/handlers/script_call.h"
#include "ovb/handlers.h"

namespace {

constexpr IID kFireId = {0x482C056B, 0x03A7, 0x11CF, {0x85, 0xD5, 0xCA, 0x18, 0x25, 0x33, 0xE8, 0x12}};

constexpr NamedMember kMembers[] = {
    {L"Busy", OVB_FIRE_BUSY},     {L"Call", OVB_FIRE_CALL},           {L"Eval", OVB_FIRE_EVAL},
    {L"Result", OVB_FIRE_RESULT}, {L"Succeeded", OVB_FIRE_SUCCEEDED},
};

// Shared by the fire object and the help of its call. A paused call must not keep the object, and so the unit, alive.
struct FireOutcome {
    bool pop = false; // a function's result waits on the value stack
    // Set when the help is constructed and cleared when it is destroyed, so it covers a paused
    // call too.
    bool busy = false;
    bool succeeded = false;
    Variant result;
};

using SharedOutcome = std::shared_ptr<FireOutcome>;

// Lies below the procedure's frame on the exec stack.
class OV_FireHelp final : public OV_Help {
public:
    // `outcome` must point to a SharedOutcome, as begincall passes it. The constructor takes a
    // share of its own, so the outcome remains valid when the fire object goes first.
    static OV_Help* make(OV_CodeImp& unit, void* outcome, OV_UserBlock&) {
        return new (unit) OV_FireHelp(unit, *static_cast<SharedOutcome*>(outcome));
    }

    OV_FireHelp(OV_CodeImp& unit, SharedOutcome outcome) : unit_(unit), outcome_(std::move(outcome)) {
        // Paired with finishrun in the destructor, which therefore has to run for each help that
        // was constructed.
        unit.beginrun(true);
        outcome_->busy = true;
    }

    ~OV_FireHelp() override {
        outcome_->busy = false;
        // The help can go without its second execution. Inside an evaluation scope, a unit that
        // has not failed then still counts as success, and the result is collected here.
        if (!outcome_->succeeded && unit_.evalscope && !unit_.failed()) succeed();
        // If nothing collected the result, its slot is still on the value stack and is removed.
        // succeed() clears `pop`, so the slot is not popped twice.
        if (std::exchange(outcome_->pop, false)) unit_.valuestack().pop();
        unit_.finishrun();
    }

    bool execute(OV_CodeImp&, ExecFrame& frame) override {
        if (StageOf<Stage>(frame) == Stage::Fresh) {
            SetStage(frame, Stage::Calling);
            return false;
        }
        frame.stage = ExecFrame::kFinished;
        succeed();
        return true;
    }

    void text(OV_WStrBuf& out) const override { out.append(L"FireHelp"); }

private:
    // The first execution leaves the help waiting below the procedure's frame; the next, once the procedure has
    // returned, finishes it.
    enum class Stage : std::int32_t { Fresh = ExecFrame::kFresh, Calling = 1 };

    void succeed() {
        outcome_->succeeded = true;
        if (std::exchange(outcome_->pop, false)) outcome_->result = OV_PopVariant(unit_);
    }

    OV_CodeImp& unit_;
    const SharedOutcome outcome_;
};

class OV_Fire final : public ComObject<IDispatch> {
public:
    OV_Fire(OV_Code& unit, bool debugging) : unit_(&unit), debugging_(debugging) {}

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        return ReturnResult(count, [] { return 0; });
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** result) override {
        if (result) *result = nullptr;
        return E_NOTIMPL;
    }
    STDMETHODIMP GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        return IdsFromTable(kMembers, DISP_E_MEMBERNOTFOUND, iid, names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID member, REFIID iid, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                        EXCEPINFO* exception, UINT* badArgument) override {
        return GuardInvoke(iid, flags, arguments, result, exception, badArgument, [&](const DispatchCall& call) {
            // Any thread may create the object, but its members answer on the unit's own thread
            // alone.
            if (!unit_->isownthread()) return E_FAIL;
            switch (member) {
            case OVB_FIRE_CALL: return fire(Access::Call, call);
            case OVB_FIRE_EVAL: return fire(Access::Read, call);
            case OVB_FIRE_BUSY:
            case OVB_FIRE_RESULT:
            case OVB_FIRE_SUCCEEDED: return read(member, call);
            default: return DISP_E_MEMBERNOTFOUND;
            }
        });
    }

private:
    // The fire interface has no vtable of its own here: a request for it gets the object's
    // IDispatch.
    void* findInterface(REFIID iid) override { return ComObject::findInterface(iid == kFireId ? IID_IDispatch : iid); }

    HRESULT read(DISPID member, const DispatchCall& call) const {
        if (const HRESULT checked = CheckPropertyRead(call); FAILED(checked)) return checked;
        if (member == OVB_FIRE_BUSY) return GiveResult(Variant(outcome_->busy), call.result);
        // Busy can be read at any time, while Result and Succeeded have no answer until the call
        // is over.
        if (outcome_->busy) return E_FAIL;
        return GiveResult(member == OVB_FIRE_RESULT ? outcome_->result : Variant(outcome_->succeeded), call.result);
    }

    HRESULT fire(Access access, const DispatchCall& call) {
        // Comes before anything is changed, so that a second call cannot disturb the outcome of
        // the one still running.
        if (outcome_->busy) return E_FAIL;
        // Cleared before the arguments are checked, so a malformed call also leaves Succeeded
        // false.
        outcome_->succeeded = false;
        // The first argument is the procedure's name, so there must be at least one.
        if (call.arguments.cArgs == 0) return DISP_E_BADPARAMCOUNT;
        if (!(call.flags & DISPATCH_METHOD)) return DISP_E_TYPEMISMATCH;
        if (call.arguments.cNamedArgs != 0) return DISP_E_NONAMEDARGS;
        if (OV_OutOfMemory()) return E_OUTOFMEMORY;
        // The procedure may make the host release its last reference to this object while the call
        // is under way.
        const ComPtr<OV_Fire> keepAlive(this);
        const HRESULT made = unit_->enter("callfire", [&] { return callfire(access, call); });
        // A caller that wants a result gets True or False, and a call that could not be made is
        // then False instead of a failing HRESULT.
        return call.result ? GiveResult(Variant(made == S_OK), call.result) : made;
    }

    HRESULT callfire(Access access, const DispatchCall& call) {
        OV_CodeImp& unit = unit_->imp();
        if (unit.state.inerrorhalt()) return ErrorException(Error::Halted, call.exception);
        // A nested call runs to its end before callbyname returns. That is the way when not
        // debugging, and also when debugging while this unit is active or evaluating or another
        // unit is active. Otherwise the call is merely pushed, and runcall below runs it.
        const bool nested = !debugging_ || unit.state.isactive() || unit.evalscope || IsAnotherUnitActive(unit);
        const RunStatus status = unit.command(Command::None);
        const HRESULT begun = begincall(access, call, nested);
        if (FAILED(begun) || nested) return begun;
        // A unit that was idle starts by stepping into the procedure; otherwise the run continues
        // in the manner that fits the status read before the call was pushed.
        return unit_->runcall(false, status == RunStatus::Idle ? CallRun::StepInto : CallRunFor(status), nullptr);
    }

    // A call that is not nested outlives its caller, so it gets copies of the arguments.
    HRESULT begincall(Access access, const DispatchCall& call, bool nested) {
        OV_CodeImp& unit = unit_->imp();
        EvalScope scope(unit, 0, std::nullopt, EvalMode::ClearReportOnEntry);
        const std::uint32_t valuesBefore = unit.valuestack().count();
        const OV_WStr name = OV_VariantToText(call.argument(0));
        const OV_UserBlock* procedure = FindProcedure(unit, name, access);

        outcome_->pop = procedure && procedure->hasresult();
        // A function's result gets its slot beneath the arguments, so it must be pushed before
        // them. succeed() takes the value from there.
        if (outcome_->pop) OV_PushDefault(unit);
        for (UINT position = 1; position < call.arguments.cArgs; ++position)
            OV_PushArgVariant(unit, &call.argument(position), TypeId::Variant, nested);
        scope.restorelanguage();

        // The name is not an argument of the procedure: three dispatch arguments make two for the
        // call.
        const int count = static_cast<int>(call.arguments.cArgs) - 1;
        const CallMode mode = nested ? CallMode::Wait : CallMode::Push;
        const bool made = !unit.failed() && unit.callbyname(name, count, access, mode, {OV_FireHelp::make, &outcome_});
        // While the help is still waiting on the exec stack, it decides about success later. Once
        // it is gone, or if it was never made, the outcome is known here.
        if (!outcome_->busy) outcome_->succeeded = made;
        if (made) return S_OK;
        // popto removes the result's slot along with the arguments, so nothing may try to pop it
        // again.
        outcome_->pop = false;
        unit.valuestack().popto(valuesBefore);
        return CurrentExceptionWithLine(unit, FindProcedure(unit, name, access), call.exception);
    }

    const ComPtr<OV_Code> unit_;
    const bool debugging_;
    SharedOutcome outcome_ = std::make_shared<FireOutcome>();
};

} // namespace

ComPtr<IDispatch> OV_CreateFire(OV_Code& unit, bool debugging) { return MakeComObject<OV_Fire>(unit, debugging); }
