#include "builtins/routines/settings_routines.h"

#include "base/registry_key.h"
#include "builtins/routines/text_arrays.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/stack_helpers.h"

namespace {

// The first arguments of every routine here: application, section and, where there is one, the setting's name.
struct SettingName {
    explicit SettingName(BuiltinCall& call)
        : application(OV_ValueToText(call[0])), section(OV_ValueToText(call[1])),
          name(call.given(2) ? OV_ValueToText(call[2]) : OV_WStr()),
          valid(!application.empty() && !section.empty() && (!call.given(2) || !name.empty())) {
        if (!valid) OV_RaiseError(Error::InvalidArgument);
    }

    // An application name that begins with "..\" steps out of the key that all scripts share.
    OV_WStr applicationpath() const {
        if (application.starts_with(L"..\\")) return OV_WStr::concat(L"Software", application.view().substr(2));
        return OV_WStr::concat(L"Software\\VB and VBA Program Settings\\", application);
    }
    OV_WStr sectionpath() const { return OV_WStr::concat(applicationpath(), L"\\", section); }

    OV_WStr application, section, name;
    bool valid;
};

RegistryKey OpenUserKey(const OV_WStr& path, REGSAM access = KEY_READ) {
    return RegistryKey::open(HKEY_CURRENT_USER, path.c_str(), access);
}

// Only a plain string is a setting. Nulls within it are kept.
std::optional<std::wstring> ReadSetting(const RegistryKey& key, const wchar_t* name) {
    std::wstring text;
    DWORD type = REG_NONE, size = 0;
    LSTATUS status = ERROR_MORE_DATA;
    while (key && status == ERROR_MORE_DATA) {
        text.resize(size / sizeof(wchar_t) + 1);
        size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
        status = RegQueryValueExW(key.get(), name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &size);
    }
    if (status != ERROR_SUCCESS || type != REG_SZ) return {};
    text.resize(size / sizeof(wchar_t));
    if (text.ends_with(L'\0')) text.pop_back();
    return text;
}

} // namespace

// GetSetting(application, section, name [, default])
void OV_BuiltinGetSetting(BuiltinCall& call) {
    const SettingName setting(call);
    if (!setting.valid) return;
    if (const auto text = ReadSetting(OpenUserKey(setting.sectionpath()), setting.name.c_str()))
        OV_SetValueText(call.result(), *text);
    else
        call.result().setstrtake(call.given(3) ? call[3].getstr(StrMode::Lenient) : Bstr());
}

// SaveSetting application, section, name, value
void OV_BuiltinSaveSetting(BuiltinCall& call) {
    const SettingName setting(call);
    const OV_WStr text = OV_ValueToText(call[3], StrMode::Lenient);
    if (call.unit.failed()) return;
    const RegistryKey key = RegistryKey::create(HKEY_CURRENT_USER, setting.sectionpath().c_str());
    if (!key || !key.writeString(setting.name.c_str(), text)) OV_RaiseError(Error::InvalidArgument);
}

// DeleteSetting application, section [, name]
void OV_BuiltinDeleteSetting(BuiltinCall& call) {
    const SettingName setting(call);
    if (!setting.valid) return;
    const bool wholeSection = setting.name.empty();
    const RegistryKey key =
        OpenUserKey(wholeSection ? setting.applicationpath() : setting.sectionpath(), MAXIMUM_ALLOWED);
    if (!key) return;
    const LSTATUS status = wholeSection ? RegDeleteKeyW(key.get(), setting.section.c_str())
                                        : RegDeleteValueW(key.get(), setting.name.c_str());
    if (status != ERROR_SUCCESS) OV_RaiseError(Error::InvalidArgument);
}

// GetAllSettings(application, section): a row of name and text for each setting, or Empty when there is none.
void OV_BuiltinGetAllSettings(BuiltinCall& call) {
    const SettingName setting(call);
    if (!setting.valid) return;
    const RegistryKey key = OpenUserKey(setting.sectionpath());
    const std::vector<std::wstring> names = key.valueNames();
    if (names.empty()) return;

    const ArrayBound bounds[] = {{0, static_cast<std::int32_t>(names.size()) - 1}, {0, 1}};
    StringArrayResult table(bounds);
    if (!table) return;
    for (size_t row = 0; row < names.size(); ++row) {
        const auto text = ReadSetting(key, names[row].c_str());
        if (!text) return OV_RaiseError(Error::InvalidArgument);
        table.set(row, names[row]);
        table.set(names.size() + row, *text);
    }
    table.moveto(call.unit, call.result());
}
