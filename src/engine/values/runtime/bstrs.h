#pragma once

// Strings as long as a script cares to make them. Each function raises OutOfMemory and gives null when the system has
// no room. OV_NewBstr (engine/core/strings.h) copies a text.

#include "base/bstr.h"
#include "engine/core/strings.h"

#include <string_view>

// The characters are left to be filled in.
Bstr OV_AllocBstr(size_t length);
// A null `bytes` leaves them to be filled in.
Bstr OV_NewByteBstr(const void* bytes, size_t count);
// Byte for byte. Null gives an empty string that is not null.
Bstr OV_DupBstr(BSTR text);
// Both use the thread's code page; the ANSI text travels as a byte string.
Bstr OV_BstrFromAnsi(std::string_view text);
Bstr OV_AnsiFromText(std::wstring_view text);

inline std::string_view OV_BstrBytes(BSTR text) {
    return {text ? reinterpret_cast<const char*>(text) : "", BstrByteLength(text)};
}

inline bool OV_IsEmptyText(BSTR text) { return BstrByteLength(text) == 0; }

// Joins bytes, so that byte strings of odd length survive.
Bstr OV_Concat(BSTR left, BSTR right);
// When one text is empty the other is handed on as it is.
Bstr OV_ConcatTake(Bstr left, Bstr right);

// LCMapStringW in the thread's locale. Null, without an error, when the mapping fails.
Bstr OV_MapString(std::wstring_view text, DWORD flags);

// The Mid statement: overwrites at most `length` characters from the 0-based `start`, never changing the length of
// `target`. The two may overlap.
void OV_ReplaceMid(BSTR target, std::wstring_view source, size_t start, size_t length);
