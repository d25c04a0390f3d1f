// The members browser dialog. The command that opens it, `CmdBrowseObject`, is declared with the frame's commands.
#pragma once

#include "base/platform.h"

namespace ide {

INT_PTR BrowseDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace ide
