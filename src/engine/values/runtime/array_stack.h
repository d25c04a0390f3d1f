#pragma once

// The array operations whose operands are on the value stack. Each leaves the stack in the same shape whether it
// succeeds or not.

#include "engine/core/operators.h"
#include "engine/values/runtime/array_desc.h"

class OV_CodeImp;
class OV_Value;

// ReDim. On the stack: the array's value, then a lower and an upper bound for each dimension; all are popped. A
// `newElement` other than "no type" changes the element type. `holder` is the VARIANT that holds the array, if any.
void OV_ArrayRedim(OV_CodeImp& unit, ArrayDesc& array, int dimensions, bool preserve, TypeId newElement,
                   VARIANT* holder = nullptr);
// The same for a Variant, which first becomes an array if it is none.
void OV_VariantRedim(OV_CodeImp& unit, VARIANT& value, int dimensions, bool preserve, TypeId newElement);

// On the stack: the array's value, then the indexes. Call and Read replace them by a reference to the element. Any
// other access stores the value that lies below the array, and pops that too.
void OV_ArrayIndex(OV_CodeImp& unit, const ArrayDesc& array, int indexCount, Access access);
void OV_VariantIndex(OV_CodeImp& unit, const VARIANT& value, int indexCount, Access access);

// Stores `source` into one element, leaving the stack as it is.
void OV_ArrayPutElement(OV_CodeImp& unit, const ArrayDesc& array, std::span<const std::int32_t> indexes,
                        OV_Value& source, Access access);

// Array(...) and {...}: the array becomes 0 To count - 1 and receives the top `count` values, which are popped.
void OV_ArrayBuild(OV_CodeImp& unit, const ArrayDesc& array, int count);
