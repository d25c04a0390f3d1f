// The registry entries by which COM finds a program and starts it as a server.
#pragma once

#include "automation/types/type_query.h"

#include <string>

// Without a `clsid` the one already registered for the ProgID is kept, or else a new one is made. `types` is the
// library that describes the server, if one does. Entries that cannot be written are left out.
void OA_RegisterLocalServer(const std::wstring& progId, std::wstring clsid, const ModuleLibrary& types);
