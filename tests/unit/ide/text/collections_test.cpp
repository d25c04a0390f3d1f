#include "ide/text/ident_chars.h"
#include "ide/text/string_builder.h"
#include "ide/text/string_map.h"
#include "ide/text/word_set.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::literals;
using ide::StringBuilder;
using ide::WideString;

namespace {

TEST(IdeTextStringBuilder, NumbersAreWrittenInTheirRadixAndField) {
    struct Case {
        std::int32_t value;
        int radix;
        int width;
        std::wstring_view text;
    };
    const Case cases[] = {
        {7, 10, -3, L"007"},
        {12345, 10, 2, L"12345"},
        {255, 16, 0, L"ff"},
        {-1, 16, 0, L"ffffffff"},
        {-42, 10, 0, L"-42"},
        {5, 10, 4, L"   5"},
        {-5, 10, -4, L"00-5"},
        {1, 10, -20, L"0000000000000001"},
        {INT32_MIN, 10, 0, L"-2147483648"},
        {35, 36, 0, L"z"},
        {5, 2, 0, L"101"},
        {0, 10, 0, L"0"},
    };
    for (const Case& test : cases) {
        StringBuilder builder;
        builder.Append(L"<");
        builder.AppendNumber(test.value, test.radix, test.width);
        EXPECT_EQ(builder.View().substr(1), test.text) << test.value << " " << test.radix << " " << test.width;
    }
}

TEST(IdeTextStringBuilder, TheBufferGrowsByDoublingAndOneMore) {
    StringBuilder builder;
    EXPECT_EQ(builder.Capacity(), 0u);
    builder.Append(nullptr);
    EXPECT_EQ(builder.Capacity(), 0u) << "Nothing appended, nothing allocated.";
    builder.Append(std::wstring(125, L'a'));
    EXPECT_EQ(builder.Capacity(), 126u);
    builder.AppendChar(L'b');
    EXPECT_EQ(builder.Capacity(), 253u) << "The text and its terminator no longer fit in 126.";
    builder.Append(std::wstring(300, L'c'));
    EXPECT_EQ(builder.Capacity(), 507u);
    EXPECT_EQ(builder.Length(), 426u);
    EXPECT_EQ(builder.Text()[builder.Length()], L'\0');

    // A piece of its own text survives the move to a larger block.
    builder.AppendN(builder.View(), 1000);
    EXPECT_EQ(builder.Length(), 852u);
    EXPECT_EQ(builder.View().substr(426, 126), std::wstring(125, L'a') + L'b');
}

TEST(IdeTextStringBuilder, EditsKeepTheTextTerminatedAtItsLength) {
    StringBuilder builder;
    builder.AppendN(L"abcdef", 3);
    builder.AppendN(L"de", 9);
    StringBuilder other;
    other.AppendChar(L'!');
    builder.AppendBuilder(other);
    EXPECT_EQ(builder.View(), L"abcde!"sv);
    builder.DropLast();
    builder.SetLengthAtMost(9);
    EXPECT_EQ(builder.View(), L"abcde"sv);
    builder.SetLengthAtMost(2);
    EXPECT_STREQ(builder.Text(), L"ab");
    builder.Append(L"x");
    EXPECT_EQ(builder.View(), L"abx"sv);

    builder.Append(L"-y-z");
    builder.ReplaceFirst(L"-", L"+");
    EXPECT_EQ(builder.View(), L"abx+y-z"sv);
    EXPECT_EQ(builder.Capacity(), 7u);

    const WideString taken = builder.Detach();
    EXPECT_EQ(taken, L"abx+y-z"sv);
    EXPECT_EQ(builder.Length(), 0u);
    EXPECT_EQ(builder.Capacity(), 0u);
    builder.DropLast();
    EXPECT_STREQ(builder.Text(), L"");
    builder.Append(L"again");
    builder.Reset();
    EXPECT_EQ(builder.Length(), 0u);
    EXPECT_EQ(builder.Capacity(), 0u);
}

TEST(IdeTextStringMap, KeysIgnoreCaseAndKeepTheirPlace) {
    ide::StringMap map;
    EXPECT_EQ(map.Set(L"Width", L"1"), 0);
    EXPECT_EQ(map.Set(L"Height", L"2"), 1);
    EXPECT_EQ(map.Set(L"WIDTH", L"3"), 0);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(map.Set(std::to_wstring(i), L"n"), i + 2);
    EXPECT_EQ(map.Count(), 12u);
    EXPECT_EQ(map.Get(L"width"), L"3"sv);
    EXPECT_EQ(map.KeyAt(0), L"Width"sv) << "The key keeps the spelling it was first given.";
    EXPECT_EQ(map.KeyAt(11), L"9"sv);
    EXPECT_EQ(map.Get(L"Depth", L"none"), L"none"sv);
    EXPECT_TRUE(map.Get(L"Depth").IsEmpty());
    EXPECT_EQ(map.KeyAt(12, L"none"), L"none"sv);
    EXPECT_EQ(map.IndexOf(L"HEIGHT"), 1);
    EXPECT_EQ(map.IndexOf(L"Depth"), -1);
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_EQ(map.IndexOf(L"Width"), -1);
}

TEST(IdeTextStringMap, ArraysPopFromTheFront) {
    ide::StringArray queue;
    for (const wchar_t* text : {L"a", L"b", L"c", L"d", L"e"}) EXPECT_TRUE(queue.Add(text));
    EXPECT_EQ(queue.PopFront(), L"a"sv);
    EXPECT_EQ(queue.Count(), 4u);
    EXPECT_EQ(queue[0], L"b"sv);
    queue.Clear();
    EXPECT_TRUE(queue.PopFront().IsEmpty());
}

class IdeTextWordSet : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
};

TEST_F(IdeTextWordSet, WordsAreFoundAsTheListWritesThem) {
    const ide::WordSet set(L"Dim End If ");
    EXPECT_EQ(set.Count(), 3);
    EXPECT_STREQ(set.Find(L"end"), L"End");
    EXPECT_STREQ(set.Find(L"IF("), L"If") << "The name ends where a name cannot go on.";
    EXPECT_STREQ(set.Find(L"dim x"), L"Dim");
    EXPECT_EQ(set.Find(L"ENDIF"), nullptr);
    EXPECT_EQ(set.Find(L"En"), nullptr);
    EXPECT_EQ(set.Find(L"(If"), nullptr);
    EXPECT_EQ(set.Find(nullptr), nullptr);
    EXPECT_STREQ(ide::WordSet(L"\u00c9t\u00e9 ").Find(L"\u00e9T\u00c9"), L"\u00c9t\u00e9");

    const ide::WordSet unterminated(L"Dim End If");
    EXPECT_EQ(unterminated.Count(), 2);
    EXPECT_EQ(unterminated.Find(L"If"), nullptr) << "Text after the last blank is no word.";
    EXPECT_STREQ(unterminated.Find(L"End"), L"End");
}

TEST_F(IdeTextWordSet, ADuplicateIsEnteredOnceAndListedTwice) {
    const ide::WordSet set(L"Dim dim .Count End ");
    EXPECT_STREQ(set.Find(L"DIM"), L"Dim");
    EXPECT_STREQ(set.Find(L".count"), L".Count");
    StringBuilder lines;
    set.AppendWords(lines, L" B\r\n");
    EXPECT_EQ(lines.View(), L"Dim B\r\ndim B\r\n.Count B\r\nEnd B\r\n"sv);

    for (const ide::WordSet& empty : {ide::WordSet(L""), ide::WordSet(nullptr), ide::WordSet()}) {
        EXPECT_EQ(empty.Count(), 0);
        EXPECT_EQ(empty.Find(L"Dim"), nullptr);
        StringBuilder none;
        empty.AppendWords(none, L" B\r\n");
        EXPECT_EQ(none.Length(), 0u);
    }
}

// Words that join names with '-' or '.' are found whole; where the list has no such word the name alone is.
TEST_F(IdeTextWordSet, WordsJoiningNamesWithADashOrADotAreFound) {
    const ide::WordSet set(L"OVB-COM OVB.NET Debug Print ");
    struct Case {
        const wchar_t* text;
        const wchar_t* found;
    };
    const Case cases[] = {
        {L"ovb-com", L"OVB-COM"}, {L"OVB.NET\"", L"OVB.NET"}, {L"OVB", nullptr},      {L"OVB-", nullptr},
        {L"ovb-net", nullptr},    {L"Debug.Print", L"Debug"}, {L"print-x", L"Print"},
    };
    for (const Case& c : cases) {
        const wchar_t* found = set.Find(c.text);
        if (c.found)
            EXPECT_STREQ(found, c.found) << c.text;
        else
            EXPECT_EQ(found, nullptr) << c.text;
    }
}

TEST_F(IdeTextWordSet, LookupsHashTheCallersBuffer) {
    std::size_t length = 99;
    EXPECT_EQ(ide::WordSet::HashWord(L"AB+", &length), std::size_t{('A' & 31) + ('B' & 31) * 16});
    EXPECT_EQ(length, 2u);
    EXPECT_EQ(ide::WordSet::HashWord(L".NE.T", &length), std::size_t{('.' & 31) + ('N' & 31) * 16 + ('E' & 31)});
    EXPECT_EQ(length, 3u) << "Only a leading '.' belongs to the name.";
    EXPECT_EQ(ide::WordSet::HashWord(L"(X", &length), 0u);
    EXPECT_EQ(length, 0u);

    const ide::WordSet set(L"Loop Next ");
    const wchar_t* upper = L"NEXT i";
    const std::size_t hash = ide::WordSet::HashWord(upper, &length);
    EXPECT_STREQ(set.Lookup(hash, upper, length), L"Next");
    EXPECT_EQ(set.Lookup(hash, upper, 3), nullptr);

    // Two thousand words, every one found and nothing else.
    std::wstring list;
    for (int i = 0; i < 2000; ++i) list += L"Word" + std::to_wstring(i) + L' ';
    const ide::WordSet large(list);
    EXPECT_EQ(large.Count(), 2000);
    for (int i = 0; i < 2000; ++i) {
        const std::wstring word = L"WORD" + std::to_wstring(i);
        ASSERT_STREQ(large.Find(word.c_str()), (L"Word" + std::to_wstring(i)).c_str());
    }
    EXPECT_EQ(large.Find(L"Word2000"), nullptr);
    EXPECT_EQ(large.Find(L"Wor"), nullptr);
}

} // namespace
