/*
 * Computes on Decimals by unpacking them into an `Accumulator`, whose wide magnitude and free
 * scale hold sums and products exactly, and packing the result through `Normalise`, which rounds
 * and reports Overflow. Division adds digits until the rounding can be decided and marks what is
 * left as `inexact`. Fix and Floor only drop digits, so they store directly. Text digits and
 * doubles also pass through `Normalise` and so round like arithmetic results.
 */
#include "engine/values/pure/decimal.h"

#include "engine/values/pure/arithmetic.h"
#include "engine/values/pure/wide_magnitude.h"

#include <charconv>
#include <cmath>

namespace {

// The digits of the largest magnitude.
constexpr int kMaxDigits = 29;

// A Decimal without its limits: magnitude / 10^scale, where the scale may even be negative.
struct Accumulator {
    WideMagnitude magnitude;
    int scale = 0;
    bool negative = false;
    bool inexact = false; // something beyond the last digit has been lost

    void raisescale(int places) {
        for (; scale < places; ++scale) magnitude.multiplyadd(10);
    }
    // Answers whether anything was lost.
    bool truncate() {
        bool lost = false;
        for (; scale > 0; --scale) lost |= magnitude.dropdigit() != 0;
        return lost;
    }
    DECIMAL store() const { return MakeDecimal(magnitude.low(), scale, negative); }
};

Accumulator Load(const DECIMAL& value) {
    return {DecimalMagnitude(value), std::min<int>(value.scale, kMaxDecimalScale), IsDecimalNegative(value)};
}

// Rounds half to even, to `places` or to as few as will fit.
Checked<DECIMAL> Normalise(Accumulator number, int places = kMaxDecimalScale) {
    unsigned dropped = 0;
    while (number.scale > places || (number.scale > 0 && !number.magnitude.fitsdecimal())) {
        // `dropped` keeps just the last digit removed, and a non-zero one before it moves into
        // `inexact`. So 1250 rounded to hundreds is a tie and stays at the even 12, while 1251
        // counts as above half and becomes 13.
        number.inexact |= dropped != 0;
        dropped = number.magnitude.dropdigit();
        --number.scale;
    }
    if (dropped > 5 || (dropped == 5 && (number.inexact || number.magnitude.isodd()))) {
        number.magnitude.add(1);
        number.inexact = false;
        return Normalise(number, places); // the carry may need one more bit
    }
    // A scale below zero, as after rounding to hundreds, becomes real zeros here, because a stored
    // scale cannot be negative. Only then can the size be judged.
    number.raisescale(0);
    if (!number.magnitude.fitsdecimal()) return Error::Overflow;
    return number.store();
}

Accumulator Sum(Accumulator left, Accumulator right) {
    // A zero adds no places of its own: 5 + 0.000 stays 5, not 5.000.
    if (right.magnitude.iszero()) return left;
    if (left.magnitude.iszero()) return right;
    left.raisescale(right.scale);
    right.raisescale(left.scale);
    // The larger magnitude goes left, so the subtraction never passes below zero and the result
    // has the right sign: 1.50 - 2.25 becomes 225 - 150 with the sign of the 225, which is -0.75.
    if (left.magnitude < right.magnitude) std::swap(left, right);
    if (left.negative == right.negative)
        left.magnitude.add(right.magnitude);
    else
        left.magnitude.subtract(right.magnitude);
    return left;
}

Accumulator Difference(const Accumulator& left, Accumulator right) {
    right.negative = !right.negative;
    return Sum(left, right);
}

Accumulator Product(const Accumulator& left, const Accumulator& right) {
    return {WideMagnitude::product(left.magnitude, right.magnitude.low()), left.scale + right.scale,
            left.negative != right.negative};
}

DECIMAL WithoutTrailingZeros(const DECIMAL& value) {
    Accumulator number = Load(value);
    // `shorter` runs one digit ahead and is copied back only when that digit was 0, so 2.500 ends
    // as 2.5.
    for (WideMagnitude shorter = number.magnitude; number.scale > 0 && shorter.dropdigit() == 0; --number.scale) {
        number.magnitude = shorter;
    }
    return number.store();
}

// Long division, nine digits at a time, until it comes out even or has more digits than a Decimal can keep.
Checked<DECIMAL> Quotient(const Accumulator& left, const Accumulator& right) {
    constexpr int kStepDigits = 9;
    constexpr std::uint32_t kStep = 1'000'000'000;
    const UInt128 divisor = right.magnitude.low();
    if (divisor == 0) return Error::DivideByZero;

    Accumulator quotient{left.magnitude.low() / divisor, left.scale - right.scale, left.negative != right.negative};
    UInt128 remainder = left.magnitude.low() % divisor;
    // If a remainder is left, the loop ends only where `Normalise` still has a digit to drop, so
    // `inexact` can take effect. 1 / 8 takes one step: 1000000000 / 8 = 125000000 at scale 9.
    while (remainder != 0 && quotient.scale <= kMaxDecimalScale &&
           (quotient.scale <= 0 || quotient.magnitude.fitsdecimal())) {
        // The remainder is below a 96-bit divisor, so times 10^9 it still fits 128 bits.
        remainder *= kStep;
        quotient.magnitude.multiplyadd(kStep, static_cast<std::uint32_t>(remainder / divisor));
        quotient.scale += kStepDigits;
        remainder %= divisor;
    }
    quotient.inexact = remainder != 0;
    const Checked<DECIMAL> rounded = Normalise(quotient);
    return {WithoutTrailingZeros(rounded.value), rounded.error};
}

Checked<DECIMAL> Divide(BinaryOp op, const Accumulator& left, const Accumulator& right) {
    const Checked<DECIMAL> quotient = Quotient(left, right);
    if (!quotient.ok() || op == BinaryOp::Div) return quotient;
    const DECIMAL whole = OV_DecimalFix(quotient.value);
    if (op == BinaryOp::IntDiv) return whole;
    const Accumulator multiple = Product(Load(whole), right);
    // For -1 Mod 2 the quotient is -0.5 and `whole` is 0 without a sign, so the quotient itself is
    // asked; 0 - -1 then gives 1.
    Accumulator remainder = IsDecimalNegative(quotient.value) ? Difference(multiple, left) : Difference(left, multiple);
    remainder.truncate();
    return Normalise(remainder);
}

} // namespace

DECIMAL MakeDecimal(UInt128 magnitude, int scale, bool negative) {
    DECIMAL value{};
    // This field lies where a VARIANT has its `vt`, so a DECIMAL written into a VARIANT carries
    // its type along.
    value.wReserved = VT_DECIMAL;
    value.scale = static_cast<BYTE>(scale);
    value.sign = negative && magnitude != 0 ? DECIMAL_NEG : 0;
    value.Hi32 = static_cast<ULONG>(magnitude >> 64);
    value.Lo64 = static_cast<ULONGLONG>(magnitude);
    return value;
}

Checked<DECIMAL> OV_DecimalArith(BinaryOp op, const DECIMAL& left, const DECIMAL& right) {
    switch (op) {
    case BinaryOp::Add: return Normalise(Sum(Load(left), Load(right)));
    case BinaryOp::Sub: return Normalise(Difference(Load(left), Load(right)));
    case BinaryOp::Mul: return Normalise(Product(Load(left), Load(right)));
    case BinaryOp::Div:
    case BinaryOp::IntDiv:
    case BinaryOp::Mod: return Divide(op, Load(left), Load(right));
    default: return {};
    }
}

bool OV_DecimalCompare(BinaryOp op, const DECIMAL& left, const DECIMAL& right) {
    // Equal values can differ in scale, as 1.0 and 1.00 do, so the exact difference is compared
    // with zero instead of the fields.
    const Accumulator difference = Difference(Load(left), Load(right));
    const int sign = difference.negative ? -1 : 1;
    return OV_Compare(op, difference.magnitude.iszero() ? 0 : sign, 0);
}

DECIMAL OV_DecimalNegate(const DECIMAL& value) {
    return MakeDecimal(DecimalMagnitude(value), value.scale, !IsDecimalNegative(value));
}

DECIMAL OV_DecimalFix(const DECIMAL& value) {
    Accumulator number = Load(value);
    number.truncate();
    return number.store();
}

DECIMAL OV_DecimalFloor(const DECIMAL& value) {
    Accumulator number = Load(value);
    // A loss means the scale was above 0 and the magnitude shrank at least tenfold, so adding 1
    // cannot leave 96 bits. -1.25 is cut to 1, raised to 2 and stored as -2.
    if (number.truncate() && number.negative) number.magnitude.add(1);
    return number.store();
}

Checked<DECIMAL> OV_DecimalRound(const DECIMAL& value, int places) {
    // Dropping 30 digits empties any magnitude, so still lower `places` would only lengthen the
    // loop.
    return Normalise(Load(value), std::clamp(places, -kMaxDigits - 1, kMaxDecimalScale));
}

DECIMAL DecimalFromInteger(Int128 scaled, int scale) {
    return MakeDecimal(scaled < 0 ? -scaled : scaled, scale, scaled < 0);
}

Checked<DECIMAL> DecimalFromDigits(std::string_view digits, int exponent, bool negative) {
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    // Counts the digits before the point: 125 with exponent -2 is 1.25 and has one. Below -28 the
    // value is under a tenth of the last place and rounds to zero.
    const std::int64_t wholeDigits = std::ssize(digits) + exponent;
    if (digits.empty() || wholeDigits < -kMaxDecimalScale) return MakeDecimal(0, 0, false);
    if (wholeDigits > kMaxDigits) return Error::Overflow;

    // 31 digits are two more than can be kept. What follows them matters only if it is non-zero
    // and lifts a tie above half, which `inexact` records.
    const std::string_view kept = digits.substr(0, kMaxDigits + 2);
    Accumulator number{0, static_cast<int>(std::ssize(kept) - wholeDigits), negative};
    for (const char digit : kept) number.magnitude.multiplyadd(10, digit - '0');
    number.inexact = digits.find_first_not_of('0', kept.size()) != digits.npos;
    return Normalise(number);
}

Checked<DECIMAL> DecimalFromDouble(double value, int significantDigits) {
    if (!std::isfinite(value)) return Error::Overflow;
    // d.ddde+xx
    char text[32];
    const char* end =
        std::to_chars(text, std::end(text), std::abs(value), std::chars_format::scientific, significantDigits - 1).ptr;
    // For 0.125 and 3 digits the text is 1.25e-01, and this points at the exponent's sign. A plus
    // is skipped because from_chars rejects it.
    const char* exponentText = text + significantDigits + 2;
    int exponent = 0;
    std::from_chars(exponentText + (*exponentText == '+'), end, exponent);
    // Overwriting the point with the first digit makes the digits contiguous from the second
    // character on.
    text[1] = text[0];
    const Checked<DECIMAL> decimal = DecimalFromDigits({text + 1, static_cast<size_t>(significantDigits)},
                                                       exponent - significantDigits + 1, value < 0);
    return {WithoutTrailingZeros(decimal.value), decimal.error};
}

Int128 DecimalToInteger(const DECIMAL& value, int places) {
    // Rounding to 0 or more places cannot overflow, so the error is not read. 2.5 with 4 places
    // stays 25 at scale 1 and is then raised to 25000.
    Accumulator number = Load(OV_DecimalRound(value, places).value);
    number.raisescale(places);
    const auto magnitude = static_cast<Int128>(number.magnitude.low());
    return number.negative ? -magnitude : magnitude;
}

double DecimalToDouble(const DECIMAL& value) {
    const Accumulator number = Load(value);
    // Parsing text such as 225e-2 rounds once, where dividing doubles could round twice.
    const std::string text = number.magnitude.digits() + "e-" + std::to_string(number.scale);
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return number.negative ? -magnitude : magnitude;
}
