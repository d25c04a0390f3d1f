// The window class of the code editor, "OrvalexTextArea.9", as the IDE's attach registers it.
#pragma once

#include "ide/controls/window_class.h"

namespace ide {

extern const WindowClassRow kTextAreaWindowClass;

} // namespace ide
