// From the name of a member to its id and back, and to its help.

#include "automation/support/ansi_text.h"
#include "automation/types/type_query.h"
#include "base/memory_guard.h"
#include "base/type_desc.h"
#include "ovb/automation/type_queries.h"

#include <algorithm>

namespace {

constexpr wchar_t kDefaultPropertyName[] = L"_DefaultProperty_";
constexpr const wchar_t* kLifetimeEvents[] = {L"Class_Initialize", L"Class_Terminate", L"Form_Initialize",
                                              L"Form_Terminate"};

// OpenMode, OpenAccess and OpenShare of our own type library.
constexpr GUID kFileEnums[] = {
    {0xB20ABCC0, 0x3858, 0x11D6, {0x8F, 0x7F, 0x00, 0x00, 0x86, 0x1E, 0xF0, 0x1D}},
    {0xB20ABCC1, 0x3858, 0x11D6, {0x8F, 0x7F, 0x00, 0x00, 0x86, 0x1E, 0xF0, 0x1D}},
    {0xB20ABCC2, 0x3858, 0x11D6, {0x8F, 0x7F, 0x00, 0x00, 0x86, 0x1E, 0xF0, 0x1D}},
};

HRESULT LookUp(IDispatch& object, LPOLESTR* names, UINT count, DISPID* ids) {
    return object.GetIDsOfNames(IID_NULL, names, count, kEnglishUS, ids);
}

HRESULT LookUp(ITypeInfo& type, LPOLESTR* names, UINT count, DISPID* ids) {
    return type.GetIDsOfNames(names, count, ids);
}

// The names are a member's and then its argument's.
template <class Owner, class... Names> DISPID IdOfLastName(Owner* owner, Names... names) {
    constexpr UINT kCount = sizeof...(names);
    if (!owner || (!names || ...)) return DISPID_UNKNOWN;
    LPOLESTR list[] = {const_cast<LPOLESTR>(names)...};
    DISPID ids[kCount];
    std::fill_n(ids, kCount, DISPID_UNKNOWN);
    return SUCCEEDED(LookUp(*owner, list, kCount, ids)) ? ids[kCount - 1] : DISPID_UNKNOWN;
}

bool HasPrefixedConstants(ITypeInfo& type, UINT style, bool netNames) {
    if (!netNames && style < OA_STYLE_NET) return false;
    const TypeAttr attributes(&type);
    if (!attributes || attributes->typekind != TKIND_ENUM) return false;
    if (netNames && Bstr::adopt(OA_GetNetTypeName(&type))) return true;
    return style >= OA_STYLE_NET && std::count(std::begin(kFileEnums), std::end(kFileEnums), attributes->guid) > 0;
}

Bstr WithoutPrefix(Bstr name, std::wstring_view enumName) {
    const std::wstring_view text = name.view();
    const size_t rest = enumName.size() + 1;
    if (text.size() > rest && text.starts_with(enumName) && text[rest - 1] == L'_') return Bstr(text.substr(rest));
    return name;
}

template <class Description>
void AppendVisibleNames(std::wstring& list, ITypeInfo& type, UINT count, std::wstring_view prefix) {
    for (UINT index = 0; index < count; ++index) {
        const Description member(&type, index);
        if (!member) continue;
        const Bstr name = OA_GetMemberName(type, member->memid);
        if (!IsHiddenMember(*member, name)) list.append(prefix).append(name.view()).append(L" ");
    }
}

} // namespace

Bstr OA_GetMemberName(ITypeInfo& type, MEMBERID member, UINT style, bool netNames) {
    Bstr name;
    if (FAILED(type.GetDocumentation(member, name.put(), nullptr, nullptr, nullptr))) {
        const bool isDefault =
            member == DISPID_VALUE && OA_GetTypeDispatchIDW(&type, kDefaultPropertyName) != DISPID_UNKNOWN;
        return isDefault ? Bstr(kDefaultPropertyName) : Bstr();
    }
    if (member == MEMBERID_NIL || !HasPrefixedConstants(type, style, netNames)) return name;
    return WithoutPrefix(std::move(name), OA_GetMemberName(type, MEMBERID_NIL).view());
}

bool IsHiddenMember(const FUNCDESC& function, const Bstr& name) {
    if (!name || function.wFuncFlags & FUNCFLAG_FRESTRICTED) return true;
    if (function.wFuncFlags & FUNCFLAG_FHIDDEN && function.memid != DISPID_VALUE) return true;
    return std::any_of(std::begin(kLifetimeEvents), std::end(kLifetimeEvents),
                       [&](const wchar_t* event) { return _wcsicmp(name.get(), event) == 0; });
}

bool IsHiddenMember(const VARDESC& variable, const Bstr& name) {
    return !name || (variable.wVarFlags & VARFLAG_FHIDDEN && variable.memid != DISPID_VALUE);
}

DISPID OA_GetDispatchIDW(IDispatch* object, const wchar_t* name) { return IdOfLastName(object, name); }

DISPID OA_GetDispatchIDA(IDispatch* object, const char* name) { return IdOfLastName(object, Widened(name).get()); }

DISPID OA_GetDispatchID2W(IDispatch* object, const wchar_t* member, const wchar_t* argument) {
    return IdOfLastName(object, member, argument);
}

DISPID OA_GetDispatchID2A(IDispatch* object, const char* member, const char* argument) {
    return IdOfLastName(object, Widened(member).get(), Widened(argument).get());
}

DISPID OA_GetTypeDispatchIDW(ITypeInfo* type, const wchar_t* name) { return IdOfLastName(type, name); }

DISPID OA_GetTypeDispatchIDA(ITypeInfo* type, const char* name) { return IdOfLastName(type, Widened(name).get()); }

DISPID OA_GetTypeDispatchID2W(ITypeInfo* type, const wchar_t* member, const wchar_t* argument) {
    return IdOfLastName(type, member, argument);
}

DISPID OA_GetTypeDispatchID2A(ITypeInfo* type, const char* member, const char* argument) {
    return IdOfLastName(type, Widened(member).get(), Widened(argument).get());
}

BSTR OA_GetDispatchNameW(ITypeInfo* type, MEMBERID member) {
    if (!type) return nullptr;
    const ComPtr<ITypeInfo> holder = member == MEMBERID_NIL ? type : OA_ResolveDispatchType(*type);
    return OA_GetMemberName(*holder, member).detach();
}

BSTR OA_GetDispatchNameA(ITypeInfo* type, MEMBERID member) { return OA_2BSTRA(OA_GetDispatchNameW(type, member)); }

BSTR OA_GetDispatchNamesW(ITypeInfo* type, const wchar_t* prefix) {
    return GuardExport([&] {
        const ComPtr<ITypeInfo> holder = type ? OA_ResolveDispatchType(*type) : nullptr;
        std::wstring list;
        if (const TypeAttr attributes{holder.get()}) {
            AppendVisibleNames<FuncDesc>(list, *holder, attributes->cFuncs, prefix ? prefix : L"");
            AppendVisibleNames<VarDesc>(list, *holder, attributes->cVars, prefix ? prefix : L"");
        }
        return Bstr(list).detach();
    });
}

BSTR OA_GetDispatchNamesA(ITypeInfo* type, const char* prefix) {
    return OA_2BSTRA(OA_GetDispatchNamesW(type, Widened(prefix).get()));
}

BSTR OA_GetTypeHelpFileW(ITypeInfo* type, MEMBERID member, DWORD* helpContext, BSTR* helpFile) {
    if (!type) OA_SysFreeString(helpFile);
    const ComPtr<ITypeInfo> holder = member == MEMBERID_NIL ? type : ComPtr<ITypeInfo>::adopt(OA_GetDispatchType(type));
    Bstr name;
    Bstr description;
    Bstr file;
    DWORD context = 0;
    if (!holder || FAILED(holder->GetDocumentation(member, name.put(), description.put(), &context, file.put())))
        return nullptr;
    if (helpContext) *helpContext = context;
    if (helpFile) *helpFile = file.detach();
    return description.detach();
}

BSTR OA_GetTypeHelpFileA(ITypeInfo* type, MEMBERID member, DWORD* helpContext, BSTR* helpFile) {
    Bstr file;
    const BSTR description = OA_2BSTRA(OA_GetTypeHelpFileW(type, member, helpContext, file.put()));
    if (helpFile) OA_SysReAllocStringA(helpFile, AnsiChars(Narrowed(file.get())));
    return description;
}
