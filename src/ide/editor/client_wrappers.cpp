// The wrappers through which the frame and the dialogs drive editor panes, code editor or plain EDIT alike.

#include "ide/editor/text_area_client.h"

#include "ide/controls/wnd.h"
#include "ide/editor/text_area_messages.h"

#include "base/text_conversion.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ide {
namespace {

// A line a 16-bit sized buffer can hold; longer ones are cut out of the whole text.
constexpr std::size_t kLargestSizedLine = 0xFFFE;

LRESULT SendToPane(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(window, message, wParam, lParam);
}

// Only the low 32 bits count, read as unsigned, so a sign carried into the upper half of a 64-bit
// LRESULT is dropped.
Position PanePosition(LRESULT value) { return static_cast<Position>(static_cast<std::uint32_t>(value)); }

// A text a message copies by the window's character set: asked for its length with (0, null), then read through a
// buffer of that size and one more.
WideString PaneTextByMessage(HWND window, UINT message) {
    const LRESULT length = SendToPane(window, message, 0, 0);
    // Zero and a negative answer both mean no text, and the second message is then not sent.
    if (length <= 0) return WideString();
    // The length leaves out the terminating null, which the window still writes into the buffer.
    const auto size = static_cast<std::size_t>(length) + 1;
    if (IsWindowUnicode(window)) {
        std::wstring buffer(size, L'\0');
        const LRESULT copied = SendToPane(window, message, size, reinterpret_cast<LPARAM>(buffer.data()));
        // The count is kept within 0 to length, so an answer that is negative, or larger than the
        // length asked for earlier, can't leave nulls or a wrong size in the result. With a length
        // of 10, an answer of 11 is cut to 10.
        buffer.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
        return WideString(std::move(buffer));
    }
    std::string buffer(size, '\0');
    // An ANSI window fills bytes, so size counts bytes here and the text is widened only after it
    // has been cut to the count.
    const LRESULT copied = SendToPane(window, message, size, reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, length)));
    return WideString(ToWide(buffer));
}

// A line through a buffer whose first unit holds its size; the text ends after the count the window returns.
WideString PaneLineBySizedBuffer(HWND window, UINT message, WPARAM line, std::size_t length) {
    // One unit more than the size announced in the next line. For a length of 5 the buffer has 7
    // units and announces 6, and the result is cut back to at most 5.
    std::wstring buffer(length + 2, L'\0');
    // The size has to fit the 16 bits of one wchar_t. TextAreaGetLine sends longer lines
    // elsewhere, so length + 1 is at most 0xFFFF. The window overwrites this unit with the text.
    buffer[0] = static_cast<wchar_t>(length + 1);
    const LRESULT copied = SendToPane(window, message, line, reinterpret_cast<LPARAM>(buffer.data()));
    buffer.resize(static_cast<std::size_t>(std::clamp<LRESULT>(copied, 0, static_cast<LRESULT>(length))));
    return WideString(std::move(buffer));
}

// The 0-based line and its length, the caret's for line 0.
std::pair<int, std::size_t> PaneLineAndLength(HWND window, int line) {
    const int zeroBased =
        line > 0 ? line - 1 : static_cast<int>(SendToPane(window, EM_LINEFROMCHAR, static_cast<WPARAM>(-1)));
    // EM_LINELENGTH takes a character position and not a line number, so the start of the line has
    // to be found first. A line that does not exist gives a negative start and is reported with
    // length 0.
    const LRESULT start = SendToPane(window, EM_LINEINDEX, static_cast<WPARAM>(zeroBased));
    if (start < 0) return {zeroBased, 0};
    const LRESULT length = SendToPane(window, EM_LINELENGTH, static_cast<WPARAM>(start));
    return {zeroBased, static_cast<std::size_t>(std::max<LRESULT>(length, 0))};
}

// Fetches the whole text of the pane and cuts the line out by its start position, which costs a
// full copy but has no 16-bit limit on the length.
WideString PaneLineCutFromText(HWND window, int zeroBased, std::size_t length) {
    const WideString text = TextAreaGetText(window);
    const LRESULT start = SendToPane(window, EM_LINEINDEX, static_cast<WPARAM>(zeroBased));
    // A negative start would turn into a huge offset in the cast below.
    if (start < 0) return WideString();
    return text.Mid(static_cast<std::size_t>(start), length);
}

bool IsPaneIdentUnit(const WideString& text, std::size_t index) { return text.IsIdentPartAt(index); }

} // namespace

// Both ends come back through the pointers because the return value of EM_GETSEL has only 16 bits
// for each. The ends are passed on as the window gives them, so callers that need an order sort
// them themselves.
std::pair<Position, Position> TextAreaGetSel(HWND window) {
    DWORD start = 0, end = 0;
    SendToPane(window, TextAreaIsSupported(window) ? tam::GetSel : EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
    return {static_cast<Position>(start), static_cast<Position>(end)};
}

// The code editor answers this directly; for a plain EDIT, two equal ends mean a bare caret.
bool TextAreaHasSelection(HWND window) {
    if (TextAreaIsSupported(window)) return SendToPane(window, tam::HasSel) != 0;
    const auto [start, end] = TextAreaGetSel(window);
    return start != end;
}

void TextAreaSetSel(HWND window, Position start, Position end, ScrollMode mode) {
    SendToPane(window, TextAreaIsSupported(window) ? tam::SetSel : EM_SETSEL, static_cast<WPARAM>(start),
               static_cast<LPARAM>(end));
    // The selection is set without a scroll of its own, so None ends here and each other mode
    // sends a second message.
    if (mode == ScrollMode::None) return;
    if (mode == ScrollMode::Minimal)
        SendToPane(window, EM_SCROLLCARET);
    else
        SendToPane(window, tam::ScrollCaret, static_cast<WPARAM>(mode));
}

int TextAreaLineCount(HWND window) {
    return static_cast<int>(SendToPane(window, TextAreaIsSupported(window) ? tam::GetLineCount : EM_GETLINECOUNT));
}

// Line numbers start at 1, and 0 stands for the caret's line. A line past the end comes back
// empty, since its length is taken as 0.
WideString TextAreaGetLine(HWND window, int line) {
    const auto [zeroBased, length] = PaneLineAndLength(window, line);
    if (length > kLargestSizedLine) return PaneLineCutFromText(window, zeroBased, length);
    if (TextAreaIsSupported(window))
        return PaneLineBySizedBuffer(window, tam::GetLine, static_cast<WPARAM>(line), length);
    return PaneLineBySizedBuffer(window, EM_GETLINE, static_cast<WPARAM>(zeroBased), length);
}

void TextAreaReplaceSel(HWND window, const wchar_t* text, ScrollMode mode) {
    // A null text is sent as an empty one, so the selection is deleted.
    const wchar_t* shown = text ? text : L"";
    if (!TextAreaIsSupported(window)) {
        SendToPane(window, EM_REPLACESEL, mode == ScrollMode::None ? 1 : 0, reinterpret_cast<LPARAM>(shown));
        return;
    }
    if (IsWindowUnicode(window)) {
        SendToPane(window, tam::ReplaceSel, static_cast<WPARAM>(mode), reinterpret_cast<LPARAM>(shown));
        return;
    }
    // The message carries a bare pointer, so the converted text must stay alive in a local until
    // SendMessageW returns.
    const std::string ansi = ToAnsi(shown);
    SendToPane(window, tam::ReplaceSel, static_cast<WPARAM>(mode), reinterpret_cast<LPARAM>(ansi.c_str()));
}

WideString TextAreaGetText(HWND window) {
    if (TextAreaIsSupported(window)) return PaneTextByMessage(window, tam::GetText);
    return Wnd(window).GetTextByMessage(WM_GETTEXTLENGTH, WM_GETTEXT);
}

WideString TextAreaGetSelText(HWND window) {
    if (TextAreaIsSupported(window)) return PaneTextByMessage(window, tam::GetSelText);
    // For a plain EDIT the selection is cut out of the whole text. Ends of 12 and 5 give 7 units
    // from position 5.
    const auto [start, end] = TextAreaGetSel(window);
    return TextAreaGetText(window).Mid(static_cast<std::size_t>(std::min(start, end)),
                                       static_cast<std::size_t>(start > end ? start - end : end - start));
}

int TextAreaCaretLine(HWND window) {
    return static_cast<int>(SendToPane(window, EM_LINEFROMCHAR, static_cast<WPARAM>(-1))) + 1;
}

int TextAreaFirstVisibleLine(HWND window) { return static_cast<int>(SendToPane(window, EM_GETFIRSTVISIBLELINE)) + 1; }

bool TextAreaCanUndo(HWND window) { return SendToPane(window, EM_CANUNDO) != 0; }

bool TextAreaIsModified(HWND window) { return SendToPane(window, EM_GETMODIFY) != 0; }

bool TextAreaIsReadOnly(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & ES_READONLY) != 0; }

// Sends the message only when the style bit differs from the wish, so a repeated call does
// nothing.
void TextAreaSetReadOnly(HWND window, bool readOnly) {
    if (TextAreaIsReadOnly(window) != readOnly) SendToPane(window, EM_SETREADONLY, readOnly ? 1 : 0);
}

void TextAreaMarkErrorLine(HWND window, int line) { SendToPane(window, tam::MarkErrorLine, 0, line - 1); }

LRESULT TextAreaMarkStatement(HWND window, int line) { return SendToPane(window, tam::MarkStatement, 0, line - 1); }

// Packs the mode above bit 16 and the column into the low word. The column goes through a signed
// 16-bit type, so -1 becomes 0xFFFF and does not spill into the mode; it must lie within -32768 to
// 32767.
LRESULT TextAreaSetCaret(HWND window, int line, int column, ScrollMode mode) {
    const WPARAM packed = (static_cast<WPARAM>(mode) << 16) | static_cast<WORD>(static_cast<std::int16_t>(column));
    return SendToPane(window, tam::SetCaret, packed, line - 1);
}

// The first line is the return value and the last comes through the pointer. Both are 0-based in
// the message and 1-based for the caller.
std::pair<int, int> TextAreaGetSelLines(HWND window) {
    DWORD last = 0;
    const LRESULT first = SendToPane(window, tam::GetSelLines, 0, reinterpret_cast<LPARAM>(&last));
    return {static_cast<int>(first) + 1, static_cast<int>(last) + 1};
}

void TextAreaSelectLines(HWND window, int first, int last) {
    SendToPane(window, tam::SelectLines, first - 1, last - 1);
}

// The message answers 0 for success, so the result is turned round here.
bool TextAreaSetTabs(HWND window, bool asSpaces, int width) {
    return SendToPane(window, tam::SetTabs, asSpaces ? 1 : 0, width) == 0;
}

// A negative start keeps its value if the receiver casts the WPARAM back to int.
bool TextAreaFindLines(HWND window, FindLinesRecord& record, int start) {
    return SendToPane(window, tam::FindLines, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(&record)) != 0;
}

LRESULT TextAreaScrollCaret(HWND window, ScrollMode mode) {
    return SendToPane(window, tam::ScrollCaret, static_cast<WPARAM>(mode));
}

void TextAreaSetKeepSel(HWND window, bool keep) { SendToPane(window, tam::SetKeepSel, keep ? 1 : 0); }

LRESULT TextAreaGetSelRect(HWND window, RECT* rect) {
    return SendToPane(window, tam::GetSelRect, 0, reinterpret_cast<LPARAM>(rect));
}

bool TextAreaHasInsight(HWND window, int which) { return SendToPane(window, tam::HasInsight, which != 0 ? 1 : 0) != 0; }

LRESULT TextAreaCodeInsight(HWND window, int kind) {
    return SendToPane(window, tam::Insight, static_cast<WPARAM>(kind));
}

void TextAreaPopups(HWND window, int mode) { SendToPane(window, tam::Popups, static_cast<WPARAM>(mode)); }

void TextAreaSetTipWindow(HWND window, HWND tip) {
    SendToPane(window, tam::SetTipWindow, reinterpret_cast<WPARAM>(tip));
}

void TextAreaEnableHover(HWND window, bool enable) { SendToPane(window, tam::EnableHover, 0, enable ? 1 : 0); }

WideString TextAreaGetCaretLineText(HWND window) { return PaneTextByMessage(window, tam::GetCaretLine); }

int TextAreaLineFromChar(HWND window, Position position) {
    return static_cast<int>(SendToPane(window, tam::LineFromChar, static_cast<WPARAM>(position))) + 1;
}

Position TextAreaLineIndex(HWND window, int line) {
    const LRESULT start = SendToPane(window, tam::LineIndex, static_cast<WPARAM>(line - 1));
    // The second test catches a -1 that arrives as a 32-bit value without its sign:
    // 0x00000000FFFFFFFF is positive as a 64-bit LRESULT but negative in its low half.
    return start < 0 || static_cast<std::int32_t>(start) < 0 ? -1 : PanePosition(start);
}

Position TextAreaSelLength(HWND window) {
    const auto [start, end] = TextAreaGetSel(window);
    return start > end ? start - end : end - start;
}

Position TextAreaSelMin(HWND window) {
    const auto [start, end] = TextAreaGetSel(window);
    return std::min(start, end);
}

void TextAreaSelectAll(HWND window) { TextAreaSetSel(window, 0, kTextEnd, ScrollMode::Minimal); }

void TextAreaCaretToEnd(HWND window) { TextAreaSetSel(window, kTextEnd, kTextEnd, ScrollMode::Minimal); }

// Counts from the lower end of the present selection, whichever way it was made. With ends 20 and
// 12 and a count of 5, the new selection is 12 to 17. A negative count is taken as 0 and leaves a
// caret.
void TextAreaSelectFromStart(HWND window, Position count) {
    const Position start = TextAreaSelMin(window);
    TextAreaSetSel(window, start, std::min(start + std::max<Position>(count, 0), kTextEnd), ScrollMode::Minimal);
}

WideString TextAreaGetStatementLines(HWND window, int& line) {
    WideString statement;
    if (line < 1) return statement;
    for (;;) {
        const WideString text = TextAreaGetLine(window, line);
        ++line;
        // An empty line ends the statement, but line has already moved past it. Lines beyond the
        // end of the text also read as empty, so the loop stops there even if the last line ends
        // in " _".
        if (text.IsEmpty()) break;
        statement.Append(text);
        statement.Append(L"\r\n");
        const std::wstring_view view = text.View();
        // The blank before the underscore is required, so a line that ends in a name such as
        // "total_" is not continued.
        if (view.size() < 2 || view.substr(view.size() - 2) != L" _") break;
    }
    return statement;
}

WideString TextAreaGetWordAtCaret(HWND window, bool word) {
    // A selection takes precedence over the caret, whatever word says.
    if (TextAreaHasSelection(window)) {
        WideString selected = TextAreaGetSelText(window);
        selected.CutStatement();
        selected.Trim();
        return selected;
    }
    const WideString line = TextAreaGetLine(window, 0);
    const Position lineStart = SendToPane(window, EM_LINEINDEX, static_cast<WPARAM>(-1));
    const Position caret = TextAreaGetSel(window).second;
    // Turns the caret's position in the text into an index in its line: a line start of 100 and a
    // caret at 107 give 7. The clamp keeps the index within the line if the two answers don't
    // match.
    const auto index =
        static_cast<std::size_t>(std::clamp<Position>(caret - lineStart, 0, static_cast<Position>(line.Length())));
    if (!word) return line.ExpressionBefore(index);
    // The identifier holding the caret, or ending at it.
    std::size_t at = index;
    // For "foo" with the caret at index 3, the unit at 3 is no part of a name but the one at 2 is,
    // so the search starts from 2.
    if (!IsPaneIdentUnit(line, at) && at > 0 && IsPaneIdentUnit(line, at - 1)) --at;
    std::size_t back = 0;
    WideString name = line.NameAt(at, &back);
    if (name.IsEmpty()) return name;
    const std::size_t start = at - back;
    // A dot directly before the name is kept, so the caller can tell a member from a plain name:
    // in "x.Width" the result is ".Width".
    if (start > 0 && line.CharAt(start - 1) == L'.') name.Insert(L".", 0);
    return name;
}

} // namespace ide
