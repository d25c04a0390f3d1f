// Dropping text on the editor: a move within the window is one undo step, a drop inside the dragged selection only
// moves the caret, and a read-only code sheet takes no drop.
#include "unit/ide/editor/textarea/area_fixture.h"

#include "ide/editor/text_area_client.h"

#include <gtest/gtest.h>

namespace {

using area_test::AreaWindow;

// A client point in the middle of the character at a display column of a line.
POINT PointAt(ide::TextArea& area, int line, ide::Column column) {
    // The middle is the average of this column's left edge and the next one's, half a row below
    // the top of the line. The last step turns the point into screen coordinates, the form in
    // which the DragOver calls further down pass it.
    const int left = area.ColumnX(line, column);
    const int right = area.ColumnX(line, column + 1);
    POINT point{(left + right) / 2, area.RowTop(line) + area.lineHeight / 2};
    ClientToScreen(area.hwnd(), &point);
    return point;
}

TEST(TextAreaDrop, AMoveWithinTheWindowIsOneUndoStep) {
    AreaWindow window;
    window.setText(L"alpha beta gamma\r\n");
    ide::TextDocument& document = window.document();
    ide::TextAreaSetSel(window.editor(), 0, 6, ide::ScrollMode::None); // "alpha "
    // No drag loop runs here, so the flag that marks this window as the source is set and cleared
    // by hand around the drop.
    window.area().dragging = true;
    // The column counts the text as it stands before the move: "alpha beta " is 11 characters.
    // Once the 6 characters of "alpha " are gone from the front, the insertion point is column 5,
    // right after "beta ".
    document.SetDropMark(1, 11); // before "gamma"
    window.area().DropText(false, true, false, L"alpha ");
    window.area().dragging = false;
    EXPECT_EQ(window.text(), L"beta alpha gamma\r\n");
    EXPECT_EQ(ide::TextAreaGetSelText(window.editor()), L"alpha ") << "the moved text stays selected";
    // Lines count from 1, so 0 means that no drop mark is set.
    EXPECT_EQ(document.dropMarkLine, 0);
    // A single undo has to bring back both the removal and the insertion. That nothing is left to
    // undo afterwards shows the move was not recorded as two steps.
    window.send(EM_UNDO);
    EXPECT_EQ(window.text(), L"alpha beta gamma\r\n");
    EXPECT_EQ(window.send(EM_CANUNDO), 0);
}

TEST(TextAreaDrop, ADropInsideTheDraggedSelectionOnlyMovesTheCaret) {
    AreaWindow window;
    window.setText(L"alpha beta\r\n");
    ide::TextAreaSetSel(window.editor(), 0, 5, ide::ScrollMode::None);
    // Column 2 lies inside the selection 0 to 5, so nothing is removed or inserted. The selection
    // collapses to a caret at position 2.
    window.document().SetDropMark(1, 2);
    window.area().DropText(false, true, false, L"alpha");
    EXPECT_EQ(window.text(), L"alpha beta\r\n");
    EXPECT_FALSE(ide::TextAreaHasSelection(window.editor()));
    EXPECT_EQ(ide::TextAreaGetSel(window.editor()).second, 2);
}

TEST(TextAreaDrop, AnOutsideDropIsInsertedAndTheFrameComesToTheTop) {
    AreaWindow window;
    window.setText(L"one three\r\n");
    window.document().SetDropMark(1, 4);
    window.area().DropText(false, false, true, L"two ");
    EXPECT_EQ(window.text(), L"one two three\r\n");
    EXPECT_EQ(window.services.broughtToTop, 1);
    // With the first argument true the text is not inserted, yet the drop mark is still cleared.
    window.document().SetDropMark(1, 0);
    window.area().DropText(true, false, true, L"lost");
    EXPECT_EQ(window.text(), L"one two three\r\n");
    EXPECT_EQ(window.document().dropMarkLine, 0);
}

TEST(TextAreaDrop, AReadOnlyCodeSheetRefusesAndOtherSheetsCopy) {
    AreaWindow window;
    window.setText(L"text\r\n");
    ide::TextArea& area = window.area();
    const POINT inside = PointAt(area, 1, 1);
    // The effect goes in as what the source allows and comes out as what the editor chose, so it
    // is set again before each call.
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    area.DragOver(0, inside, effect);
    // The mask keeps other bits, such as DROPEFFECT_SCROLL, out of the comparison.
    EXPECT_EQ(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_MOVE));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    area.DragOver(MK_CONTROL, inside, effect);
    EXPECT_EQ(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_COPY));
    EXPECT_EQ(window.document().dropMarkLine, 1);
    EXPECT_EQ(window.document().dropMarkColumn, 1);

    window.send(EM_SETREADONLY, 1);
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    area.DragOver(0, inside, effect);
    EXPECT_EQ(effect, static_cast<DWORD>(DROPEFFECT_NONE));
    area.DragLeave();
    EXPECT_EQ(window.document().dropMarkLine, 0);

    window.send(EM_SETREADONLY, 0);
    // A Watch sheet offers a copy and never a move here: a source that allows only a move gets no
    // effect, and one that allows both gets a copy without the Ctrl key.
    window.showSheet(ide::SheetKind::Watch);
    window.setText(L"watch\r\n");
    effect = DROPEFFECT_MOVE;
    area.DragOver(0, PointAt(area, 1, 1), effect);
    EXPECT_EQ(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_NONE));
    effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    area.DragOver(0, PointAt(area, 1, 1), effect);
    EXPECT_EQ(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE), static_cast<DWORD>(DROPEFFECT_COPY));
}

TEST(TextAreaDrop, TheDragSourceFollowsTheMouseAndTheEscapeKey) {
    AreaWindow window;
    ide::TextArea& area = window.area();
    // Escape, the first argument, wins even while the button is held. Without it a held button
    // continues the drag and a released one drops.
    EXPECT_EQ(area.QueryContinueDrag(true, MK_LBUTTON), DRAGDROP_S_CANCEL);
    EXPECT_EQ(area.QueryContinueDrag(false, MK_LBUTTON), S_OK);
    EXPECT_EQ(area.QueryContinueDrag(false, 0), DRAGDROP_S_DROP);
    EXPECT_EQ(area.GiveFeedback(DROPEFFECT_MOVE), DRAGDROP_S_USEDEFAULTCURSORS);

    window.setText(L"dragged text\r\n");
    ide::TextAreaSetSel(window.editor(), 0, 7, ide::ScrollMode::None);
    // The argument picks the format, false for wide and true for ANSI text. The string comparison
    // also needs the block to end in a terminator right after the 7 selected characters.
    const GlobalMemory wide(area.RenderDragData(false));
    ASSERT_TRUE(wide);
    EXPECT_STREQ(static_cast<const wchar_t*>(GlobalLock(wide.get())), L"dragged");
    GlobalUnlock(wide.get());
    const GlobalMemory ansi(area.RenderDragData(true));
    ASSERT_TRUE(ansi);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(ansi.get())), "dragged");
    GlobalUnlock(ansi.get());
}

} // namespace
