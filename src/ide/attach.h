#pragma once

#include "base/platform.h"

// The IDE's share of the DLL's entry point, with the arguments of DllMain. Process attach registers the IDE's window
// classes and messages and sets up its globals (it creates no window); process detach gives them back. Thread attach
// and detach do nothing. False fails the load.
bool IdeAttach(HINSTANCE module, DWORD reason, void* reserved);

namespace ide {

bool IdeAttach(HINSTANCE module);
void IdeDetach();

// The DLL's instance: every IDE window class belongs to it, and the IDE's resources are loaded from it.
HINSTANCE ModuleInstance();

// The registered messages "OrvalexToolbar.9" (controls report commands to their parent with it) and
// "commdlg_FindReplace"; 0 before attach.
UINT ToolbarMessage();
UINT FindReplaceMessage();

// What GetVersion tells: a 64-bit process runs only on NT 5 or later, so the new shell (flat toolbars, client edges)
// is always there and the branches for older systems are gone.
inline constexpr bool kNewShell = true;
inline constexpr bool kWindows5 = true;
inline constexpr bool kNotNT = false;

} // namespace ide
