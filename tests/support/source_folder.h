#pragma once

#include <string>

// The root of the repository, without a final separator: OVB_SOURCE_DIR, or else three folders above the program.
std::wstring SourceFolder();
