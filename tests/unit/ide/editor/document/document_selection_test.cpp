#include "document_fixture.h"

using namespace std::literals;
using ide::Column;
using ide::ScrollMode;
using ide::TextDocument;

namespace document_test {
namespace {

class DocumentSelection : public DocumentTest {};

struct Place {
    int line;
    Column column;
    friend bool operator==(const Place&, const Place&) = default;
};

Place CaretOf(const TextDocument& document) { return {document.caretLine, document.caretColumn}; }
Place AnchorOf(const TextDocument& document) { return {document.anchorLine, document.anchorColumn}; }

void PrintTo(const Place& place, std::ostream* out) { *out << "(" << place.line << ", " << place.column << ")"; }

TEST_F(DocumentSelection, CharacterStepsTakeTabsAndSurrogatePairsWhole) {
    // Line 2: a tab, "x", a surrogate pair, "y".
    TextDocument& document = *Load(L"ab\r\n\tx\xD83D\xDE00y").document;
    document.MoveCaret(2, 0, false, false, ScrollMode::None);
    const Place right[] = {{2, 4}, {2, 5}, {2, 7}, {2, 8}, {3, 0}, {3, 0}};
    for (const Place& expected : right) {
        document.MoveCaretChars(1, false, false, ScrollMode::None);
        EXPECT_EQ(CaretOf(document), expected);
    }
    const Place left[] = {{2, 8}, {2, 7}, {2, 5}, {2, 4}, {2, 0}, {1, 2}};
    for (const Place& expected : left) {
        document.MoveCaretChars(-1, false, false, ScrollMode::None);
        EXPECT_EQ(CaretOf(document), expected);
    }
    document.MoveCaret(1, 0, false, false, ScrollMode::None);
    document.MoveCaretChars(-1, false, false, ScrollMode::None);
    EXPECT_EQ(CaretOf(document), (Place{1, 0}));
    // A column between the halves of the pair moves behind it.
    document.MoveCaret(2, 6, false, false, ScrollMode::None);
    EXPECT_EQ(CaretOf(document), (Place{2, 7}));
    // Shift keeps the anchor.
    document.MoveCaretChars(1, true, false, ScrollMode::None);
    EXPECT_EQ(AnchorOf(document), (Place{2, 7}));
    EXPECT_EQ(CaretOf(document), (Place{2, 8}));
}

TEST_F(DocumentSelection, WordMovesStopAtWordStarts) {
    TextDocument& document = *Load(L"Dim ab, cd\r\nx").document;
    document.MoveCaret(1, 0, false, false, ScrollMode::None);
    const Place right[] = {{1, 4}, {1, 8}, {1, 10}, {2, 0}};
    for (const Place& expected : right) {
        document.MoveCaretChars(1, false, true, ScrollMode::None);
        EXPECT_EQ(CaretOf(document), expected);
    }
    const Place left[] = {{1, 10}, {1, 8}, {1, 4}, {1, 0}};
    for (const Place& expected : left) {
        document.MoveCaretChars(-1, false, true, ScrollMode::None);
        EXPECT_EQ(CaretOf(document), expected);
    }
}

TEST_F(DocumentSelection, WholeLinesAndWords) {
    TextDocument& document = *Load(L"one\r\ntwo words\r\nthree").document;
    struct Case {
        void (*select)(TextDocument&);
        Place anchor;
        Place caret;
    };
    const Case cases[] = {
        {[](TextDocument& d) { d.SetCaret(2, -2, ScrollMode::None); }, {2, 0}, {3, 0}},
        {[](TextDocument& d) { d.SetCaret(2, -1, ScrollMode::None); }, {2, 9}, {2, 0}},
        {[](TextDocument& d) { d.SetCaret(9, 3, ScrollMode::None); }, {4, 0}, {4, 0}},
        {[](TextDocument& d) { d.SetCaret(2, 5, ScrollMode::None); }, {2, 5}, {2, 5}},
        {[](TextDocument& d) { d.SetSel(-1, -1, ScrollMode::None); }, {4, 0}, {4, 0}},
        {[](TextDocument& d) { d.SetSel(5, 1, ScrollMode::None); }, {2, 0}, {1, 1}},
        {[](TextDocument& d) { d.SelectLines(1, 9); }, {1, 0}, {4, 0}},
        {[](TextDocument& d) { d.SelectLineRange(3, 1); }, {4, 0}, {1, 0}},
        {[](TextDocument& d) { d.SelectLineRange(1, 2); }, {1, 0}, {3, 0}},
    };
    for (const Case& c : cases) {
        c.select(document);
        EXPECT_EQ(AnchorOf(document), c.anchor);
        EXPECT_EQ(CaretOf(document), c.caret);
    }
    document.MoveCaret(2, 6, false, false, ScrollMode::None);
    document.SelectWord(6);
    EXPECT_EQ(document.SelectedText().View(), L"words"sv);
    // EM_GETSEL keeps the order in which the selection was made.
    document.SetSel(5, 1, ScrollMode::None);
    EXPECT_EQ(document.GetSel(), std::make_pair(ide::Position{5}, ide::Position{1}));
}

TEST_F(DocumentSelection, BracketsBesideTheCaretFindTheirMatch) {
    struct Case {
        std::wstring_view text;
        Column caret;
        Place open; // line 0: no match
        Place close;
    };
    const Case cases[] = {
        {L"x = f(a, (b))", 13, {1, 5}, {1, 12}},   {L"x = f(a, (b))", 5, {1, 5}, {1, 12}},
        {L"x = f(a, \")\")", 13, {1, 5}, {1, 12}}, {L"f(a := 1)", 9, {1, 1}, {1, 8}},
        {L"a(1: b = (2)", 12, {1, 9}, {1, 11}},    {L"a(1: b = 2)", 11, {0, 0}, {0, 0}},
        {L"s = \"(x)\"", 8, {0, 0}, {0, 0}},       {L"f(a, _\r\n  b)", 0, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        TextDocument& document = *Load(c.text).document;
        document.MoveCaret(1, c.caret, false, false, ScrollMode::None);
        const bool forward = c.caret < document.Line(1)->DisplayLength() && document.Line(1)->Text()[c.caret] == L'(';
        const int open = forward ? 2 : 0;
        EXPECT_EQ((Place{document.bracketLines[open], document.bracketColumns[open]}), c.open)
            << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ((Place{document.bracketLines[open + 1], document.bracketColumns[open + 1]}), c.close)
            << testing::PrintToString(std::wstring(c.text));
    }
    // A continued statement is matched over its lines.
    TextDocument& continued = *Load(L"f(a, _\r\n  b)").document;
    continued.MoveCaret(2, 4, false, false, ScrollMode::None);
    EXPECT_EQ((Place{continued.bracketLines[0], continued.bracketColumns[0]}), (Place{1, 1}));
    EXPECT_EQ((Place{continued.bracketLines[1], continued.bracketColumns[1]}), (Place{2, 3}));
}

TEST_F(DocumentSelection, ProceduresSelectAsWholeLines) {
    TextDocument& document =
        *Load(L"Dim a\r\n\r\nSub One()\r\n  x = 1\r\nEnd Sub\r\n' two\r\nSub Two()\r\nEnd Sub\r\n").document;
    document.MoveCaret(4, 0, false, false, ScrollMode::None);
    document.SelectProcedure();
    EXPECT_EQ(AnchorOf(document), (Place{2, 0}));
    EXPECT_EQ(CaretOf(document), (Place{6, 0}));
    document.MoveCaret(6, 0, false, false, ScrollMode::None);
    document.SelectProcedure();
    EXPECT_EQ(AnchorOf(document), (Place{6, 0}));
    EXPECT_EQ(CaretOf(document), (Place{9, 0}));
    document.MoveCaret(1, 0, false, false, ScrollMode::None);
    document.SelectProcedure();
    EXPECT_EQ(AnchorOf(document), (Place{1, 0}));
    EXPECT_EQ(CaretOf(document), (Place{2, 0}));
}

} // namespace
} // namespace document_test
