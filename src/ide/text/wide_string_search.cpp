// Searches and counts over a WideString. A double quote toggles the in-string state, so a doubled quote inside a
// string toggles twice and keeps it; the quote-aware searches count quotes from where they start (backward: from the
// position) and rely on the caller to start outside a string.
#include "ide/text/ident_chars.h"
#include "ide/text/wide_string.h"

#include <algorithm>

namespace ide {

namespace {

constexpr wchar_t kStringQuote = L'"';

bool InSet(std::wstring_view set, wchar_t unit) { return set.find(unit) != std::wstring_view::npos; }

} // namespace

// Forward

std::size_t WideString::FindChar(wchar_t unit, std::size_t start) const {
    if (unit == L'\0' || start >= text_.size()) return kNoIndex;
    return text_.find(unit, start);
}

std::size_t WideString::Find(TextRef text, std::size_t start) const {
    if (start >= text_.size()) return kNoIndex;
    return text_.find(text.view(), start);
}

std::size_t WideString::FindAnyOf(TextRef set, std::size_t start) const {
    if (set.empty() || start >= text_.size()) return kNoIndex;
    return text_.find_first_of(set.view(), start);
}

std::size_t WideString::SkipChar(wchar_t unit, std::size_t start) const {
    if (start >= text_.size()) return kNoIndex;
    return text_.find_first_not_of(unit, start);
}

std::size_t WideString::SkipAnyOf(TextRef set, std::size_t start) const {
    if (start >= text_.size()) return kNoIndex;
    return text_.find_first_not_of(set.view(), start);
}

std::size_t WideString::SkipBlanks(std::size_t start) const { return SkipAnyOf(L" \t", start); }

std::size_t WideString::FindCharOutsideQuotes(wchar_t unit, std::size_t start) const {
    if (unit == L'\0') return kNoIndex;
    bool inString = false;
    for (std::size_t i = start; i < text_.size(); ++i) {
        if (!inString && text_[i] == unit) return i;
        if (text_[i] == kStringQuote) inString = !inString;
    }
    return kNoIndex;
}

std::size_t WideString::FindCharAtDepthZero(wchar_t unit, std::size_t start) const {
    if (unit == L'\0') return kNoIndex;
    bool inString = false;
    int depth = 0;
    for (std::size_t i = start; i < text_.size(); ++i) {
        const wchar_t at = text_[i];
        if (!inString) {
            if (at == unit && depth == 0) return i;
            if (at == L'(') ++depth;
            if (at == L')' && --depth < 0) return kNoIndex;
        }
        if (at == kStringQuote) inString = !inString;
    }
    return kNoIndex;
}

std::size_t WideString::FindOutsideQuotes(TextRef text, std::size_t start) const {
    bool inString = false;
    for (std::size_t i = start; i < text_.size(); ++i) {
        if (!inString && View().substr(i).starts_with(text.view())) return i;
        if (text_[i] == kStringQuote) inString = !inString;
    }
    return kNoIndex;
}

std::size_t WideString::FindAnyOfOutsideQuotes(TextRef set, std::size_t start) const {
    bool inString = false;
    for (std::size_t i = start; i < text_.size(); ++i) {
        if (!inString && InSet(set.view(), text_[i])) return i;
        if (text_[i] == kStringQuote) inString = !inString;
    }
    return kNoIndex;
}

std::size_t WideString::SkipAnyOfOutsideQuotes(TextRef set, std::size_t start) const {
    bool inString = false;
    for (std::size_t i = start; i < text_.size(); ++i) {
        if (!inString && !InSet(set.view(), text_[i])) return i;
        if (text_[i] == kStringQuote) inString = !inString;
    }
    return kNoIndex;
}

std::size_t WideString::FindClosingParen(std::size_t start) const {
    const std::size_t open = FindCharOutsideQuotes(L'(', start);
    if (open == kNoIndex) return kNoIndex;
    bool inString = false;
    int depth = 0;
    for (std::size_t i = open; i < text_.size(); ++i) {
        const wchar_t at = text_[i];
        if (at == kStringQuote) inString = !inString;
        if (inString) continue;
        if (at == L'(') ++depth;
        if (at == L')' && --depth == 0) return i;
    }
    return kNoIndex;
}

std::size_t WideString::SkipOccurrences(std::size_t n, TextRef text, std::size_t start) const {
    if (start >= text_.size()) return kNoIndex;
    if (text.empty()) return start;
    for (; n > 0; --n) {
        const std::size_t found = text_.find(text.view(), start);
        if (found == std::wstring::npos) return kNoIndex;
        start = found + text.size();
    }
    return start;
}

// Backward

std::size_t WideString::ReverseFindChar(wchar_t unit, std::size_t before) const {
    before = std::min(before, text_.size());
    if (unit == L'\0' || before == 0) return kNoIndex;
    return text_.find_last_of(unit, before - 1);
}

std::size_t WideString::ReverseFindAnyOf(TextRef set, std::size_t before) const {
    before = std::min(before, text_.size());
    if (set.empty() || before == 0) return kNoIndex;
    return text_.find_last_of(set.view(), before - 1);
}

std::size_t WideString::ReverseFindCharOutsideQuotes(wchar_t unit, std::size_t before) const {
    if (unit == L'\0') return kNoIndex;
    bool inString = false;
    for (std::size_t i = std::min(before, text_.size()); i-- > 0;) {
        if (!inString && text_[i] == unit) return i;
        if (text_[i] == kStringQuote) inString = !inString;
    }
    return kNoIndex;
}

std::size_t WideString::ReverseFindAnyOfOutsideQuotes(TextRef set, std::size_t before) const {
    bool inString = false;
    for (std::size_t i = std::min(before, text_.size()); i-- > 0;) {
        if (!inString && InSet(set.view(), text_[i])) return i;
        if (text_[i] == kStringQuote) inString = !inString;
    }
    return kNoIndex;
}

std::size_t WideString::FindOpeningParen(std::size_t before) const {
    bool inString = false;
    int level = 0;
    for (std::size_t i = std::min(before, text_.size()); i-- > 0;) {
        const wchar_t at = text_[i];
        if (at == kStringQuote) inString = !inString;
        if (inString) continue;
        if (at == L')') ++level;
        if (at == L'(' && --level < 0) return i;
    }
    return kNoIndex;
}

std::size_t WideString::BlankRunStartBefore(std::size_t before) const {
    std::size_t i = std::min(before, text_.size());
    while (i > 0 && IsBlankOrTab(text_[i - 1])) --i;
    return i;
}

std::size_t WideString::CharRunStartBefore(wchar_t unit, std::size_t before) const {
    std::size_t i = std::min(before, text_.size());
    while (i > 0 && text_[i - 1] == unit) --i;
    return i;
}

std::size_t WideString::NameStartBefore(std::size_t before) const {
    const std::size_t p = std::min(before, text_.size());
    if (p == 0) return p;
    const wchar_t last = text_[p - 1];
    if (last == L'[') return p - 1;
    if (last == L']') {
        const std::size_t open = ReverseFindChar(L'[', p - 1);
        return open == kNoIndex ? p : open;
    }
    // Inside a [bracketed] name when the nearest bracket before the position opens one.
    const std::size_t bracket = ReverseFindAnyOf(L"[]", p);
    if (bracket != kNoIndex && text_[bracket] == L'[') return bracket;
    if (!IsIdentPart(last)) return p;
    std::size_t start = p - 1;
    while (start > 0 && IsIdentPart(text_[start - 1])) --start;
    return start;
}

// Counting and state

std::size_t WideString::CountChar(wchar_t unit, std::size_t from, std::size_t to) const {
    to = std::min(to, text_.size());
    if (from >= to) return 0;
    return static_cast<std::size_t>(std::count(text_.begin() + from, text_.begin() + to, unit));
}

std::size_t WideString::CountCharOutsideQuotes(wchar_t unit, std::size_t from, std::size_t to) const {
    to = std::min(to, text_.size());
    bool inString = false;
    std::size_t count = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (!inString && text_[i] == unit) ++count;
        if (text_[i] == kStringQuote) inString = !inString;
    }
    return count;
}

std::size_t WideString::CountText(TextRef text) const {
    if (text.empty()) return 0;
    std::size_t count = 0;
    for (std::size_t at = text_.find(text.view()); at != std::wstring::npos; at = text_.find(text.view(), at)) {
        ++count;
        at += text.size();
    }
    return count;
}

std::size_t WideString::CountOutsideQuotes(TextRef text) const {
    if (text.empty()) return 0;
    std::size_t count = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text_.size();) {
        if (!inString && View().substr(i).starts_with(text.view())) {
            // The quotes inside a match count too, so that the state after it is right.
            for (std::size_t k = i; k < i + text.size(); ++k) inString ^= text_[k] == kStringQuote;
            i += text.size();
            ++count;
            continue;
        }
        if (text_[i++] == kStringQuote) inString = !inString;
    }
    return count;
}

int WideString::ParenDepthAt(std::size_t n) const {
    n = std::min(n, text_.size());
    bool inString = false;
    int depth = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t at = text_[i];
        if (at == kStringQuote) inString = !inString;
        if (inString) continue;
        if (at == L'(') ++depth;
        if (at == L')') --depth;
    }
    return depth;
}

int WideString::QuoteStateAt(std::size_t n) const {
    n = std::min(n, text_.size());
    bool inString = false;
    for (std::size_t i = 0; i < n; ++i) {
        if (text_[i] == kStringQuote) inString = !inString;
        if (!inString && text_[i] == L'\'') return -1;
    }
    return inString ? 1 : 0;
}

bool WideString::IsName() const { return !text_.empty() && SkipName(0) == kNoIndex; }

} // namespace ide
