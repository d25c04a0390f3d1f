// The general expression: operands and operators in postfix order, run one after the other.
#pragma once

#include "engine/values/expr/expr.h"

#include <span>

class OV_ShortcircuitOp;

class OV_OpsVtExpr final : public OV_VtExpr {
public:
    // An AndAlso or OrElse needs its OV_ShortcircuitOp in the list.
    OV_OpsVtExpr(CodeArena& arena, TypeId type, std::span<OV_Op* const> nodes);
    const OV_IdxsImp<OV_Op>& nodes() const { return nodes_; }

    bool start(OV_CodeImp& unit) override { return OV_::start(unit); }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;
    OV_Instr* makeassign(OV_Parse& parser, const QuickTarget& target) override;
    bool catappendto(const OV_Var& target, Access access) const override;
    ExprList getoperands(bool includeFirst) const override;

private:
    OV_Expr* appendedpart(OV_Parse& parser, const OV_Var& target) const;

    OV_IdxsImp<OV_Op> nodes_;
    std::span<OV_ShortcircuitOp*> jumps_; // by position; empty when the list has none
};

// The smallest node that stands for a checked and folded list.
OV_Expr* OV_MakeExprNode(OV_Parse& parser, const PtrArray<OV_Op>& nodes, TypeId type);
