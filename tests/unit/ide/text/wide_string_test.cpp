/*
 * Checks WideString, the text class beneath the other text code, and the free functions beside it.
 * Searches and edits are written as table rows of a text, a lambda and the expected result, run by
 * ExpectAnswers and ExpectEdits. The cases centre on the edges: empty and null texts, positions
 * past the end, sources that overlap the target, quoted strings and surrogate pairs. The fixture
 * builds the shared identifier table; the last test frees that table and has to build it again.
 */
#include "base/bstr.h"
#include "ide/text/ident_chars.h"
#include "ide/text/wide_string.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace std::literals;
using ide::kNoIndex;
using ide::WideString;

namespace {

class IdeTextWideString : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
};

// One reading of a text and the answer it must give.
struct Query {
    const wchar_t* text;
    // Returns an unsigned index or count, so not found is expected as kNoIndex and not as a
    // negative number.
    std::function<std::size_t(const WideString&)> ask;
    std::size_t expected;
};

void ExpectAnswers(std::initializer_list<Query> queries) {
    int row = 0;
    for (const Query& query : queries) {
        // The lambdas have no name to print, so the row number, counted from 0, tells which query
        // on the same text failed.
        EXPECT_EQ(query.ask(WideString(query.text)), query.expected) << "row " << row << ": " << query.text;
        ++row;
    }
}

// One edit of a text and the text it must leave.
struct Edit {
    const wchar_t* text;
    // Changes the string in place. Rows that start from an empty text test the assigning members.
    std::function<void(WideString&)> edit;
    std::wstring_view expected;
};

void ExpectEdits(std::initializer_list<Edit> edits) {
    int row = 0;
    for (const Edit& edit : edits) {
        // Each row gets a fresh string, so an edit cannot lean on the buffer or the length left by
        // the row before.
        WideString text(edit.text);
        edit.edit(text);
        EXPECT_EQ(text.View(), edit.expected) << "row " << row << ": " << edit.text;
        // Text() is handed out as a C string, so the terminator must sit exactly at Length() after
        // an edit, above all one that shortens the text.
        EXPECT_EQ(text.Text()[text.Length()], L'\0');
        ++row;
    }
}

TEST_F(IdeTextWideString, TheEmptyStringReadsAsEmptyEverywhere) {
    WideString made;
    // There are many ways to become empty, and all of those listed must end in the same state.
    // Edits that delete the last character have to count as well as assignments.
    for (const auto& empty : std::initializer_list<std::function<void(WideString&)>>{
             [](WideString& s) { s.Assign(L""); }, [](WideString& s) { s.Assign(nullptr); },
             [](WideString& s) { s.AssignN(L"abc", 0); }, [](WideString& s) { s.AssignRepeat(L'x', 0); },
             [](WideString& s) { s.AssignConcat(L"", nullptr); }, [](WideString& s) { s.Truncate(0); },
             [](WideString& s) {
                 s.Assign(L"x");
                 s.DropLast();
             },
             [](WideString& s) {
                 s.Assign(L" \t ");
                 s.Trim();
             },
             [](WideString& s) {
                 s.Assign(L"ab");
                 s.Erase(0, kNoIndex);
             },
             [](WideString& s) {
                 s.Assign(L"aa");
                 s.Replace(L"a", L"");
             }}) {
        // Starts with a text so that each step really has something to remove; Truncate(0) would
        // prove nothing on a string that is empty already.
        made.Assign(L"old");
        empty(made);
        EXPECT_TRUE(made.IsEmpty());
        EXPECT_STREQ(made.Text(), L"");
        EXPECT_EQ(made.FirstChar(), L'\0');
        EXPECT_EQ(ide::WideStrLastChar(made), L'\0');
        EXPECT_EQ(made.FindChar(L'o'), kNoIndex);
        // An empty search text is found at the start position of a text with characters, but not
        // in an empty one, so the result is never an index equal to the length here.
        EXPECT_EQ(made.Find(L""), kNoIndex);
        EXPECT_EQ(made.ReverseFindChar(L'o'), kNoIndex);
        EXPECT_EQ(made.SkipBlanks(), kNoIndex);
        // An empty string hands out no block, so whoever calls Detach must be ready for null.
        EXPECT_FALSE(made.Detach());
    }
    EXPECT_EQ(ide::WideStrLen(nullptr), 0u);
    EXPECT_EQ(ide::WideStrLenN(nullptr, 3), 0u);
    const Bstr empty = Bstr::adopt(WideString().AllocBstr());
    EXPECT_TRUE(empty) << "An empty string still makes a BSTR.";
    EXPECT_EQ(empty.length(), 0u);
}

TEST_F(IdeTextWideString, AssignmentsCopyWhatTheyAreGiven) {
    // The source may lie inside the target. Assign(s.View().substr(1, 2)) on self has to give el,
    // which fails if the old buffer is freed or overwritten before the characters are copied.
    // Append(s) and AssignConcat(s, s) make the same demand. A null text counts as empty, and a
    // length beyond the text is cut to it, so AssignN(L"ab", 5) gives ab.
    ExpectEdits({
        {L"", [](WideString& s) { s.AssignN(L"abc", 2); }, L"ab"},
        {L"", [](WideString& s) { s.AssignN(L"ab", 5); }, L"ab"},
        {L"", [](WideString& s) { s.AssignConcat(L"ab", L"cd"); }, L"abcd"},
        {L"", [](WideString& s) { s.AssignConcat(nullptr, L"cd"); }, L"cd"},
        {L"", [](WideString& s) { s.AssignConcat3(L"a", L"", L"c"); }, L"ac"},
        {L"", [](WideString& s) { s.AssignRepeat(L'-', 3); }, L"---"},
        {L"", [](WideString& s) { s.AssignAnsi("plain"); }, L"plain"},
        {L"self", [](WideString& s) { s.Assign(s.Text()); }, L"self"},
        {L"self", [](WideString& s) { s.Assign(s.View().substr(1, 2)); }, L"el"},
        {L"ab", [](WideString& s) { s.Append(s); }, L"abab"},
        {L"ab", [](WideString& s) { s.AssignConcat(s, s); }, L"abab"},
        {L"", [](WideString& s) { s.Attach(WideString(L"kept").Detach()); }, L"kept"},
        {L"old", [](WideString& s) { s.Attach(nullptr); }, L""},
    });
    WideString text(L"wide");
    const Bstr ansi = Bstr::adopt(text.AllocAnsiBstr());
    // The BSTR holds one byte per character here, so it is read as char and measured in bytes; its
    // length in wide characters would be wrong.
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(ansi.get()), ansi.byteLength()), "wide");
    const Bstr wide = Bstr::adopt(text.AllocBstr());
    EXPECT_EQ(wide.view(), L"wide");
    // The block now belongs to HeapText, and the string it came from is left empty, not sharing
    // the characters.
    const ide::HeapText block = text.Detach();
    EXPECT_STREQ(block.get(), L"wide");
    EXPECT_TRUE(text.IsEmpty());

    wchar_t buffer[4];
    // The size given includes the terminator, so a buffer of 4 takes three characters and the
    // result is the number copied.
    EXPECT_EQ(ide::WideStrCopyN(buffer, L"abcdef", std::size(buffer)), 3u);
    EXPECT_STREQ(buffer, L"abc");
    // A null source still writes the terminator, which clears the abc left by the call before.
    EXPECT_EQ(ide::WideStrCopyN(buffer, nullptr, std::size(buffer)), 0u);
    EXPECT_STREQ(buffer, L"");
    EXPECT_EQ(ide::WideStrLenN(L"abc", 2), 2u);
    EXPECT_EQ(ide::WideStrLenN(L"abc", kNoIndex), 3u);
}

TEST_F(IdeTextWideString, CharactersAreReadWithinTheText) {
    WideString text(L"_a1 \t\u00e9");
    EXPECT_EQ(text.CharAt(1), L'a');
    EXPECT_EQ(text.CharAt(99), L'\0');
    EXPECT_FALSE(text.IsIdentCharAt(0)) << "An underscore continues a name but does not start one.";
    EXPECT_TRUE(text.IsIdentPartAt(0));
    EXPECT_TRUE(text.IsIdentCharAt(1));
    EXPECT_TRUE(text.IsDigitAt(2));
    EXPECT_FALSE(text.IsIdentStartAt(2));
    EXPECT_TRUE(text.IsBlankAt(3));
    EXPECT_TRUE(text.IsBlankAt(4));
    EXPECT_TRUE(text.IsIdentStartAt(5)) << "Every unit from 128 up counts as a letter.";
    EXPECT_FALSE(text.IsBlankAt(99));

    text.SetCharAt(L'b', 1);
    // Writing a null character would end the text early, so this call is ignored, and so is the
    // next one, whose index 6 equals the length.
    text.SetCharAt(L'\0', 2);
    text.SetCharAt(L'x', 6);
    EXPECT_EQ(text.View(), L"_b1 \t\u00e9");
    EXPECT_EQ(ide::WideStrLastChar(text), L'\u00e9');

    // Blanks and one sign may lead, and reading stops at the first character that is no digit, so
    // \"  -12x\" gives -12. Without digits the result is 0, and a number too large is held at the
    // limit instead of wrapping round.
    for (const auto& [number, expected] :
         std::initializer_list<std::pair<const wchar_t*, std::int32_t>>{{L"42", 42},
                                                                        {L"  -12x", -12},
                                                                        {L"\t+7", 7},
                                                                        {L"", 0},
                                                                        {L"abc", 0},
                                                                        {L"-", 0},
                                                                        {L"2147483647", 2147483647},
                                                                        {L"-2147483648", INT32_MIN},
                                                                        {L"99999999999", INT32_MAX}}) {
        EXPECT_EQ(WideString(number).ToInt(), expected) << number;
    }
}

TEST_F(IdeTextWideString, ComparisonsFollowTheSystemOrder) {
    const WideString text(L"Alpha");
    EXPECT_TRUE(text == L"Alpha");
    EXPECT_FALSE(text == L"alpha");
    EXPECT_EQ(text.Compare(L"Alpha"), 0);
    EXPECT_LT(text.Compare(L"Beta"), 0);
    // Just the inequality is tested, since which case sorts first is up to the system order.
    EXPECT_NE(text.Compare(L"alpha"), 0);
    EXPECT_GT(text.Compare(nullptr), 0);
    EXPECT_EQ(WideString().Compare(nullptr), 0);
    EXPECT_EQ(text.CompareNoCase(L"ALPHA"), 0);
    // The view ends after alpha although more characters follow it in memory, so the comparison
    // has to go by the length and not look for a terminator.
    EXPECT_EQ(text.CompareNoCase(L"alphabet"sv.substr(0, 5)), 0);
    EXPECT_LT(text.CompareNoCase(L"alphabet"), 0);
    // The count limits both sides: Alp and ALP agree, while with 4 the h meets an I. A count
    // beyond both texts, as in the row with 9, compares them whole.
    EXPECT_EQ(text.CompareNoCaseN(L"ALPINE", 3), 0);
    EXPECT_NE(text.CompareNoCaseN(L"ALPINE", 4), 0);
    EXPECT_EQ(WideString(L"ab").CompareNoCaseN(L"AB", 9), 0);
    // The count applies to the argument alone. The string itself is compared whole, so Alp equals
    // the first three characters of Alpha, but Alpha does not.
    EXPECT_TRUE(WideString(L"Alp").EqualsN(L"Alpha", 3));
    EXPECT_FALSE(text.EqualsN(L"Alpha", 3)) << "The lengths must agree.";
    EXPECT_FALSE(WideString(L"alp").EqualsN(L"Alpha", 3));
}

TEST_F(IdeTextWideString, WordsEndAtDelimiters) {
    // The sv suffix keeps the terminator of the literal out of the loop; the null character is
    // tested on its own below.
    for (const wchar_t delimiter : L"\t\r \"'()"sv) EXPECT_TRUE(ide::IsWordDelimiter(delimiter)) << int(delimiter);
    EXPECT_TRUE(ide::IsWordDelimiter(L'\0'));
    for (const wchar_t other : L"\n,.:a_"sv) EXPECT_FALSE(ide::IsWordDelimiter(other)) << int(other);

    // The word is given in both cases and each character may match either, so eNd passes. A
    // delimiter must follow, and a line feed is none, although a carriage return is.
    const std::pair<const wchar_t*, bool> cases[] = {{L"End If", true}, {L"eNd", true}, {L"END(", true},
                                                     {L"Endif", false}, {L"En", false}, {L"End\n", false}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(ide::MatchWord(text, 0, L"END", L"end"), expected) << text;
    // The second argument is where the word has to start; blanks in front of it are not skipped.
    EXPECT_TRUE(ide::MatchWord(L"x End", 2, L"END", L"end"));
    EXPECT_TRUE(ide::MatchWord(L"x ", 1, L"", L"")) << "An empty word only asks for a delimiter.";
    EXPECT_FALSE(ide::MatchWord(L"x", 0, L"", L""));
}

TEST_F(IdeTextWideString, StepsTakeSurrogatePairsWhole) {
    const WideString text(L"a\U0001F600");
    // The pair at units 1 and 2 relies on wchar_t having 16 bits, so the length is 3 and not 2.
    ASSERT_EQ(text.Length(), 3u);
    EXPECT_EQ(text.NextIndex(0), 1u);
    EXPECT_EQ(text.NextIndex(1), 3u) << "A pair ending at the end still steps over both units.";
    EXPECT_EQ(text.NextIndex(3), kNoIndex);
    // A step from the last plain character gives kNoIndex, while a pair at the end gives the
    // length. Loops must therefore stop on both.
    EXPECT_EQ(WideString(L"ab").NextIndex(1), kNoIndex);
    EXPECT_EQ(text.NextIndexSafe(1), 3u);
    // Index 2 is the second half of the pair, and the step from there leaves the text.
    EXPECT_EQ(text.NextIndexSafe(2), kNoIndex);
    EXPECT_EQ(text.NextIndexSafe(kNoIndex), kNoIndex);
    EXPECT_EQ(WideString().NextIndexSafe(0), kNoIndex);

    const WideString back(L"x\U0001F600");
    EXPECT_EQ(back.PrevIndex(3), 1u);
    // A position past the end is taken as the end, but kNoIndex is not and comes back unchanged.
    EXPECT_EQ(back.PrevIndex(99), 1u);
    EXPECT_EQ(back.PrevIndex(1), 0u);
    EXPECT_EQ(back.PrevIndex(0), kNoIndex);
    EXPECT_EQ(back.PrevIndex(kNoIndex), kNoIndex);
    EXPECT_EQ(WideString(L"\xDC00\xDC00").PrevIndex(2), 1u) << "Two low surrogates are no pair.";
}

TEST_F(IdeTextWideString, ForwardSearchesSkipStringsWhenAsked) {
    // The OutsideQuotes, depth and parenthesis searches do not look at what stands in strings. In
    // f(\")\",b),c the parenthesis at 3 is text, the comma at 5 is still inside the group, and the
    // one at 8 is the answer. A closing parenthesis with no partner ends the depth search without
    // a result. FindClosingParen looks for the partner of the first opening one. SkipOccurrences
    // returns the index behind the last occurrence counted: the second ab in abxabyab starts at 3,
    // so the result is 5.
    ExpectAnswers({
        {L"abcb", [](auto& s) { return s.FindChar(L'b', 2); }, 3},
        {L"abcb", [](auto& s) { return s.FindChar(L'b', 4); }, kNoIndex},
        {L"abcb", [](auto& s) { return s.FindChar(L'b', kNoIndex); }, kNoIndex},
        {L"abcb", [](auto& s) { return s.FindChar(L'\0'); }, kNoIndex},
        {L"abcb", [](auto& s) { return s.Find(L"cb"); }, 2},
        {L"abcb", [](auto& s) { return s.Find(nullptr, 1); }, 1},
        {L"abcb", [](auto& s) { return s.Find(L"bb"); }, kNoIndex},
        {L"abcb", [](auto& s) { return s.FindAnyOf(L"xc"); }, 2},
        {L"abcb", [](auto& s) { return s.FindAnyOf(L""); }, kNoIndex},
        {L"aab", [](auto& s) { return s.SkipChar(L'a'); }, 2},
        {L"aaa", [](auto& s) { return s.SkipChar(L'a'); }, kNoIndex},
        {L" \tx", [](auto& s) { return s.SkipAnyOf(L" \t"); }, 2},
        {L" \tx", [](auto& s) { return s.SkipAnyOf(nullptr, 1); }, 1},
        {L" \t x", [](auto& s) { return s.SkipBlanks(); }, 3},
        {L"a(\"x,y\"),b", [](auto& s) { return s.FindCharOutsideQuotes(L','); }, 8},
        {L"f(a,b),c", [](auto& s) { return s.FindCharAtDepthZero(L','); }, 6},
        {L"f(\")\",b),c", [](auto& s) { return s.FindCharAtDepthZero(L','); }, 8},
        {L"a),b", [](auto& s) { return s.FindCharAtDepthZero(L','); }, kNoIndex},
        {L"\"ab\" ab", [](auto& s) { return s.FindOutsideQuotes(L"ab"); }, 5},
        {L"\"a,b\";c", [](auto& s) { return s.FindAnyOfOutsideQuotes(L",;"); }, 5},
        {L"  \"  \" x", [](auto& s) { return s.SkipAnyOfOutsideQuotes(L" \""); }, 7},
        {L"f(a, \"(\", g(b)) + 1", [](auto& s) { return s.FindClosingParen(); }, 14},
        {L"x + (a", [](auto& s) { return s.FindClosingParen(); }, kNoIndex},
        {L"abxabyab", [](auto& s) { return s.SkipOccurrences(2, L"ab"); }, 5},
        {L"abxabyab", [](auto& s) { return s.SkipOccurrences(4, L"ab"); }, kNoIndex},
        {L"abxabyab", [](auto& s) { return s.SkipOccurrences(0, L"ab", 1); }, 1},
    });
}

TEST_F(IdeTextWideString, BackwardSearchesStartBeforeTheClampedPosition) {
    // The position itself is not searched: ReverseFindChar(L'a', 3) on abca passes the a at 3 and
    // finds the one at 0. FindOpeningParen returns the innermost parenthesis still open, which is
    // 1 once g(b) is closed and 6 while it is not. The RunStart and NameStart members do not fail;
    // with no run or name before the position they return the position, as \"x = \" shows with 4.
    // An open bracket makes the blanks behind it part of the name.
    ExpectAnswers({
        {L"abca", [](auto& s) { return s.ReverseFindChar(L'a'); }, 3},
        {L"abca", [](auto& s) { return s.ReverseFindChar(L'a', 3); }, 0},
        {L"abca", [](auto& s) { return s.ReverseFindChar(L'a', 0); }, kNoIndex},
        {L"abca", [](auto& s) { return s.ReverseFindChar(L'a', 99); }, 3},
        {L"abca", [](auto& s) { return s.ReverseFindAnyOf(L"bc", 3); }, 2},
        {L"a,\"b,c\"", [](auto& s) { return s.ReverseFindCharOutsideQuotes(L','); }, 1},
        {L"a;\"b,c\"", [](auto& s) { return s.ReverseFindAnyOfOutsideQuotes(L",;"); }, 1},
        {L"f(a, g(b), c", [](auto& s) { return s.FindOpeningParen(); }, 1},
        {L"f(a, g(b", [](auto& s) { return s.FindOpeningParen(); }, 6},
        {L"f(\")\", x", [](auto& s) { return s.FindOpeningParen(); }, 1},
        {L"f(a)", [](auto& s) { return s.FindOpeningParen(); }, kNoIndex},
        {L"ab  \tc", [](auto& s) { return s.BlankRunStartBefore(5); }, 2},
        {L"ab  \tc", [](auto& s) { return s.BlankRunStartBefore(1); }, 1},
        {L"axxx", [](auto& s) { return s.CharRunStartBefore(L'x', 4); }, 1},
        {L"x = [my name]", [](auto& s) { return s.NameStartBefore(); }, 4},
        {L"x = [my na", [](auto& s) { return s.NameStartBefore(); }, 4},
        {L"x = [", [](auto& s) { return s.NameStartBefore(); }, 4},
        {L"x = abc", [](auto& s) { return s.NameStartBefore(); }, 4},
        {L"a.b_1", [](auto& s) { return s.NameStartBefore(); }, 2},
        {L"x = ", [](auto& s) { return s.NameStartBefore(); }, 4},
        {L"", [](auto& s) { return s.NameStartBefore(); }, 0},
    });
}

TEST_F(IdeTextWideString, CountsAndStatesLookOutsideStrings) {
    // The two numbers for CountChar are a start and an end, not a count, so an end before the
    // start gives 0. Matches do not overlap: aaaa holds aa twice. An empty search text counts as 0
    // instead of matching everywhere.
    ExpectAnswers({
        {L"banana", [](auto& s) { return s.CountChar(L'a', 1, 4); }, 2},
        {L"banana", [](auto& s) { return s.CountChar(L'a', 4, 2); }, 0},
        {L"banana", [](auto& s) { return s.CountChar(L'a'); }, 3},
        {L"a,\"b,c\",d", [](auto& s) { return s.CountCharOutsideQuotes(L','); }, 2},
        {L"aaaa", [](auto& s) { return s.CountText(L"aa"); }, 2},
        {L"aaaa", [](auto& s) { return s.CountText(L""); }, 0},
        {L"ab \"ab\" ab", [](auto& s) { return s.CountOutsideQuotes(L"ab"); }, 2},
    });
    EXPECT_EQ(WideString(L"f(a, \"(\", (b").ParenDepthAt(kNoIndex), 2);
    // The depth may fall below zero. Up to position 5 there are one opening and two closing
    // parentheses, which gives -1.
    EXPECT_EQ(WideString(L"f(a)) + (").ParenDepthAt(5), -1);

    const WideString line(L"x = \"it's\" ' note");
    // The states are 1 inside a string, 0 in code and -1 in a comment. The apostrophe at 7 belongs
    // to the string, so it must not start a comment; the one at 11 does.
    EXPECT_EQ(line.QuoteStateAt(7), 1);
    EXPECT_EQ(line.QuoteStateAt(10), 0);
    EXPECT_EQ(line.QuoteStateAt(13), -1);
    EXPECT_EQ(line.QuoteStateAt(kNoIndex), -1);

    for (const auto& [text, expected] : std::initializer_list<std::pair<const wchar_t*, bool>>{
             {L"abc", true}, {L"a_1", true}, {L"[a b]", true}, {L"a b", false}, {L"a.b", false}, {L"", false}}) {
        EXPECT_EQ(WideString(text).IsName(), expected) << text;
    }
}

TEST_F(IdeTextWideString, SubStringsAndEditsClampTheirPositions) {
    // Lengths that reach too far are cut to the text, and a start behind the end gives an empty
    // string.
    const WideString text(L"abcdef");
    EXPECT_EQ(text.Left(2), L"ab"sv);
    EXPECT_EQ(text.Left(99), L"abcdef"sv);
    EXPECT_EQ(text.Right(2), L"ef"sv);
    EXPECT_EQ(text.Right(99), L"abcdef"sv);
    EXPECT_EQ(text.Mid(1, 2), L"bc"sv);
    EXPECT_EQ(text.Mid(4), L"ef"sv);
    EXPECT_TRUE(text.Mid(9, 1).IsEmpty());

    // Erase, Truncate and Insert clamp in the same way, and an erase that starts past the end
    // changes nothing. Replace works from left to right and does not read its own output again:
    // aaa with aa made b gives ba. ReplaceChar with a null character ends the text at the first
    // match, so ab;cd becomes ab. ReplaceCharInCode leaves date literals between # signs alone as
    // well as strings. Unquote also takes a string without its closing quote, but leaves a text
    // that does not begin with one.
    ExpectEdits({
        {L"ab", [](WideString& s) { s.AppendN(L"cdef", 2); }, L"abcd"},
        {L"ab", [](WideString& s) { s.Append(nullptr); }, L"ab"},
        {L"ad", [](WideString& s) { s.Insert(L"bc", 1); }, L"abcd"},
        {L"ab", [](WideString& s) { s.Insert(L"cd", 99); }, L"abcd"},
        {L"abcd", [](WideString& s) { s.Erase(1, 2); }, L"ad"},
        {L"abcd", [](WideString& s) { s.Erase(1, kNoIndex); }, L"a"},
        {L"abcd", [](WideString& s) { s.Erase(2, 99); }, L"ab"},
        {L"abcd", [](WideString& s) { s.Erase(9, 1); }, L"abcd"},
        {L"abcd", [](WideString& s) { s.Erase(1, 0); }, L"abcd"},
        {L"abcd", [](WideString& s) { s.Truncate(3); }, L"abc"},
        {L"abcd", [](WideString& s) { s.Truncate(9); }, L"abcd"},
        {L"abcd", [](WideString& s) { s.DropLast(); }, L"abc"},
        {L" \t a b \t", [](WideString& s) { s.TrimLeft(); }, L"a b \t"},
        {L" \t a b \t", [](WideString& s) { s.TrimRight(); }, L" \t a b"},
        {L" \t a b \t", [](WideString& s) { s.Trim(); }, L"a b"},
        {L"a.b.c", [](WideString& s) { s.Replace(L".", L"::"); }, L"a::b::c"},
        {L"abab", [](WideString& s) { s.Replace(L"ab", L"xy"); }, L"xyxy"},
        {L"aaa", [](WideString& s) { s.Replace(L"aa", L"b"); }, L"ba"},
        {L"abc", [](WideString& s) { s.Replace(L"", L"x"); }, L"abc"},
        {L"a-b-c", [](WideString& s) { s.ReplaceFirst(L"-", L"+-"); }, L"a+-b-c"},
        {L"a \"a\" a", [](WideString& s) { s.ReplaceOutsideQuotes(L"a", L"bb"); }, L"bb \"a\" bb"},
        {L"a.b.c", [](WideString& s) { s.ReplaceChar(L'.', L'/'); }, L"a/b/c"},
        {L"ab;cd", [](WideString& s) { s.ReplaceChar(L';', L'\0'); }, L"ab"},
        {L"a \"b c\" d", [](WideString& s) { s.ReplaceCharOutsideQuotes(L' ', L'_'); }, L"a_\"b c\"_d"},
        {L"a/#1/2/2000#/\"x/y\"", [](WideString& s) { s.ReplaceCharInCode(L'/', L'|'); }, L"a|#1/2/2000#|\"x/y\""},
        {L"say \"hi\"", [](WideString& s) { s.Quote(); }, L"\"say \"\"hi\"\"\""},
        {L"", [](WideString& s) { s.Quote(); }, L"\"\""},
        {L"\"say \"\"hi\"\"\"", [](WideString& s) { s.Unquote(); }, L"say \"hi\""},
        {L"\"\"", [](WideString& s) { s.Unquote(); }, L""},
        {L"\"open", [](WideString& s) { s.Unquote(); }, L"open"},
        {L"bare \"x\"", [](WideString& s) { s.Unquote(); }, L"bare \"x\""},
        {L"abc \u00e9", [](WideString& s) { s.MakeUpper(); }, L"ABC \u00c9"},
        {L"ABC \u00c9", [](WideString& s) { s.MakeLower(); }, L"abc \u00e9"},
        {L"hELLO wORLD", [](WideString& s) { s.Capitalize(); }, L"Hello world"},
        {L"a\rb\nc\r\n", [](WideString& s) { s.NormalizeLineBreaks(); }, L"a\r\nb\r\nc\r\n"},
        {L"\na\r\n", [](WideString& s) { s.NormalizeLineBreaks(); }, L"\r\na\r\n"},
        {L"a\r\nb", [](WideString& s) { s.NormalizeLineBreaks(); }, L"a\r\nb"},
    });
}

TEST_F(IdeTextWideString, ColumnsExpandTabsToTheirStops) {
    // With stops every 4 columns the first tab fills columns 0 to 3, x stands at 4, the second tab
    // fills 5 to 7 and y stands at 8. An index past the end gives column 9, the one behind y.
    const WideString text(L"\tx\ty");
    EXPECT_EQ(text.IndexToColumn(4, 1), 4u);
    EXPECT_EQ(text.IndexToColumn(4, 2), 5u);
    EXPECT_EQ(text.IndexToColumn(4, 3), 8u);
    EXPECT_EQ(text.IndexToColumn(4, 99), 9u);
    // A tab width of 0 switches expansion off, so index and column are the same.
    EXPECT_EQ(text.IndexToColumn(0, 3), 3u);

    const WideString short_(L"\tx");
    // A column in the middle of a tab belongs to the tab character, so columns 0 to 3 lead back to
    // index 0.
    for (std::size_t column = 0; column < 4; ++column) EXPECT_EQ(short_.ColumnToIndex(4, column), 0u) << column;
    EXPECT_EQ(short_.ColumnToIndex(4, 4), 1u);
    EXPECT_EQ(short_.ColumnToIndex(4, 9), 2u);
    EXPECT_EQ(short_.ColumnToIndex(4, kNoIndex), kNoIndex);
    // Unlike column 9 above, which is held at the length, a column passes through unclamped when
    // the tab width is 0.
    EXPECT_EQ(short_.ColumnToIndex(0, 7), 7u);

    EXPECT_EQ(text.LeftColumns(4, 5), L"\tx"sv);
    // Both numbers are columns: four columns from column 4 hold x and the tab that fills 5 to 7.
    EXPECT_EQ(text.MidColumns(4, 4, 4), L"x\t"sv);
    EXPECT_EQ(text.MidColumns(4, 5, kNoIndex), L"\ty"sv);
    EXPECT_TRUE(text.MidColumns(4, 4, 0).IsEmpty());
    EXPECT_TRUE(text.MidColumns(4, 20, 2).IsEmpty());
    WideString cut(text);
    // Column 4 is where x stands, so x goes and the tab before it stays.
    cut.TruncateAtColumn(4, 4);
    EXPECT_EQ(cut, L"\t"sv);

    // The line feed sets the column back to 0; without that the tab behind c would be filled to a
    // stop counted from the first line.
    EXPECT_EQ(WideString(L"a\tb\nc\td").ExpandTabs(4), L"a   b\nc   d"sv);
    // The second argument limits the expansion: the tab at index 1 is replaced, the one at index 3
    // stays.
    EXPECT_EQ(WideString(L"a\tb\tc").ExpandTabs(4, 2), L"a   b\tc"sv);
    EXPECT_EQ(WideString(L"a\tb").ExpandTabs(0), L"a\tb"sv);
}

TEST(IdeTextIdentChars, UnderscoresAndDigitsOnlyContinueNames) {
    ide::BuildIdentCharTable();
    // The values are bit sets. Letters have 3, digits 6 and the underscore 2, so the shared 2
    // marks a character that may continue a name, and the 1 that letters alone have marks one that
    // may start it. Units from 128 up, lone surrogates included, count as letters.
    const std::pair<wchar_t, std::uint8_t> cases[] = {
        {L'a', 3}, {L'Z', 3},  {L'0', 6},    {L'9', 6},    {L'_', 2},      {L' ', 0},     {L'.', 0},
        {L'$', 0}, {L'\0', 0}, {L'\x7f', 0}, {L'\x80', 3}, {L'\xd800', 3}, {L'\xffff', 3}};
    for (const auto& [unit, expected] : cases) EXPECT_EQ(ide::IdentCharTable(unit), expected) << int(unit);
    ide::FreeIdentCharTable();
    // After the table is freed a lookup still answers, but even a letter reads as 0, so names
    // would no longer be recognised.
    EXPECT_EQ(ide::IdentCharTable(L'a'), 0);
    // The table is shared by the whole process and the fixtures build it just once per suite, so
    // it has to be put back for tests that run later.
    ide::BuildIdentCharTable();
    EXPECT_TRUE(ide::IsIdentStart(L'a'));
}

} // namespace
