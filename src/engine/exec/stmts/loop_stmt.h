// While and Do loops. The last line of a loop jumps back to the first, which tests again.
#pragma once

#include "engine/exec/stmts/condition.h"

// While <condition>
class OV_WhileJumpStmt : public Conditional<OV_JumpStmt> {
public:
    using Conditional::Conditional;
    static OV_Stmt* parse(OV_Parse& parser);

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token exitkeyword() const override { return Token::While; }
    Token token() const override { return Token::While; }
    void text(OV_WStrBuf& out) const override;
};

// The value that a condition must have for its loop to go on.
enum class LoopMode : bool { Until = false, While = true };

// Do
class OV_DoJumpStmt : public OV_JumpStmt {
public:
    static OV_Stmt* parse(OV_Parse& parser);

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp&, ExecFrame&) override { return true; }
    Token exitkeyword() const override { return Token::Do; }
    Token token() const override { return Token::Do; }
};

// Do While|Until <condition>
class OV_CondDoJumpStmt : public Conditional<OV_DoJumpStmt> {
public:
    OV_CondDoJumpStmt(OV_Expr& condition, LoopMode mode) : Conditional(condition), mode_(mode) {}
    LoopMode mode() const { return mode_; }

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    LoopMode mode_;
};

// Loop, Wend or End While, as `first` says.
class OV_LoopEndStmt : public OV_EndStmt {
public:
    OV_LoopEndStmt(OV_JumpStmt& opener, Token first) : OV_EndStmt(opener, opener.token()), first_(first) {}

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    Token token() const override { return first_; }

private:
    Token first_;
};

using OV_WEndStmt = OV_LoopEndStmt;
using OV_WhileEndStmt = OV_LoopEndStmt;

// Loop While|Until <condition>
class OV_CondLoopEndStmt : public Conditional<OV_LoopEndStmt> {
public:
    OV_CondLoopEndStmt(OV_Expr& condition, OV_JumpStmt& opener, LoopMode mode)
        : Conditional(condition, opener, Token::Loop), mode_(mode) {}
    LoopMode mode() const { return mode_; }

    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    LoopMode mode_;
};

using OV_QuickWhileJumpStmt = QuickCondition<OV_WhileJumpStmt>;
using OV_QuickCondDoJumpStmt = QuickCondition<OV_CondDoJumpStmt>;
using OV_QuickCondLoopEndStmt = QuickCondition<OV_CondLoopEndStmt>;
