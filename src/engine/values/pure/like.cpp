#include "engine/values/pure/like.h"

namespace {

// list = ["!"] { character ["-" character] } "]", after the opening bracket. Consumes it.
Checked<bool> MatchList(wchar_t character, std::wstring_view& pattern) {
    const bool negated = pattern.starts_with(L'!');
    if (negated) pattern.remove_prefix(1);
    bool found = false;
    while (!pattern.starts_with(L']')) {
        if (pattern.empty()) return Error::InvalidArgument;
        const bool range = pattern.size() > 2 && pattern[1] == L'-' && pattern[2] != L']';
        const wchar_t first = pattern[0];
        const wchar_t last = range ? pattern[2] : first;
        if (last < first) return Error::InvalidArgument;
        found |= character >= first && character <= last;
        pattern.remove_prefix(range ? 3 : 1);
    }
    pattern.remove_prefix(1);
    return found != negated;
}

// Consumes one element of the pattern, which is no star, and the character it matches.
Checked<bool> MatchElement(std::wstring_view& text, std::wstring_view& pattern) {
    if (pattern.starts_with(L"[]")) {
        pattern.remove_prefix(2);
        return true;
    }
    const wchar_t character = text.front();
    const wchar_t element = pattern.front();
    text.remove_prefix(1);
    pattern.remove_prefix(1);
    switch (element) {
    case L'?': return true;
    case L'#': return character >= L'0' && character <= L'9';
    case L'[': return MatchList(character, pattern);
    default: return character == element;
    }
}

} // namespace

// What stands between two stars has a fixed length, so its earliest match is never worse than a later one: only the
// last star ever has to take more.
Checked<bool> LikeMatch(std::wstring_view text, std::wstring_view pattern) {
    text = text.substr(0, text.find(L'\0'));
    pattern = pattern.substr(0, pattern.find(L'\0'));
    bool afterStar = false;
    std::wstring_view retryText, retryPattern;
    while (!text.empty()) {
        if (pattern.starts_with(L'*')) {
            pattern.remove_prefix(1);
            if (pattern.empty()) return true;
            afterStar = true;
            retryText = text;
            retryPattern = pattern;
            continue;
        }
        const Checked<bool> matched = pattern.empty() ? false : MatchElement(text, pattern);
        if (matched.value) continue;
        if (!matched.ok() || !afterStar) return matched;
        retryText.remove_prefix(1);
        text = retryText;
        pattern = retryPattern;
    }
    return pattern.find_first_not_of(L'*') == pattern.npos;
}
