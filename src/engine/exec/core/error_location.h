// An error that passes from a script to an outside caller and back keeps its origin in its text, as a further line:
//
//     message CR LF [module|procedure#  12] source text
#pragma once

#include "engine/core/error_codes.h"

#include <optional>
#include <string>
#include <string_view>

struct ErrorLocation {
    std::wstring_view module;
    int line = 0;
    std::wstring_view linetext;
};

struct ErrorTextParts {
    std::wstring_view message;
    std::optional<ErrorLocation> location;
};

// The first location is the error's origin. Without a well-formed one, the whole text is the message.
ErrorTextParts SplitErrorText(std::wstring_view text);

// "(10062) Overflow." or "(&H80004005) message"
std::wstring ErrorDescription(Error number, std::wstring_view message);
