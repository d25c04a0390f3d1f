#include "engine/values/runtime/value_text.h"

#include <gtest/gtest.h>

namespace {

using namespace std::literals;

TEST(StringLiteral, SpellsWhatCannotStandBetweenQuotes) {
    const struct {
        std::wstring_view text;
        PrintMode mode;
        std::wstring_view expected;
    } cases[] = {{L"", PrintMode::write(), LR"("")"},
                 {L"a\"b", PrintMode::write(), LR"("a""b")"},
                 {L"a\"b", PrintMode::print(), LR"(a"b)"},
                 {L"a\0b"sv, PrintMode::write(), LR"("a" & vbNullChar & "b")"},
                 {L"\0"sv, PrintMode::write(), L"vbNullChar"},
                 {L"a\t", PrintMode::write(), L"\"a\t\""},
                 {L"a\t", PrintMode::display(), LR"x("a" & Chr(9))x"},
                 {L"\t\t\tx", PrintMode::display(), LR"(String(3,9) & "x")"},
                 {L"abcdefgh", PrintMode::display(4), LR"("abcd" & ...)"}};
    for (const auto& row : cases) {
        OV_WStrBuf out;
        RenderStringLiteral(out, row.text, row.mode);
        EXPECT_EQ(out.view(), row.expected);
    }
}

} // namespace
