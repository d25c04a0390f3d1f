// The built-in routines for COM callers of the Basic object.
#include "base/safe_array.h"
#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/links/builtin_link.h"
#include "engine/parser/registry.h"
#include "engine/values/eval/direct_eval.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/stack_helpers.h"
#include "host/handlers/exceptions.h"
#include "host/handlers/unit_object.h"

namespace {

OV_Block* FindRoutine(const OV_CodeImp& unit, DISPID token) {
    if (token < 0 || static_cast<std::size_t>(token) >= kTokenCount) return nullptr;
    return BuiltinRegistry::findroutine(unit.language(), static_cast<Token>(token));
}

// These read as many further arguments as they are given.
bool TakesVariableList(const OV_Block& routine) {
    return routine.token() == Token::Choose || routine.token() == Token::CallByName;
}

HRESULT PackArguments(const DispatchCall& call, Variant& packed) {
    packed.parray = SafeArrayCreateVector(VT_VARIANT, 0, call.arguments.cArgs);
    if (!packed.parray) return E_OUTOFMEMORY;
    packed.vt = VT_ARRAY | VT_VARIANT;
    UINT position = 0;
    for (Variant& element : SafeArrayAccess<Variant>(packed.parray)) {
        if (const HRESULT copied = element.copyIndirectFrom(call.argument(position++)); FAILED(copied)) return copied;
    }
    return S_OK;
}

// Answers how many values that made.
int PushArguments(OV_CodeImp& unit, const OV_Block& routine, const DispatchCall& call) {
    int count = 0;
    for (; count < static_cast<int>(call.arguments.cArgs); ++count)
        OV_PushArgVariant(unit, &call.argument(count), TypeId::Variant, false);
    for (; count < routine.argcount(); ++count) {
        const ArgMode mode = routine.argisoptional(count);
        if (mode == ArgMode::Required) OV_RaiseError(Error::WrongParameterCount);
        if (mode != ArgMode::Optional || TakesVariableList(routine)) break;
        OV_PushMissing(unit);
    }
    return count;
}

HRESULT CallRoutine(OV_CodeImp& unit, OV_Block& routine, const DispatchCall& call) {
    const EvalScope scope(unit, 0, std::nullopt, EvalMode::ClearReportOnEntry);
    const ScopeExit cleanUp([&unit, before = unit.valuestack().count()] { unit.valuestack().popto(before); });
    if (routine.hasresult()) OV_PushNewOfType(unit, routine.gettype());
    const int count = PushArguments(unit, routine, call);
    if (!unit.failed()) OV_CallBuiltin(unit, routine, count);
    if (unit.failed()) return CurrentException(unit, call.exception);
    return call.result ? GiveResult(OV_PopVariantBoxed(unit), call.result) : S_OK;
}

} // namespace

DISPID OV_Code::builtinid(std::wstring_view name) {
    const auto token = static_cast<DISPID>(OV_KeywordId(imp_.keywords(), imp_.language(), name));
    return FindRoutine(imp_, token) ? token : DISPID_UNKNOWN;
}

HRESULT OV_Code::invokebuiltin(DISPID token, VARIANT* result, DISPPARAMS& arguments, EXCEPINFO* exception,
                               UINT* badArgument) {
    OV_Block* routine = FindRoutine(imp_, token);
    if (!routine) return DISP_E_MEMBERNOTFOUND;
    if (result && !routine->hasresult()) return DISP_E_TYPEMISMATCH;
    if (result) VariantInit(result);

    const DispatchCall call{DISPATCH_METHOD, arguments, result, exception, badArgument};
    if (routine->token() != Token::Array) {
        const bool tooMany = static_cast<int>(arguments.cArgs) > routine->argcount() && !TakesVariableList(*routine);
        return tooMany ? DISP_E_BADPARAMCOUNT : CallRoutine(imp_, *routine, call);
    }
    Variant packed;
    if (const HRESULT outcome = PackArguments(call, packed); FAILED(outcome)) return outcome;
    DISPPARAMS single{&packed, nullptr, 1, 0};
    return CallRoutine(imp_, *routine, {DISPATCH_METHOD, single, result, exception, badArgument});
}
