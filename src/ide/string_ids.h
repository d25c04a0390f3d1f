// The ids of the IDE's entries in the DLL's string table, named after the one list they come from.
#pragma once

#include "base/platform.h"

namespace ide {

enum class IdeString : UINT {
#define IDE_STRING(number, name, text) name = number,
#define IDE_SHARED_STRING(number, name) name = number,
#include "resources/ide/strings.def"
#undef IDE_STRING
#undef IDE_SHARED_STRING
};

} // namespace ide
