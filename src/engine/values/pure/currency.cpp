/*
 * Does Currency arithmetic on raw counts of ten-thousandths, going up to 128 bits where 64 could
 * overflow and coming back through the range check in `Narrow`. Rounding goes through
 * `DivideHalfEven`, while division and its remainder start from a truncated quotient. Conversion
 * from a double uses the same two helpers.
 */
#include "engine/values/pure/currency.h"

#include "engine/values/pure/number_conversion.h"

#include <cmath>

namespace {

Checked<CY> Narrow(Int128 scaled) {
    const Checked<std::int64_t> narrow = NarrowInteger<std::int64_t>(scaled);
    return {MakeCurrency(narrow.value), narrow.error};
}

// `divisor` is positive.
template <class Integer> Integer DivideHalfEven(Integer dividend, Integer divisor) {
    const Integer quotient = dividend / divisor;
    const Integer remainder = dividend - quotient * divisor;
    const Integer twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice < divisor || (twice == divisor && quotient % 2 == 0)) return quotient;
    // The sign comes from the dividend because a quotient of 0 has lost it: -7000 / 10000
    // truncates to 0 and must become -1.
    return dividend < 0 ? quotient - 1 : quotient + 1;
}

Checked<CY> Multiply(CY left, CY right) {
    // A product that fits 64 bits only shrinks when divided, so it needs no range check.
    if (std::int64_t product; !__builtin_mul_overflow(left.int64, right.int64, &product)) {
        return MakeCurrency(DivideHalfEven(product, kCurrencyScale));
    }
    return Narrow(DivideHalfEven<Int128>(Int128{left.int64} * right.int64, kCurrencyScale));
}

Checked<CY> Divide(BinaryOp op, CY left, CY right) {
    if (right.int64 == 0) return Error::DivideByZero;
    const Checked<CY> quotient = Narrow(Int128{left.int64} * kCurrencyScale / right.int64);
    if (!quotient.ok() || op == BinaryOp::Div) return quotient;
    const CY whole = OV_CurrencyFix(quotient.value);
    if (op == BinaryOp::IntDiv) return whole;
    const std::int64_t remainder = left.int64 - whole.int64 / kCurrencyScale * right.int64;
    // A negative quotient flips the remainder: -7.5 Mod 2 has the quotient -3.75, leaves -1.5 and
    // gives 1. The test reads the quotient, as `whole` may be 0 and have no sign.
    return OV_CurrencyFix(MakeCurrency(quotient.value.int64 >= 0 ? remainder : -remainder));
}

} // namespace

Checked<CY> OV_CurrencyArith(BinaryOp op, CY left, CY right) {
    switch (op) {
    case BinaryOp::Add: return Narrow(Int128{left.int64} + right.int64);
    case BinaryOp::Sub: return Narrow(Int128{left.int64} - right.int64);
    case BinaryOp::Mul: return Multiply(left, right);
    case BinaryOp::Div:
    case BinaryOp::IntDiv:
    case BinaryOp::Mod: return Divide(op, left, right);
    default: return {};
    }
}

Checked<CY> OV_CurrencyNegate(CY value) { return Narrow(-Int128{value.int64}); }

CY OV_CurrencyFix(CY value) { return MakeCurrency(value.int64 - value.int64 % kCurrencyScale); }

Checked<CY> OV_CurrencyFloor(CY value) {
    const std::int64_t whole = OV_CurrencyFix(value).int64;
    // Truncation moves a negative fraction up, -1.25 to -1, so one more unit goes off to reach -2.
    // Near the lowest Currency that step leaves 64 bits.
    return Narrow(Int128{whole} - (whole > value.int64 ? kCurrencyScale : 0));
}

Checked<CY> OV_CurrencyRound(CY value, int places) {
    constexpr std::int64_t kUnits[kCurrencyPlaces] = {10000, 1000, 100, 10};
    if (places < 0 || places >= kCurrencyPlaces) return value;
    return Narrow(Int128{DivideHalfEven(value.int64, kUnits[places])} * kUnits[places]);
}

// Scaling the significand as an integer is exact, where a floating-point product would round twice.
Checked<CY> CurrencyFromDouble(double value) {
    constexpr int kSignificandBits = 53;
    // The negated test also turns away NaN. Together with the next line it keeps the shift below
    // between 3 and 69 bits.
    if (!(std::abs(value) < 1e15)) return Error::Overflow;
    if (std::abs(value) < 1e-5) return {};
    int exponent = 0;
    const auto significand = static_cast<std::int64_t>(std::frexp(value, &exponent) * 0x1p53);
    return Narrow(DivideHalfEven(Int128{significand} * kCurrencyScale, Int128{1} << (kSignificandBits - exponent)));
}

std::int64_t CurrencyToInteger(CY value) { return DivideHalfEven(value.int64, kCurrencyScale); }
