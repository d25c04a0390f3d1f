#include "engine/values/pure/like.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/pure/platform_math.h"
#include "engine/values/pure/result_types.h"
#include "interop/netshim/values/calendar.h"
#include "interop/netshim/values/conversions.h"
#include "interop/netshim/values/net_exception.h"
#include "interop/netshim/values/operators.h"
#include "interop/netshim/values/texts.h"

namespace {

bool IsTime(const NetValue& value) { return value.is(ClassId::DateTime) || value.is(ClassId::TimeSpan); }

// The number that `value` stands for beside `other`.
VARIANT NumberOperand(BinaryOp op, const NetValue& value, const NetValue& other) {
    if (value.isNumber()) return value.data();
    if (value.isNothing()) return ZeroVariant(other.isNumber() ? other.data().vt : VARTYPE{VT_I4});
    const bool asBoolean = other.is(ClassId::Boolean) && (IsComparison(op) || IsLogical(op));
    return ToNumber(value, asBoolean ? VT_BOOL : VT_R8);
}

// Where the engine's arithmetic reports an error, floating-point numbers have an infinity or NaN.
double UncheckedResult(BinaryOp op, double left, double right) {
    switch (op) {
    case BinaryOp::Add: return left + right;
    case BinaryOp::Sub: return left - right;
    case BinaryOp::Mul: return left * right;
    case BinaryOp::Div: return left / right;

    default: return OV_PlatformPow(left, right);
    }
}

// The engine's own Mod drops the fraction of a remainder.
NetValue FractionalRemainder(const NetValue& left, const NetValue& right, VARTYPE type) {
    if (type != VT_DECIMAL) return Convert(std::fmod(ToDouble(left), ToDouble(right)), *FindBuiltinClass(type));
    const NetValue times = ApplyMonadic(UnaryOp::Fix, ApplyDyadic(BinaryOp::Div, left, right));
    return ApplyDyadic(BinaryOp::Sub, left, ApplyDyadic(BinaryOp::Mul, times, right));
}

NetValue Arithmetic(BinaryOp op, const NetValue& left, const NetValue& right) {
    const VARIANT first = NumberOperand(op, left, right);
    const VARIANT second = NumberOperand(op, right, left);
    const VARTYPE type = OperatorResultType(Language::Net, op, first.vt, second.vt);
    if (op == BinaryOp::Mod && !IsIntegerType(type)) return FractionalRemainder(left, right, type);
    const bool widest = type == VT_I8 || type == VT_UI8;
    const Checked<VARIANT> result =
        ComputeBinary(Language::Net, op, first, second, widest ? OnOverflow::Fail : OnOverflow::Widen);
    if (result.ok()) return NetValue::from(result.value);

    if (type == VT_R8 || type == VT_R4) return UncheckedResult(op, ToDouble(left), ToDouble(right));
    if (widest && (op == BinaryOp::Add || op == BinaryOp::Sub || op == BinaryOp::Mul))
        return Arithmetic(op, NetValue::from(ToNumber(left, VT_DECIMAL)), right);
    Throw(result.error);
}

NetValue TimeArithmetic(BinaryOp op, const NetValue& left, const NetValue& right) {
    if (op == BinaryOp::Sub && left.is(ClassId::DateTime) && right.is(ClassId::DateTime))
        return NetValue::timeSpan(TicksOfDate(left) - TicksOfDate(right));
    if (op != BinaryOp::Add && op != BinaryOp::Sub) Throw(Error::TypeMismatch);
    if (op == BinaryOp::Add && left.is(ClassId::TimeSpan) && right.is(ClassId::DateTime))
        return TimeArithmetic(op, right, left);

    const auto spanOf = [](const NetValue& value) { return Convert(value, TypeId::TimeSpan).ticks(); };
    const std::int64_t change = op == BinaryOp::Add ? spanOf(right) : NegateTicks(spanOf(right));
    if (left.is(ClassId::DateTime)) return DateFromTicks(AddTicks(TicksOfDate(left), change));
    return NetValue::timeSpan(AddTicks(spanOf(left), change));
}

bool AreTexts(const NetValue& left, const NetValue& right) {
    return left.isText() ? right.isText() || right.isNothing() : left.isNothing() && right.isText();
}

NetValue Concatenate(const NetValue& left, const NetValue& right) {
    const auto text = [](const NetValue& value) { return value.is(ClassId::DBNull) ? std::wstring() : ToText(value); };
    return text(left) + text(right);
}

NetValue Relation(BinaryOp op, const NetValue& left, const NetValue& right) {
    if (AreTexts(left, right)) return Arithmetic(op, CompareTexts(ToText(left), ToText(right)), 0);
    if (!IsTime(left) && !IsTime(right)) return Arithmetic(op, left, right);
    const NetClass& type = *(IsTime(left) ? left : right).type();
    return Arithmetic(op, CompareValues(Convert(left, type), Convert(right, type)), 0);
}

} // namespace

NetValue ApplyDyadic(BinaryOp op, const NetValue& left, const NetValue& right) {
    using enum BinaryOp;
    if (op < Pow || op > Like) Throw(Error::NotImplemented);
    switch (op) {
    case Is: return IsSameReference(left, right);
    case IsNot: return !IsSameReference(left, right);
    case Cat: return Concatenate(left, right);
    case Like: return ValueOrThrow(LikeMatch(ToText(left), ToText(right)));
    case AndAlso: return ToBool(left) && ToBool(right);
    case OrElse: return ToBool(left) || ToBool(right);
    default: break;
    }
    if (IsComparison(op)) return Relation(op, left, right);
    if (op == Add && AreTexts(left, right)) return Concatenate(left, right);
    return IsTime(left) || IsTime(right) ? TimeArithmetic(op, left, right) : Arithmetic(op, left, right);
}
