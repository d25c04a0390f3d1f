// The rules that decide a colour or a shape of the editor's painting, and the keyword scan behind both colouring
// and case correction.
#include "ide/editor/paint.h"
#include "ide/editor/smart_edit.h"
#include "ide/text/word_set.h"
#include "unit/ide/editor/paint/editor_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ide;

TEST(PaintRules, ContrastIsWhiteOnDarkAndBlackOnLight) {
    struct Case {
        COLORREF colour, contrast;
    };
    const Case cases[] = {
        {0x000080, 0xFFFFFF}, // maroon, the break-point row
        {0x00FFFF, 0x000000}, // yellow, the current statement
        {0xFF0000, 0xFFFFFF}, // blue
        {0x808080, 0x000000}, // mid grey lies a little nearer to white
        {0x7F7F7F, 0xFFFFFF}, // and a step darker nearer to black
        {0x000000, 0xFFFFFF}, {0xFFFFFF, 0x000000},
    };
    for (const Case& c : cases) EXPECT_EQ(ContrastColour(c.colour), c.contrast) << std::hex << c.colour;
}

TEST(PaintRules, BracketBoxesTakeTheGreyFartherFromTheText) {
    EXPECT_EQ(BracketBoxColour(0x000000, 0xFFFFFF), 0xC0C0C0u); // black on white
    EXPECT_EQ(BracketBoxColour(0xFFFFFF, 0x000000), 0x808080u); // white on black
    EXPECT_EQ(BracketBoxColour(0xFFFFFF, 0x000080), 0x808080u); // white on maroon
}

TEST(PaintRules, LineNumbersWidenWithEachPowerOfTen) {
    const std::pair<int, int> cases[] = {{0, 3}, {1, 3}, {999, 3}, {1000, 4}, {1200, 4}, {9999, 4}, {10000, 5}};
    for (const auto& [lines, digits] : cases) EXPECT_EQ(LineNumberDigits(lines), digits) << lines;
}

TEST(PaintRules, MarksScaleWithTheLineHeight) {
    EXPECT_EQ(MarkRadiusFor(8), 5);
    EXPECT_EQ(MarkRadiusFor(16), 5);
    EXPECT_EQ(MarkRadiusFor(24), 6);
    EXPECT_EQ(MarkRadiusFor(40), 10);

    // Line height 16, row middle 8, radius 5: the tip at 13, a shaft of half width 2.
    const std::array<POINT, 7> arrow = StatementArrow(16, 8, 5);
    const std::array<std::pair<int, int>, 7> expected = {{{13, 8}, {8, 13}, {8, 10}, {3, 10}, {3, 6}, {8, 6}, {8, 3}}};
    for (std::size_t i = 0; i < arrow.size(); ++i) {
        EXPECT_EQ(arrow[i].x, expected[i].first) << i;
        EXPECT_EQ(arrow[i].y, expected[i].second) << i;
    }
}

class KeywordScan : public testing::Test {
protected:
    void SetUp() override { paint_test::AttachIde(); }

    WordSet keywords{L"If Then Else End Sub For To Next Rem Dim As Integer "};
    WordSet members{L".Name Count "};
    const WordSet* list[2] = {&keywords, &members};
    KeywordSets sets{std::span<const WordSet* const>(list)};

    std::wstring correct(const std::wstring& line, CaseRules rules = {}) { return CorrectLineCase(line, sets, rules); }

    // The pieces the scan reports, as "kind:text" with the found word for a word.
    std::vector<std::wstring> pieces(const std::wstring& line) {
        std::vector<std::wstring> found;
        const std::wstring upper = UpperCaseCopy(line);
        ScanKeywords(line, upper, sets, [&](const ScanStretch& stretch) {
            const std::wstring text = line.substr(stretch.start, stretch.length);
            switch (stretch.piece) {
            case ScanPiece::Other: return;
            case ScanPiece::Literal: found.push_back(L"literal:" + text); return;
            case ScanPiece::Comment: found.push_back(L"comment:" + text); return;
            case ScanPiece::Word:
                found.push_back(L"word:" + text + L"=" + (stretch.found.word ? stretch.found.word : L"?"));
                return;
            }
        });
        return found;
    }
};

TEST_F(KeywordScan, CorrectsKnownWordsOutsideLiteralsAndComments) {
    struct Case {
        const wchar_t *typed, *corrected;
    };
    const Case cases[] = {
        {L"if x then", L"If x Then"},
        {L"IF X THEN", L"If X Then"},
        {L"x = \"if then\" ' if then", L"x = \"if then\" ' if then"},
        {L"[if] = 1", L"[if] = 1"},
        {L"dim a as integer", L"Dim a As Integer"},
        {L"rem if then", L"Rem if then"},
        {L"x = 1: rem if", L"x = 1: Rem if"},
        {L"if(x) then", L"If(x) Then"},
        {L"obj.name = count", L"obj.Name = Count"},
        {L"obj.count", L"obj.count"}, // a member is a word only with its dot
        {L"ifx = endsub", L"ifx = endsub"},
        {L"x1if = 2", L"x1if = 2"},
        {L"\"open", L"\"open"},
    };
    for (const Case& c : cases) EXPECT_EQ(correct(c.typed), c.corrected) << c.typed;
}

TEST_F(KeywordScan, ReportsWordsLiteralsAndComments) {
    EXPECT_EQ(
        pieces(L"if a.name(\"x\") ' c"),
        (std::vector<std::wstring>{L"word:if=If", L"word:a=?", L"word:.name=.Name", L"literal:\"x\"", L"comment:' c"}));
    EXPECT_EQ(pieces(L"[a b] rem x"), (std::vector<std::wstring>{L"literal:[a b]", L"comment:rem x"}));
}

TEST_F(KeywordScan, FullModeFinishesTheLine) {
    const CaseRules full{true, false, 4};
    const CaseRules spaces{true, true, 4};
    struct Case {
        const wchar_t* typed;
        CaseRules rules;
        const wchar_t* corrected;
    };
    const Case cases[] = {
        {L"    endif", full, L"    End If"},
        {L"\tENDIF", full, L"\tEnd If"},
        {L"endif ", full, L"endif"}, // a blank after the word: only the blank goes
        {L"endif", {}, L"endif"},    // not while the line is read
        {L"next x  \t", full, L"Next x"},
        {L"\t x = 1", spaces, L"     x = 1"},
        {L"  \tx", spaces, L"    x"},
        {L"x\t= 1", spaces, L"x\t= 1"}, // only the indentation
        {L"\tx", full, L"\tx"},
    };
    for (const Case& c : cases) EXPECT_EQ(correct(c.typed, c.rules), c.corrected) << c.typed;
}

} // namespace
