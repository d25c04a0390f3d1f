// The EDIT messages and the private TAM_ messages that a code editor's document answers. Code written for EDIT
// controls works on the editor unchanged: lines are 0-based here, positions count CR LF as two characters, and -1
// stands for the caret's line or position. The window answers the rest itself (text_area_window.cpp).

#include "ide/editor/text_area.h"

#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_messages.h"

#include <algorithm>
#include <cstdint>

namespace ide {
namespace {
namespace document_answers {

// GetLimitText answers this when the document's textLimit is zero, so a caller reads "no limit" as
// a very large number and not as 0.
constexpr LRESULT kNoTextLimit = 2000000000;

using DocumentAnswer = LRESULT (*)(TextDocument&, HWND, WPARAM, LPARAM);

// A position as a window message carries it: all ones is the caret's (or the end), any other value is unsigned and
// clamped by the document.
Position MessagePosition(WPARAM value) {
    // Cutting to 32 bits first makes a 64-bit -1 and a zero-extended 0xFFFFFFFF the same value, so
    // both come out as -1 whatever way the sender widened its argument.
    const auto bits = static_cast<std::uint32_t>(value);
    return bits == 0xFFFFFFFFu ? -1 : static_cast<Position>(bits);
}

// A 0-based line of a message as the document's 1-based one; the largest number stays past every line.
int OneBasedLine(std::uint64_t value) {
    const auto line = static_cast<std::int32_t>(value);
    return line == INT32_MAX ? line : line + 1;
}

// A 0-based line from a message; -1 is the caret's.
int MessageLine(const TextDocument& document, WPARAM value) {
    // The test is for a negative number, so not only -1 but also -5 selects the caret's line.
    // caretLine is 1-based already and must not go through OneBasedLine.
    const auto line = static_cast<std::int32_t>(value);
    return line < 0 ? document.caretLine : OneBasedLine(value);
}

// Writes the low 32 bits to an address that came in a message parameter. A zero address means the
// sender does not want this value and is skipped, which lets a caller of GetSelection ask for one
// end only.
void Store32(LPARAM address, std::int64_t value) {
    if (address) *reinterpret_cast<std::uint32_t*>(address) = static_cast<std::uint32_t>(value);
}

// Copies a line's text into a buffer whose first 16-bit unit gives its size in characters.
LRESULT LineToSizedBuffer(HWND window, const WideString& text, LPARAM buffer) {
    // No buffer is a question about length, so the caller can size its buffer before asking again.
    if (!buffer) return static_cast<LRESULT>(text.Length());
    // The size sits in the same memory that receives the text, so it has to be read before the
    // copy overwrites it.
    const WORD size = *reinterpret_cast<const WORD*>(buffer);
    return Wnd(window).TextToBuffer(text.Text(), size, reinterpret_cast<void*>(buffer));
}

// 1-based line of a position, 0-based in the answer; a position past the text gives the line after the last.
LRESULT LineOfPosition(TextDocument& document, WPARAM wParam) {
    const Position position = MessagePosition(wParam);
    // caretLine counts from 1 and the answer from 0, hence the subtraction. The same shift is
    // applied to the result of LineFromPos below.
    if (position < 0) return document.caretLine - 1;
    // The document counts positions from 1, so message position 0 is looked up as 1.
    Position at = position + 1;
    return document.LineFromPos(at) - 1;
}

// The two stores carry full 32-bit positions, while the return value holds only their low words,
// as EM_GETSEL packs them. An anchor of 70000 is stored whole but shows up as 4464 in the low word
// of the result, so long texts need the pointers.
LRESULT GetSelection(TextDocument& d, HWND, WPARAM wParam, LPARAM lParam) {
    const auto [anchor, caret] = d.GetSel();
    Store32(static_cast<LPARAM>(wParam), anchor);
    Store32(lParam, caret);
    return MAKELONG(static_cast<WORD>(anchor), static_cast<WORD>(caret));
}

// A -1 at either end reaches SetSel unchanged. ScrollMode::None leaves the view where it is: a
// host that wants the caret in sight sends EM_SCROLLCARET afterwards.
LRESULT SetSelection(TextDocument& d, HWND, WPARAM wParam, LPARAM lParam) {
    d.SetSel(MessagePosition(wParam), MessagePosition(static_cast<WPARAM>(lParam)), ScrollMode::None);
    return 0;
}

// Answers EDIT messages that have no meaning for this editor. Having a row for them still marks
// the message as handled, so DefWindowProc is not asked.
LRESULT Nothing(TextDocument&, HWND, WPARAM, LPARAM) { return 0; }

// Both distances are signed and relative to the present view: wParam moves columns, lParam lines.
// The conversion through int32 keeps a negative distance negative even if the sender widened it
// without its sign.
LRESULT LineScroll(TextDocument& d, HWND, WPARAM wParam, LPARAM lParam) {
    const auto columns = static_cast<std::int32_t>(wParam);
    const auto lines = static_cast<std::int32_t>(lParam);
    // Summed wide: a host may ask for any distance, and the view clamps it.
    const std::int64_t top = std::clamp<std::int64_t>(std::int64_t{d.topLine} + lines, INT32_MIN, INT32_MAX);
    // The left column is held between 0 and 1024 here: at leftColumn 10 a request for -25 columns
    // ends at 0. The vertical clamp above only keeps the sum inside an int; the document's own
    // bounds are left to ScrollTo.
    d.ScrollTo(static_cast<int>(top), std::clamp<Column>(d.leftColumn + columns, 0, 1024));
    return 1;
}

LRESULT ScrollCaret(TextDocument& d, HWND, WPARAM, LPARAM) {
    d.ScrollCaretIntoView(ScrollMode::Minimal);
    return 0;
}

LRESULT GetModify(TextDocument& d, HWND, WPARAM, LPARAM) { return d.sheet().modified ? 1 : 0; }

// The change goes through SetSheetModified and not straight to the flag that GetModify reads, so
// keep that route when changing how a sheet is marked.
LRESULT SetModify(TextDocument& d, HWND, WPARAM wParam, LPARAM) {
    SetSheetModified(d.sheet(), wParam != 0);
    return 0;
}

LRESULT LineCount(TextDocument& d, HWND, WPARAM, LPARAM) { return d.count(); }

// LineStart gives a 1-based position and the message wants a 0-based one. A negative wParam asks
// for the start of the caret's line.
LRESULT LineIndex(TextDocument& d, HWND, WPARAM wParam, LPARAM) { return d.LineStart(MessageLine(d, wParam)) - 1; }

// Has two meanings, chosen by wParam: for a position, the length of the line that holds it; for
// -1, the count of unselected characters on the lines the selection touches.
LRESULT LineLength(TextDocument& d, HWND, WPARAM wParam, LPARAM) {
    const Position position = MessagePosition(wParam);
    if (position >= 0) {
        Position at = position + 1;
        const TextLine* line = d.Line(d.LineFromPos(at));
        return line ? static_cast<LRESULT>(line->Text().size()) : 0;
    }
    // The characters of the selected lines that lie outside the selection.
    const Selection s = d.OrderedSelection();
    // Columns are display columns, in which a tab can take several, so they are turned into
    // character indexes before counting. Example without tabs: a selection from column 3 of one
    // line to column 4 of a 9-character line leaves 3 + (9 - 4) = 8 characters. With an empty
    // selection the two parts add up to the whole caret line.
    const TextLine* first = d.Line(s.startLine);
    const TextLine* last = d.Line(s.endLine);
    const std::int64_t before = first ? first->CharIndexOfColumn(s.startColumn) : 0;
    const std::int64_t after =
        last ? static_cast<std::int64_t>(last->Text().size()) - last->CharIndexOfColumn(s.endColumn) : 0;
    // An end column beyond the text would make the second part negative, so it is cut to zero and
    // does not eat into the first part.
    return static_cast<LRESULT>(before + std::max<std::int64_t>(after, 0));
}

// By the time this runs for EM_REPLACESEL the window has hidden its pop-ups, through
// HidePopupsFirst, and passed the message on. The buffer is read as wide text and wParam is not
// looked at.
LRESULT ReplaceSel(TextDocument& d, HWND, WPARAM, LPARAM lParam) {
    d.ReplaceSelection(Wnd::TextFromBuffer(true, reinterpret_cast<const void*>(lParam)).View(), true, false,
                       ScrollMode::Minimal);
    return 0;
}

LRESULT GetLineWide(TextDocument& d, HWND, WPARAM wParam, LPARAM lParam) {
    const TextLine* line = d.Line(MessageLine(d, wParam));
    const int number = MessageLine(d, wParam);
    // A line that does not exist and a missing buffer both give 0, the same answer as an empty
    // line, so a caller that must tell them apart has to check the line count first.
    if (!line || number > d.count() || !lParam) return 0;
    const WideString text = line->CorrectedText();
    // As in LineToSizedBuffer, the capacity is taken from the buffer's first unit before the text
    // lands on it. A capacity of 0 copies nothing and returns the length.
    const WORD size = *reinterpret_cast<const WORD*>(lParam);
    if (size == 0) return static_cast<LRESULT>(text.Length());
    return static_cast<LRESULT>(WideStrCopyN(reinterpret_cast<wchar_t*>(lParam), text.Text(), size));
}

LRESULT LimitText(TextDocument& d, HWND, WPARAM wParam, LPARAM) {
    // Code sheets ignore the request but still answer it. On the other kinds the value is widened
    // as unsigned, and a limit of 0 reads back through GetLimitText as kNoTextLimit.
    if (d.sheet().sheetKind != SheetKind::Code)
        d.textLimit = static_cast<std::int64_t>(static_cast<std::uint32_t>(wParam));
    return 0;
}

// The second argument of SheetCanUndo and SheetUndo picks the direction: true for undo, false for
// redo.
LRESULT CanUndo(TextDocument& d, HWND, WPARAM, LPARAM) { return SheetCanUndo(d.sheet(), true) ? 1 : 0; }

// Returns 1 whether or not there was anything to undo; callers that care ask EM_CANUNDO first.
LRESULT Undo(TextDocument& d, HWND, WPARAM, LPARAM) {
    SheetUndo(d.sheet(), true);
    return 1;
}

LRESULT LineFromChar(TextDocument& d, HWND, WPARAM wParam, LPARAM) { return LineOfPosition(d, wParam); }

LRESULT EmptyUndo(TextDocument& d, HWND, WPARAM, LPARAM) {
    ClearSheetUndo(d.sheet());
    return 0;
}

// topLine counts from 1, EDIT's first visible line from 0.
LRESULT FirstVisibleLine(TextDocument& d, HWND, WPARAM, LPARAM) { return d.topLine - 1; }

LRESULT GetLimitText(TextDocument& d, HWND, WPARAM, LPARAM) {
    return d.textLimit ? static_cast<LRESULT>(d.textLimit) : kNoTextLimit;
}

// The line travels in lParam, not wParam, and goes through OneBasedLine, so -1 does not mean the
// caret's line here. MarkStatement follows the same rule.
LRESULT MarkErrorLine(TextDocument& d, HWND, WPARAM, LPARAM lParam) {
    d.MarkErrorStatement(OneBasedLine(static_cast<std::uint64_t>(lParam)));
    return 0;
}

LRESULT MarkStatement(TextDocument& d, HWND, WPARAM, LPARAM lParam) {
    d.MarkStatement(OneBasedLine(static_cast<std::uint64_t>(lParam)));
    return 0;
}

LRESULT HasSel(TextDocument& d, HWND, WPARAM, LPARAM) { return d.HasSelection() ? 1 : 0; }

LRESULT SetCaret(TextDocument& d, HWND, WPARAM wParam, LPARAM lParam) {
    const auto column = static_cast<std::int16_t>(LOWORD(wParam));
    const auto mode = static_cast<ScrollMode>(HIWORD(wParam));
    d.SetCaret(OneBasedLine(static_cast<std::uint64_t>(lParam)), column, mode);
    return 0;
}

// Returns the first selected line and stores the last through lParam, both 0-based.
LRESULT GetSelLines(TextDocument& d, HWND, WPARAM, LPARAM lParam) {
    const Selection s = d.OrderedSelection();
    int last = s.endLine;
    if (s.endLine > s.startLine && s.endColumn == 0) --last;
    Store32(lParam, last - 1);
    return s.startLine - 1;
}

LRESULT SelectLines(TextDocument& d, HWND, WPARAM wParam, LPARAM lParam) {
    d.SelectLines(OneBasedLine(wParam), OneBasedLine(static_cast<std::uint64_t>(lParam)));
    return 0;
}

// With no size or no buffer the answer is the selection's length, and the selected text is not
// built for it.
LRESULT GetSelText(TextDocument& d, HWND window, WPARAM wParam, LPARAM lParam) {
    if (!wParam || !lParam) return static_cast<LRESULT>(d.SelectedLength());
    const WideString text = d.SelectedText();
    return Wnd(window).TextToBuffer(text.Text(), wParam, reinterpret_cast<void*>(lParam));
}

LRESULT CanRedo(TextDocument& d, HWND, WPARAM, LPARAM) { return SheetCanUndo(d.sheet(), false) ? 1 : 0; }

LRESULT Redo(TextDocument& d, HWND, WPARAM, LPARAM) {
    SheetUndo(d.sheet(), false);
    return 0;
}

// Here 0 means done and 1 means refused. A width outside 1 to 8 changes nothing, not even the
// setting carried in wParam.
LRESULT SetTabs(TextDocument& d, HWND, WPARAM wParam, LPARAM lParam) {
    if (lParam < 1 || lParam > 8) return 1;
    d.SetTabs(wParam != 0, static_cast<int>(lParam));
    return 0;
}

// The record stays in the caller's memory and is handed on by reference, so it has to be valid and
// writable for the whole call.
LRESULT FindLines(TextDocument& d, HWND, WPARAM wParam, LPARAM lParam) {
    if (!lParam) return 0;
    return d.FindLines(*reinterpret_cast<FindLinesRecord*>(lParam), static_cast<std::int32_t>(wParam));
}

LRESULT GetText(TextDocument& d, HWND window, WPARAM wParam, LPARAM lParam) {
    const WideString text = d.GetText();
    // A null buffer forces the size to 0, so a count sent along with it can never lead to a write
    // through the null pointer. GetCaretLine does the same.
    return Wnd(window).TextToBuffer(text.Text(), lParam ? wParam : 0, reinterpret_cast<void*>(lParam));
}

LRESULT GetCaretLine(TextDocument& d, HWND window, WPARAM wParam, LPARAM lParam) {
    const TextLine* line = d.Line(d.caretLine);
    // The caret line is given with its tabs expanded, so columns match what is on screen, whereas
    // the two line-reading messages return CorrectedText. A caret on a line with no record yields
    // an empty string.
    const WideString text = line ? line->ExpandedText() : WideString();
    return Wnd(window).TextToBuffer(text.Text(), lParam ? wParam : 0, reinterpret_cast<void*>(lParam));
}

// Unlike EM_GETLINE this message counts lines from 1 and uses 0 for the caret's line: wParam 3
// reads the third line here and the fourth through EM_GETLINE.
LRESULT GetLineByCharacterSet(TextDocument& d, HWND window, WPARAM wParam, LPARAM lParam) {
    const int number = wParam == 0 ? d.caretLine : static_cast<int>(wParam);
    const TextLine* line = number <= d.count() ? d.Line(number) : nullptr;
    if (!line) return 0;
    return LineToSizedBuffer(window, line->CorrectedText(), lParam);
}

// The text is read through the window, not as wide text by force as in ReplaceSel, and the sender
// chooses the scroll mode in wParam.
LRESULT ReplaceSelByCharacterSet(TextDocument& d, HWND window, WPARAM wParam, LPARAM lParam) {
    const WideString text = Wnd(window).TextFromBuffer(reinterpret_cast<const void*>(lParam));
    d.ReplaceSelection(text.View(), true, false, static_cast<ScrollMode>(wParam));
    return 0;
}

// Ties a message number to the function that answers it; the common signature is what lets one
// loop serve them.
struct DocumentRow {
    UINT message;
    DocumentAnswer answer;
};

// Searched from the top, so the first row for a number wins. Several tam messages share a function
// with their EDIT twin, and a change to GetSelection, SetSelection, LineIndex, LineCount or
// LineFromChar therefore shows in both.
constexpr DocumentRow kDocumentMessages[] = {
    {EM_GETSEL, GetSelection},
    {EM_SETSEL, SetSelection},
    {EM_GETRECT, Nothing},
    {EM_SETRECT, Nothing},
    {EM_SETRECTNP, Nothing},
    {EM_SCROLL, Nothing},
    {EM_LINESCROLL, LineScroll},
    {EM_SCROLLCARET, ScrollCaret},
    {EM_GETMODIFY, GetModify},
    {EM_SETMODIFY, SetModify},
    {EM_GETLINECOUNT, LineCount},
    {EM_LINEINDEX, LineIndex},
    {EM_SETHANDLE, Nothing},
    {EM_GETHANDLE, Nothing},
    {EM_GETTHUMB, Nothing},
    {EM_LINELENGTH, LineLength},
    {EM_REPLACESEL, ReplaceSel},
    {EM_GETLINE, GetLineWide},
    {EM_LIMITTEXT, LimitText},
    {EM_CANUNDO, CanUndo},
    {EM_UNDO, Undo},
    {WM_UNDO, Undo},
    {EM_FMTLINES, Nothing},
    {EM_LINEFROMCHAR, LineFromChar},
    {EM_SETTABSTOPS, Nothing},
    {EM_SETPASSWORDCHAR, Nothing},
    {EM_EMPTYUNDOBUFFER, EmptyUndo},
    {EM_GETFIRSTVISIBLELINE, FirstVisibleLine},
    {EM_SETWORDBREAKPROC, Nothing},
    {EM_GETWORDBREAKPROC, Nothing},
    {EM_GETPASSWORDCHAR, Nothing},
    {EM_SETMARGINS, Nothing},
    {EM_GETMARGINS, Nothing},
    {EM_GETLIMITTEXT, GetLimitText},
    {EM_POSFROMCHAR, Nothing},
    {EM_CHARFROMPOS, Nothing},
    {tam::MarkErrorLine, MarkErrorLine},
    {tam::MarkStatement, MarkStatement},
    {tam::GetSel, GetSelection},
    {tam::HasSel, HasSel},
    {tam::SetCaret, SetCaret},
    {tam::GetSelLines, GetSelLines},
    {tam::SetSel, SetSelection},
    {tam::SelectLines, SelectLines},
    {tam::GetSelText, GetSelText},
    {tam::CanRedo, CanRedo},
    {tam::Redo, Redo},
    {tam::SetTabs, SetTabs},
    {tam::FindLines, FindLines},
    {tam::GetText, GetText},
    {tam::GetCaretLine, GetCaretLine},
    {tam::LineFromChar, LineFromChar},
    {tam::LineIndex, LineIndex},
    {tam::GetLineCount, LineCount},
    {tam::GetLine, GetLineByCharacterSet},
    {tam::ReplaceSel, ReplaceSelByCharacterSet},
};

} // namespace document_answers
} // namespace

// The flag is needed because 0 is a proper answer to many of these messages. When it comes back
// false, TextArea::HandleMessage gives the message to DefWindowProc.
LRESULT TextDocument::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    for (const document_answers::DocumentRow& row : document_answers::kDocumentMessages) {
        if (row.message != message) continue;
        handled = true;
        return row.answer(*this, window, wParam, lParam);
    }
    handled = false;
    return 0;
}

} // namespace ide
