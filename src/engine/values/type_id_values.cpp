// The members of TypeId that look into records, Variants and the result rules of the operators.
#include "engine/core/exec_context.h"
#include "engine/core/type_id.h"
#include "engine/types/record_type.h"
#include "engine/values/pure/result_types.h"
#include "engine/values/runtime/variants.h"

namespace {

// Date and TimeSpan arithmetic of the .NET dialect; no type where the general rule applies.
TypeId NetAdditiveType(TypeId left, TypeId right, BinaryOp op) {
    const auto isUntyped = [](TypeId type) { return type == TypeId::Variant || type == TypeId::NetObject; };
    if (isUntyped(left)) return TypeId::Variant;
    if (left != TypeId::Date && left != TypeId::TimeSpan) return {};
    if (isUntyped(right)) return TypeId::Variant;
    if (right == TypeId::TimeSpan) return left;
    return left == TypeId::Date && right == TypeId::Date && op == BinaryOp::Sub ? TypeId::TimeSpan : TypeId{};
}

} // namespace

IRecordInfo* TypeId::recordinfo() const {
    OV_RecDefType* record = recdef();
    return record ? record->getrecordinfo() : nullptr;
}

TypeId TypeId::fromvariant(const VARIANT& value) {
    const VARIANT& held = OV_VariantFollow(value);
    if (held.vt & VT_ARRAY) return fromvartype(held.vt, held.vt & VT_BYREF ? *held.pparray : held.parray);
    return fromvartype(held.vt, nullptr, (held.vt & ~VT_BYREF) == VT_RECORD ? held.pRecInfo : nullptr);
}

TypeId TypeId::dyadictype(OV_CodeImp& unit, TypeId left, TypeId right, BinaryOp op) {
    if (OV_Context(unit).isnet() && (op == BinaryOp::Add || op == BinaryOp::Sub)) {
        if (const TypeId type = NetAdditiveType(left, right, op)) return type;
    }
    if (op == BinaryOp::Cat) return right == Variant ? Variant : String;

    const TypeId type =
        fromvartype(OperatorResultType(OV_Context(unit).language(), op, left.vartype(), right.vartype()));
    const bool isTest =
        IsComparison(op) || IsShortCircuit(op) || op == BinaryOp::Is || op == BinaryOp::IsNot || op == BinaryOp::Like;
    return isTest && type != Variant ? Boolean : type;
}

bool TypeId::isplain() const {
    if (isarray()) return false;
    switch (kind()) {
    case TypeKind::Special: return *this != Unknown;
    case TypeKind::Number:
    case TypeKind::Enum:
    case TypeKind::FixedString: return true;
    case TypeKind::Record:
        if (OV_RecDefType* record = recdef()) return record->isplain();
        return false;
    default: return false;
    }
}

bool TypeId::needscleanup() const {
    OV_RecDefType* record = isrecord() ? recdef() : nullptr;
    return record ? record->needscleanup() : isstringlike();
}

bool TypeId::isvariantable() const {
    if (kind() != TypeKind::Record) return kind() != TypeKind::FixedString;
    OV_RecDefType* record = recdef();
    return OV_RecordInfoAvailable && (!record || record->isvariantable());
}
