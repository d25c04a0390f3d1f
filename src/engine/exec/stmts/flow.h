// The moves that running statements share.
#pragma once

#include "engine/exec/core/code_imp.h"
#include "engine/types/proc/stmt.h"
#include "engine/types/proc/call_frame.h"
#include "engine/values/expr/expr.h"

// Whether a statement may count as finished: the step machine must see first whatever is pending.
inline bool NothingPending(const OV_CodeImp& unit) { return unit.pending() == 0; }

// Starts an operand of a statement. True when it has finished without an error, so that the statement can go on with
// its value; false when it waits, or failed.
[[nodiscard]] inline bool StartChecked(OV_CodeImp& unit, OV_& operand) { return operand.start(unit) && !unit.failed(); }

// The same for a statement's only operand, on the statement's first execution (see OV_RunOperand).
[[nodiscard]] inline bool RunOperandChecked(OV_CodeImp& unit, ExecFrame& frame, OV_& operand) {
    return OV_RunOperand(unit, frame, operand) && !unit.failed();
}

inline bool FinishStatement(OV_CodeImp& unit, ExecFrame& frame) {
    frame.stage = ExecFrame::kFinished;
    return NothingPending(unit);
}

// Moves to a line that is going to run in the exec frame of `statement`, not in one of its own. False when the
// debugger stops there first: the statement is then resumed at `stoppedStage`, and must come here again. Whether to
// check is asked afresh, since a call made by the statement itself has left the answer of its own frame.
template <class Stage>
bool MoveToLine(OV_CodeImp& unit, ExecFrame& frame, const OV_Stmt& statement, StmtIndex line, Stage stoppedStage) {
    OV_UserBlockHelp& call = *unit.currentframe();
    call.setpc(line);
    if (StageOf<Stage>(frame) != stoppedStage && unit.stopcheck() && unit.stepcheck(&statement) == StepAction::Stop) {
        SetStage(frame, stoppedStage);
        return false;
    }
    call.advancepc();
    return true;
}

// Runs the For or the first Case of the current line in this exec frame.
inline bool HandToCurrentLine(OV_CodeImp& unit, ExecFrame& frame) {
    const OV_UserBlockHelp& call = *unit.currentframe();
    frame.object = call.statementat(call.current());
    frame.stage = kStageFromBlock;
    return frame.object->execute(unit, frame);
}

// The link of a chain that the current line is; null for the line that closes the block.
inline OV_JumpStmt* JumpIntoCurrentLine(OV_CodeImp& unit) {
    const OV_UserBlockHelp& call = *unit.currentframe();
    return call.statementat(call.current())->jumpinto(unit);
}

// Runs the next link of a chain in this exec frame. A long chain goes back to the step machine now and then, which
// bounds the native stack.
inline bool HandAlongChain(OV_CodeImp& unit, ExecFrame& frame, OV_JumpStmt& next) {
    constexpr std::uint32_t kLinksPerStep = 32;
    frame.object = &next;
    frame.stage = kStageFromChain;
    return NothingPending(unit) && ++frame.aux % kLinksPerStep != 0 && next.execute(unit, frame);
}
