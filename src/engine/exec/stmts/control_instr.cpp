#include "engine/exec/stmts/control_instr.h"

#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/exec/stmts/try_stmt.h"
#include "engine/exec/stmts/wrappers.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/trap_record.h"
#include "engine/values/expr/expr.h"
#include "engine/values/stack_helpers.h"

namespace {

// All, the procedure's own keyword, and those of the open blocks from the innermost outward.
std::vector<Token> ExitKeywords(OV_Parse& parser) {
    std::vector<Token> keywords{Token::All, parser.scope().procedure->exitkeyword()};
    const auto& blocks = parser.body().openblocks;
    for (std::size_t i = blocks.size(); i-- > 0;) {
        const Token keyword = blocks[i]->exitkeyword();
        if (keyword != Token{} && std::ranges::find(keywords, keyword) == keywords.end()) keywords.push_back(keyword);
    }
    return keywords;
}

// Some open block has the keyword.
OV_Instr* MakeJumpExit(OV_Parse& parser, Token keyword) {
    const auto& blocks = parser.body().openblocks;
    PtrArray<OV_JumpStmt> loops;
    std::size_t i = blocks.size();
    OV_JumpStmt* block;
    do {
        block = blocks[--i];
        if (block->token() == Token::For) loops.append(block);
    } while (block->exitkeyword() != keyword);

    if (block->token() != keyword) block = &static_cast<TrySection*>(block)->block();
    return parser.make<OV_JumpExitInstr>(*block, parser.arena(), loops);
}

// The depth of the Try block when the innermost part of one is a Catch; otherwise 0.
int EnclosingCatchDepth(OV_Parse& parser) {
    const auto& blocks = parser.body().openblocks;
    for (std::size_t i = blocks.size(); i-- > 0;) {
        if (blocks[i]->exitkeyword() != Token::Try) continue;
        return blocks[i]->token() == Token::Catch ? blocks[i]->trydepth(Direction::Forward) : 0;
    }
    return 0;
}

bool RequireRunningHandler(const OV_UserBlockHelp& call) {
    if (call.resumeindex() != kNoStatement) return true;
    OV_RaiseError(Error::ResumeWithoutError);
    return false;
}

} // namespace

OV_Instr* OV_OnerrorInstr::parseinstr(OV_Parse& parser) {
    parser.expect(Token::Error);
    if (parser.accept(Token::Resume)) {
        parser.expect(Token::Next);
        return parser.make<OV_OnerrorInstr>();
    }
    parser.expect(Token::GoTo);
    if (parser.tokentext() != L"0") return parser.make<OV_GotoOnerrorInstr>(parser.findlabel());
    parser.fetchtoken();
    return parser.make<OV_GotoOnerrorInstr>(nullptr);
}

bool OV_OnerrorInstr::start(OV_CodeImp& unit) {
    unit.currentframe()->setonerror(this);
    return true;
}

void OV_OnerrorInstr::unparseargs(OV_WStrBuf& out) const { out.append(L"Error Resume Next"); }

bool OV_GotoOnerrorInstr::start(OV_CodeImp& unit) {
    unit.currentframe()->setonerror(label_ ? this : nullptr);
    return true;
}

void OV_GotoOnerrorInstr::checklabels() const {
    if (label_) label_->requiredefined();
}

void OV_GotoOnerrorInstr::unparseargs(OV_WStrBuf& out) const {
    out.append(L"Error Goto ").append(label_ ? label_->getname() : L"0");
}

bool JumpInstr::jump(OV_CodeImp& unit) const {
    OV_UserBlockHelp& call = *unit.currentframe();
    if (call.trapdepth() == 0 || call.leavetraps(*this)) arrive(unit, call);
    return NothingPending(unit);
}

OV_Instr* OV_GotoInstr::parseinstr(OV_Parse& parser) { return parser.make<OV_GotoInstr>(parser.findlabel()); }

StmtIndex OV_GotoInstr::destination(const OV_UserBlockHelp&) const { return label_->line(); }

void OV_GotoInstr::arrive(OV_CodeImp&, OV_UserBlockHelp& call) const { call.setpc(label_->line()); }

void OV_GotoInstr::checklabels() const {
    if (label_) label_->requiredefined();
}

void OV_GotoInstr::unparseargs(OV_WStrBuf& out) const { out.append(label_ ? label_->getname() : L"Next"); }

OV_Instr* OV_ResumeGotoInstr::parseinstr(OV_Parse& parser) {
    return parser.make<OV_ResumeGotoInstr>(parser.accept(Token::Next) ? nullptr : parser.findlabel());
}

bool OV_ResumeGotoInstr::start(OV_CodeImp& unit) { return RequireRunningHandler(*unit.currentframe()) && jump(unit); }

StmtIndex OV_ResumeGotoInstr::destination(const OV_UserBlockHelp& call) const {
    return label() ? label()->line() : call.resumeindex();
}

void OV_ResumeGotoInstr::arrive(OV_CodeImp&, OV_UserBlockHelp& call) const {
    // A Finally body on the way may have ended the handler.
    if (!RequireRunningHandler(call)) return;
    if (label()) call.dropwiths();
    call.setpc(destination(call));
    call.resethandler();
}

OV_Instr* OV_ExitInstr::parseinstr(OV_Parse& parser) {
    const std::vector<Token> keywords = ExitKeywords(parser);
    const Token keyword = parser.token();
    if (std::ranges::find(keywords, keyword) == keywords.end()) {
        OV_RaiseExpectingList(keywords);
        return parser.make<OV_AllExitInstr>();
    }
    parser.fetchtoken();
    if (keyword == Token::All) return parser.make<OV_AllExitInstr>();
    if (keyword == parser.scope().procedure->exitkeyword()) return parser.make<OV_BlockExitInstr>(keyword);
    return MakeJumpExit(parser, keyword);
}

void OV_ExitInstr::unparseargs(OV_WStrBuf& out) const { out.append(OV_TokenText(keyword_)); }

StmtIndex OV_BlockExitInstr::destination(const OV_UserBlockHelp& call) const { return call.block().lastindex(); }

void OV_BlockExitInstr::arrive(OV_CodeImp&, OV_UserBlockHelp& call) const {
    call.resethandler();
    call.setpc(destination(call));
}

void OV_JumpExitInstr::arrive(OV_CodeImp& unit, OV_UserBlockHelp& call) const {
    call.dropwithsinside(block_);
    for (const OV_JumpStmt* loop : loops_) loop->exitblock(unit);
    if (block_.token() == Token::Try) return static_cast<const OV_TryJumpStmt&>(block_).leavealongchain(unit);
    block_.jumptoend(unit);
}

OV_Instr* OV_ReturnInstr::parseinstr(OV_Parse& parser) {
    const TypeId type = parser.scope().procedure->gettype();
    if (!type) OV_RaiseError(Error::InvalidInstruction);
    return parser.make<OV_ReturnInstr>(*parser.parseexprtyped(type));
}

bool OV_ReturnInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!RunOperandChecked(unit, frame, result_)) return false;
    frame.stage = ExecFrame::kFinished;
    OV_Value& result = *unit.currentframe()->block().resultvar()->getvalue(unit, true);
    // "Return F" inside F: the value is where it belongs already.
    if (OV_Value* value = unit.valuestack().top(); value != &result) value->assignto(result);
    unit.valuestack().pop();
    return !unit.failed() && jump(unit);
}

StmtIndex OV_ReturnInstr::destination(const OV_UserBlockHelp& call) const { return call.block().lastindex(); }

void OV_ReturnInstr::arrive(OV_CodeImp&, OV_UserBlockHelp& call) const {
    call.setonerror(nullptr);
    call.setpc(destination(call));
}

void OV_ReturnInstr::unparseargs(OV_WStrBuf& out) const { result_.text(out); }

OV_Instr* OV_ThrowInstr::parseinstr(OV_Parse& parser) {
    const int catchDepth = EnclosingCatchDepth(parser);
    const bool bare = catchDepth > 0 && parser.atendofstatement();
    return parser.make<OV_ThrowInstr>(bare ? nullptr : parser.requireexpr(), catchDepth);
}

bool OV_ThrowInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    ComPtr<_Box> exception;
    if (exception_) {
        if (!RunOperandChecked(unit, frame, *exception_)) return false;
        exception = OV_PopBoxed(unit);
    } else if (const TrapRecord* record = unit.currentframe()->trap(catchDepth_)) {
        exception = record->error.exception();
    }
    if (exception) {
        OV_NetRaiseError(unit, exception.get());
    } else {
        OV_RaiseError(Error::InvalidInstruction);
    }
    return FinishStatement(unit, frame);
}

void OV_ThrowInstr::unparseargs(OV_WStrBuf& out) const {
    if (exception_) exception_->text(out.appendchar(L' '));
}

OV_Instr* OV_EndInstr::parseinstr(OV_Parse& parser) { return parser.make<OV_EndInstr>(); }

bool OV_EndInstr::start(OV_CodeImp& unit) {
    unit.command(Command::EndInvocation);
    return false;
}

bool OV_AllExitInstr::start(OV_CodeImp& unit) {
    unit.command(Command::End);
    return false;
}

void OV_AllExitInstr::unparseargs(OV_WStrBuf& out) const { out.append(L"All"); }

OV_Instr* OV_StopInstr::parseinstr(OV_Parse& parser) { return parser.make<OV_StopInstr>(); }

bool OV_StopInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    // Stop asks for the pause once; resumed, the statement is over.
    enum class StopStage : std::int32_t { Reached = ExecFrame::kFresh, Stopped = 1 };
    if (StageOf<StopStage>(frame) == StopStage::Reached) {
        SetStage(frame, StopStage::Stopped);
        unit.command(Command::Stop);
    }
    return NothingPending(unit);
}
