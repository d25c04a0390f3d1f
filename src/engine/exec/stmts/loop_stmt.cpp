#include "engine/exec/stmts/loop_stmt.h"

#include "engine/exec/stmts/flow.h"
#include "engine/parser/parser.h"
#include "engine/values/expr/expr.h"

namespace {

// [While | Until]
std::optional<LoopMode> ParseLoopMode(OV_Parse& parser) {
    if (parser.accept(Token::While)) return LoopMode::While;
    if (parser.accept(Token::Until)) return LoopMode::Until;
    return std::nullopt;
}

bool GoesOn(LoopMode mode, bool verdict) { return verdict == static_cast<bool>(mode); }

void LoopConditionText(OV_WStrBuf& out, LoopMode mode, const OV_Expr& condition) {
    condition.text(out.append(mode == LoopMode::While ? L" While " : L" Until "));
}

} // namespace

OV_Stmt* OV_WhileJumpStmt::parse(OV_Parse& parser) {
    return MakeConditional<OV_WhileJumpStmt>(parser, ParseCondition(parser));
}

// End While in the .NET dialect, Wend in the others.
OV_Stmt* OV_WhileJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    if (endSeen != parser.isnet() || !parser.accept(endSeen ? Token::While : Token::Wend)) return nullptr;
    return parser.make<OV_LoopEndStmt>(*this, endSeen ? Token::End : Token::Wend);
}

// While c ... Wend (End While in .NET) and Do While c ... Loop run as if they were written
//
// Top:
//     If Not c Then GoTo AfterLoop                          ' Do Until c: If c Then GoTo AfterLoop
//     ...
//     GoTo Top                                              ' the Wend, End While or Loop line
// AfterLoop:
//
// and Do ... Loop While c tests at its Loop line instead, as "If c Then GoTo Top" (Loop Until c: If Not c). The
// condition uses the stages that TestCondition gives it; a quick one needs none.
bool OV_WhileJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    const std::optional<bool> verdict = test(unit, frame);
    if (!verdict) return false;
    if (!*verdict) jumptoend(unit);
    return FinishStatement(unit, frame);
}

void OV_WhileJumpStmt::text(OV_WStrBuf& out) const { condition().text(out.appendterm(getname(), L' ')); }

OV_Stmt* OV_DoJumpStmt::parse(OV_Parse& parser) {
    const std::optional<LoopMode> mode = ParseLoopMode(parser);
    if (!mode) return parser.make<OV_DoJumpStmt>();
    return MakeConditional<OV_CondDoJumpStmt>(parser, ParseCondition(parser), *mode);
}

OV_Stmt* OV_DoJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    if (endSeen || !parser.accept(Token::Loop)) return nullptr;
    const std::optional<LoopMode> mode = ParseLoopMode(parser);
    if (!mode) return parser.make<OV_LoopEndStmt>(*this, Token::Loop);
    return MakeConditional<OV_CondLoopEndStmt>(parser, ParseCondition(parser), *this, *mode);
}

// A loop has one condition: a second one is left on the line, as unexpected text.
OV_Stmt* OV_CondDoJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    return !endSeen && parser.accept(Token::Loop) ? parser.make<OV_LoopEndStmt>(*this, Token::Loop) : nullptr;
}

bool OV_CondDoJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    const std::optional<bool> verdict = test(unit, frame);
    if (!verdict) return false;
    if (!GoesOn(mode_, *verdict)) jumptoend(unit);
    return FinishStatement(unit, frame);
}

void OV_CondDoJumpStmt::text(OV_WStrBuf& out) const { LoopConditionText(out.append(getname()), mode_, condition()); }

bool OV_LoopEndStmt::execute(OV_CodeImp& unit, ExecFrame&) {
    unit.currentframe()->setpc(target());
    return true;
}

bool OV_CondLoopEndStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    const std::optional<bool> verdict = test(unit, frame);
    if (!verdict) return false;
    if (GoesOn(mode_, *verdict)) unit.currentframe()->setpc(target());
    return FinishStatement(unit, frame);
}

void OV_CondLoopEndStmt::text(OV_WStrBuf& out) const { LoopConditionText(out.append(getname()), mode_, condition()); }
