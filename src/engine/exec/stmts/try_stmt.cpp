#include "engine/exec/stmts/try_stmt.h"

#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/links/net_link.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/types/proc/trap_record.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/expr/assignment.h"
#include "engine/values/factories.h"
#include "engine/values/stack_helpers.h"

namespace {

using Phase = TrapRecord::Phase;

constexpr TypeId kExceptionType{TypeKind::NetClass, 2};

int OpenGuardedBlock(OV_Parse& parser) {
    const int depth = ++parser.context()->trydepth_;
    parser.body().deepesttrap = std::max(parser.body().deepesttrap, depth);
    return depth;
}

// End Try | End Using, after the End.
OV_Stmt* ParseBlockEnd(OV_Parse& parser, GuardedBlock& block) {
    if (!parser.accept(block.token())) return nullptr;
    --parser.context()->trydepth_;
    return parser.make<GuardedBlockEnd>(block);
}

// [<variable> [As <type>]] [When <condition>]
OV_Stmt* ParseCatch(OV_Parse& parser, OV_TryJumpStmt& block) {
    TypeId declared;
    OV_Var* variable = parser.isidentifier() ? parser.parsevarref(nullptr, {}, &declared) : nullptr;
    if (variable && !variable->gettype().accepts(kExceptionType)) OV_RaiseError(Error::TypeMismatch);
    OV_Expr* condition = parser.accept(Token::When) ? parser.requireexpr() : nullptr;
    return parser.make<OV_CatchJumpStmt>(block, variable, declared, condition);
}

// What may follow the body of a Try or of a Catch.
OV_Stmt* ParseNextSection(OV_Parse& parser, OV_TryJumpStmt& block, bool endSeen) {
    if (endSeen) return ParseBlockEnd(parser, block);
    if (parser.accept(Token::Catch)) return ParseCatch(parser, block);
    if (!parser.accept(Token::Finally)) return nullptr;
    block.setfinally(parser.statementcount());
    return parser.make<OV_FinallyJumpStmt>(block);
}

// Null when a GoTo has entered the block in the middle.
TrapRecord* RecordOf(OV_CodeImp& unit, const GuardedBlock& block) { return unit.currentframe()->trap(block.depth()); }

void BeginFinally(OV_CodeImp& unit, const GuardedBlock& block) {
    if (TrapRecord* record = RecordOf(unit, block)) record->phase = Phase::Finally;
}

} // namespace

OV_Stmt* OV_TryJumpStmt::parse(OV_Parse& parser) { return parser.make<OV_TryJumpStmt>(OpenGuardedBlock(parser)); }

OV_Stmt* OV_TryJumpStmt::parseclose(OV_Parse& parser, bool endSeen) { return ParseNextSection(parser, *this, endSeen); }

bool OV_TryJumpStmt::start(OV_CodeImp& unit) {
    unit.currentframe()->entertrap(*this);
    return true;
}

void OV_TryJumpStmt::leavealongchain(OV_CodeImp& unit) const {
    OV_UserBlockHelp& call = *unit.currentframe();
    if (finally_ <= call.current()) return call.setpc(chainend());
    BeginFinally(unit, *this);
    call.setpc(finally_);
    call.advancepc();
}

OV_Stmt* OV_CatchJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    return ParseNextSection(parser, block(), endSeen);
}

// An error in the body of a Try hands its exception down the chain of Catch lines, each of which runs as if it were
// written
//
//     If TypeOf exception Is T Then                          ' e As T; e then holds the exception
//         matches = c                                        ' When c; Err is restored after c has run
//         If matches Then GoTo BodyOfThisCatch
//     End If
//     GoTo NextCatch                                         ' or Finally, or End Try
//
// Reached from the body above it, a Catch line leaves the block along the chain, through Finally if there is one.
bool OV_CatchJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    // The exception is bound, and the condition started, once; a resumed Catch goes on with the condition's value.
    enum class CatchStage : std::int32_t { Binding = ExecFrame::kFresh, AwaitingCondition = 1 };
    TrapRecord* record = RecordOf(unit, block());
    if (!record || record->phase == Phase::Body) {
        block().leavealongchain(unit);
        return true;
    }
    if (record->phase != Phase::Matching && record->phase != Phase::Filtering) {
        const StmtIndex finally = block().finallyindex();
        unit.currentframe()->setpc(finally == kNoStatement ? chainend() : finally);
        return true;
    }

    if (StageOf<CatchStage>(frame) != CatchStage::AwaitingCondition) {
        if (!bindexception(unit, record->error.exception())) return passon(unit, frame);
        SetStage(frame, CatchStage::AwaitingCondition);
        if (unit.failed()) return false;
        if (condition_) {
            record->phase = Phase::Filtering;
            record->filterexit = target();
            record->filtered = unit.errorstate();
            if (!StartChecked(unit, *condition_)) return false;
        }
    }
    if (condition_) {
        const bool matches = OV_PopBool(unit);
        if (unit.failed()) return false;
        // Procedures that the condition called may have cleared Err.
        record->phase = Phase::Matching;
        static_cast<ErrorDetails&>(unit.errorstate()) = std::move(record->filtered);
        if (!matches) return passon(unit, frame);
    }
    record->phase = Phase::Caught;
    record->untaken = false;
    return FinishStatement(unit, frame);
}

// Whether the exception is of the variable's type; the variable then holds it.
bool OV_CatchJumpStmt::bindexception(OV_CodeImp& unit, _Box* exception) const {
    if (!exception) return false;
    if (!variable_) return true;
    ComPtr<_Box> cast = OV_BoxCast(exception, CastKind::TryCast, variable_->gettype());
    if (!cast) return false;
    variable_->getvalue(unit, true)->setboxed(std::move(cast));
    return true;
}

bool OV_CatchJumpStmt::passon(OV_CodeImp& unit, ExecFrame& frame) const {
    if (unit.failed()) return false;
    OV_UserBlockHelp& call = *unit.currentframe();
    call.setpc(target());
    OV_JumpStmt* next = JumpIntoCurrentLine(unit);
    if (!next) return FinishStatement(unit, frame);
    call.advancepc();
    return HandAlongChain(unit, frame, *next);
}

void OV_CatchJumpStmt::text(OV_WStrBuf& out) const {
    out.append(getname());
    if (variable_) variable_->text(out.appendchar(L' '));
    if (declaredType_) declaredType_.unparse(out.append(L" As "));
    if (condition_) condition_->text(out.append(L" When "));
}

OV_Stmt* OV_FinallyJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    return endSeen ? ParseBlockEnd(parser, block()) : nullptr;
}

bool OV_FinallyJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    BeginFinally(unit, block());
    return FinishStatement(unit, frame);
}

bool GuardedBlockEnd::start(OV_CodeImp& unit) {
    unit.currentframe()->endtrap(depth_);
    return NothingPending(unit);
}

OV_Stmt* OV_UsingJumpStmt::parse(OV_Parse& parser) {
    const int depth = OpenGuardedBlock(parser);
    if (parser.isidentifier() && parser.lookingatasornew()) {
        PtrArray<OV_Construct> declarations;
        parser.parsedimvars(declarations, Lookup::Local, false, VarScope::Local);
        return parser.make<OV_ConstructUsingJumpStmt>(depth, parser.arena(), declarations);
    }
    OV_Expr& resource = *parser.parseexprtyped(TypeId::Variant);
    OV_MacroVar* holder = DeclareVar(parser, nullptr, TypeId::NetObject, VarScope::Local);
    return parser.make<OV_VarUsingJumpStmt>(depth, resource, *holder);
}

OV_Stmt* OV_UsingJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    return endSeen ? ParseBlockEnd(parser, *this) : nullptr;
}

// Using a As New A, b As New B ... End Using runs as if it were written
//
//     Try
//         Dim a As New A, b As New B
//         ...
//     Finally
//         b.Dispose(): a.Dispose()                           ' those that were made, the last first
//     End Try
//
// and Using with an expression keeps its value in a hidden variable, disposed of in the same way. The record comes
// first, so that resources already made are disposed of when a later one fails.
bool OV_UsingJumpStmt::start(OV_CodeImp& unit) {
    unit.currentframe()->entertrap(*this);
    return OV_::start(unit);
}

bool OV_ConstructUsingJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    return declarations_.runall(unit, frame.stage);
}

void OV_ConstructUsingJumpStmt::exitblock(OV_CodeImp& unit) const {
    for (std::size_t i = declarations_.size(); i-- > 0;) {
        OV_DisposeValue(*declarations_[i]->variable()->getvalue(unit, true));
    }
}

void OV_ConstructUsingJumpStmt::text(OV_WStrBuf& out) const {
    declarations_.unparse(out.appendterm(getname(), L' '), L", ");
}

bool OV_VarUsingJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!RunOperandChecked(unit, frame, resource_)) return false;
    holder_.getvalue(unit)->assignfrom(*unit.valuestack().top());
    unit.valuestack().pop();
    return FinishStatement(unit, frame);
}

void OV_VarUsingJumpStmt::exitblock(OV_CodeImp& unit) const { OV_DisposeValue(*holder_.getvalue(unit)); }

void OV_VarUsingJumpStmt::text(OV_WStrBuf& out) const { resource_.text(out.appendterm(getname(), L' ')); }
