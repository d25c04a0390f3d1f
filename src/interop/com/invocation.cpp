#include "interop/com/invocation.h"

#include "engine/exec/core/code_imp.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/value.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/variants.h"
#include "interop/com/com_error.h"
#include "interop/net/helper.h"
#include "ovb/automation.h"

namespace {

// A fixed-size array inside a record is passed as the descriptor that its value lays over the record's memory.
Variant EmbeddedArrayReference(OV_Value& value) {
    const ArrayDesc array = value.getarray();
    Variant reference;
    if (array.element().isrecord() && !array.recordinfo()) {
        OV_RaiseError(Error::TypeMismatch);
    } else if (array.element().isfixedstring()) {
        return ValueToVariant(value);
    } else {
        reference.vt = VT_BYREF | VT_ARRAY | array.element().vartype();
        reference.pparray = array.slot();
    }
    return reference;
}

} // namespace

InvokeArguments::InvokeArguments(IDispatch* callee, std::size_t count) : callee_(callee) {
    if (count > kInlineCount) overflow_ = std::make_unique<VARIANT[]>(count);
    elements_ = {static_cast<Variant*>(overflow_ ? overflow_.get() : inline_), count};
    std::ranges::uninitialized_default_construct(elements_);
}

void InvokeArguments::set(std::size_t index, OV_Value& value) {
    elements_[index] = value.isstoragearray() ? EmbeddedArrayReference(value) : ValueToVariant(value);
    adapt(elements_[index], value);
}

void InvokeArguments::take(std::size_t index, OV_Value& value) {
    if (value.takevariant(elements_[index]))
        adapt(elements_[index], value);
    else
        set(index, value);
}

void InvokeArguments::adapt(Variant& argument, OV_Value& value) {
    const VARTYPE type = OV_VariantBaseType(argument);
    if (type & VT_ARRAY) {
        // An array that has not been allocated cannot cross to another process.
        const ArrayDesc array = OV_VariantGetArray(argument);
        if (array && !array.array() && !OV_IsInProcessObject(callee_)) RedimArray(array, {});
    } else if (type == VT_DISPATCH) {
        // The callee gets what is in a box, and never the slot, in which it might leave something that is no box.
        if (argument.vt == (VT_BYREF | VT_DISPATCH) && value.gettypeid().ismanaged())
            argument = OV_BoxGetValue(static_cast<_Box*>(*argument.ppdispVal));
        else if (OV_AnyNetHelperStarted())
            OV_VariantUnbox(argument);
    }
}

void Invocation::raise(HRESULT status) {
    if (status == DISP_E_EXCEPTION) status = OV_RaiseInvokeException(unit_, exception);
    if (status == DISP_E_TYPEMISMATCH)
        OV_RaiseArgumentMismatch(parameters_.cArgs, badArgument);
    else if (status != DISP_E_EXCEPTION)
        OV_RaiseInvokeError(status);
}

// A Sub that a method-definition text describes refuses to be offered a place for a result, before it has run.
bool Invocation::refusesresult(DISPID member) const {
    if (access_ != Access::Call) return false;
    const auto type = ComPtr<ITypeInfo>::adopt(OA_GetType(object_.get()));
    const METHODDATA* method = OA_GetMethodData(type.get(), member, DISPATCH_METHOD);
    return method && method->vtReturn == VT_EMPTY;
}
