#include "engine/exec/stmts/select_stmt.h"

#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/line_parser.h"
#include "engine/parser/parser.h"
#include "engine/values/expr/expr.h"
#include "engine/values/stack_helpers.h"

namespace {

// The result slot and the selector.
constexpr std::uint32_t kSelectValues = 2;

struct Comparison {
    Token token;
    BinaryOp op;
};

constexpr Comparison kComparisons[] = {
    {Token::Equal, BinaryOp::Eq},     {Token::GreaterEqual, BinaryOp::Ge}, {Token::Greater, BinaryOp::Gt},
    {Token::LessEqual, BinaryOp::Le}, {Token::Less, BinaryOp::Lt},         {Token::NotEqual, BinaryOp::Ne},
};

BinaryOp ParseComparison(OV_Parse& parser) {
    for (const Comparison& comparison : kComparisons) {
        if (parser.accept(comparison.token)) return comparison.op;
    }
    OV_RaiseError(Error::ExpectingComparison);
    return BinaryOp::Eq;
}

// Is <comparison> <value> | <low> To <high> | <value>
OV_Case* ParseClause(OV_Parse& parser) {
    if (parser.accept(Token::Is)) {
        const BinaryOp comparison = ParseComparison(parser);
        return parser.make<OV_IsCase>(*parser.requireexpr(), comparison);
    }
    OV_Expr& first = *parser.requireexpr();
    if (parser.accept(Token::To)) return parser.make<OV_ToCase>(first, *parser.requireexpr());
    return parser.make<OV_IsCase>(first, BinaryOp::Eq);
}

OV_Stmt* ParseCase(OV_Parse& parser) {
    if (!parser.accept(Token::Case)) return nullptr;
    PtrArray<OV_Case> clauses;
    parser.parsecaseclauses(clauses);
    OV_Instr* inlineStatement = parser.accept(Token::Colon) ? ParseInstructionLine(parser) : nullptr;
    return parser.make<OV_CaseJumpStmt>(parser.arena(), clauses, inlineStatement);
}

// Compares the selector with the value on top of it, which is popped.
void CompareSelector(OV_CodeImp& unit, BinaryOp comparison) {
    ValueStack& stack = unit.valuestack();
    stack.top(2)->assignop(unit, comparison, *stack.top(1), *stack.top());
    stack.pop();
}

bool ClauseMatched(OV_CodeImp& unit) { return OV_ValueToCondition(unit, *unit.valuestack().top(1), true); }

} // namespace

void OV_Parse::parsecaseclauses(PtrArray<OV_Case>& clauses) {
    if (accept(Token::Else)) return;
    do clauses.append(ParseClause(*this));
    while (accept(Token::Comma));
}

OV_Stmt* OV_SelectJumpStmt::parse(OV_Parse& parser) {
    parser.expect(Token::Case);
    return parser.make<OV_SelectJumpStmt>(*parser.requireexpr());
}

// Only empty lines and comments may stand before the first Case.
OV_Stmt* OV_SelectJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    if (endSeen) {
        OV_RaiseError(Error::UnexpectedEnd);
        return nullptr;
    }
    OV_Stmt* first = ParseCase(parser);
    if (!first && !parser.atendofstatement() && !parser.at(Token::Rem)) OV_RaiseError(Error::ExpectingCase);
    return first;
}

// Select Case selector ... Case a, b To c ... Case Else ... End Select runs as if it were written
//
//     chosen = selector
//     If chosen = a OrElse (chosen >= b AndAlso chosen <= c) Then
//         ...
//     Else
//         ...
//     End If
//
// with the selector evaluated once. It lies on the value stack under a result slot, while the Case lines test their
// clauses in the frame that Select hands down the chain of Cases; the first that matches clears both and runs its body.
bool OV_SelectJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    enum class SelectStage : std::int32_t {
        Fresh = ExecFrame::kFresh,
        SelectorStarted = kOperandStarted,
        StoppedAtFirstCase,
    };
    if (StageOf<SelectStage>(frame) == SelectStage::Fresh) OV_PushEmpty(unit);
    if (!RunOperandChecked(unit, frame, selector_)) return false;
    return MoveToLine(unit, frame, *this, target(), SelectStage::StoppedAtFirstCase) && HandToCurrentLine(unit, frame);
}

void OV_SelectJumpStmt::text(OV_WStrBuf& out) const { selector_.text(out.append(getname()).append(L" Case ")); }

bool OV_IsCase::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!RunOperandChecked(unit, frame, value_)) return false;
    CompareSelector(unit, comparison_);
    return FinishStatement(unit, frame);
}

void OV_IsCase::text(OV_WStrBuf& out) const {
    if (comparison_ != BinaryOp::Eq) {
        const Token token = std::ranges::find(kComparisons, comparison_, &Comparison::op)->token;
        out.append(L"Is ").appendterm(OV_TokenText(token), L' ');
    }
    value_.text(out);
}

// Tests low first, and high only when the selector is at least low.
bool OV_ToCase::execute(OV_CodeImp& unit, ExecFrame& frame) {
    enum class ToStage : std::int32_t { Fresh = ExecFrame::kFresh, LowStarted = kOperandStarted, AwaitingHigh };
    if (StageOf<ToStage>(frame) != ToStage::AwaitingHigh) {
        if (!RunOperandChecked(unit, frame, low_)) return false;
        CompareSelector(unit, BinaryOp::Ge);
        if (unit.failed() || !ClauseMatched(unit)) return FinishStatement(unit, frame);
        SetStage(frame, ToStage::AwaitingHigh);
        if (!StartChecked(unit, high_)) return false;
    }
    CompareSelector(unit, BinaryOp::Le);
    return FinishStatement(unit, frame);
}

void OV_ToCase::text(OV_WStrBuf& out) const {
    low_.text(out);
    high_.text(out.append(L" To "));
}

OV_Stmt* OV_CaseJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    if (!endSeen) return ParseCase(parser);
    return parser.accept(Token::Select) ? parser.make<OV_SelectEndStmt>(*this, Token::Select) : nullptr;
}

// The stage counts the clauses, and ends past them as runallwith leaves it: one of them matched when argdone refused
// to go on. Case Else has none, and always matches.
bool OV_CaseJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kFresh) return OV_JumpStmt::execute(unit, frame);
    if (IsHandedOver(frame)) frame.stage = ExecFrame::kFresh;
    if (!clauses_.runallwith(unit, frame)) return false;

    const std::int32_t stoppedAtNextCase = clauses_.firstownstage();
    if (!clauses_.empty() && frame.stage != clauses_.refusedstage()) return passon(unit, frame, stoppedAtNextCase);

    unit.valuestack().popn(kSelectValues);
    frame.stage = ExecFrame::kFinished;
    return inline_ ? inline_->start(unit) : NothingPending(unit);
}

bool OV_CaseJumpStmt::passon(OV_CodeImp& unit, ExecFrame& frame, std::int32_t stoppedStage) const {
    if (!MoveToLine(unit, frame, *this, target(), stoppedStage)) return false;
    if (OV_JumpStmt* next = JumpIntoCurrentLine(unit)) return HandAlongChain(unit, frame, *next);
    unit.valuestack().popn(kSelectValues);
    return FinishStatement(unit, frame);
}

bool OV_CaseJumpStmt::argdone(OV_CodeImp& unit, ExecFrame&) { return !ClauseMatched(unit); }

void OV_CaseJumpStmt::checklabels() const {
    if (inline_) inline_->checklabels();
}

void OV_CaseJumpStmt::text(OV_WStrBuf& out) const {
    out.appendterm(getname(), L' ');
    if (clauses_.empty()) out.append(L"Else");
    clauses_.unparse(out, L", ");
    if (inline_) inline_->text(out.append(L": "));
}
