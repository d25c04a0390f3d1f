// Each operation tries Longs and Doubles in line, and then any other plain numbers.
#include "engine/exec/fast/ops/ops.h"
#include "engine/exec/fast/ops/ordinary_result.h"
#include "engine/exec/fast/ops/variant_access.h"
#include "engine/values/bstr_append.h"
#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/pure/result_types.h"

namespace fast {
namespace {

bool IsLongOrDouble(const VARIANT& value) { return value.vt == VT_I4 || value.vt == VT_R8; }
double AsDouble(const VARIANT& value) { return value.vt == VT_I4 ? value.lVal : value.dblVal; }

// A step for a register, as one for a variable: it declines when the variable owns something.
template <Step kStep> bool IntoVariable(const Op& op, Frame frame, Machine& machine) {
    return IsPlain(frame.at<VARIANT>(op.to).vt) && kStep(op, frame, machine);
}

template <Step kStep> Producer ProducerOf() { return {Run<kStep>, Run<IntoVariable<kStep>>}; }

template <Step kStep, Step kSlow> Producer ProducerOf() {
    return {Run<kStep, Run<kSlow>>, Run<IntoVariable<kStep>, Run<IntoVariable<kSlow>>>};
}

template <VARTYPE Type> bool Produce(const Op& op, Frame frame, const Checked<NumberOf<Type>>& result) {
    if (!result.ok()) return false;
    SetNumber<Type>(frame.at<VARIANT>(op.to), result.value);
    return true;
}

bool ProduceVariant(const Op& op, Frame frame, const Checked<VARIANT>& result) {
    if (!result.ok() || !IsPlain(result.value.vt)) return false;
    CopyPlain(frame.at<VARIANT>(op.to), result.value);
    return true;
}

template <VARTYPE From> bool Box(const Op& op, Frame frame, Machine&) {
    return Produce<From>(op, frame, frame.at<NumberOf<From>>(op.left));
}

template <VARTYPE To> bool Unbox(const Op& op, Frame frame, Machine&) {
    const auto& value = frame.at<VARIANT>(op.left);
    if (!IsLongOrDouble(value)) return false;
    const auto result =
        value.vt == VT_I4 ? ConvertNumber<To, VT_I4>(value.lVal) : ConvertNumber<To, VT_R8>(value.dblVal);
    if (result.ok()) frame.at<NumberOf<To>>(op.to) = result.value;
    return result.ok();
}

template <VARTYPE To> bool UnboxAny(const Op& op, Frame frame, Machine&) {
    const std::optional<VARIANT> number = PlainNumber(frame.at<VARIANT>(op.left));
    if (!number) return false;
    const Checked<VARIANT> result = ConvertNumber(*number, To);
    if (result.ok()) frame.at<NumberOf<To>>(op.to) = NumberIn<To>(result.value);
    return result.ok();
}

template <BinaryOp kOp> bool ArithmeticVariants(const Op& op, Frame frame, Machine&) {
    const auto& left = frame.at<VARIANT>(op.left);
    const auto& right = frame.at<VARIANT>(op.right);
    if constexpr (OperatorResultType(Language::Com, kOp, VT_I4, VT_I4) == VT_I4) {
        if (left.vt == VT_I4 && right.vt == VT_I4)
            return Produce<VT_I4>(op, frame, OrdinaryResult<kOp, std::int32_t>(left.lVal, right.lVal));
    }
    if constexpr (IsLogical(kOp)) {
        return left.vt == VT_BOOL && right.vt == VT_BOOL &&
               Produce<VT_BOOL>(op, frame, OV_BoolOp(kOp, left.boolVal, right.boolVal));
    } else if constexpr (OperatorResultType(Language::Com, kOp, VT_I4, VT_R8) == VT_R8) {
        if (left.vt == VT_R8 && right.vt == VT_R8)
            return Produce<VT_R8>(op, frame, OrdinaryResult<kOp>(left.dblVal, right.dblVal));
        return IsLongOrDouble(left) && IsLongOrDouble(right) &&
               Produce<VT_R8>(op, frame, OrdinaryResult<kOp>(AsDouble(left), AsDouble(right)));
    }
    return false;
}

template <BinaryOp kOp> bool ArithmeticOfAny(const Op& op, Frame frame, Machine& machine) {
    const std::optional<VARIANT> left = PlainNumber(frame.at<VARIANT>(op.left));
    const std::optional<VARIANT> right = PlainNumber(frame.at<VARIANT>(op.right));
    return left && right &&
           ProduceVariant(op, frame, ComputeBinary(Language::Com, kOp, *left, *right, OnOverflow::Widen));
}

bool UnaryVariant(const Op& op, Frame frame, Machine&) {
    const std::optional<VARIANT> operand = PlainNumber(frame.at<VARIANT>(op.left));
    return operand &&
           ProduceVariant(op, frame,
                          ComputeUnary(Language::Com, static_cast<UnaryOp>(op.number), *operand, OnOverflow::Widen));
}

template <BinaryOp kOp> Verdict CompareVariants(const Op& op, Frame frame, Machine&) {
    const auto& left = frame.at<VARIANT>(op.left);
    const auto& right = frame.at<VARIANT>(op.right);
    if (left.vt == VT_I4 && right.vt == VT_I4) return VerdictOf(OV_Compare(kOp, left.lVal, right.lVal));
    if (!IsLongOrDouble(left) || !IsLongOrDouble(right)) return Verdict::Declined;
    return VerdictOf(OV_Compare(kOp, AsDouble(left), AsDouble(right)));
}

template <BinaryOp kOp> Verdict CompareAny(const Op& op, Frame frame, Machine& machine) {
    const auto& first = frame.at<VARIANT>(op.left);
    const auto& second = frame.at<VARIANT>(op.right);
    if (first.vt == VT_BSTR && second.vt == VT_BSTR && !machine.unit().comparestext()) {
        return VerdictOf(OV_Compare(kOp, BstrView(first.bstrVal).compare(BstrView(second.bstrVal)), 0));
    }
    const std::optional<VARIANT> left = PlainNumber(first);
    const std::optional<VARIANT> right = PlainNumber(second);
    if (!left || !right) return Verdict::Declined;
    const Checked<VARIANT> result = ComputeBinary(Language::Com, kOp, *left, *right, OnOverflow::Widen);
    return result.ok() ? VerdictOf(result.value.boolVal != 0) : Verdict::Declined;
}

Verdict IsTrueVariant(const Op& op, Frame frame, Machine&) {
    const auto& value = frame.at<VARIANT>(op.left);
    switch (value.vt) {
    case VT_BOOL:
    case VT_I2: return VerdictOf(value.iVal != 0);
    case VT_I4: return VerdictOf(value.lVal != 0);
    case VT_EMPTY: return Verdict::No;
    default: return Verdict::Declined;
    }
}

bool CopyPlainTo(VARIANT& to, const VARIANT& from) {
    if (!IsPlain(from.vt)) return false;
    CopyPlain(to, from);
    return true;
}

// A string, or a number that is referred to, into a variable that may hold a string.
bool AssignAny(VARIANT& to, const VARIANT& from) {
    if (!IsPlain(to.vt) && to.vt != VT_BSTR) return false;
    Variant copy;
    if (from.vt == VT_BSTR) {
        copy = Variant(Bstr::fromBytes(from.bstrVal, BstrByteLength(from.bstrVal)));
        if (!copy.bstrVal) return false;
    } else if (const std::optional<VARIANT> number = PlainNumber(from)) {
        CopyPlain(copy, *number);
    } else {
        return false;
    }
    std::swap<VARIANT>(to, copy);
    return true;
}

bool CopyVariant(const Op& op, Frame frame, Machine&) {
    return CopyPlainTo(frame.at<VARIANT>(op.to), frame.at<VARIANT>(op.left));
}

bool CopyReferred(const Op& op, Frame frame, Machine&) {
    const std::optional<VARIANT> number = PlainNumber(frame.at<VARIANT>(op.left));
    return number && CopyPlainTo(frame.at<VARIANT>(op.to), *number);
}

bool Assign(const Op& op, Frame frame, Machine&) {
    return AssignAny(frame.at<VARIANT>(op.to), frame.at<VARIANT>(op.left));
}

VARIANT& Pointee(const Op& op, Frame frame) {
    return *reinterpret_cast<VARIANT*>(frame.at<std::byte*>(op.to) + op.number);
}

bool StoreVariant(const Op& op, Frame frame, Machine&) {
    VARIANT& to = Pointee(op, frame);
    return IsPlain(to.vt) && CopyPlainTo(to, frame.at<VARIANT>(op.left));
}

bool StoreAny(const Op& op, Frame frame, Machine&) { return AssignAny(Pointee(op, frame), frame.at<VARIANT>(op.left)); }

bool RequirePlain(const Op& op, Frame frame, Machine&) { return IsPlain(frame.at<VARIANT>(op.left).vt); }

bool RequireSimple(const Op& op, Frame frame, Machine&) {
    const VARTYPE type = frame.at<VARIANT>(op.left).vt;
    return IsPlain(type) || type == VT_BSTR || type == VT_DISPATCH;
}

} // namespace

Producer BoxOp(VARTYPE from) {
    return ChooseNumber(from, []<VARTYPE From>() { return ProducerOf<Box<From>>(); });
}

Handler UnboxOp(VARTYPE to) {
    return ChooseNumber(to, []<VARTYPE To>() -> Handler { return Run<Unbox<To>, Run<UnboxAny<To>>>; });
}

Producer VariantArithmeticOp(BinaryOp op) {
    using enum BinaryOp;
    return Choose<Add, Sub, Mul, Div, IntDiv, Mod, Pow, And, Or, Xor, Shl, Shr>(
        op, []<BinaryOp kOp>() { return ProducerOf<ArithmeticVariants<kOp>, ArithmeticOfAny<kOp>>(); });
}

Producer VariantUnaryOp() { return ProducerOf<UnaryVariant>(); }

TestHandlers VariantCompareOp(BinaryOp op) {
    return ChooseComparison(op, []<BinaryOp kOp>() { return HandlersOf<CompareVariants<kOp>, CompareAny<kOp>>(); });
}

TestHandlers VariantIsTrueOp() { return HandlersOf<IsTrueVariant>(); }

Producer VariantCopyOp() { return {Run<CopyVariant, Run<CopyReferred>>, Run<IntoVariable<CopyVariant>, Run<Assign>>}; }

Handler VariantStoreOp() { return Run<StoreVariant, Run<StoreAny>>; }

Handler RequirePlainOp() { return Run<RequirePlain>; }
Handler RequireSimpleOp() { return Run<RequireSimple>; }

} // namespace fast
