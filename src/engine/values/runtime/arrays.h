#pragma once

// Making, resizing, copying and destroying arrays. A failure raises its error and, unless said otherwise, leaves the
// array as it was. An array that is locked (a reference to one of its elements is alive) can be neither resized nor
// destroyed: ArrayTooLarge.

#include "base/variant.h"
#include "engine/values/runtime/array_desc.h"

struct ArrayShape {
    // The first dimension first. None at all makes the empty array, 0 To -1.
    std::span<const ArrayBound> bounds;
    bool dynamic = true;
    // Memory for the elements, which stays its owner's: an array field of a record.
    void* storage = nullptr;
    // The layout that declared DLL procedures see.
    bool external = false;
    // The bounds are those of an array that exists or existed, so they may be empty and, in any dialect, start anywhere.
    bool copied = false;
};

// Allocates the array, or resizes the last dimension of the one that is there and keeps its elements.
bool RedimArray(const ArrayDesc& array, const ArrayShape& shape);
// Releases the array and empties the slot. The elements of an embedded array are left to their record.
bool OV_ArrayDestroy(const ArrayDesc& array);
// Erase: a dynamic array is destroyed, a fixed one has its elements cleared.
void OV_ArrayErase(const ArrayDesc& array);
void OV_VariantErase(VARIANT& value);

// The target, which must be dynamic, becomes a copy of the source; managed arrays are shared. A target whose elements
// are "any record" takes over the source's record type.
bool OV_ArrayAssign(ArrayDesc& target, const ArrayDesc& source);
// Replaces the elements and keeps the array. False, without an error, unless the two agree in bounds and element type.
bool OV_ArrayOverwrite(const ArrayDesc& target, const ArrayDesc& source);
// The same from a temporary, whose array is taken instead of copied when that is possible.
bool OV_ArrayMove(ArrayDesc& target, const ArrayDesc& source);
// A VT_ARRAY with a copy of the array, which may be unallocated. TypeMismatch for elements that a VARIANT cannot hold.
Variant OV_ArrayToVariant(const ArrayDesc& source);
// The same from a temporary.
Variant OV_ArrayMoveToVariant(const ArrayDesc& source);

// For a declared DLL procedure: `external` receives a copy in the external layout, which afterwards is moved back into
// `array`, or merely destroyed.
bool OV_ArrayToExternal(const ArrayDesc& external, const ArrayDesc& array);
void OV_ArrayFromExternal(const ArrayDesc& external, const ArrayDesc& array);
void OV_ArrayDestroyExternal(const ArrayDesc& external);

// A dynamic array of Byte or Char receives the bytes of a String, and gives them back.
void OV_ArrayFromText(const ArrayDesc& array, BSTR text);
Bstr OV_ArrayToText(const ArrayDesc& array);
