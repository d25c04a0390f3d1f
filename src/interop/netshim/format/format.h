// Values as text, by the format strings of .NET. A malformed one throws a FormatException.
#pragma once

#include "interop/netshim/values/net_value.h"

// As ToString; Nothing is the empty text. Only numbers, dates and enumerations look at the format.
std::wstring FormatValue(const NetValue& value, std::wstring_view format = {});
// As the language's Format function, which also knows names such as "Percent" and "Long Date".
std::wstring FormatWithStyle(const NetValue& value, std::wstring_view style);
// As String.Format: "{" index ["," width] [":" format] "}".
std::wstring FormatComposite(std::wstring_view format, std::span<const NetValue> values);

std::wstring FormatNumber(const VARIANT& number, std::wstring_view format);
std::wstring FormatDate(std::int64_t ticks, std::wstring_view format);
std::wstring FormatTimeSpan(std::int64_t ticks);

// Takes an escaped character or a quoted text off the front of `rest`; no value when there is neither.
std::optional<std::wstring_view> TakeQuoted(std::wstring_view& rest);

std::size_t NumberSize(VARTYPE type);
// The two's complement of a whole number, in the width of its type.
std::uint64_t IntegerBits(const VARIANT& number);
