#include "automation/server/registration.h"

#include "automation/support/hex_text.h"
#include "base/registry_key.h"
#include "base/this_module.h"
#include "base/type_desc.h"

namespace {

std::wstring BracedText(REFGUID guid) {
    wchar_t text[std::size(L"{00000000-0000-0000-0000-000000000000}")];
    StringFromGUID2(guid, text, std::size(text));
    return text;
}

// Empty when none can be had.
std::wstring ClassIdFor(const std::wstring& progId) {
    const auto stored = RegistryKey::open(HKEY_CLASSES_ROOT, (progId + L"\\Clsid").c_str()).readString();
    if (stored && !stored->empty()) return *stored;
    GUID fresh;
    return SUCCEEDED(CoCreateGuid(&fresh)) ? BracedText(fresh) : L"";
}

void WriteEntry(const std::wstring& key, const std::wstring& value) {
    RegistryKey::create(HKEY_CLASSES_ROOT, key.c_str()).writeString(nullptr, value);
}

} // namespace

void OA_RegisterLocalServer(const std::wstring& progId, std::wstring clsid, const ModuleLibrary& types) {
    const std::wstring program = ModulePath(nullptr);
    if (program.empty() || progId.empty()) return;
    if (clsid.empty()) clsid = ClassIdFor(progId);
    if (clsid.empty()) return;

    const std::wstring classKey = L"CLSID\\" + clsid;
    WriteEntry(progId, L"IDispatch");
    WriteEntry(progId + L"\\Clsid", clsid);
    WriteEntry(classKey, progId);
    WriteEntry(classKey + L"\\ProgID", progId);
    // Without the quotes a blank in the path would let another program be started in our place.
    WriteEntry(classKey + L"\\LocalServer32", L'"' + program + L"\" /Automation");

    if (const LibAttr library{types.library.get()}) {
        const std::wstring id = BracedText(library->guid);
        const std::wstring version =
            std::to_wstring(library->wMajorVerNum) + L'.' + std::to_wstring(library->wMinorVerNum);
        WriteEntry(classKey + L"\\TypeLib", id);
        WriteEntry(L"TypeLib\\" + id + L'\\' + version + L'\\' + HexText(library->lcid) + L"\\win32", types.path);
    }
}
