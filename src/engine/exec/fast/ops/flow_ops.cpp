#include "engine/exec/fast/ops/ops.h"
#include "engine/exec/fast/ops/ordinary_result.h"
#include "engine/exec/fast/ops/shapes.h"
#include "engine/exec/fast/ops/variant_access.h"
#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/core/modules/macroobject.h"
#include "engine/core/modules/project.h"
#include "engine/exec/modules/macro_imp.h"
#include "engine/links/instance_link.h"
#include "engine/values/kinds/str_value.h"

namespace fast {
namespace {

Verdict Always(const Op&, Frame, Machine&) { return Verdict::Yes; }

Verdict UnlessPolling(const Op&, Frame, Machine& machine) {
    return machine.pollmarked() ? Verdict::Declined : Verdict::Yes;
}

bool RequireNoError(const Op&, Frame, Machine& machine) {
    return machine.current().resumeindex() == kNoStatement && machine.unit().errorstate().isclear();
}

// For loops. Each test answers whether the body runs. The general nodes hold the same rules: the test in
// OV_ForJumpStmt::ispastend, the step in NumValue::increment, NumValue::opassign and OV_For1JumpStmt::advance. A step
// that overflows is declined, so that they raise the error and leave the counter as it was.

template <class T, class Limit> bool IsWithin(T counter, Limit limit, T step) {
    return step < 0 ? !(counter < limit) : !(counter > limit);
}

template <class T, bool kHasStep, bool kAdvance, Shape kShape = Shape::Any>
Verdict Count(const Op& op, Frame frame, Machine& machine) {
    T& counter = At<kShape, T>(frame, op.to);
    const T step = kHasStep ? At<kShape, T>(frame, op.right) : T{1};
    if constexpr (kAdvance) {
        const Checked<T> next = OrdinaryResult<BinaryOp::Add>(counter, step);
        if (!next.ok() || machine.pollmarked()) return Verdict::Declined;
        counter = next.value;
    }
    return VerdictOf(IsWithin(counter, At<kShape, T>(frame, op.left), step));
}

template <bool kHasStep, bool kAdvance> Verdict CountVariant(const Op& op, Frame frame, Machine& machine) {
    auto& counter = frame.at<VARIANT>(op.to);
    const auto& limit = frame.at<VARIANT>(op.left);
    if (counter.vt != VT_I4 || (limit.vt != VT_I4 && limit.vt != VT_R8)) return Verdict::Declined;
    if (kHasStep && frame.at<VARIANT>(op.right).vt != VT_I4) return Verdict::Declined;
    const std::int32_t step = kHasStep ? frame.at<VARIANT>(op.right).lVal : 1;
    std::int32_t count = counter.lVal;
    if constexpr (kAdvance) {
        if (__builtin_add_overflow(count, step, &count) || machine.pollmarked()) return Verdict::Declined;
        SetNumber<VT_I4>(counter, count);
    }
    return VerdictOf(limit.vt == VT_I4 ? IsWithin(count, limit.lVal, step) : IsWithin(count, limit.dblVal, step));
}

// Entering jumps when the body does not run, stepping on when it does.
template <bool kAdvance> Handler ForOp(VARTYPE type, bool hasStep) {
    return Choose<false, true>(hasStep, [&]<bool kHasStep>() -> Handler {
        if (type == VT_VARIANT) return Branch<CountVariant<kHasStep, kAdvance>, kAdvance>;
        return Choose<VT_UI1, VT_I2, VT_I4, VT_I8, VT_R4, VT_R8>(type, []<VARTYPE Type>() -> Handler {
            return Branch<Count<NumberOf<Type>, kHasStep, kAdvance>, kAdvance>;
        });
    });
}

} // namespace

void AddShapedFlowOps(ShapedHandlers& table) {
    const auto counts = [&]<bool kHasStep, bool kAdvance, class... Ts>() {
        (table.add(Branch<Count<Ts, kHasStep, kAdvance>, kAdvance>,
                   {Branch<Count<Ts, kHasStep, kAdvance, Shape::Framed>, kAdvance>, nullptr, 0, false, true, false,
                    kHasStep}),
         ...);
    };
    const auto steps = [&]<bool kAdvance>() {
        counts.template
        operator()<false, kAdvance, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float, double>();
        counts.template
        operator()<true, kAdvance, std::uint8_t, std::int16_t, std::int32_t, std::int64_t, float, double>();
    };
    steps.template operator()<false>();
    steps.template operator()<true>();
}

namespace {

// Objects

bool With(const Op& op, Frame frame, Machine& machine) {
    OV_Value* held = machine.current().heldwith(static_cast<StmtIndex>(op.number));
    if (held) frame.at<void*>(op.to) = held->getdataptr();
    return held != nullptr;
}

bool InstanceStorage(const Op& op, Frame frame, Machine& machine) {
    OV_Macroobject* instance = OV_InstanceFromDisp(machine.unit(), frame.at<IDispatch*>(op.left));
    if (!instance || &instance->macro() != op.data || !instance->varsallocated()) return false;
    frame.at<std::byte*>(op.to) = instance->storage();
    return true;
}

Verdict IsSameObject(const Op& op, Frame frame, Machine&) {
    return VerdictOf(frame.at<IDispatch*>(op.left) == frame.at<IDispatch*>(op.right));
}

// New of a class module whose instances run no code when they begin: what OV_MacroNewFactorOp does, without the value
// stack. An initialiser, or a host that makes the module's instances, is left to it.
bool NewObject(const Op& op, Frame frame, Machine& machine) {
    auto& module = *static_cast<OV_Macro*>(const_cast<void*>(op.data));
    const OV_MacroImp* code = module.imp();
    if (!code || code->initializeuserblock || code->inituserblock || !module.defaultinstance()->exts.empty()) {
        return false;
    }
    machine.locate(op);
    OV_CodeImp& unit = machine.unit();
    OV_Macroobject* instance = OV_Macroobject::create(module);
    if (!instance || !instance->execaddrefmacro()) {
        OV_RaiseError(Error::CannotCreateObject);
        return true;
    }
    bool initialized = false;
    {
        unit.pushmacroobject(instance);
        const ScopeExit current([&] { unit.popmacroobject(); });
        initialized = instance->initialize(OV_Macroobject::Initialize::Pushed) == OV_Macroobject::InitResult::Done &&
                      !unit.failed();
    }
    if (!initialized) instance->execreleasemacro();
    // The dispatch object takes over the reference taken above.
    ComPtr<IDispatch> object = initialized ? module.project().newmacroobjectdisp(*instance, true) : nullptr;
    if (!object) {
        // A failed initialisation has raised its own error.
        if (!unit.failed()) OV_RaiseError(Error::CannotCreateObject);
        return true;
    }
    auto& result = frame.at<VARIANT>(op.to);
    result.pdispVal = object.detach();
    result.vt = VT_DISPATCH;
    return true;
}

bool SetObject(const Op& op, Frame frame, Machine& machine) {
    machine.locate(op);
    ValueAt(op.as<Place>().in(frame))->setdisp(frame.at<IDispatch*>(op.left));
    return true;
}

// The old object's terminator must find the slot already changed.
void Replace(IDispatch*& slot, IDispatch* counted) { ComPtr<IDispatch>::adopt(std::exchange(slot, counted)); }

bool StoreObject(const Op& op, Frame frame, Machine& machine) {
    machine.locate(op);
    IDispatch* object = frame.at<IDispatch*>(op.left);
    Replace(*reinterpret_cast<IDispatch**>(op.as<Place>().in(frame)), ComPtr(object).detach());
    return true;
}

bool TakeObject(const Op& op, Frame frame, Machine& machine) {
    machine.locate(op);
    auto& variable = *ValueAt(op.as<Place>().in(frame));
    Replace(*static_cast<IDispatch**>(variable.getdataptr()), frame.at<VARIANT>(op.left).pdispVal);
    return true;
}

// The new object is held until the variable holds it, as the general statement's value would hold it.
bool SetTakenObject(const Op& op, Frame frame, Machine& machine) {
    machine.locate(op);
    const auto taken = ComPtr<IDispatch>::adopt(frame.at<VARIANT>(op.left).pdispVal);
    ValueAt(op.as<Place>().in(frame))->setdisp(taken.get());
    return true;
}

bool TakeString(const Op& op, Frame frame, Machine&) {
    auto& variable = *ValueAt(op.as<Place>().in(frame));
    variable.setstrtake(Bstr::adopt(frame.at<VARIANT>(op.left).bstrVal));
    return true;
}

} // namespace

Handler JumpOp() { return Branch<Always, true>; }

Handler JumpBackOp() { return Branch<UnlessPolling, true>; }

Handler RequireNoErrorOp() { return Run<RequireNoError>; }

Handler ForEntryOp(VARTYPE type, bool hasStep) { return ForOp<false>(type, hasStep); }

Handler ForNextOp(VARTYPE type, bool hasStep) { return ForOp<true>(type, hasStep); }

Handler WithOp() { return Run<With>; }

Handler InstanceStorageOp() { return Run<InstanceStorage>; }

TestHandlers IsSameObjectOp() { return HandlersOf<IsSameObject>(); }

Handler NewObjectOp() { return RunAndCheck<NewObject>; }
Handler SetObjectOp() { return RunAndCheck<SetObject>; }
Handler StoreObjectOp() { return RunAndCheck<StoreObject>; }
Handler TakeObjectOp() { return RunAndCheck<TakeObject>; }
Handler SetTakenObjectOp() { return RunAndCheck<SetTakenObject>; }
Handler TakeStringOp() { return Run<TakeString>; }

} // namespace fast
