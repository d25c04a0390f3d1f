#include "engine/types/proc/stmt.h"

#include "engine/core/stack_guard.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/keywords.h"

void OV_Instr::text(OV_WStrBuf& out) const {
    if (OV_StackIsLow()) return;
    unparsekeyword(out);
    unparseargs(out);
}

void OV_Instr::unparsekeyword(OV_WStrBuf& out) const { out.appendterm(getname(), L' '); }

void OV_JumpStmt::link(OV_Stmt& closer, StmtIndex index) {
    target_ = index;
    if (OV_JumpStmt* next = closer.asjumpstmt()) {
        next->previous_ = this;
        return;
    }
    for (OV_JumpStmt* line = this; line; line = line->previous_) line->end_ = index;
}

bool OV_JumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!IsHandedOver(frame)) jumptoend(unit);
    return true;
}

void OV_JumpStmt::jumptoend(OV_CodeImp& unit) const {
    OV_UserBlockHelp& call = *unit.currentframe();
    call.setpc(end_);
    call.advancepc();
}

void OV_EndStmt::text(OV_WStrBuf& out) const {
    out.append(getname());
    if (token() == Token::End) out.appendchar(L' ').append(OV_TokenText(keyword_));
}
