// The names that an editor offers: lines of a name, a blank and the letter of its category.
#pragma once

#include <span>
#include <string>

// `prefix` is a namespace, a type, or a type and a member with "|" between them, as the mode in `flags` asks.
std::wstring ListNames(long flags, std::wstring_view prefix, std::span<const std::wstring> imports);
