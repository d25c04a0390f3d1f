#include "engine/exec/core/error_location.h"

#include <gtest/gtest.h>

namespace {

TEST(ErrorLocation, IsTheFirstWellFormedCallStackLineOfTheText) {
    for (const std::wstring_view text : {
             L"Boom.\r\n[Module1|Main# 12]  x = a(1) # 2",
             L"Boom.\r\n[Module1|Caption|Class1.Run#12]x = a(1) # 2\r\n[Outer|Main#  3] Run",
         }) {
        const auto [message, location] = SplitErrorText(text);
        EXPECT_EQ(message, L"Boom.");
        ASSERT_TRUE(location);
        EXPECT_EQ(location->module, L"Module1");
        EXPECT_EQ(location->line, 12);
        EXPECT_EQ(location->linetext, L"x = a(1) # 2");
    }
}

TEST(ErrorLocation, LeavesAnyOtherTextWhole) {
    for (const std::wstring_view text : {L"Boom.", L"a\r\n[note]", L"a\r\n[m|p#0] x", L"a\r\n[m|p#12", L"[m|p#12] x"}) {
        const auto [message, location] = SplitErrorText(text);
        EXPECT_EQ(message, text);
        EXPECT_FALSE(location);
    }
}

TEST(ErrorDescription, WritesLargeNumbersInHexadecimal) {
    EXPECT_EQ(ErrorDescription(Error::Overflow, L"Overflow."), L"(10062) Overflow.");
    EXPECT_EQ(ErrorDescription(static_cast<Error>(-2147220991), L"wide"), L"(&H80040201) wide");
}

} // namespace
