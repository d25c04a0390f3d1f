/*
 * Runs a member call whose member name and call type are given at run time. The entry function
 * trims the argument list, packs it into a NamedCall and finds the callee's dispatch pointer, then
 * picks one of two routes. An object that answers as a _Box gets its arguments pushed on the
 * unit's stack; any other goes through IDispatch::Invoke with a reversed argument array. Both
 * routes report failure as a run-time error, and neither stores a result after a failed call.
 */
#include "engine/links/net_link.h"
#include "engine/links/typelib_link.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"
#include "interop/com/com_error.h"
#include "interop/com/create_object.h"
#include "interop/com/invocation.h"
#include "interop/net/net_members.h"

namespace {

enum Parameter : std::size_t { kObject, kName, kCallType, kFirstMemberArgument };

struct NamedCall {
    Bstr name;
    WORD callType;                        // the flags of Invoke
    std::span<OV_Value* const> arguments; // null for one that is omitted
    Access access;
    OV_Value* result;
};

ComPtr<IDispatch> CalleeOf(OV_Value& value) {
    if (value.isboxed()) return value.getboxed();
    return OV_VariantGetDisp(ValueToVariant(value));
}

void CallManaged(OV_CodeImp& unit, _Box& box, const NamedCall& call) {
    // Pushing may move the stack's slots, which the span can lie in.
    const std::vector<OV_Value*> arguments(call.arguments.begin(), call.arguments.end());
    // An omitted argument still takes a place, as a null box, because the count passed below
    // covers the whole list.
    for (OV_Value* argument : arguments) {
        if (!argument)
            OV_PushBoxed(unit, nullptr);
        else if (argument->isbyref())
            argument->makeref(unit);
        else
            argument->clone(unit);
    }
    ComPtr<_Box> result =
        OV_BoxCallByName(unit, box, call.name.view(), call.callType, static_cast<int>(arguments.size()));
    if (call.result && !unit.failed()) call.result->setboxed(std::move(result));
}

// The script has said how to call, so no other reading is tried, and a refusal is not put into Basic's terms.
void RaiseFailure(OV_CodeImp& unit, Invocation& invocation, HRESULT status) {
    // This must come first: it either raises the error itself and answers DISP_E_EXCEPTION, or
    // hands back a code that the tests below still have to raise.
    if (status == DISP_E_EXCEPTION) status = OV_RaiseInvokeException(unit, invocation.exception);
    if (status == DISP_E_TYPEMISMATCH)
        invocation.raise(status);
    else if (status != DISP_E_EXCEPTION)
        OV_RaiseHResult(Error::Automation, status);
}

void CallCom(OV_CodeImp& unit, IDispatch& object, const NamedCall& call) {
    DISPID member = DISPID_VALUE;
    const wchar_t* const names[] = {call.name.c_str()};
    // An empty name skips the lookup and leaves DISPID_VALUE, the object's default member.
    if (!call.name.empty() && !OV_DispGetIDsOfNames(&object, names, &member)) return OV_RaiseError(Error::NoSuchMember);

    const std::size_t count = call.arguments.size();
    const bool assigns = call.callType & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    // The value to assign is itself an argument, so an assignment without arguments has nothing to
    // store.
    if (assigns && count == 0) return OV_RaiseError(Error::Automation);

    InvokeArguments arguments(&object, count);
    // Invoke takes its arguments last first. With three of them, index 0 takes arguments[2], so
    // the value of an assignment lands in element 0.
    for (std::size_t index = 0; index < count; ++index) {
        if (OV_Value* value = call.arguments[count - 1 - index])
            arguments.set(index, *value);
        else
            arguments[index] = Variant::missing();
    }
    if (IsStore(call.access) && count != 0) OV_VariantUnref(arguments[0]);
    // Converting an argument can raise an error; the member must not run after that.
    if (unit.failed()) return;

    Variant result;
    Invocation invocation(unit, object, assigns ? arguments.parameters(kAssignedValueName) : arguments.parameters(),
                          call.access);
    if (const HRESULT status = invocation.invoke(member, call.callType, &result); status != S_OK)
        RaiseFailure(unit, invocation, status);
    else if (call.result)
        OV_VariantAssignTo(result, *call.result);
}

} // namespace

void OV_BuiltinCallByName(OV_CodeImp& unit, std::span<OV_Value* const> arguments, OV_Value* result, Access access) {
    // Omitted arguments at the end are dropped, but one in the middle keeps its null. Object,
    // name, call type, a, null, null shrinks from six entries to four, which leaves one member
    // argument.
    while (arguments.size() > kFirstMemberArgument && !arguments.back())
        arguments = arguments.first(arguments.size() - 1);
    const NamedCall call{arguments[kName]->getstr(StrMode::Plain), static_cast<WORD>(arguments[kCallType]->getint16()),
                         arguments.subspan(kFirstMemberArgument), access, result};
    const ComPtr<IDispatch> object = CalleeOf(*arguments[kObject]);
    if (unit.failed()) return;
    if (!object) return OV_RaiseError(Error::ObjectIsNothing);

    if (const ComPtr<_Box> box = OV_QueryBox(object.get()))
        CallManaged(unit, *box, call);
    else
        CallCom(unit, *object, call);
}
