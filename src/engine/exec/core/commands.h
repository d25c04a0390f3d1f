// The requests by which hosts, the debugger and the engine itself control a run, and their answers.
#pragma once

#include "engine/core/run_control.h"
#include "engine/core/modules/module_kinds.h"

#include <cstdint>

// The order matters: of two deferred commands the lower one is kept.
enum class Command : int {
    Shutdown = -1,
    Run = 0,    // the argument is a call depth to stop below, or one of the kRun constants
    Unwind = 1, // the argument is the call depth to unwind to
    End = 2,
    EndInvocation = 3,
    Halt = 4,
    Stop = 5,
    Resume = 6,
    ResumeNow = 7,
    Status = 8,
    None = 9, // answers the status without flushing a deferred notification
};

inline constexpr int kRunTraced = -1; // prints the position of every statement
inline constexpr int kRunFreely = 0;
inline constexpr int kRunDeepestTarget = 999;
inline constexpr int kRunOneStatement = 9999;
inline constexpr int kRunBreakAtOnce = 10000; // stops at a breakpoint even on the first statement

// What a statement list does with its next statement.
enum class StepAction : int { Skip = -1, Run = 0, Stop = 1 };

enum class ModuleCommand : int {
    Load = 0,
    LoadInEventMode = 1,
    LoadAsUsed = 2,
    Start = 3,
    Unload = 4,
    Rename = 5,
    Query = 6,
    SyntaxCheck = 7,
    MacroCheck = 8,
};

enum class ModuleResult : int {
    Done = 0,    // for Query: loaded and not running
    Running = 1, // below the innermost frame, or the unit is inside a step
    Refused = 3,
    RunningInnermost = 4,
    Started = 5,
    Unloaded = 6,
    Failed = 7,
    SyntaxErrors = 8,
    NotFound = 9,
};

// Where a module command's failure goes.
enum class ModuleReport : int {
    RaiseAndFinish = -1, // as Raise; inside an evaluation a started module also runs to its end
    Raise = 0,
    ToHost = 1,
};
