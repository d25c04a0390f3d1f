// The state machine that starts, pauses, resumes and ends runs. A command never acts inside a step: it is posted for
// the step's end. One that would pull the frames from under a host's handler call is deferred until that call returns.

#include "base/scope_exit.h"
#include "engine/core/errors.h"
#include "engine/core/services.h"
#include "engine/core/thread_info.h"
#include "engine/core/trace.h"
#include "engine/exec/core/code_imp.h"
#include "engine/links/host_link.h"
#include "engine/types/proc/call_frame.h"

#include <algorithm>

RunStatus OV_CodeImp::command(Command command, int argument) {
    if (!trace.scope || command == Command::Status) return commandbody(command, argument);

    OV_TraceScope scope(*this, L"Command");
    scope.writenumber(L"command=", static_cast<int>(command));
    if (argument != 0) scope.writenumber(L"arg=", argument);
    scope.writenumber(L"execactive()=", static_cast<int>(state.execactive));
    scope.writenumber(L"running()=", state.runningcode());
    scope.writenumber(L"stepping()=", static_cast<int>(state.stepping));
    const RunStatus result = commandbody(command, argument);
    scope.beginresult();
    scope.writenumber(L"status=", static_cast<int>(result));
    return result;
}

RunStatus OV_CodeImp::commandbody(Command command, int argument) {
    if (command == Command::Run && argument < kRunTraced) return RunStatus::Refused;
    if (erroroutputopen_ && command != Command::Status) return RunStatus::Refused;

    if (host_.hasactivehandlers()) {
        command = defercommand(command);
        if (command == Command::Resume && state.isdeclined()) {
            this->command(Command::ResumeNow);
            if (!state.inerrorhalt()) return RunStatus::Paused;
        }
        if (command == Command::ResumeNow) command = Command::Resume;
    }
    if (command == Command::Shutdown) command = Command::End;
    if (state.execactive == Activity::Joined && command != Command::Status && command != Command::None) {
        leavering();
        state.execactive = Activity::None;
    }

    switch (command) {
    case Command::Run: return runcommand(argument);
    case Command::Unwind: unwindcommand(argument); break;
    case Command::End:
    case Command::EndInvocation:
    case Command::Halt: endcommand(command); break;
    case Command::Stop: stopcommand(command); break;
    case Command::Resume: resumecommand(); break;
    case Command::Status: notify(Notification::Flush); break;
    default: break;
    }
    return status();
}

// Answers what is to be done now instead.
Command OV_CodeImp::defercommand(Command command) {
    const bool ends = command == Command::Shutdown || (command >= Command::End && command <= Command::Halt);
    if (!ends && command != Command::Resume) return command;
    command = std::min(command, posted.deferredcommand);
    if (command == Command::Resume) return command;
    if (command <= Command::End || host_.ishandlertop()) posted.deferredcommand = command;
    return Command::Stop;
}

void OV_CodeImp::endheld() {
    if (posted.heldend == Command::None || !isinterruptible()) return;
    command(std::exchange(posted.heldend, Command::None));
}

bool OV_CodeImp::enddeferred() {
    if (posted.deferredcommand == Command::None) return true;
    command(std::exchange(posted.deferredcommand, Command::None));
    return false;
}

RunStatus OV_CodeImp::runcommand(int argument) {
    if (!state.isrunning()) {
        if (argument != kRunOneStatement) return status();
        state.stepping = Stepping::Requested;
        return RunStatus::Refused;
    }
    if (state.isactive()) return RunStatus::Refused;

    OV_CodeImp* active = options.coroutinesamethread && !host_.hasactivehandlers() ? OV_ActiveCodeImp() : nullptr;
    const bool joins = active && active != this;
    if (joins && inring()) return RunStatus::Refused;

    const int target = argument == kRunBreakAtOnce ? 0 : std::max(argument, 0);
    state.stepping = argument == kRunBreakAtOnce ? Stepping::FirstStatement : Stepping::Resumed;
    state.setrunning(argument == kRunTraced ? RunMode::Traced : RunMode::Normal);
    state.targetstackdepth = target;
    resetpolling();
    if (joins) {
        joinring(*active);
        return target > 0 ? RunStatus::Paused : RunStatus::Running;
    }

    execute();

    // After a single step the caller decides whether to pause.
    const bool singleStep = target > kRunDeepestTarget;
    if (state.stepping == Stepping::HandlerDone) {
        if (singleStep && state.isidle()) state.stepping = Stepping::Requested;
        return RunStatus::Refused;
    }
    if (!singleStep && state.isrunning()) stopcommand(Command::Stop);
    return status();
}

void OV_CodeImp::unwindcommand(int depth) {
    if (!isinterruptible()) return stopcommand(Command::Unwind);
    if (state.isbeginning()) return;
    if (state.isactive()) return postcommand(Command::Unwind, depth);
    while (currentframe_ && stackdepth > depth) popcallframe(currentframe_);
}

// End ends everything. Halt and EndInvocation end the innermost started module; only after EndInvocation does the one
// that started it go on.
void OV_CodeImp::endcommand(Command command) {
    if (!isinterruptible()) {
        // Until the evaluation is over, the evaluations that the script asks for are refused, or one that evaluates
        // itself again after each error would keep the host waiting for ever.
        if (evalscope && !state.isidle() && command != Command::EndInvocation)
            posted.heldend = std::min(posted.heldend, command);
        return stopcommand(command);
    }
    if (state.isbeginning() && command != Command::EndInvocation) {
        if (command == Command::End) state.execactive = Activity::EndedWhileBeginning;
        return;
    }
    if (state.isactive()) return postinterruption(command);
    // A frame that is popped may run script code (a Dispose, a terminator) during which the run is ended again. That end
    // joins the one under way, whose loop pops the frames, rather than popping the rest from inside this frame's leave:
    // one native level for each frame would exhaust the stack. The script code of the frames still to go is skipped.
    if (ending_ != Command::None) {
        if (command == Command::End) ending_ = command;
        endrepeated_ = true;
        return;
    }

    if (command == Command::End && state.isrunning()) notify(Notification::Pause);
    {
        const ScopeExit ended([this] {
            ending_ = Command::None;
            endrepeated_ = false;
        });
        ending_ = command;
        popcallframe(command == Command::End ? nullptr : mainframe);
        if (ending_ == Command::End && command != Command::End) {
            command = Command::End;
            popcallframe(nullptr);
        }
    }
    if (command == Command::EndInvocation && mainframe) return;
    if (!state.isidle()) finishrun();
    stopcommand(command);
}

void OV_CodeImp::stopcommand(Command issued) {
    if (state.isbeginning()) return;
    if (state.isactive()) {
        // A Stop statement cannot pause a call that native code is waiting for.
        const bool fromScript = issued == Command::Stop && state.execactive == Activity::Step &&
                                posted.deferredcommand == Command::None && isinterruptible();
        if (!fromScript || !state.stopaftercall()) postinterruption(Command::Stop);
        return;
    }

    state.stepping = Stepping::Halted;
    if (state.isrunning()) {
        if (!state.inerrorhalt() && !execstack_.empty()) execstack_.top().object->pause(*this);
        notify(Notification::Pause);
    } else if (state.isidle() && (issued == Command::End || issued == Command::Halt)) {
        notify(Notification::Halted);
    }
}

void OV_CodeImp::resumecommand() {
    if (state.isdeclined()) {
        state.errorhalt = state.errorhalt == ErrorHalt::Declined ? ErrorHalt::Halted : ErrorHalt::HaltedNotifying;
        handlepending(true);
        if (!state.inerrorhalt()) notify(Notification::ErrorThrown);
    }
    if (state.isactive()) return;
    if (state.inerrorhalt() && isinterruptible()) {
        reporterror();
    } else if (state.paused) {
        notify(Notification::Resume);
    }
}

void OV_CodeImp::postcommand(Command command, int argument) {
    if (evalscope && command != Command::Stop && command != Command::Status)
        return OV_RaiseError(Error::InvalidInstruction);
    notify(Notification::CommandPosted);
    posted.pendingcommand = command;
    posted.pendingcommandarg = argument;
    setpending(kPendingCommand);
    if (command == Command::Stop || command == Command::End) interruptring();
}

// The host gets no further turn before the command has run.
void OV_CodeImp::postinterruption(Command command) {
    state.polling = Polling::Off;
    setpollmark(unmarked_);
    postcommand(command);
}

bool OV_CodeImp::framecanstop() const { return currentframe_ && !currentframe_->nostop(); }

void OV_CodeImp::traceposition(bool print) {
    if (print) OV_DebugPrintLine(currentframetext());
    if (trace.execution()) debugtrace(TraceLine::Event, currentframetext());
}

StepAction OV_CodeImp::stepcheck(const OV_Stmt* statement) {
    if (state.stepping < Stepping::Checking) {
        if (statement && statement->isnop()) return StepAction::Skip;
        state.stepping = static_cast<Stepping>(static_cast<int>(state.stepping) + 1);
        if (state.stepping == Stepping::FirstStatement) return StepAction::Run;
    }
    traceposition(state.istraced());
    if (stackdepth >= state.targetstackdepth || !framecanstop()) return StepAction::Run;
    state.stepping = Stepping::Halted;
    postcommand(Command::Status);
    return StepAction::Stop;
}

bool OV_CodeImp::stoprequest() {
    if (state.stepping == Stepping::FirstStatement || state.stopaftercall()) return true;
    command(Command::Stop);
    return false;
}

void OV_CodeImp::beginrun(bool defer) {
    if (!execstack_.empty()) return;
    errorstate().clear();
    state.setrunning(RunMode::Normal);
    runbegun_ = true;

    const bool endIsDeferred = pendingnotify_ == DeferredNotification::End;
    if (defer && settings.doevents) {
        // To the host, a run that follows another closely is the same run.
        if (endIsDeferred) host_.pendingnotify(false);
        pendingnotify_ = endIsDeferred ? DeferredNotification::None : DeferredNotification::Begin;
        return;
    }
    if (endIsDeferred) notify(Notification::Flush);
    if (!defer) state.execactive = Activity::Beginning;
    notify(Notification::Begin);
    pendingnotify_ = DeferredNotification::BeginWasSent;
}

void OV_CodeImp::endrun() {
    if (!execstack_.empty()) {
        // A module that an evaluation started has returned to the program that the evaluation interrupted.
        if (state.isrunning() && stackdepth < state.targetstackdepth) state.paused = true;
        return;
    }
    state.setrunning(RunMode::Idle);
    state.errorhalt = ErrorHalt::None;
    resetpolling();
    errorstate().clear();
    posted.pendingcommand = Command::None;
    posted.heldend = Command::None;
    execstack_.trim();
    pendingstack_.trim();
    helps_.trim();
    if (!evalscope) valuestack_.trim();
    closestreams();
    interruptring();
    if (std::exchange(runbegun_, false)) announceend();
}

void OV_CodeImp::announceend() {
    const DeferredNotification begin = std::exchange(pendingnotify_, DeferredNotification::None);
    if (begin == DeferredNotification::Begin) return;
    if (begin == DeferredNotification::BeginWasSent) {
        if (state.isbeginning()) state.execactive = Activity::None;
    } else if (host_.pendingnotify(true)) {
        pendingnotify_ = DeferredNotification::End;
        return;
    }
    notify(Notification::End);
}
