#pragma once

#include "base/handle.h"
#include "base/platform.h"

#include <optional>
#include <string>
#include <vector>

// Owns an open registry key. A key that could not be opened is false and reads as having nothing in it.
// A null value name means the key's default value.
class RegistryKey : public UniqueHandle<HKEY, RegCloseKey> {
public:
    using UniqueHandle::UniqueHandle;

    static RegistryKey open(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ);
    static RegistryKey create(HKEY parent, const wchar_t* path, REGSAM access = KEY_READ | KEY_WRITE);

    // Environment variables in an expandable string are replaced.
    std::optional<std::wstring> readString(const wchar_t* name = nullptr) const;
    std::optional<DWORD> readNumber(const wchar_t* name) const;
    bool writeString(const wchar_t* name, const std::wstring& value) const;
    bool writeNumber(const wchar_t* name, DWORD value) const;

    std::vector<std::wstring> subkeyNames() const;
    std::vector<std::wstring> valueNames() const;
};
