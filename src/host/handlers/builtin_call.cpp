// The built-in routines for COM callers of the Basic object.
#include "base/safe_array.h"
#include "base/scope_exit.h"
#include "builtins/call/builtin_block.h"
#include "engine/core/errors.h"
#include "engine/values/expr/parse/registry.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/stack_helpers.h"
#include "host/handlers/exceptions.h"
#include "host/handlers/unit_object.h"

namespace {

const OV_BuiltinBlock* FindRoutine(const OV_CodeImp& unit, DISPID token) {
    if (token < 0 || static_cast<std::size_t>(token) >= kTokenCount) return nullptr;
    return static_cast<OV_BuiltinBlock*>(BuiltinRegistry::findroutine(unit.language(), static_cast<Token>(token)));
}

void PushArguments(OV_CodeImp& unit, const OV_BuiltinBlock& routine, const DispatchCall& call) {
    const auto count = static_cast<int>(call.arguments.cArgs);
    if (count < routine.argcount() && routine.argisoptional(count) == ArgMode::Required)
        return OV_RaiseError(Error::WrongParameterCount);
    for (int index = 0; index < count && !unit.failed(); ++index) {
        OV_PushArgVariant(unit, &call.argument(index), TypeId::Variant, false);
        if (!unit.failed()) routine.coerce(unit, index);
    }
}

HRESULT CallRoutine(OV_CodeImp& unit, const OV_BuiltinBlock& routine, const DispatchCall& call) {
    const EvalScope scope(unit, 0, std::nullopt, EvalMode::ClearReportOnEntry);
    const ScopeExit cleanUp([&unit, before = unit.valuestack().count()] { unit.valuestack().popto(before); });
    if (routine.hasresult()) OV_PushNewOfType(unit, routine.gettype());
    PushArguments(unit, routine, call);
    if (!unit.failed())
        routine.callbuiltin(unit, static_cast<int>(call.arguments.cArgs), call.result ? Access::Read : Access::Call);
    if (unit.failed()) return CurrentException(unit, call.exception);
    return call.result ? GiveResult(OV_PopVariantBoxed(unit), call.result) : S_OK;
}

} // namespace

DISPID OV_Code::builtinid(std::wstring_view name) {
    const auto token = static_cast<DISPID>(OV_KeywordId(imp_.keywords(), imp_.language(), name));
    return FindRoutine(imp_, token) ? token : DISPID_UNKNOWN;
}

HRESULT OV_Code::invokebuiltin(DISPID token, const DispatchCall& offered) {
    const OV_BuiltinBlock* routine = FindRoutine(imp_, token);
    if (!routine) return DISP_E_MEMBERNOTFOUND;
    // A method call may offer room for a result that it does not need, as a script's statement does; a read wants one.
    if (offered.result && (offered.flags & DISPATCH_PROPERTYGET) && !routine->hasresult()) return DISP_E_TYPEMISMATCH;
    DispatchCall call = offered;
    if (!routine->hasresult()) call.result = nullptr;
    if (!routine->hasparamarray()) {
        const bool tooMany = static_cast<int>(call.arguments.cArgs) > routine->argcount();
        return tooMany ? DISP_E_BADPARAMCOUNT : CallRoutine(imp_, *routine, call);
    }
    Variant packed;
    if (const HRESULT outcome = PackArguments(call, 0, call.arguments.cArgs, packed); FAILED(outcome)) return outcome;
    // The array outlives the call, so it must not refer to the caller's variables.
    for (Variant& element : SafeArrayAccess<Variant>(packed.parray)) VariantCopyInd(&element, &element);
    DISPPARAMS single{&packed, nullptr, 1, 0};
    return CallRoutine(imp_, *routine, {call.flags, single, call.result, call.exception, call.badargument});
}
