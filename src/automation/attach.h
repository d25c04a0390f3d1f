#pragma once

#include "base/platform.h"

// The automation layer's share of the DLL's entry point, with the arguments of DllMain. False fails the load.
bool OA_Attach(HINSTANCE module, DWORD reason, void* reserved);
