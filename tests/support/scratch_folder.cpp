#include "support/scratch_folder.h"

#include "base/platform.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

void RemoveTree(const std::wstring& folder) {
    for (const FolderEntry& entry : ListFolder(folder)) {
        const std::wstring path = folder + L'\\' + entry.name;
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        if (entry.isFolder) {
            RemoveTree(path);
        } else {
            DeleteFileW(path.c_str());
        }
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace

ScratchFolder::ScratchFolder() {
    static unsigned serial = 0;
    wchar_t buffer[MAX_PATH + 1];
    previous_.assign(buffer, GetCurrentDirectoryW(MAX_PATH, buffer));
    path_.assign(buffer, GetTempPathW(MAX_PATH, buffer));
    path_ += L"ovb" + std::to_wstring(GetCurrentProcessId()) + L'_' + std::to_wstring(++serial);
    // Process numbers come round again, and a test that crashed has left its folder behind.
    RemoveTree(path_);
    EXPECT_TRUE(CreateDirectoryW(path_.c_str(), nullptr) && SetCurrentDirectoryW(path_.c_str()));
}

ScratchFolder::~ScratchFolder() {
    SetCurrentDirectoryW(previous_.c_str());
    RemoveTree(path_);
}
