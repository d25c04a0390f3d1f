#include "engine/types/vars/const_var.h"

#include "engine/core/exec_context.h"
#include "engine/core/modules/macro.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/kinds/num_value.h"
#include "engine/values/kinds/str_value.h"
#include "engine/values/kinds/variant_value.h"
#include "engine/values/runtime/value_text.h"
#include "engine/values/runtime/variants.h"
#include "ovb/interfaces.h"

namespace {

OV_Value* NewConstantValue(CodeArena& arena, TypeId type, bool net, const VARIANT& value) {
    OV_Value* number = nullptr;
    if (VisitNumberType(type, [&]<class Num>(Num) { number = arena.make<ConstantValue<NumValue<Num>>>(); })) {
        number->assignvariant(value);
        return number;
    }
    if (type == TypeId::String || type == TypeId::Char) {
        return arena.make<ConstantValue<OV_StrValue>>(OV_VariantToText(value).bstr());
    }
    if (type == TypeId::NetObject || (type == TypeId::Object && net)) {
        return arena.make<ConstantValue<OV_BoxedValue>>(OV_VariantGetBoxed(value), TypeId::NetObject);
    }
    if (type == TypeId::Variant || type == TypeId::Object || type == TypeId::Empty || type == TypeId::Null) {
        const bool nullString = value.vt == VT_BSTR && !value.bstrVal;
        return arena.make<ConstantValue<OV_VariantValue>>(nullString ? Variant(Bstr()) : OV_VariantCopyInd(value));
    }
    return nullptr;
}

} // namespace

void OV_ConstVar::pushvalue(OV_CodeImp& unit) { OV_Context(unit).valuestack().push(&value_); }

void OV_ConstVar::text(OV_WStrBuf& out) const { value_.displaytext(out); }

void OV_ConstVar::decltext(OV_WStrBuf& out) const {
    OV_Var::decltext(out);
    text(out.append(L" = "));
}

OV_ConstVar* MakeConstVar(CodeArena& arena, OV_Macro* owner, const OV_Text* name, TypeId type, const VARIANT& value,
                          VarScope scope) {
    const bool net = owner && owner->language() == Language::Net;
    OV_Value* constant = NewConstantValue(arena, type.element().resolvealias(), net, value);
    return constant ? arena.make<OV_ConstVar>(owner, name, constant->gettypeid(), scope, *constant) : nullptr;
}
