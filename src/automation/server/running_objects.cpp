// Creating, finding and offering objects by the name of their class.

#include "automation/support/ansi_text.h"
#include "base/com_ptr.h"
#include "ovb/automation/server.h"

#include <optional>

namespace {

// A ProgID, or a CLSID in braces.
std::optional<CLSID> OA_GuidFromText(const wchar_t* text) {
    CLSID id;
    if (!text || (text[0] == L'{' ? IIDFromString(text, &id) : CLSIDFromString(text, &id)) != S_OK) return std::nullopt;
    return id;
}

template <class Register> bool RegisterAs(IUnknown* object, const wchar_t* className, DWORD* cookie, Register enter) {
    const auto id = object && cookie ? OA_GuidFromText(className) : std::nullopt;
    const bool registered = id && SUCCEEDED(enter(*id));
    if (!registered && cookie) *cookie = 0;
    return registered;
}

} // namespace

IDispatch* OA_CreateObjectW(const wchar_t* className) {
    constexpr DWORD kServers = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER;
    const auto id = OA_GuidFromText(className);
    ComPtr<IUnknown> object;
    if (!id || FAILED(CoCreateInstance(*id, nullptr, kServers, IID_IUnknown, object.putVoid()))) return nullptr;
    return SUCCEEDED(OleRun(object.get())) ? object.as<IDispatch>().detach() : nullptr;
}

IDispatch* OA_CreateObjectA(const char* className) { return OA_CreateObjectW(Widened(className).get()); }

IDispatch* OA_ActiveObjectW(const wchar_t* className) {
    const auto id = OA_GuidFromText(className);
    ComPtr<IUnknown> object;
    return id && SUCCEEDED(GetActiveObject(*id, nullptr, object.put())) ? object.as<IDispatch>().detach() : nullptr;
}

IDispatch* OA_ActiveObjectA(const char* className) { return OA_ActiveObjectW(Widened(className).get()); }

int OA_RegisterClassObjectW(IClassFactory* factory, const wchar_t* className, int multipleUse, DWORD* cookie) {
    const DWORD use = multipleUse ? REGCLS_MULTIPLEUSE : REGCLS_SINGLEUSE;
    return RegisterAs(factory, className, cookie, [&](REFCLSID id) {
        return CoRegisterClassObject(id, factory, CLSCTX_LOCAL_SERVER, use, cookie);
    });
}

int OA_RegisterClassObjectA(IClassFactory* factory, const char* className, int multipleUse, DWORD* cookie) {
    return OA_RegisterClassObjectW(factory, Widened(className).get(), multipleUse, cookie);
}

int OA_RegisterActiveObjectW(IUnknown* object, const wchar_t* className, DWORD* cookie) {
    return RegisterAs(object, className, cookie,
                      [&](REFCLSID id) { return RegisterActiveObject(object, id, ACTIVEOBJECT_STRONG, cookie); });
}

int OA_RegisterActiveObjectA(IUnknown* object, const char* className, DWORD* cookie) {
    return OA_RegisterActiveObjectW(object, Widened(className).get(), cookie);
}

void OA_RevokeClassObject(DWORD cookie) {
    if (cookie != 0) CoRevokeClassObject(cookie);
}

void OA_RevokeActiveObject(DWORD cookie) {
    if (cookie != 0) RevokeActiveObject(cookie, nullptr);
}

void OA_DisconnectObject(IUnknown* object) {
    if (object) CoDisconnectObject(object, 0);
}
