// Select Case. While the clauses are tested, a result slot and the selector lie on the value stack; both are
// gone before a body runs, so leaving one needs no clean-up.
#pragma once

#include "engine/core/containers.h"
#include "engine/types/proc/stmt.h"
#include "engine/core/operators.h"

class OV_Expr;

// Select Case <selector>
class OV_SelectJumpStmt final : public OV_JumpStmt {
public:
    explicit OV_SelectJumpStmt(OV_Expr& selector) : selector_(selector) {}
    static OV_Stmt* parse(OV_Parse& parser);

    OV_Expr& selector() const { return selector_; }

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return Token::Select; }
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr& selector_;
};

// A clause: it leaves its verdict in the result slot.
class OV_Case : public OV_ {};

// [Is <comparison>] <value>
class OV_IsCase final : public OV_Case {
public:
    OV_IsCase(OV_Expr& value, BinaryOp comparison) : value_(value), comparison_(comparison) {}
    OV_Expr& value() const { return value_; }
    BinaryOp comparison() const { return comparison_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr& value_;
    BinaryOp comparison_;
};

// <low> To <high>
class OV_ToCase final : public OV_Case {
public:
    OV_ToCase(OV_Expr& low, OV_Expr& high) : low_(low), high_(high) {}
    OV_Expr& low() const { return low_; }
    OV_Expr& high() const { return high_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr& low_;
    OV_Expr& high_;
};

// Case <clause> [, <clause>]... [: <instructions>]
class OV_CaseJumpStmt final : public OV_JumpStmt {
public:
    OV_CaseJumpStmt(CodeArena& arena, const PtrArray<OV_Case>& clauses, OV_Instr* inlineStatement)
        : clauses_(arena, clauses), inline_(inlineStatement) {}

    // Empty for Case Else.
    const OV_IdxsImp<OV_Case>& clauses() const { return clauses_; }
    OV_Instr* inlinestatement() const { return inline_; }

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    bool argdone(OV_CodeImp& unit, ExecFrame& frame) override;
    void checklabels() const override;
    Token token() const override { return Token::Case; }
    void text(OV_WStrBuf& out) const override;

private:
    bool passon(OV_CodeImp& unit, ExecFrame& frame, std::int32_t stoppedStage) const;

    OV_IdxsImp<OV_Case> clauses_;
    OV_Instr* inline_;
};

using OV_SelectEndStmt = OV_EndStmt;
