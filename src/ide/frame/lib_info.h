// What a host tells the IDE about itself, per thread: its library name, its three icons and its extension object.
// A frame reads the record of the thread that creates it; a thread without one gets the defaults, which hold the
// DLL's own icons and an empty name.
#pragma once

#include "ide/text/wide_string.h"

#include "base/platform.h"

namespace ide {

bool AttachLibInfo(HINSTANCE module);
void DetachLibInfo();

// The calling thread's values, falling back to the defaults (an empty name, no extension).
HICON LibInfoLargeIcon();
HICON LibInfoSmallIcon();
HICON LibInfoSecondSmallIcon();
WideString LibInfoName();
// A new reference, or null.
IDispatch* LibInfoExtension();

} // namespace ide
