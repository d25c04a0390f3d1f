/*
 * Reads option defaults from INI files into a FileOptions. The file's path is derived from a
 * module's path by exchanging the extension, and a second file is tried for names that end in A or
 * W. Each key that holds a truth value sets its option; a missing key or file leaves the option as
 * it was. Files are read one after the other into the same options, so a later one overrides an
 * earlier one.
 */
#include "interop/install/option_file.h"

#include "base/this_module.h"
#include "engine/core/strings.h"

namespace {

constexpr std::pair<const wchar_t*, int FileOptions::*> kSwitches[] = {
    {L"BrowseModules", &FileOptions::browsemodules},   {L"DlgValueIsListIndex", &FileOptions::dlgvalueislistindex},
    {L"HideInterfaces", &FileOptions::hideinterfaces}, {L"ResolveGlobalsFirst", &FileOptions::resolveglobalsfirst},
    {L"StrLocalized", &FileOptions::strlocalized},
};

// Each key can be answered both ways, and its off value also sets an encoding rather than leaving
// the old one.
struct EncodingKey {
    const wchar_t* key;
    StoreEncoding whenOn;
    StoreEncoding whenOff;
};

// Of those that a file has, the last one counts.
constexpr EncodingKey kEncodings[] = {
    {L"StoreUnicode", StoreEncoding::Utf16, StoreEncoding::Ansi},
    {L"StoreUTF-16", StoreEncoding::Utf16, StoreEncoding::Ansi},
    {L"StoreUTF-8", StoreEncoding::Utf8, StoreEncoding::Ansi},
    {L"StoreANSI", StoreEncoding::Ansi, StoreEncoding::Utf8},
};

// What a missing key reads as: no truth value, so the option keeps the value it has.
constexpr wchar_t kAbsentKey[] = L"absent";

std::optional<bool> OV_ReadOptionKey(const std::wstring& file, const wchar_t* key) {
    wchar_t text[16];
    const DWORD length =
        GetPrivateProfileStringW(L"Orvalex Basic", key, kAbsentKey, text, std::size(text), file.c_str());
    // The length returned by GetPrivateProfileStringW leaves out the terminating null, so just the
    // text itself is parsed.
    return OV_ParseBool({text, length});
}

void ReadOptionFile(const std::wstring& file, FileOptions& options) {
    // Without this test a missing file would still cost one lookup per key, all with no effect.
    if (GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) return;
    for (const auto& [key, field] : kSwitches) {
        if (const auto on = OV_ReadOptionKey(file, key)) options.*field = *on;
    }
    // The rows are applied in table order: StoreUnicode on and StoreUTF-8 off gives first Utf16
    // and then Ansi, and Ansi stays.
    for (const EncodingKey& row : kEncodings) {
        if (const auto on = OV_ReadOptionKey(file, row.key)) options.storeunicode = *on ? row.whenOn : row.whenOff;
    }
}

} // namespace

void OV_ReadOptionFiles(const std::wstring& modulePath, std::wstring_view extension, FileOptions& options) {
    const std::size_t dot = modulePath.rfind(L'.');
    // A dot at position 0 would leave no character before it for the test of the last letter
    // below.
    if (dot == modulePath.npos || dot == 0) return;
    ReadOptionFile(OV_WStr::concat(modulePath.substr(0, dot), L".", extension), options);
    // For hostW.exe and OVC, hostW.OVC is read first and host.OVC second, so keys in host.OVC win.
    const wchar_t last = OV_UpperCase(modulePath[dot - 1]);
    if (last == L'A' || last == L'W')
        ReadOptionFile(OV_WStr::concat(modulePath.substr(0, dot - 1), L".", extension), options);
}

void OV_ReadOptionFiles(OptionFileOwner which) {
    const bool own = which == OptionFileOwner::Engine;
    // A null name makes GetModuleHandleW return the program that started the process, which is the
    // host.
    OV_ReadOptionFiles(ModulePath(own ? ThisModule() : GetModuleHandleW(nullptr)), own ? L"INI" : L"OVC",
                       OV_FileOptions);
}
