// The control of a UserDialog's Picture item. Its window text names the file, and the low word of its style says where
// the picture comes from.
#pragma once

#include "base/handle.h"

// Loads the picture anew. Answers nonzero when that is to be reported as an error.
inline constexpr UINT kLoadPictureMessage = WM_USER;

using BitmapHandle = GdiObject<HBITMAP>;

// A bitmap for the window's device; null when the file cannot be read or is no sound bitmap file.
BitmapHandle OV_LoadBitmapFile(HWND window, const wchar_t* path);
