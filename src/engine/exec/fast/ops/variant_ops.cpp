// Each operation tries Longs and Doubles in line, then the other common kinds (Empty, Boolean, Integer), and then any
// other plain numbers. An operation whose right operand is a constant Long or Double holds that number, not a Variant.
#include "engine/exec/fast/ops/element_access.h"
#include "engine/exec/fast/ops/ops.h"
#include "engine/exec/fast/ops/ordinary_result.h"
#include "engine/exec/fast/ops/shapes.h"
#include "engine/exec/fast/ops/variant_access.h"
#include "engine/values/bstr_append.h"
#include "engine/values/pure/number_conversion.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/pure/result_types.h"

#include <array>
#include <utility>

namespace fast {
namespace {

// The guard of the in-line paths. Steps ask it before they call AsDouble, which reads any kind
// other than a Long as a Double and would take the bits of a Boolean or a pointer for one.
bool IsLongOrDouble(const VARIANT& value) { return value.vt == VT_I4 || value.vt == VT_R8; }
double AsDouble(const VARIANT& value) { return value.vt == VT_I4 ? value.lVal : value.dblVal; }

// A step for a register, as one for a variable: it declines when the variable owns something.
template <Step kStep, Shape kShape = Shape::Any>
[[gnu::always_inline]] inline bool IntoVariable(const Op& op, Frame frame, Machine& machine) {
    // The target is tested before the step runs, so when this declines the variable still holds
    // what it owned. kShape only affects how `to` is found here; a shaped step must be given its
    // own shape as well.
    return IsPlain(At<kShape, VARIANT>(frame, op.to).vt) && kStep(op, frame, machine);
}

// For steps that have no slower form: the first handler writes to a register, the second to a
// variable.
template <Step kStep> Producer ProducerOf() { return {Run<kStep>, Run<IntoVariable<kStep>>}; }

// In the variable form the slower step is wrapped too. It also runs when the first one declined
// because the variable owns something, so it has to make the same test again before it writes.
template <Step kStep, Step kSlow> Producer ProducerOf() {
    return {Run<kStep, Run<kSlow>>, Run<IntoVariable<kStep>, Run<IntoVariable<kSlow>>>};
}

// Nothing is written on failure. The slower step that follows, or the general statement, reads the
// same operands again, and `to` may be one of them.
template <VARTYPE Type> bool Produce(VARIANT& to, const Checked<NumberOf<Type>>& result) {
    if (!result.ok()) return false;
    SetNumber<Type>(to, result.value);
    return true;
}

// A result that is computed but not plain is refused as well, so `to` only ever receives a Variant
// that owns nothing.
bool ProduceVariant(VARIANT& to, const Checked<VARIANT>& result) {
    if (!result.ok() || !IsPlain(result.value.vt)) return false;
    CopyPlain(to, result.value);
    return true;
}

template <VARTYPE From> bool Box(const Op& op, Frame frame, Machine&) {
    return Produce<From>(frame.at<VARIANT>(op.to), frame.at<NumberOf<From>>(op.left));
}

// The target is a bare number without a kind, so its type is fixed by the template argument. A
// conversion that fails leaves it as it was, and UnboxAny then tries the same operand.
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
// One past the last index, so it means "not a common kind". It is also the number of common kinds,
// 5, and so the width of a row in kPairSteps.
constexpr std::size_t kUncommon = kCommonKinds.size();
// Must stay the position of VT_R8 in kCommonKinds and the index that CommonIndex returns for it.
constexpr std::size_t kDoubleKind = 4;

// The order must match kCommonKinds: the table of pair steps is built from that array but looked
// up with this index. If the two differed, a pair would run the step of other kinds and read the
// wrong member of the VARIANT.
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

// Only Empty is replaced. A Boolean stays a Boolean, so that OperatorResultType can tell two
// Booleans under a logical operator from two Integers.
constexpr VARTYPE OperandType(VARTYPE kind) { return kind == VT_EMPTY ? VARTYPE{VT_I2} : kind; }

// Integer, Long, Double: each kind converts exactly into those of the same or a higher rank.
constexpr int Rank(VARTYPE type) { return type == VT_R8 ? 2 : type == VT_I4 ? 1 : 0; }

// The kind is known at compile time and value.vt is not looked at, so the caller must have picked
// the instance by it. A Boolean is read through iVal, which makes True -1. An Empty's data is not
// read at all.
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

// Arithmetic writes its result only once it has read its operands, so `to` may be one of them.

// The general rule for one pair of kinds: the working type of the pair, an Integer that overflows redone as a Long.
// It declines where an operand must be rounded into the working type, where a Long overflows, and on every error.
template <BinaryOp kOp, VARTYPE Left, VARTYPE Right>
bool ArithmeticOfPair(VARIANT& to, const VARIANT& left, const VARIANT& right) {
    // The working type is settled at compile time, so each instance contains just one of the
    // branches below and tests no kinds when it runs.
    constexpr VARTYPE kType = OperatorResultType(Language::Com, kOp, OperandType(Left), OperandType(Right));
    if constexpr (kType == VT_BOOL) {
        return Produce<VT_BOOL>(to, OV_BoolOp(kOp, left.boolVal, right.boolVal));
    } else if constexpr ((kType == VT_I2 || kType == VT_I4 || kType == VT_R8) && Rank(Left) <= Rank(kType) &&
                         Rank(Right) <= Rank(kType)) {
        const Checked<NumberOf<kType>> result =
            OrdinaryResult<kOp>(CommonValue<Left, kType>(left), CommonValue<Right, kType>(right));
        // Integers 30000 and 10000 under Add overflow 16 bits, so the operands are read again as
        // Longs and give the Long 40000. Only an overflow is retried; other errors go on to
        // Produce, which declines.
        if constexpr (kType == VT_I2) {
            if (result.error == Error::Overflow) {
                return Produce<VT_I4>(
                    to, OrdinaryResult<kOp>(CommonValue<Left, VT_I4>(left), CommonValue<Right, VT_I4>(right)));
            }
        }
        return Produce<kType>(to, result);
    } else {
        return false;
    }
}

using PairStep = bool (*)(VARIANT& to, const VARIANT& left, const VARIANT& right);

// A square table with one step for each pair of common kinds, the left kind choosing the row. A
// Long (3) with an Integer (2) is entry 3 * 5 + 2 = 17, and building it gives the same pair back:
// 17 / 5 is 3 and 17 % 5 is 2.
template <BinaryOp kOp>
constexpr auto kPairSteps = []<std::size_t... kPair>(std::index_sequence<kPair...>) {
    return std::array<PairStep, sizeof...(kPair)>{
        ArithmeticOfPair<kOp, kCommonKinds[kPair / kUncommon], kCommonKinds[kPair % kUncommon]>...};
}(std::make_index_sequence<kUncommon * kUncommon>{});

// Two Longs, two Doubles, or one of each.
template <BinaryOp kOp>
[[gnu::always_inline]] inline bool CommonArithmetic(VARIANT& to, const VARIANT& left, const VARIANT& right) {
    // Two Longs are settled here for good: an overflow returns false and does not go on to the
    // Double branch, which would otherwise accept them and give a Double. For an operator such as
    // /, where Longs do not make a Long, this part is left out and that branch takes them.
    if constexpr (OperatorResultType(Language::Com, kOp, VT_I4, VT_I4) == VT_I4) {
        if (left.vt == VT_I4 && right.vt == VT_I4)
            return Produce<VT_I4>(to, OrdinaryResult<kOp, std::int32_t>(left.lVal, right.lVal));
    }
    // Logical operators take two Longs above or two Booleans here. Mixed kinds are left to the
    // pair table.
    if constexpr (IsLogical(kOp)) {
        return left.vt == VT_BOOL && right.vt == VT_BOOL &&
               Produce<VT_BOOL>(to, OV_BoolOp(kOp, left.boolVal, right.boolVal));
    } else if constexpr (OperatorResultType(Language::Com, kOp, VT_I4, VT_R8) == VT_R8) {
        // Two Doubles come first as they need no conversion. The test after it also lets two Longs
        // through, which happens only for operators whose Longs work in Double.
        if (left.vt == VT_R8 && right.vt == VT_R8)
            return Produce<VT_R8>(to, OrdinaryResult<kOp>(left.dblVal, right.dblVal));
        return IsLongOrDouble(left) && IsLongOrDouble(right) &&
               Produce<VT_R8>(to, OrdinaryResult<kOp>(AsDouble(left), AsDouble(right)));
    }
    return false;
}

// The other common kinds, and then any plain numbers by the general rule.
template <BinaryOp kOp> [[gnu::noinline]] bool AnyArithmetic(VARIANT& to, const VARIANT& first, const VARIANT& second) {
    const std::size_t firstKind = CommonIndex(first.vt);
    const std::size_t secondKind = CommonIndex(second.vt);
    // The answer of the pair step is final. If it declines, the general rule below is not tried
    // and the operation itself declines.
    if (firstKind != kUncommon && secondKind != kUncommon) {
        return kPairSteps<kOp>[firstKind * kUncommon + secondKind](to, first, second);
    }
    // At least one operand is of an uncommon kind here. Both are taken as copies, so writing `to`
    // cannot disturb them, and ComputeBinary runs only when both turned out to be numbers.
    const std::optional<VARIANT> left = PlainNumber(first);
    const std::optional<VARIANT> right = PlainNumber(second);
    return left && right && ProduceVariant(to, ComputeBinary(Language::Com, kOp, *left, *right, OnOverflow::Widen));
}

template <BinaryOp kOp, Shape kShape = Shape::Any>
[[gnu::always_inline]] inline bool ArithmeticVariants(const Op& op, Frame frame, Machine&) {
    return CommonArithmetic<kOp>(At<kShape, VARIANT>(frame, op.to), At<kShape, VARIANT>(frame, op.left),
                                 At<kShape, VARIANT>(frame, op.right));
}

template <BinaryOp kOp> bool ArithmeticOfAny(const Op& op, Frame frame, Machine&) {
    return AnyArithmetic<kOp>(frame.at<VARIANT>(op.to), frame.at<VARIANT>(op.left), frame.at<VARIANT>(op.right));
}

// The same where the right operand is a constant Long or Double: `right` points at it, or is it.
template <BinaryOp kOp, VARTYPE kRight>
[[gnu::always_inline]] inline bool ArithmeticWithNumber(VARIANT& to, const VARIANT& left, NumberOf<kRight> right) {
    // With the type of the constant known, only the kind of `left` is left to test when this runs.
    if constexpr (kRight == VT_I4) {
        constexpr VARTYPE kOfLongs = OperatorResultType(Language::Com, kOp, VT_I4, VT_I4);
        if (left.vt == VT_I4) {
            if constexpr (kOfLongs == VT_I4) {
                return Produce<VT_I4>(to, OrdinaryResult<kOp, std::int32_t>(left.lVal, right));
            } else if constexpr (kOfLongs == VT_R8 && !IsLogical(kOp)) {
                // Both operands become Doubles before the operator is applied, so the Long 7
                // divided by a constant 2 gives 3.5.
                return Produce<VT_R8>(to, OrdinaryResult<kOp, double>(left.lVal, right));
            }
        }
    }
    // A Long with a Double, like two Doubles, works in Double for these operators; \ and Mod round instead.
    if constexpr (OperatorResultType(Language::Com, kOp, VT_R8, VT_I4) == VT_R8 && !IsLogical(kOp)) {
        if (left.vt == VT_R8) return Produce<VT_R8>(to, OrdinaryResult<kOp, double>(left.dblVal, right));
        // A Long with a constant Long was settled above, so this test is compiled only for a
        // constant Double.
        if constexpr (kRight == VT_R8) {
            if (left.vt == VT_I4) return Produce<VT_R8>(to, OrdinaryResult<kOp, double>(left.lVal, right));
        }
    }
    return false;
}

template <BinaryOp kOp, VARTYPE kRight, Shape kShape = Shape::Any>
[[gnu::always_inline]] inline bool ArithmeticWithConstant(const Op& op, Frame frame, Machine&) {
    return ArithmeticWithNumber<kOp, kRight>(At<kShape, VARIANT>(frame, op.to), At<kShape, VARIANT>(frame, op.left),
                                             RightOf<kShape, NumberOf<kRight>>(op, frame));
}

template <BinaryOp kOp, VARTYPE kRight, Shape kShape = Shape::Any>
bool ArithmeticWithConstantOfAny(const Op& op, Frame frame, Machine&) {
    // The constant is wrapped in a Variant so that the same pair table serves it. It picks column
    // 3 for a Long and 4 for a Double.
    return AnyArithmetic<kOp>(frame.at<VARIANT>(op.to), frame.at<VARIANT>(op.left),
                              NumberVariant<kRight>(RightOf<kShape, NumberOf<kRight>>(op, frame)));
}

// Two operators on Doubles in one operation: (left inner right) outer third, or with kInnerFirst false, third outer
// (left inner right), each rounded as on its own. As for typed Doubles, a result that is not finite stays so, except
// as a divisor, and is declined. The result goes where the inner one went.
template <BinaryOp kInner, BinaryOp kOuter, bool kInnerFirst, Shape kShape = Shape::Any>
[[gnu::always_inline]] inline bool FusedVariants(const Op& op, Frame frame, Machine&) {
    const VARIANT& left = At<kShape, VARIANT>(frame, op.left);
    const VARIANT& right = At<kShape, VARIANT>(frame, op.right);
    const VARIANT& other = At<kShape, VARIANT>(frame, op.third);
    // An exclusive or with VT_R8 is zero only for VT_R8 itself, so one branch tests all three
    // kinds. A Long, for example, gives 3 ^ 5 = 6, and the sum is no longer zero.
    if (((left.vt ^ VT_R8) | (right.vt ^ VT_R8) | (other.vt ^ VT_R8)) != 0) return false;
    const double inner = Apply<kInner>(left.dblVal, right.dblVal);
    // A finite number divided by infinity is 0, which would pass the test below and hide that the
    // inner operator overflowed. In 1 / (1E200 * 1E200) the inner result is infinite and is caught
    // here. Under the other operators, and as a dividend, an infinity or NaN stays not finite up
    // to the last test.
    if constexpr (kOuter == BinaryOp::Div && !kInnerFirst) {
        if (!IsFiniteNumber(inner)) return false;
    }
    const double result = kInnerFirst ? Apply<kOuter>(inner, other.dblVal) : Apply<kOuter>(other.dblVal, inner);
    if (!IsFiniteNumber(result)) return false;
    // All three operands have been used by now, so `to` may be one of them.
    SetNumber<VT_R8>(At<kShape, VARIANT>(frame, op.to), result);
    return true;
}

// Other kinds: each operator on its own, by the rules above.
template <BinaryOp kOp> bool AnyKindArithmetic(VARIANT& to, const VARIANT& left, const VARIANT& right) {
    // CommonArithmetic writes nothing when it declines, so the second attempt still sees the
    // operands unchanged even if `to` is one of them.
    return CommonArithmetic<kOp>(to, left, right) || AnyArithmetic<kOp>(to, left, right);
}

template <BinaryOp kInner, BinaryOp kOuter, bool kInnerFirst> bool FusedOfAny(const Op& op, Frame frame, Machine&) {
    // Both results are kept in locals until the outer operator has succeeded. If the inner one
    // went straight to `to` and the outer one then declined, the general statement would start
    // again with an operand that might have been overwritten.
    VARIANT inner{};
    VARIANT result{};
    const VARIANT& other = frame.at<VARIANT>(op.third);
    if (!AnyKindArithmetic<kInner>(inner, frame.at<VARIANT>(op.left), frame.at<VARIANT>(op.right))) return false;
    if (!(kInnerFirst ? AnyKindArithmetic<kOuter>(result, inner, other)
                      : AnyKindArithmetic<kOuter>(result, other, inner))) {
        return false;
    }
    CopyPlain(frame.at<VARIANT>(op.to), result);
    return true;
}

// One handler serves all unary operators: which one it is stands in op.number and is read when the
// operation runs. That field shares its storage with `third`, so the operation cannot have a third
// operand.
bool UnaryVariant(const Op& op, Frame frame, Machine&) {
    const std::optional<VARIANT> operand = PlainNumber(frame.at<VARIANT>(op.left));
    return operand &&
           ProduceVariant(frame.at<VARIANT>(op.to),
                          ComputeUnary(Language::Com, static_cast<UnaryOp>(op.number), *operand, OnOverflow::Widen));
}

// The default stands for Empty. A Double would also come out as 0, so callers must deal with
// Doubles first, as DoubleValue and AnyComparison do.
std::int32_t WholeValue(const VARIANT& value) {
    switch (value.vt) {
    case VT_BOOL:
    case VT_I2: return value.iVal;
    case VT_I4: return value.lVal;
    default: return 0;
    }
}

double DoubleValue(const VARIANT& value) { return value.vt == VT_R8 ? value.dblVal : WholeValue(value); }

// Two Longs are compared as whole numbers; a pair with a Double in it is compared in Double, into
// which every Long converts exactly.
template <BinaryOp kOp>
[[gnu::always_inline]] inline Verdict CommonComparison(const VARIANT& left, const VARIANT& right) {
    if (left.vt == VT_I4 && right.vt == VT_I4) return VerdictOf(OV_Compare(kOp, left.lVal, right.lVal));
    if (!IsLongOrDouble(left) || !IsLongOrDouble(right)) return Verdict::Declined;
    return VerdictOf(OV_Compare(kOp, AsDouble(left), AsDouble(right)));
}

// Two other common kinds compare as whole numbers, or as Doubles when one is a Double: every value converts exactly.
// Then two texts, and any plain numbers by the general rule.
template <BinaryOp kOp>
[[gnu::noinline]] Verdict AnyComparison(const VARIANT& first, const VARIANT& second, Machine& machine) {
    const std::size_t firstKind = CommonIndex(first.vt);
    const std::size_t secondKind = CommonIndex(second.vt);
    if (firstKind != kUncommon && secondKind != kUncommon) {
        // One Double is enough to compare both in Double: True reads as -1 and equals the Double
        // -1. Without one, Empty and False both read as 0 and are equal.
        if (firstKind == kDoubleKind || secondKind == kDoubleKind) {
            return VerdictOf(OV_Compare(kOp, DoubleValue(first), DoubleValue(second)));
        }
        return VerdictOf(OV_Compare(kOp, WholeValue(first), WholeValue(second)));
    }
    // The strings are compared by their characters alone, which is why a unit that compares as
    // text does not come in here. compare() gives a negative, zero or positive number, and setting
    // that against 0 with the same operator gives the verdict: "a" < "b" becomes a negative number
    // < 0.
    if (first.vt == VT_BSTR && second.vt == VT_BSTR && !machine.unit().comparestext()) {
        return VerdictOf(OV_Compare(kOp, BstrView(first.bstrVal).compare(BstrView(second.bstrVal)), 0));
    }
    const std::optional<VARIANT> left = PlainNumber(first);
    const std::optional<VARIANT> right = PlainNumber(second);
    if (!left || !right) return Verdict::Declined;
    const Checked<VARIANT> result = ComputeBinary(Language::Com, kOp, *left, *right, OnOverflow::Widen);
    // A comparison that ends in an error is declined, so the general statement gets to raise it.
    return result.ok() ? VerdictOf(result.value.boolVal != 0) : Verdict::Declined;
}

template <BinaryOp kOp, Shape kShape = Shape::Any>
[[gnu::always_inline]] inline Verdict CompareVariants(const Op& op, Frame frame, Machine&) {
    return CommonComparison<kOp>(At<kShape, VARIANT>(frame, op.left), At<kShape, VARIANT>(frame, op.right));
}

template <BinaryOp kOp> Verdict CompareAny(const Op& op, Frame frame, Machine& machine) {
    return AnyComparison<kOp>(frame.at<VARIANT>(op.left), frame.at<VARIANT>(op.right), machine);
}

template <BinaryOp kOp, VARTYPE kRight, Shape kShape = Shape::Any>
[[gnu::always_inline]] inline Verdict CompareWithConstant(const Op& op, Frame frame, Machine&) {
    const auto& left = At<kShape, VARIANT>(frame, op.left);
    const NumberOf<kRight> right = RightOf<kShape, NumberOf<kRight>>(op, frame);
    if (left.vt == VT_I4) {
        // The cast gives both arguments the same C++ type, since LONG need not be std::int32_t.
        // This return leaves the line below to a constant Double.
        if constexpr (kRight == VT_I4) return VerdictOf(OV_Compare(kOp, static_cast<std::int32_t>(left.lVal), right));
        return VerdictOf(OV_Compare(kOp, static_cast<double>(left.lVal), static_cast<double>(right)));
    }
    if (left.vt == VT_R8) return VerdictOf(OV_Compare(kOp, left.dblVal, static_cast<double>(right)));
    return Verdict::Declined;
}

template <BinaryOp kOp, VARTYPE kRight, Shape kShape = Shape::Any>
Verdict CompareWithConstantOfAny(const Op& op, Frame frame, Machine& machine) {
    return AnyComparison<kOp>(frame.at<VARIANT>(op.left),
                              NumberVariant<kRight>(RightOf<kShape, NumberOf<kRight>>(op, frame)), machine);
}

// A comparison joined by And or Or to the verdict of an earlier one, a Boolean at `to`.
template <Test kTest, BinaryOp kJoin, Shape kShape = Shape::Any>
[[gnu::always_inline]] inline Verdict Joined(const Op& op, Frame frame, Machine& machine) {
    // The comparison runs first, and if it declines, that is passed on unchanged so that the
    // slower form can start afresh. The earlier verdict at `to` has only been read, never altered,
    // here.
    const Verdict later = kTest(op, frame, machine);
    if (later == Verdict::Declined) return later;
    const bool earlier = At<kShape, VARIANT_BOOL>(frame, op.to) != 0;
    const bool holds = later == Verdict::Yes;
    // Both sides are known by now, so & and | join them without a further branch. An earlier True
    // joined by And to a later No gives No; joined by Or it gives Yes.
    return VerdictOf(kJoin == BinaryOp::And ? earlier & holds : earlier | holds);
}

// The element where it lies, against the Variant at `to`.
template <BinaryOp kOp, ArraySource kSource, Shape kShape, Index kIndex>
[[gnu::always_inline]] inline Verdict CompareElement(const Op& op, Frame frame, Machine&) {
    std::byte* element;
    // `element` has no value until FindElement succeeds, so it must not be read after a failure.
    // The element is the left side of the comparison and the Variant at `to` the right, which
    // matters for Lt, Le, Gt and Ge.
    if (!FindElement<kSource, 1, sizeof(VARIANT), kShape, kIndex>(op, frame, element)) return Verdict::Declined;
    return CommonComparison<kOp>(*reinterpret_cast<const VARIANT*>(element), At<kShape, VARIANT>(frame, op.to));
}

template <BinaryOp kOp, ArraySource kSource, Index kIndex>
Verdict CompareElementAny(const Op& op, Frame frame, Machine& machine) {
    std::byte* element;
    // The element is looked up once more, as the quicker step hands nothing on. Here the index may
    // also be of the kinds that Index::AnyVariant allows.
    if (!FindElement<kSource, 1, sizeof(VARIANT), Shape::Any, kIndex>(op, frame, element)) return Verdict::Declined;
    return AnyComparison<kOp>(*reinterpret_cast<const VARIANT*>(element), frame.at<VARIANT>(op.to), machine);
}

template <BinaryOp kOp, ArraySource kSource, bool kVariantIndex, Shape kShape>
constexpr TestHandlers ElementCompareHandlers() {
    constexpr Index kIndex = kVariantIndex ? Index::Variant : Index::Long;
    constexpr Index kAnyIndex = kVariantIndex ? Index::AnyVariant : Index::Long;
    constexpr TestHandlers handlers =
        HandlersOf<CompareElement<kOp, kSource, kShape, kIndex>, CompareElementAny<kOp, kSource, kAnyIndex>>();
    // Only the jumping forms are offered. The storing one is null because it would need `to` for
    // its verdict, and `to` already holds the Variant to compare with.
    return {handlers.jumpIfFalse, handlers.jumpIfTrue, nullptr};
}

// There is no slower step behind this one, so a Double, a string or anything else not listed here
// goes to the general statement.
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

// Only the source is tested. Where the target may own something, the caller must have tested that
// before, as IntoVariable and StoreVariant do.
bool CopyPlainTo(VARIANT& to, const VARIANT& from) {
    if (!IsPlain(from.vt)) return false;
    CopyPlain(to, from);
    return true;
}

// A string, or a number that is referred to, into a variable that may hold a string.
bool AssignAny(VARIANT& to, const VARIANT& from) {
    if (!IsPlain(to.vt) && to.vt != VT_BSTR) return false;
    // The new value is finished in a local before `to` is touched. A failure therefore leaves the
    // variable as it was, and a variable assigned to itself still has its string while that is
    // being copied.
    Variant copy;
    if (from.vt == VT_BSTR) {
        // Copied by its length in bytes, so that zeros inside the string and an odd last byte are
        // kept.
        copy = Variant(Bstr::fromBytes(from.bstrVal, BstrByteLength(from.bstrVal)));
        if (!copy.bstrVal) return false;
    } else if (const std::optional<VARIANT> number = PlainNumber(from)) {
        CopyPlain(copy, *number);
    } else {
        return false;
    }
    // Swapped as bare VARIANTs: `to` receives the new content, and the old content passes to
    // `copy`, which releases it at the end of the function.
    std::swap<VARIANT>(to, copy);
    return true;
}

template <Shape kShape = Shape::Any>
[[gnu::always_inline]] inline bool CopyVariant(const Op& op, Frame frame, Machine&) {
    return CopyPlainTo(At<kShape, VARIANT>(frame, op.to), At<kShape, VARIANT>(frame, op.left));
}

bool CopyReferred(const Op& op, Frame frame, Machine&) {
    const std::optional<VARIANT> number = PlainNumber(frame.at<VARIANT>(op.left));
    return number && CopyPlainTo(frame.at<VARIANT>(op.to), *number);
}

// Not wrapped in IntoVariable, because AssignAny makes its own test of the target and, unlike that
// one, accepts a variable that holds a string.
bool Assign(const Op& op, Frame frame, Machine&) {
    return AssignAny(frame.at<VARIANT>(op.to), frame.at<VARIANT>(op.left));
}

// `to` is where a pointer lies, and op.number is the distance in bytes from what it points at. The
// pointer is not tested for null here, so it must be valid before the operation runs.
VARIANT& Pointee(const Op& op, Frame frame) {
    return *reinterpret_cast<VARIANT*>(frame.at<std::byte*>(op.to) + op.number);
}

bool StoreVariant(const Op& op, Frame frame, Machine&) {
    VARIANT& to = Pointee(op, frame);
    // Both sides must be plain. If either is not, StoreAny comes next, which can also copy a
    // string or replace one.
    return IsPlain(to.vt) && CopyPlainTo(to, frame.at<VARIANT>(op.left));
}

bool StoreAny(const Op& op, Frame frame, Machine&) { return AssignAny(Pointee(op, frame), frame.at<VARIANT>(op.left)); }

// Writes nothing: it only decides whether the operations after it may run or the statement falls
// back.
bool RequirePlain(const Op& op, Frame frame, Machine&) { return IsPlain(frame.at<VARIANT>(op.left).vt); }

bool RequireSimple(const Op& op, Frame frame, Machine&) {
    // Besides plain values this lets a string or an object through, so later operations must
    // expect a Variant that owns its content.
    const VARTYPE type = frame.at<VARIANT>(op.left).vt;
    return IsPlain(type) || type == VT_BSTR || type == VT_DISPATCH;
}

// Turns an operator known at run time into a template argument. AddShapedVariantOps lists the same
// twelve operators; one added only here would get no shaped forms.
template <class Visitor> auto ChooseArithmetic(BinaryOp op, Visitor visitor) {
    using enum BinaryOp;
    return Choose<Add, Sub, Mul, Div, IntDiv, Mod, Pow, And, Or, Xor, Shl, Shr>(op, visitor);
}

template <class Visitor> auto ChooseConstant(VARTYPE type, Visitor visitor) {
    return Choose<VT_I4, VT_R8>(type, visitor);
}

// The forms for operands in the frame, or with a constant `right` that the operation holds, of an operation that
// makes a Variant, into a register and into a variable, with its slower step for other kinds.
template <Shape kShape, Step kAny, Step kAnySlow, Step kShaped, Step kShapedSlow>
void AddShapedProducer(ShapedHandlers& table, std::uint32_t size, bool usesThird = false, bool usesRight = true) {
    // The handler `any` identifies the entry, so it must be the very instance that ProducerOf
    // hands out for the same steps. A Framed form takes the first place in the entry and leaves
    // the second null; with an Immediate one the first stays the general handler, and the second
    // reads the constant from the operation.
    const auto add = [&](Handler any, Handler shaped) {
        const bool framed = kShape == Shape::Framed;
        table.add(any, {framed ? shaped : any, framed ? nullptr : shaped, size, false, true, usesThird, usesRight});
    };
    add(Run<kAny, Run<kAnySlow>>, Run<kShaped, Run<kShapedSlow>>);
    add(Run<IntoVariable<kAny>, Run<IntoVariable<kAnySlow>>>,
        Run<IntoVariable<kShaped, kShape>, Run<IntoVariable<kShapedSlow>>>);
}

template <Shape kShape, Test kAny, Test kAnySlow, Test kShaped, Test kShapedSlow, bool kUsesTo = false>
void AddShapedTest(ShapedHandlers& table, std::uint32_t size) {
    constexpr TestHandlers any = HandlersOf<kAny, kAnySlow>(), shaped = HandlersOf<kShaped, kShapedSlow>();
    // The jumping forms use `to` only when the test is joined to an earlier verdict, which lies
    // there. The storing form always uses it, for its own verdict.
    const auto add = [&](Handler anyForm, Handler shapedForm, bool usesTo) {
        const bool framed = kShape == Shape::Framed;
        table.add(anyForm, {framed ? shapedForm : anyForm, framed ? nullptr : shapedForm, size, false, usesTo, false});
    };
    add(any.jumpIfFalse, shaped.jumpIfFalse, kUsesTo);
    add(any.jumpIfTrue, shaped.jumpIfTrue, kUsesTo);
    add(any.store, shaped.store, true);
}

// Each operator is entered three times: with two Variants, with a constant Long and with a
// constant Double. The Immediate forms need a slower step of their own, since it too must read the
// number from the operation. The Framed ones share the general slower step, because Frame::at also
// finds operands in the frame.
template <BinaryOp... kOps> void AddShapedArithmetic(ShapedHandlers& table) {
    using enum Shape;
    (AddShapedProducer<Framed, ArithmeticVariants<kOps>, ArithmeticOfAny<kOps>, ArithmeticVariants<kOps, Framed>,
                       ArithmeticOfAny<kOps>>(table, 0),
     ...);
    (AddShapedProducer<Immediate, ArithmeticWithConstant<kOps, VT_I4>, ArithmeticWithConstantOfAny<kOps, VT_I4>,
                       ArithmeticWithConstant<kOps, VT_I4, Immediate>,
                       ArithmeticWithConstantOfAny<kOps, VT_I4, Immediate>>(table, sizeof(std::int32_t)),
     ...);
    (AddShapedProducer<Immediate, ArithmeticWithConstant<kOps, VT_R8>, ArithmeticWithConstantOfAny<kOps, VT_R8>,
                       ArithmeticWithConstant<kOps, VT_R8, Immediate>,
                       ArithmeticWithConstantOfAny<kOps, VT_R8, Immediate>>(table, sizeof(double)),
     ...);
}

// Enters one inner operator with each outer one, first with the inner result on the left and then
// on the right. Both use `third`, which the table has to be told.
template <BinaryOp kInner, BinaryOp... kOuters> void AddShapedFused(ShapedHandlers& table) {
    using enum Shape;
    (AddShapedProducer<Framed, FusedVariants<kInner, kOuters, true>, FusedOfAny<kInner, kOuters, true>,
                       FusedVariants<kInner, kOuters, true, Framed>, FusedOfAny<kInner, kOuters, true>>(table, 0, true),
     ...);
    (AddShapedProducer<Framed, FusedVariants<kInner, kOuters, false>, FusedOfAny<kInner, kOuters, false>,
                       FusedVariants<kInner, kOuters, false, Framed>, FusedOfAny<kInner, kOuters, false>>(table, 0,
                                                                                                          true),
     ...);
}

// A comparison of two Variants, alone or joined by `kJoin` to an earlier verdict.
template <BinaryOp kOp, BinaryOp... kJoins> void AddShapedComparison(ShapedHandlers& table) {
    using enum Shape;
    AddShapedTest<Framed, CompareVariants<kOp>, CompareAny<kOp>, CompareVariants<kOp, Framed>, CompareAny<kOp>>(table,
                                                                                                                0);
    (AddShapedTest<Framed, Joined<CompareVariants<kOp>, kJoins>, Joined<CompareAny<kOp>, kJoins>,
                   Joined<CompareVariants<kOp, Framed>, kJoins, Framed>, Joined<CompareAny<kOp>, kJoins>, true>(table,
                                                                                                                0),
     ...);
}

// The same with a constant of the type `kRight`.
template <BinaryOp kOp, VARTYPE kRight, BinaryOp... kJoins> void AddShapedComparisonWith(ShapedHandlers& table) {
    using enum Shape;
    // The bytes the constant takes in the operation: 4 for a Long, 8 for a Double.
    constexpr std::uint32_t kSize = sizeof(NumberOf<kRight>);
    AddShapedTest<Immediate, CompareWithConstant<kOp, kRight>, CompareWithConstantOfAny<kOp, kRight>,
                  CompareWithConstant<kOp, kRight, Immediate>, CompareWithConstantOfAny<kOp, kRight, Immediate>>(table,
                                                                                                                 kSize);
    (AddShapedTest<Immediate, Joined<CompareWithConstant<kOp, kRight>, kJoins>,
                   Joined<CompareWithConstantOfAny<kOp, kRight>, kJoins>,
                   Joined<CompareWithConstant<kOp, kRight, Immediate>, kJoins, Immediate>,
                   Joined<CompareWithConstantOfAny<kOp, kRight, Immediate>, kJoins>, true>(table, kSize),
     ...);
}

// Each operator gets nine tests: against a Variant, a Long and a Double, each of them alone,
// joined by And and joined by Or.
template <BinaryOp... kOps> void AddShapedComparisons(ShapedHandlers& table) {
    using enum BinaryOp;
    (AddShapedComparison<kOps, And, Or>(table), ...);
    (AddShapedComparisonWith<kOps, VT_I4, And, Or>(table), ...);
    (AddShapedComparisonWith<kOps, VT_R8, And, Or>(table), ...);
}

} // namespace

Producer BoxOp(VARTYPE from) {
    return ChooseNumber(from, []<VARTYPE From>() { return ProducerOf<Box<From>>(); });
}

// A single handler is enough here, without a form for variables: the target is a bare number,
// which cannot own anything.
Handler UnboxOp(VARTYPE to) {
    return ChooseNumber(to, []<VARTYPE To>() -> Handler { return Run<Unbox<To>, Run<UnboxAny<To>>>; });
}

Producer VariantArithmeticOp(BinaryOp op) {
    return ChooseArithmetic(op,
                            []<BinaryOp kOp>() { return ProducerOf<ArithmeticVariants<kOp>, ArithmeticOfAny<kOp>>(); });
}

// The two nested choices turn the operator and the type of the constant into template arguments,
// so the handler that is picked tests neither when it runs.
Producer VariantArithmeticWithNumberOp(BinaryOp op, VARTYPE right) {
    return ChooseArithmetic(op, [&]<BinaryOp kOp>() {
        return ChooseConstant(right, []<VARTYPE kRight>() {
            return ProducerOf<ArithmeticWithConstant<kOp, kRight>, ArithmeticWithConstantOfAny<kOp, kRight>>();
        });
    });
}

Producer FusedVariantArithmeticOp(Handler inner, BinaryOp outer, bool innerFirst) {
    using enum BinaryOp;
    return Choose<Add, Sub, Mul, Div>(outer, [&]<BinaryOp kOuter>() {
        return Choose<false, true>(innerFirst, [&]<bool kInnerFirst>() {
            Producer fused;
            const auto consider = [&]<BinaryOp kInner>() {
                // The inner operator is recognised by its handler. Only the form that writes a
                // register from two Variants matches; one that stores into a variable or holds a
                // constant does not. If none of the four matches, `fused` is returned just as it
                // was constructed.
                if (inner != VariantArithmeticOp(kInner).intoRegister) return;
                fused =
                    ProducerOf<FusedVariants<kInner, kOuter, kInnerFirst>, FusedOfAny<kInner, kOuter, kInnerFirst>>();
            };
            consider.template operator()<Add>();
            consider.template operator()<Sub>();
            consider.template operator()<Mul>();
            consider.template operator()<Div>();
            return fused;
        });
    });
}

Producer VariantUnaryOp() { return ProducerOf<UnaryVariant>(); }

TestHandlers VariantCompareOp(BinaryOp op) {
    return ChooseComparison(op, []<BinaryOp kOp>() { return HandlersOf<CompareVariants<kOp>, CompareAny<kOp>>(); });
}

TestHandlers VariantCompareWithNumberOp(BinaryOp op, VARTYPE right) {
    return ChooseComparison(op, [&]<BinaryOp kOp>() {
        return ChooseConstant(right, []<VARTYPE kRight>() {
            return HandlersOf<CompareWithConstant<kOp, kRight>, CompareWithConstantOfAny<kOp, kRight>>();
        });
    });
}

TestHandlers JoinedVariantCompareOp(BinaryOp op, VARTYPE right, BinaryOp join) {
    using enum BinaryOp;
    return ChooseComparison(op, [&]<BinaryOp kOp>() {
        return Choose<And, Or>(join, [&]<BinaryOp kJoin>() {
            // VT_VARIANT means that the right operand is a Variant in the frame or at a fixed
            // place. Any other type names that of the constant.
            if (right == VT_VARIANT) {
                return HandlersOf<Joined<CompareVariants<kOp>, kJoin>, Joined<CompareAny<kOp>, kJoin>>();
            }
            return ChooseConstant(right, []<VARTYPE kRight>() {
                return HandlersOf<Joined<CompareWithConstant<kOp, kRight>, kJoin>,
                                  Joined<CompareWithConstantOfAny<kOp, kRight>, kJoin>>();
            });
        });
    });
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

Producer VariantCopyOp() {
    // Written out instead of using ProducerOf, because the two slower steps differ. A register
    // gets only numbers, also referred ones, while a variable goes through Assign, which handles
    // strings and must not be guarded by IntoVariable.
    return {Run<CopyVariant<>, Run<CopyReferred>>, Run<IntoVariable<CopyVariant<>>, Run<Assign>>};
}

void AddShapedVariantOps(ShapedHandlers& table) {
    using enum BinaryOp;
    using enum Shape;
    AddShapedArithmetic<Add, Sub, Mul, Div, IntDiv, Mod, Pow, And, Or, Xor, Shl, Shr>(table);
    // The first operator is the inner one and the rest are the outer ones. With the three lines
    // below, that makes 4 * 4 pairs in two orders, 32 fused operations, each for a register and
    // for a variable.
    AddShapedFused<Add, Add, Sub, Mul, Div>(table);
    AddShapedFused<Sub, Add, Sub, Mul, Div>(table);
    AddShapedFused<Mul, Add, Sub, Mul, Div>(table);
    AddShapedFused<Div, Add, Sub, Mul, Div>(table);
    AddShapedComparisons<Lt, Le, Gt, Ge, Eq, Ne>(table);
    // These two entries must name the same handlers as VariantCopyOp, or the copies it makes would
    // not be found under them.
    table.add(Run<CopyVariant<>, Run<CopyReferred>>,
              {Run<CopyVariant<Framed>, Run<CopyReferred>>, nullptr, 0, false, true, false, false});
    // Framed is given twice: once for the copy and once for the test of `to` that IntoVariable
    // makes before it.
    table.add(Run<IntoVariable<CopyVariant<>>, Run<Assign>>,
              {Run<IntoVariable<CopyVariant<Framed>, Framed>, Run<Assign>>, nullptr, 0, false, true, false, false});
    // Only the two jumping forms are entered, as element comparisons have no storing one. `to` is
    // marked as used because it holds the Variant on the right.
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
    // Three sources, each with a Long and a Variant index, for six comparisons and two jumps: 72
    // entries.
    const auto sources = [&]<ArraySource... kSources>() {
        (elements.template operator()<kSources, false, Lt, Le, Gt, Ge, Eq, Ne>(), ...);
        (elements.template operator()<kSources, true, Lt, Le, Gt, Ge, Eq, Ne>(), ...);
    };
    sources.template operator()<ArraySource::Direct, ArraySource::Indirect, ArraySource::InVariant>();
}

Handler VariantStoreOp() { return Run<StoreVariant, Run<StoreAny>>; }

Handler RequirePlainOp() { return Run<RequirePlain>; }
Handler RequireSimpleOp() { return Run<RequireSimple>; }

} // namespace fast
