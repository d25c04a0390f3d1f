// Each operation tries Longs and Doubles in line, then the other common kinds (Empty, Boolean, Integer), and then any
// other plain numbers.
#include "engine/exec/fast/ops/element_access.h"
#include "engine/exec/fast/ops/ordinary_result.h"
#include "engine/values/bstr_append.h"
#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/pure/result_types.h"

#include <array>
#include <utility>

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
    const std::optional<NumberOf<To>> number = ConvertedNumber<To>(frame.at<VARIANT>(op.left));
    if (number) frame.at<NumberOf<To>>(op.to) = *number;
    return number.has_value();
}

// The kinds of Variant that arithmetic and comparison compute in line, by their index. An Empty is read as the
// Integer 0, a Boolean as the Integer it holds, unless a logical operator takes two Booleans.
constexpr std::array kCommonKinds = {VARTYPE{VT_EMPTY}, VARTYPE{VT_BOOL}, VARTYPE{VT_I2}, VARTYPE{VT_I4},
                                     VARTYPE{VT_R8}};
constexpr std::size_t kUncommon = kCommonKinds.size();
constexpr std::size_t kDoubleKind = 4;

constexpr std::size_t CommonIndex(VARTYPE type) {
    switch (type) {
    case VT_EMPTY: return 0;
    case VT_BOOL: return 1;
    case VT_I2: return 2;
    case VT_I4: return 3;
    case VT_R8: return 4;
    default: return kUncommon;
    }
}

constexpr VARTYPE OperandType(VARTYPE kind) { return kind == VT_EMPTY ? VARTYPE{VT_I2} : kind; }

// Integer, Long, Double: each kind converts exactly into those of the same or a higher rank.
constexpr int Rank(VARTYPE type) { return type == VT_R8 ? 2 : type == VT_I4 ? 1 : 0; }

template <VARTYPE Kind, VARTYPE To> NumberOf<To> CommonValue(const VARIANT& value) {
    if constexpr (Kind == VT_EMPTY)
        return 0;
    else if constexpr (Kind == VT_BOOL || Kind == VT_I2)
        return value.iVal;
    else if constexpr (Kind == VT_I4)
        return value.lVal;
    else
        return value.dblVal;
}

// The general rule for one pair of kinds: the working type of the pair, an Integer that overflows redone as a Long.
// It declines where an operand must be rounded into the working type, where a Long overflows, and on every error.
template <BinaryOp kOp, VARTYPE Left, VARTYPE Right>
bool ArithmeticOfPair(const Op& op, Frame frame, const VARIANT& left, const VARIANT& right) {
    constexpr VARTYPE kType = OperatorResultType(Language::Com, kOp, OperandType(Left), OperandType(Right));
    if constexpr (kType == VT_BOOL) {
        return Produce<VT_BOOL>(op, frame, OV_BoolOp(kOp, left.boolVal, right.boolVal));
    } else if constexpr ((kType == VT_I2 || kType == VT_I4 || kType == VT_R8) && Rank(Left) <= Rank(kType) &&
                         Rank(Right) <= Rank(kType)) {
        const Checked<NumberOf<kType>> result =
            OrdinaryResult<kOp>(CommonValue<Left, kType>(left), CommonValue<Right, kType>(right));
        if constexpr (kType == VT_I2) {
            if (result.error == Error::Overflow) {
                return Produce<VT_I4>(
                    op, frame, OrdinaryResult<kOp>(CommonValue<Left, VT_I4>(left), CommonValue<Right, VT_I4>(right)));
            }
        }
        return Produce<kType>(op, frame, result);
    } else {
        return false;
    }
}

using PairStep = bool (*)(const Op& op, Frame frame, const VARIANT& left, const VARIANT& right);

template <BinaryOp kOp>
constexpr auto kPairSteps = []<std::size_t... kPair>(std::index_sequence<kPair...>) {
    return std::array<PairStep, sizeof...(kPair)>{
        ArithmeticOfPair<kOp, kCommonKinds[kPair / kUncommon], kCommonKinds[kPair % kUncommon]>...};
}(std::make_index_sequence<kUncommon * kUncommon>{});

template <BinaryOp kOp> [[gnu::always_inline]] inline bool ArithmeticVariants(const Op& op, Frame frame, Machine&) {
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

// The same where the right operand is a constant Long, which `right` points at.
template <BinaryOp kOp> [[gnu::always_inline]] inline bool ArithmeticWithLong(const Op& op, Frame frame, Machine&) {
    const auto& left = frame.at<VARIANT>(op.left);
    const std::int32_t right = reinterpret_cast<const VARIANT*>(op.right)->lVal;
    constexpr VARTYPE kOfLongs = OperatorResultType(Language::Com, kOp, VT_I4, VT_I4);
    if (left.vt == VT_I4) {
        if constexpr (kOfLongs == VT_I4) {
            return Produce<VT_I4>(op, frame, OrdinaryResult<kOp, std::int32_t>(left.lVal, right));
        } else if constexpr (kOfLongs == VT_R8 && !IsLogical(kOp)) {
            return Produce<VT_R8>(op, frame, OrdinaryResult<kOp, double>(left.lVal, right));
        }
    }
    if constexpr (OperatorResultType(Language::Com, kOp, VT_R8, VT_I4) == VT_R8 && !IsLogical(kOp)) {
        if (left.vt == VT_R8) return Produce<VT_R8>(op, frame, OrdinaryResult<kOp, double>(left.dblVal, right));
    }
    return false;
}

// The other common kinds, and then any plain numbers by the general rule.
template <BinaryOp kOp> bool ArithmeticOfAny(const Op& op, Frame frame, Machine& machine) {
    const auto& first = frame.at<VARIANT>(op.left);
    const auto& second = frame.at<VARIANT>(op.right);
    const std::size_t firstKind = CommonIndex(first.vt);
    const std::size_t secondKind = CommonIndex(second.vt);
    if (firstKind != kUncommon && secondKind != kUncommon) {
        return kPairSteps<kOp>[firstKind * kUncommon + secondKind](op, frame, first, second);
    }
    const std::optional<VARIANT> left = PlainNumber(first);
    const std::optional<VARIANT> right = PlainNumber(second);
    return left && right &&
           ProduceVariant(op, frame, ComputeBinary(Language::Com, kOp, *left, *right, OnOverflow::Widen));
}

bool UnaryVariant(const Op& op, Frame frame, Machine&) {
    const std::optional<VARIANT> operand = PlainNumber(frame.at<VARIANT>(op.left));
    return operand &&
           ProduceVariant(op, frame,
                          ComputeUnary(Language::Com, static_cast<UnaryOp>(op.number), *operand, OnOverflow::Widen));
}

std::int32_t WholeValue(const VARIANT& value) {
    switch (value.vt) {
    case VT_BOOL:
    case VT_I2: return value.iVal;
    case VT_I4: return value.lVal;
    default: return 0;
    }
}

double DoubleValue(const VARIANT& value) { return value.vt == VT_R8 ? value.dblVal : WholeValue(value); }

template <BinaryOp kOp>
[[gnu::always_inline]] inline Verdict CommonComparison(const VARIANT& left, const VARIANT& right) {
    if (left.vt == VT_I4 && right.vt == VT_I4) return VerdictOf(OV_Compare(kOp, left.lVal, right.lVal));
    if (!IsLongOrDouble(left) || !IsLongOrDouble(right)) return Verdict::Declined;
    return VerdictOf(OV_Compare(kOp, AsDouble(left), AsDouble(right)));
}

template <BinaryOp kOp> [[gnu::always_inline]] inline Verdict CompareWithLong(const Op& op, Frame frame, Machine&) {
    const auto& left = frame.at<VARIANT>(op.left);
    const std::int32_t right = reinterpret_cast<const VARIANT*>(op.right)->lVal;
    if (left.vt == VT_I4) return VerdictOf(OV_Compare(kOp, static_cast<std::int32_t>(left.lVal), right));
    if (left.vt == VT_R8) return VerdictOf(OV_Compare(kOp, left.dblVal, static_cast<double>(right)));
    return Verdict::Declined;
}

// Two other common kinds compare as whole numbers, or as Doubles when one is a Double: every value converts exactly.
// Then two texts, and any plain numbers by the general rule.
template <BinaryOp kOp>
[[gnu::noinline]] Verdict AnyComparison(const VARIANT& first, const VARIANT& second, Machine& machine) {
    const std::size_t firstKind = CommonIndex(first.vt);
    const std::size_t secondKind = CommonIndex(second.vt);
    if (firstKind != kUncommon && secondKind != kUncommon) {
        if (firstKind == kDoubleKind || secondKind == kDoubleKind) {
            return VerdictOf(OV_Compare(kOp, DoubleValue(first), DoubleValue(second)));
        }
        return VerdictOf(OV_Compare(kOp, WholeValue(first), WholeValue(second)));
    }
    if (first.vt == VT_BSTR && second.vt == VT_BSTR && !machine.unit().comparestext()) {
        return VerdictOf(OV_Compare(kOp, BstrView(first.bstrVal).compare(BstrView(second.bstrVal)), 0));
    }
    const std::optional<VARIANT> left = PlainNumber(first);
    const std::optional<VARIANT> right = PlainNumber(second);
    if (!left || !right) return Verdict::Declined;
    const Checked<VARIANT> result = ComputeBinary(Language::Com, kOp, *left, *right, OnOverflow::Widen);
    return result.ok() ? VerdictOf(result.value.boolVal != 0) : Verdict::Declined;
}

template <BinaryOp kOp, Shape kShape = Shape::Any>
[[gnu::always_inline]] inline Verdict CompareVariants(const Op& op, Frame frame, Machine&) {
    return CommonComparison<kOp>(At<kShape, VARIANT>(frame, op.left), At<kShape, VARIANT>(frame, op.right));
}

template <BinaryOp kOp> Verdict CompareAny(const Op& op, Frame frame, Machine& machine) {
    return AnyComparison<kOp>(frame.at<VARIANT>(op.left), frame.at<VARIANT>(op.right), machine);
}

// The element where it lies, against the Variant at `to`.
template <BinaryOp kOp, ArraySource kSource, Shape kShape, Index kIndex>
[[gnu::always_inline]] inline Verdict CompareElement(const Op& op, Frame frame, Machine&) {
    std::byte* element;
    if (!FindElement<kSource, 1, sizeof(VARIANT), kShape, kIndex>(op, frame, element)) return Verdict::Declined;
    return CommonComparison<kOp>(*reinterpret_cast<const VARIANT*>(element), At<kShape, VARIANT>(frame, op.to));
}

template <BinaryOp kOp, ArraySource kSource, Index kIndex>
Verdict CompareElementAny(const Op& op, Frame frame, Machine& machine) {
    std::byte* element;
    if (!FindElement<kSource, 1, sizeof(VARIANT), Shape::Any, kIndex>(op, frame, element)) return Verdict::Declined;
    return AnyComparison<kOp>(*reinterpret_cast<const VARIANT*>(element), frame.at<VARIANT>(op.to), machine);
}

template <BinaryOp kOp, ArraySource kSource, bool kVariantIndex, Shape kShape>
constexpr TestHandlers ElementCompareHandlers() {
    constexpr Index kIndex = kVariantIndex ? Index::Variant : Index::Long;
    constexpr Index kAnyIndex = kVariantIndex ? Index::AnyVariant : Index::Long;
    constexpr TestHandlers handlers =
        HandlersOf<CompareElement<kOp, kSource, kShape, kIndex>, CompareElementAny<kOp, kSource, kAnyIndex>>();
    return {handlers.jumpIfFalse, handlers.jumpIfTrue, nullptr};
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

Producer VariantArithmeticWithLongOp(BinaryOp op) {
    using enum BinaryOp;
    return Choose<Add, Sub, Mul, Div, IntDiv, Mod, Pow, And, Or, Xor, Shl, Shr>(
        op, []<BinaryOp kOp>() { return ProducerOf<ArithmeticWithLong<kOp>, ArithmeticOfAny<kOp>>(); });
}

Producer VariantUnaryOp() { return ProducerOf<UnaryVariant>(); }

TestHandlers VariantCompareOp(BinaryOp op) {
    return ChooseComparison(op, []<BinaryOp kOp>() { return HandlersOf<CompareVariants<kOp>, CompareAny<kOp>>(); });
}

TestHandlers VariantCompareWithLongOp(BinaryOp op) {
    return ChooseComparison(op, []<BinaryOp kOp>() { return HandlersOf<CompareWithLong<kOp>, CompareAny<kOp>>(); });
}

TestHandlers ElementCompareOp(BinaryOp op, ArraySource source, bool variantIndex) {
    return ChooseComparison(op, [&]<BinaryOp kOp>() {
        return Choose<ArraySource::Direct, ArraySource::Indirect, ArraySource::InVariant>(
            source, [&]<ArraySource kSource>() {
                return Choose<false, true>(variantIndex, [&]<bool kVariantIndex>() {
                    return ElementCompareHandlers<kOp, kSource, kVariantIndex, Shape::Any>();
                });
            });
    });
}

TestHandlers VariantIsTrueOp() { return HandlersOf<IsTrueVariant>(); }

void AddShapedVariantOps(ShapedHandlers& table) {
    const auto comparisons = [&]<BinaryOp... kOps>() {
        const auto add = [&](const TestHandlers& any, const TestHandlers& framed) {
            table.add(any.jumpIfFalse, {framed.jumpIfFalse, nullptr, 0, false, false, false});
            table.add(any.jumpIfTrue, {framed.jumpIfTrue, nullptr, 0, false, false, false});
            table.add(any.store, {framed.store, nullptr, 0, false, true, false});
        };
        (add(HandlersOf<CompareVariants<kOps>, CompareAny<kOps>>(),
             HandlersOf<CompareVariants<kOps, Shape::Framed>, CompareAny<kOps>>()),
         ...);
    };
    using enum BinaryOp;
    comparisons.template operator()<Lt, Le, Gt, Ge, Eq, Ne>();
    const auto elements = [&]<ArraySource kSource, bool kVariantIndex, BinaryOp... kOps>() {
        (table.add(ElementCompareHandlers<kOps, kSource, kVariantIndex, Shape::Any>().jumpIfFalse,
                   {ElementCompareHandlers<kOps, kSource, kVariantIndex, Shape::Framed>().jumpIfFalse, nullptr, 0,
                    false, true, false, true, IsFramedSource(kSource)}),
         ...);
        (table.add(ElementCompareHandlers<kOps, kSource, kVariantIndex, Shape::Any>().jumpIfTrue,
                   {ElementCompareHandlers<kOps, kSource, kVariantIndex, Shape::Framed>().jumpIfTrue, nullptr, 0, false,
                    true, false, true, IsFramedSource(kSource)}),
         ...);
    };
    const auto sources = [&]<ArraySource... kSources>() {
        (elements.template operator()<kSources, false, Lt, Le, Gt, Ge, Eq, Ne>(), ...);
        (elements.template operator()<kSources, true, Lt, Le, Gt, Ge, Eq, Ne>(), ...);
    };
    sources.template operator()<ArraySource::Direct, ArraySource::Indirect, ArraySource::InVariant>();
}

Producer VariantCopyOp() { return {Run<CopyVariant, Run<CopyReferred>>, Run<IntoVariable<CopyVariant>, Run<Assign>>}; }

Handler VariantStoreOp() { return Run<StoreVariant, Run<StoreAny>>; }

Handler RequirePlainOp() { return Run<RequirePlain>; }
Handler RequireSimpleOp() { return Run<RequireSimple>; }

} // namespace fast
