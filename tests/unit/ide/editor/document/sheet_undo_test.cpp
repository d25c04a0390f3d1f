/*
 * Checks how typing and ReplaceSelection turn into undo records on a sheet and how SheetUndo walks
 * them, with true for undo and false for redo. An undo fills the redo chain, and a new edit
 * empties it. Passing true as ReplaceSelection's third argument links the new record to the one
 * before, and linked records are undone together. The number of records and the number of steps
 * can therefore differ, and the tests check both.
 */
#include "document_fixture.h"

using namespace std::literals;
using ide::ScrollMode;
using ide::TextDocument;

namespace document_test {
namespace {

class SheetUndo : public DocumentTest {
protected:
    // Follows next without looking at links, so a linked group of four counts as 4. An empty chain
    // is null and gives 0.
    static int Records(const ide::UndoRecord* chain) {
        int records = 0;
        for (; chain; chain = chain->next) ++records;
        return records;
    }
};

TEST_F(SheetUndo, TypingInOneLineIsOneStep) {
    Sheet& sheet = Load(L"first\r\nsecond");
    TextDocument& document = *sheet.document;
    document.MoveCaret(2, 3, false, false, ScrollMode::None);
    Type(document, L"abc");
    EXPECT_EQ(Text(document), L"first\r\nsecabcond\r\n");
    // The three characters share one record, so a single undo removes them and puts the caret back
    // at column 3.
    EXPECT_EQ(Records(sheet.undoChain), 1);

    ide::SheetUndo(sheet, true);
    EXPECT_EQ(Text(document), L"first\r\nsecond\r\n");
    EXPECT_EQ(document.caretLine, 2);
    EXPECT_EQ(document.caretColumn, 3);
    EXPECT_EQ(Records(sheet.redoChain), 1);
    ide::SheetUndo(sheet, false);
    EXPECT_EQ(Text(document), L"first\r\nsecabcond\r\n");

    // A new edit after an undo empties the redo chain.
    ide::SheetUndo(sheet, true);
    ASSERT_TRUE(ide::SheetCanUndo(sheet, false));
    Type(document, L"z");
    EXPECT_FALSE(ide::SheetCanUndo(sheet, false));
    // Undo with nothing left changes nothing.
    ide::SheetUndo(sheet, true);
    ide::SheetUndo(sheet, true);
    EXPECT_EQ(Text(document), L"first\r\nsecond\r\n");
    EXPECT_FALSE(ide::SheetCanUndo(sheet, true));
}

TEST_F(SheetUndo, AChainKeepsTwentyRecords) {
    std::wstring text;
    for (int i = 0; i < 25; ++i) text += L"line\r\n";
    Sheet& sheet = Load(text);
    TextDocument& document = *sheet.document;
    // Each x goes into a line of its own; typed side by side in one line they could share a record
    // and never reach the cap.
    for (int line = 1; line <= 25; ++line) {
        document.MoveCaret(line, 0, false, false, ScrollMode::None);
        Type(document, L"x");
    }
    EXPECT_EQ(ide::CountUndoSteps(sheet, true), 20);
    int undone = 0;
    while (ide::SheetCanUndo(sheet, true)) {
        ide::SheetUndo(sheet, true);
        ++undone;
    }
    EXPECT_EQ(undone, 20);
    // The first five edits stay.
    EXPECT_EQ(document.LinesText(5, 6).View(), L"xline\r\nline\r\n"sv);
}

TEST_F(SheetUndo, ALinkedGroupUndoesAndRedoesAsOneStep) {
    Sheet& sheet = Load(L"If x Then\r\nrest");
    TextDocument& document = *sheet.document;
    document.MoveCaret(1, 9, false, false, ScrollMode::None);
    // An Enter with its completion: four records, the last three linked to the one before.
    document.ReplaceSelection(L"\r\n"sv, true, false, ScrollMode::Minimal);
    document.ReplaceSelection(L"\r\nEnd If"sv, true, true, ScrollMode::Minimal);
    document.MoveCaret(2, 0, false, false, ScrollMode::None);
    document.ReplaceSelection(L"\t"sv, true, true, ScrollMode::Minimal);
    document.ReplaceSelection(L"  "sv, false, true, ScrollMode::Minimal);
    const std::wstring done = Text(document);
    EXPECT_EQ(done, L"If x Then\r\n\t  \r\nEnd If\r\nrest\r\n");
    EXPECT_EQ(Records(sheet.undoChain), 4);
    EXPECT_EQ(ide::CountUndoSteps(sheet, true), 1);

    ide::SheetUndo(sheet, true);
    EXPECT_EQ(Text(document), L"If x Then\r\nrest\r\n");
    EXPECT_FALSE(ide::SheetCanUndo(sheet, true));
    EXPECT_EQ(ide::CountUndoSteps(sheet, false), 1);
    ide::SheetUndo(sheet, false);
    EXPECT_EQ(Text(document), done);
    // The records must come back from the redo still linked, or the next undo would take away just
    // a part of the group.
    EXPECT_EQ(ide::CountUndoSteps(sheet, true), 1);
    ide::SheetUndo(sheet, true);
    EXPECT_EQ(Text(document), L"If x Then\r\nrest\r\n");
}

TEST_F(SheetUndo, AGroupCutByTheCapStopsAtTheChainsEnd) {
    Sheet& sheet = Load(L"a");
    TextDocument& document = *sheet.document;
    document.MoveCaret(1, 1, false, false, ScrollMode::None);
    document.ReplaceSelection(L"0"sv, true, false, ScrollMode::None);
    // Linked inserts stay separate records even side by side. Of the 24 made, the cap drops the 0
    // and the first three plus signs. The group's unlinked first record is among them, so the undo
    // has to stop where the chain ends, after removing 20 plus signs.
    for (int i = 1; i < 24; ++i) document.ReplaceSelection(L"+"sv, true, true, ScrollMode::None);
    EXPECT_EQ(Records(sheet.undoChain), 20);
    ide::SheetUndo(sheet, true);
    EXPECT_FALSE(ide::SheetCanUndo(sheet, true));
    EXPECT_EQ(Text(document), L"a0+++\r\n");
}

TEST_F(SheetUndo, UndoingPastASaveLeavesTheSheetModified) {
    Sheet& sheet = Load(L"abc");
    TextDocument& document = *sheet.document;
    EXPECT_FALSE(sheet.modified);
    Type(document, L"x");
    EXPECT_TRUE(sheet.modified);
    // Clearing the flag plays the part of a save with the x in place. The undo leads away from
    // that text and sets the flag; the redo returns to it and clears the flag.
    ide::SetSheetModified(sheet, false);
    ide::SheetUndo(sheet, true);
    EXPECT_TRUE(sheet.modified);
    ide::SheetUndo(sheet, false);
    EXPECT_FALSE(sheet.modified);
}

TEST_F(SheetUndo, UndoOfDeletedLinesAndRedo) {
    Sheet& sheet = Load(L"one\r\ntwo\r\nthree\r\nfour");
    TextDocument& document = *sheet.document;
    // The selection runs from behind the t of two to the start of four, so two line breaks go with
    // it and the remains join as tfour.
    document.SetSelection(2, 1, 4, 0);
    document.ReplaceSelection(nullptr, true, false, ScrollMode::None);
    EXPECT_EQ(Text(document), L"one\r\ntfour\r\n");
    ide::SheetUndo(sheet, true);
    EXPECT_EQ(Text(document), L"one\r\ntwo\r\nthree\r\nfour\r\n");
    EXPECT_EQ(document.caretLine, 4);
    EXPECT_EQ(document.caretColumn, 0);
    ide::SheetUndo(sheet, false);
    EXPECT_EQ(Text(document), L"one\r\ntfour\r\n");
    EXPECT_EQ(document.caretLine, 2);
    EXPECT_EQ(document.caretColumn, 1);

    // Loading text clears both chains.
    ide::SheetUndo(sheet, true);
    ASSERT_TRUE(ide::SheetCanUndo(sheet, false));
    ide::SetSheetText(sheet, false, L"*x", L"new");
    EXPECT_FALSE(ide::SheetCanUndo(sheet, true));
    EXPECT_FALSE(ide::SheetCanUndo(sheet, false));
}

} // namespace
} // namespace document_test
