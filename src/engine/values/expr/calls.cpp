#include "engine/values/expr/calls.h"

#include "engine/core/errors.h"
#include "engine/links/replay_link.h"
#include "engine/core/modules/macro.h"
#include "engine/links/builtin_link.h"
#include "engine/links/com_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/user_block.h"
#include "engine/types/vars/const_var.h"
#include "engine/values/expr/special_forms.h"
#include "engine/values/factories.h"
#include "engine/values/stack_helpers.h"
#include "ovb/automation.h"

namespace {

bool StartBlock(OV_CodeImp& unit, OV_Block& block) {
    OV_UserBlock* procedure = block.asuserblock();
    if (!procedure) return block.start(unit);
    procedure->makehelp(unit, OV_Context(unit).macroobject());
    return false;
}

bool DropUnreadResult(OV_CodeImp& unit, Access access) {
    if (access != Access::Read) OV_Context(unit).valuestack().pop();
    return !OV_Context(unit).failed();
}

bool IsAccessible(const OV_UserBlock& procedure, const OV_Macro& caller) {
    if (!procedure.ispublic()) return &procedure.module() == &caller;
    return procedure.access() != AccessLevel::Friend || &procedure.module().project() == &caller.project();
}

OV_Op* NewBuiltinCall(OV_Parse& parser, OV_Block* callee, const ExprList& arguments, Access access, TypeId result) {
    CodeArena& arena = parser.arena();
    if (callee->builtinkind() != BuiltinKind::Simple || access != Access::Read)
        return arena.make<OV_BuiltinNFunctionFactorOp>(arena, callee, arguments, access, result);
    if (arguments.empty()) return arena.make<OV_Builtin0FunctionFactorOp>(arena, callee, arguments, access, result);
    if (arguments.front()->getvar(Parens::Transparent))
        return arena.make<OV_QuickBuiltin1FunctionFactorOp>(arena, callee, arguments, access, result);
    return arena.make<OV_Builtin1FunctionFactorOp>(arena, callee, arguments, access, result);
}

} // namespace

OV_Block* OV_PutPart(OV_Block& property, Access access) {
    OV_Block* let = access == Access::Set ? nullptr : property.accessor(InvokeKind::PropertyLet);
    return let ? let : property.accessor(InvokeKind::PropertySet);
}

bool OV_CombineWithAssigned(OV_CodeImp& unit, std::uint32_t below, Access access) {
    ValueStack& stack = OV_Context(unit).valuestack();
    OV_Value& current = *stack.top();
    OV_Value& assigned = *stack.top(below + 1);
    current.assignwith(unit, assigned, access);
    if (!OV_Context(unit).failed()) current.assignto(assigned);
    stack.pop();
    return !OV_Context(unit).failed();
}

void OV_RepeatArguments(OV_CodeImp& unit, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        OV_Value& argument = *OV_Context(unit).valuestack().top(count);
        if (argument.iscodeconstant())
            argument.clone(unit);
        else
            argument.makeref(unit);
    }
}

OV_Op* OV_NewFunctionFactorOp(OV_Parse& parser, OV_Block* callee, const ExprList& arguments, Access access) {
    const OV_UserBlock* procedure = callee->asuserblock();
    if (procedure && parser.macro() && !IsAccessible(*procedure, *parser.macro()))
        OV_RaiseError(Error::PropertyNotAccessible);

    const TypeId result = callee->gettype();
    if (callee->builtinkind() != BuiltinKind::None) return NewBuiltinCall(parser, callee, arguments, access, result);
    CodeArena& arena = parser.arena();
    if (callee->isextmember()) return arena.make<OV_ExtNFunctionFactorOp>(arena, callee, arguments, access, result);
    if (callee->isdelegate()) return arena.make<OV_DelegateNFunctionFactorOp>(arena, callee, arguments, access, result);
    return arena.make<OV_OtherNFunctionFactorOp>(arena, callee, arguments, access, result);
}

OV_Op* OV_NewVariantFunctionFactorOp(OV_Parse& parser, OV_Block* callee, const ExprList& arguments) {
    return NewBuiltinCall(parser, callee, arguments, Access::Read, TypeId::Variant);
}

// What all calls share

std::wstring_view OV_FunctionFactorOp::getname() const { return callee_->getname(); }

TypeId OV_FunctionFactorOp::gettypeinfo(bool forSet) const {
    const InvokeKind kind = callee_->invokekind();
    if (forSet) {
        if (kind == InvokeKind::PropertySet) return callee_->propertyvalueparam();
        return (callee_->isputproperty() ? callee_->propertyvalueparam() : result_).classtypeid(true);
    }
    if (const OV_Block* let = callee_->accessor(InvokeKind::PropertyLet)) return let->propertyvalueparam();
    return kind == InvokeKind::PropertySet ? callee_->propertyvalueparam() : result_.classtypeid(false);
}

void OV_FunctionFactorOp::setaccess(Access access) {
    access_ = access;
    if (access == Access::Call) {
        result_ = {};
        if (callee_->isputproperty()) OV_RaiseError(Error::InvalidInstruction);
    } else if (access > Access::Assign) {
        if (OV_Block* part = OV_PutPart(*callee_, access))
            callee_ = part;
        else if (!callee_->gettype().iscomobject() || callee_->builtinkind() != BuiltinKind::None)
            OV_RaiseError(Error::TypeMismatch);
    }
}

void OV_FunctionFactorOp::text(OV_WStrBuf& out) const {
    callee_->nametypetext(out);
    const bool isBuiltin = callee_->builtinkind() != BuiltinKind::None;
    if (arguments_.empty() && (isBuiltin || callee_->isproperty())) return;
    callee_->callargstext(out, arguments_.items(), access_ != Access::Call);
}

OV_Value* OV_FunctionFactorOp::pushresult(OV_CodeImp& unit) const {
    return OV_PushNewOfType(unit, access_ == Access::Read ? result_ : callee_->gettype());
}

// Built-in routines

bool OV_Builtin0FunctionFactorOp::start(OV_CodeImp& unit) {
    OV_CallSimpleBuiltin(unit, *callee(), nullptr, *pushresult(unit));
    return DropUnreadResult(unit, getaccess());
}

bool OV_Builtin1FunctionFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kFresh) pushresult(unit);
    if (!OV_RunOperand(unit, frame, *arguments().front())) return false;
    ValueStack& stack = OV_Context(unit).valuestack();
    OV_CallSimpleBuiltin(unit, *callee(), stack.top(), *stack.top(1));
    stack.pop();
    return DropUnreadResult(unit, getaccess());
}

bool OV_QuickBuiltin1FunctionFactorOp::start(OV_CodeImp& unit) {
    OV_Value& result = *pushresult(unit);
    OV_CallSimpleBuiltin(unit, *callee(), variable_->getvalue(unit), result);
    return DropUnreadResult(unit, getaccess());
}

bool OV_BuiltinNFunctionFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kFresh && callee()->hasresult()) pushresult(unit);
    return OV_RunBuiltinCall(unit, frame, *callee(), arguments(), getaccess());
}

// Procedures

bool OV_OtherNFunctionFactorOp::start(OV_CodeImp& unit) { return fast::Replayed(unit, *this) || OV_::start(unit); }

// Fast code makes a new object like a call's result, and it too is not made again.
bool OV_MacroNewFactorOp::start(OV_CodeImp& unit) { return fast::Replayed(unit, *this) || OV_::start(unit); }

bool OV_NFunctionFactorOp::updatesproperty() const { return IsCompound(getaccess()) && !callee()->hasresult(); }

bool OV_NFunctionFactorOp::prepare(OV_CodeImp& unit) {
    if (updatesproperty()) {
        const OV_Block* get = callee()->accessor(InvokeKind::PropertyGet);
        if (get)
            OV_PushByValue(unit, get->gettype(), true);
        else
            OV_RaiseError(Error::TypeMismatch);
    } else if (callee()->hasresult()) {
        pushresult(unit);
    }
    return !OV_Context(unit).failed();
}

bool OV_NFunctionFactorOp::runarguments(OV_CodeImp& unit, ExecFrame& frame) {
    if (phase(frame) == Phase::Fresh) {
        if (!prepare(unit)) return false;
        if (qualified_) OV_Context(unit).pushmacroobject(OV_Context(unit).currentframe()->instance());
        enter(frame, Phase::Arguments);
    }
    if (!arguments().runallwith(unit, frame)) return false;
    if (qualified_) OV_Context(unit).popmacroobject();
    enter(frame, Phase::Calling);
    return true;
}

bool OV_NFunctionFactorOp::argdone(OV_CodeImp& unit, ExecFrame& frame) {
    const int index = OV_DoneIndex(frame);
    const OV_Block& block = *callee();
    const bool byValue = block.argpassing(index) == Passing::ByVal;
    if (block.argisoptional(index) == ArgMode::Optional) {
        OV_ConstVar* preset = block.argdefault(index);
        OV_CoerceArg(unit, block.argtype(index), byValue, OptionalMode::EmptyOfType,
                     preset ? preset->constvalue() : nullptr);
    } else {
        OV_CoerceArg(unit, block.argtype(index), byValue);
    }
    return true;
}

bool OV_NFunctionFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    switch (phase(frame)) {
    case Phase::Fresh:
    case Phase::Arguments:
        if (!runarguments(unit, frame)) return false;
        if (!updatesproperty()) break;
        enter(frame, Phase::ReadingProperty);
        if (!readproperty(unit)) return false;
        [[fallthrough]];
    case Phase::ReadingProperty:
        enter(frame, Phase::Calling);
        if (!OV_CombineWithAssigned(unit, arguments().count() + receivers(), getaccess())) return false;
        break;
    case Phase::Calling: return useresult(unit);
    }

    if (getaccess() != Access::Read && callee()->hasresult()) return StartBlock(unit, *callee()) && useresult(unit);
    frame.stage = ExecFrame::kFinished;
    return StartBlock(unit, *callee());
}

void OV_NFunctionFactorOp::leave(OV_CodeImp& unit, const ExecFrame& frame) {
    if (qualified_ && phase(frame) == Phase::Arguments) OV_Context(unit).popmacroobject();
}

bool OV_NFunctionFactorOp::readproperty(OV_CodeImp& unit) const {
    OV_Block& get = *callee()->accessor(InvokeKind::PropertyGet);
    OV_PushNewOfType(unit, get.gettype());
    OV_RepeatArguments(unit, arguments().count() + receivers());
    return !OV_Context(unit).failed() && StartBlock(unit, get);
}

// A result that nobody reads is dropped, unless it is an object whose default member is being assigned.
bool OV_NFunctionFactorOp::useresult(OV_CodeImp& unit) const {
    ValueStack& stack = OV_Context(unit).valuestack();
    if (getaccess() == Access::Call) {
        stack.pop();
    } else if (OV_Context(unit).isnet()) {
        OV_RaiseError(Error::InvalidInstruction);
    } else {
        OV_Value& assigned = *stack.top(1);
        if (IsCompound(getaccess()) || assigned.iscodeconstant())
            OV_PushVariant(unit, assigned.getvariant());
        else
            assigned.makeref(unit);
        OV_DispCallStack(unit, DISPID_VALUE, 1, getaccess(), CallLayout::Plain);
        stack.popn(3);
    }
    return !OV_Context(unit).failed();
}

// Early-bound members

// The result goes below the object, so the object is taken off and put back.
bool OV_ExtNFunctionFactorOp::prepare(OV_CodeImp& unit) {
    ValueStack& stack = OV_Context(unit).valuestack();
    OV_Value* variable = stack.top()->isobjectvar() ? stack.top() : nullptr;
    const TypeId type = stack.top()->gettypeid();
    ComPtr<IDispatch> object = OV_PopDisp(unit);
    if (!object) OV_RaiseError(Error::ObjectIsNothing);
    if (OV_Context(unit).failed() || !OV_NFunctionFactorOp::prepare(unit)) return false;
    if (variable)
        stack.push(variable);
    else if (type.iscomclass() || trusted_)
        OV_PushObject(unit, std::move(object), type);
    else // Nothing vouches for the function table of an object that came in a Variant.
        OV_PushVariant(unit, Variant(object.get()));
    return true;
}

// Delegates

bool OV_DelegateNFunctionFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (phase(frame) == Phase::Calling) return dropdelegate(unit);
    if (!runarguments(unit, frame)) return false;

    const std::uint32_t above = arguments().count() + (callee()->hasresult() ? 1 : 0);
    IDispatch* delegate = OV_Context(unit).valuestack().top(above)->getdisp();
    if (!delegate) OV_RaiseError(Error::ObjectIsNothing);
    if (OV_Context(unit).failed()) return false;

    OV_UserBlock* procedure = nullptr;
    OV_Macroobject* instance = OV_DelegateFromDisp(unit, delegate, procedure);
    if (!instance) {
        invokeforeign(unit, delegate);
        return !OV_Context(unit).failed() && dropdelegate(unit);
    }
    // AddressOf has no type that the compiler could have checked, and the call frame trusts the stack's shape.
    if (procedure->argcount() != callee()->argcount() || procedure->hasresult() != callee()->hasresult())
        OV_RaiseError(Error::TypeMismatch);
    else
        procedure->makehelp(unit, instance);
    return false;
}

void OV_DelegateNFunctionFactorOp::invokeforeign(OV_CodeImp& unit, IDispatch* delegate) const {
    const DISPID invoke = OA_GetDispatchIDW(delegate, L"Invoke");
    if (invoke == DISPID_UNKNOWN) return OV_RaiseError(Error::NoSuchMember);
    OV_DispCallStack(unit, invoke, static_cast<int>(arguments().count()), getaccess(),
                     callee()->hasresult() ? CallLayout::ResultAboveObject : CallLayout::Plain);
    OV_Context(unit).valuestack().popn(arguments().count());
}

bool OV_DelegateNFunctionFactorOp::dropdelegate(OV_CodeImp& unit) const {
    if (getaccess() == Access::Read) {
        Variant result = OV_PopVariant(unit);
        OV_Context(unit).valuestack().pop();
        OV_PushResult(unit, std::move(result));
    } else {
        OV_Context(unit).valuestack().popn(callee()->hasresult() ? 2 : 1);
    }
    return !OV_Context(unit).failed();
}
