// What the engine knows of its own version, and the few things it asks of files and modules.
#pragma once

#include "base/platform.h"
#include "engine/core/error_codes.h"
#include "engine/core/strings.h"

OV_WStr OV_VersionText();
OV_WStr OV_AboutText();

// As CStr gives it.
OV_WStr OV_DateText(DATE date);

// The local time of the last write. Error::CannotOpenFile leaves `date` alone.
Error OV_FileDate(const wchar_t* path, DATE& date);
// Whether exactly `count` bytes were read.
bool OV_ReadExact(HANDLE file, void* buffer, DWORD count);

FARPROC OV_GetProcAddress(HMODULE module, std::wstring_view name);
// Looks for the name with "W" appended.
FARPROC OV_GetProcAddressSuffix(HMODULE module, std::wstring_view name);
