// The one-line status bar of the editor frame and the UserDialog editor: a sunken main field on the left that shows
// the window text (command help, status messages) and an optional field at the right edge, as wide as its text (the
// frame puts the caret's line there). It takes no input: clicks go to the parent.
#pragma once

#include "ide/controls/window_class.h"

namespace ide {

enum class StatusBarMessage : UINT {
    GetHeight = 1024,    // -> the height the bar needs in its font
    SetRightText = 1025, // lParam: the right field's text, null for none
};

extern const WindowClassRow kStatusBarClass;

} // namespace ide
