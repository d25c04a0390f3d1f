// From one type to another: libraries, default interfaces, classes and aliases.

#include "automation/types/type_query.h"

#include "base/memory_guard.h"
#include "base/this_module.h"
#include "base/type_desc.h"
#include "base/variant.h"
#include "ovb/automation/type_queries.h"

namespace {

// The custom attribute in which a type library exported from .NET keeps a type's managed name.
constexpr GUID kManagedName = {0x0F21F359, 0xAB84, 0x41E8, {0x9A, 0x78, 0x36, 0xD1, 0x10, 0xE6, 0xD2, 0xF9}};

// Only a damaged library has a longer chain, or a circular one.
constexpr int kMaxAliasDepth = 64;

bool IsDefaultInterface(ITypeInfo& coclass, UINT index) {
    int flags = 0;
    const HRESULT status = coclass.GetImplTypeFlags(index, &flags);
    if (status == E_NOTIMPL) return index == 0;
    constexpr int kRole = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE | IMPLTYPEFLAG_FRESTRICTED;
    return SUCCEEDED(status) && (flags & kRole) == IMPLTYPEFLAG_FDEFAULT;
}

ComPtr<ITypeInfo> DefaultInterface(ITypeInfo& coclass, UINT implementedCount) {
    for (UINT index = 0; index < implementedCount; ++index) {
        if (!IsDefaultInterface(coclass, index)) continue;
        ComPtr<ITypeInfo> implemented = ImplementedType(coclass, index);
        const TypeAttr attributes(implemented.get());
        if (attributes && (attributes->typekind == TKIND_INTERFACE || attributes->typekind == TKIND_DISPATCH))
            return implemented;
    }
    return nullptr;
}

ComPtr<ITypeInfo> ClassExposing(ITypeLib& library, REFGUID iid) {
    for (UINT index = 0, count = library.GetTypeInfoCount(); index < count; ++index) {
        TYPEKIND kind;
        ComPtr<ITypeInfo> coclass;
        if (FAILED(library.GetTypeInfoType(index, &kind)) || kind != TKIND_COCLASS) continue;
        if (FAILED(library.GetTypeInfo(index, coclass.put()))) continue;
        const TypeAttr exposed(ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(coclass.get())).get());
        if (exposed && exposed->guid == iid) return coclass;
    }
    return nullptr;
}

// Null for an alias of anything but a user-defined type.
ComPtr<ITypeInfo> FollowAliases(ComPtr<ITypeInfo> type) {
    for (int depth = 0; type && depth < kMaxAliasDepth; ++depth) {
        const TypeAttr attributes(type.get());
        if (!attributes || attributes->typekind != TKIND_ALIAS) return type;
        if (attributes->tdescAlias.vt != VT_USERDEFINED) break;
        type = ReferencedType(*type, attributes->tdescAlias.hreftype);
    }
    return nullptr;
}

} // namespace

ModuleLibrary LoadModuleLibrary(HMODULE module) {
    ModuleLibrary loaded{nullptr, ModulePath(module ? module : ThisModule())};
    const auto load = [&] { return SUCCEEDED(LoadTypeLibEx(loaded.path.c_str(), REGKIND_NONE, loaded.library.put())); };
    const size_t dot = loaded.path.rfind(L'.');
    if (!load() && dot != std::wstring::npos) {
        loaded.path.replace(dot, std::wstring::npos, L".TLB");
        load();
    }
    return loaded;
}

ComPtr<ITypeInfo> ReferencedType(ITypeInfo& type, HREFTYPE reference) {
    ITypeInfo* referenced = nullptr;
    return ComPtr<ITypeInfo>::adopt(SUCCEEDED(type.GetRefTypeInfo(reference, &referenced)) ? referenced : nullptr);
}

ComPtr<ITypeInfo> ImplementedType(ITypeInfo& type, UINT index) {
    HREFTYPE reference = 0;
    return SUCCEEDED(type.GetRefTypeOfImplType(index, &reference)) ? ReferencedType(type, reference) : nullptr;
}

ComPtr<ITypeInfo> OA_ResolveDispatchType(ITypeInfo& type) {
    const ComPtr<ITypeInfo> target = FollowAliases(&type);
    if (!target) return &type;
    const auto dispatchType = ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(target.get()));
    return dispatchType ? dispatchType : target;
}

ITypeInfo* OA_GetType(IDispatch* object) {
    ITypeInfo* type = nullptr;
    if (object && SUCCEEDED(object->GetTypeInfo(0, kEnglishUS, &type))) return type;
    return QueryAs<ITypeInfo>(object).detach();
}

ITypeLib* OA_GetTypeLib(ITypeInfo* type, UINT* index) {
    constexpr UINT kNoIndex = UINT_MAX;
    ITypeLib* library = nullptr;
    UINT place = kNoIndex;
    const bool found = type && SUCCEEDED(type->GetContainingTypeLib(&library, &place)) && library;
    if (index) *index = found ? place : kNoIndex;
    return found ? library : nullptr;
}

ITypeLib* OA_LoadLib(HMODULE module) {
    return GuardExport([&] { return LoadModuleLibrary(module).library.detach(); });
}

ITypeInfo* OA_LoadType(ITypeLib* library, REFGUID guid) {
    ITypeInfo* type = nullptr;
    return library && SUCCEEDED(library->GetTypeInfoOfGuid(guid, &type)) ? type : nullptr;
}

ITypeInfo* OA_GetDispatchType(ITypeInfo* type) {
    const TypeAttr attributes(type);
    if (!attributes) return attributes.status() == E_NOTIMPL ? ComPtr(type).detach() : nullptr;
    switch (attributes->typekind) {
    case TKIND_ENUM:
    case TKIND_RECORD:
    case TKIND_INTERFACE:
    case TKIND_DISPATCH:
    case TKIND_MAX: return ComPtr(type).detach();
    case TKIND_COCLASS: return DefaultInterface(*type, attributes->cImplTypes).detach();
    default: return nullptr;
    }
}

ITypeInfo* OA_GetCoclassType(ITypeInfo* type) {
    const auto library = ComPtr<ITypeLib>::adopt(OA_GetTypeLib(type, nullptr));
    const TypeAttr attributes(type);
    ComPtr<ITypeInfo> coclass = library && attributes ? ClassExposing(*library, attributes->guid) : nullptr;
    return coclass ? coclass.detach() : ComPtr(type).detach();
}

BSTR OA_GetNetTypeName(ITypeInfo* type) {
    const auto extended = QueryAs<ITypeInfo2>(type);
    Variant name;
    const bool found = extended && SUCCEEDED(extended->GetCustData(kManagedName, &name)) && name.vt == VT_BSTR;
    return found ? name.detach().bstrVal : nullptr;
}
