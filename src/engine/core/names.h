// Names are the same whatever their case. One upper-case map, one comparison and one hash serve the
// lexer and every name table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The system's upper-case form of one code unit outside ASCII.
wchar_t OV_UpperCaseWide(wchar_t c);

inline wchar_t OV_UpperCase(wchar_t c) {
    if (c >= 0x80) return OV_UpperCaseWide(c);
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

// The two buffers may be the same.
void OV_UpperCaseText(wchar_t* destination, const wchar_t* source, std::size_t count);

// Negative, zero or positive.
int OV_CompareNoCase(std::wstring_view a, std::wstring_view b);

inline bool OV_SameName(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() && OV_CompareNoCase(a, b) == 0;
}

inline bool OV_StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
    return OV_SameName(text.substr(0, prefix.size()), prefix);
}

// Never 0.
std::uint64_t OV_NameHash(std::wstring_view name);

// Such names are left out of the lists that the host and the debugger see.
inline bool OV_IsHiddenName(std::wstring_view name) { return name.starts_with(L"**"); }
