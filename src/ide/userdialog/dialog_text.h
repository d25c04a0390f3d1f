// A UserDialog block in the code: finding it around the caret, reading its lines into items, and writing it back.
//
// The block is read from a list of lines (the code editor's, 1-based: lines[0] is line 1), so the same code serves
// the editor window and the tests. A block is only editable when an End Dialog line closes it: without one there is
// no end to replace, and writing back would overwrite whatever line came next.
#pragma once

#include "ide/userdialog/user_dialog_editor.h"

#include <span>

namespace ide {

using CodeLines = std::span<const WideString>;

// Whether a line continues on the next: it ends in " _" and that is not inside a string or a comment.
bool LineContinues(TextRef line);
// The first word of a line (its keyword), empty when it starts with no name.
WideString FirstWord(TextRef line);

// Finds the block around the caret line and parses its Begin Dialog line, or prepares a new dialog there.
void FindDialogBlock(UserDialogEditor& editor, CodeLines lines, int caretLine);
// Reads the rest of the block into items; false (and notEditable) when no End Dialog line closes it. The item on
// the caret line, when one is, becomes the selection.
bool ReadDialogBlock(UserDialogEditor& editor, CodeLines lines, int caretLine);
// An item from one statement (continuations joined); none for an OptionGroup line, which sets the current group,
// and for any line that is not wholly understood.
std::unique_ptr<Grab> MakeItemFromStatement(UserDialogEditor& editor, TextRef statement, int* id = nullptr);

// Whether the block may be written back: it was closed by End Dialog, and a Begin Dialog line with expressions
// still says what it said when it was read.
bool CanWriteDialogBlock(UserDialogEditor& editor);
WideString WriteDialogBlock(UserDialogEditor& editor);
// The line of an item's statement in the block that WriteDialogBlock writes, from 0 on the Begin Dialog line: so
// continuation lines, kept lines and OptionGroup lines in front of it all count.
int DialogItemLineOffset(UserDialogEditor& editor, const Grab* item);
// The skeleton's text with the names put in, for a function name and the sheet's language.
WideString DialogFunctionSkeleton(TextRef functionName, bool dotNet);

void ParseGridComment(UserDialogEditor& editor, WideString& comment);
void FormatGridComment(const UserDialogEditor& editor, std::wstring& out);

} // namespace ide
