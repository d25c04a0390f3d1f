#include "engine/values/vars/macro_var.h"

#include "engine/links/net_link.h"
#include "engine/core/type.h"
#include "engine/values/kinds/array_value.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/kinds/num_value.h"
#include "engine/values/kinds/object_value.h"
#include "engine/values/kinds/record_value.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/kinds/variant_value.h"

namespace {

// Calls `visit.operator()<Value>(arguments...)` with the class of a variable's value and what its constructor takes.
template <class Visitor> void VisitValueClass(TypeId declared, Language language, Visitor visit) {
    if (declared.ismanaged()) return visit.template operator()<OV_VarBoxedValue>(declared);
    if (declared.isarray()) return visit.template operator()<OV_ArrayValue>(declared);

    const TypeId type = declared.resolvealias(language);
    if (VisitNumberType(type, [&]<class Num>(Num) { visit.template operator()<VarNumValue<Num>>(); })) return;
    if (type == TypeId::String) return visit.template operator()<OV_VarStrValue>();
    if (type.isfixedstring()) return visit.template operator()<OV_VarFixedstrValue>(type);
    if (type.isrecord()) return visit.template operator()<OV_VarTypeValue>(type);
    if (type == TypeId::Unknown) return visit.template operator()<VariableValue<OV_UnkValue>>();
    if (language == Language::Net && !type.iscomclass()) return visit.template operator()<OV_VarBoxedValue>();
    if (type.iscomobject()) return visit.template operator()<OV_VarDispValue>(type);
    visit.template operator()<OV_VarVariantValue>();
}

} // namespace

std::byte* OV_MacroVar::addressin(const VarContext& context) const {
    std::byte* storage = context.frame;
    if (!isinframe()) {
        const OV_Macroobject* instance = holder(context.instance);
        storage = instance && &instance->macro() == getmacro() ? instance->storage() : nullptr;
    }
    return storage ? storage + offset_ : nullptr;
}

std::uint32_t OV_MacroVar::storagesize() const {
    const TypeId type = gettype();
    // The characters or fields follow the value object.
    std::uint32_t size = type.isfixedstring() || type.isrecord() ? type.size() : 0;
    VisitValueClass(type, getmacro()->language(), [&]<class Value>(auto...) { size += sizeof(Value); });
    return size;
}

ValueConstructor VariableValueConstructor(TypeId declared, Language language) {
    ValueConstructor constructor;
    VisitValueClass(declared, language,
                    [&]<class Value>(auto... arguments) { constructor = ValueConstructor::of<Value>(arguments...); });
    return constructor;
}

ValueConstructor OV_MacroVar::constructor() const {
    return VariableValueConstructor(gettype(), getmacro()->language());
}

void OV_MacroVar::constructvalue(const VarContext& context) {
    if (std::byte* where = addressin(context)) buildvalue(where);
}

// A .NET structure is never Nothing. A parameter has its argument by now.
void OV_MacroVar::postconstruct(const VarContext& context) {
    OV_Value* value = getvaluein(context, true);
    OV_Type* type = needspostconstruct() ? gettype().definedtype() : nullptr;
    if (value && type && value->isnothing()) value->setboxed(OV_QueryBox(type->create().get()));
}

void OV_MacroVar::destructvalue(const VarContext& context) {
    if (std::byte* where = addressin(context)) ValueAt(where)->clear();
}

// Arrays

void OV_ArrayMacroVar::decltext(OV_WStrBuf& out) const { gettype().unparse(out.append(getname()).append(L"() As ")); }

void OV_FixedArrayMacroVar::postconstruct(const VarContext& context) {
    OV_Value* value = getvaluein(context, true);
    if (!value) return;
    // A .NET Dim runs again each time it is reached.
    value->clear();
    if (!gettype().ismanaged()) return static_cast<OV_ArrayValue*>(value)->dimension(lbounds(), ubounds());

    // A .NET array starts at 0.
    std::array<std::int32_t, TypeId::kMaxRank> lengths{};
    for (int i = 0; i < bounds_.rank; ++i) lengths[i] = bounds_.upper[i] + (bounds_.upper[i] < INT32_MAX);
    OV_BoxRedimArray(context.unit, value->getboxedref(), gettype().element(), std::span(lengths).first(bounds_.rank));
}

void OV_FixedArrayMacroVar::decltext(OV_WStrBuf& out) const {
    out.append(getname());
    for (int i = 0; i < bounds_.rank; ++i) {
        out.append(i == 0 ? L"(" : L", ").appendnumber(bounds_.lower[i]).append(L" To ").appendnumber(bounds_.upper[i]);
    }
    gettype().unparse(out.append(L") As "));
}
