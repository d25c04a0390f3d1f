// Early-bound blocks for the members of a dual interface. A member gets one only when every word of its call through
// the function table is known for sure; all others are left to IDispatch::Invoke, which converts for itself.
#include "engine/core/strings.h"
#include "engine/links/typelib_link.h"
#include "engine/types/native/ext_block.h"
#include "interop/typelib/member_binding.h"
#include "ovb/automation.h"

namespace {

using Blocks = std::vector<std::unique_ptr<OV_ExtBlock>>;

InvokeKind KindOf(const FUNCDESC& function, bool hasResult) {
    switch (function.invkind) {
    case INVOKE_PROPERTYGET: return InvokeKind::PropertyGet;
    case INVOKE_PROPERTYPUT: return InvokeKind::PropertyLet;
    case INVOKE_PROPERTYPUTREF: return InvokeKind::PropertySet;
    default: return hasResult ? InvokeKind::Function : InvokeKind::Sub;
    }
}

// The member's own, then one for each parameter.
std::vector<std::wstring> NamesOf(ITypeInfo& info, const FUNCDESC& function) {
    std::vector<BSTR> given(function.cParams + 1);
    UINT count = 0;
    if (FAILED(info.GetNames(function.memid, given.data(), static_cast<UINT>(given.size()), &count))) count = 0;
    std::vector<std::wstring> names;
    for (UINT i = 0; i < given.size(); ++i) {
        const Bstr name = Bstr::adopt(i < count ? given[i] : nullptr);
        names.push_back(name.empty() ? OV_WStrBuf().append(L"Param").appendnumber(static_cast<int>(i), 10, -2)
                                     : name.str());
    }
    return names;
}

bool IsPassable(TypeId type) {
    return type && type.element() != TypeId::Unknown && (!type.element().isrecord() || OV_RecordInfoAvailable);
}

std::optional<Variant> DefaultOf(const PARAMDESC& parameter, TypeId type) {
    if (!(parameter.wParamFlags & PARAMFLAG_FHASDEFAULT) || !parameter.pparamdescex) return {};
    // A library has no way to write Nothing but as a zero.
    if (type.iscomobject()) return Variant(static_cast<IDispatch*>(nullptr));
    return Variant(parameter.pparamdescex->varDefaultValue);
}

std::unique_ptr<OV_ExtBlock> OV_MemberFromFuncDesc(OV_CodeImp& unit, OV_Macrosite* site, ITypeInfo& info,
                                                   const FUNCDESC& function) {
    if ((function.wFuncFlags & FUNCFLAG_FRESTRICTED) || function.callconv != CC_STDCALL ||
        function.funckind == FUNC_DISPATCH || function.elemdescFunc.tdesc.vt != VT_HRESULT) {
        return nullptr;
    }
    const CallShape shape(function);
    TypeId result;
    if (shape.result) {
        result = OV_TypeIdFromTypeDesc(unit, site, &info, *shape.result, nullptr, nullptr, false);
        if (!IsPassable(result)) return nullptr;
    }

    const std::vector<std::wstring> names = NamesOf(info, function);
    auto block = std::make_unique<OV_ExtBlock>(names.front(), KindOf(function, shape.result != nullptr), function.memid,
                                               function.oVft, result);
    for (std::size_t i = 0; i < shape.parameters.size(); ++i) {
        bool byReference = false;
        const TypeId type =
            OV_TypeIdFromTypeDesc(unit, site, &info, shape.parameters[i].tdesc, nullptr, &byReference, false);
        if ((shape.flags(i) & PARAMFLAG_FLCID) || !IsPassable(type)) return nullptr;
        const ArgMode mode = shape.isParamArray(i) ? ArgMode::ParamArray
                             : shape.isOptional(i) ? ArgMode::Optional
                                                   : ArgMode::Required;
        const std::optional<Variant> fallback = DefaultOf(shape.parameters[i].paramdesc, type);
        block->addarg({names[i + 1], type, byReference ? Passing::ByRef : Passing::ByVal, mode},
                      fallback ? fallback->get() : nullptr);
    }
    return block;
}

// An inherited member may be found in the dispatch half of the base, which says nothing of the function table.
BoundMember BindInFunctionTable(ITypeComp& binder, std::wstring_view name, WORD kinds) {
    BoundMember member = OV_TypeCompBind(binder, name, kinds);
    const ComPtr<ITypeInfo> half = OV_DualInterfacePart(member.info.get());
    const auto baseBinder = ComPtr<ITypeComp>::adopt(half ? OA_GetComp(half.get()) : nullptr);
    return baseBinder ? OV_TypeCompBind(*baseBinder, name, kinds) : std::move(member);
}

// All the parts of a property or none, since a missing part would make it look read-only or write-only.
Blocks LoadParts(OV_CodeImp& unit, OV_Macrosite* site, ITypeComp& binder, std::wstring_view name) {
    constexpr WORD kParts[] = {INVOKE_FUNC | INVOKE_PROPERTYGET, INVOKE_PROPERTYPUT, INVOKE_PROPERTYPUTREF};
    Blocks parts;
    for (const WORD kinds : kParts) {
        const BoundMember member = BindInFunctionTable(binder, name, kinds);
        if (!member.function || !(member.function->invkind & kinds)) continue;
        std::unique_ptr<OV_ExtBlock> part = OV_MemberFromFuncDesc(unit, site, *member.info, *member.function);
        if (!part) return {};
        for (const auto& other : parts) part->linkpart(*other);
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace

void OV_LoadTypeMember(OV_CodeImp& unit, OV_& owner, OV_Macrosite* site, std::wstring_view name) {
    ITypeInfo* dual = owner.gettinfodual();
    if (!dual) return;
    const std::wstring wanted = name.empty() ? OV_TypeInfoMemberName(dual, DISPID_VALUE) : std::wstring(name);
    const ComPtr<ITypeComp> binder =
        owner.getcompdual() ? ComPtr(owner.getcompdual()) : ComPtr<ITypeComp>::adopt(OA_GetComp(dual));
    if (wanted.empty() || !binder) return;
    for (auto& part : LoadParts(unit, site, *binder, wanted)) owner.addmember(part.release());
}
