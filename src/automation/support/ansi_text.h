// Texts converted for the length of a call: what turns the A form of an export into its W form, and back.
#pragma once

#include "base/bstr.h"
#include "ovb/automation/strings.h"

#include <string_view>

// A null text becomes an empty one.
inline Bstr Widened(const char* text) { return Bstr::adopt(OA_OLESTRFromStringA(text)); }
inline Bstr Narrowed(const wchar_t* text) { return Bstr::adopt(OA_AsciiFromStringW(text)); }

// The bytes of an ANSI string. A null follows them.
inline std::string_view BytesOf(BSTR text) {
    return text ? std::string_view(reinterpret_cast<const char*>(text), SysStringByteLen(text)) : std::string_view("");
}
inline const char* AnsiChars(const Bstr& text) { return BytesOf(text.get()).data(); }

// An ANSI string whose bytes are still to be written; null when there is no room for so many.
inline Bstr AllocateBytes(size_t count) {
    return Bstr::adopt(count <= UINT_MAX ? OA_SysAllocStringLenA(nullptr, static_cast<UINT>(count)) : nullptr);
}
inline BYTE* WritableBytes(const Bstr& text) { return reinterpret_cast<BYTE*>(text.get()); }

// The ANSI string of the bytes that `produce` hands to its argument; null when memory runs out. It is run twice, first
// to measure, so that a long text is allocated once and never copied.
template <class Produce> BSTR CollectBytes(Produce produce) {
    size_t count = 0;
    produce([&](BYTE) { ++count; });
    Bstr bytes = AllocateBytes(count);
    if (BYTE* next = WritableBytes(bytes)) produce([&](BYTE byte) { *next++ = byte; });
    return bytes.detach();
}
