#include "engine/values/bstr_append.h"

#include "base/bstr.h"

#include <gtest/gtest.h>

namespace {

TEST(BstrAppend, LeavesAnOrdinaryBstrAndRarelyGrowsIt) {
    Bstr text;
    std::wstring expected;
    std::uint32_t capacity = 0;
    int growths = 0;
    for (int round = 0; round < 100000; ++round) {
        const wchar_t letter = static_cast<wchar_t>(L'a' + round % 26);
        const std::uint32_t now = OV_AppendBstr(*text.address(), &letter, sizeof letter);
        growths += std::exchange(capacity, now) != now;
        expected += letter;
    }
    EXPECT_EQ(text.view(), expected);
    EXPECT_EQ(text.c_str(), expected);
    EXPECT_LT(growths, 20);
}

TEST(BstrAppend, ReadsItsOwnTextAfterTheBlockHasMoved) {
    Bstr text(L"abc");
    std::wstring expected = L"abc";
    for (int round = 0; round < 18; ++round) {
        OV_AppendBstr(*text.address(), text.get(), text.byteLength());
        expected += expected;
    }
    EXPECT_EQ(text.view(), expected);
}

TEST(BstrAppend, JoinsOddNumbersOfBytes) {
    Bstr text = Bstr::fromBytes("abc", 3);
    OV_AppendBstr(*text.address(), "de", 2);
    EXPECT_EQ(text.byteLength(), 5U);
    EXPECT_STREQ(reinterpret_cast<const char*>(text.get()), "abcde");
}

} // namespace
