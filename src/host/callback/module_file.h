#pragma once

#include "base/bstr.h"

#include <string>

// The text of a source file followed by Ctrl-Z. A byte-order mark selects UTF-16 or UTF-8; without one the file is
// ANSI. Null when it is empty or cannot be read.
Bstr ReadModuleFile(const std::wstring& path);
