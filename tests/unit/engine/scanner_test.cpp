#include "engine/parser/scanner.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TestScanner : public Scanner {
public:
    explicit TestScanner(std::wstring_view text, Language language = Language::Com) : Scanner(language) { scan(text); }

    // The texts of the line's remaining tokens, each followed by "|".
    std::wstring texts() {
        std::wstring all;
        for (; !at(Token::EndOfLine); fetchtoken()) all.append(tokentext()).append(L"|");
        return all;
    }
    std::vector<Token> tokens() {
        std::vector<Token> all;
        for (; !at(Token::EndOfLine); fetchtoken()) all.push_back(token());
        return all;
    }

    std::vector<Error> errors;

private:
    void report(Error error) override { errors.push_back(error); }
};

TEST(Scanner, NumbersTakeTheirTypeFromTheirForm) {
    using enum Language;
    struct Case {
        Language language;
        const wchar_t* source;
        const wchar_t* text;
        VARTYPE vartype;
        bool refused = false;
    };
    const Case cases[] = {
        {Com, L"12", L"12", VT_EMPTY},
        {Com, L".5", L".5", VT_R8},
        {Com, L"1.5E+3", L"1.5E+3", VT_R8},
        {Com, L"1D", L"1", VT_DECIMAL},
        {Com, L"1D5", L"1D5", VT_R8},
        {Com, L"2.5!", L"2.5", VT_R4},
        {Com, L"1%", L"1", VT_I2},
        {Net, L"1%", L"1", VT_I4},
        {Com, L"1@", L"1", VT_CY},
        {Net, L"1@", L"1", VT_DECIMAL},
        {Com, L"1UL", L"1", VT_UI4},
        {Net, L"12UI", L"12", VT_UI4},
        {Com, L"1S", L"1", VT_I2},
        {Classic, L"1S", L"1", VT_I2, true},
        {Net, L"1H", L"1", VT_I8, true},
        {Net, L"1C", L"1", VT_CY, true},
        {Com, L"12U", L"12", VT_EMPTY, true},
        {Com, L"1.5&", L"1.5", VT_I4, true},
        {Com, L"1U#", L"1", VT_R8, true},
        {Com, L"&hff&", L"&hFF", VT_I4},
        {Com, L"&HFFU&", L"&HFF", VT_I4},
        {Com, L"&HFFUL", L"&HFF", VT_UI4},
        {Net, L"&HFFI", L"&HFF", VT_UI4},
        {Net, L"&HFF%", L"&HFF", VT_I4},
        {Com, L"&HFFU", L"&HFF", VT_EMPTY, true},
        {Com, L"&H1S", L"&H1", VT_I2, true},
        {Com, L"&O17x", L"&O17", VT_EMPTY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source);
        TestScanner scanner(c.source, c.language);
        EXPECT_EQ(scanner.token(), Token::NumberLiteral);
        EXPECT_EQ(std::wstring(scanner.tokentext()), c.text);
        EXPECT_EQ(scanner.tokenvartype(), c.vartype);
        EXPECT_EQ(scanner.errors, std::vector<Error>(c.refused, Error::TypeMismatch));
    }
}

TEST(Scanner, CutsTokens) {
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a&=1", L"a|&|=|1|"},
        {L"a &=1", L"a|&=|1|"},
        {L"a.b", L"a|.|b|"},
        {L"a<<=b>>c<>d:=e", L"a|<<=|b|>>|c|<>|d|:=|e|"},
        {LR"("ab""c" x)", LR"("ab"c|x|)"},
        {LR"("open)", LR"("open|)"},
        {LR"("a"c)", LR"("a|c|)"},
        {L"[a]]b] [] [c[[d]", L"a]b|[]|c[d|"},
        {L"a _\r\n  b", L"a|b|"},
        {L"a\t_\r\nb", L"a|_|"},
        {L"a(_\r\nb", L"a|(|_|"},
    };
    for (const auto& [source, expected] : cases) EXPECT_EQ(TestScanner(source).texts(), expected);

    EXPECT_EQ(TestScanner(LR"("a"c "b"cd)", Language::Net).texts(), LR"("a|"b|cd|)");
    EXPECT_EQ(TestScanner(L"dim [Dim] Try").tokens(), (std::vector{Token::Dim, Token::Identifier, Token::Identifier}));
    EXPECT_EQ(TestScanner(std::wstring(1025, L'x')).texts(), std::wstring(1023, L'x') + L"|xx|");
}

TEST(Scanner, DateLiteralNeedsNoBlankAndAClosingMark) {
    TestScanner date(L"#1/2/2003# + 1");
    ASSERT_TRUE(date.scandate());
    EXPECT_EQ(date.token(), Token::DateLiteral);
    EXPECT_EQ(date.texts(), L"1/2/2003|+|1|");

    for (const wchar_t* source : {L"# 1#", L"#1\n#"}) {
        TestScanner scanner(source);
        EXPECT_FALSE(scanner.scandate());
        EXPECT_TRUE(scanner.texts().starts_with(L"#|1|"));
    }
}

TEST(Scanner, EveryKindOfLineBreakEndsALine) {
    for (const std::wstring lineBreak : {L"\r\n", L"\n", L"\r"}) {
        TestScanner scanner(L"' note" + lineBreak + L"a _" + lineBreak + L"  b c" + lineBreak + L"d");
        EXPECT_EQ(scanner.restofline(), L"' note");
        scanner.skipline();
        ASSERT_TRUE(scanner.nextline());
        EXPECT_EQ(scanner.linenum(), 2);
        EXPECT_EQ(scanner.nextlinenum(), 3);

        scanner.fetchtoken();
        EXPECT_EQ(scanner.linetextwithhere(), L"  <here>b c");
        ASSERT_TRUE(scanner.nextline());
        EXPECT_EQ(scanner.errors, std::vector{Error::UnexpectedText});
        EXPECT_EQ(scanner.linenum(), 4);

        scanner.skiptoline(3);
        EXPECT_EQ(scanner.texts(), L"b|c|");
        scanner.skiptoline(9);
        EXPECT_TRUE(scanner.atend());
    }
}

TEST(Scanner, SkippingALogicalLineFollowsContinuationsOnlyInCode) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"a b _\nc _\nd\ne", 4},  {L"a b ' c _\nd", 2},      {L"a b: rem c _\nd", 2}, {L"a b [it's] _\nc\nd", 3},
        {L"a b \"'\" _\nc\nd", 3}, {L"a theorem _\nc\nd", 3}, {L"' _\nb", 2},
    };
    for (const auto& [source, nextLine] : cases) {
        TestScanner scanner(source);
        scanner.skiptocomment();
        scanner.nextline();
        EXPECT_EQ(scanner.linenum(), nextLine) << source;
    }
}

TEST(Scanner, TextOfARemarkIsNeverWrong) {
    TestScanner scanner(L"Rem 12U _\nx");
    EXPECT_EQ(scanner.texts(), L"Rem|12|_|");
    EXPECT_TRUE(scanner.errors.empty());
}

TEST(Scanner, DirectiveIsReadAsTokens) {
    TestScanner directive(LR"('#Language "OVB-COM")");
    ASSERT_TRUE(directive.enterdirective());
    EXPECT_EQ(directive.texts(), LR"(Language|"OVB-COM|)");
    EXPECT_FALSE(TestScanner(L"' #Language").enterdirective());
}

} // namespace
