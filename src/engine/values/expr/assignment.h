// Assignment statements, and the initialisers of declarations.
#pragma once

#include "engine/values/expr/expr.h"

// The value is evaluated first; the target then stores it. The kind of assignment is the target's access.
class OV_AssignOp final : public OV_Op {
public:
    OV_AssignOp(OV_Op* target, OV_Expr* value) : target_(target), value_(value) {}
    OV_Op* target() const { return target_; }
    OV_Expr* value() const { return value_; }

    NodeKind nodekind() const override { return NodeKind::Binary; }
    TypeId gettypeinfo(bool forSet) const override { return target_->gettypeinfo(forSet); }
    OV_Instr* makeassigninstr(OV_Parse& parser, OV_Instr& general) override;
    bool start(OV_CodeImp& unit) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    void appendinplace(OV_Parse& parser);

    OV_Op* target_;
    OV_Expr* value_;
    // What the statement said, when it runs as another form that does the same.
    OV_Expr* written_ = nullptr;
};

OV_Op* OV_NewAssignOp(OV_Parse& parser, OV_Op* target, OV_Expr* value);

// A declared variable without an initialiser. It runs each time the declaration does.
class OV_Construct : public OV_ {
public:
    explicit OV_Construct(OV_Var* variable) : variable_(variable) {}
    OV_Var* variable() const { return variable_; }
    // Whether running it would do nothing.
    virtual bool isempty() const;

    bool start(OV_CodeImp& unit) final;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Var* variable_;
};

// Dim x As T = value
class OV_ValueConstruct : public OV_Construct {
public:
    OV_ValueConstruct(OV_Var* variable, OV_Expr* value) : OV_Construct(variable), value_(value) {}
    OV_Expr* value() const { return value_; }

    bool isempty() const final { return false; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const final;

private:
    OV_Expr* value_;
};

// Dim x As New T(arguments). The creation is what OV_Parse::parsenew made with the variable as its target.
class OV_NewConstruct final : public OV_ValueConstruct {
public:
    OV_NewConstruct(OV_Var* variable, OV_Expr* creation);
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

private:
    bool storesItself_;
};
