#pragma once

#include "base/platform.h"

// The IDE's share of the DLL's entry point, with the arguments of DllMain. False fails the load. The IDE keeps no
// process-wide window classes or icons, so there is nothing to set up or to give back.
inline bool IdeAttach(HINSTANCE, DWORD, void*) { return true; }
