// Conversion between UTF-16 and a Windows code page. Embedded nulls are kept; what cannot be converted becomes the
// code page's replacement character. UTF-8 has its own conversions, in base/utf8.h, which come with this header.
#pragma once

#include "base/platform.h"
#include "base/utf8.h"

#include <string>
#include <string_view>

std::wstring ToWide(std::string_view text, UINT codePage = CP_ACP);
std::string ToAnsi(std::wstring_view text, UINT codePage = CP_ACP);
