// Calls by DISPID with the arguments on the value stack, and the default member of an object.

#include "base/scope_exit.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"
#include "engine/values/runtime/setters.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/stack_helpers.h"
#include "interop/com/invocation.h"
#include "interop/com/member_call.h"

namespace {

// What a compound assignment stores, given what the member holds now.
Variant Combine(OV_CodeImp& unit, Variant current, Access access, OV_Value& operand) {
    OV_VariantUnref(current);
    OV_PushVariant(unit, std::move(current))->assignwith(unit, operand, access);
    return OV_PopVariant(unit);
}

// The store whose value lies on the stack below the indexes, which are arguments 1 and up already.
bool Store(OV_CodeImp& unit, MemberCall call, InvokeArguments& arguments, std::span<const DISPID> named) {
    std::vector<DISPID> names;
    if (!named.empty()) {
        names.push_back(DISPID_PROPERTYPUT);
        names.insert(names.end(), named.begin(), named.end());
    }
    call.parameters =
        arguments.parameters(names.empty() ? std::span(kAssignedValueName) : std::span<const DISPID>(names));
    OV_Value& value = *unit.valuestack().top(call.parameters.cArgs - 1);

    if (IsCompound(call.access)) {
        Variant current;
        const MemberCall read{call.object, call.member, WithoutAssignedValue(call.parameters), Access::Read, &current};
        if (!OV_CallMember(unit, read)) return false;
        arguments[0] = Combine(unit, std::move(current), call.access, value);
        call.access = Access::Let;
    } else {
        arguments.take(0, value);
    }
    OV_VariantUnref(arguments[0]);
    return !unit.failed() && OV_CallMember(unit, call);
}

// Without any of the fall-backs of OV_CallMember.
bool InvokeOnce(OV_CodeImp& unit, IDispatch& object, DISPID member, const DISPPARAMS& parameters, Access access,
                Variant& result) {
    Invocation invocation(unit, object, parameters, access);
    const HRESULT status = invocation.invoke(member, InvokeFlagsFor(unit, access), result.put());
    if (status != S_OK) invocation.raise(status);
    return status == S_OK;
}

} // namespace

bool OV_DispCall(OV_CodeImp& unit, IDispatch* object, DISPID member, int argumentCount, std::span<const DISPID> named,
                 Access access, VARIANT* result, bool quiet) {
    ValueStack& stack = unit.valuestack();
    const std::uint32_t first = IsStore(access) ? 1 : 0;
    const std::uint32_t count = first + argumentCount;
    const ScopeExit pop([&stack, below = stack.count() - count] { stack.popto(below); });

    if (member == kObjectItself) {
        if (access == Access::Read && count == 0) {
            if (result) OV_VariantReplace(*result, Variant(object));
            return true;
        }
        member = DISPID_VALUE;
    }
    if (!object) return !quiet && OV_Refuse(Error::ObjectIsNothing);

    InvokeArguments arguments(object, count);
    for (std::uint32_t index = first; index < count; ++index) arguments.take(index, *stack.top(index - first));
    if (count != 0 && unit.failed()) return false;

    MemberCall call{object, member, arguments.parameters(named), access, access == Access::Read ? result : nullptr};
    if (quiet) call.attempt = Attempt::Quiet;
    return IsStore(access) ? Store(unit, call, arguments, named) : OV_CallMember(unit, call);
}

bool OV_DispCallStack(OV_CodeImp& unit, DISPID member, int argumentCount, Access access, CallLayout layout) {
    const ValueStack& stack = unit.valuestack();
    const int shift = static_cast<int>(layout);
    const ComPtr<IDispatch> object = stack.top(argumentCount + shift)->getdispqi();
    if (!object) return OV_Refuse(Error::ObjectIsNothing);

    const auto argument = [&](int index) -> OV_Value& {
        if (layout != CallLayout::ValueBelowObject) return *stack.top(index);
        return *stack.top(index == 0 ? argumentCount : index - 1);
    };
    InvokeArguments arguments(object.get(), argumentCount);
    for (int index = IsCompound(access) ? 1 : 0; index < argumentCount; ++index) arguments.set(index, argument(index));
    if (unit.failed()) return false;

    Variant result;
    const DISPPARAMS parameters = IsStore(access) ? arguments.parameters(kAssignedValueName) : arguments.parameters();
    if (IsCompound(access)) {
        if (!InvokeOnce(unit, *object, member, WithoutAssignedValue(parameters), Access::Read, result)) return false;
        arguments[0] = Combine(unit, std::move(result), access, argument(0));
        access = Access::Let;
    }
    if (IsStore(access)) OV_VariantUnref(arguments[0]);
    if (unit.failed() || !InvokeOnce(unit, *object, member, parameters, access, result)) return false;
    if (access == Access::Read) OV_VariantAssignTo(result, *stack.top(argumentCount - shift + 1));
    return true;
}

bool OV_DispCallArgs(OV_CodeImp& unit, IDispatch* object, DISPID member, std::span<VARIANT> arguments) {
    if (!object) return OV_Refuse(Error::ObjectIsNothing);
    Invocation invocation(unit, *object, {arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0},
                          Access::Call);
    if (invocation.invoke(member, DISPATCH_METHOD, nullptr) != DISP_E_EXCEPTION) return true;
    invocation.exception.fillIn();
    if (invocation.exception.wCode != static_cast<WORD>(Error::CallFailed)) return true;
    unit.command(Command::Halt);
    return false;
}

// In the .NET dialect only a box has a value of its own.
void OV_GetDefaultValue(OV_CodeImp& unit, IDispatch* object, VARIANT& result) {
    if (!unit.isnet())
        OV_DispCall(unit, object, DISPID_VALUE, 0, {}, Access::Read, &result);
    else if (const ComPtr<_Box> box = OV_QueryBox(object); box || !object)
        OV_VariantReplace(result, OV_BoxGetValue(box.get()));
    else
        OV_RaiseError(Error::TypeMismatch);
}

void OV_LetDefaultValue(OV_CodeImp& unit, IDispatch** slot, OV_Value* value) {
    if (!unit.isnet()) {
        if (value) OV_PushVariant(unit, ValueToVariant(*value));
        OV_DispCall(unit, *slot, DISPID_VALUE, 0, {}, Access::Let, nullptr);
        return;
    }

    OV_Value& source = value ? *value : *unit.valuestack().top();
    if (!*slot) {
        *slot = source.getboxed().detach();
    } else if (ComPtr<_Box> box = OV_QueryBox(*slot)) {
        // Nothing, or another box, takes the place of this one.
        OV_BoxAssign(box.address(), ValueToVariant(source));
        ComPtr<IDispatch>::adopt(std::exchange(*slot, box.detach()));
    } else {
        OV_RaiseError(Error::TypeMismatch);
    }
    if (!value) unit.valuestack().pop();
}
