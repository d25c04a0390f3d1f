#pragma once

#include "engine/types/proc/stmt.h"
#include "engine/values/expr/expr.h"

// SendKeys <keys> ["," <wait>]
class OV_SendkeysInstr final : public OV_Instr {
public:
    OV_SendkeysInstr(CodeArena& arena, const ExprList& operands) : operands_(arena, operands) {}
    static OV_Instr* parseinstr(OV_Parse& parser);

    Token token() const override { return Token::SendKeys; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void unparseargs(OV_WStrBuf& out) const override { operands_.unparse(out, L", "); }

private:
    FrozenExprs operands_;
};
