// What the operators, String and Char all do with texts.
#pragma once

#include "interop/netshim/values/net_value.h"

struct TextComparison {
    bool ordinal = true; // else in the order of the locale
    bool ignoreCase = false;
};

// -1, 0 or 1.
int CompareTexts(std::wstring_view left, std::wstring_view right, TextComparison how = {});

std::wstring UpperCase(std::wstring_view text);
std::wstring LowerCase(std::wstring_view text);

inline constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r\x85\xA0\x1680\x2000\x2001\x2002\x2003\x2004\x2005\x2006"
                                                 L"\x2007\x2008\x2009\x200A\x2028\x2029\x202F\x205F\x3000";

std::wstring_view TrimStart(std::wstring_view text, std::wstring_view characters = kWhiteSpace);
std::wstring_view TrimEnd(std::wstring_view text, std::wstring_view characters = kWhiteSpace);
std::wstring_view Trim(std::wstring_view text, std::wstring_view characters = kWhiteSpace);
// A positive width pads on the left, a negative one on the right.
std::wstring Padded(std::wstring_view text, std::int64_t width, wchar_t fill = L' ');

NetValue CharArray(std::wstring_view text);
// A setting of the current locale.
std::wstring LocaleText(LCTYPE setting);
