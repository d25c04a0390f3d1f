#pragma once

#include "engine/values/pure/checked.h"

#include <string_view>

// Whether the whole text matches a Like pattern: `?`, `#`, `*`, `[list]` and `[!list]`. Characters are compared as
// they are, and both strings end at their first NUL. A malformed list is InvalidArgument, but only once the match
// reaches it.
Checked<bool> LikeMatch(std::wstring_view text, std::wstring_view pattern);
