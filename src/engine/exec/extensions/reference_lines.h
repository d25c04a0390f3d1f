#pragma once

#include <optional>
#include <string_view>

// What follows "'#Reference " and its blanks; nothing for any other line.
std::optional<std::wstring_view> OV_ReferenceText(std::wstring_view line);
