// The caret and the anchor, and every way of moving them.
//
// All moves end in `SetSelection`, which commits the line being typed when the caret leaves it, tells the view which
// rows changed and looks for the bracket that matches one beside the caret. Columns are display columns; a caret
// never stands inside a tab or between the halves of a surrogate pair.

#include "ide/editor/text_document.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"
#include "ide/editor/text_document_kinds.h"
#include "ide/text/ident_chars.h"
#include "ide/text/line_classifier.h"

#include <new>

namespace ide {
namespace {

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The index of the character after the one at `index`, a surrogate pair taken whole.
std::size_t NextCharIndex(std::wstring_view text, std::size_t index) {
    if (index + 1 < text.size() && IsHighSurrogate(text[index]) && IsLowSurrogate(text[index + 1])) return index + 2;
    return index + 1;
}

std::size_t PreviousCharIndex(std::wstring_view text, std::size_t index) {
    if (index >= 2 && IsLowSurrogate(text[index - 1]) && IsHighSurrogate(text[index - 2])) return index - 2;
    return index - 1;
}

bool IsInside(const Selection& selection, int line, Column column) {
    auto before = [](int lineA, Column columnA, int lineB, Column columnB) {
        return lineA < lineB || (lineA == lineB && columnA < columnB);
    };
    return !before(line, column, selection.startLine, selection.startColumn) &&
           before(line, column, selection.endLine, selection.endColumn);
}

// The offset of the "(" that matches the ")" at `close`, scanning back; a ":" that is no ":=" ends the statement.
std::size_t MatchBackward(std::wstring_view text, std::size_t close) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = close + 1; i-- > 0;) {
        const wchar_t unit = text[i];
        if (unit == L'"') {
            inString = !inString;
        } else if (inString) {
            continue;
        } else if (unit == L')') {
            ++depth;
        } else if (unit == L'(') {
            if (--depth == 0) return i;
        } else if (unit == L':' && (i + 1 >= text.size() || text[i + 1] != L'=')) {
            break;
        }
    }
    return kNoIndex;
}

// The offset of the ")" that matches the "(" at `open`; a comment or a ":" that is no ":=" ends the statement.
std::size_t MatchForward(std::wstring_view text, std::size_t open) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        if (unit == L'"') {
            inString = !inString;
        } else if (inString) {
            continue;
        } else if (unit == L'\'' || (unit == L':' && (i + 1 >= text.size() || text[i + 1] != L'='))) {
            break;
        } else if (unit == L'(') {
            ++depth;
        } else if (unit == L')') {
            if (--depth == 0) return i;
        }
    }
    return kNoIndex;
}

} // namespace

Selection TextDocument::OrderedSelection() const {
    const bool anchorFirst = anchorLine < caretLine || (anchorLine == caretLine && anchorColumn <= caretColumn);
    if (anchorFirst) return {anchorLine, anchorColumn, caretLine, caretColumn};
    return {caretLine, caretColumn, anchorLine, anchorColumn};
}

bool TextDocument::HasSelection() const { return anchorLine != caretLine || anchorColumn != caretColumn; }

WideString TextDocument::SelectedText() {
    const Selection selection = OrderedSelection();
    if (selection.empty() || !EnsureLine(selection.endLine)) return WideString();
    std::wstring text;
    try {
        for (int line = selection.startLine; line <= selection.endLine; ++line) {
            const TextLine& record = Record(line);
            const std::wstring_view lineText = record.Text();
            const auto from = line == selection.startLine
                                  ? static_cast<std::size_t>(record.CharIndexOfColumn(selection.startColumn))
                                  : 0;
            const auto to = line == selection.endLine
                                ? static_cast<std::size_t>(record.CharIndexOfColumn(selection.endColumn))
                                : lineText.size();
            if (to > from) text.append(lineText.substr(from, to - from));
            if (line != selection.endLine) text += L"\r\n";
        }
    } catch (const std::bad_alloc&) {
        return WideString();
    }
    return WideString(std::move(text));
}

std::int64_t TextDocument::SelectedLength() {
    const Selection selection = OrderedSelection();
    return PosOf(selection.endLine, selection.endColumn) - PosOf(selection.startLine, selection.startColumn);
}

void TextDocument::SetSelection(int newAnchorLine, Column newAnchorColumn, int newCaretLine, Column newCaretColumn) {
    if (editLine && newCaretLine != editLine) CommitEditLine();
    const Selection previous = OrderedSelection();
    anchorLine = newAnchorLine;
    anchorColumn = newAnchorColumn;
    caretLine = newCaretLine;
    caretColumn = newCaretColumn;
    anchorPosition = caretPosition = 0;
    if (TextArea* view = GetView()) view->SelectionChanged(previous);
    MatchBrackets();
}

void TextDocument::MatchBrackets() {
    for (int& line : bracketLines) {
        if (line) InvalidateLines(line, line);
        line = 0;
    }
    if (caretLine < 1 || caretLine > count_) return;

    // The caret's statement, its lines joined with CR LF, and where each line starts in it.
    const auto [first, last] = StatementRange(caretLine);
    if (!first || !EnsureLine(last)) return;
    std::wstring text;
    std::vector<std::size_t> offsets;
    try {
        for (int line = first; line <= last; ++line) {
            if (line > first) text += L"\r\n";
            offsets.push_back(text.size());
            text += Record(line).Text();
        }
    } catch (const std::bad_alloc&) {
        return;
    }
    const TextLine& caretRecord = Record(caretLine);
    const std::size_t caret = offsets[static_cast<std::size_t>(caretLine - first)] +
                              static_cast<std::size_t>(caretRecord.CharIndexOfColumn(caretColumn));
    // Inside a string or a comment nothing matches.
    const WideString statementText(std::move(text));
    if (statementText.QuoteStateAt(caret) != 0) return;
    const std::wstring_view statement = statementText.View();

    const Selection selection = OrderedSelection();
    auto mark = [&](int index, std::size_t offset) {
        int line = first;
        while (line < last && offsets[static_cast<std::size_t>(line + 1 - first)] <= offset) ++line;
        const std::size_t start = offsets[static_cast<std::size_t>(line - first)];
        const Column column = Record(line).ColumnOfCharIndex(static_cast<std::int64_t>(offset - start));
        if (IsInside(selection, line, column)) return;
        bracketLines[index] = line;
        bracketColumns[index] = column;
        InvalidateLines(line, line);
    };
    if (caret > 0 && statement[caret - 1] == L')') {
        const std::size_t open = MatchBackward(statement, caret - 1);
        if (open != kNoIndex) {
            mark(0, open);
            mark(1, caret - 1);
        }
    }
    if (caret < statement.size() && statement[caret] == L'(') {
        const std::size_t close = MatchForward(statement, caret);
        if (close != kNoIndex) {
            mark(2, caret);
            mark(3, close);
        }
    }
}

void TextDocument::MoveCaret(int line, Column column, bool extend, bool wordMove, ScrollMode mode) {
    if (TextArea* view = GetView()) view->CancelComposition();
    const bool movingRight = wordMove && line == caretLine && column > caretColumn;
    const bool movingLeft = wordMove && (line < caretLine || (line == caretLine && column < caretColumn));
    if (line < 1) {
        line = 1;
        column = 0;
    } else if (line > count_) {
        line = count_ + 1;
        column = 0;
    }
    TextLine* record = Line(line);
    if (!record) return;
    column = std::clamp<Column>(column, 0, record->DisplayLength());

    if (!wordMove) {
        const std::wstring_view text = record->Text();
        auto index = static_cast<std::size_t>(record->CharIndexOfColumn(column));
        if (index < text.size() && record->ColumnOfCharIndex(static_cast<std::int64_t>(index)) != column) ++index;
        if (index > 0 && index < text.size() && IsLowSurrogate(text[index]) && IsHighSurrogate(text[index - 1]))
            ++index;
        column = record->ColumnOfCharIndex(static_cast<std::int64_t>(index));
    } else if (movingLeft && caretColumn == 0 && caretLine > 1) {
        line = caretLine - 1;
        record = Line(line);
        if (!record) return;
        column = record->DisplayLength();
    } else if (line == caretLine && (movingLeft || movingRight)) {
        const std::wstring_view text = record->Text();
        const auto caret = static_cast<std::size_t>(record->CharIndexOfColumn(caretColumn));
        std::size_t target = caret;
        if (movingRight) {
            while (target < text.size() && IsIdentPart(text[target])) ++target;
            while (target < text.size() && !IsIdentPart(text[target])) ++target;
        } else {
            while (target > 0 && IsIdentPart(text[target - 1])) --target;
            if (target == caret) {
                while (target > 0 && !IsIdentPart(text[target - 1])) --target;
                while (target > 0 && IsIdentPart(text[target - 1])) --target;
            }
        }
        column = record->ColumnOfCharIndex(static_cast<std::int64_t>(target));
        if (movingRight && target == caret && target == text.size()) {
            line = std::min(line + 1, count_ + 1);
            column = 0;
        }
    }
    if (extend) {
        SetSelection(anchorLine, anchorColumn, line, column);
    } else {
        SetSelection(line, column, line, column);
    }
    PostRefresh(mode);
}

void TextDocument::MoveCaretChars(Column delta, bool extend, bool wordMove, ScrollMode mode) {
    if (delta == 0) {
        PostRefresh(mode);
        return;
    }
    int line = caretLine;
    const TextLine* record = Line(line);
    if (!record) return;
    const std::wstring_view text = record->Text();
    Column target = caretColumn + delta;
    if (delta == 1 || delta == -1) {
        // One step is one character, whatever its width.
        const auto index = static_cast<std::size_t>(record->CharIndexOfColumn(caretColumn));
        if (delta > 0) {
            target = index >= text.size()
                         ? record->DisplayLength() + 1
                         : record->ColumnOfCharIndex(static_cast<std::int64_t>(NextCharIndex(text, index)));
        } else {
            target =
                index == 0 ? -1 : record->ColumnOfCharIndex(static_cast<std::int64_t>(PreviousCharIndex(text, index)));
        }
    }
    if (target < 0) {
        if (line > 1) {
            record = Line(--line);
            if (!record) return;
            target = record->DisplayLength();
        } else {
            target = 0;
            wordMove = false;
        }
    } else if (target > record->DisplayLength()) {
        ++line;
        target = 0;
    }
    MoveCaret(line, target, extend, wordMove, mode);
}

void TextDocument::MoveCaretLines(int delta, bool extend) {
    MoveCaret(caretLine + delta, caretColumn, extend, false, ScrollMode::Minimal);
}

void TextDocument::SetCaret(int line, std::int64_t index, ScrollMode mode) {
    line = std::clamp(line, 1, count_ + 1);
    const TextLine* record = Line(line);
    if (!record) return;
    if (line > count_) {
        SetSelection(line, 0, line, 0);
    } else if (index == -2) {
        SetSelection(line, 0, line + 1, 0);
    } else if (index == -1) {
        SetSelection(line, record->DisplayLength(), line, 0);
    } else {
        const Column column = record->ColumnOfCharIndex(index);
        SetSelection(line, column, line, column);
    }
    PostRefresh(mode);
}

void TextDocument::SetSel(Position start, Position end, ScrollMode mode) {
    auto place = [this](Position position) -> std::pair<int, Column> {
        if (position == -1) return {count_ + 1, 0};
        Position index = position + 1;
        const int line = LineFromPos(index);
        const TextLine* record = Line(line);
        return {line, record ? record->ColumnOfCharIndex(index) : 0};
    };
    const auto [newAnchorLine, newAnchorColumn] = place(start);
    const auto [newCaretLine, newCaretColumn] = place(end);
    SetSelection(newAnchorLine, newAnchorColumn, newCaretLine, newCaretColumn);
    PostRefresh(mode);
}

void TextDocument::SelectLines(int first, int last) {
    first = std::clamp(first, 1, count_ + 1);
    last = std::min(last, count_);
    SetSelection(first, 0, std::max(last + 1, first), 0);
    PostRefresh(ScrollMode::None);
}

void TextDocument::SelectLineRange(int anchor, int caret) {
    anchor = std::clamp(anchor, 1, count_ + 1);
    caret = std::clamp(caret, 1, count_ + 1);
    if (anchor <= caret) {
        SetSelection(anchor, 0, std::min(caret + 1, count_ + 1), 0);
    } else {
        SetSelection(std::min(anchor + 1, count_ + 1), 0, caret, 0);
    }
    PostRefresh(ScrollMode::None);
}

void TextDocument::SelectWord(Column column) {
    const TextLine* record = Line(caretLine);
    if (!record) return;
    const std::wstring_view text = record->Text();
    auto start = static_cast<std::size_t>(record->CharIndexOfColumn(column));
    std::size_t end = start;
    while (start > 0 && IsIdentPart(text[start - 1])) --start;
    while (end < text.size() && IsIdentPart(text[end])) ++end;
    SetSelection(caretLine, record->ColumnOfCharIndex(static_cast<std::int64_t>(start)), caretLine,
                 record->ColumnOfCharIndex(static_cast<std::int64_t>(end)));
    PostRefresh(ScrollMode::None);
}

void TextDocument::SelectProcedure() {
    const int declarations = DeclarationsEnd();
    int first = 1;
    int last = declarations;
    if (anchorLine > declarations) {
        first = declarations + 1;
        for (int line = std::min(anchorLine, count_ + 1) - 1; line > declarations; --line) {
            TextLine* record = Line(line);
            if (record && document_kinds::IsProcedureEnd(record->Kind(line, document_kinds::kEndLinesOnly))) {
                first = line + 1;
                break;
            }
        }
        last = count_;
        for (int line = anchorLine; line <= count_; ++line) {
            TextLine* record = Line(line);
            if (record && document_kinds::IsProcedureEnd(record->Kind(line, document_kinds::kEndLinesOnly))) {
                last = line;
                break;
            }
        }
    }
    SelectLines(first, last);
}

} // namespace ide
