// What the value classes share in carrying out an operation.
#pragma once

#include "engine/core/exec_context.h"

#include "engine/values/stack_helpers.h"

// For the operations that are given no unit. A conversion that fails gives zero or the empty text, so they ask this
// only when that is what they got.
bool OV_ErrorIsPending();

// Ends dyadic and monadic: the result goes to the target, or without one takes the place of the value on top.
void OV_DeliverResult(OV_CodeImp& unit, OV_Value* target, Variant result);
void OV_DeliverStr(OV_CodeImp& unit, OV_Value* target, Bstr result);
void OV_DeliverBox(OV_CodeImp& unit, OV_Value* target, ComPtr<_Box> result);

template <class Num> void OV_DeliverNumber(OV_CodeImp& unit, OV_Value* target, typename Num::Type result) {
    if (!target) {
        OV_Context(unit).valuestack().pop();
        OV_PushNumber<Num>(unit, result);
    } else if (!OV_Context(unit).failed()) {
        Num::set(*target, result);
    }
}

// Pushes "left op right" as a new temporary of `type`, the result type of the operator on the two. A Single quotient
// beyond the Single range is a Double, which a Single temporary cannot hold, so that one is computed on the stack.
void OV_PushDyadicResult(OV_CodeImp& unit, TypeId type, BinaryOp op, OV_Value& left, OV_Value& right);

// The value as a plain one: an object gives its default member, a box what is inside it.
Variant OV_DefaultValueOf(OV_Value& value);

// A by-reference VARIANT through which `value`, or what it refers to, can be changed.
Variant OV_ReferenceTo(VARIANT& value);
