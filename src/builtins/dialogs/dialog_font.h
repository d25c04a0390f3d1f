#pragma once

#include "base/handle.h"

#include <string_view>

using FontHandle = GdiObject<HFONT>;

// <points> [":" <face>] ["/" <character set>]
FontHandle OV_CreateDialogFont(std::wstring_view description);
