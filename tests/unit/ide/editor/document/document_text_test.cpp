/*
 * Loads small texts into a TextDocument and checks the stored text, line count, caret and
 * positions that edits leave behind. Lines are numbered from 1 and columns from 0. One more line,
 * the empty end line, follows the last counted one; the caret can stand on it. Totals count CR LF
 * as two characters. An edit acts on the current selection, so a test places the caret or
 * selection first and then calls Type or ReplaceSelection.
 */
#include "document_fixture.h"

#include <random>

using namespace std::literals;
using ide::ScrollMode;
using ide::TextDocument;

namespace document_test {
namespace {

class DocumentText : public DocumentTest {};

TEST_F(DocumentText, LoadedTextAlwaysEndsWithALineBreak) {
    struct Case {
        std::wstring_view text;
        std::wstring_view stored;
        int count;
    };
    const Case cases[] = {
        {L"", L"", 0},
        {L"x", L"x\r\n", 1},
        {L"x\r\n", L"x\r\n", 1},
        {L"a\r\n\r\nb", L"a\r\n\r\nb\r\n", 3},
    };
    for (const Case& c : cases) {
        TextDocument& document = *Load(c.text).document;
        EXPECT_EQ(Text(document), c.stored) << c.text.size();
        EXPECT_EQ(document.count(), c.count);
        // For a, an empty line and b the total is 1 + 2 + 0 + 2 + 1 + 2 = 8, two more than was
        // loaded, because the last line gets its missing break.
        EXPECT_EQ(document.total(), static_cast<std::int64_t>(c.stored.size()));
        // The end line after the last CR LF exists, empty, and the caret starts on line 1.
        ASSERT_NE(document.Line(c.count + 1), nullptr);
        EXPECT_TRUE(document.Line(c.count + 1)->Text().empty());
        EXPECT_EQ(document.Line(c.count + 2), nullptr);
        EXPECT_EQ(document.caretLine, 1);
    }
}

TEST_F(DocumentText, LinesAreSplitInBatchesOnlyAsFarAsAsked) {
    std::wstring text;
    for (int i = 1; i <= 100; ++i) text += L"line " + std::to_wstring(i) + L"\r\n";
    TextDocument& document = *Load(text).document;
    EXPECT_EQ(document.capacity(), 31);
    EXPECT_LE(document.splitLines(), 31);

    ASSERT_NE(document.Line(40), nullptr);
    EXPECT_EQ(document.Line(40)->Text(), L"line 40"sv);
    EXPECT_EQ(document.capacity(), 62);
    EXPECT_EQ(document.splitLines(), 62);
    // Unedited lines are read in place: the text is still the loaded one.
    EXPECT_FALSE(document.textStale());
    EXPECT_EQ(Text(document), text);

    EXPECT_EQ(document.Line(100)->Text(), L"line 100"sv);
    EXPECT_EQ(document.LinesText(99, 200).View(), L"line 99\r\nline 100\r\n"sv);
    EXPECT_EQ(document.LinesText(0, 1).View(), L"line 1\r\n"sv);
    EXPECT_TRUE(document.LinesText(5, 4).IsEmpty());
}

TEST_F(DocumentText, TypingOnTheEndLineMakesItALine) {
    TextDocument& document = *Load(L"x").document;
    Select(document, 2, 0, 2, 0);
    Type(document, L"a");
    EXPECT_EQ(document.count(), 2);
    EXPECT_EQ(document.total(), 6);
    EXPECT_EQ(Text(document), L"x\r\na\r\n");
    EXPECT_EQ(document.caretLine, 2);
    EXPECT_EQ(document.caretColumn, 1);

    TextDocument& empty = *Load(L"").document;
    Type(empty, L"y");
    EXPECT_EQ(Text(empty), L"y\r\n");
    EXPECT_EQ(empty.count(), 1);
}

TEST_F(DocumentText, AnEmptyLastLineFallsBackToTheEndLine) {
    TextDocument& document = *Load(L"x").document;
    // Enter at the end of the last line: the text stays, the caret goes to the end line.
    Select(document, 1, 1, 1, 1);
    document.ReplaceSelection(L"\r\n"sv, true, false, ScrollMode::Minimal);
    EXPECT_EQ(Text(document), L"x\r\n");
    EXPECT_EQ(document.count(), 1);
    EXPECT_EQ(document.caretLine, 2);
    // A second Enter adds one empty line.
    document.ReplaceSelection(L"\r\n"sv, true, false, ScrollMode::Minimal);
    EXPECT_EQ(Text(document), L"x\r\n\r\n");
    EXPECT_EQ(document.count(), 2);
    EXPECT_EQ(document.caretLine, 3);

    // Deleting every character of the last line removes the line.
    TextDocument& two = *Load(L"a\r\nbc").document;
    Select(two, 2, 0, 2, 2);
    two.ReplaceSelection(nullptr, true, false, ScrollMode::Minimal);
    EXPECT_EQ(Text(two), L"a\r\n");
    EXPECT_EQ(two.count(), 1);
    EXPECT_EQ(two.caretLine, 2);
}

TEST_F(DocumentText, ReplacementsAcrossLines) {
    struct Case {
        int anchorLine;
        ide::Column anchorColumn;
        int caretLine;
        ide::Column caretColumn;
        std::wstring_view text;
        std::wstring_view result;
        int caretLineAfter;
        ide::Column caretColumnAfter;
    };
    const Case cases[] = {
        {1, 1, 3, 1, L"X", L"aXc\r\ndd\r\n", 1, 2},
        {3, 1, 1, 1, L"", L"ac\r\ndd\r\n", 1, 1},
        {2, 0, 2, 2, L"1\r\n2\r\n3", L"aa\r\n1\r\n2\r\n3\r\ncc\r\ndd\r\n", 4, 1},
        {1, 2, 2, 0, L"", L"aabb\r\ncc\r\ndd\r\n", 1, 2},
        {4, 2, 5, 0, L"\r\nee", L"aa\r\nbb\r\ncc\r\ndd\r\nee\r\n", 5, 2},
        {1, 0, 5, 0, L"", L"", 1, 0},
    };
    for (const Case& c : cases) {
        TextDocument& document = *Load(L"aa\r\nbb\r\ncc\r\ndd").document;
        Select(document, c.anchorLine, c.anchorColumn, c.caretLine, c.caretColumn);
        ASSERT_TRUE(document.ReplaceSelection(c.text, true, false, ScrollMode::None));
        const std::wstring text = Text(document);
        EXPECT_EQ(text, c.result) << c.anchorLine << "," << c.anchorColumn;
        EXPECT_EQ(document.total(), static_cast<std::int64_t>(text.size()));
        EXPECT_EQ(document.caretLine, c.caretLineAfter) << c.anchorLine << "," << c.anchorColumn;
        EXPECT_EQ(document.caretColumn, c.caretColumnAfter) << c.anchorLine << "," << c.anchorColumn;
    }
}

TEST_F(DocumentText, ColumnsExpandTabs) {
    TextDocument& document = *Load(L"\tx\r\nab\tc").document;
    const ide::TextLine& first = *document.Line(1);
    EXPECT_EQ(first.DisplayLength(), 5);
    EXPECT_EQ(document.Line(2)->DisplayLength(), 5);
    EXPECT_EQ(document.Line(2)->ColumnOfCharIndex(3), 4);
    // Column 3 lies inside the tab, so the index of the tab itself, 2, comes back.
    EXPECT_EQ(document.Line(2)->CharIndexOfColumn(3), 2);
    EXPECT_EQ(document.Line(2)->TextBefore(4).View(), L"ab\t"sv);
    EXPECT_EQ(document.Line(2)->TextFrom(4).View(), L"c"sv);
    // A column inside a tab moves to the column after it.
    document.MoveCaret(1, 2, false, false, ScrollMode::None);
    EXPECT_EQ(document.caretColumn, 4);

    // A new tab width keeps the caret on the same character.
    document.MoveCaret(2, 5, false, false, ScrollMode::None);
    document.SetTabs(false, 8);
    // The caret stood behind c at column 5. With stops eight apart the tab reaches column 8, so c
    // now ends at 9.
    EXPECT_EQ(document.caretColumn, 9);
    EXPECT_EQ(document.Line(2)->DisplayLength(), 9);
}

TEST_F(DocumentText, PositionsCountLineBreaksAsTwoCharacters) {
    TextDocument& document = *Load(L"ab\r\n\tc\r\n").document;
    EXPECT_EQ(document.LineStart(1), 1);
    EXPECT_EQ(document.LineStart(2), 5);
    EXPECT_EQ(document.LineStart(3), 9);
    EXPECT_EQ(document.LineStart(9), 9);
    EXPECT_EQ(document.PosOf(2, 4), 6);
    EXPECT_EQ(document.ColumnOfPos(6), 4);
    EXPECT_EQ(document.CharsInLines(1, 2), 8);

    ide::Position position = 6;
    EXPECT_EQ(document.LineFromPos(position), 2);
    EXPECT_EQ(position, 1);
    position = 100;
    EXPECT_EQ(document.LineFromPos(position), 3);

    // Selected backwards, the anchor comes first and lies after the caret.
    Select(document, 2, 5, 1, 1);
    EXPECT_EQ(document.GetSel(), std::make_pair(ide::Position{6}, ide::Position{1}));
    EXPECT_EQ(document.SelectedText().View(), L"b\r\n\tc"sv);
    EXPECT_EQ(document.SelectedLength(), 5);
    EXPECT_EQ(Load(L"").document->LineStart(1), 1);
}

// Line starts are kept between edits; after any edit they must still agree with the text.
TEST_F(DocumentText, KeptLineStartsFollowEveryEdit) {
    TextDocument& document = *Load(L"one\r\ntwo\r\nthree\r\nfour\r\nfive").document;
    std::mt19937 random(20261229);
    const std::wstring_view pieces[] = {L"x", L"\r\n", L"yy\r\nz", L"", L"\r\n\r\n", L"\t"};
    for (int round = 0; round < 300; ++round) {
        // The end line is a target too, and counting it keeps the divisor at least 1 when an edit
        // has emptied the document.
        const int lines = document.count() + 1;
        const int anchorLine = 1 + static_cast<int>(random() % lines);
        const int caretLine = 1 + static_cast<int>(random() % lines);
        document.MoveCaret(anchorLine, static_cast<ide::Column>(random() % 6), false, false, ScrollMode::None);
        // The true makes this move extend the selection from the place the first move set.
        document.MoveCaret(caretLine, static_cast<ide::Column>(random() % 6), true, false, ScrollMode::None);
        document.ReplaceSelection(pieces[random() % std::size(pieces)], random() % 2 != 0, false, ScrollMode::None);
        // SetText changes a line's length without ReplaceSelection, so the kept starts must follow
        // this route as well. With a count of at least 1, count / 2 + 1 stays within the counted
        // lines.
        if (round % 7 == 0 && document.count() > 0) {
            document.Line(document.count() / 2 + 1)->SetText(L"edited");
        }

        const std::wstring text = Text(document);
        ASSERT_EQ(document.total(), static_cast<std::int64_t>(text.size())) << round;
        // This offset is 0-based, one less than LineStart. The walk ends on the end line, behind
        // which no further CR LF is found.
        std::size_t start = 0;
        for (int line = 1; line <= document.count() + 1; ++line) {
            ASSERT_EQ(document.LineStart(line), static_cast<ide::Position>(start) + 1) << round << " line " << line;
            ide::Position position = static_cast<ide::Position>(start) + 1;
            ASSERT_EQ(document.LineFromPos(position), line) << round;
            ASSERT_EQ(position, 0);
            const std::size_t lineBreak = text.find(L"\r\n", start);
            if (lineBreak == std::wstring::npos) break;
            ASSERT_EQ(document.Line(line)->Text(), std::wstring_view(text).substr(start, lineBreak - start));
            start = lineBreak + 2;
        }
    }
}

TEST_F(DocumentText, AnImmediatePaneKeepsItsLimitByDroppingWholeLinesFromTheTop) {
    Sheet& sheet = Load(L"", ide::SheetKind::Immediate);
    TextDocument& document = *sheet.document;
    document.textLimit = 100;
    for (int i = 0; i < 40; ++i) {
        // Prints 0 to 9 take 9 characters each and later ones 10. Print 10 brings the text to
        // exactly 100, so print 11 cannot fit unless a line goes from the top.
        document.ReplaceSelection(L"print " + std::to_wstring(i) + L"\r\n", true, false, ScrollMode::Bottom);
        ASSERT_LE(document.total(), 100);
    }
    const std::wstring text = Text(document);
    EXPECT_TRUE(text.starts_with(L"print ")) << "whole lines only";
    EXPECT_TRUE(text.ends_with(L"print 39\r\n"));
    EXPECT_EQ(document.caretLine, document.count() + 1);
    // The records that counted lines from the old top are gone with them: Undo changes nothing.
    EXPECT_FALSE(ide::SheetCanUndo(sheet, true));
    ide::SheetUndo(sheet, true);
    EXPECT_EQ(Text(document), text);
}

} // namespace
} // namespace document_test
