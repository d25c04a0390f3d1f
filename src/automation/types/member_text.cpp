// The declaration of a member that is picked by its index or by its name.

#include "automation/support/ansi_text.h"
#include "automation/types/declaration_writer.h"
#include "automation/types/type_query.h"
#include "base/memory_guard.h"
#include "base/type_desc.h"

namespace {

using Declaration = std::optional<std::wstring>;

Declaration DeclarationAt(ITypeInfo& type, UINT index, const DeclarationStyle& style) {
    const ComPtr<ITypeInfo> holder = OA_ResolveDispatchType(type);
    const TypeAttr attributes(holder.get());
    if (!attributes) return std::nullopt;
    const DeclarationWriter writer(*holder, style);
    if (index < attributes->cFuncs) {
        const FuncDesc function(holder.get(), index);
        return function ? writer.function(*function, index) : std::nullopt;
    }
    index -= attributes->cFuncs;
    if (index >= attributes->cVars) return std::nullopt;
    const VarDesc variable(holder.get(), index);
    return variable ? writer.variable(*variable, index) : std::nullopt;
}

Declaration BoundDeclaration(ITypeComp& binder, const wchar_t* name, WORD flags, const DeclarationStyle& style) {
    ComPtr<ITypeInfo> owner;
    DESCKIND kind = DESCKIND_NONE;
    BINDPTR binding{};
    const ULONG hash = LHashValOfNameSys(SYS_WIN32, kEnglishUS, name);
    if (FAILED(binder.Bind(const_cast<LPOLESTR>(name), hash, flags, owner.put(), &kind, &binding))) return std::nullopt;
    if (kind == DESCKIND_TYPECOMP) OA_Release(binding.lptcomp);
    if (!owner) return std::nullopt;

    const ComPtr<ITypeInfo> holder = OA_ResolveDispatchType(*owner);
    const auto indexes = holder.as<ITypeInfo2>();
    const DeclarationWriter writer(*holder, style);
    constexpr UINT kNoIndex = UINT_MAX;
    UINT index = 0;
    if (kind == DESCKIND_FUNCDESC) {
        const auto function = FuncDesc::adopt(owner.get(), binding.lpfuncdesc);
        const bool found =
            indexes && SUCCEEDED(indexes->GetFuncIndexOfMemId(function->memid, function->invkind, &index));
        return writer.function(*function, found ? index : kNoIndex);
    }
    if (kind == DESCKIND_VARDESC || kind == DESCKIND_IMPLICITAPPOBJ) {
        const auto variable = VarDesc::adopt(owner.get(), binding.lpvardesc);
        const bool found = indexes && SUCCEEDED(indexes->GetVarIndexOfMemId(variable->memid, &index));
        return writer.variable(*variable, found ? index : kNoIndex);
    }
    return std::nullopt;
}

Declaration DeclarationOf(ITypeComp& binder, const wchar_t* name, const DeclarationStyle& style) {
    if (Declaration method = BoundDeclaration(binder, name, INVOKE_FUNC, style)) return method;
    const Declaration get = BoundDeclaration(binder, name, INVOKE_PROPERTYGET, style);
    const Declaration put = BoundDeclaration(binder, name, INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF, style);
    if (get && put) return *get + L"\r\n" + *put;
    return get ? get : put;
}

BSTR ToResult(const Declaration& declaration) { return declaration ? Bstr(*declaration).detach() : nullptr; }

} // namespace

BSTR OA_GetTypeDescW(ITypeInfo* type, UINT index, UINT style, int netNames, OaTypeNameProc adjust, void* context) {
    if (!type) return nullptr;
    return GuardExport([&] { return ToResult(DeclarationAt(*type, index, {style, netNames != 0, adjust, context})); });
}

BSTR OA_GetTypeDescA(ITypeInfo* type, UINT index, UINT style, int netNames, OaTypeNameProc adjust, void* context) {
    return OA_2BSTRA(OA_GetTypeDescW(type, index, style, netNames, adjust, context));
}

BSTR OA_GetCompDescW(ITypeComp* binder, const wchar_t* name, UINT style, int netNames, OaTypeNameProc adjust,
                     void* context) {
    if (!binder || !name) return nullptr;
    return GuardExport([&] { return ToResult(DeclarationOf(*binder, name, {style, netNames != 0, adjust, context})); });
}

BSTR OA_GetCompDescA(ITypeComp* binder, const char* name, UINT style, int netNames, OaTypeNameProc adjust,
                     void* context) {
    return OA_2BSTRA(OA_GetCompDescW(binder, Widened(name).get(), style, netNames, adjust, context));
}
