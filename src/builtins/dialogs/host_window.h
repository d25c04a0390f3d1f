// The captioned window around a UserDialog. The dialog is a child that moves between two of these: a hidden one, which
// keeps it and its state while the script is paused, and a visible one, made anew for whoever the owner is then.
#pragma once

#include "base/handle.h"

// Hidden. The owner may be null.
WindowHandle OV_CreateDynDlgWindow(HWND owner);
// Moves the dialog to another host, which takes the place and the title of the one before.
void MoveDialogToHost(HWND dialog, HWND host);
