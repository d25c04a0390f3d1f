/*
 * Registers a class object for the loader class out of a DLL, but only when the registry has no
 * entry for that class. The DLL is asked for its factory through its own DllGetClassObject export,
 * and each step that fails ends the attempt with 0.
 */
#include "net_stand_in.h"

#include <objbase.h>

#include <string>

namespace {

constexpr wchar_t kLoaderClass[] = L"{97E9FEBC-6A82-4AEA-9F58-B94A09970998}";

bool MachineHasLoader() {
    HKEY key = nullptr;
    const std::wstring path = std::wstring(L"CLSID\\") + kLoaderClass;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

} // namespace

DWORD RegisterNetStandIn() {
    if (MachineHasLoader()) return 0;
    // The library stays loaded until the process ends.
    const HMODULE library = LoadLibraryExW(L"ovb9_netshim.dll", nullptr,
                                           LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    void* entry = library ? reinterpret_cast<void*>(GetProcAddress(library, "DllGetClassObject")) : nullptr;
    if (!entry) return 0;

    CLSID loader;
    CLSIDFromString(kLoaderClass, &loader);
    IClassFactory* factory = nullptr;
    if (FAILED(reinterpret_cast<LPFNGETCLASSOBJECT>(entry)(loader, IID_PPV_ARGS(&factory)))) return 0;
    DWORD cookie = 0;
    const HRESULT status = CoRegisterClassObject(loader, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie);
    // COM holds its own reference to a registered factory, so this one goes whether or not the
    // registration succeeded.
    factory->Release();
    return SUCCEEDED(status) ? cookie : 0;
}
