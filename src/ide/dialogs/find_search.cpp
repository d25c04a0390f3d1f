/*
 * Finds the find text in plain text for one search step and builds what Replace All puts in its
 * place. A `FindMatcher` holds the find text, upper-cased once when case is ignored, and the
 * searches and the replacement test positions through it. `FindOccurrence` picks a direction,
 * takes the nearest occurrence from the selection and only then tests it against the range; no
 * further one is tried. Nothing is kept between calls.
 */
#include "ide/dialogs/find_search.h"

#include "base/platform.h"

namespace ide {

std::wstring UpperCaseText(std::wstring_view text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const LCID locale = GetThreadLocale();
    // The length is asked for first because it may differ from the source's; the source is passed
    // with its size, so no terminating null is counted. If the call fails, the text comes back
    // unchanged.
    const int length = LCMapStringW(locale, LCMAP_UPPERCASE, text.data(), size, nullptr, 0);
    if (length <= 0) return std::wstring(text);
    std::wstring upper(static_cast<std::size_t>(length), L'\0');
    LCMapStringW(locale, LCMAP_UPPERCASE, text.data(), size, upper.data(), length);
    return upper;
}

FindMatcher::FindMatcher(std::wstring_view find, bool matchCase)
    : find_(matchCase ? std::wstring(find) : UpperCaseText(find)), matchCase_(matchCase) {}

bool FindMatcher::MatchesAt(std::wstring_view text, std::size_t position) const {
    if (find_.empty()) return position <= text.size();
    if (position > text.size()) return false;
    if (matchCase_) return text.substr(position).starts_with(find_);
    // The piece has the find text's length before upper-casing; its upper case must equal the find text's.
    const std::wstring_view piece = text.substr(position, find_.size());
    if (piece.size() < find_.size()) return false;
    return UpperCaseText(piece) == find_;
}

bool IsOccurrence(std::wstring_view selected, const FindMatcher& matcher) {
    return !selected.empty() && selected.size() == matcher.Length() && matcher.MatchesAt(selected, 0);
}

namespace {

std::optional<std::size_t> FirstMatchFrom(std::wstring_view text, const FindMatcher& matcher, std::size_t from) {
    for (std::size_t p = from; p + matcher.Length() <= text.size(); ++p)
        if (matcher.MatchesAt(text, p)) return p;
    return std::nullopt;
}

std::optional<std::size_t> SearchDown(std::wstring_view text, const FindMatcher& matcher, const SearchRequest& r) {
    const std::size_t n = matcher.Length();
    std::size_t s = r.selectionStart;
    for (;;) {
        const std::optional<std::size_t> found = FirstMatchFrom(text, matcher, s);
        if (!found) return std::nullopt;
        // Only an occurrence the selection covers is passed over; one merely at the caret is taken.
        const bool selected = r.skipCurrent && *found == s && r.selectionEnd > s && s + n <= r.selectionEnd;
        if (!selected) return found;
        // Adjacent occurrences inside the selection are passed over one by one: with "ab" in
        // "ababab" and 0 to 4 selected, 0 and 2 are skipped and 4 is taken. The step of 1 keeps
        // the loop moving for an empty find text.
        s += n ? n : 1;
    }
}

std::optional<std::size_t> SearchUp(std::wstring_view text, const FindMatcher& matcher, const SearchRequest& r) {
    const std::size_t n = matcher.Length();
    if (r.selectionEnd < n) return std::nullopt;
    // The first position tried lets a match end exactly at the selection end: end 5 and length 2
    // start at 3. Decrementing inside the test lets position 0 be tried before the unsigned
    // counter would wrap.
    for (std::size_t p = r.selectionEnd - n + 1; p-- > 0;) {
        if (!matcher.MatchesAt(text, p)) continue;
        const bool selected =
            r.skipCurrent && r.selectionEnd > r.selectionStart && p >= r.selectionStart && p + n == r.selectionEnd;
        if (!selected) return p;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> FindOccurrence(std::wstring_view text, const FindMatcher& matcher,
                                          const SearchRequest& request) {
    if (text.empty()) return std::nullopt;
    const std::optional<std::size_t> found =
        request.down ? SearchDown(text, matcher, request) : SearchUp(text, matcher, request);
    if (!found) return std::nullopt;
    if (*found < request.rangeStart || *found + matcher.Length() > request.rangeEnd) return std::nullopt;
    return found;
}

ReplaceAllResult ReplaceAllIn(std::wstring_view piece, const FindMatcher& matcher, std::wstring_view replacement) {
    ReplaceAllResult result;
    const std::size_t n = matcher.Length();
    if (n == 0) return result;
    std::size_t kept = 0;
    for (std::size_t p = 0; p + n <= piece.size();) {
        if (!matcher.MatchesAt(piece, p)) {
            ++p;
            continue;
        }
        result.text.append(piece.substr(kept, p - kept));
        result.text.append(replacement);
        ++result.count;
        p += n;
        kept = p;
    }
    // Text after the last occurrence is in neither field: "aa" in "aaa" gives count 1 and
    // replacedLength 2, so the caller must keep the final "a" itself.
    result.replacedLength = kept;
    return result;
}

} // namespace ide
