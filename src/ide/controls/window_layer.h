// The window layer's globals, which live from the IDE's attach to its detach: the per-thread mark of the window whose
// input is being forwarded to its parent, and the HTML Help library with the lock that guards its handle.
#pragma once

#include "base/platform.h"

namespace ide {

// False when the thread slot cannot be had; the IDE then fails to attach.
bool WndLayerInit();
// Frees the slot and the help library, if it was loaded.
void WndLayerTerm();

// The window being forwarded on this thread; null when none.
HWND ForwardingMark();
void SetForwardingMark(HWND window);

// hhctrl.ocx, loaded on first use; null when it cannot be loaded.
HMODULE HelpLibrary();

} // namespace ide
