// The compile-time check of an expression. It only keeps text and numbers apart: every numeric type is AnyNumber, and
// whatever may hold anything is Variant. Exact result types are a matter for the values at run time.
#pragma once

#include "engine/values/expr/expr.h"

// The type of a postfix list; no type when an operand does not fit its operator.
TypeId InferType(const PtrArray<OV_Op>& nodes, bool isNet);

// Whether "target op= value" makes sense for the target's type alone, and with the value's type.
bool SupportsCompound(TypeId target, Access access);
bool OperandsFit(TypeId left, BinaryOp op, TypeId right, bool isNet);
