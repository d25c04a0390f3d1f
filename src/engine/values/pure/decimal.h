#pragma once

// Decimal is a 96-bit magnitude, a sign and a scale of 0 to 28 decimal places. Results are computed exactly in a wider
// integer and then rounded, half to even, to as many places as fit.

#include "engine/core/operators.h"
#include "engine/values/pure/checked.h"
#include "engine/core/numeric_types.h"

#include <string_view>

using Int128 = __int128;
using UInt128 = unsigned __int128;

inline constexpr int kMaxDecimalScale = 28;

// `magnitude` must fit 96 bits. Zero has no sign.
DECIMAL MakeDecimal(UInt128 magnitude, int scale, bool negative);
inline UInt128 DecimalMagnitude(const DECIMAL& value) { return UInt128{value.Hi32} << 64 | value.Lo64; }
inline bool IsDecimalZero(const DECIMAL& value) { return value.Hi32 == 0 && value.Lo64 == 0; }
inline bool IsDecimalNegative(const DECIMAL& value) { return (value.sign & DECIMAL_NEG) && !IsDecimalZero(value); }

// `*`, `/`, `\`, `Mod`, `+` and `-`; any other operator gives zero.
Checked<DECIMAL> OV_DecimalArith(BinaryOp op, const DECIMAL& left, const DECIMAL& right);
bool OV_DecimalCompare(BinaryOp op, const DECIMAL& left, const DECIMAL& right);

DECIMAL OV_DecimalNegate(const DECIMAL& value);
DECIMAL OV_DecimalFix(const DECIMAL& value);
DECIMAL OV_DecimalFloor(const DECIMAL& value);
// Half to even; negative `places` round to tens, hundreds and so on.
Checked<DECIMAL> OV_DecimalRound(const DECIMAL& value, int places);

// `scaled` divided by ten to the power of `scale`; it must fit 96 bits.
DECIMAL DecimalFromInteger(Int128 scaled, int scale = 0);
// The decimal `digits` times ten to the power of `exponent`.
Checked<DECIMAL> DecimalFromDigits(std::string_view digits, int exponent, bool negative);
// Keeps the digits that the binary type stands for: 15 of a double, 7 of a float.
Checked<DECIMAL> DecimalFromDouble(double value, int significantDigits);

// The value times ten to the power of `places` (0 to 4), rounded half to even.
Int128 DecimalToInteger(const DECIMAL& value, int places = 0);
double DecimalToDouble(const DECIMAL& value);
