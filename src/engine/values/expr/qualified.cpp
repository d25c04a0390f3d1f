/*
 * Evaluates a member behind a qualifier: a module or Me, an object of a script class, an
 * extension, a .NET type or a With object. Where the member belongs to a module instance, that
 * instance is pushed on the context before the member starts and popped when it is done. Because a
 * member may finish only after execute has returned, the frame's stage or a Help object remembers
 * that the push is outstanding. Each push must be matched by one pop, on failure too.
 */
#include "engine/values/expr/qualified.h"

#include "engine/core/errors.h"
#include "engine/links/replay_link.h"
#include "engine/core/modules/macroobject.h"
#include "engine/links/com_link.h"
#include "engine/links/instance_link.h"
#include "engine/links/net_link.h"
#include "engine/parser/keywords.h"
#include "engine/types/proc/call_frame.h"
#include "engine/values/expr/member_helps.h"
#include "engine/values/factories.h"
#include "engine/values/stack_helpers.h"

namespace {

// The stages of a node that makes an instance current for its member.
enum class InstanceStage : std::int32_t {
    Fresh = ExecFrame::kFresh,
    Initialized = 1,    // the instance's initialiser has been started
    InsideInstance = 2, // the instance is current while the member runs
    Finished = ExecFrame::kFinished,
};

// Starts the member on the first call, and takes the instance away again once it has finished.
bool RunInside(OV_CodeImp& unit, ExecFrame& frame, OV_Macroobject* instance, OV_Op& member) {
    if (StageOf<InstanceStage>(frame) != InstanceStage::InsideInstance) {
        OV_Context(unit).pushmacroobject(instance);
        // Set before the member starts, since start may return false with the instance still
        // pushed. Then either the next call pops it below, or LeaveInstance does if the node is
        // abandoned.
        SetStage(frame, InstanceStage::InsideInstance);
        if (!member.start(unit)) return false;
    }
    OV_Context(unit).popmacroobject();
    SetStage(frame, InstanceStage::Finished);
    return true;
}

void LeaveInstance(OV_CodeImp& unit, const ExecFrame& frame) {
    // The stage is the only record of an outstanding push; popping at any other stage would take
    // away an instance that belongs to someone else.
    if (StageOf<InstanceStage>(frame) == InstanceStage::InsideInstance) OV_Context(unit).popmacroobject();
}

} // namespace

OV_Macroobject* OV_RequireInstance(OV_CodeImp& unit, IDispatch* object, const OV_Macro& module) {
    OV_Macroobject* instance = object ? OV_MacroobjectFromDisp(unit, object) : nullptr;
    // The object must come from exactly this module, compared by address, and still have its
    // variables. An object that fails here is a type mismatch; a missing one is reported as
    // Nothing.
    if (instance && &instance->macro() == &module && instance->varsallocated()) return instance;
    OV_RaiseError(object ? Error::TypeMismatch : Error::ObjectIsNothing);
    return nullptr;
}

// Modules

TypeId OV_MacroobjectFactorOp::gettype() const {
    if (member()) return member()->gettype();
    const TypeId type = instance_->gettype();
    return type ? type : TypeId::Object;
}

bool OV_MacroobjectFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    // For Me, the stored instance only tells which module is meant; the instance itself is asked
    // from the context at each call, as it differs from one run to the next.
    OV_Macroobject* instance = isMe_ ? OV_Context(unit).instancefor(instance_->macro()) : instance_;
    if (StageOf<InstanceStage>(frame) == InstanceStage::Fresh) {
        if (instance->isdisconnected() || !instance->varsallocated()) {
            OV_RaiseError(Error::CannotCreateObject);
            return false;
        }
        // Set before initialize, which may be pending: the next call then skips this block and
        // goes straight to the member.
        SetStage(frame, InstanceStage::Initialized);
        const auto outcome = instance->initialize(OV_Macroobject::Initialize::Pushed);
        if (outcome == OV_Macroobject::InitResult::Pending || OV_Context(unit).failed()) return false;
    }
    if (member()) return RunInside(unit, frame, instance, *member());
    // Without a member the module itself is the value.
    OV_PushTypedObject(unit, OV_GetModuleInstance(*instance, ModuleInstanceKind::Own), gettype());
    return !OV_Context(unit).failed();
}

void OV_MacroobjectFactorOp::leave(OV_CodeImp& unit, const ExecFrame& frame) { LeaveInstance(unit, frame); }

void OV_MacroobjectFactorOp::text(OV_WStrBuf& out) const {
    out.append(isMe_ ? OV_TokenText(Token::Me) : instance_->getname());
    if (!member()) return;
    out.append(L".");
    member()->text(out);
}

// Objects of script classes

// Holds the object, and keeps its instance current, while the member runs.
class OV_MacrodispFactorOp::Help final : public MemberCallHelp {
public:
    Help(OV_CodeImp& unit, const OV_MacrodispFactorOp& access, ComPtr<IDispatch> object, OV_Macroobject& instance)
        : MemberCallHelp(access), unit_(unit), access_(access), object_(std::move(object)) {
        // The push is undone in the destructor, so the context is restored however the member
        // ends.
        OV_Context(unit).pushmacroobject(&instance);
    }
    ~Help() override { OV_Context(unit_).popmacroobject(); }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override {
        if (!OV_RunOperand(unit, frame, *access_.member())) return false;
        // Only a read needs this. An assignment must get the variable itself, and a member that is
        // no variable does not leave a value lying inside the object.
        if (access_.isVariable_ && access_.getaccess() == Access::Read) securevariable();
        return !OV_Context(unit).failed();
    }

private:
    // The value on top lies inside the object, which may go before the value is used, as in "Set n = n.NextNode". It
    // gives way to a copy or, where that will not do, to a reference that holds the object.
    void securevariable() {
        ValueStack& stack = OV_Context(unit_).valuestack();
        OV_Value& variable = *stack.detach();
        // Arrays, records and values whose reference is wanted take the second way; the rest are
        // copied and need the object no longer.
        if (!access_.keepsReference_ && !variable.isarray() && !variable.isrecord()) {
            variable.clone(unit_);
            return;
        }
        // The block takes over this helper's reference to the object, hence the detach: the object
        // now lives as long as the value pushed below, which points into it.
        ComPtr<StorageBlock> holder = StorageBlock::create(TypeId::Object);
        if (!holder) return;
        *static_cast<IDispatch**>(holder->data()) = object_.detach();
        // The address is taken from the first form that applies: a Variant, a boxed reference,
        // then plain data.
        void* data = variable.getvariantptr();
        if (!data) data = variable.getboxedref();
        if (!data) data = variable.getdataptr();
        OV_PushStorageValue(unit_, {.block = std::move(holder)}, data, {.type = variable.gettypeid()});
    }

    OV_CodeImp& unit_;
    const OV_MacrodispFactorOp& access_;
    ComPtr<IDispatch> object_;
};

// The member must exist, as its kind is asked here once and kept.
OV_MacrodispFactorOp::OV_MacrodispFactorOp(OV_Expr* object, OV_Macro* module, OV_Op* member)
    : QualifiedFactor(member), object_(object), module_(module), isVariable_(member->evalkind() == Yields::Storage) {}

// The normal start is used only if the replay has not dealt with the access.
bool OV_MacrodispFactorOp::start(OV_CodeImp& unit) { return fast::Replayed(unit, *this) || OV_::start(unit); }

bool OV_MacrodispFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *object_)) return false;
    // The object has been evaluated, and the rest is up to Help; the node must not run it a second
    // time when control returns here.
    frame.stage = ExecFrame::kFinished;
    ComPtr<IDispatch> object = OV_PopDisp(unit);
    OV_Macroobject* instance = OV_RequireInstance(unit, object.get(), *module_);
    // A null instance means that the error has been raised already. Otherwise Help takes the
    // object over, which keeps the instance alive while the member runs.
    return instance && OV_StartOwned(*new (unit) Help(unit, *this, std::move(object), *instance), unit);
}

void OV_MacrodispFactorOp::text(OV_WStrBuf& out) const {
    object_->text(out);
    out.append(L".");
    member()->text(out);
}

// Extensions

bool OV_ExtdispFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *extension_)) return false;
    // Marked finished before the member starts, so a member that is still pending is not started
    // again.
    frame.stage = ExecFrame::kFinished;
    return member()->start(unit);
}

void OV_ExtdispFactorOp::text(OV_WStrBuf& out) const {
    extension_->text(out);
    member()->text(out);
}

bool OV_MacroDefExtFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    OV_Macroobject* instance = nullptr;
    // The instance is looked up on the first call only. On a later call it stays null, which is
    // fine because RunInside uses it only before the stage is InsideInstance.
    if (frame.stage == ExecFrame::kFresh) {
        const ComPtr<IDispatch> object = OV_ExtensionObject(unit, *extension_);
        instance = object ? OV_MacroobjectFromDisp(unit, object.get()) : nullptr;
        if (!instance || !instance->varsallocated()) {
            OV_RaiseError(Error::ObjectIsNothing);
            return false;
        }
    }
    return RunInside(unit, frame, instance, *member());
}

void OV_MacroDefExtFactorOp::leave(OV_CodeImp& unit, const ExecFrame& frame) { LeaveInstance(unit, frame); }

void OV_MacroDefExtFactorOp::text(OV_WStrBuf& out) const {
    out.append(extension_->getname());
    if (OV_ExtensionIsObject(*extension_)) out.append(L".");
    member()->text(out);
}

// .NET types

bool OV_NetstaticcallFactorOp::start(OV_CodeImp& unit) {
    return OV_StartOwned(*new (unit) OV_BoxOpHelp(*this, arguments_, nullptr, type_, true), unit);
}

void OV_NetstaticcallFactorOp::text(OV_WStrBuf& out) const {
    type_.unparse(out);
    out.append(L".").append(membername()).append(L"(");
    arguments_.unparse(out, L",");
    out.append(L")");
}

// With

bool OV_WithFactorOp::start(OV_CodeImp& unit) {
    // The object was evaluated when the With block was opened and is only fetched here. If there
    // is none, a default value is pushed; a constant is copied, and anything else is pushed as a
    // reference, so that a change through it reaches the original.
    OV_Value* object = OV_Context(unit).currentframe()->withobject(opener_);
    if (!object)
        OV_PushDefault(unit);
    else if (object->iscodeconstant())
        object->clone(unit);
    else
        object->makeref(unit);
    return !OV_Context(unit).failed();
}
