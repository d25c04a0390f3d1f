// The quick forms of an assignment to a variable. They read constants and variables where they lie and write
// the target directly, mostly with no frame and nothing on the value stack. The expression nodes choose the
// form, through the functions at the end; the general instruction stays behind it for the source text.
#pragma once

#include "engine/core/containers.h"
#include "engine/types/proc/stmt.h"
#include "engine/core/operators.h"

class OV_Expr;
class OV_Var;

class OV_QuickInstr : public OV_Instr {
public:
    explicit OV_QuickInstr(OV_Instr& replaced) : replaced_(replaced) {}
    // The general instruction, normally an OV_AssignInstr.
    OV_Instr& replaced() const { return replaced_; }

    void checklabels() const override { replaced_.checklabels(); }
    void unparsekeyword(OV_WStrBuf& out) const override { replaced_.unparsekeyword(out); }
    void unparseargs(OV_WStrBuf& out) const override { replaced_.unparseargs(out); }

private:
    OV_Instr& replaced_;
};

// What every quick assignment is made from.
struct QuickTarget {
    OV_Instr& replaced;
    OV_Var& variable;
    Access access;
};

class OV_AssignQuickInstr : public OV_QuickInstr {
public:
    explicit OV_AssignQuickInstr(const QuickTarget& target)
        : OV_QuickInstr(target.replaced), target_(target.variable), access_(target.access) {}
    OV_Var& target() const { return target_; }
    Access access() const { return access_; }

private:
    OV_Var& target_;
    Access access_;
};

// x = <expression>
class OV_ExprAssignQuickInstr : public OV_AssignQuickInstr {
public:
    OV_ExprAssignQuickInstr(const QuickTarget& target, OV_Expr& source)
        : OV_AssignQuickInstr(target), source_(source) {}
    OV_Expr& source() const { return source_; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

private:
    OV_Expr& source_;
};

// x = x & a & b, or x &= a & b: the pieces, all constants and variables, are appended in place.
class OV_CatAssignQuickInstr final : public OV_ExprAssignQuickInstr {
public:
    struct Piece {
        OV_Value* constant;
        OV_Var* variable; // when there is no constant
    };

    OV_CatAssignQuickInstr(const QuickTarget& target, OV_Expr& source, std::span<const Piece> pieces)
        : OV_ExprAssignQuickInstr(target, source), pieces_(pieces) {}
    std::span<const Piece> pieces() const { return pieces_; }
    bool start(OV_CodeImp& unit) override;

private:
    bool canappend(OV_CodeImp& unit, OV_Value& target) const;

    std::span<const Piece> pieces_;
};

// In the templates below an operand is an OV_Value, for a constant, or an OV_Var.

// x = a
template <class Source> class OperandAssignQuickInstr final : public OV_AssignQuickInstr {
public:
    OperandAssignQuickInstr(const QuickTarget& target, Source& source) : OV_AssignQuickInstr(target), source_(source) {}
    Source& source() const { return source_; }
    bool start(OV_CodeImp& unit) override;

private:
    Source& source_;
};

using OV_ValueAssignQuickInstr = OperandAssignQuickInstr<OV_Value>;
using OV_VarAssignQuickInstr = OperandAssignQuickInstr<OV_Var>;

// x = <operator> a
class OV_MonAdicAssignQuickInstr final : public OV_AssignQuickInstr {
public:
    OV_MonAdicAssignQuickInstr(const QuickTarget& target, UnaryOp op, OV_Var& operand)
        : OV_AssignQuickInstr(target), op_(op), operand_(operand) {}
    UnaryOp op() const { return op_; }
    OV_Var& operand() const { return operand_; }
    bool start(OV_CodeImp& unit) override;

private:
    UnaryOp op_;
    OV_Var& operand_;
};

// x = a <operator> b
template <class Left, class Right> class DyAdicAssignQuickInstr : public OV_AssignQuickInstr {
public:
    DyAdicAssignQuickInstr(const QuickTarget& target, BinaryOp op, Left& left, Right& right, TypeId resultType)
        : OV_AssignQuickInstr(target), op_(op), resultType_(resultType), left_(left), right_(right) {}
    BinaryOp op() const { return op_; }
    TypeId resulttype() const { return resultType_; }
    Left& left() const { return left_; }
    Right& right() const { return right_; }
    bool start(OV_CodeImp& unit) override;

protected:
    bool assignthroughtemporary(OV_CodeImp& unit) const;

private:
    BinaryOp op_;
    TypeId resultType_;
    Left& left_;
    Right& right_;
};

// The same when the result's type is not the target's.
template <class Left, class Right> class DiffDyAdicAssignQuickInstr final : public DyAdicAssignQuickInstr<Left, Right> {
public:
    using DyAdicAssignQuickInstr<Left, Right>::DyAdicAssignQuickInstr;
    bool start(OV_CodeImp& unit) override { return this->assignthroughtemporary(unit); }
};

using OV_ADyAdicAssignQuickInstr = DyAdicAssignQuickInstr<OV_Value, OV_Var>;
using OV_BDyAdicAssignQuickInstr = DyAdicAssignQuickInstr<OV_Var, OV_Value>;
using OV_CDyAdicAssignQuickInstr = DyAdicAssignQuickInstr<OV_Var, OV_Var>;
using OV_DiffADyAdicAssignQuickInstr = DiffDyAdicAssignQuickInstr<OV_Value, OV_Var>;
using OV_DiffBDyAdicAssignQuickInstr = DiffDyAdicAssignQuickInstr<OV_Var, OV_Value>;
using OV_DiffCDyAdicAssignQuickInstr = DiffDyAdicAssignQuickInstr<OV_Var, OV_Var>;

// x(i) = a
template <class Index, class Source> class VarIndex1AssignQuickInstr final : public OV_AssignQuickInstr {
public:
    VarIndex1AssignQuickInstr(const QuickTarget& target, Index& index, Source& source)
        : OV_AssignQuickInstr(target), index_(index), source_(source) {}
    Index& index() const { return index_; }
    Source& source() const { return source_; }
    bool start(OV_CodeImp& unit) override;

private:
    Index& index_;
    Source& source_;
};

using OV_AVarIndex1AssignQuickInstr = VarIndex1AssignQuickInstr<OV_Value, OV_Value>;
using OV_BVarIndex1AssignQuickInstr = VarIndex1AssignQuickInstr<OV_Value, OV_Var>;
using OV_CVarIndex1AssignQuickInstr = VarIndex1AssignQuickInstr<OV_Var, OV_Value>;
using OV_DVarIndex1AssignQuickInstr = VarIndex1AssignQuickInstr<OV_Var, OV_Var>;

// Appends in place where OV_Expr::catappendto allows it.
OV_Instr* MakeExprAssign(CodeArena& arena, const QuickTarget& target, OV_Expr& source);
// These exist for the combinations of operands that are named above.
template <class Source> OV_Instr* MakeOperandAssign(CodeArena& arena, const QuickTarget& target, Source& source);
OV_Instr* MakeMonadicAssign(CodeArena& arena, const QuickTarget& target, UnaryOp op, OV_Var& operand);
template <class Left, class Right>
OV_Instr* MakeDyadicAssign(CodeArena& arena, const QuickTarget& target, BinaryOp op, Left& left, Right& right,
                           TypeId resultType);
template <class Index, class Source>
OV_Instr* MakeIndexAssign(CodeArena& arena, const QuickTarget& target, Index& index, Source& source);
