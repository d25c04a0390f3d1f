// Calling one procedure from native code: a host's handler, an initialiser or a terminator, a function in an
// evaluation.

#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/core/parameter_mismatch.h"
#include "engine/core/stack_guard.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/crash_guard.h"
#include "engine/core/modules/macroobject.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/proc/user_block.h"

namespace {

Error CheckArguments(const ValueStack& stack, const OV_UserBlock& procedure, int count) {
    if (count != procedure.argcount()) return Error::WrongParameterCount;
    // The value of a Let or Set part is the last parameter, but lies below the other arguments.
    const int shift = procedure.isputproperty() ? 1 : 0;
    OV_Value* const* arguments = stack.last(count);
    for (int index = 0; index < count; ++index) {
        const TypeId given = arguments[(index + shift) % count]->gettypeid();
        if (!procedure.argtype(index).accepts(given)) return MismatchOfParameter(index);
    }
    return Error::None;
}

// What was posted before a waiting call is meant for the program around it, and comes back when the call is over.
class [[nodiscard]] PostedWorkAside {
public:
    explicit PostedWorkAside(OV_CodeImp& unit) : unit_(unit) {
        if (!(unit.pending() & kPendingCommand)) return;
        unit.clearpending(kPendingCommand);
        saved_ = std::exchange(unit.posted,
                               {.deferredcommand = unit.posted.deferredcommand, .heldend = unit.posted.heldend});
    }
    ~PostedWorkAside() {
        if (!saved_) return;
        saved_->deferredcommand = unit_.posted.deferredcommand;
        saved_->heldend = unit_.posted.heldend;
        unit_.posted = std::move(*saved_);
        unit_.setpending(kPendingCommand);
    }

private:
    OV_CodeImp& unit_;
    std::optional<PostedWork> saved_;
};

bool RefuseCall(OV_CodeImp& unit, int argumentCount, Error reason) {
    unit.valuestack().popn(argumentCount);
    OV_RaiseError(reason);
    return false;
}

} // namespace

bool OV_CodeImp::callbyname(std::wstring_view name, int argumentCount, Access access, CallMode mode, HelpMaker maker) {
    OV_* symbol = parser_->findsymbolnamed(name, Lookup::Module);
    OV_Block* block = symbol && symbol->symbolkind() == SymbolKind::Block ? static_cast<OV_Block*>(symbol) : nullptr;
    OV_Block* part = block && block->asuserblock() ? block->accessorfor(access) : nullptr;
    OV_UserBlock* procedure = part ? part->asuserblock() : nullptr;
    if (!procedure) return RefuseCall(*this, argumentCount, Error::ProcedureNotFound);
    return callprocedure(nullptr, *procedure, argumentCount, mode, maker);
}

bool OV_CodeImp::callprocedure(OV_Macroobject* instance, OV_UserBlock& procedure, int argumentCount, CallMode mode,
                               HelpMaker maker) {
    const Error error =
        pending_ & ~kPendingCommand ? Error::NoActiveMacro : CheckArguments(valuestack_, procedure, argumentCount);
    if (error != Error::None) return RefuseCall(*this, argumentCount, error);
    return call(instance, procedure, mode, maker);
}

bool OV_CodeImp::call(OV_Macroobject* instance, OV_UserBlock& procedure, CallMode mode, HelpMaker maker) {
    const OV_Macro& module = procedure.module();
    const int argumentCount = procedure.argcount();
    if (!instance && module.isclassmodule()) return RefuseCall(*this, argumentCount, Error::ProcedureNotFound);
    if (!instance) instance = module.defaultinstance();
    if (!instance || !instance->varsallocated()) return RefuseCall(*this, argumentCount, Error::NotAnObject);
    if (mode == CallMode::Wait && OV_StackIsLow()) return RefuseCall(*this, argumentCount, Error::Overflow);

    // A step that is in progress may have queued frames of its own, which are not this call's to run.
    std::optional<ExecStack> outerFrames;
    if (!pendingstack_.empty()) outerFrames = std::exchange(pendingstack_, {});
    const ScopeExit requeue([&] {
        if (outerFrames) pendingstack_ = std::move(*outerFrames);
    });

    const std::uint32_t frameCount = execstack_.count();
    bool succeeded = false;
    // Terminators are called from destructors, so nothing may be thrown past this point.
    try {
        CrashGuard::run(*this, L"call", {procedure.getname(), mode == CallMode::Wait}, [&] {
            succeeded = mode == CallMode::Wait ? waitforcall(procedure, *instance, maker)
                                               : startcall(procedure, *instance, maker, mode, state);
        });
    } catch (const std::bad_alloc&) {
        noteoutofmemory();
        while (!pendingstack_.empty()) {
            const ExecFrame frame = pendingstack_.pop();
            frame.object->leave(*this, frame);
        }
    }
    if (!succeeded) abandoncall(frameCount);
    return succeeded;
}

// Popping the last frame ends the run, which would take with it the error that the caller has yet to read.
void OV_CodeImp::abandoncall(std::uint32_t frameCount) {
    if (execstack_.count() <= frameCount) return;
    const Errorstate scratch(*this);
    unwindtodepth(frameCount);
}

bool OV_CodeImp::startcall(OV_UserBlock& procedure, OV_Macroobject& instance, HelpMaker maker, CallMode mode,
                           const Execstate& run) {
    if (!maker.make && !runbegun_) beginrun(true);
    OV_Help* help = maker.make ? maker.make(*this, maker.argument, procedure) : nullptr;
    if (help && OV_StartOwned(*help, *this)) help = nullptr;
    movependingframes();

    OV_UserBlockHelp* frame = procedure.makehelp(*this, &instance);
    // An error must not pass a native caller to reach the script frames below it.
    const bool hasNativeCaller = maker.make || mode == CallMode::Wait;
    if (hasNativeCaller) frame->setreceiver(help ? help : frame);
    movependingframes();
    if (hasNativeCaller && !run.isidle()) traceposition(run.istraced());
    return !failed();
}

void OV_CodeImp::runnested(RunMode run, std::uint32_t frameCount) {
    state.setrunning(run);
    state.stepping = Stepping::Resumed;
    state.execactive = Activity::Loop;
    executedepth(frameCount);
    state.execactive = Activity::None;
}

bool OV_CodeImp::waitforcall(OV_UserBlock& procedure, OV_Macroobject& instance, HelpMaker maker) {
    const std::uint32_t frameCount = execstack_.count();
    const Execstate run{state.istraced() ? RunMode::TracedCall : RunMode::Call};
    const PostedWorkAside aside(*this);
    ExecstateSaver saver(*this);
    if (startcall(procedure, instance, maker, CallMode::Wait, run)) runnested(run.running, frameCount);

    const bool finished = execstack_.count() <= frameCount;
    // Of a paused run outside an evaluation, the error is not recorded and the call fails silently.
    if (!finished && !isinterruptible() && !failed() && !state.inerrorhalt()) OV_RaiseError(Error::FunctionTerminated);
    const bool stopFollows = !evalscope && state.running >= RunMode::CallThenStop;
    abandoncall(frameCount);
    saver.restore();
    if (stopFollows) command(Command::Stop);
    return finished && !failed();
}
