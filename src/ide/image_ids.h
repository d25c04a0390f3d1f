// The ids of the IDE's bitmaps, cursors and icons in the DLL's resources, named after the one list they come from.
#pragma once

namespace ide {

enum class IdeImage : int {
#define IDE_BITMAP(number, name, file) name = number,
#define IDE_ICON(number, name, directory, large, small) name = number,
#define IDE_CURSOR(number, name, directory, image) name = number,
#include "resources/ide/images.def"
#undef IDE_BITMAP
#undef IDE_ICON
#undef IDE_CURSOR
};

} // namespace ide
