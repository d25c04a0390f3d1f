#pragma once

#include <windows.h>

// The .NET dialect needs a loader class. Where the machine has none, this lets ovb9_netshim.dll, from the program's
// own folder, play that part for the calling thread. Returns the cookie for CoRevokeClassObject, or 0 when nothing
// was registered.
DWORD RegisterNetStandIn();
