// The search behind Find and Replace, on plain text: where the find text occurs, which occurrence a search from the
// selection takes, and what Replace All makes of a piece of text. Positions are character offsets in the editor's
// text, CR LF counting as two.
//
// Without match-case, each compared piece of the text is upper-cased on its own with the thread locale's mapping:
// upper-casing the whole text could change its length and shift every later position.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ide {

// The text compared at a position. An empty find text matches everywhere.
class FindMatcher {
public:
    FindMatcher(std::wstring_view find, bool matchCase);
    bool MatchesAt(std::wstring_view text, std::size_t position) const;
    std::size_t Length() const { return find_.size(); }

private:
    std::wstring find_;
    bool matchCase_;
};

// Upper-cases with the thread locale's mapping; the result may differ in length.
std::wstring UpperCaseText(std::wstring_view text);

struct SearchRequest {
    std::size_t selectionStart = 0; // lower end of the editor's selection
    std::size_t selectionEnd = 0;   // higher end
    std::size_t rangeStart = 0;
    std::size_t rangeEnd = 0; // already resolved: the text length for "to the end"
    bool down = true;
    bool skipCurrent = false; // an occurrence selected now is passed over
};

// The occurrence a search takes, or none. Down: the first at or after the selection start; up: the last that ends
// at or before the selection end. It must lie wholly within the range; the search never wraps.
std::optional<std::size_t> FindOccurrence(std::wstring_view text, const FindMatcher& matcher,
                                          const SearchRequest& request);

// Whether the selected text is exactly one occurrence.
bool IsOccurrence(std::wstring_view selected, const FindMatcher& matcher);

struct ReplaceAllResult {
    int count = 0;
    std::size_t replacedLength = 0; // of the piece, up to the end of the last occurrence replaced
    std::wstring text;              // what those characters become
};

// Every non-overlapping occurrence, left to right. An empty find text replaces nothing.
ReplaceAllResult ReplaceAllIn(std::wstring_view piece, const FindMatcher& matcher, std::wstring_view replacement);

} // namespace ide
