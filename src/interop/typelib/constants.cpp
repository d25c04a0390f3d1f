// The constants of a type library: the members of its enumerations and modules.
#include "base/type_desc.h"
#include "engine/links/library_link.h"
#include "engine/links/typelib_link.h"
#include "ovb/automation.h"

namespace {

// Calls `visit` with each type that is, or is an alias of, an enumeration or a module.
template <class Visit> void ForEachHolder(ITypeLib& library, Visit visit) {
    for (UINT i = 0, count = library.GetTypeInfoCount(); i < count; ++i) {
        const ComPtr<ITypeInfo> info = OV_TypeLibTypeInfo(&library, i);
        const ComPtr<ITypeInfo> holder = OV_ResolveAlias(info.get());
        const TypeAttr attributes(holder.get());
        if (!attributes || (attributes->typekind != TKIND_ENUM && attributes->typekind != TKIND_MODULE)) continue;
        std::wstring name = OV_TypeInfoMemberName(info.get(), MEMBERID_NIL);
        // The tokens are there for editors, and would take every keyword's name.
        if (name != L"OV_Tokentype") visit(std::move(name), info, holder, *attributes);
    }
}

bool IsVisibleConstant(const VarDesc& variable) {
    return variable && variable->varkind == VAR_CONST && !(variable->wVarFlags & VARFLAG_FHIDDEN);
}

bool HasPublicConstant(ITypeInfo* holder, const TYPEATTR& attributes) {
    for (UINT i = 0; i < attributes.cVars; ++i) {
        const VarDesc variable(holder, i);
        if (IsVisibleConstant(variable) && !OV_TypeInfoMemberName(holder, variable->memid).starts_with(L'_'))
            return true;
    }
    return false;
}

std::vector<LibraryConstant> ConstantsOf(ITypeInfo* holder, const TYPEATTR& attributes) {
    // .NET exports the members of an enumeration with its name in front.
    const bool exported = attributes.typekind == TKIND_ENUM && Bstr::adopt(OA_GetNetTypeName(holder));
    const std::wstring prefix = exported ? OV_TypeInfoMemberName(holder, MEMBERID_NIL) + L'_' : std::wstring();

    std::vector<LibraryConstant> constants;
    for (UINT i = 0; i < attributes.cVars; ++i) {
        const VarDesc variable(holder, i);
        if (!IsVisibleConstant(variable)) continue;
        const std::wstring name = OV_TypeInfoMemberName(holder, variable->memid);
        constants.push_back({name, exported && name.starts_with(prefix) ? name.substr(prefix.size()) : std::wstring(),
                             Variant(*variable->lpvarValue)});
        if (constants.back().value.vt == VT_INT) constants.back().value.vt = VT_I4;
    }
    return constants;
}

} // namespace

std::vector<ImportedType> OV_ConstantHolders(ITypeLib& library) {
    std::vector<ImportedType> holders;
    ForEachHolder(library, [&](std::wstring name, const auto& info, const auto& holder, const TYPEATTR& attributes) {
        if (name.empty() || name.starts_with(L'_') || !HasPublicConstant(holder.get(), attributes)) return;
        const bool isEnum = attributes.typekind == TKIND_ENUM;
        holders.push_back({isEnum ? name : name + L' ', info, isEnum ? ExtTypeKind::Enum : ExtTypeKind::Object});
    });
    return holders;
}

std::vector<LibraryConstant> OV_LibraryConstants(ITypeLib& library) {
    std::vector<LibraryConstant> constants;
    ForEachHolder(library, [&](const std::wstring&, const auto& info, const auto& holder, const TYPEATTR& attributes) {
        // An alias repeats an enumeration that the library has, unless that comes from another library.
        if (info != holder && OV_ContainingTypeLib(holder.get()) == &library) return;
        std::ranges::move(ConstantsOf(holder.get(), attributes), std::back_inserter(constants));
    });
    return constants;
}
