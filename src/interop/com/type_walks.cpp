// Finding one's way through type information.

#include "base/type_desc.h"
#include "engine/core/names.h"
#include "engine/core/strings.h"
#include "engine/links/typelib_link.h"
#include "interop/com/invocation.h"
#include "ovb/automation.h"

namespace {

// As the index of an implemented type: the interface half of a dual dispinterface.
constexpr UINT kInterfaceHalf = ~0u;

ComPtr<ITypeInfo> ImplementedType(ITypeInfo* info, UINT index) {
    HREFTYPE reference = 0;
    return SUCCEEDED(info->GetRefTypeOfImplType(index, &reference)) ? OV_RefTypeInfo(info, reference) : nullptr;
}

std::optional<int> ImplementationFlags(ITypeInfo* coclass, UINT index) {
    int flags = 0;
    return SUCCEEDED(coclass->GetImplTypeFlags(index, &flags)) ? std::optional(flags) : std::nullopt;
}

bool IsCoclass(const TypeAttr& attributes) { return attributes && attributes->typekind == TKIND_COCLASS; }

template <class Predicate> ComPtr<ITypeInfo> FindCoclass(ITypeLib* library, Predicate matches) {
    const UINT count = library ? library->GetTypeInfoCount() : 0;
    for (UINT index = 0; index < count; ++index) {
        TYPEKIND kind = TKIND_MAX;
        if (FAILED(library->GetTypeInfoType(index, &kind)) || kind != TKIND_COCLASS) continue;
        if (ComPtr<ITypeInfo> info = OV_TypeLibTypeInfo(library, index); info && matches(info.get())) return info;
    }
    return nullptr;
}

LPOLESTR* NameList(std::span<const wchar_t* const> names) { return const_cast<LPOLESTR*>(names.data()); }

} // namespace

// GUIDs

GUID OV_NewGuid() {
    GUID guid{};
    return SUCCEEDED(CoCreateGuid(&guid)) ? guid : GUID_NULL;
}

std::wstring OV_GuidText(const GUID& guid) {
    wchar_t text[40];
    return StringFromGUID2(guid, text, std::size(text)) ? text : L"";
}

std::optional<GUID> OV_GuidFromText(std::wstring_view text) {
    GUID guid{};
    return SUCCEEDED(IIDFromString(std::wstring(text).c_str(), &guid)) ? std::optional(guid) : std::nullopt;
}

GUID OV_TypeLibGuid(ITypeLib* library) {
    const LibAttr attributes(library);
    return attributes ? attributes->guid : GUID_NULL;
}

GUID OV_TypeInfoGuid(ITypeInfo* info) {
    const TypeAttr attributes(info);
    return attributes ? attributes->guid : IID_IDispatch;
}

// Libraries and their types

ComPtr<ITypeInfo> OV_TypeLibTypeInfo(ITypeLib* library, UINT index) {
    ITypeInfo* info = nullptr;
    return library && SUCCEEDED(library->GetTypeInfo(index, &info)) ? ComPtr<ITypeInfo>::adopt(info) : nullptr;
}

ComPtr<ITypeInfo> OV_RefTypeInfo(ITypeInfo* info, HREFTYPE reference) {
    ITypeInfo* found = nullptr;
    return info && SUCCEEDED(info->GetRefTypeInfo(reference, &found)) ? ComPtr<ITypeInfo>::adopt(found) : nullptr;
}

ComPtr<ITypeLib> OV_ContainingTypeLib(ITypeInfo* info) { return ComPtr<ITypeLib>::adopt(OA_GetTypeLib(info, nullptr)); }

bool OV_TypeIsHidden(ITypeInfo* info) {
    const TypeAttr attributes(info);
    return attributes && (attributes->wTypeFlags & (TYPEFLAG_FHIDDEN | TYPEFLAG_FRESTRICTED));
}

// Coclasses

ComPtr<ITypeInfo> OV_CoclassImplType(ITypeInfo* coclass, bool source) {
    constexpr int kRole = IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE | IMPLTYPEFLAG_FRESTRICTED;
    const int wanted = IMPLTYPEFLAG_FDEFAULT | (source ? IMPLTYPEFLAG_FSOURCE : 0);
    const TypeAttr attributes(coclass);
    if (!IsCoclass(attributes)) return nullptr;
    for (UINT index = 0; index < attributes->cImplTypes; ++index) {
        if ((ImplementationFlags(coclass, index).value_or(0) & kRole) == wanted) return ImplementedType(coclass, index);
    }
    return nullptr;
}

ComPtr<ITypeInfo> OV_FindCoclassOf(ITypeInfo* info) {
    const GUID wanted = OV_TypeInfoGuid(info);
    return FindCoclass(OV_ContainingTypeLib(info).get(), [&](ITypeInfo* coclass) {
        const ComPtr<ITypeInfo> primary = OV_CoclassImplType(coclass, false);
        return primary && OV_TypeInfoGuid(primary.get()) == wanted;
    });
}

ComPtr<ITypeInfo> OV_CoclassOf(ITypeInfo* info) {
    if (IsCoclass(TypeAttr(info))) return info;
    const ComPtr<ITypeInfo> coclass = OV_FindCoclassOf(info);
    return coclass ? coclass.get() : info;
}

ComPtr<ITypeInfo> OV_FindCoclassByName(ITypeLib* library, std::wstring_view name) {
    return FindCoclass(
        library, [&](ITypeInfo* coclass) { return OV_SameName(OV_TypeInfoMemberName(coclass, MEMBERID_NIL), name); });
}

// Interfaces

ComPtr<ITypeInfo> OV_DualInterfacePart(ITypeInfo* info) {
    const TypeAttr attributes(info);
    const bool dual = attributes && attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL);
    return dual ? ImplementedType(info, kInterfaceHalf) : nullptr;
}

// What a dispinterface or a dual interface derives from.
static ComPtr<ITypeInfo> OV_BaseInterface(ITypeInfo* info) {
    const ComPtr<ITypeInfo> half = OV_DualInterfacePart(info);
    if (half) info = half.get();
    const TypeAttr attributes(info);
    const bool dual =
        attributes && attributes->typekind == TKIND_INTERFACE && (attributes->wTypeFlags & TYPEFLAG_FDUAL);
    return dual ? ImplementedType(info, 0) : nullptr;
}

std::vector<GUID> OV_InterfaceAncestors(ITypeInfo* info) {
    std::vector<GUID> ancestors;
    for (ComPtr<ITypeInfo> base = OV_BaseInterface(info);; base = OV_BaseInterface(base.get())) {
        // The end of the chain reads as IDispatch too. A damaged library might lead round in a circle.
        const GUID guid = OV_TypeInfoGuid(base.get());
        if (guid == IID_IDispatch || std::ranges::count(ancestors, guid)) return ancestors;
        ancestors.push_back(guid);
    }
}

std::vector<GUID> OV_CoclassInterfaces(ITypeInfo* info) {
    std::vector<GUID> interfaces;
    const TypeAttr attributes(info);
    if (!IsCoclass(attributes)) return interfaces;
    for (UINT index = 0; index < attributes->cImplTypes; ++index) {
        const std::optional<int> flags = ImplementationFlags(info, index);
        if (!flags || (*flags & (IMPLTYPEFLAG_FSOURCE | IMPLTYPEFLAG_FRESTRICTED))) continue;
        const auto dispatch = ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(ImplementedType(info, index).get()));
        const GUID guid = OV_TypeInfoGuid(dispatch.get());
        if (guid == IID_IDispatch) continue;
        interfaces.push_back(guid);
        std::ranges::copy(OV_InterfaceAncestors(dispatch.get()), std::back_inserter(interfaces));
    }
    return interfaces;
}

// Members

std::wstring OV_TypeInfoMemberName(ITypeInfo* info, MEMBERID member) {
    Bstr name;
    if (info) info->GetDocumentation(member, name.put(), nullptr, nullptr, nullptr);
    return name.str();
}

bool OV_DispGetIDsOfNames(IDispatch* object, std::span<const wchar_t* const> names, DISPID* ids) {
    return object && SUCCEEDED(object->GetIDsOfNames(IID_NULL, NameList(names), static_cast<UINT>(names.size()),
                                                     kInvokeLocale, ids));
}

bool OV_TypeInfoGetIDsOfNames(ITypeInfo* info, std::span<const wchar_t* const> names, DISPID* ids) {
    return info && SUCCEEDED(info->GetIDsOfNames(NameList(names), static_cast<UINT>(names.size()), ids));
}

void OV_AppendDispatchNames(OV_WStrBuf& out, ITypeInfo* info, std::wstring_view prefix) {
    if (info) out.append(Bstr::adopt(OA_GetDispatchNamesW(info, std::wstring(prefix).c_str())).view());
}
