#pragma once

// The operators on VARIANTs that hold numbers (IsNumberType, by value), by the rules of a dialect. Text, Null, Empty and
// objects are the caller's business.

#include "engine/core/language.h"
#include "engine/core/operators.h"
#include "engine/values/pure/checked.h"
#include "engine/core/numeric_types.h"

// Variants widen; typed operands fail with Overflow.
enum class OnOverflow { Widen, Fail };

// Any arithmetic, logical or relational operator, in the type that OperatorResultType gives. A failed result holds a
// zero.
Checked<VARIANT> ComputeBinary(Language language, BinaryOp op, const VARIANT& left, const VARIANT& right,
                               OnOverflow overflow);

// Abs, Fix, Int, Neg, Not or Pos; any other operator gives the operand. A failed result holds the operand.
Checked<VARIANT> ComputeUnary(Language language, UnaryOp op, const VARIANT& operand, OnOverflow overflow);

// Half to even. Whole types stay as they are.
Checked<VARIANT> RoundNumber(const VARIANT& number, int places);

// -1, 0 or 1; True is negative.
int NumberSign(const VARIANT& number);
