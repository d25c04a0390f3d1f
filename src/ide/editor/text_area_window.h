// What the files of the code editor window share among themselves; nothing outside src/ide/editor needs it.
#pragma once

#include "ide/editor/text_area.h"
#include "ide/frame/command_ids.h"

#include <optional>

namespace ide {

// Drag and drop registration of the window: one OleUninitialize for each OleInitialize that succeeded, and the drop
// target released once.
void RegisterDropTarget(TextArea& area);
void RevokeDropTarget(TextArea& area);

// The lines a wheel notch scrolls, as the system reports them; 3 when it does not.
int WheelScrollLines();

// The selection's rows clipped to the view, across the whole client width, in client coordinates.
RECT SelectionRowsRect(TextArea& area);

// The auto-complete list's selected item; empty without a list.
WideString ListSelectedItem(TextArea& area);
// The range of the caret line, as display columns, that an accepted item replaces.
std::pair<Column, Column> AcceptedItemRange(const TextArea& area, const WideString& line, Column caret);
// Shows the auto-complete list at the list column of the caret line; gives its window, or null.
HWND ShowAutoFill(TextArea& area, std::wstring_view list);
void PutListSelectedText(TextArea& area, std::wstring_view text);

// The caret's statement, its lines joined with CR LF, and where the caret stands in it.
struct CaretStatement {
    WideString text;
    std::size_t caret = 0;
    Position start = 0; // of the statement's first line
    int firstLine = 0;
    std::uint16_t kind = 0;
};
CaretStatement ReadCaretStatement(TextDocument& document);

// The parameter tip's current parameter; -1 without a tip.
int ParamTipIndex(TextArea& area);
void PutParamTipIndex(TextArea& area, int index);

// A posted refresh arrived.
void HandleRefresh(TextArea& area, ScrollMode posted);

// Keyboard, mouse, wheel, scroll bars, clipboard and IME; empty when the message is not input.
std::optional<LRESULT> AnswerInputMessage(TextArea& area, UINT message, WPARAM wParam, LPARAM lParam);

// The scroll bars' messages.
void VerticalScroll(TextArea& area, WPARAM wParam);
void HorizontalScroll(TextArea& area, WPARAM wParam);

// Posts the toolbar message "OrvalexToolbar.9" (command, -1) to the parent, which runs the command as a toolbar
// command, so that a host can take it over.
void AskParentToRun(const TextArea& area, Command command);

// Runs a command through the frame's dispatcher, as the toolbar would.
bool RunCommand(const TextArea& area, Command command);

// Whether the window refuses changes (ES_READONLY); a refusal beeps.
bool IsReadOnlyWindow(const TextArea& area);
bool RefuseIfReadOnly(const TextArea& area);

} // namespace ide
