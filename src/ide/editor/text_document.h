// The text of one sheet, with its caret, selection, scroll position and marks.
//
// A module of ten thousand lines is loaded in one piece and split into lines only as far as somebody looks: an
// unedited line is a range of the loaded text, and only a line that has been edited owns a copy. Every change of the
// text goes through `ReplaceSelection`, which records the undo step with the sheet, keeps the line store and the
// marks consistent and tells the view which rows to redraw; the document itself never draws. What the change means
// to the rest of the IDE is collected as deferred-update bits and handed to the frame once, when the outermost edit
// is over.
//
// Coordinates: lines count from 1, and line count + 1 always exists as the empty end line after the last CR LF.
// Columns are display columns, with every tab expanded to the next multiple of the tab width. Positions count from 1
// here and from 0 in the EDIT messages, and a CR LF counts as two characters.
#pragma once

#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ide {

class EditorServices;
class Sheet;
class TextArea;
class TextDocument;
struct UndoRecord;
struct FindLinesRecord;

using Column = std::int64_t;   // a display column
using Position = std::int64_t; // a character position

// Scroll modes: the wParam of TAM_SCROLLCARET, TAM_REFRESH and TAM_REPLACESEL, and the last argument of the caret
// operations.
enum class ScrollMode : int { None = 0, Minimal = 1, Top = 2, Bottom = 3, Centre = 4 };

// A range of the text, start before end.
struct Selection {
    int startLine = 0;
    Column startColumn = 0;
    int endLine = 0;
    Column endColumn = 0;

    bool empty() const { return startLine == endLine && startColumn == endColumn; }
    friend bool operator==(const Selection&, const Selection&) = default;
};

inline constexpr std::uint16_t kUnclassified = 0xFFFF;

// A walk over the statements of a document (TAM_FINDLINES): the caller fills context, callback and mask, the walk
// the rest before each call. The text points into the document or into a joined copy of a continued statement; it
// is valid only while the callback runs.
struct FindLinesRecord {
    void* context = nullptr;
    int (*callback)(FindLinesRecord* record) = nullptr; // 0 stops the walk
    std::uint16_t mask = 0;                             // line-kind bits a statement needs one of; 0 = all
    std::uint8_t direction = 0;                         // 0 backward, 1 forward
    std::uint16_t kind = 0;                             // the kinds of the statement's lines, ORed
    int caretLine = 0;
    int firstLine = 0;
    int lastLine = 0;
    const wchar_t* text = nullptr; // the statement, its lines joined with CR LF
    std::int64_t length = 0;
};

// One line of a document.
class TextLine {
public:
    TextDocument* owner = nullptr;
    WideString ownText;             // the line once edited, without its CR LF
    const wchar_t* start = nullptr; // where the line starts in the loaded text, while it is not edited
    std::uint8_t edited = 0;
    std::uint8_t breakPoint = 0;
    std::uint16_t kind = kUnclassified; // cached line kind

    // The raw text, without its CR LF.
    std::wstring_view Text() const;
    // With keyword case applied, unless this is the edit line.
    WideString CorrectedText() const;
    // Corrected, tabs expanded.
    WideString ExpandedText() const;
    Column DisplayLength() const;
    std::int64_t LengthWithBreak() const;
    // The text ends with " _": a continuation line follows.
    bool IsContinued() const;
    // The line kind as the sheet's dialect reads it; mode 1152 classifies only lines that begin with "End".
    std::uint16_t Kind(int line, int mode = 0);
    std::uint16_t LanguageKind(std::uint16_t kind) const;
    WideString TextBefore(Column column) const;
    WideString TextFrom(Column column) const;
    std::int64_t CharIndexOfColumn(Column column) const;
    Column ColumnOfCharIndex(std::int64_t index) const;
    // Keyword-case correction; full mode corrects every word, not only the one before the caret.
    bool CorrectCase(int line, bool full);
    // Gives the line its own copy of its text.
    bool Detach();
    void SetText(std::wstring_view text);
};

class TextDocument {
public:
    TextDocument(EditorServices& frame, Sheet& sheet);
    ~TextDocument();
    TextDocument(const TextDocument&) = delete;
    TextDocument& operator=(const TextDocument&) = delete;

    EditorServices& frame() const { return *frame_; }
    Sheet& sheet() const { return *sheet_; }
    // The TextArea showing this document's sheet, or null.
    TextArea* GetView() const;

    // Text.
    void SetText(std::wstring_view text);
    WideString GetText();
    WideString LinesText(int first, int last);
    std::int64_t total() const { return total_; }
    int count() const { return count_; }

    // Lines.
    bool EnsureLine(int line);
    TextLine* Line(int line);
    bool InsertLines(int first, int last);
    bool DeleteLines(int first, int last);
    void ReplaceLineTexts(std::wstring_view text, int first, int last);
    void NoteLineKind(int line, std::uint16_t kind);
    void CommitEditLine();
    // Hands deferred work to the frame: at the end of the edit under way, or at once outside one.
    void MarkFrame(std::uint32_t bits);
    // First and last line of the statement that holds the line (continuation lines joined).
    std::pair<int, int> StatementRange(int line);

    // Positions.
    Position LineStart(int line);
    int LineFromPos(Position& position);
    Position PosOf(int line, Column column);
    Column ColumnOfPos(Position position);
    std::int64_t CharsInLines(int first, int last);
    std::pair<Position, Position> GetSel();

    // Selection and caret.
    Selection OrderedSelection() const;
    bool HasSelection() const;
    WideString SelectedText();
    std::int64_t SelectedLength();
    void SetSelection(int anchorLine, Column anchorColumn, int caretLine, Column caretColumn);
    void MoveCaret(int line, Column column, bool extend, bool wordMove, ScrollMode mode);
    void MoveCaretChars(Column delta, bool extend, bool wordMove, ScrollMode mode);
    void MoveCaretLines(int delta, bool extend);
    void SetCaret(int line, std::int64_t index, ScrollMode mode);
    void SetSel(Position start, Position end, ScrollMode mode);
    void SelectLines(int first, int last);
    void SelectLineRange(int anchorLine, int caretLine);
    void SelectWord(Column column);
    void SelectProcedure();

    // Edits. `ReplaceSelection` is the only change of text by the editor; `text` null deletes the selection.
    bool ReplaceSelection(const wchar_t* text, bool newStep, bool linked, ScrollMode mode);
    bool ReplaceSelection(std::wstring_view text, bool newStep, bool linked, ScrollMode mode);
    void TypeChar(wchar_t ch);
    void DeleteChars(bool backspace);
    void SmartEnter(bool ctrl);
    // Whether a closing line must follow the block that starts at `line`.
    bool NeedsBlockEnd(int line, Column indentation, std::uint16_t kind);
    // Corrects the keyword case of the visible lines (read or painted text).
    void CorrectVisibleLines();

    // Scrolling.
    void ScrollTo(int topLine, Column leftColumn);
    void ScrollCaretIntoView(ScrollMode mode);
    void UpdateScrollBars(bool withPositions);
    void SetTabs(bool asSpaces, int width);

    // Marks and queries.
    bool HasBreakpoint(int line);
    int SetBreakpoint(int line, int mode); // mode 0 toggles, > 0 sets, < 0 clears
    void ClearBreakpoints();
    int SendBreakpoints();
    // Writes at most `capacity` line numbers as VT_I2, VT_I4 or VT_VARIANT elements; gives the number written.
    int ListBreakpoints(void* buffer, VARTYPE type, int capacity);
    void MarkErrorStatement(int line);
    void ClearErrorMark();
    void MarkStatement(int line);
    void ClearStatementMark();
    void SetDropMark(int line, Column column);
    int DeclarationsEnd();
    void ForgetDeclarationsEnd();
    bool FindHelpId(int line, long& id);
    int FindLines(FindLinesRecord& record, int start);
    // Moves the '#Reference lines out of the text into the block, each once, and returns the block.
    WideString TakeReferenceLines(std::wstring_view block);
    void ApplyUndoRecord(UndoRecord& record, UndoRecord*& otherChain, bool linked);

    // The EDIT and TextArea messages that the document answers; `handled` false sends the rest to the default.
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

    // View state, read and written by the TextArea, the painter and the frame.
    int caretLine = 1;
    Column caretColumn = 0;
    Position caretPosition = 0; // cached, 1-based; 0 = not computed
    int anchorLine = 1;
    Column anchorColumn = 0;
    Position anchorPosition = 0;
    int dropMarkLine = 0; // 0 = no drop mark
    Column dropMarkColumn = 0;
    int topLine = 1;
    Column leftColumn = 0; // 0..1024
    int editLine = 0;      // the line of a code sheet being typed in; 0 = none
    std::uint16_t editLineKind = kUnclassified;
    int bracketLines[4] = {};
    Column bracketColumns[4] = {};
    int errorFirst = 0, errorLast = 0;
    int statementFirst = 0, statementLast = 0;
    int declarationsScan = -1; // -1 not computed, -2 being computed
    int breakPoints = 0;
    int tabWidth = 4;
    bool tabsAsSpaces = false;
    std::int64_t textLimit = 0; // characters kept by an Immediate or Watch document; 0 = no limit
    int notifyDepth = 0;
    std::uint32_t pendingBits = 0;

    // The line store's shape, for tests: lines split so far, usable records, whether the loaded text is stale.
    int splitLines() const { return split_; }
    int capacity() const { return capacity_; }
    bool textStale() const { return textStale_; }

private:
    friend class TextLine;

    bool Grow(int lines);
    TextLine& Record(int line) { return lines_[first_ + static_cast<std::size_t>(line)]; }
    const TextLine& Record(int line) const { return lines_[first_ + static_cast<std::size_t>(line)]; }
    int NumberOf(const TextLine& line) const { return static_cast<int>(&line - lines_.data() - first_); }
    std::vector<TextLine>::iterator RecordAt(int line) {
        return lines_.begin() + static_cast<std::ptrdiff_t>(first_ + line);
    }
    void DropFirstLines(int lines);
    void SetLineText(int line, std::wstring_view text);
    void ForgetStartsFrom(int line) { startsKnown_ = std::min(startsKnown_, line); }
    void InvalidateLines(int first, int last);
    void MatchBrackets();
    void TrimToLimit();
    void PostRefresh(ScrollMode mode);
    void ScrollRows(int first, int lines);
    int VisibleLines() const;
    int VisibleColumns() const;

    EditorServices* frame_;
    Sheet* sheet_;
    // The line store. Record 0 is unused, so that lines are numbered from 1; records 1..split_ + 1 are valid.
    std::vector<TextLine> lines_;
    // Lines deleted from the top only move this on: record 0 is lines_[first_]. Appending to a pane that drops its
    // first lines then costs no more than the lines it drops.
    std::size_t first_ = 0;
    bool textStale_ = false;
    std::int64_t total_ = 0;
    int count_ = 0;
    int split_ = 0;
    int capacity_ = 0;
    int backed_ = 0;
    WideString documentText_;
    // Where each line starts, 1-based, known for lines 1..startsKnown_: positions are looked up, not summed.
    std::vector<Position> starts_;
    int startsKnown_ = 0;
};

} // namespace ide
