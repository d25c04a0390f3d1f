#pragma once

// How Get and Put lay out values whose size varies. A String's length and a dynamic array's bounds are in the file when
// it is in Random mode, or when the value lies inside another one. Nothing read from a file is trusted.

#include "base/platform.h"
#include "engine/values/runtime/array_desc.h"

#include <span>

class OV_Stream;

// The VARTYPE, then the content. Get stores through references.
void OV_VariantGetPut(OV_Stream& stream, bool put, VARIANT& value);
// ANSI bytes. Where there is no length, Get reads as many as `text` has characters.
void OV_StringGetPut(OV_Stream& stream, bool put, BSTR& text);
// One ANSI byte for each character.
void OV_FixedStringGetPut(OV_Stream& stream, bool put, std::span<wchar_t> text);
// The bounds, then the elements in storage order.
void OV_ArrayGetPut(OV_Stream& stream, bool put, const ArrayDesc& array);
