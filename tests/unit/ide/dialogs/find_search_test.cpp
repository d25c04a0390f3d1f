// Which occurrence a search takes from a selection, within a range, in both directions, and what Replace All makes.
#include "ide/dialogs/find_search.h"

#include <gtest/gtest.h>

namespace {

using ide::FindMatcher;
using ide::FindOccurrence;
using ide::SearchRequest;

// The largest size_t stands for "nothing found", as no occurrence can begin there; 0 would not do,
// being a real position.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The occurrences begin at 0, 10 and 20, and each is seven long. Range ends are exclusive: the one
// at 10 ends at 17, so it fits a range up to 17 but not one up to 16. Skipping matters only when
// something is selected; a bare caret at 0 still gets the occurrence at 0.
TEST(FindSearch, TakesTheOccurrenceTheSelectionCalls) {
    //                             0         1         2         3
    //                             0123456789012345678901234567890123
    const std::wstring_view text = L"Counter = counter + COUNTER";
    const std::wstring_view two = L"a = ab";
    struct Case {
        std::wstring_view text, find;
        bool matchCase, down, skip;
        std::size_t selStart, selEnd, rangeStart, rangeEnd, expected;
        const char* what;
    } cases[] = {
        {text, L"counter", false, true, true, 0, 0, 0, 27, 0, "caret at the start of one: it is found"},
        {text, L"counter", false, true, true, 0, 7, 0, 27, 10, "the selected one is passed over"},
        {text, L"counter", true, true, true, 0, 7, 0, 27, 10, "match case"},
        {text, L"COUNTER", true, true, false, 11, 11, 0, 27, 20, "match case skips other cases"},
        {text, L"counter", false, true, false, 21, 21, 0, 27, kNone, "never wraps past the end"},
        {text, L"COUNTER", false, true, false, 20, 20, 20, 27, 20, "one ending exactly at the range end"},
        {text, L"counter", false, true, false, 1, 1, 1, 16, kNone, "one running past the range end"},
        {text, L"counter", false, false, false, 17, 17, 0, 17, 10, "up: one ending exactly at the caret"},
        {text, L"counter", false, false, true, 10, 17, 0, 27, 0, "up: the selected one is passed over"},
        {text, L"counter", false, false, false, 5, 5, 0, 5, kNone, "up: never wraps past the start"},
        {text, L"counter", false, false, false, 27, 27, 5, 27, 20, "up from the end: the last"},
        {two, L"a", false, true, true, 0, 1, 0, 6, 4, "a one-character selection"},
        {L"", L"x", false, true, false, 0, 0, 0, 0, kNone, "empty text"},
    };
    for (const Case& c : cases) {
        SearchRequest request;
        request.selectionStart = c.selStart;
        request.selectionEnd = c.selEnd;
        request.rangeStart = c.rangeStart;
        request.rangeEnd = c.rangeEnd;
        request.down = c.down;
        request.skipCurrent = c.skip;
        // The result is optional, and value_or turns a miss into kNone so that hits and misses
        // share one expected column.
        const auto found = FindOccurrence(c.text, FindMatcher(c.find, c.matchCase), request);
        EXPECT_EQ(found.value_or(kNone), c.expected) << c.what;
    }
}

// The lengths must agree as well as the letters, so neither a longer text that begins with the
// find text nor a part of it counts. An empty selection is no occurrence even of an empty find
// text.
TEST(FindSearch, AnOccurrenceIsTheWholeSelection) {
    const FindMatcher matcher(L"Counter", false);
    EXPECT_TRUE(ide::IsOccurrence(L"COUNTER", matcher));
    EXPECT_FALSE(ide::IsOccurrence(L"Counter = 1", matcher));
    EXPECT_FALSE(ide::IsOccurrence(L"Count", matcher));
    EXPECT_FALSE(ide::IsOccurrence(L"", FindMatcher(L"", false)));
    EXPECT_FALSE(ide::IsOccurrence(L"counter", FindMatcher(L"Counter", true)));
}

TEST(FindSearch, CaseIsFoldedPerComparedPiece) {
    // Letters beyond ASCII fold too, and a piece never reaches past the text.
    const FindMatcher matcher(L"\u00e9t\u00e9", false);
    EXPECT_TRUE(matcher.MatchesAt(L"L'\u00c9T\u00c9", 2));
    // Only two characters are left from position 2 where three are needed, so this is a mismatch
    // and nothing behind the text is compared.
    EXPECT_FALSE(matcher.MatchesAt(L"L'\u00c9T", 2));
    // An empty find text matches even at the very end. Code that loops over matches has to turn it
    // away first, or it would match everywhere without moving on.
    EXPECT_TRUE(FindMatcher(L"", false).MatchesAt(L"abc", 3));
}

TEST(FindSearch, ReplaceAllTakesEachOccurrenceOnce) {
    const FindMatcher matcher(L"aa", false);
    // After the match at 0 the search goes on at 2, so the third a is not paired with the second.
    // The next match is AA at 5, which ends at 7: the result replaces just those seven characters,
    // and " b" is not part of it.
    const ide::ReplaceAllResult result = ide::ReplaceAllIn(L"aaa xAA b", matcher, L"long");
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(result.replacedLength, 7u); // the piece after its last occurrence is left alone
    EXPECT_EQ(result.text, L"longa xlong");

    EXPECT_EQ(ide::ReplaceAllIn(L"abc", FindMatcher(L"x", false), L"y").count, 0);
    EXPECT_EQ(ide::ReplaceAllIn(L"abc", FindMatcher(L"", false), L"y").count, 0);
}

} // namespace
