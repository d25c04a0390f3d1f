// Conversion between UTF-16 and a Windows code page. Embedded nulls are kept; what cannot be converted becomes the
// code page's replacement character.
#pragma once

#include "base/platform.h"

#include <string>
#include <string_view>

std::wstring ToWide(std::string_view text, UINT codePage = CP_ACP);
std::string ToAnsi(std::wstring_view text, UINT codePage = CP_ACP);

inline std::wstring FromUtf8(std::string_view text) { return ToWide(text, CP_UTF8); }
inline std::string ToUtf8(std::wstring_view text) { return ToAnsi(text, CP_UTF8); }
