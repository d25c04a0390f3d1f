#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FolderEntry {
    std::wstring name;
    bool isFolder;
};

// Sorted by name, without "." and "..".
std::vector<FolderEntry> ListFolder(const std::wstring& folder);

// A file that cannot be read is empty.
std::string ReadBytes(const std::wstring& path);
void WriteBytes(const std::wstring& path, std::string_view bytes);
