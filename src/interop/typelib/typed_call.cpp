// A call that goes through IDispatch at run time can still be checked while it is parsed, when the type of its object
// is known.
#include "engine/core/parameter_mismatch.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/com_link.h"
#include "engine/links/typelib_link.h"
#include "engine/core/type.h"
#include "engine/values/expr/expr.h"
#include "interop/typelib/member_binding.h"
#include "ovb/automation.h"

namespace {

constexpr WORD kReadKinds = INVOKE_FUNC | INVOKE_PROPERTYGET;

TypeId Refuse(Error error) {
    OV_RaiseError(error);
    return {};
}

bool IsStoring(Access access) { return access != Access::Call && access != Access::Read; }

// The part that the access asks for or, to tell what is wrong with the call, another one.
BoundMember Bind(ITypeComp& binder, std::wstring_view name, Access access) {
    WORD wanted = access == Access::Set ? INVOKE_PROPERTYPUTREF : INVOKE_PROPERTYPUT;
    WORD other = kReadKinds;
    if (!IsStoring(access)) {
        wanted = access == Access::Call ? INVOKE_FUNC : kReadKinds;
        other = access == Access::Call ? INVOKE_PROPERTYGET : INVOKE_PROPERTYPUT;
    }
    BoundMember member = OV_TypeCompBind(binder, name, wanted);
    return member ? std::move(member) : OV_TypeCompBind(binder, name, other);
}

DISPID OV_NamedArgDispId(ITypeInfo* info, const std::wstring& member, const std::wstring& parameter) {
    DISPID ids[2] = {};
    return OV_TypeInfoGetIDsOfNames(info, std::array{member.c_str(), parameter.c_str()}, ids) ? ids[1] : DISPID_UNKNOWN;
}

class TypedCall {
public:
    TypedCall(OV_CodeImp& unit, OV_Macrosite* site, const BoundMember& member, std::wstring name, Access access)
        : unit_(unit), site_(site), member_(member), name_(std::move(name)), access_(access) {}

    TypeId check(std::span<OV_Expr* const> arguments) const {
        if (access_ == Access::Call && (member_.variable || member_.function->invkind != INVOKE_FUNC)) {
            return Refuse(Error::CannotCallProperty);
        }
        if (member_.variable) return arguments.empty() ? memberType() : Refuse(Error::WrongParameterCount);
        const CallShape shape(*member_.function);
        if (const Error error = checkArguments(shape, arguments); error != Error::None) return Refuse(error);
        return memberType();
    }

    // What the member yields or, for a put, takes.
    TypeId memberType() const {
        if (member_.variable) return resultType(&member_.variable->elemdescVar.tdesc);
        const CallShape shape(*member_.function);
        return resultType(shape.assigned() ? shape.assigned() : shape.result);
    }

private:
    TypeId typeOf(const TYPEDESC& description) const {
        return OV_TypeIdFromTypeDesc(unit_, site_, member_.info.get(), description, nullptr, nullptr, true);
    }

    TypeId resultType(const TYPEDESC* description) const {
        if (!description) return {};
        const TypeId type = typeOf(*description);
        if (!type || type == TypeId::Unknown) return TypeId::Variant;
        const bool assignsDefault = IsStoring(access_) && access_ != Access::Set && type.iscomclass() && !unit_.isnet();
        const TypeId defaultType = assignsDefault ? type.definedtype()->classtype() : TypeId();
        return defaultType ? defaultType : type;
    }

    Error checkArguments(const CallShape& shape, std::span<OV_Expr* const> arguments) const {
        if (arguments.size() > shape.listed && !shape.hasParamArray) return Error::WrongParameterCount;
        std::vector<bool> given(shape.listed);
        for (std::size_t position = 0; position < arguments.size(); ++position) {
            const OV_Expr& argument = *arguments[position];
            std::size_t index = position;
            if (argument.isnamedarg()) {
                index = static_cast<std::size_t>(
                    OV_NamedArgDispId(member_.info.get(), name_, std::wstring(argument.getname())));
                if (index >= shape.listed) return Error::NoSuchNamedParameter;
                if (given[index]) return Error::ParameterAlreadySet;
            }
            const TypeId type = argument.gettype();
            const bool omitted = !type || type == TypeId::Error;
            if (omitted || index >= shape.listed || shape.isParamArray(index)) continue;
            given[index] = true;
            if (!fits(typeOf(shape.parameters[index].tdesc), type))
                return MismatchOfParameter(static_cast<int>(position));
        }
        for (std::size_t index = 0; index < shape.listed; ++index) {
            const bool supplied = given[index] || (shape.flags(index) & PARAMFLAG_FLCID);
            if (!supplied && !shape.isOptional(index)) return Error::ParameterRequiresExpression;
        }
        return Error::None;
    }

    static bool fits(TypeId parameter, TypeId argument) {
        return !parameter || parameter == TypeId::Unknown || parameter.accepts(argument);
    }

    OV_CodeImp& unit_;
    OV_Macrosite* site_;
    const BoundMember& member_;
    std::wstring name_;
    Access access_;
};

} // namespace

TypeId OV_DefaultMemberType(OV_CodeImp& unit, OV_Macrosite* site, ITypeInfo* dispatchType) {
    std::wstring name = OV_TypeInfoMemberName(dispatchType, DISPID_VALUE);
    if (name.empty()) name = L"_DefaultProperty_";
    const auto binder = ComPtr<ITypeComp>::adopt(OA_GetComp(dispatchType));
    const BoundMember member = binder ? Bind(*binder, name, Access::Read) : BoundMember();
    return member ? TypedCall(unit, site, member, std::move(name), Access::Read).memberType() : TypeId();
}

TypeId OV_CheckTypedCall(OV_CodeImp& unit, OV_Macrosite* site, ITypeInfo* dispatchType, ITypeComp* binder,
                         DISPID member, std::wstring_view name, Access access, std::span<OV_Expr* const> arguments,
                         TypeId fallback) {
    if (member == kObjectItself && arguments.empty()) {
        const OV_Type* type = dispatchType ? unit.findtypebyinfo(site, dispatchType) : nullptr;
        return type ? type->gettype() : TypeId::Object;
    }
    const TypeId unchecked = access != Access::Read ? TypeId() : unit.isnet() ? TypeId::NetObject : TypeId::Variant;
    const auto ownBinder = ComPtr<ITypeComp>::adopt(binder || !dispatchType ? nullptr : OA_GetComp(dispatchType));
    if (!binder) binder = ownBinder.get();
    if (!binder) return unchecked;

    std::wstring wanted = name.empty() ? OV_TypeInfoMemberName(dispatchType, DISPID_VALUE) : std::wstring(name);
    if (wanted.empty()) return access == Access::Read && arguments.empty() ? fallback : Refuse(Error::MemberNotFound);
    if (const BoundMember bound = Bind(*binder, wanted, access)) {
        return TypedCall(unit, site, bound, std::move(wanted), access).check(arguments);
    }
    const TypeAttr attributes(dispatchType);
    return attributes && (attributes->wTypeFlags & TYPEFLAG_FNONEXTENSIBLE) ? Refuse(Error::MemberNotFound) : unchecked;
}
