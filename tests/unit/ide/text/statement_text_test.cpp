/*
 * Checks the WideString members that understand Basic source text: cutting and compacting
 * statements, finding names and the expression in front of a caret, and reducing that expression
 * to a lookup chain. Resource texts and option words are covered as well. Positions and offsets
 * count wchar_t units, and kNoIndex stands for the end of the text or for no result. The
 * identifier table is built first, since names are told apart by it.
 */
#include "ide/text/ident_chars.h"
#include "ide/text/wide_string.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::literals;
using ide::kNoIndex;
using ide::WideString;

namespace {

class IdeTextStatement : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
};

// The cut falls at the first comment mark outside a string, and the blank in front of it stays. A
// line break also ends the statement unless a blank and an underscore continue the line.
TEST_F(IdeTextStatement, StatementsAreCutAtTheirComment) {
    const std::pair<const wchar_t*, std::wstring_view> cases[] = {
        {L"x = \"it's\" ' note", L"x = \"it's\" "},
        {L"x\r\n", L"x"},
        {L"a = 1 _\r\n + 2\r\nb = 3", L"a = 1 _\r\n + 2"},
        {L"a = \"x'y\"", L"a = \"x'y\""},
        {L"' all comment", L""},
    };
    for (const auto& [text, expected] : cases) {
        WideString statement(text);
        statement.CutStatement();
        EXPECT_EQ(statement.View(), expected) << text;
    }
}

// Blanks go before an opening parenthesis or a comma and after an opening parenthesis, but the one
// before a closing parenthesis stays, as in Foo(a,b ). A continuation with its line break counts
// as a blank, and strings are left alone.
TEST_F(IdeTextStatement, CompactStatementsKeepOneBlankBetweenWords) {
    const std::pair<const wchar_t*, std::wstring_view> cases[] = {
        {L"Call  Foo ( a ,b )", L"Call Foo(a,b )"},
        {L"x = \"a  b\"", L"x = \"a  b\""},
        {L"\t Sub  S(a, _\r\n   b)\t", L"Sub S(a, b)"},
        {L"  \t ", L""},
    };
    for (const auto& [text, expected] : cases) {
        WideString statement(text);
        statement.CompactStatement();
        EXPECT_EQ(statement.View(), expected) << text;
    }
}

TEST_F(IdeTextStatement, NamesRunOverIdentifiersOrBrackets) {
    const WideString plain(L"abc def");
    EXPECT_EQ(plain.SkipName(0), 3u);
    EXPECT_EQ(plain.SkipName(1), 3u);
    EXPECT_EQ(plain.SkipName(3), 3u) << "A position that holds no name stays where it is.";
    EXPECT_EQ(plain.SkipName(4), kNoIndex) << "A name that runs to the end.";
    EXPECT_EQ(plain.SkipName(99), kNoIndex);
    const WideString bracketed(L"[a b] c");
    EXPECT_EQ(bracketed.SkipName(0), 5u);
    // Starting inside the brackets works too, so the blank at index 2 does not end the name. The
    // closing bracket is at 4 and the result is the index behind it.
    EXPECT_EQ(bracketed.SkipName(2), 5u);
    EXPECT_EQ(bracketed.SkipName(4), 5u);
    EXPECT_EQ(WideString(L"[a b").SkipName(0), kNoIndex);

    std::size_t offset = 99;
    // The offset is counted from the start of the name: abc begins at 4, so position 6 gives 2.
    // Position 7, just behind the name, still finds it.
    EXPECT_EQ(WideString(L"x = abc + 1").NameAt(6, &offset), L"abc"sv);
    EXPECT_EQ(offset, 2u);
    EXPECT_EQ(WideString(L"x = abc + 1").NameAt(7, &offset), L"abc"sv);
    EXPECT_EQ(offset, 3u);
    EXPECT_EQ(WideString(L"x = [my name] + 1").NameAt(8, &offset), L"[my name]"sv);
    EXPECT_EQ(offset, 4u);
    // The surrogate pair takes units 4 and 5, so position 7 lies three units into the name.
    EXPECT_EQ(WideString(L"s = \U0001F600ab").NameAt(7, &offset), L"\U0001F600ab"sv);
    EXPECT_EQ(offset, 3u);
    EXPECT_TRUE(WideString(L"a + ").NameAt(4, &offset).IsEmpty());
    // The 0 replaces the 3 of the call before, so the offset is written even when no name is
    // found.
    EXPECT_EQ(offset, 0u);
}

TEST_F(IdeTextStatement, TheExpressionBeforeTheCaretReachesBackToItsStart) {
    struct Case {
        const wchar_t* text;
        std::size_t position;
        std::wstring_view expression;
        // Distance of the caret from the start of the word it is in; exprOffset is the same
        // distance from the start of the whole expression.
        std::size_t wordOffset;
        std::size_t exprOffset;
    };
    // The expression reaches past the caret to the end of its word. In a = obj.Item position 8
    // lies just behind the dot, so the word offset is 0 and the expression offset 4, yet obj.Item
    // comes back whole.
    const Case cases[] = {
        {L"Set x = obj.Items(1).Na", kNoIndex, L"obj.Items(1).Na", 2, 15},
        {L"y = f(a, b).c", kNoIndex, L"f(a, b).c", 1, 9},
        {L"(a + b).c", kNoIndex, L"(a + b).c", 1, 9},
        {L"  .Fo", kNoIndex, L".Fo", 2, 3},
        {L"x = rs!Name", kNoIndex, L"rs!Name", 4, 7},
        {L"x = [my obj].Va", kNoIndex, L"[my obj].Va", 2, 11},
        {L"abc", 0, L"abc", 0, 0},
        {L"a = obj.Item", 8, L"obj.Item", 0, 4},
        {L"  ", 2, L"", 0, 0},
        {L"", 0, L"", 0, 0},
        // Inside a string it is the whole literal, doubled quotes and all.
        {L"x = \"a\"\"b", kNoIndex, L"\"a\"\"b", 5, 5},
        {L"x = \"abc\" + 1", 6, L"\"abc\"", 2, 2},
        {L"x = \"abc\"", 8, L"\"abc\"", 4, 4},
    };
    for (const Case& test : cases) {
        std::size_t word = 99;
        std::size_t expr = 99;
        EXPECT_EQ(WideString(test.text).ExpressionBefore(test.position, &word, &expr), test.expression) << test.text;
        EXPECT_EQ(word, test.wordOffset) << test.text;
        EXPECT_EQ(expr, test.exprOffset) << test.text;
    }
}

// Arguments shrink to *, empty parentheses vanish, and !y also becomes *. A leading group in
// parentheses leaves nothing, and a leading string leaves a single quote mark.
TEST_F(IdeTextStatement, ExpressionsReduceToTheirLookupChain) {
    const std::pair<const wchar_t*, std::wstring_view> cases[] = {
        {L"a.b(1, 2).c", L"a.b*.c"},    {L"a.b().c", L"a.b.c"},      {L"x!y.z", L"x*.z"},
        {L"(a + b).c", L".c"},          {L"\"abc\".Len", L"\".Len"}, {L"f(\"a\"\"b\").c", L"f*.c"},
        {L"[my obj].x", L"[my obj].x"}, {L"a\t.b", L"a.b"},          {L"f( ).g", L"f.g"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(WideString(text).ReduceExpression(), expected) << text;
}

TEST_F(IdeTextStatement, ResourcesFallBackWhenTheEntryIsMissing) {
    // This id gives an empty text even with a fallback, unlike 64999, which has no entry and does
    // use it.
    EXPECT_TRUE(WideString::LoadResource(65535, L"fallback").IsEmpty());
    EXPECT_EQ(WideString::LoadResource(10062), L"Overflow."sv);
    EXPECT_EQ(WideString::LoadResource(64999), L"String not defined."sv);
    EXPECT_EQ(WideString::LoadResource(64999, L"fallback"), L"fallback"sv);
    EXPECT_EQ(WideString::LoadResourceOrNumber(64999, -42), L"-42"sv);
    EXPECT_EQ(WideString::LoadResourceOrNumber(10062, 7), L"Overflow."sv);
}

// The answer has three states, with -1 for a text that is neither. The whole text must match, so a
// leading blank is enough to miss.
TEST_F(IdeTextStatement, OptionWordsReadAsTrueOrFalse) {
    const std::pair<const wchar_t*, int> cases[] = {{L"True", 1},  {L"on", 1},  {L"YES", 1},   {L"-1", 1},
                                                    {L"false", 0}, {L"Off", 0}, {L"no", 0},    {L"0", 0},
                                                    {L"2", -1},    {L"", -1},   {L" yes", -1}, {L"Truely", -1}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(WideString(text).ParseBool(), expected) << text;
}

} // namespace
