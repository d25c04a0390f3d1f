// A host program's application object, from start-up to shut-down.

#include "automation/objects/definition_lexer.h"
#include "automation/server/registration.h"
#include "base/memory_guard.h"
#include "ovb/automation.h"

static_assert(sizeof(OaAppData) == 72, "Hosts state this size in the record.");

namespace {

struct ApplicationType {
    ComPtr<ITypeInfo> type;
    bool multipleUse = false;
    // These two only for a type from the library.
    std::wstring clsid;
    ModuleLibrary source;
};

// [*] {guid}  |  [*] method-definition text
ApplicationType LoadApplicationType(const wchar_t* text) {
    ApplicationType loaded;
    if (!text) return loaded;
    loaded.multipleUse = text[0] == L'*';
    if (loaded.multipleUse) ++text;
    if (text[0] != L'{') {
        loaded.type = ComPtr<ITypeInfo>::adopt(OA_CreateTypeW(text));
    } else if (GUID guid; IIDFromString(text, &guid) == S_OK) {
        loaded.clsid = text;
        loaded.source = LoadModuleLibrary(nullptr);
        const auto named = ComPtr<ITypeInfo>::adopt(OA_LoadType(loaded.source.library.get(), guid));
        loaded.type = ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(named.get()));
    }
    return loaded;
}

bool IsStartByCom(std::wstring_view commandLine) {
    constexpr std::wstring_view kSwitch = L"Automation";
    if (commandLine.empty()) return false;
    return commandLine[0] == L'-' || commandLine[0] == L'/' ||
           IsSameWord(commandLine.substr(1, kSwitch.size()), kSwitch);
}

bool OfferClass(OaAppData& application, const ApplicationType& described) {
    const auto create = [](ITypeInfo* type, void* record) {
        return OA_AppCreateDispatch(type, static_cast<OaAppData*>(record));
    };
    auto factory = ComPtr<IClassFactory>::adopt(OA_CreateClass(described.type.get(), create, nullptr, &application));
    if (!OA_RegisterClassObjectW(factory.get(), application.progId, described.multipleUse, &application.classCookie))
        return false;
    application.factory = factory.detach();
    return true;
}

bool StartServer(OaAppData& application, std::wstring_view commandLine) {
    const ApplicationType described = LoadApplicationType(application.typeText);
    if (!described.type) return false;
    if (IsStartByCom(commandLine)) return OfferClass(application, described);
    if (application.progId) OA_RegisterLocalServer(application.progId, described.clsid, described.source);
    // The record keeps this reference.
    OA_AppCreateDispatch(described.type.get(), &application);
    return true;
}

void StopServer(OaAppData& application) {
    // After a start by COM the references to the object are its clients', and the record has none to give back.
    const bool recordHasReference = !application.factory;
    const auto dispatch =
        recordHasReference ? ComPtr<IDispatch>::adopt(application.dispatch) : ComPtr(application.dispatch);
    OA_RevokeActiveObject(std::exchange(application.activeCookie, 0));
    OA_RevokeClassObject(std::exchange(application.classCookie, 0));
    OA_Release(std::exchange(application.factory, nullptr));
    OA_DisconnectObject(std::exchange(application.dispatch, nullptr));
}

} // namespace

int OA_InitializeApplication(OaAppData* application, const wchar_t* commandLine) {
    if (!application || application->size != sizeof(OaAppData)) return false;
    application->factory = nullptr;
    application->dispatch = nullptr;
    application->classCookie = application->activeCookie = 0;
    if (!OA_Initialize()) return false;

    const bool isServer = application->typeText || application->progId || application->create || application->destroy;
    if (!isServer || GuardExport([&] { return StartServer(*application, commandLine ? commandLine : L""); }))
        return true;
    OA_Uninitialize();
    return false;
}

void OA_UninitializeApplication(OaAppData* application) {
    if (application) StopServer(*application);
    OA_Uninitialize();
}

IDispatch* OA_AppCreateDispatch(ITypeInfo* type, OaAppData* application) {
    if (!application) return nullptr;
    if (application->dispatch) return ComPtr(application->dispatch).detach();
    if (!type || !application->create) return nullptr;

    const auto destroy = [](void* object, void* record) { OA_AppDataDestroy(object, static_cast<OaAppData*>(record)); };
    void* object = application->create(application);
    application->dispatch = OA_CreateDispatch(type, destroy, object, application);
    if (!application->dispatch)
        OA_AppDataDestroy(object, application);
    else if (application->classCookie != 0)
        OA_RegisterActiveObjectW(application->dispatch, application->progId, &application->activeCookie);
    return application->dispatch;
}

void OA_AppDataDestroy(void* object, OaAppData* application) {
    if (!application) return;
    application->dispatch = nullptr;
    if (application->destroy) application->destroy(object, application);
}
