#include "base/text_conversion.h"

#include <gtest/gtest.h>

namespace {

using namespace std::literals;

// A text comes out whole whether its bytes match its characters one for one or outnumber them, and goes back the
// same way.
TEST(CodePageText, ConvertsWholeInEveryCodePage) {
    constexpr UINT kWestern = 1252, kJapanese = 932;
    const struct {
        UINT codePage;
        std::wstring_view text;
        std::string_view bytes;
    } cases[] = {
        {kWestern, L"line 12345\r\n", "line 12345\r\n"},
        {kWestern, L"A\xE9\x20AC", "A\xE9\x80"},
        {kWestern, L"a\0b"sv, "a\0b"sv},
        {kJapanese, L"\x3042", "\x82\xA0"},
        {kJapanese, L"a\x3042z\x3044", "a\x82\xA0z\x82\xA2"},
        {CP_UTF8, L"\x20AC!", "\xE2\x82\xAC!"},
        {CP_UTF8, L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ToAnsi(row.text, row.codePage), row.bytes) << row.codePage;
        EXPECT_EQ(ToWide(row.bytes, row.codePage), row.text) << row.codePage;
    }
    EXPECT_EQ(ToAnsi(L"", kJapanese), "");
    // What the code page lacks becomes its replacement character, one for each character.
    EXPECT_EQ(ToAnsi(L"x\x3042y", kWestern), "x?y");
}

} // namespace
