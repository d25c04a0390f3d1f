#pragma once

#include "base/platform.h"

#include <string>

// The DLL or program that this code is linked into, and so the one that holds its resources.
HMODULE ThisModule();

// The full path of a loaded module; empty on failure.
std::wstring ModulePath(HMODULE module);
