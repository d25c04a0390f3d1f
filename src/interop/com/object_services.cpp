#include "interop/com/object_services.h"

#include "engine/core/thread_info.h"
#include "engine/links/com_link.h"
#include "engine/links/typelib_link.h"
#include "interop/com/invocation.h"

#include <ocidl.h>

namespace {

// How an extender leads to the control inside it.
struct IGetOleObject : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetOleObject(REFIID iid, void** result) = 0;
};
constexpr IID kGetOleObjectId = {0x8A701DA0, 0x4FEB, 0x101B, {0xA8, 0x2E, 0x08, 0x00, 0x2B, 0x2B, 0x23, 0x37}};

// The unmarshal class of the wrappers through which COM calls .NET objects.
constexpr CLSID kManagedWrapperClass = {0x3F281000, 0xE95A, 0x11D2, {0x88, 0x6B, 0x00, 0xC0, 0x4F, 0x86, 0x9F, 0x04}};

template <class Interface> ComPtr<Interface> Query(IUnknown* object, Reach reach) {
    const auto extender = QueryAs<IGetOleObject>(reach == Reach::ThroughExtender ? object : nullptr, kGetOleObjectId);
    if (!extender) return QueryAs<Interface>(object);
    void* result = nullptr;
    if (FAILED(extender->GetOleObject(__uuidof(Interface), &result))) return nullptr;
    return ComPtr<Interface>::adopt(static_cast<Interface*>(result));
}

ComPtr<ITypeInfo> ClassInfoOf(IProvideClassInfo& provider) {
    ITypeInfo* info = nullptr;
    return SUCCEEDED(provider.GetClassInfo(&info)) ? ComPtr<ITypeInfo>::adopt(info) : nullptr;
}

std::optional<CLSID> UnmarshalClassOf(IMarshal* marshal) {
    CLSID id{};
    if (!marshal ||
        FAILED(marshal->GetUnmarshalClass(IID_NULL, nullptr, MSHCTX_INPROC, nullptr, MSHLFLAGS_NORMAL, &id)))
        return std::nullopt;
    return id;
}

const CLSID& FreeThreadedMarshalerClass() {
    static const CLSID id = [] {
        ComPtr<IUnknown> marshaler;
        CoCreateFreeThreadedMarshaler(nullptr, marshaler.put());
        return UnmarshalClassOf(marshaler.as<IMarshal>().get()).value_or(CLSID_NULL);
    }();
    return id;
}

} // namespace

ComPtr<ITypeInfo> OV_DispatchTypeInfo(IDispatch* object) {
    ITypeInfo* info = nullptr;
    return object && SUCCEEDED(object->GetTypeInfo(0, kInvokeLocale, &info)) ? ComPtr<ITypeInfo>::adopt(info) : nullptr;
}

ComPtr<ITypeInfo> OV_ClassTypeInfo(IUnknown* object, Reach reach) {
    if (const auto provider = Query<IProvideClassInfo>(object, reach)) return ClassInfoOf(*provider);
    return OV_FindCoclassOf(OV_DispatchTypeInfo(QueryAs<IDispatch>(object).get()).get());
}

ComPtr<ITypeLib> OV_ObjectTypeLib(IDispatch* object) {
    if (ComPtr<ITypeLib> library = OV_ContainingTypeLib(OV_DispatchTypeInfo(object).get())) return library;
    return OV_ContainingTypeLib(OV_ClassTypeInfo(object, Reach::Object).get());
}

ComPtr<ITypeInfo> OV_SourceTypeInfo(IUnknown* object) {
    const auto provider = Query<IProvideClassInfo2>(object, Reach::ThroughExtender);
    if (!provider) return OV_CoclassImplType(OV_ClassTypeInfo(object, Reach::ThroughExtender).get(), true);

    const ComPtr<ITypeLib> library = OV_ContainingTypeLib(ClassInfoOf(*provider).get());
    GUID events{};
    ComPtr<ITypeInfo> info;
    if (library && SUCCEEDED(provider->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events)))
        library->GetTypeInfoOfGuid(events, info.put());
    return info;
}

ComPtr<IConnectionPoint> OV_FindConnectionPoint(IUnknown* object, ITypeInfo* events, Reach reach) {
    const auto container = Query<IConnectionPointContainer>(object, reach);
    IConnectionPoint* point = nullptr;
    if (!container || !events || FAILED(container->FindConnectionPoint(OV_TypeInfoGuid(events), &point)))
        return nullptr;
    return ComPtr<IConnectionPoint>::adopt(point);
}

std::optional<DWORD> OV_Advise(IConnectionPoint* point, IUnknown* sink) {
    DWORD cookie = 0;
    return point && SUCCEEDED(point->Advise(sink, &cookie)) ? std::optional(cookie) : std::nullopt;
}

void OV_Unadvise(IConnectionPoint* point, DWORD cookie) {
    if (point) point->Unadvise(cookie);
}

void OV_InitNew(IUnknown* object) {
    if (const auto persistent = QueryAs<IPersistStreamInit>(object)) persistent->InitNew();
}

std::optional<POINTF> OV_HimetricToContainer(IUnknown* control, POINTL position) {
    const auto embedded = QueryAs<IOleObject>(control);
    ComPtr<IOleClientSite> client;
    if (!embedded || FAILED(embedded->GetClientSite(client.put()))) return std::nullopt;
    const auto site = client.as<IOleControlSite>();
    POINTF converted{};
    if (!site ||
        FAILED(site->TransformCoords(&position, &converted, XFORMCOORDS_POSITION | XFORMCOORDS_HIMETRICTOCONTAINER)))
        return std::nullopt;
    return converted;
}

// A proxy has IMarshal, and so has an object that any thread may call; the unmarshal class tells them apart.
bool OV_IsInProcessObject(IUnknown* object) {
    const OV_CodeImp* unit = OV_CurrentCodeImp();
    const EarlyBinding setting = unit ? unit->options.earlybinding : EarlyBinding::Optimized;
    if (setting != EarlyBinding::Optimized) return setting == EarlyBinding::Unoptimized;

    const auto marshal = QueryAs<IMarshal>(object);
    if (!marshal) return true;
    const std::optional<CLSID> id = UnmarshalClassOf(marshal.get());
    return id && (*id == FreeThreadedMarshalerClass() || *id == kManagedWrapperClass);
}
