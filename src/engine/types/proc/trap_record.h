// What a call frame knows about one Try or Using block that it is inside.
#pragma once

#include <memory>

#include "base/com_ptr.h"
#include "engine/core/error_state.h"
#include "engine/types/proc/stmt.h"
#include "ovb/interfaces.h"

class GuardedBlock;
class JumpInstr;

// An error taken out of the code unit, to be raised again later unless a Catch takes it.
class TrappedError {
public:
    static TrappedError capture(OV_CodeImp& unit);
    void raise(OV_CodeImp& unit) const;
    // Null when the managed helper could make none; no Catch matches such an error.
    _Box* exception() const { return exception_.get(); }

private:
    ComPtr<_Box> exception_;
    std::unique_ptr<ErrorDetails> details_; // only without an exception
};

struct TrapRecord {
    enum class Phase {
        Body,      // errors go to the block's error target
        Matching,  // the Catch lines are being asked; from here on errors go to the Finally
        Filtering, // a Catch's When condition runs; an error in it only means that this Catch does not match
        Caught,    // a Catch body runs
        Finally,   // the block traps nothing any more
    };

    // Where an error continues; kNoStatement when this block lets it pass.
    StmtIndex errortarget() const;
    // The Finally line, if its body is still due.
    StmtIndex duefinally() const;

    const GuardedBlock* block = nullptr; // null for a block that a GoTo entered in the middle
    Phase phase = Phase::Body;
    bool untaken = false; // `error` is raised again at the end of the block
    TrappedError error;
    const JumpInstr* jump = nullptr; // waits for the Finally body
    // While Filtering: where the Catch lines go on, and what Err showed before the condition ran.
    StmtIndex filterexit = kNoStatement;
    ErrorDetails filtered;
};
