#include "engine/values/vars/object_vars.h"

#include "base/type_desc.h"
#include "engine/core/errors.h"
#include "engine/core/trace.h"
#include "engine/links/host_link.h"
#include "engine/links/net_link.h"
#include "engine/core/type.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/kinds/object_value.h"

// As New

void OV_AutonewMacroVar::createifnothing(OV_Value& value) const {
    if (gettype().ismanaged() || value.getdisp()) return;
    OV_Type* type = gettype().definedtype();
    const ComPtr<IDispatch> object = type ? type->create() : nullptr;
    object ? value.setdisp(object.get()) : OV_RaiseError(Error::CannotCreateObject);
}

OV_Value* OV_AutonewMacroVar::getvalue(OV_CodeImp& unit, bool noCreate) {
    OV_Value& value = plainvalue(unit);
    if (!noCreate) createifnothing(value);
    return &value;
}

OV_Value* OV_AutonewMacroVar::getvaluein(const VarContext& context, bool noCreate) {
    OV_Value* value = OV_MacroVar::getvaluein(context);
    if (value && !noCreate) createifnothing(*value);
    return value;
}

bool OV_AutonewMacroVar::autonewcheck() const {
    const OV_Type* type = gettype().definedtype();
    return type && type->getmacro();
}

void OV_AutonewMacroVar::decltext(OV_WStrBuf& out) const {
    gettype().unparse(out.append(getname()).append(L" As New "));
}

// WithEvents

WitheventsMacroVar::WitheventsMacroVar(OV_Macro& owner, const OV_Text* name, TypeId type, VarScope scope,
                                       ComPtr<ITypeInfo> source)
    : OV_MacroVar(VarKind::Special, owner, name, type, scope), source_(std::move(source)) {
    tracesource(OV_TraceScope::forobject(owner.codeimp(), L"DimWithEvents", &owner, this));
}

WitheventsMacroVar::~WitheventsMacroVar() {
    if (handlers_) OV_HandlersRelease(handlers_);
}

void WitheventsMacroVar::tracesource(const OV_TraceScope& trace) const {
    if (!trace.enabled()) return;
    if (gettype().ismanaged()) return trace.write(L"TypeName=", gettype().name());
    const TypeAttr attributes(source_.get());
    if (!attributes) return trace.write(L"Source TypeInfo not available");

    Bstr name;
    source_->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
    trace.lineguid(L"Source.TypeInfo.UUID=", attributes->guid);
    trace.write(L"Source.TypeInfo.Name=", name.view());
}

void WitheventsMacroVar::bindevents() {
    if (handlers_) return;
    OV_Macro& module = *getmacro();
    auto trace = OV_TraceScope::forobject(module.codeimp(), L"DimWithEvents_Initialize", &module, this);
    tracesource(trace);

    const OV_WStr prefix = OV_WStr::concat(getname(), L"_");
    if (gettype().ismanaged()) {
        trace.beginresult();
        const std::wstring qualifiedName = OV_NetTypeName(gettype());
        handlers_ = OV_CreateHandlersFor(module, prefix, qualifiedName.substr(0, qualifiedName.find(L',')));
    } else {
        handlers_ = OV_CreateHandlersEx(module, prefix, source_.get());
        trace.beginresult();
    }
    trace.lineptr(L"Handlers=", handlers_);
}

std::uint32_t WitheventsMacroVar::storagesize() const {
    return gettype().ismanaged() ? sizeof(OV_WitheventsVarBoxedValue) : sizeof(OV_WitheventsVarDispValue);
}

void WitheventsMacroVar::constructvalue(const VarContext& context) {
    std::byte* where = addressin(context);
    if (!where) return;
    OV_Macroobject* instance = holder(context.instance);
    if (gettype().ismanaged()) {
        ::new (where) OV_WitheventsVarBoxedValue(gettype(), handlers_, instance);
    } else {
        ::new (where) OV_WitheventsVarDispValue(gettype(), handlers_, source_.get(), instance);
    }
}

void WitheventsMacroVar::disconnect(const VarContext& context) {
    if (OV_Value* value = getvaluein(context)) value->reset();
}

void WitheventsMacroVar::dumpfields(OV_DumpWriter& writer, const VarContext& context) {
    OV_MacroVar::dumpfields(writer, context);
    if (!gettype().ismanaged()) OV_HandlersDump(handlers_, writer);
}
