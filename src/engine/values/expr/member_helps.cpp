#include "engine/values/expr/member_helps.h"

#include "engine/core/errors.h"
#include "engine/links/com_link.h"
#include "engine/links/net_link.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/calls.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/array_stack.h"
#include "engine/values/stack_helpers.h"

bool OV_DetachAssigned(OV_CodeImp& unit, Access access) {
    if (access == Access::Let || IsCompound(access)) OV_PushByValue(unit, true);
    return !OV_Context(unit).failed();
}

bool OV_CallAndPush(OV_CodeImp& unit, IDispatch* object, DISPID member, std::uint32_t argumentCount,
                    std::span<const DISPID> named, Access access) {
    const bool reads = access == Access::Read;
    Variant result;
    OV_DispCall(unit, object, member, static_cast<int>(argumentCount), named, access, reads ? &result : nullptr);
    if (reads) OV_PushResult(unit, std::move(result));
    return !OV_Context(unit).failed();
}

void MemberCallHelp::text(OV_WStrBuf& out) const {
    out.append(L"exec: ");
    node_.text(out);
}

// Foreign objects

bool OV_DispOpHelp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kFresh && !(OV_DetachAssigned(unit, call_.getaccess()) && bindnames())) return false;
    if (!call_.arguments().runall(unit, frame.stage)) return false;
    const std::span<const DISPID> ids = ids_;
    const DISPID member = ids.empty() ? call_.getdispid(object_.get()) : ids.front();
    return OV_CallAndPush(unit, object_.get(), member, call_.arguments().count(), ids.last(call_.namedcount()),
                          call_.getaccess());
}

bool OV_DispOpHelp::bindnames() {
    if (call_.namedcount() == 0) return true;
    const FrozenExprs& arguments = call_.arguments();
    std::vector<const wchar_t*> names{call_.membername().data()};
    for (std::uint32_t i = 1; i <= call_.namedcount(); ++i)
        names.push_back(arguments[arguments.size() - i]->getname().data());
    ids_.resize(names.size());
    if (object_ && !IsStore(call_.getaccess()) && call_.getdispids(object_.get(), names, ids_.data())) return true;
    OV_RaiseError(object_ ? Error::AutomationNamedParameter : Error::ObjectIsNothing);
    return false;
}

// Script objects

OV_UserBlockMacrodispOpHelp::OV_UserBlockMacrodispOpHelp(const OV_DispOp& call, ComPtr<IDispatch> object,
                                                         OV_Macroobject& instance, OV_UserBlock& procedure)
    : MemberCallHelp(call), call_(call), object_(std::move(object)), instance_(instance), procedure_(procedure) {
    const int listed = procedure.argcount() - (procedure.isputproperty() ? 1 : 0);
    hasParamArray_ = listed > 0 && procedure.argisoptional(listed - 1) == ArgMode::ParamArray;
    fixedCount_ = hasParamArray_ ? listed - 1 : listed;
}

bool OV_UserBlockMacrodispOpHelp::execute(OV_CodeImp& unit, ExecFrame&) {
    const Access access = call_.getaccess();
    const auto pushed = static_cast<std::uint32_t>(hasParamArray_ ? fixedCount_ + 1 : fixedCount_);
    switch (phase_) {
    case Phase::Fresh:
        if (!prepare(unit)) return false;
        phase_ = Phase::Arguments;
        [[fallthrough]];
    case Phase::Arguments:
        if (!runfixedarguments(unit)) return false;
        if (hasParamArray_) OV_PushNewOfType(unit, TypeId::Variant.withrank(1));
        phase_ = Phase::ParamArray;
        [[fallthrough]];
    case Phase::ParamArray:
        if (hasParamArray_ && !runparamarray(unit)) return false;
        if (IsCompound(access)) {
            OV_UserBlock& get = *procedure_.accessor(InvokeKind::PropertyGet)->asuserblock();
            OV_PushNewOfType(unit, get.gettype());
            OV_RepeatArguments(unit, pushed);
            phase_ = Phase::ReadingProperty;
            get.makehelp(unit, &instance_);
            return false;
        }
        break;
    case Phase::ReadingProperty:
        if (!OV_CombineWithAssigned(unit, pushed, access)) return false;
        break;
    case Phase::Calling:
        if (access == Access::Call && procedure_.hasresult()) OV_Context(unit).valuestack().pop();
        return true;
    case Phase::Indexing: return indexresult(unit);
    }
    phase_ = indexesResult_ ? Phase::Indexing : Phase::Calling;
    procedure_.makehelp(unit, &instance_);
    return false;
}

// Checks the call and readies what lies below the arguments: the result's slot, or the value to assign.
bool OV_UserBlockMacrodispOpHelp::prepare(OV_CodeImp& unit) {
    const Access access = call_.getaccess();
    const OV_Block* get = IsCompound(access) ? procedure_.accessor(InvokeKind::PropertyGet) : nullptr;
    const Error error = IsCompound(access) && !get ? Error::NoSuchMember : matcharguments();
    if (error != Error::None)
        OV_RaiseError(error);
    else if (get)
        OV_PushByValue(unit, get->gettype(), true);
    else if (IsStore(access))
        OV_PushByValue(unit, true);
    else if (procedure_.hasresult())
        OV_PushDefault(unit);
    return !OV_Context(unit).failed();
}

Error OV_UserBlockMacrodispOpHelp::matcharguments() {
    if (call_.namedcount() > 0) {
        if (const Error error = matchnamed(); error != Error::None) return error;
    } else if (std::cmp_greater(call_.arguments().size(), fixedCount_) && !hasParamArray_) {
        const TypeId result = procedure_.gettype();
        indexesResult_ = fixedCount_ == 0 && call_.getaccess() == Access::Read &&
                         (result.isarray() || result.isvariantlike() || result.ismanaged());
        if (!indexesResult_) return Error::AutomationParameterCount;
    }
    for (int parameter = 0; parameter < fixedCount_; ++parameter) {
        if (!argumentfor(parameter) && procedure_.argisoptional(parameter) == ArgMode::Required)
            return Error::AutomationNamedParameter;
    }
    return Error::None;
}

Error OV_UserBlockMacrodispOpHelp::matchnamed() const {
    if (hasParamArray_ || procedure_.isputproperty()) return Error::AutomationNamedParameter;
    const FrozenExprs& arguments = call_.arguments();
    if (std::cmp_greater_equal(arguments.size() - call_.namedcount(), fixedCount_))
        return Error::AutomationParameterCount;
    for (OV_Expr* argument : arguments.items().last(call_.namedcount())) {
        const int parameter = procedure_.argindex(argument->getname());
        if (parameter < 0 || argumentfor(parameter) != argument) return Error::AutomationNamedParameter;
    }
    return Error::None;
}

// The first argument that is meant for a parameter; null when there is none.
OV_Expr* OV_UserBlockMacrodispOpHelp::argumentfor(int parameter) const {
    const FrozenExprs& arguments = call_.arguments();
    if (std::cmp_less(parameter, arguments.size() - call_.namedcount())) return arguments[parameter];
    for (OV_Expr* argument : arguments.items().last(call_.namedcount())) {
        if (procedure_.argindex(argument->getname()) == parameter) return argument;
    }
    return nullptr;
}

bool OV_UserBlockMacrodispOpHelp::runfixedarguments(OV_CodeImp& unit) {
    while (next_ < fixedCount_) {
        OV_Expr* argument = argumentfor(next_++);
        if (!argument)
            OV_PushMissing(unit);
        else if (!argument->start(unit))
            return false;
    }
    return true;
}

bool OV_UserBlockMacrodispOpHelp::runparamarray(OV_CodeImp& unit) {
    if (!call_.arguments().runall(unit, next_)) return false;
    const int count = next_ - fixedCount_;
    OV_ArrayBuild(unit, OV_Context(unit).valuestack().top(count)->getarray(), count);
    return !OV_Context(unit).failed();
}

bool OV_UserBlockMacrodispOpHelp::indexresult(OV_CodeImp& unit) {
    if (!call_.arguments().runall(unit, next_)) return false;
    OV_Value& result = *OV_Context(unit).valuestack().top(next_);
    if (result.isarray())
        result.index(unit, next_, Access::Read);
    else
        OV_RaiseError(Error::TypeMismatch);
    return !OV_Context(unit).failed();
}

// .NET objects

OV_BoxOpHelp::OV_BoxOpHelp(const OV_Op& node, const FrozenExprs& arguments, ComPtr<_Box> box, TypeId type,
                           bool noInstance, OV_Var* target)
    : MemberCallHelp(node), arguments_(arguments), box_(std::move(box)), type_(type), noInstance_(noInstance),
      target_(target) {}

OV_BoxOpHelp::~OV_BoxOpHelp() = default;

bool OV_BoxOpHelp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    const Access access = node_.getaccess();
    if (IsStore(access) && !arguments_.empty() && arguments_.back()->isnamedarg()) {
        OV_RaiseError(Error::AutomationNamedParameter);
        return false;
    }
    if (!arguments_.runall(unit, frame.stage)) return false;

    std::vector<std::wstring_view> names;
    for (const OV_Expr* argument : arguments_) {
        if (argument->isnamedarg()) names.push_back(argument->getname());
    }
    ComPtr<_Box> result = OV_BoxInvokeMember(unit, {box_.get(), type_, node_.membername(), noInstance_}, access,
                                             static_cast<int>(arguments_.count()), names);
    if (OV_Context(unit).failed()) return false;
    if (target_)
        target_->getvalue(unit, true)->setboxed(std::move(result));
    else if (access == Access::Read)
        OV_PushBoxed(unit, std::move(result));
    return !OV_Context(unit).failed();
}
