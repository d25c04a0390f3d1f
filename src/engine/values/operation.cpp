#include "engine/values/operation.h"
#include "engine/core/exec_context.h"

#include "engine/core/thread_info.h"
#include "engine/links/net_link.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/variants.h"

bool OV_ErrorIsPending() {
    const OV_CodeImp* unit = OV_CurrentCodeImp();
    return unit && OV_Context(*unit).failed();
}

void OV_DeliverResult(OV_CodeImp& unit, OV_Value* target, Variant result) {
    if (!target) {
        OV_Context(unit).valuestack().pop();
        OV_PushResult(unit, std::move(result));
    } else if (!OV_Context(unit).failed()) {
        target->assignvariant(result);
    }
}

void OV_DeliverStr(OV_CodeImp& unit, OV_Value* target, Bstr result) {
    if (!target) {
        OV_Context(unit).valuestack().pop();
        OV_PushStr(unit, std::move(result));
    } else if (!OV_Context(unit).failed()) {
        target->setstrtake(std::move(result));
    }
}

Variant OV_DefaultValueOf(OV_Value& value) {
    Variant plain = value.getvariant();
    if (plain.vt == VT_DISPATCH) OV_VariantDefaultValue(plain);
    return plain;
}

Variant OV_ReferenceTo(VARIANT& value) {
    VARIANT& last = OV_VariantFollow(value);
    Variant reference;
    if (OV_VariantIsByref(last)) {
        static_cast<VARIANT&>(reference) = last;
    } else {
        reference.vt = kVariantReference;
        reference.pvarVal = &last;
    }
    return reference;
}

void OV_DeliverBox(OV_CodeImp& unit, OV_Value* target, ComPtr<_Box> result) {
    if (!target) {
        OV_Context(unit).valuestack().pop();
        OV_PushBoxed(unit, std::move(result));
    } else if (!OV_Context(unit).failed()) {
        target->setboxed(std::move(result));
    }
}

void OV_PushDyadicResult(OV_CodeImp& unit, TypeId type, BinaryOp op, OV_Value& left, OV_Value& right) {
    if (type == TypeId::Single && op == BinaryOp::Div) {
        OV_PushSng(unit, left.getsng());
        OV_PushSng(unit, right.getsng());
        OV_Context(unit).valuestack().top(1)->dyadic(unit, op, nullptr);
        return;
    }
    OV_PushNewOfType(unit, type)->assignop(unit, op, left, right);
}
