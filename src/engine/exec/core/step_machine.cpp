// One step resumes the object on top of the exec stack. The execution loops differ only in when they stop stepping.

#include "base/scope_exit.h"
#include "engine/core/services.h"
#include "engine/core/thread_info.h"
#include "engine/exec/core/code_imp.h"
#include "engine/exec/core/crash_guard.h"
#include "engine/links/dialog_link.h"
#include "engine/links/host_link.h"
#include "engine/types/proc/call_frame.h"
#include "base/recycler.h"

namespace {

// Looked at only between steps, so one long step can overrun it.
constexpr int kSliceMilliseconds = 50;

// Lies on top of a run that was stopped in the middle of a statement. On resuming, the rest of that statement counts
// as the first one, so that a single step ends at the next.
class OV_Pause final : public OV_ {
public:
    enum class Stage : std::int32_t { Waiting = 1 };

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override {
        // Without a statement there is no nop to skip, but stepping still advances while it is
        // below Checking. That advance is what uses up the first statement.
        unit.stepcheck(nullptr);
        unit.stopcheck();
        frame.stage = ExecFrame::kFinished;
        return true;
    }
    // One is enough.
    void pause(OV_CodeImp&) override {}
};

constinit OV_Pause pauseMarker;

} // namespace

// Runs the object at once, without a place on the exec stack. Only if it does not finish is its
// frame, with the stage it reached, left on the pending stack for runtopframe to move over. When
// starts nest, the inner unfinished frame is pushed before the outer one that waits for it.
bool OV_StartAt(OV_& object, OV_CodeImp& unit, std::int32_t stage) {
    ExecFrame frame{&object, stage};
    if (object.execute(unit, frame)) return true;
    unit.pendingstack().push(frame);
    return false;
}

bool OV_::start(OV_CodeImp& unit) { return OV_StartAt(*this, unit, ExecFrame::kFresh); }

bool OV_StartResumable(OV_& object, OV_CodeImp& unit) { return OV_StartAt(object, unit, ExecFrame::kResumable); }

void OV_::pause(OV_CodeImp& unit) { unit.execstack().push({&pauseMarker, StageNumber(OV_Pause::Stage::Waiting)}); }

// The object works on a copy of its frame, because what it does may grow the stack, push above it or unwind it.
[[gnu::always_inline]] inline void OV_CodeImp::runtopframe() {
    const std::uint32_t index = execstack_.count() - 1;
    ExecFrame frame = execstack_.top();
    const OV_* resumed = frame.object; // a statement may hand the frame to another
    bool finished = false;
    try {
        // If memory runs out, finished stays false, so the frame keeps its place on the stack.
        finished = frame.stage == ExecFrame::kFinished || frame.object->execute(*this, frame);
    } catch (const std::bad_alloc&) {
        noteoutofmemory();
    }
    // If the step unwound this frame, its slot is gone or holds another object; popframe has then
    // already called leave, and nothing may be written back.
    if (index < execstack_.count() && execstack_.at(index).object == resumed) [[likely]] {
        if (finished) {
            // The object may have pushed frames above its own, in which case its frame is taken
            // out from beneath them.
            index + 1 == execstack_.count() ? execstack_.pop() : execstack_.remove(index);
            frame.object->leave(*this, frame);
        } else {
            execstack_.at(index) = frame;
        }
    }
    // Must follow the write-back, so that newly started frames land above the frame that started
    // them.
    movependingframes();
}

[[gnu::always_inline]] inline OV_CodeImp::StepResult OV_CodeImp::step(Activity activity) {
    if (pending_) [[unlikely]]
        handlepending();
    // Tested after the pending work, which may itself have ended the run or emptied the stack.
    if (!state.canstep() || execstack_.empty()) return StepResult::NotRunning;

    state.execactive = activity;
    runtopframe();
    state.execactive = Activity::Loop;

    StepResult result = StepResult::Continue;
    if (pending_) [[unlikely]] {
        handlepending();
        // Ends a slice early, whereas stepwhile carries on and stops only at NotRunning.
        result = StepResult::Interrupted;
    }
    if (pollmark() != PollMark::None) [[unlikely]]
        servepoll();
    return state.canstep() ? result : StepResult::NotRunning;
}

template <class Condition> void OV_CodeImp::stepwhile(const wchar_t* loopName, Condition condition) {
    const Recycler::Scope recycling;
    CrashGuard::run(*this, loopName, {}, [&] {
        while (condition() && step(Activity::Step) != StepResult::NotRunning) {
        }
    });
}

void OV_CodeImp::execute() {
    state.execactive = Activity::Loop;
    const ScopeExit leaveLoop([this] { state.execactive = Activity::None; });
    const bool traced = trace.execution();
    if (traced) debugtrace(TraceLine::ScopeBegin, L"*Execute");

    const bool firstOnThread = !host_.hasactivehandlers() && !thread_.codeimpactive;
    if (firstOnThread && state.polling != Polling::Off && options.coroutinesamethread) {
        runcoroutines();
    } else {
        stepwhile(L"OV_CodeImp::execute", [] { return true; });
    }
    if (traced) debugtrace(TraceLine::ScopeEnd, {});
}

void OV_CodeImp::executedepth(std::uint32_t frameCount) {
    stepwhile(L"OV_CodeImp::executedepth", [this, frameCount] { return execstack_.count() > frameCount; });
}

void OV_CodeImp::executehandler(const bool& busy) {
    // busy is a reference and is read again before each step, so a change made by the running code
    // ends the loop. A deferred command ends it too, letting the handler call return so that the
    // command can be carried out.
    stepwhile(L"OV_CodeImp::executehandler", [&] { return busy && posted.deferredcommand == Command::None; });
}

void OV_CodeImp::executesingle() {
    stepwhile(L"OV_CodeImp::executesingle", [this] { return !inring(); });
}

OV_CodeImp::StepResult OV_CodeImp::executeslice() {
    const std::uint32_t deadline = static_cast<std::uint32_t>(OV_TickCount()) + kSliceMilliseconds;
    StepResult result = StepResult::NotRunning;
    const Recycler::Scope recycling;
    CrashGuard::run(*this, L"OV_CodeImp::executeslice", {}, [&] {
        // The test comes last, so every slice attempts at least one step.
        do result = step(Activity::SliceStep);
        while (result == StepResult::Continue && OV_TickCount(deadline) < 0);
    });
    return result;
}

void OV_CodeImp::popframe() {
    // The frame is off the stack before leave runs, so script code started from there does not
    // find it on top.
    const ExecFrame frame = execstack_.pop();
    frame.object->leave(*this, frame);
}

// Leaves the object's own frame on top. An object that is not on the stack, or null, empties the
// stack.
void OV_CodeImp::unwindto(const OV_* object) {
    while (!execstack_.empty() && execstack_.top().object != object) popframe();
    if (execstack_.empty()) OV_SendKeysStop();
}

void OV_CodeImp::unwindthrough(const OV_* object) {
    unwindto(object);
    if (!execstack_.empty()) popframe();
}

void OV_CodeImp::unwindtodepth(std::uint32_t frameCount) {
    while (execstack_.count() > frameCount) popframe();
}

// Also pops the frame beneath the call. With S, F, X from the bottom up, popping F removes X, F
// and then S. Null clears everything, and the extra pop is skipped.
void OV_CodeImp::popcallframe(OV_UserBlockHelp* frame) {
    unwindthrough(frame);
    if (!execstack_.empty()) popframe();
}

void OV_CodeImp::advancepc() { currentframe_->advancepc(); }

void OV_CodeImp::setpc(int index) { currentframe_->setpc(index); }

OV_Stmt* OV_CodeImp::statementat(int index) const {
    return currentframe_ ? currentframe_->statementat(index) : nullptr;
}

bool OV_CodeImp::setnextstatement(int line) {
    return !state.isactive() && currentframe_ && currentframe_->gotoline(line);
}

int OV_CodeImp::currentline() const { return currentframe_ ? static_cast<int>(currentframe_->currentline()) : 0; }
