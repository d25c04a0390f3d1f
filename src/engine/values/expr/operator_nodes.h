// Operators as nodes. They do no arithmetic: they hand their code to the operand's value, whose class decides.
//
// Beside the general nodes of a postfix list there are quick forms for the commonest shapes, a unary operator on a
// variable and a binary operator on variables and constants, which read their operands in place.
#pragma once

#include "engine/values/expr/expr.h"
#include "engine/values/operator_table.h"

class OV_AdicOp : public OV_Op {
public:
    // Larger binds tighter.
    virtual int precedence() const = 0;
};

class OV_DyAdicOp final : public OV_AdicOp {
public:
    explicit OV_DyAdicOp(const DyAdicOpDesc& row) : row_(row) {}
    const DyAdicOpDesc& row() const { return row_; }
    BinaryOp opcode() const { return row_.code; }

    int precedence() const override { return row_.precedence; }
    Token token() const override { return row_.token; }
    NodeKind nodekind() const override { return NodeKind::Binary; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    const DyAdicOpDesc& row_;
};

// How a string function such as Chr was written.
enum class UnaryForm : int { Dollar = -1, Plain = 0, AsVariant = 1 };

class OV_MonAdicOp : public OV_AdicOp {
public:
    OV_MonAdicOp(const MonAdicOpDesc& row, UnaryForm form)
        : row_(row), form_(form), type_(form == UnaryForm::AsVariant ? TypeId::Variant : row.result.resolvealias()) {}
    const MonAdicOpDesc& row() const { return row_; }
    UnaryOp opcode() const { return row_.code; }
    UnaryForm form() const { return form_; }
    // Whether the operand is written in parentheses, as that of Len is.
    bool isfunction() const { return row_.precedence == kFunctionPrecedence; }

    int precedence() const final { return row_.precedence; }
    Token token() const final { return row_.token; }
    NodeKind nodekind() const override { return NodeKind::Unary; }
    TypeId gettype() const final { return type_; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    bool hasowntype() const;

    const MonAdicOpDesc& row_;
    UnaryForm form_;
    TypeId type_;
};

// Unlike the general form, whose result is a Variant, this one yields a value of the operator's own type.
class OV_QuickMonAdicOp final : public OV_MonAdicOp {
public:
    OV_QuickMonAdicOp(const OV_MonAdicOp& op, OV_Var* variable)
        : OV_MonAdicOp(op.row(), op.form()), variable_(variable) {}
    OV_Var* variable() const { return variable_; }

    NodeKind nodekind() const override { return NodeKind::Operand; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Var* variable_;
};

// Follows the left operand of AndAlso or OrElse. When that operand decides, it is given again in place of the right
// one, and the list goes on at the operator.
class OV_ShortcircuitOp final : public OV_Op {
public:
    explicit OV_ShortcircuitOp(bool continueWhen) : continueWhen_(continueWhen) {}
    bool continuewhen() const { return continueWhen_; }
    // The operator's position in the list.
    std::int32_t target() const { return target_; }
    void settarget(std::int32_t position) { target_ = position; }

    void shortcircuit(OV_CodeImp& unit, std::int32_t& next) const;

    NodeKind nodekind() const override { return NodeKind::Unary; }
    bool start(OV_CodeImp& unit) override { return true; }
    void text(OV_WStrBuf& out) const override {}

private:
    bool continueWhen_;
    std::int32_t target_ = 0;
};

// A constant or a plain variable, read where it is. Exactly one of the two is set.
struct DirectOperand {
    OV_Value* constant = nullptr;
    OV_Var* variable = nullptr;

    // Neither is set when the expression is anything else.
    static DirectOperand of(OV_Expr& expression);
    explicit operator bool() const { return constant || variable; }

    OV_Value* value(OV_CodeImp& unit) const;
    TypeId type() const;
    void text(OV_WStrBuf& out) const;
};

// A whole expression "left op right" on direct operands, at least one of them a variable.
class OV_DyAdicVtExpr final : public OV_VtExpr {
public:
    OV_DyAdicVtExpr(TypeId type, BinaryOp op, DirectOperand left, DirectOperand right)
        : OV_VtExpr(type), op_(op), left_(left), right_(right) {}
    BinaryOp opcode() const { return op_; }
    const DirectOperand& left() const { return left_; }
    const DirectOperand& right() const { return right_; }
    TypeId lefttype() const { return left_.type(); }
    TypeId righttype() const { return right_.type(); }

    bool start(OV_CodeImp& unit) override;
    OV_Instr* makeassign(OV_Parse& parser, const QuickTarget& target) override;
    bool canevalbool() const override { return IsComparison(op_) && lefttype() == righttype(); }
    bool evalbool(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    BinaryOp op_;
    DirectOperand left_;
    DirectOperand right_;
};

using OV_ADyAdicVtExpr = OV_DyAdicVtExpr; // constant op variable
using OV_BDyAdicVtExpr = OV_DyAdicVtExpr; // variable op constant
using OV_CDyAdicVtExpr = OV_DyAdicVtExpr; // variable op variable
