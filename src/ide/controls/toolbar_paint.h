#pragma once

#include "ide/controls/toolbar_window.h"

namespace ide {

// Paints the buttons that meet the invalid rectangle (all of them without one), the background first when erasing.
void PaintToolbar(const ToolbarWindow& toolbar, HDC dc, const RECT* invalid, bool erase);

} // namespace ide
