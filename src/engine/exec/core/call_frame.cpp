#include "engine/types/proc/call_frame.h"

#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/exec/fast/machine.h"
#include "engine/core/modules/macroobject.h"
#include "engine/types/proc/trap_record.h"

namespace {

// The stages of a call frame.
enum class CallStage : std::int32_t { Fresh = ExecFrame::kFresh, Queued = 1, Running = 2 };

// Lies below each call frame on the exec stack, and outlives it: the run may end only when the frame is gone.
class OV_EndUserBlock final : public OV_ {
public:
    void leave(OV_CodeImp& unit, const ExecFrame&) override {
        --unit.stackdepth;
        unit.finishrun();
    }
};

constinit OV_EndUserBlock endOfCall;

// The instance in which the module's code runs, with an execution reference taken; null, with an error, without one.
OV_Macroobject* HoldInstance(OV_CodeImp& unit, const OV_Macro& module, OV_Macroobject* requested) {
    OV_Macroobject* instance = !module.isclasslike() ? module.defaultinstance()
                               : requested           ? requested
                                                     : unit.instancefor(module);
    if (instance && instance->execaddref()) [[likely]]
        return instance;
    OV_RaiseError(Error::NoActiveMacro);
    return nullptr;
}

} // namespace

static_assert(sizeof(OV_UserBlockHelp) % alignof(double) == 0, "the variables lie directly behind the frame");

OV_UserBlockHelp* OV_UserBlock::makehelp(OV_CodeImp& unit, OV_Macroobject* instance, FrameKind kind,
                                         OV_UserBlock* first) {
    // The first reference initialises the instance, which runs code: no half-built frame may be current then.
    instance = HoldInstance(unit, module_, instance);

    translate();
    void* memory = unit.helps().tryallocate(callsize_);
    const bool hasStorage = memory != nullptr;
    if (!hasStorage) [[unlikely]] {
        OV_RaiseError(Error::OutOfMemory);
        memory = unit.helps().allocate(sizeof(OV_UserBlockHelp));
    }
    auto* call = ::new (memory) OV_UserBlockHelp(unit, *this, instance, kind, first);
    if (hasStorage && instance) call->buildstorage();

    if (++unit.stackdepth > OV_UserBlockHelp::kDeepestCall) OV_RaiseError(Error::Overflow);
    unit.pendingstack().push({call, StageNumber(kind > FrameKind::Call ? CallStage::Queued : CallStage::Running)});
    unit.pendingstack().push({&endOfCall, ExecFrame::kFinished});
    return call;
}

// This, dismantle and pushrunning are most of a direct call.
[[gnu::always_inline]] OV_UserBlockHelp::OV_UserBlockHelp(OV_CodeImp& unit, OV_UserBlock& block,
                                                          OV_Macroobject* instance, FrameKind kind,
                                                          OV_UserBlock* nextBlock)
    : unit_(unit), block_(block), instance_(instance), previous_(unit.currentframe()), nextblock_(nextBlock),
      stackbase_(unit.valuestack().count()), savedlanguage_(unit.language()), kind_(kind) {
    unit.pushmacroobject(instance);
    unit.setcurrentframe(this);
    unit.setlanguage(block.module().language());
    if (kind == FrameKind::Main) unit.mainframe = this;
}

void OV_UserBlockHelp::buildstorage() {
    const VarContext context{unit_, instance_, storage()};
    const VarLayout& layout = block_.body().layout;
    layout.prepare(context, storage());
    hasstorage_ = true;

    std::span<OV_Var* const> parameters = block_.args().items();
    std::uint32_t slot = stackbase_ - block_.argcount();
    if (block_.takesvalue()) {
        parameters.back()->assignfrom(context, *unit_.valuestack().at(slot++));
        parameters = parameters.first(parameters.size() - 1);
    }
    for (OV_Var* parameter : parameters) parameter->assignfrom(context, *unit_.valuestack().at(slot++));
    layout.construct(context);
}

bool OV_UserBlockHelp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (StageOf<CallStage>(frame) == CallStage::Queued) [[unlikely]] {
        SetStage(frame, CallStage::Running);
        if (!begin()) return false;
    }
    if (awaited_ && !fast::Machine::resume(unit, *this)) return false;
    while (next_ <= block_.lastindex() && unit.stopcheck()) {
        if (!stepnext()) return false;
    }
    if (next_ <= block_.lastindex() && fast::Machine::admits(unit, *this) && !fast::Machine::run(unit, *this))
        return false;
    while (next_ <= block_.lastindex()) {
        if (!startnext()) return false;
    }
    frame.stage = ExecFrame::kFinished;
    return true;
}

// What a Main or an Initialize frame does first. False when it must wait for another call.
bool OV_UserBlockHelp::begin() {
    // The first statement of a whole run is checked like any other, so that stepping stops on it.
    constexpr std::uint32_t kOneCall = 2;
    if (kind_ == FrameKind::Main && unit_.execstack().count() == kOneCall) {
        unit_.state.stepping = Stepping::FirstStatement;
    }
    if (nextblock_) nextblock_->makehelp(unit_, instance_);
    return !nextblock_;
}

// False when the step machine must take over.
inline bool OV_UserBlockHelp::startnext() {
    current_ = next_++;
    return block_.body().statements[current_]->start(unit_) && unit_.pending() == 0 && !unit_.polldue();
}

bool OV_UserBlockHelp::stepnext() {
    current_ = next_;
    switch (unit_.stepcheck(statementat(current_))) {
    case StepAction::Run: return startnext();
    case StepAction::Skip: ++next_; return true;
    case StepAction::Stop: break;
    }
    while (statementat(current_)->isnop()) setpc(current_ + 1);
    return false;
}

void OV_UserBlockHelp::leave(OV_CodeImp& unit, const ExecFrame& frame) {
    if (kind_ == FrameKind::Main) unit.mainframe = outermain();
    // An error that goes on through this frame stays the current one.
    if (frame.stage != ExecFrame::kFinished) onerror_ = nullptr;
    if (onerror_) endhandler();
    releasestorage();
    if (kind_ > FrameKind::Call && instance_) [[unlikely]]
        finishinstance(frame.stage == ExecFrame::kFinished);

    if (kind_ != FrameKind::SharedArguments) unit.valuestack().popto(stackbase_ - stackedargs());
    dismantle();
}

// A procedure that returns with its error handler armed, or from inside it, takes the handled error with it, as
// Exit does: its caller does not see an error it never had.
void OV_UserBlockHelp::endhandler() {
    onerror_ = nullptr;
    unit_.errorstate().clear();
}

[[gnu::always_inline]] void OV_UserBlockHelp::dismantle() {
    if (onerror_) [[unlikely]]
        endhandler();
    OV_CodeImp& unit = unit_;
    unit.popmacroobject();
    unit.setcurrentframe(previous_);
    // The last reference may take the module, and so this frame's procedure, with it.
    OV_Macroobject* instance = instance_;
    const Language language = savedlanguage_;
    delete this;
    if (instance) instance->execrelease();
    unit.setlanguage(language);
}

[[gnu::always_inline]] void OV_UserBlockHelp::pushrunning() {
    unit_.execstack().push(endmark());
    unit_.execstack().push(running());
}

ExecFrame OV_UserBlockHelp::endmark() { return {&endOfCall, ExecFrame::kFinished}; }

ExecFrame OV_UserBlockHelp::running() { return {this, StageNumber(CallStage::Running)}; }

void OV_UserBlockHelp::abandoncall() { fast::Machine::abandon(*this); }

// Hands the result to the caller, and lets go of everything else.
void OV_UserBlockHelp::releasestorage() {
    onerror_ = nullptr;
    if (awaited_) abandoncall();
    if (trapdepth_ > 0) settrapdepth(0);
    if (withdepth_ > 0) dropwiths();
    ValueStack& stack = unit_.valuestack();
    stack.popto(stackbase_);
    if (!hasstorage_) return;

    const VarContext context{unit_, instance_, storage()};
    if (kind_ == FrameKind::Direct) {
        fast::Machine::deliver(*this);
    } else if (OV_Var* result = block_.resultvar()) {
        result->getvaluein(context)->assignto(*stack.at(stackbase_ - block_.argcount() - 1));
    }
    block_.body().layout.destruct(context);
}

void OV_UserBlockHelp::finishinstance(bool returned) {
    if (kind_ == FrameKind::Initialize) {
        if (returned) instance_->setinitialized();
    } else if (block_.module().macrokind() == MacroKind::AutoUnload) {
        // A started module ends with its Main, whoever still refers to it.
        instance_->freevars();
        block_.module().endOwnedInstances();
        instance_->disconnect();
    }
}

OV_UserBlockHelp* OV_UserBlockHelp::outermain() const {
    OV_UserBlockHelp* frame = previous_;
    while (frame && frame->kind_ != FrameKind::Main) frame = frame->previous_;
    return frame;
}

bool OV_UserBlockHelp::nostop() const { return block_.module().hidden; }

void OV_UserBlockHelp::text(OV_WStrBuf& out) const { block_.locationtext(out, current_, false); }

void OV_UserBlockHelp::dump(OV_DumpWriter& writer) {
    writer.field(L"this").appendpointer(this);
    writer.field(L"Macroobject").appendpointer(instance_);
    std::vector<OV_Value*> arguments;
    if (hasstorage_) {
        for (OV_Var* parameter : block_.args()) arguments.push_back(parameter->getvaluein(varcontext(), true));
        block_.dumpargs(writer, arguments);
    }
    text(writer.field(L"*line"));
}
