/*
 * Checks the tokenizer that splits Basic source into words, numbers, strings, signs and comments.
 * Init loads a text and sets the first token; Next and the Take methods then move on within the
 * line, and crossing to another line takes NextLine, TakeLine or SkipLines. The later tests cover
 * what parsers build on this: reading arguments, replacing a token in the text and skipping
 * groups. The mode given to Init decides whether comments and separators appear as tokens.
 */
#include "ide/text/ident_chars.h"
#include "ide/text/tokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::literals;
using ide::Tokenizer;
using ide::TokenizerMode;

namespace {

class IdeTextTokenizer : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
};

// Collects the tokens of the first line only, because HasToken turns false at a line break that is
// not continued.
std::vector<std::wstring> TokensOf(const wchar_t* text, TokenizerMode mode) {
    Tokenizer tokenizer;
    tokenizer.Init(text, ide::kNoIndex, mode);
    // Strings of their own, since a view does not keep its characters alive once the tokenizer
    // moves on.
    std::vector<std::wstring> tokens;
    while (tokenizer.HasToken()) tokens.emplace_back(tokenizer.Take().View());
    return tokens;
}

TEST_F(IdeTextTokenizer, TokensFollowTheMode) {
    using Tokens = std::vector<std::wstring>;
    struct Case {
        const wchar_t* text;
        TokenizerMode mode;
        Tokens tokens;
    };
    // A string token keeps its opening quote and loses the closing one, which still tells it from
    // a name; doubled quotes stay doubled. A minus directly before digits belongs to the number
    // even after a name, so a-1 gives a and -1, while 1.5 falls into three tokens. Separators mode
    // drops punctuation and the type sign in s$.
    const Case cases[] = {
        {L"x = 1 ' note", TokenizerMode::CutComments, {L"x", L"=", L"1"}},
        {L"x = 1 ' note", TokenizerMode::Blanks, {L"x", L"=", L"1", L"' note"}},
        {L"x = 1 rem note", TokenizerMode::CutComments, {L"x", L"=", L"1"}},
        {L"x = remark", TokenizerMode::CutComments, {L"x", L"=", L"remark"}},
        {L"Foo(1, \"a\")", TokenizerMode::Separators, {L"Foo", L"1", L"\"a"}},
        {L"Dim s$, t", TokenizerMode::Separators, {L"Dim", L"s", L"t"}},
        {L"a _\r\nb", TokenizerMode::Blanks, {L"a", L"b"}},
        {L"\"say \"\"hi\"\"\" x", TokenizerMode::Blanks, {L"\"say \"\"hi\"\"", L"x"}},
        {L"\"open\r\nx", TokenizerMode::Blanks, {L"\"open"}},
        {L"-12 1.5 a-1", TokenizerMode::Blanks, {L"-12", L"1", L".", L"5", L"a", L"-1"}},
        {L"x:y := z", TokenizerMode::Blanks, {L"x", L":", L"y", L":=", L"z"}},
        {L"[a b]c _x1 \u00e9t\u00e9", TokenizerMode::Blanks, {L"[a b]", L"c", L"_x1", L"\u00e9t\u00e9"}},
        {L"[open\r\nx", TokenizerMode::Blanks, {L"[open"}},
        {L"a\r\nb", TokenizerMode::Blanks, {L"a"}},
        {L"", TokenizerMode::Blanks, {}},
    };
    for (const Case& test : cases) EXPECT_EQ(TokensOf(test.text, test.mode), test.tokens) << test.text;

    Tokenizer cut;
    cut.Init(L"x = 1 ' note\r\ny", ide::kNoIndex, TokenizerMode::CutComments);
    while (cut.HasToken()) cut.Next();
    EXPECT_EQ(cut.Text(), L"x = 1 "sv) << "Nothing behind a comment is ever read.";
    // The second line of the text is gone as well, because CutComments ends the whole text at the
    // comment and not just its line.
    EXPECT_FALSE(cut.NextLine());

    Tokenizer part;
    // The length limits what is read: five units of the text are abc d, so the second token is cut
    // short.
    part.Init(L"abc def", 5);
    EXPECT_EQ(part.Take(), L"abc"sv);
    EXPECT_EQ(part.Take(), L"d"sv);
    EXPECT_FALSE(part.HasToken());
}

TEST_F(IdeTextTokenizer, WordsAreAcceptedIgnoringCase) {
    Tokenizer tokenizer;
    tokenizer.Init(L"Width 42 Rem x");
    // A failed Accept leaves the token in place, which is why the next call can still match Width.
    EXPECT_FALSE(tokenizer.Accept(L"Height"));
    EXPECT_TRUE(tokenizer.Accept(L"WIDTH"));
    EXPECT_EQ(tokenizer.TakeInt(), 42);
    EXPECT_TRUE(tokenizer.AtComment());
    // Rem is spelled like a name, so it passes both tests. Code that looks for names has to ask
    // AtComment first.
    EXPECT_TRUE(tokenizer.TokenIsName());
    EXPECT_EQ(tokenizer.CommentText(), L" x"sv);

    tokenizer.Init(L"x 'a note");
    EXPECT_TRUE(tokenizer.TokenIsName());
    EXPECT_TRUE(tokenizer.CommentText().IsEmpty());
    tokenizer.Next();
    EXPECT_TRUE(tokenizer.AtComment());
    EXPECT_FALSE(tokenizer.TokenIsName());
    EXPECT_EQ(tokenizer.CommentText(), L"a note"sv);

    tokenizer.Init(L"REM first\r\nsecond");
    EXPECT_EQ(tokenizer.CommentText(), L" first"sv) << "A comment ends with its line.";
}

TEST_F(IdeTextTokenizer, LinesAreWalkedOneAtATime) {
    Tokenizer tokenizer;
    tokenizer.Init(L"a b\r\nc d\r\n\r\ne\r\n");
    EXPECT_EQ(tokenizer.TakeLine(), L"a b"sv);
    EXPECT_EQ(tokenizer.Token(), L"c"sv);
    // The first line takes three characters and two for its break, so the second starts at 5.
    EXPECT_EQ(tokenizer.LineStart(), 5u);
    tokenizer.Next();
    EXPECT_EQ(tokenizer.TakeLine(), L"c d"sv) << "The whole line, wherever the tokenizer stands in it.";
    // No token does not mean the end of the text. A loop over lines has to go by the result of
    // NextLine.
    EXPECT_FALSE(tokenizer.HasToken()) << "An empty line.";
    EXPECT_TRUE(tokenizer.NextLine());
    EXPECT_EQ(tokenizer.Token(), L"e"sv);
    // The break after e is the last thing in the text and does not start another line.
    EXPECT_FALSE(tokenizer.NextLine());
    EXPECT_FALSE(tokenizer.HasToken());

    tokenizer.Init(L"1\r\n2\r\n3");
    EXPECT_TRUE(tokenizer.SkipLines(0));
    // Neither 0 nor a negative count moves the tokenizer, as skipping two lines from here still
    // ends on 3.
    EXPECT_FALSE(tokenizer.SkipLines(-1));
    EXPECT_TRUE(tokenizer.SkipLines(2));
    EXPECT_EQ(tokenizer.Token(), L"3"sv);
    tokenizer.Init(L"1\r\n2");
    EXPECT_FALSE(tokenizer.SkipLines(2));
}

TEST_F(IdeTextTokenizer, ArgumentsRunToTheNextCommaOutside) {
    struct Case {
        const wchar_t* text;
        std::wstring_view argument;
        bool isString;
        std::wstring_view tokenAfter;
    };
    // One comma in front of the argument is swallowed and the one behind it is left as the token,
    // so calls can follow each other. Commas inside parentheses, brackets or strings do not split.
    // A string comes back without its quotes and with doubled quotes made single. An empty
    // argument reports isString as true.
    const Case cases[] = {
        {L", \"abc\" , x", L"abc", true, L","},
        {L", f(1, 2), y", L"f(1, 2)", false, L","},
        {L"a [b, c], d", L"a [b, c]", false, L","},
        {L"\"a,b\" ' note", L"a,b", true, L"' note"},
        {L"\"say \"\"hi\"\"\"\r\nx", L"say \"hi\"", true, L""},
        {L",  , z", L"", true, L","},
    };
    for (const Case& test : cases) {
        Tokenizer tokenizer;
        tokenizer.Init(test.text);
        // Set to the wrong answer first, so a call that leaves it unwritten fails.
        bool isString = !test.isString;
        EXPECT_EQ(tokenizer.TakeArgument(&isString), test.argument) << test.text;
        EXPECT_EQ(isString, test.isString) << test.text;
        EXPECT_EQ(tokenizer.Token(), test.tokenAfter) << test.text;
    }

    Tokenizer list;
    list.Init(L"Text 10, 20, \"OK\"");
    list.Next();
    EXPECT_EQ(list.TakeArgument(), L"10"sv);
    EXPECT_EQ(list.TakeArgument(), L"20"sv);
    EXPECT_EQ(list.TakeArgument(), L"OK"sv);
    EXPECT_FALSE(list.HasToken());

    // A comma read as a token of its own, with blanks in front of it.
    Tokenizer spaced;
    spaced.Init(L"x , y");
    spaced.Next();
    ASSERT_EQ(spaced.Token(), L","sv);
    EXPECT_EQ(spaced.TakeArgument(), L"y"sv);
}

TEST_F(IdeTextTokenizer, ATokenIsReplacedInPlace) {
    Tokenizer tokenizer;
    tokenizer.Init(L"Dim a As Long");
    tokenizer.Next();
    tokenizer.ReplaceToken(L"abc");
    EXPECT_EQ(tokenizer.Token(), L"abc"sv);
    EXPECT_EQ(tokenizer.Text(), L"Dim abc As Long"sv);
    // The new word is two characters longer, so the read position has to shift with the text for
    // As to come next.
    tokenizer.Next();
    EXPECT_EQ(tokenizer.Token(), L"As"sv);

    tokenizer.Init(L"f(x, old)", ide::kNoIndex, TokenizerMode::Separators);
    tokenizer.Next();
    tokenizer.Next();
    tokenizer.ReplaceToken(L"n");
    EXPECT_EQ(tokenizer.Text(), L"f(x, n)"sv);
    tokenizer.Next();
    EXPECT_FALSE(tokenizer.HasToken());
}

TEST_F(IdeTextTokenizer, GroupsAreSkippedWhole) {
    Tokenizer tokenizer;
    tokenizer.Init(L"f(a, (b), c) As x");
    tokenizer.Next();
    tokenizer.SkipParenthesised();
    EXPECT_EQ(tokenizer.Token(), L"As"sv);
    tokenizer.SkipParenthesised();
    EXPECT_EQ(tokenizer.Token(), L"As"sv) << "Only a group is skipped.";

    // The parenthesis inside the comment does not close the group, so skipping stops at the
    // comment.
    tokenizer.Init(L"f(a ' note )\r\nx");
    tokenizer.Next();
    tokenizer.SkipParenthesised();
    EXPECT_TRUE(tokenizer.AtComment());

    tokenizer.Init(L"Sub F(a As Long) As Integer");
    // The As inside the parentheses is passed over, and the tokenizer ends on the token behind the
    // match, not on the match.
    tokenizer.SkipTo(L"as");
    EXPECT_EQ(tokenizer.Token(), L"Integer"sv);
    tokenizer.Init(L"Sub F(a) ' As x");
    tokenizer.SkipTo(L"As");
    EXPECT_TRUE(tokenizer.AtComment());

    tokenizer.Init(L"Const Const(1) x");
    // Each repeat is skipped together with a group in parentheses that follows it.
    tokenizer.SkipRepeated(L"const");
    EXPECT_EQ(tokenizer.Token(), L"x"sv);
}

} // namespace
