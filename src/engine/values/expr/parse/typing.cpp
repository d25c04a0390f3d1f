/*
 * Checks operand types by running a postfix list over a stack of type classes instead of values.
 * ClassOf reduces each type to a class, and BinaryResult and UnaryResult turn the classes of the
 * operands into the class of the result. An empty TypeId means "does not fit" throughout, and
 * InferType stops at the first one. Compound assignments use the same rules through OperandsFit,
 * with the target as the left operand.
 */
#include "engine/values/expr/parse/typing.h"

#include "engine/values/expr/operator_nodes.h"

#include <vector>

namespace {

// An operand as the check sees it.
struct Entry {
    TypeId type;
    bool isDateConstant = false;
};

// The class of types that an operand belongs to. A Date stays itself because .NET has rules for it.
TypeId ClassOf(TypeId type) {
    // A byte array counts as text; other arrays keep their own type.
    if (type.isarray()) return type.isbytearray() ? TypeId::String : type;
    if (type.isrecord() || type == TypeId::Date) return type;
    if (type.isvariantlike() || type.ismanaged() || type == TypeId::Unknown) return TypeId::Variant;
    if (type.isnumberlike()) return TypeId::AnyNumber;
    return type.isstringlike() ? TypeId::String : TypeId{};
}

bool IsShift(BinaryOp op) { return op == BinaryOp::Shl || op == BinaryOp::Shr; }

bool IsIdentity(BinaryOp op) { return op == BinaryOp::Is || op == BinaryOp::IsNot; }

TypeId NumberResult(BinaryOp op, TypeId right) {
    if (IsIdentity(op) || op == BinaryOp::Like || !right.isnumberlike()) return {};
    // A Variant on the right makes the result Variant, except for a shift, which gives a number
    // whatever the count is held in.
    return right.isvariantlike() && !IsShift(op) ? TypeId::Variant : TypeId::AnyNumber;
}

TypeId StringResult(BinaryOp op, TypeId right) {
    if (IsShift(op) || IsIdentity(op) || !right.isstringlike()) return {};
    if (op == BinaryOp::Add) return TypeId::String;
    if (op == BinaryOp::Like) return TypeId::AnyNumber;
    // Operators such as Sub are allowed between a text and a Variant, but not between two texts,
    // which get a type only from a comparison.
    if (right.isvariantlike()) return TypeId::Variant;
    return IsComparison(op) ? TypeId::AnyNumber : TypeId{};
}

// In .NET a date is no number: a time span can be added to it or subtracted from it, and two dates give a time span.
TypeId NetDateResult(const Entry& left, BinaryOp op, TypeId right) {
    if (op == BinaryOp::Sub && right == TypeId::Date) return TypeId::Variant;
    // Only a constant date is held to the stricter rule below; a date from a variable follows the
    // number rules.
    if (!left.isDateConstant || IsComparison(op)) return NumberResult(op, right);
    return (op == BinaryOp::Add || op == BinaryOp::Sub) && right.isvariantlike() ? TypeId::Variant : TypeId{};
}

TypeId BinaryResult(const Entry& left, BinaryOp op, TypeId right, bool isNet) {
    if (!left.type.isnumberlike() && !left.type.isstringlike()) return {};
    if (op == BinaryOp::Cat) return TypeId::String;
    // The right side is not examined for a Variant on the left. This is also the one place where
    // Is and IsNot get a type, as StringResult and NumberResult refuse them.
    if (left.type.isvariantlike()) return IsIdentity(op) || op == BinaryOp::Like ? TypeId::AnyNumber : left.type;
    if (left.type == TypeId::String) return StringResult(op, right);
    return isNet && left.type == TypeId::Date ? NetDateResult(left, op, right) : NumberResult(op, right);
}

TypeId UnaryResult(const OV_MonAdicOp& op, TypeId operand, bool isNet) {
    if (!TypeId::accepts(op.row().operand, operand)) return {};
    if (op.gettype().isvariantlike()) return isNet ? TypeId::NetObject : TypeId::Variant;
    return ClassOf(op.gettype());
}

} // namespace

// Needs at least one node, in valid postfix order. For "a + b * c" the list is a b c * +: three
// entries, then two after "*", then the one that is returned.
TypeId InferType(const PtrArray<OV_Op>& nodes, bool isNet) {
    std::vector<Entry> stack;
    for (OV_Op* node : nodes) {
        switch (node->nodekind()) {
        case NodeKind::Operand:
            stack.push_back({ClassOf(node->gettype()), node->gettype() == TypeId::Date && node->constvalue()});
            break;
        case NodeKind::Unary:
            stack.back() = {UnaryResult(static_cast<OV_MonAdicOp&>(*node), stack.back().type, isNet)};
            break;
        case NodeKind::Binary: {
            const TypeId right = stack.back().type;
            stack.pop_back();
            // The new entry has isDateConstant false, so a computed date no longer counts as a
            // constant.
            stack.back() = {BinaryResult(stack.back(), static_cast<OV_DyAdicOp&>(*node).opcode(), right, isNet)};
            break;
        }
        }
        if (!stack.back().type) return {};
    }
    return stack.back().type;
}

bool SupportsCompound(TypeId target, Access access) {
    // For "/=" and "^=" even a Variant target goes on to the switch, where holdsfraction()
    // decides.
    if (target.isvariantlike() && access != Access::DivAssign && access != Access::PowAssign) return true;
    switch (access) {
    case Access::AddAssign: return true;
    case Access::DivAssign:
    case Access::PowAssign: return target.holdsfraction();
    case Access::IntDivAssign: return !target.isstringlike() && !target.holdsfraction();
    case Access::CatAssign: return target.isstringlike();
    default: return !target.isstringlike();
    }
}

bool OperandsFit(TypeId left, BinaryOp op, TypeId right, bool isNet) {
    return ClassOf(right) && BinaryResult({ClassOf(left)}, op, ClassOf(right), isNet);
}
