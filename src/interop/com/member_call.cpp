#include "interop/com/member_call.h"

#include "engine/links/typelib_link.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"
#include "interop/com/com_error.h"
#include "interop/com/invocation.h"

namespace {

UINT IndexCount(const MemberCall& call) { return call.parameters.cArgs - (IsStore(call.access) ? 1 : 0); }
bool HasNamedIndexes(const MemberCall& call) { return call.parameters.cNamedArgs > (IsStore(call.access) ? 1u : 0u); }
bool HoldsObject(const VARIANT& value) { return OV_VariantIsDisp(value) || OV_VariantIsUnknown(value); }

bool RefusesArguments(HRESULT status) {
    return status == DISP_E_MEMBERNOTFOUND || status == DISP_E_BADPARAMCOUNT || status == DISP_E_PARAMNOTOPTIONAL ||
           status == DISP_E_NOTACOLLECTION;
}

// Some servers name their default member instead of giving it DISPID_VALUE.
DISPID NamedDefaultMember(IDispatch& object) {
    const wchar_t* const names[] = {L"_DefaultProperty_"};
    DISPID member = DISPID_UNKNOWN;
    return OV_DispGetIDsOfNames(&object, names, &member) && member != DISPID_VALUE ? member : DISPID_UNKNOWN;
}

// `obj.Member(indexes) = value` as `obj.Member(indexes).<default> = value`.
bool LetThroughYieldedObject(OV_CodeImp& unit, const MemberCall& call) {
    Variant yielded;
    const DISPPARAMS indexes = WithoutAssignedValue(call.parameters);
    if (!OV_CallMember(unit, {call.object, call.member, indexes, Access::Read, &yielded, Attempt::Last})) return false;

    const ComPtr<IDispatch> object = HoldsObject(yielded) ? OV_VariantGetDispQI(yielded) : nullptr;
    const DISPPARAMS value{call.parameters.rgvarg, call.parameters.rgdispidNamedArgs, 1, 1};
    return OV_CallMember(unit, {object.get(), DISPID_VALUE, value, Access::Let, nullptr, Attempt::Last});
}

// A store changes only the copy that the member has yielded.
bool IndexYieldedArray(OV_CodeImp& unit, const MemberCall& call, Variant& array) {
    const std::span<VARIANT> arguments(call.parameters.rgvarg, call.parameters.cArgs);
    const bool stores = IsStore(call.access);
    if (stores) OV_PushVariantRef(unit, arguments.front());
    OV_PushVariantRef(unit, array);
    for (UINT position = 1; position <= IndexCount(call); ++position)
        OV_PushVariantRef(unit, arguments[arguments.size() - position]);

    OV_VariantIndex(unit, array, static_cast<int>(IndexCount(call)), call.access);
    if (!stores) {
        Variant element = OV_PopVariant(unit);
        OV_VariantUnref(element);
        if (call.result) OV_VariantReplace(*call.result, std::move(element));
    }
    return !unit.failed();
}

// `obj.Member(indexes)` as `obj.Member()(indexes)`. No answer when that is no way to read it either.
std::optional<bool> IndexWhatMemberYields(OV_CodeImp& unit, const MemberCall& call) {
    Variant yielded;
    if (!OV_CallMember(unit, {call.object, call.member, {}, Access::Read, &yielded, Attempt::Quiet})) {
        if (IsLet(call.access) && !unit.isnet()) return LetThroughYieldedObject(unit, call);
    } else if (HoldsObject(yielded)) {
        const ComPtr<IDispatch> object = OV_VariantGetDispQI(yielded);
        return OV_CallMember(
            unit, {object.get(), DISPID_VALUE, call.parameters, call.access, call.result, Attempt::OnYieldedObject});
    } else if (OV_VariantIsArray(yielded) && !HasNamedIndexes(call)) {
        return IndexYieldedArray(unit, call, yielded);
    }
    return std::nullopt;
}

std::optional<bool> TryOtherReadings(OV_CodeImp& unit, const MemberCall& call, HRESULT status, UINT badArgument) {
    if (call.attempt == Attempt::Last || IndexCount(call) == 0) return std::nullopt;
    // The .NET dialect never assigns to a default member without arguments.
    const bool mayLetDefault = IsLet(call.access) && !unit.isnet();

    if (status == DISP_E_TYPEMISMATCH) {
        const bool blamesValue = badArgument == 0 || badArgument == Invocation::kNoArgument;
        if (mayLetDefault && blamesValue) return LetThroughYieldedObject(unit, call);
    } else if (RefusesArguments(status)) {
        if (call.attempt == Attempt::OnYieldedObject) {
            if (mayLetDefault) return LetThroughYieldedObject(unit, call);
        } else if ((call.access == Access::Read || IsLet(call.access)) && (!unit.isnet() || IndexCount(call) == 1)) {
            return IndexWhatMemberYields(unit, call);
        }
    }
    return std::nullopt;
}

// Offered both kinds of store, a server may choose the one by reference and then find that it has none.
bool LacksStoreByReference(const OV_CodeImp& unit, const MemberCall& call, Invocation& invocation, HRESULT status) {
    if (!unit.isnet() || !IsLet(call.access)) return false;
    return (status == DISP_E_EXCEPTION ? invocation.exception.scode : status) == E_NOTIMPL;
}

[[gnu::cold]] bool Recover(OV_CodeImp& unit, const MemberCall& call, Invocation& invocation, HRESULT status) {
    if (LacksStoreByReference(unit, call, invocation, status)) {
        invocation.exception.clear();
        status = invocation.invoke(call.member, DISPATCH_PROPERTYPUT, nullptr);
        if (status == S_OK) return true;
    }
    if (call.attempt == Attempt::Quiet) {
        if (status == DISP_E_EXCEPTION) invocation.exception.fillIn();
        return false;
    }
    if (status == DISP_E_EXCEPTION) status = OV_RaiseInvokeException(unit, invocation.exception);
    if (status == DISP_E_EXCEPTION) return false;
    if (const std::optional<bool> outcome = TryOtherReadings(unit, call, status, invocation.badArgument))
        return *outcome;
    invocation.raise(status);
    return false;
}

} // namespace

bool OV_CallMember(OV_CodeImp& unit, const MemberCall& call) {
    if (!call.object) return OV_Refuse(Error::ObjectIsNothing);
    Variant unwanted;
    VARIANT& result = call.result ? *call.result : unwanted;
    Invocation invocation(unit, *call.object, call.parameters, call.access);
    const auto invoke = [&](DISPID member) {
        if (member == DISPID_UNKNOWN) return DISP_E_MEMBERNOTFOUND;
        OV_VariantClear(result);
        return invocation.invoke(member, InvokeFlagsFor(unit, call.access), &result);
    };

    HRESULT status = invoke(call.member);
    if (status == DISP_E_MEMBERNOTFOUND && call.member == DISPID_VALUE && !unit.isnet())
        status = invoke(NamedDefaultMember(*call.object));
    return status == S_OK || Recover(unit, call, invocation, status);
}
