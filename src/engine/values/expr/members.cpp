#include "engine/values/expr/members.h"

#include "engine/core/errors.h"
#include "engine/core/modules/macroobject.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"
#include "engine/parser/keywords.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/record_elem.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/member_helps.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/object_value.h"
#include "engine/values/runtime/record_ref.h"
#include "engine/values/stack_helpers.h"
#include "ovb/automation.h"

#include <algorithm>

namespace {

bool Fail(Error error) {
    OV_RaiseError(error);
    return false;
}

// A delegate belongs to an instance too, but Invoke is a member of its own.
bool InvokesDelegate(OV_CodeImp& unit, IDispatch* object, std::wstring_view member) {
    OV_UserBlock* procedure = nullptr;
    return OV_SameName(member, L"Invoke") && OV_DelegateFromDisp(unit, object, procedure);
}

} // namespace

OV_DispOp::OV_DispOp(CodeArena& arena, const OV_* name, const ExprList& arguments, Access access, TypeId result)
    : name_(name), arguments_(arena, arguments),
      namedCount_(static_cast<std::uint32_t>(std::ranges::count_if(arguments.items(), &OV_Expr::isnamedarg))),
      access_(access), result_(result) {}

std::wstring_view OV_DispOp::membername() const { return OV_NameOf(name_); }

DISPID OV_DispOp::getdispid(IDispatch* object) const {
    return name_ ? OA_GetDispatchIDW(object, membername().data()) : kObjectItself;
}

bool OV_DispOp::getdispids(IDispatch* object, std::span<const wchar_t* const> names, DISPID* ids) const {
    return name_ && SUCCEEDED(object->GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names.data()),
                                                    static_cast<UINT>(names.size()), kEnglishUS, ids));
}

void OV_DispOp::setaccess(Access access) {
    access_ = access;
    if (access != Access::Call) return;
    result_ = {};
    if (!name_) OV_RaiseError(Error::InvalidDefaultPropertyUse);
}

bool OV_DispOp::start(OV_CodeImp& unit) {
    OV_Value& operand = *OV_Context(unit).valuestack().top();
    if (operand.isarray()) return startonarray(unit);
    if (operand.isrecord()) return startonrecord(unit);
    return startonobject(unit, OV_PopDispQI(unit));
}

bool OV_DispOp::startonarray(OV_CodeImp& unit) {
    if (name_ || namedCount_ > 0) return Fail(Error::NoSuchNamedParameter);
    return arguments_.empty() ? usevalue(unit) : OV_::start(unit);
}

bool OV_DispOp::startonrecord(OV_CodeImp& unit) {
    if (!name_) return Fail(Error::ExpectingFieldName);
    if (namedCount_ > 0) return Fail(Error::NoSuchNamedParameter);
    if (!OV_RecordField(unit, OV_Context(unit).valuestack().top()->getrecord(), membername())) return false;
    if (access_ == Access::Call) return Fail(Error::TypeMismatch);
    return arguments_.empty() ? usevalue(unit) : OV_::start(unit);
}

// The value on top is the member itself.
bool OV_DispOp::usevalue(OV_CodeImp& unit) const {
    if (access_ == Access::Read) return true;
    if (!IsLet(access_) && access_ != Access::Set) return Fail(Error::TypeMismatch);
    ValueStack& stack = OV_Context(unit).valuestack();
    stack.top()->assignwith(unit, *stack.top(1), access_);
    stack.popn(2);
    return !OV_Context(unit).failed();
}

bool OV_DispOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!arguments_.runall(unit, frame.stage)) return false;
    OV_Context(unit).valuestack().top(arguments_.count())->index(unit, static_cast<int>(arguments_.count()), access_);
    return !OV_Context(unit).failed();
}

bool OV_DispOp::startonobject(OV_CodeImp& unit, ComPtr<IDispatch> object) {
    if (OV_Context(unit).failed()) return false;
    if (OV_Macroobject* instance = object ? OV_MacroobjectFromDisp(unit, object.get()) : nullptr;
        instance && instance->varsallocated() && !InvokesDelegate(unit, object.get(), membername()))
        return startoninstance(unit, std::move(object), *instance);
    return OV_StartOwned(*new (unit) OV_DispOpHelp(*this, std::move(object)), unit);
}

bool OV_DispOp::startoninstance(OV_CodeImp& unit, ComPtr<IDispatch> object, OV_Macroobject& instance) {
    OV_Macro& module = instance.macro();
    if (cachedModule_ != module.serial()) {
        cachedMember_ = findscriptmember(module);
        cachedModule_ = module.serial();
    }
    if (!cachedMember_) {
        // An object module also shows the host's objects that were added to it.
        if (instance.exts.empty()) return Fail(Error::NoSuchMember);
        return OV_StartOwned(*new (unit) OV_DispOpHelp(*this, std::move(object)), unit);
    }
    if (cachedMember_->symbolkind() == SymbolKind::Variable)
        return accessvariable(unit, instance, static_cast<OV_Var&>(*cachedMember_));
    auto& procedure = static_cast<OV_UserBlock&>(*cachedMember_);
    return OV_StartOwned(*new (unit) OV_UserBlockMacrodispOpHelp(*this, std::move(object), instance, procedure), unit);
}

OV_* OV_DispOp::findscriptmember(OV_Macro& module) const {
    OV_* member = name_ ? module.findcallable(membername()) : module.defaultproperty();
    if (!member) return nullptr;
    if (member->symbolkind() == SymbolKind::Variable) {
        const bool isUsable = access_ == Access::Read || (IsStore(access_) && !member->isconstant());
        return isUsable ? member : nullptr;
    }
    if (member->symbolkind() != SymbolKind::Block) return nullptr;

    auto& block = static_cast<OV_Block&>(*member);
    OV_Block* part = IsCompound(access_) ? block.accessor(InvokeKind::PropertyLet)
                     : IsStore(access_)  ? OV_PutPart(block, access_)
                                         : block.accessorfor(access_);
    return part && part->ispublic() ? part->asuserblock() : nullptr;
}

bool OV_DispOp::accessvariable(OV_CodeImp& unit, OV_Macroobject& instance, OV_Var& variable) const {
    if (!arguments_.empty()) return Fail(Error::AutomationNamedParameter);
    OV_Value& value = *variable.getvaluein({unit, &instance}, access_ != Access::Read);
    if (access_ == Access::Read) {
        value.assignto(*OV_PushDefault(unit));
    } else {
        value.assignwith(unit, *OV_Context(unit).valuestack().top(), access_);
        OV_Context(unit).valuestack().pop();
    }
    return !OV_Context(unit).failed();
}

void OV_DispOp::text(OV_WStrBuf& out) const {
    if (name_) out.append(L".").append(membername());
    argumentstext(out);
}

void OV_DispOp::argumentstext(OV_WStrBuf& out) const {
    if (arguments_.empty()) return;
    const bool enclosed = access_ != Access::Call;
    out.append(enclosed ? L"(" : L" ");
    arguments_.unparse(out, L", ");
    if (enclosed) out.append(L")");
}

// Extensions

bool OV_ExtDispOp::getdispids(IDispatch*, std::span<const wchar_t* const> names, DISPID* ids) const {
    return !membername().empty() && OV_ExtensionIdsOfNames(*extension_, names, ids);
}

bool OV_ExtDispOp::start(OV_CodeImp& unit) {
    ComPtr<_Box> box = OV_ExtensionBox(unit, *extension_);
    ComPtr<IDispatch> object = OV_ExtensionObject(unit, *extension_);
    if (OV_Context(unit).failed()) return false;

    if (!membername().empty() || !arguments().empty()) {
        if (!box) return OV_StartOwned(*new (unit) OV_DispOpHelp(*this, std::move(object)), unit);
        return OV_StartOwned(*new (unit) OV_BoxOpHelp(*this, arguments(), std::move(box), TypeId::NetObject), unit);
    }
    if (getaccess() == Access::Read && box) {
        OV_PushBoxedOfType(unit, std::move(box), gettype().ismanaged() ? gettype() : TypeId::NetObject);
    } else if (getaccess() == Access::Read && gettype().iscomclass()) {
        OV_PushTypedObject(unit, std::move(object), gettype());
    } else if (getaccess() == Access::Read) {
        OV_PushValue<OV_ExtDispValue>(unit, std::move(object), *extension_);
    } else if (IsLet(getaccess()) && !OV_Context(unit).isnet() && !box) {
        const Variant value = OV_PopVariant(unit);
        extension_->letdefault(unit, object.address(), OV_IsInProcessObject(object.get()), value);
    } else {
        OV_RaiseError(Error::TypeMismatch);
    }
    return !OV_Context(unit).failed();
}

void OV_ExtDispOp::text(OV_WStrBuf& out) const {
    if (membername().empty()) {
        out.append(extension_->getname());
    } else {
        extension_->text(out);
        out.append(membername());
    }
    argumentstext(out);
}

// .NET values

bool OV_NetDispOp::start(OV_CodeImp& unit) {
    OV_Value& operand = *OV_Context(unit).valuestack().top();
    if (membername().empty() && operand.isarray()) return startonarray(unit);
    const TypeId type = operand.gettypeid();
    ComPtr<_Box> box = OV_PopBoxed(unit);
    if (OV_Context(unit).failed()) return false;
    if (!OV_BoxIsComObject(box.get()))
        return OV_StartOwned(*new (unit) OV_BoxOpHelp(*this, arguments(), std::move(box), type), unit);

    // Every .NET object has a ToString; a COM object makes do with its default member.
    ComPtr<IDispatch> object = OV_BoxComObject(box.get());
    if (getaccess() == Access::Read && arguments().empty() && OV_CompareNoCase(membername(), L"ToString") == 0 &&
        getdispid(object.get()) == DISPID_UNKNOWN)
        return OV_CallAndPush(unit, object.get(), DISPID_VALUE, 0, {}, Access::Read);
    return startonobject(unit, std::move(object));
}

// "!"

void OV_BangOp::setaccess(Access access) {
    if (access == Access::Call)
        OV_RaiseError(Error::InvalidDefaultPropertyUse);
    else
        access_ = access;
}

bool OV_BangOp::start(OV_CodeImp& unit) {
    const ComPtr<IDispatch> object = OV_PopDispQI(unit);
    if (OV_Context(unit).failed() || !OV_DetachAssigned(unit, access_)) return false;
    OV_PushText(unit, key());
    return OV_CallAndPush(unit, object.get(), DISPID_VALUE, 1, {}, access_);
}

void OV_BangOp::text(OV_WStrBuf& out) const {
    if (OV_KeywordIdAny(key()) < Token::KnownIdentifiers)
        out.append(L"!").append(key());
    else
        out.append(L"![").append(key()).append(L"]");
}

// Record fields

TypeId OV_ElemOp::gettype() const { return field_->gettype(); }

bool OV_ElemOp::start(OV_CodeImp& unit) {
    field_->pushvalue(unit);
    return !OV_Context(unit).failed();
}

void OV_ElemOp::text(OV_WStrBuf& out) const {
    out.append(L".");
    field_->nametext(out);
}
