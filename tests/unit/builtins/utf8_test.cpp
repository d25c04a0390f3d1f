#include "engine/core/strings.h"
#include "engine/links/stream_link.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesWhatItCanAndKeepsAnIncompleteEnd) {
    const struct {
        std::string bytes;
        std::wstring text;
        std::string left = {};
    } cases[] = {{"a\xC3\xA9\xE2\x82\xAC", L"a\xE9\x20AC"},
                 {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
                 {"\x80x\xFFy", L"xy"},
                 {"\xE2\x82x", L"x"},
                 {"\xC1\x81", L"A"},
                 {"\xF7\xBF\xBF\xBF", L"\xFFFD"},
                 {"xyz\xE2\x82", L"xyz", "\xE2\x82"}};
    for (auto row : cases) {
        OV_WStrBuf text;
        const std::size_t left = OV_Utf8Decode(text, row.bytes);
        EXPECT_EQ(std::wstring(text), row.text);
        EXPECT_EQ(row.bytes.substr(0, left), row.left);
    }
}

} // namespace
