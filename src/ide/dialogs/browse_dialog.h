// The members browser dialog and the command that opens it.
#pragma once

#include "base/platform.h"

namespace ide {

class EditorFrame;

// Opens the members browser at the object named at the caret or by the selection.
void CmdBrowseObject(EditorFrame& frame);
INT_PTR BrowseDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace ide
