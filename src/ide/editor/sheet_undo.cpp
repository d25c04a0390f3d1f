// Undo and redo: two chains of records, newest first, at most 20 records each.
//
// A record holds the text of the lines an edit is about to replace, the line count and caret before it, and the
// modified flag. Typing within one line keeps adding to the record at the head; a smart Enter or a move by drag and
// drop makes a group of records linked to the one below, which undo and redo as one step. Applying a record pushes
// its inverse on the other chain.

#include "ide/editor/sheet.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/text_document.h"

#include "ovb/code_unit.h"

#include <new>

namespace ide {
namespace {

void FreeChain(UndoRecord*& head) {
    while (head) delete std::exchange(head, head->next);
}

UndoRecord*& ChainOf(Sheet& sheet, bool undo) { return undo ? sheet.undoChain : sheet.redoChain; }
const UndoRecord* ChainOf(const Sheet& sheet, bool undo) { return undo ? sheet.undoChain : sheet.redoChain; }

} // namespace

void RecordSheetEdit(Sheet& sheet, int firstLine, int lastLine, int lineCount, bool newStep, bool linked) {
    if (sheet.undoRunning || !sheet.document) return;
    FreeChain(sheet.redoChain);
    const UndoRecord* head = sheet.undoChain;
    if (!newStep && !linked && head && head->firstLine == firstLine && head->lastLine == lastLine &&
        head->lineCount == lineCount) {
        return;
    }
    TextDocument& document = *sheet.document;
    const WideString text = document.LinesText(firstLine, lastLine);
    PushUndoRecord(sheet.undoChain, text.View(), firstLine, lastLine, lineCount, document.caretLine,
                   document.caretColumn, sheet.modified, linked);
}

void PushUndoRecord(UndoRecord*& head, std::wstring_view text, int first, int last, int lineCount, int caretLine,
                    Column caretColumn, bool modified, bool linked) {
    // Room for the new record: the newest 19 stay.
    UndoRecord** link = &head;
    for (int kept = 0; *link && kept < kUndoLimit - 1; ++kept) link = &(*link)->next;
    FreeChain(*link);
    try {
        auto* record =
            new UndoRecord{WideString(text), first, last, lineCount, caretLine, caretColumn, modified, linked, head};
        head = record;
    } catch (const std::bad_alloc&) {
        FreeChain(head);
    }
}

void SheetUndo(Sheet& sheet, bool undo) {
    UndoRecord*& source = ChainOf(sheet, undo);
    if (!sheet.document || !source) return;
    ++sheet.undoRunning;
    // A linked record goes with the one below it, and so on down the group; the cap may have cut the group short.
    bool inverseLinked = false;
    bool more = true;
    while (more && source) {
        UndoRecord* record = source;
        source = record->next;
        record->next = nullptr;
        sheet.document->ApplyUndoRecord(*record, ChainOf(sheet, !undo), inverseLinked);
        more = record->linked;
        inverseLinked = true;
        delete record;
    }
    --sheet.undoRunning;
    PostSheetChange(sheet);
    if (_CodeUnit* unit = sheet.frame->unit(); unit && CU_Special(unit, OVB_SPECIAL_GET_DEBUGGER_ATTACHED, 0)) {
        sheet.frame->sendAction(L"!changed", sheet.name.View(), -1, -1, -1);
    }
}

bool SheetCanUndo(const Sheet& sheet, bool undo) { return ChainOf(sheet, undo) != nullptr; }

int CountUndoSteps(const Sheet& sheet, bool undo) {
    int steps = 0;
    for (const UndoRecord* record = ChainOf(sheet, undo); record; record = record->next)
        steps += record->linked ? 0 : 1;
    return steps;
}

void DropLastUndo(Sheet& sheet) {
    if (sheet.undoRunning || !sheet.undoChain) return;
    delete std::exchange(sheet.undoChain, sheet.undoChain->next);
}

void ClearSheetUndo(Sheet& sheet) {
    if (sheet.undoRunning) return;
    FreeChain(sheet.undoChain);
    FreeChain(sheet.redoChain);
}

} // namespace ide
