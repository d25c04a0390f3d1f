// Defaults that can be set without code, in an INI file beside the engine or beside the host program.
#pragma once

#include "engine/core/options.h"

#include <string>

enum class OptionFileOwner : int { Engine = 0, Host = 1 };

// Into OV_FileOptions.
void OV_ReadOptionFiles(OptionFileOwner which);

// The file that has the module's path with `extension` and, for a module called "nameA" or "nameW", then that of "name".
void OV_ReadOptionFiles(const std::wstring& modulePath, std::wstring_view extension, FileOptions& options);
