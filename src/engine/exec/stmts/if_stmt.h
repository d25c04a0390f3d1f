// If, as a block and on a single line.
#pragma once

#include "engine/exec/stmts/condition.h"

// If <condition> Then
class OV_IfJumpStmt : public Conditional<OV_JumpStmt> {
public:
    using Conditional::Conditional;
    // Gives an OV_IfInstr when the line goes on after Then.
    static OV_Stmt* parse(OV_Parse& parser);

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::If; }
    void text(OV_WStrBuf& out) const override;
};

// ElseIf <condition> Then
class OV_ElseIfJumpStmt : public OV_IfJumpStmt {
public:
    using OV_IfJumpStmt::OV_IfJumpStmt;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::ElseIf; }
};

class OV_ElseJumpStmt final : public OV_JumpStmt {
public:
    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    Token token() const override { return Token::Else; }
};

using OV_IfEndStmt = OV_EndStmt;

// If <condition> Then <instructions> [Else <instructions>]
class OV_IfInstr : public Conditional<OV_Instr> {
public:
    OV_IfInstr(OV_Expr& condition, OV_Instr* thenPart, OV_Instr* elsePart)
        : Conditional(condition), then_(thenPart), else_(elsePart) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    // Either may be null.
    OV_Instr* thenpart() const { return then_; }
    OV_Instr* elsepart() const { return else_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void checklabels() const override;
    Token token() const override { return Token::If; }
    void unparseargs(OV_WStrBuf& out) const override;

private:
    OV_Instr* then_;
    OV_Instr* else_;
};

using OV_QuickIfJumpStmt = QuickCondition<OV_IfJumpStmt>;
using OV_QuickElseIfJumpStmt = QuickCondition<OV_ElseIfJumpStmt>;
using OV_QuickIfInstr = QuickCondition<OV_IfInstr>;
