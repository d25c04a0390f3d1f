// The signatures of built-in routines: the letters that remain, and which parameters may be left out.
#include "builtins/call/builtin_block.h"
#include "builtins/call/builtin_entry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Bit i set: parameter i may be left out; bit 14 stands for every later parameter too.
unsigned OptionalBits(const RoutineSignature& signature) {
    unsigned bits = 0;
    for (int i = 0; i < RoutineSignature::kVariableList; ++i) bits |= signature.isoptional(i) ? 1u << i : 0;
    return bits;
}

TEST(RoutineSignatures, BracketsMarkTheParametersThatMayBeLeftOut) {
    const struct {
        RoutineSignature signature;
        std::string_view letters;
        unsigned optional;
    } cases[] = {
        {"", "", 0},
        {"$#?", "$#?", 0},
        {"S&[&]", "S&&", 0x0004},
        {"SSS[&&]", "SSS&&", 0x0018},
        {"?[$%%]", "?$%%", 0x000E},
        {"[%%%%%%%%%%%%%%%]", "%%%%%%%%%%%%%%%", 0x7FFF},
        {"%[??????????????]", "%??????????????", 0x7FFE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.signature.letters(), c.letters) << c.letters;
        EXPECT_EQ(OptionalBits(c.signature) & ((1u << c.letters.size()) - 1), c.optional) << c.letters;
    }
    const RoutineSignature list = "%[??????????????]";
    EXPECT_TRUE(list.isoptional(100));
}

// Rows of the routine table, each with its letters and optional parameters as the table of routines gives them.
TEST(RoutineSignatures, TheTableGivesEachRoutineItsLettersAndOptionalParameters) {
    const struct {
        Token token;
        std::string_view letters;
        unsigned optional;
    } rows[] = {
        {Token::InStrRev, "SS&", 0x0004},           {Token::Mid, "S&&", 0x0004},
        {Token::Replace, "SSS&&", 0x0018},          {Token::Split, "$$&", 0x0006},
        {Token::Choose, "%??????????????", 0x7FFE},
    };
    const std::span<const BuiltinEntry> entries = BuiltinEntries();
    for (const auto& row : rows) {
        const auto entry = std::ranges::find(entries, row.token, &BuiltinEntry::token);
        ASSERT_NE(entry, entries.end());
        EXPECT_EQ(entry->signature.letters(), row.letters);
        EXPECT_EQ(OptionalBits(entry->signature) & ((1u << row.letters.size()) - 1), row.optional) << row.letters;

        const OV_BuiltinBlock block(*entry, Language::Com);
        for (int i = 0; i < static_cast<int>(row.letters.size()); ++i) {
            EXPECT_EQ(block.argisoptional(i), row.optional >> i & 1 ? ArgMode::Optional : ArgMode::Required)
                << row.letters << " " << i;
        }
    }
}

} // namespace
