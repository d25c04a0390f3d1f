/*
 * Calls members of COM objects and script objects by name, through IDispatch, and turns what comes
 * back into values or thrown exceptions. A caller looks a name up with MemberId and hands the
 * DISPID to CallLate, which converts the arguments to Variants, invokes, and converts them back. A
 * failed call ends in ThrowDescribed, with details from the call's own ExcepInfo or, through
 * ThrowErrorInfo, from the thread's error object. The rest names an object by its type information
 * and writes a value through a by-reference VARIANT.
 */
#include "interop/netshim/com/late_calls.h"

#include "base/excep_info.h"
#include "interop/netshim/format/format.h"
#include "interop/netshim/values/net_exception.h"

#include <ocidl.h>

namespace {

// `exception` must hold a NetException. The details are filled in through the object inside it, so
// this has to happen before the value is moved into Thrown.
[[noreturn]] void ThrowDescribed(NetValue exception, BSTR source, BSTR helpFile, DWORD helpContext) {
    NetException& details = *exception.object<NetException>();
    details.source = BstrView(source);
    details.helpFile = BstrView(helpFile);
    details.helpContext = helpContext;
    throw Thrown{std::move(exception)};
}

[[noreturn]] void ThrowExcepInfo(ExcepInfo& info) {
    // An object may put off filling in the texts, so they are read after this step.
    info.fillIn();
    const std::wstring_view message = BstrView(info.bstrDescription);
    // A nonzero wCode is an error number and wins. The scode counts when wCode is 0.
    ThrowDescribed(info.wCode ? ExceptionForError(info.wCode, message) : ExceptionForFailure(info.scode, message),
                   info.bstrSource, info.bstrHelpFile, info.dwHelpContext);
}

} // namespace

DISPID MemberId(IDispatch& object, std::wstring_view name) {
    Bstr text(name);
    DISPID member = DISPID_UNKNOWN;
    // A failed lookup counts as an unknown name, whatever the object left in `member`.
    return SUCCEEDED(object.GetIDsOfNames(IID_NULL, text.address(), 1, CurrentLocale().id, &member)) ? member
                                                                                                     : DISPID_UNKNOWN;
}

bool HasMember(IUnknown& object, std::wstring_view name) {
    const ComPtr<IDispatch> dispatch = QueryAs<IDispatch>(&object);
    return dispatch && MemberId(*dispatch, name) != DISPID_UNKNOWN;
}

// An assignment needs at least one argument, the value. When the call fails, `arguments` keep what
// they held.
NetValue CallLate(IDispatch& object, DISPID member, WORD flags, std::span<NetValue> arguments) {
    std::vector<Variant> values;
    for (const NetValue& argument : arguments) values.push_back(argument.toVariant());
    // COM takes the last argument first, and an assigned value before all.
    const UINT assigned = flags == DISPATCH_PROPERTYPUT;
    // For a value v with indexes i and j, `passed` becomes v, j, i: v as a plain copy, the others
    // as references into `values`. The copies own nothing, so `values` must stay unresized until
    // the call is over.
    std::vector<VARIANT> passed(values.begin(), values.begin() + assigned);
    for (std::size_t index = values.size(); index-- > assigned;)
        passed.push_back(ReferenceTo(VT_VARIANT, &values[index]));

    // IDispatch expects the assigned value to be a named argument with this DISPID.
    DISPID valueName = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{passed.data(), assigned ? &valueName : nullptr, static_cast<UINT>(passed.size()), assigned};
    // An assignment asks for no result: a script object refuses one that does.
    Variant result;
    ExcepInfo failure;
    const HRESULT status = object.Invoke(member, IID_NULL, CurrentLocale().id, flags, &parameters,
                                         assigned ? nullptr : &result, &failure, nullptr);
    if (status == DISP_E_EXCEPTION) ThrowExcepInfo(failure);
    Check(status);
    // The member may have written through the references, so all arguments are read back.
    std::ranges::transform(values, arguments.begin(), NetValue::from);
    return NetValue::from(result);
}

void ThrowErrorInfo(HRESULT failure) {
    Bstr description;
    Bstr source;
    Bstr helpFile;
    DWORD helpContext = 0;
    // GetErrorInfo answers S_FALSE, a success code, when there is none, hence the comparison with
    // S_OK. It also takes the error object off the thread, so a second call would not find it.
    if (ComPtr<IErrorInfo> info; GetErrorInfo(0, info.put()) == S_OK) {
        info->GetDescription(description.put());
        info->GetSource(source.put());
        info->GetHelpFile(helpFile.put());
        info->GetHelpContext(&helpContext);
    }
    ThrowDescribed(ExceptionForFailure(failure, description.view()), source.get(), helpFile.get(), helpContext);
}

ComPtr<ITypeInfo> ClassInfoOf(IUnknown& object) {
    ComPtr<ITypeInfo> info;
    // A failing GetClassInfo is not reported: `info` just stays null.
    if (const auto provider = QueryAs<IProvideClassInfo>(&object)) provider->GetClassInfo(info.put());
    return info;
}

ComPtr<ITypeInfo> InterfaceInfoOf(IUnknown& object) {
    ComPtr<ITypeInfo> info;
    if (const auto dispatch = QueryAs<IDispatch>(&object)) dispatch->GetTypeInfo(0, CurrentLocale().id, info.put());
    return info;
}

// The class is asked before the interface. One leading underscore is dropped, so `_Thing` gives
// `Thing`.
std::wstring ComTypeName(IUnknown& object) {
    ComPtr<ITypeInfo> info = ClassInfoOf(object);
    if (!info) info = InterfaceInfoOf(object);
    Bstr name;
    if (!info || FAILED(info->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr))) return L"Object";
    return std::wstring(name.view().substr(name.view().starts_with(L'_')));
}

// The result does not own `data`, which has to outlive it.
VARIANT ReferenceTo(VARTYPE type, void* data) {
    VARIANT reference = ZeroVariant(VT_BYREF | type);
    reference.byref = data;
    return reference;
}

// Whatever is replaced is swapped into `value`, and goes with it.
void StoreThrough(const VARIANT& reference, Variant value) {
    const VARTYPE type = SizedType(reference.vt & ~VT_BYREF);
    if (type == VT_VARIANT) return std::swap<VARIANT>(*reference.pvarVal, value);
    // Nothing takes on the target's type first, so a VT_UNKNOWN variable receives a null pointer.
    if (value.vt == VT_DISPATCH && !value.pdispVal) value.vt = type;
    if (const Error error = ChangeScalarType(value, type, CurrentLocale()); error != Error::None) Throw(error);
    // A DECIMAL fills the whole VARIANT and not just its value field, so it is copied on its own.
    // A number writes no more bytes than its type has, which spares the memory behind it. What
    // remains is a pointer and is swapped, except for a record, which is left as it was.
    if (type == VT_DECIMAL)
        *reference.pdecVal = value.decVal;
    else if (IsNumberType(type) || type == VT_ERROR)
        std::memcpy(reference.byref, &value.llVal, type == VT_ERROR ? sizeof(SCODE) : NumberSize(type));
    else if (type != VT_RECORD)
        std::swap(*static_cast<void**>(reference.byref), value.byref);
}
