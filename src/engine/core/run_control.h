// The run state of a code unit and what the layers below the step machine may read of it. A nested evaluation or host
// call runs the step machine again in the middle of a running or paused program and then puts everything back, so the
// state is one small value that is saved whole. The unit (OV_CodeImp, above this layer) is one; the layers below it
// reach this part of it through OV_RunControl().
#pragma once

#include <cstdint>

class OV_CodeImp;
class OV_DumpWriter;

enum class RunStatus : int { Idle = 0, Running = 1, Paused = 2, Refused = 3 };

enum class SyntaxCheck : std::uint8_t { Off = 0, Syntax = 1, Module = 0xFF };

enum class RunMode : int {
    Idle = 0,
    Normal = 1,
    Traced = 2, // every statement's position is printed
    Call = 3,   // inside a call that native code waits for
    TracedCall = 4,
    CallThenStop = 5, // a breakpoint was met during such a call
    TracedCallThenStop = 6,
};

// What the step machine is doing.
enum class Activity : int {
    EndedWhileBeginning = -4, // the host answered the Begin notification with End
    Beginning = -3,           // the Begin notification is being delivered
    SliceStep = -2,
    Step = -1,
    None = 0,
    Loop = 1,   // between the steps of an execution loop
    Joined = 2, // waiting for a first slice in another unit's coroutine ring
};

enum class Stepping : int {
    HandlerEntered = -2, // only ever held in a handler call's saved state
    HandlerDone = -1,    // a host handler call has completed
    Halted = 0,
    Resumed = 1, // the next statement passes unchecked
    FirstStatement = 2,
    Checking = 3,
    Requested = 4, // a step was asked for while nothing ran
};

enum class Polling : int { Due = -1, Off = 0, On = 1 };

enum class ErrorHalt : int {
    HaltedNotifying = -2,
    Halted = -1,
    None = 0,
    Declined = 1, // an error receiver declined the error; Resume hands it over after all
    DeclinedNotifying = 2,
};

struct Execstate {
    RunMode running = RunMode::Idle;
    bool paused = false; // never while idle
    Activity execactive = Activity::None;
    Polling polling = Polling::Off;
    Stepping stepping = Stepping::Halted;
    int targetstackdepth = 0; // the run stops before a statement whose call depth is below this
    ErrorHalt errorhalt = ErrorHalt::None;

    bool isidle() const { return running == RunMode::Idle; }
    bool isrunning() const { return !isidle() && !paused; }
    bool istraced() const {
        return running == RunMode::Traced || running == RunMode::TracedCall || running == RunMode::TracedCallThenStop;
    }
    bool isbeginning() const { return execactive < Activity::SliceStep; }
    bool isactive() const { return execactive != Activity::None; }
    bool inerrorhalt() const { return errorhalt != ErrorHalt::None; }
    bool isdeclined() const { return errorhalt > ErrorHalt::None; }
    bool canstep() const { return isrunning() && stepping > Stepping::Halted; }
    void setrunning(RunMode mode) {
        running = mode;
        paused = false;
    }

    // Inside a call that native code waits for, notes that the run is to stop when the call has returned.
    bool stopaftercall();

    // The mode's number, negative while paused, for traces and dumps.
    int runningcode() const { return static_cast<int>(running) * (paused ? -1 : 1); }
    void dump(OV_DumpWriter& parent) const;
};

class RunControl {
public:
    RunStatus status() const {
        return state.isidle() ? RunStatus::Idle : state.paused ? RunStatus::Paused : RunStatus::Running;
    }

    Execstate state;
    int initializeorterminatedepth = 0; // of initialisers and terminators that run synchronously
    int execblockedcount = 0;           // of other units' dialogs that keep this one from getting slices
    SyntaxCheck syntaxcheck = SyntaxCheck::Off;

protected:
    RunControl() = default;
    RunControl(const RunControl&) = delete;
    RunControl& operator=(const RunControl&) = delete;
    ~RunControl() = default;
};

// The run control of a unit.
RunControl& OV_RunControl(OV_CodeImp& unit);
const RunControl& OV_RunControl(const OV_CodeImp& unit);
