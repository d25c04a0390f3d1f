#include "engine/values/runtime/assign.h"
#include "engine/core/exec_context.h"

#include "engine/core/thread_info.h"
#include "engine/links/com_link.h"
#include "engine/links/stream_link.h"
#include "engine/links/net_link.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/bstrs.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/runtime/dyadic.h"
#include "engine/values/runtime/file_forms.h"
#include "engine/values/runtime/value_bridge.h"
#include "engine/values/runtime/value_text.h"
#include "engine/values/stack_helpers.h"

namespace {

void LetDefaultMember(VARIANT& objectReference, Variant value) {
    OV_CodeImp& unit = *OV_CurrentCodeImp();
    const std::uint32_t depth = OV_Context(unit).valuestack().count();
    OV_LetDefaultValue(unit, objectReference.ppdispVal, OV_PushVariant(unit, std::move(value)));
    OV_Context(unit).valuestack().popto(depth);
}

// `value` is no reference.
void Let(VARIANT& target, Variant value) {
    const VARTYPE held = OV_VariantFollow(target).vt;
    if (held == (VT_BYREF | VT_DISPATCH)) return LetDefaultMember(OV_VariantFollow(target), std::move(value));
    if (held == (VT_BYREF | VT_UNKNOWN) || OV_VariantDefaultValue(value)) OV_VariantSet(target, std::move(value));
}

// What a value holds, free of references; taken instead of copied from a temporary.
Variant ContentOf(OV_Value& value) {
    if (Variant content; value.takevariant(content)) {
        if (content.vt & VT_ARRAY) OV_UnrefElements(content.parray);
        return content;
    }
    if (const VARIANT* held = value.getvariantptr()) return OV_VariantCopyInd(*held);
    if (value.peekstr()) return Variant(value.takestr(StrMode::Plain));
    if (value.istemparray()) return OV_ArrayMoveToVariant(value.getarray());
    return value.getvariant();
}

void SetFromValue(OV_CodeImp& unit, VARIANT& target, OV_Value& source) {
    Variant content;
    if (source.isboxed())
        content = OV_BoxGetValue(source.getboxed().get());
    else if (source.isdispatch())
        content = Variant(source.getdisp());
    else if (source.isunknown())
        content = Variant(source.getunk());
    else
        content = ContentOf(source);
    if (!OV_Context(unit).failed()) OV_VariantSet(target, std::move(content));
}

void SetFromVariant(OV_CodeImp& unit, VARIANT& target, const VARIANT& source) {
    Variant object = OV_VariantIsDisp(source) ? Variant(OV_VariantGetDisp(source)) : Variant(OV_VariantGetUnk(source));
    if (!OV_Context(unit).failed()) OV_VariantSet(target, std::move(object));
}

// LSet and RSet keep the length of the target's text.
void Justify(OV_CodeImp& unit, VARIANT& target, const VARIANT& source, bool right) {
    if (OV_VariantIsRecord(target)) return OV_RaiseError(Error::NotImplemented);
    Bstr field = VariantToString(target);
    const Bstr text = VariantToString(source);
    if (OV_Context(unit).failed()) return;
    const UINT width = field.length();
    std::fill_n(field.get(), width, L' ');
    OV_ReplaceMid(field.get(), text.view(), right ? width - std::min(width, text.length()) : 0, width);
    OV_VariantSetStr(target, std::move(field));
}

void TransferWithFile(OV_CodeImp& unit, VARIANT& target, const VARIANT& fileNumber, bool put) {
    const std::int32_t number = OV_VariantToInt32(fileNumber);
    if (OV_Context(unit).failed()) return;
    if (OV_Stream* stream = OV_FindStream(unit, number))
        OV_VariantGetPut(*stream, put, target);
    else
        OV_RaiseError(Error::FileNotOpen);
}

// An operand through which the value is read, and which can be overwritten without harming it.
Variant ReferenceTo(const VARIANT& value) {
    Variant reference;
    reference.vt = kVariantReference;
    reference.pvarVal = const_cast<VARIANT*>(&value);
    return reference;
}

void StoreResult(OV_CodeImp& unit, VARIANT& target, Variant left, BinaryOp op, VARIANT& right, bool currentModule) {
    OV_VariantDyadic(unit, left, op, right, currentModule);
    if (!OV_Context(unit).failed()) Let(target, std::move(left));
}

} // namespace

void OV_VariantAssign(VARIANT& target, const VARIANT& source) {
    if (&target == &source) return;
    Variant copy = OV_VariantCopyInd(source);
    const bool copyFailed = copy.vt != OV_VariantBaseType(source);
    if (!copyFailed) Let(target, std::move(copy));
}

void OV_VariantAssignValue(VARIANT& target, OV_Value& source) {
    if (const VARIANT* held = source.getvariantptr()) return OV_VariantStoreByref(*held, target);
    Variant copy = source.getvariant();
    if (copy.vt != VT_EMPTY || !OV_Context(*OV_CurrentCodeImp()).failed()) OV_VariantSet(target, std::move(copy));
}

void OV_VariantAssignWithVariant(OV_CodeImp& unit, VARIANT& target, const VARIANT& source, Access access) {
    if (IsLet(access))
        return OV_Context(unit).isnet() ? OV_VariantStoreByref(source, target) : OV_VariantAssign(target, source);
    if (IsCompound(access)) {
        Variant right = ReferenceTo(source);
        return OV_VariantDyadicAssign(unit, target, CompoundOperator(access), right);
    }
    switch (access) {
    case Access::Set: return SetFromVariant(unit, target, source);
    case Access::LSet:
    case Access::RSet: return Justify(unit, target, source, access == Access::RSet);
    case Access::Get:
    case Access::Put: return TransferWithFile(unit, target, source, access == Access::Put);
    default: return;
    }
}

void OV_VariantAssignWith(OV_CodeImp& unit, VARIANT& target, OV_Value& source, Access access) {
    if (access == Access::Set || (IsLet(access) && OV_Context(unit).isnet())) return SetFromValue(unit, target, source);
    if (!IsLet(access)) return OV_VariantAssignWithVariant(unit, target, ValueToVariant(source), access);
    Variant content = ContentOf(source);
    if (!OV_Context(unit).failed()) Let(target, std::move(content));
}

void OV_VariantDyadicAssign(OV_CodeImp& unit, VARIANT& target, BinaryOp op, VARIANT& right, bool currentModule) {
    StoreResult(unit, target, ReferenceTo(target), op, right, currentModule);
}

void OV_VariantOpAssign(OV_CodeImp& unit, VARIANT& target, BinaryOp op, OV_Value& right) {
    Variant operand = ValueToVariant(right);
    OV_VariantDyadicAssign(unit, target, op, operand);
}

void OV_VariantAssignOp(OV_CodeImp& unit, VARIANT& target, BinaryOp op, OV_Value& left, OV_Value& right) {
    Variant first = ValueToVariant(left);
    Variant second = ValueToVariant(right);
    StoreResult(unit, target, std::move(first), op, second, false);
}

bool OV_VariantCompare(OV_CodeImp& unit, const VARIANT& left, BinaryOp op, OV_Value& right, bool nullIsFalse) {
    Variant result = ReferenceTo(left);
    Variant operand = ValueToVariant(right);
    OV_VariantDyadic(unit, result, op, operand);
    return !(nullIsFalse && OV_VariantIsNull(unit, result)) && OV_VariantToBool(result);
}

void OV_VariantIncrement(OV_CodeImp& unit, VARIANT& counter) {
    if (counter.vt == VT_I4 && counter.lVal != std::numeric_limits<LONG>::max()) {
        ++counter.lVal;
        return;
    }
    // An integer stays in its own type for as long as that has room.
    VARIANT next = OV_VariantPeek(counter);
    if (next.vt == VT_EMPTY) next = ZeroVariant(VT_I2);
    if (IsIntegerType(next.vt)) {
        const bool hadRoom = VisitNumberType(next.vt, [&]<VARTYPE Type>() {
            if constexpr (IsIntegerType(Type)) {
                NumberOf<Type> number = NumberIn<Type>(next);
                if (number == std::numeric_limits<NumberOf<Type>>::max()) return false;
                StoreNumber<Type>(next, ++number);
            }
            return true;
        });
        if (hadRoom) return OV_VariantSet(counter, Variant::adopt(next));
        if (next.vt == VT_I8 || next.vt == VT_UI8) return OV_RaiseError(Error::Overflow);
    }
    // Beside a signed 1, the largest unsigned number would not fit the type in which the sum starts.
    VARIANT one = IsUnsignedType(next.vt) ? NumberVariant<VT_UI1>(1) : NumberVariant<VT_I2>(1);
    OV_VariantDyadicAssign(unit, counter, BinaryOp::Add, one);
}
