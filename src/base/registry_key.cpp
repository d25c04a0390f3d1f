#include "base/registry_key.h"

namespace {

constexpr DWORD kMaxKeyName = 255;
constexpr DWORD kMaxValueName = 16383;

template <class Enumerate> std::vector<std::wstring> CollectNames(HKEY key, DWORD maxLength, Enumerate enumerate) {
    std::vector<std::wstring> names;
    std::wstring buffer(maxLength + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        DWORD length = maxLength + 1;
        if (enumerate(key, index, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(buffer.data(), length);
    }
    return names;
}

} // namespace

RegistryKey RegistryKey::open(HKEY parent, const wchar_t* path, REGSAM access) {
    HKEY key = nullptr;
    return RegistryKey(RegOpenKeyExW(parent, path, 0, access, &key) == ERROR_SUCCESS ? key : nullptr);
}

RegistryKey RegistryKey::create(HKEY parent, const wchar_t* path, REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExW(parent, path, 0, nullptr, 0, access, nullptr, &key, nullptr);
    return RegistryKey(status == ERROR_SUCCESS ? key : nullptr);
}

std::optional<std::wstring> RegistryKey::readString(const wchar_t* name) const {
    std::wstring text(MAX_PATH, L'\0');
    for (;;) {
        auto bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        const LSTATUS status = RegGetValueW(get(), nullptr, name, RRF_RT_REG_SZ, nullptr, text.data(), &bytes);
        if (status == ERROR_SUCCESS) return std::wstring(text.c_str());
        if (status != ERROR_MORE_DATA) return std::nullopt;
        text.resize(bytes / sizeof(wchar_t) + 1);
    }
}

std::optional<DWORD> RegistryKey::readNumber(const wchar_t* name) const {
    DWORD value = 0;
    DWORD bytes = sizeof value;
    if (RegGetValueW(get(), nullptr, name, RRF_RT_REG_DWORD, nullptr, &value, &bytes) != ERROR_SUCCESS) return {};
    return value;
}

bool RegistryKey::writeString(const wchar_t* name, const std::wstring& value) const {
    const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) == ERROR_SUCCESS;
}

bool RegistryKey::writeNumber(const wchar_t* name, DWORD value) const {
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    return RegSetValueExW(get(), name, 0, REG_DWORD, bytes, sizeof value) == ERROR_SUCCESS;
}

std::vector<std::wstring> RegistryKey::subkeyNames() const { return CollectNames(get(), kMaxKeyName, RegEnumKeyExW); }

std::vector<std::wstring> RegistryKey::valueNames() const { return CollectNames(get(), kMaxValueName, RegEnumValueW); }
