#include "engine/values/pure/like.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Like, Patterns) {
    const struct {
        const wchar_t* text;
        const wchar_t* pattern;
        bool matches;
        Error error = Error::None;
    } cases[] = {{L"abc", L"a*", true},
                 {L"abc", L"*c", true},
                 {L"abc", L"*b", false},
                 {L"abcbd", L"*b?", true},
                 {L"xya", L"**a", true},
                 {L"", L"*", true},
                 {L"", L"", true},
                 {L"", L"?", false},
                 {L"a", L"", false},
                 {L"a1", L"?#", true},
                 {L"ab", L"?#", false},
                 {L"b", L"[a-c]", true},
                 {L"b", L"[!a-c]", false},
                 {L"-", L"[a-]", true},
                 {L"*", L"[*]", true},
                 {L"]", L"]", true},
                 {L"x", L"[]x", true},
                 {L"a", L"a[]", false},
                 {L"a", L"*[]", false},
                 {L"q", L"[!]", true},
                 {L"b", L"[c-a]", false, Error::InvalidArgument},
                 {L"a", L"[abc", false, Error::InvalidArgument},
                 {L"xb", L"y[c-a]", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.text << " Like " << row.pattern);
        const Checked<bool> result = LikeMatch(row.text, row.pattern);
        EXPECT_EQ(result.value, row.matches);
        EXPECT_EQ(result.error, row.error);
    }
}

TEST(Like, ManyStarsDoNotMultiplyTheWork) {
    std::wstring pattern;
    for (int i = 0; i < 200; ++i) pattern += L"*a";
    EXPECT_FALSE(LikeMatch(std::wstring(400, L'a'), pattern + L"b").value);
}

} // namespace
