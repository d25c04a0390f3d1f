#include "base/utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace std::literals;

// Whatever UTF-16 a script can build comes back from its UTF-8 unchanged, lone surrogates too; only a high surrogate
// at the very end waits for a next piece, and a whole text has none.
TEST(Utf8Text, SurvivesARoundTrip) {
    const struct {
        std::wstring_view text;
        std::string_view bytes;
    } cases[] = {
        {L"A\xE9\x20AC", "A\xC3\xA9\xE2\x82\xAC"},
        {L"\xD83D\xDE00", "\xF0\x9F\x98\x80"},
        {L"\xDC00", "\xED\xB0\x80"},
        {L"\xD83Dx", "\xED\xA0\xBDx"},
        {L"a\0b"sv, "a\0b"sv},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ToUtf8(row.text), row.bytes);
        EXPECT_EQ(FromUtf8(row.bytes), row.text);
    }
    EXPECT_EQ(ToUtf8(L"x\xD83D"), "x");
}

TEST(Utf8Text, CarriesAHighSurrogateIntoTheNextPiece) {
    std::string bytes;
    const auto emit = [&](unsigned char byte) { bytes += static_cast<char>(byte); };
    const wchar_t pending = EncodeUtf8(L"x\xD83D", 0, emit);
    EXPECT_EQ(pending, L'\xD83D');
    EXPECT_EQ(EncodeUtf8(L"\xDE00", pending, emit), 0);
    EXPECT_EQ(bytes, "x\xF0\x9F\x98\x80");
}

} // namespace
