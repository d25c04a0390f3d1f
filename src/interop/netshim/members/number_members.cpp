// Boolean and the numeric types.

#include "engine/values/pure/decimal.h"
#include "engine/values/pure/number_operators.h"
#include "engine/values/pure/number_parsing.h"
#include "interop/netshim/members/member.h"
#include "interop/netshim/values/operators.h"
#include "interop/netshim/values/texts.h"

namespace {

constexpr Member kCompareTo = Method(L"CompareTo", 1, 1, CompareToArgument);

// Blanks around the word are ignored. Any other text, a number included, answers Nothing, which
// Parse turns into a FormatException.
NetValue ReadBoolean(const NetClass&, std::wstring_view text) {
    if (SameName(Trim(text), L"True")) return true;
    return SameName(Trim(text), L"False") ? NetValue(false) : NetValue();
}

constexpr Member kBooleanMembers[] = {
    kCompareTo,
    kParse<ReadBoolean>,
    kTryParse<ReadBoolean>,
    Constant(L"FalseString", [](const Call&) { return L"False"; }),
    Constant(L"TrueString", [](const Call&) { return L"True"; }),
};

// Stricter than the language's conversions: no "&H", and no fraction for a whole number.
NetValue ReadNumber(const NetClass& type, std::wstring_view text) {
    std::wstring plain(Trim(text));
    // Just the first character of the locale's separator counts, here and for the thousands below.
    const wchar_t point = LocaleText(LOCALE_SDECIMAL)[0];
    std::wstring allowed = L"+-0123456789";
    if (!IsIntegerType(type.vartype)) {
        // Where the comma groups thousands, "1,000" reads as 1000 for a Double or a Decimal. For a
        // whole-number type the comma stays in and the text is refused below.
        std::erase(plain, LocaleText(LOCALE_STHOUSAND)[0]);
        allowed += {point, L'e', L'E'};
    }
    // Checks the characters alone, which already turns away "&H10" and blanks within the number.
    // Whether their order makes a number, as in "1-2", is left to ParsePlainNumber.
    if (plain.empty() || plain.find_first_not_of(allowed) != plain.npos) return {};
    const Checked<VARIANT> number = ParsePlainNumber(plain, type.vartype, point);
    // A mismatch means that the text is no number, so the answer is Nothing. Other errors are
    // thrown: Parse passes them on, while TryParseWith catches them and answers False.
    return number.error == Error::TypeMismatch ? NetValue() : NetValue::from(ValueOrThrow(number));
}

// One function serves all the numeric types, because the vartype of the class in the call picks
// the branch.
template <bool Greatest> NetValue Limit(const Call& call) {
    return NetValue::from(VisitNumberType(call.type.vartype, []<VARTYPE Type>() {
        using Limits = std::numeric_limits<NumberOf<Type>>;
        // A Decimal has a 96-bit magnitude, so its limit is 2^96 - 1 =
        // 79228162514264337593543950335 with scale 0, and the last argument makes it negative for
        // MinValue. The other types use lowest() rather than min(), which for a floating type is
        // the smallest positive normal number.
        if constexpr (Type == VT_DECIMAL)
            return NumberVariant<Type>(MakeDecimal((UInt128{1} << 96) - 1, 0, !Greatest));
        else
            return NumberVariant<Type>(Greatest ? Limits::max() : Limits::lowest());
    }));
}

constexpr Member kMaxValue = Constant(L"MaxValue", Limit<true>);
constexpr Member kMinValue = Constant(L"MinValue", Limit<false>);

// Whole-number types can share this table, since ReadNumber and Limit look at the class in the
// call.
constexpr Member kIntegerMembers[] = {kCompareTo, kMaxValue, kMinValue, kParse<ReadNumber>, kTryParse<ReadNumber>};

// A Single has to be narrowed to float, or its constants would come back as Double values.
NetValue Floating(const Call& call, double value) {
    return call.type.id == ClassId::Single ? NetValue::from(Variant(static_cast<float>(value))) : value;
}

// The smallest positive value, which is a denormal: about 1.4E-45 for Single and 4.9E-324 for
// Double. It is chosen by type before Floating narrows it, because the Double one would become 0
// as a float.
NetValue Epsilon(const Call& call) {
    const bool single = call.type.id == ClassId::Single;
    return Floating(call,
                    single ? std::numeric_limits<float>::denorm_min() : std::numeric_limits<double>::denorm_min());
}

// The sign tests below compare with it directly. A NaN equals nothing, so it answers False there.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

constexpr Member kFloatMembers[] = {
    kCompareTo,
    kMaxValue,
    kMinValue,
    kParse<ReadNumber>,
    kTryParse<ReadNumber>,
    Constant(L"Epsilon", Epsilon),
    Constant(L"NaN", [](const Call& call) { return Floating(call, std::numeric_limits<double>::quiet_NaN()); }),
    Constant(L"NegativeInfinity", [](const Call& call) { return Floating(call, -kInfinity); }),
    Constant(L"PositiveInfinity", [](const Call& call) { return Floating(call, kInfinity); }),
    Shared(L"IsInfinity", 1, 1, [](const Call& call) { return std::isinf(ToDouble(call[0])); }),
    Shared(L"IsNaN", 1, 1, [](const Call& call) { return std::isnan(ToDouble(call[0])); }),
    Shared(L"IsNegativeInfinity", 1, 1, [](const Call& call) { return ToDouble(call[0]) == -kInfinity; }),
    Shared(L"IsPositiveInfinity", 1, 1, [](const Call& call) { return ToDouble(call[0]) == kInfinity; }),
};

NetValue AsDecimal(const NetValue& value) { return Convert(value, TypeId::Decimal); }

// Both operands become Decimal first, so the operator works on two Decimals whatever types the
// script passed.
template <BinaryOp Op> NetValue Dyadic(const Call& call) {
    return ApplyDyadic(Op, AsDecimal(call[0]), AsDecimal(call[1]));
}
template <UnaryOp Op> NetValue Monadic(const Call& call) { return ApplyMonadic(Op, AsDecimal(call[0])); }

NetValue Ceiling(const Call& call) {
    // Int rounds down, so negating before and after rounds up: 2.1 becomes -2.1, then -3, then 3.
    return ApplyMonadic(UnaryOp::Neg, ApplyMonadic(UnaryOp::Int, Monadic<UnaryOp::Neg>(call)));
}

NetValue Round(const Call& call) {
    const int places = call.integer(1, 0);
    // With a count of 0 the check lets the places run from 0 up to and including kMaxDecimalScale.
    CheckRange(places, 0, kMaxDecimalScale);
    return NetValue::from(ValueOrThrow(RoundNumber(ToNumber(call[0], VT_DECIMAL), places)));
}

// Floor uses Int and Truncate uses Fix, which differ below zero: -2.5 gives -3 and -2.
constexpr Member kDecimalMembers[] = {
    kCompareTo,
    kMaxValue,
    kMinValue,
    kParse<ReadNumber>,
    kTryParse<ReadNumber>,
    Shared(kConstructor, 1, 1, [](const Call& call) { return AsDecimal(call[0]); }),
    Constant(L"MinusOne", [](const Call&) { return AsDecimal(-1); }),
    Constant(L"One", [](const Call&) { return AsDecimal(1); }),
    Constant(L"Zero", [](const Call&) { return AsDecimal(0); }),
    Shared(L"Add", 2, 2, Dyadic<BinaryOp::Add>),
    Shared(L"Ceiling", 1, 1, Ceiling),
    Shared(L"Compare", 2, 2, CompareArguments),
    Shared(L"Divide", 2, 2, Dyadic<BinaryOp::Div>),
    Shared(L"Floor", 1, 1, Monadic<UnaryOp::Int>),
    Shared(L"Multiply", 2, 2, Dyadic<BinaryOp::Mul>),
    Shared(L"Negate", 1, 1, Monadic<UnaryOp::Neg>),
    Shared(L"Remainder", 2, 2, Dyadic<BinaryOp::Mod>),
    Shared(L"Round", 1, 2, Round),
    Shared(L"Subtract", 2, 2, Dyadic<BinaryOp::Sub>),
    Shared(L"Truncate", 1, 1, Monadic<UnaryOp::Fix>),
};

} // namespace

std::span<const Member> BooleanMembers() { return kBooleanMembers; }
std::span<const Member> IntegerMembers() { return kIntegerMembers; }
std::span<const Member> FloatMembers() { return kFloatMembers; }
std::span<const Member> DecimalMembers() { return kDecimalMembers; }
