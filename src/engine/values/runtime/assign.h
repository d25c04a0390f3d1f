#pragma once

// The assignment statements on Variant targets. A target may be a reference, and is then written through (setters.h).
// What is computed is stored only while no error is pending, so a failed statement leaves its target alone.

#include "engine/core/operators.h"
#include "engine/values/runtime/setters.h"

class OV_CodeImp;
class OV_Value;

// Let: an object gives its default value, and a target that refers to an object assigns to its default member.
void OV_VariantAssign(VARIANT& target, const VARIANT& source);
// An object is stored as the object it is.
void OV_VariantAssignValue(VARIANT& target, OV_Value& source);

// Let, the compound assignments, Set, LSet, RSet, Get and Put. The content of a temporary value may be taken.
void OV_VariantAssignWithVariant(OV_CodeImp& unit, VARIANT& target, const VARIANT& source, Access access);
void OV_VariantAssignWith(OV_CodeImp& unit, VARIANT& target, OV_Value& source, Access access);

// target = target op right. `right` may be changed.
void OV_VariantDyadicAssign(OV_CodeImp& unit, VARIANT& target, BinaryOp op, VARIANT& right, bool currentModule = false);
void OV_VariantOpAssign(OV_CodeImp& unit, VARIANT& target, BinaryOp op, OV_Value& right);
// target = left op right
void OV_VariantAssignOp(OV_CodeImp& unit, VARIANT& target, BinaryOp op, OV_Value& left, OV_Value& right);

// With `nullIsFalse`, outside the .NET dialect, a Null result is false instead of an error.
bool OV_VariantCompare(OV_CodeImp& unit, const VARIANT& left, BinaryOp op, OV_Value& right, bool nullIsFalse);

// The step of a For loop. The counter widens as it must, except from 64 bits.
void OV_VariantIncrement(OV_CodeImp& unit, VARIANT& counter);
