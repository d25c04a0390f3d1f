// What every compiled expression can do.
//
// An expression is one node, or a postfix list of OV_Op nodes. Running it leaves exactly one value on the value stack:
// an operand pushes, a unary operator replaces the top value, a binary operator replaces the top two. An assignment
// target runs like any operand, but finds the value to store on top of the stack and consumes it.
//
// Trees are read-only once parsed. All progress lives in exec frames and on the value stack, so one tree serves any
// number of recursive calls at once.
#pragma once

#include "engine/core/containers.h"
#include "engine/core/object.h"
#include "engine/core/type_id.h"
#include "engine/core/operators.h"

class OV_Expr;
class OV_Instr;
class OV_Parse;
class OV_Var;
struct QuickTarget;

using ExprList = PtrArray<OV_Expr>;
using FrozenExprs = OV_IdxsImp<OV_Expr>;

// What evaluating an expression yields.
enum class Yields : int { Constant = -1, Storage = 0, Temporary = 1 };

// How a node of a postfix list changes the value stack.
enum class NodeKind : int { Unary = 0, Binary = 1, Operand = 2 };

// Whether "(x)" counts as the variable x.
enum class Parens : bool { Opaque, Transparent };

class OV_Expr : public OV_ {
public:
    // The parameter that an argument is meant for, when earlier ones were skipped; otherwise -1.
    virtual int argposition() const { return -1; }
    // A named argument answers getname() with its name.
    virtual bool isnamedarg() const { return false; }
    virtual Yields evalkind() const { return Yields::Temporary; }

    // Tests the expression as a condition without touching the value stack; only when canevalbool().
    virtual bool canevalbool() const { return false; }
    virtual bool evalbool(OV_CodeImp& unit) { return false; }

    // The variable (or named constant) when the expression is nothing else.
    virtual OV_Var* getvar(Parens parens) const { return nullptr; }

    // Tells a node that would yield a copy of a variable that the variable itself is wanted.
    virtual void keepreference() {}

    // The instruction that assigns this expression to a variable.
    virtual OV_Instr* makeassign(OV_Parse& parser, const QuickTarget& target);
    // Whether assigning this expression to `target` may be done by appending getoperands() to it one by one.
    virtual bool catappendto(const OV_Var& target, Access access) const { return false; }
    // The operands of the chain "a op b op c".
    virtual ExprList getoperands(bool includeFirst) const { return {}; }
};

class OV_Op : public OV_Expr {
public:
    virtual NodeKind nodekind() const = 0;

    // How the node is used.
    virtual Access getaccess() const { return gettype() ? Access::Read : Access::Call; }
    virtual void setaccess(Access access) {}
    // The type that a Let (or, with `forSet`, a Set) of this node requires; no type when there can be none.
    virtual TypeId gettypeinfo(bool forSet) const { return gettype().classtypeid(forSet); }

    // The quick instruction that an assignment stands for; `general` when there is none.
    virtual OV_Instr* makeassigninstr(OV_Parse& parser, OV_Instr& general) { return &general; }
    // The array variable of "a(i)" with a constant or variable i, which is put in `index`.
    virtual OV_Var* getindexvar(OV_Expr*& index) const { return nullptr; }
    // The member that a late-bound node calls; empty for the default member or a constructor.
    virtual std::wstring_view membername() const { return {}; }
};

// An operand.
class OV_FactorOp : public OV_Op {
public:
    NodeKind nodekind() const final { return NodeKind::Operand; }
};

// An expression whose type was worked out by the parser. On its own it is the empty expression, which yields the
// type's default value, or Missing when it has no type.
class OV_VtExpr : public OV_Expr {
public:
    explicit OV_VtExpr(TypeId type = {}) : type_(type) {}

    TypeId gettype() const final { return type_; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    TypeId type_;
};

// An expression made of a single node.
class OV_OpExpr final : public OV_Expr {
public:
    explicit OV_OpExpr(OV_Op* node) : node_(node) {}
    OV_Op* node() const { return node_; }

    TypeId gettype() const override { return node_->gettype(); }
    bool start(OV_CodeImp& unit) override { return node_->start(unit); }
    void text(OV_WStrBuf& out) const override { node_->text(out); }

private:
    OV_Op* node_;
};

OV_Expr* OV_NewVtExpr(OV_Parse& parser, TypeId type);
// The empty expression for a null node.
OV_Expr* OV_NewOpExpr(OV_Parse& parser, OV_Op* node);

// For a node that evaluates one operand and then acts on it: starts the operand on the node's first execution. False
// while the operand waits.
// The node's own stages begin after kOperandStarted.
inline constexpr std::int32_t kOperandStarted = 1;
[[nodiscard]] inline bool OV_RunOperand(OV_CodeImp& unit, ExecFrame& frame, OV_& operand) {
    if (frame.stage != ExecFrame::kFresh) return true;
    frame.stage = kOperandStarted;
    return operand.start(unit);
}
