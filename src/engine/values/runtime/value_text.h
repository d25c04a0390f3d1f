#pragma once

// The texts of a value: as a String, as Print and Write # show it, and as the debugger does. Display texts are, where
// possible, Basic expressions that give the value back.

#include "base/bstr.h"
#include "engine/core/strings.h"
#include "engine/values/runtime/text_modes.h"

#include <string_view>

class ArrayDesc;
class OV_DumpWriter;

// An invariant conversion that fails gives null and raises nothing.
Bstr VariantToString(const VARIANT& value, StrMode mode = StrMode::Plain);
OV_WStr OV_VariantToText(const VARIANT& value, StrMode mode = StrMode::Plain);

void RenderStringLiteral(OV_WStrBuf& out, std::wstring_view text, PrintMode mode);
void PrintValueText(const VARIANT& value, OV_WStrBuf& out, PrintMode mode);
void DisplayValueText(const VARIANT& value, OV_WStrBuf& out);
// "(1 To 3, 0 To 1) As Integer"
void OV_ArrayBoundsText(const ArrayDesc& array, OV_WStrBuf& out);

Bstr OV_VariantHex(const VARIANT& value);
Bstr OV_VariantOct(const VARIANT& value);
OV_WStr OV_VariantTypeName(const VARIANT& value);

void OV_VariantDump(const VARIANT& value, OV_DumpWriter& writer);
