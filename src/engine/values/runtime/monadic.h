#pragma once

// The unary operators on Variants, which include the conversion functions and the other one-argument built-ins.

#include "base/platform.h"
#include "engine/core/operators.h"

#include <cstdint>

class OV_CodeImp;

// A typed operand overflows where a Variant widens, and is taken as it is.
enum class OperandMode { Typed, Variant };

// Replaces `value` by the result. A reference is read and never written through.
void OV_VariantMonadic(OV_CodeImp& unit, VARIANT& value, UnaryOp op, OperandMode mode = OperandMode::Variant);

// Len, or with `bytes` LenB.
std::int32_t OV_VariantLen(const VARIANT& value, bool bytes);
std::int16_t OV_VariantSgn(const VARIANT& value);
// What VarType answers.
VARTYPE OV_VariantVarType(OV_CodeImp& unit, const VARIANT& value);
// In place, half to even. Empty and Null stay.
void OV_VariantRound(OV_CodeImp& unit, VARIANT& value, int places);
// Val: the number at the start of the text, in any locale.
double ValParse(OV_CodeImp& unit, const VARIANT& value);
