// The operands that have a syntax of their own, and those through which ReDim, Erase and Dialog do their work.
#pragma once

#include "engine/values/expr/operands.h"

class OV_RecElem;

// New T, for a COM class.
class OV_NewFactorOp : public OV_FactorOp {
public:
    explicit OV_NewFactorOp(TypeId type) : type_(type) {}
    TypeId gettype() const final { return type_; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const final;

private:
    TypeId type_;
};

// New T, for a class module.
class OV_MacroNewFactorOp final : public OV_NewFactorOp {
public:
    OV_MacroNewFactorOp(TypeId type, OV_Macro* module) : OV_NewFactorOp(type), module_(module) {}
    OV_Macro* module() const { return module_; }
    bool start(OV_CodeImp& unit) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void leave(OV_CodeImp& unit, const ExecFrame& frame) override;

private:
    OV_Macro* module_;
};

// New T(arguments), for a .NET type. With a target variable the object goes there and nothing is pushed.
class OV_ConstructNewFactorOp final : public OV_NewFactorOp {
public:
    OV_ConstructNewFactorOp(CodeArena& arena, TypeId type, OV_Var* target, const ExprList& arguments)
        : OV_NewFactorOp(type), target_(target), arguments_(arena, arguments) {}
    OV_Var* target() const { return target_; }
    const FrozenExprs& arguments() const { return arguments_; }
    bool start(OV_CodeImp& unit) override;

private:
    OV_Var* target_;
    FrozenExprs arguments_;
};

OV_Op* OV_NewNewFactorOp(OV_Parse& parser, TypeId type);

// AddressOf [object.]procedure
class OV_AddressofFactorOp final : public OV_FactorOp {
public:
    OV_AddressofFactorOp(OV_Expr* object, OV_Block* procedure) : object_(object), procedure_(procedure) {}
    OV_Expr* object() const { return object_; }
    OV_Block* procedure() const { return procedure_; }

    TypeId gettype() const override { return TypeId::Object; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr* object_;
    OV_Block* procedure_;
};

// GetType(T)
class OV_GettypeFactorOp final : public OV_FactorOp {
public:
    explicit OV_GettypeFactorOp(TypeId operand) : operand_(operand) {}
    TypeId operand() const { return operand_; }

    TypeId gettype() const override { return kSystemType; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    static constexpr TypeId kSystemType{TypeKind::NetClass, 1};
    TypeId operand_;
};

// TypeOf operand Is T
class OV_TypeofFactorOp final : public OV_FactorOp {
public:
    OV_TypeofFactorOp(OV_Expr* operand, TypeId tested) : operand_(operand), tested_(tested) {}
    OV_Expr* operand() const { return operand_; }
    TypeId testedtype() const { return tested_; }

    TypeId gettype() const override { return TypeId::Boolean; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr* operand_;
    TypeId tested_;
};

// CType(operand, T), DirectCast and TryCast
class OV_CastFactorOp final : public OV_FactorOp {
public:
    OV_CastFactorOp(OV_Tokentype word, OV_Expr* operand, TypeId type) : word_(word), operand_(operand), type_(type) {}
    OV_Expr* operand() const { return operand_; }

    OV_Tokentype token() const override { return word_; }
    TypeId gettype() const override { return type_; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Tokentype word_;
    OV_Expr* operand_;
    TypeId type_;
};

// A list of values as an array from 0, whatever Option Base says: the arguments of a ParamArray.
class OV_ArrayFactorOp : public OV_FactorOp {
public:
    OV_ArrayFactorOp(CodeArena& arena, const ExprList& elements, TypeId type)
        : elements_(arena, elements), type_(type) {}
    const FrozenExprs& elements() const { return elements_; }

    TypeId gettype() const final { return type_; }
    bool start(OV_CodeImp& unit) final;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) final;
    void text(OV_WStrBuf& out) const override { elements_.unparse(out, L", "); }

private:
    FrozenExprs elements_;
    TypeId type_;
};

// { a, b, c }
class OV_ArrayExpr final : public OV_ArrayFactorOp {
public:
    using OV_ArrayFactorOp::OV_ArrayFactorOp;
    void text(OV_WStrBuf& out) const override;
};

OV_Op* OV_NewArrayExpr(OV_Parse& parser, const ExprList& elements, TypeId type);

// One item of a ReDim. `bounds` holds a lower and an upper bound for each dimension; `element` may be no type.
class OV_RedimFactorOp final : public OV_FactorOp {
public:
    OV_RedimFactorOp(CodeArena& arena, OV_Expr* array, const ExprList& bounds, bool preserve, TypeId element)
        : array_(array), bounds_(arena, bounds), preserve_(preserve), element_(element) {}
    OV_Expr* array() const { return array_; }
    const FrozenExprs& bounds() const { return bounds_; }
    bool preserves() const { return preserve_; }
    TypeId elementtype() const { return element_; }

    bool start(OV_CodeImp& unit) override { return OV_StartResumable(*this, unit); }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Expr* array_;
    FrozenExprs bounds_;
    bool preserve_;
    TypeId element_;
};

// An expression as a statement: its value is dropped.
class OV_DropFactorOp : public OV_FactorOp {
public:
    explicit OV_DropFactorOp(OV_Expr* operand) : operand_(operand) {}
    OV_Expr* operand() const { return operand_; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const final { operand_->text(out); }

private:
    OV_Expr* operand_;
};

// One item of an Erase.
class OV_EraseFactorOp final : public OV_DropFactorOp {
public:
    using OV_DropFactorOp::OV_DropFactorOp;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
};

// Dialog(variable[, default button])
class OV_DialogFactorOp final : public OV_AccessFactorOp {
public:
    OV_DialogFactorOp(OV_Var* dialog, OV_Expr* defaultButton, Access access)
        : OV_AccessFactorOp(access), dialog_(dialog), defaultButton_(defaultButton) {}
    OV_Var* dialog() const { return dialog_; }
    OV_Expr* defaultbutton() const { return defaultButton_; }

    TypeId gettype() const override { return getaccess() == Access::Read ? TypeId::Int16 : TypeId{}; }
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Var* dialog_;
    OV_Expr* defaultButton_;
};

// The new, empty `array` receives the top `count` values, which are popped.
void OV_FillArray(OV_CodeImp& unit, OV_Value& array, std::int32_t count);
