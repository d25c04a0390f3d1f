// The marks a document keeps for the debugger and the editor: break points, the error statement, the current
// statement and the drop mark; and one step of undo or redo.
//
// A statement is a line and the lines that continue it (a line ending in " _" goes on in the next), so both
// statement highlights cover whole statements.

#include "ide/editor/text_document.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"

#include <oleauto.h>

namespace ide {

std::pair<int, int> TextDocument::StatementRange(int line) {
    if (line < 1 || line > count_ || !EnsureLine(line)) return {0, 0};
    int first = line;
    while (first > 1 && Record(first - 1).IsContinued()) --first;
    // Going down, each next line must be made available before it joins the range; going up, the
    // records are read without that step.
    int last = line;
    while (last < count_ && EnsureLine(last + 1) && Record(last).IsContinued()) ++last;
    return {first, last};
}

bool TextDocument::HasBreakpoint(int line) {
    const TextLine* record = line >= 1 && line <= count_ ? Line(line) : nullptr;
    return record && record->breakPoint;
}

// Mode 0 toggles, a positive mode sets and a negative one clears. Returns the state after the
// call, and 0 for a line that can't be had.
int TextDocument::SetBreakpoint(int line, int mode) {
    TextLine* record = line >= 1 && line <= count_ ? Line(line) : nullptr;
    if (!record) return 0;
    const bool set = mode == 0 ? !record->breakPoint : mode > 0;
    // Leaving early when nothing changes keeps breakPoints equal to the number of marked lines.
    if (set == (record->breakPoint != 0)) return set;
    record->breakPoint = set;
    breakPoints += set ? 1 : -1;
    InvalidateLines(line, line);
    return set;
}

void TextDocument::ClearBreakpoints() {
    for (int line = 1; line <= split_ && line <= count_; ++line) {
        if (Record(line).breakPoint) {
            Record(line).breakPoint = 0;
            InvalidateLines(line, line);
        }
    }
    breakPoints = 0;
}

// Writes the line numbers in ascending order into an array of the given element type and returns
// how many were written. Another type writes nothing and gives 0.
int TextDocument::ListBreakpoints(void* buffer, VARTYPE type, int capacity) {
    if (!buffer) return 0;
    // A capacity of 0 or less makes the loop end before its first step.
    const int wanted = std::min(capacity, breakPoints);
    int written = 0;
    for (int line = 1; written < wanted && line <= split_ && line <= count_; ++line) {
        if (!Record(line).breakPoint) continue;
        switch (type) {
        case VT_I2: static_cast<SHORT*>(buffer)[written] = static_cast<SHORT>(line); break;
        case VT_I4: static_cast<LONG*>(buffer)[written] = line; break;
        case VT_VARIANT: {
            VARIANT& element = static_cast<VARIANT*>(buffer)[written];
            // Frees what the element held before, so the caller's elements must be initialised
            // variants.
            VariantClear(&element);
            element.vt = VT_I4;
            element.lVal = line;
            break;
        }
        default: return written;
        }
        ++written;
    }
    return written;
}

// Passes each break point to the frame and drops those it refuses; one refusal is enough for the
// result 0.
int TextDocument::SendBreakpoints() {
    bool refused = false;
    int seen = 0;
    // A refusal lowers breakPoints instead of raising seen, so the loop still stops after the last
    // one: with three points and the second refused, it ends at 2 of 2.
    for (int line = 1; seen < breakPoints && line <= split_ && line <= count_; ++line) {
        TextLine& record = Record(line);
        if (!record.breakPoint) continue;
        if (frame_->toggleBreak(sheet_->name.View(), line)) {
            ++seen;
        } else {
            record.breakPoint = 0;
            --breakPoints;
            refused = true;
        }
    }
    return refused ? 0 : 1;
}

void TextDocument::MarkErrorStatement(int line) {
    ClearErrorMark();
    // The pending edit goes in first, since it can change whether the line is continued and so the
    // range marked.
    CommitEditLine();
    const auto [first, last] = StatementRange(line);
    if (!first) return;
    errorFirst = first;
    errorLast = last;
    InvalidateLines(first, last);
}

void TextDocument::ClearErrorMark() {
    if (errorFirst) InvalidateLines(errorFirst, errorLast);
    errorFirst = errorLast = 0;
}

void TextDocument::MarkStatement(int line) {
    ClearStatementMark();
    const auto [first, last] = StatementRange(line);
    if (!first) return;
    statementFirst = first;
    statementLast = last;
    InvalidateLines(first, last);
    // The caret goes to the start of the whole statement, even when the line given was one of its
    // continuations.
    SetCaret(first, 0, ScrollMode::Minimal);
}

void TextDocument::ClearStatementMark() {
    if (statementFirst) InvalidateLines(statementFirst, statementLast);
    statementFirst = statementLast = 0;
}

// A line of 0 or less removes the mark. The old and the new line are both redrawn.
void TextDocument::SetDropMark(int line, Column column) {
    if (dropMarkLine) InvalidateLines(dropMarkLine, dropMarkLine);
    dropMarkLine = std::max(line, 0);
    dropMarkColumn = column;
    if (dropMarkLine) InvalidateLines(dropMarkLine, dropMarkLine);
}

void TextDocument::ApplyUndoRecord(UndoRecord& record, UndoRecord*& otherChain, bool linked) {
    const int delta = record.lineCount - count_;
    const int end = record.lastLine - delta;
    // This must come before any change below, because it stores the present text, line count,
    // caret and modified state.
    PushUndoRecord(otherChain, LinesText(record.firstLine, end).View(), record.firstLine, end, count_, caretLine,
                   caretColumn, sheet_->modified, linked);
    if (delta > 0) {
        InsertLines(end + 1, record.lastLine);
    } else if (delta < 0) {
        DeleteLines(record.lastLine + 1, end);
    }
    // The line count has to be right by now, as the text is laid over exactly firstLine to
    // lastLine.
    ReplaceLineTexts(record.text.View(), record.firstLine, record.lastLine);
    SetSheetModified(*sheet_, record.modified);
    MoveCaret(record.caretLine, record.caretColumn, false, false, ScrollMode::Minimal);
    ScrollCaretIntoView(ScrollMode::Minimal);
    UpdateScrollBars(false);
}

} // namespace ide
