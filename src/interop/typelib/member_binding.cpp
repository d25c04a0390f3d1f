#include "interop/typelib/member_binding.h"

#include <string>

BoundMember OV_TypeCompBind(ITypeComp& binder, std::wstring_view name, WORD kinds) {
    std::wstring text(name);
    BoundMember member;
    DESCKIND kind = DESCKIND_NONE;
    BINDPTR found{};
    const ULONG hash = LHashValOfNameSys(SYS_WIN32, kEnglishUS, text.c_str());
    if (FAILED(binder.Bind(text.data(), hash, kinds, member.info.put(), &kind, &found))) return {};

    if (kind == DESCKIND_FUNCDESC) {
        member.function = FuncDesc::adopt(member.info.get(), found.lpfuncdesc);
    } else if (kind == DESCKIND_VARDESC || kind == DESCKIND_IMPLICITAPPOBJ) {
        member.variable = VarDesc::adopt(member.info.get(), found.lpvardesc);
    } else if (kind == DESCKIND_TYPECOMP) {
        ComPtr<ITypeComp>::adopt(found.lptcomp).reset();
    }
    return member;
}

CallShape::CallShape(const FUNCDESC& function) : parameters(function.lprgelemdescParam, function.cParams) {
    const VARTYPE returned = function.elemdescFunc.tdesc.vt;
    if (returned != VT_HRESULT) {
        if (returned != VT_VOID && returned != VT_EMPTY) result = &function.elemdescFunc.tdesc;
    } else if (!parameters.empty() && (flags(parameters.size() - 1) & PARAMFLAG_FRETVAL)) {
        result = &parameters.back().tdesc;
        parameters = parameters.first(parameters.size() - 1);
    }
    const bool isPut = function.invkind & (INVOKE_PROPERTYPUT | INVOKE_PROPERTYPUTREF);
    listed = parameters.size() - (isPut && !parameters.empty());
    hasParamArray = function.cParamsOpt == -1 && listed > 0;
    required = listed - std::min<std::size_t>(listed, hasParamArray ? 1 : std::max<int>(function.cParamsOpt, 0));
}
