#include "base/folder.h"

#include "base/platform.h"

bool OV_EnsureFolder(const wchar_t* path) {
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectoryW(path, nullptr) != FALSE;
}
