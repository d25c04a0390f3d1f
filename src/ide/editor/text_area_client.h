// How the frame and the dialogs drive an editor pane: one small function per message, which works on the code editor
// and on a plain EDIT control alike.
//
// Every wrapper with a fallback first asks whether the window answers the private TAM_ messages, and otherwise sends
// the nearest EDIT message, which the code editor answers too. The Stack and Loaded panes are EDIT controls whose
// subclass ends in `EditEmulationProc`, which answers the TAM_ messages as far as an EDIT control can. Lines are
// 1-based at this interface; positions are character offsets, CR LF counting as two.
#pragma once

#include "ide/editor/text_document.h"
#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <utility>

namespace ide {

// The position after the last character; the control clamps it.
inline constexpr Position kTextEnd = 0xFFFFFFFE;

// True when the window answers the TAM_ messages: an EDIT procedure has been saved for the window's character set
// and the window's own procedure is another one.
bool TextAreaIsSupported(HWND window);
// The first call for a character set keeps the window's procedure as the EDIT procedure of that set.
void InstallEditEmulation(HWND window, WNDPROC procedure);
// The end of every pane subclass procedure.
LRESULT EditEmulationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// With an EDIT fallback.
std::pair<Position, Position> TextAreaGetSel(HWND window); // anchor, caret: not ordered
bool TextAreaHasSelection(HWND window);
void TextAreaSetSel(HWND window, Position start, Position end, ScrollMode mode);
int TextAreaLineCount(HWND window);
// The whole line, however long; line 0 is the caret's.
WideString TextAreaGetLine(HWND window, int line);
void TextAreaReplaceSel(HWND window, const wchar_t* text, ScrollMode mode);
WideString TextAreaGetText(HWND window);
WideString TextAreaGetSelText(HWND window);

// Standard EDIT messages for every window.
int TextAreaCaretLine(HWND window);
int TextAreaFirstVisibleLine(HWND window);
bool TextAreaCanUndo(HWND window);
bool TextAreaIsModified(HWND window);
bool TextAreaIsReadOnly(HWND window);
void TextAreaSetReadOnly(HWND window, bool readOnly);

// The private messages, for the code editor and emulated panes only.
void TextAreaMarkErrorLine(HWND window, int line);
LRESULT TextAreaMarkStatement(HWND window, int line);
// Column -1 selects the line's text, -2 the whole line with its break.
LRESULT TextAreaSetCaret(HWND window, int line, int column, ScrollMode mode);
std::pair<int, int> TextAreaGetSelLines(HWND window);
void TextAreaSelectLines(HWND window, int first, int last);
bool TextAreaSetTabs(HWND window, bool asSpaces, int width);
bool TextAreaFindLines(HWND window, FindLinesRecord& record, int start);
LRESULT TextAreaScrollCaret(HWND window, ScrollMode mode);
void TextAreaSetKeepSel(HWND window, bool keep);
LRESULT TextAreaGetSelRect(HWND window, RECT* rect);
bool TextAreaHasInsight(HWND window, int which);
LRESULT TextAreaCodeInsight(HWND window, int kind); // 0 word, 1 parameters, 2 hover
void TextAreaPopups(HWND window, int mode);
void TextAreaSetTipWindow(HWND window, HWND tip);
void TextAreaEnableHover(HWND window, bool enable);
WideString TextAreaGetCaretLineText(HWND window);
int TextAreaLineFromChar(HWND window, Position position);
// -1 past the end on a plain EDIT pane, the text length on the code editor.
Position TextAreaLineIndex(HWND window, int line);

// Built on the others.
Position TextAreaSelLength(HWND window);
Position TextAreaSelMin(HWND window);
void TextAreaSelectAll(HWND window);
void TextAreaCaretToEnd(HWND window);
void TextAreaSelectFromStart(HWND window, Position count);
// A statement and its continuation lines from `line` on, each followed by CR LF; `line` ends after the last one.
WideString TextAreaGetStatementLines(HWND window, int& line);
// The selection cut at its comment, or the word (with `word`) or access expression that ends at the caret.
WideString TextAreaGetWordAtCaret(HWND window, bool word);

} // namespace ide
