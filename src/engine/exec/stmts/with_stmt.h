// With blocks. The object stays on the value stack for the whole block; the call frame keeps, for each one it
// holds, the index of the With line, so that a leading dot finds its own object however the block was entered.
#pragma once

#include "engine/types/proc/stmt.h"

class OV_Expr;

// With <object>
class OV_WithJumpStmt final : public OV_JumpStmt {
public:
    OV_WithJumpStmt(OV_Expr& object, int depth) : object_(object), depth_(depth) {}
    static OV_Stmt* parse(OV_Parse& parser);

    OV_Expr& object() const { return object_; }

    OV_Stmt* parseclose(OV_Parse& parser, bool endSeen) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    int withdepth(Direction direction) const override { return direction == Direction::Forward ? depth_ : depth_ - 1; }
    TypeId withtype() const override;
    Token token() const override { return Token::With; }
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr& object_;
    int depth_;
};

class OV_WithEndStmt final : public OV_EndStmt {
public:
    OV_WithEndStmt(OV_WithJumpStmt& opener, int depth) : OV_EndStmt(opener, Token::With), depth_(depth) {}

    bool start(OV_CodeImp& unit) override;
    int withdepth(Direction direction) const override { return direction == Direction::Forward ? depth_ - 1 : depth_; }

private:
    int depth_;
};
