#pragma once

// Currency is a 64-bit integer that counts ten-thousandths. Products round half to even; quotients are truncated.

#include "engine/core/operators.h"
#include "engine/values/pure/checked.h"
#include "engine/core/numeric_types.h"

// `*`, `/`, `\`, `Mod`, `+` and `-`; any other operator gives zero.
Checked<CY> OV_CurrencyArith(BinaryOp op, CY left, CY right);

Checked<CY> OV_CurrencyNegate(CY value);
CY OV_CurrencyFix(CY value);
Checked<CY> OV_CurrencyFloor(CY value);
// Half to even. Unless `places` is 0 to 3 the value stays as it is.
Checked<CY> OV_CurrencyRound(CY value, int places);

// Both round half to even.
Checked<CY> CurrencyFromDouble(double value);
std::int64_t CurrencyToInteger(CY value);
