#include "engine/exec/stmts/if_stmt.h"

#include "engine/core/errors.h"
#include "engine/core/stack_guard.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/line_parser.h"
#include "engine/parser/parser.h"
#include "engine/values/expr/expr.h"

namespace {

enum class IfStage : std::int32_t {
    Testing = ExecFrame::kFresh,
    ConditionStarted = kOperandStarted,
    // The condition was False, and the debugger has stopped on the next line of the chain.
    StoppedAtTarget,
};

// <condition> Then
ParsedCondition ParseIfHead(OV_Parse& parser) {
    const ParsedCondition condition = ParseCondition(parser);
    parser.expect(Token::Then);
    return condition;
}

bool AtEndOfLine(const OV_Parse& parser) { return parser.at(Token::EndOfLine) || parser.at(Token::Comment); }

// <instructions> [Else <instructions>]
OV_Instr* ParseBranches(OV_Parse& parser, const ParsedCondition& condition) {
    if (OV_StackExhausted()) parser.skipline();
    OV_Instr* thenPart = ParseInstructionLine(parser);
    OV_Instr* elsePart = parser.accept(Token::Else) ? ParseInstructionLine(parser) : nullptr;
    return MakeConditional<OV_IfInstr>(parser, condition, thenPart, elsePart);
}

OV_Stmt* ParseEndIf(OV_Parse& parser, OV_JumpStmt& branch) {
    return parser.accept(Token::If) ? parser.make<OV_IfEndStmt>(branch, Token::If) : nullptr;
}

} // namespace

OV_Stmt* OV_IfJumpStmt::parse(OV_Parse& parser) {
    const ParsedCondition condition = ParseIfHead(parser);
    if (AtEndOfLine(parser)) return MakeConditional<OV_IfJumpStmt>(parser, condition);
    return ParseBranches(parser, condition);
}

OV_Stmt* OV_IfJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    if (endSeen) return ParseEndIf(parser, *this);
    if (parser.accept(Token::ElseIf)) return MakeConditional<OV_ElseIfJumpStmt>(parser, ParseIfHead(parser));
    return parser.accept(Token::Else) ? parser.make<OV_ElseJumpStmt>() : nullptr;
}

// If a Then ... ElseIf b Then ... Else ... End If runs as if it were written
//
//     If Not a Then GoTo ElseIfLine
//     ...
//     GoTo EndIfLine
// ElseIfLine:
//     If Not b Then GoTo ElseLine
//     ...
//
// with each False condition handing this frame on to the next line of the chain, where the debugger may stop first.
bool OV_IfJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (StageOf<IfStage>(frame) != IfStage::StoppedAtTarget) {
        const std::optional<bool> verdict = test(unit, frame);
        if (!verdict) return false;
        if (*verdict) return FinishStatement(unit, frame);
    }
    if (!MoveToLine(unit, frame, *this, target(), IfStage::StoppedAtTarget)) return false;
    OV_JumpStmt* next = JumpIntoCurrentLine(unit);
    return next ? HandAlongChain(unit, frame, *next) : FinishStatement(unit, frame);
}

void OV_IfJumpStmt::text(OV_WStrBuf& out) const {
    condition().text(out.appendterm(getname(), L' '));
    out.append(L" Then");
}

bool OV_ElseIfJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kFresh) return OV_JumpStmt::execute(unit, frame);
    if (IsHandedOver(frame)) frame.stage = ExecFrame::kFresh;
    return OV_IfJumpStmt::execute(unit, frame);
}

OV_Stmt* OV_ElseJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    return endSeen ? ParseEndIf(parser, *this) : nullptr;
}

OV_Instr* OV_IfInstr::parseinstr(OV_Parse& parser) {
    const ParsedCondition condition = ParseIfHead(parser);
    if (AtEndOfLine(parser)) OV_RaiseError(Error::InvalidInstruction);
    return ParseBranches(parser, condition);
}

bool OV_IfInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    const std::optional<bool> verdict = test(unit, frame);
    if (!verdict) return false;
    frame.stage = ExecFrame::kFinished;
    OV_Instr* branch = *verdict ? then_ : else_;
    return branch ? branch->start(unit) : NothingPending(unit);
}

void OV_IfInstr::checklabels() const {
    if (then_) then_->checklabels();
    if (else_) else_->checklabels();
}

void OV_IfInstr::unparseargs(OV_WStrBuf& out) const {
    condition().text(out);
    out.append(L" Then");
    if (then_) then_->text(out.appendchar(L' '));
    if (else_) else_->text(out.append(L" Else "));
}
