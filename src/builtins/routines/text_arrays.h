// Arrays as routines take them apart into texts and make them out of texts.
#pragma once

#include "engine/values/runtime/array_desc.h"
#include "engine/values/value.h"

#include <functional>
#include <span>

// Visits the text of each element of a one-dimensional array, of any element type, until an error is raised. An
// unallocated array has no elements; one of several dimensions, or a value that is no array, is a type mismatch.
void ForEachElementText(OV_CodeImp& unit, OV_Value& array, const std::function<void(BSTR)>& visit);

// A String array on its way to becoming a routine's result.
class StringArrayResult {
public:
    // No bounds at all make the array without elements.
    explicit StringArrayResult(std::span<const ArrayBound> bounds);

    // False, with the error raised, when there was no room for it.
    explicit operator bool() const { return array_.parray != nullptr; }
    // `position` is in storage order, where the first index varies fastest.
    void set(size_t position, std::wstring_view text);
    void moveto(OV_CodeImp& unit, OV_Value& result);

private:
    Variant array_;
};
