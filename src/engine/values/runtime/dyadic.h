#pragma once

// The binary operators on Variants: what Null, Empty, text and objects mean to each. The numbers themselves are
// computed by pure/number_operators.h.

#include "base/platform.h"
#include "engine/core/operators.h"

#include <string_view>

class OV_CodeImp;

// Replaces `left` by the result; `right` may be changed and is the caller's to clear. Either may be a reference, which
// is read and never written through. With `currentModule` text is compared by the Option Compare of the module being
// compiled, not of the running one.
void OV_VariantDyadic(OV_CodeImp& unit, VARIANT& left, BinaryOp op, VARIANT& right, bool currentModule = false);

// A relational operator or Like, under Option Compare.
bool OV_StringRelation(OV_CodeImp& unit, BinaryOp op, std::wstring_view left, std::wstring_view right,
                       bool currentModule = false);

// Negative, zero or positive. A text comparison ignores case, in the thread's locale.
int OV_CompareStrings(std::wstring_view left, std::wstring_view right, bool asText);
