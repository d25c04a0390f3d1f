// What a code unit asks of interop when it begins and ends.
#pragma once

#include "base/com_ptr.h"

#include <string>

struct _NetUtil;

// Run by the first and the last code unit of the process, under the global lock. The first reads the option files.
void OV_InteropStartup();
void OV_InteropShutdown();

// Loads the managed helper unless the host `supplied` one, and checks that it suits this engine. Null when it does not.
ComPtr<_NetUtil> OV_StartNetHelper(ComPtr<_NetUtil> supplied);

// Where dumps and traces go.
std::wstring OV_DataFolder();
