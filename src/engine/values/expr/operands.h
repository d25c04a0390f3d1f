// Operands that stand for data: constants, variables, parenthesised expressions, array elements and member chains.
// Constants and variables push the value object they already have; nothing is copied.
#pragma once

#include "engine/values/expr/expr.h"

#include <memory>

// A constant. Whatever its class, constvalue() is all there is to know about it.
class OV_ConstFactorOp : public OV_FactorOp {
public:
    Yields evalkind() const final { return Yields::Constant; }
    Access getaccess() const final { return Access::Constant; }
};

// The constant of the VARIANT's own type; null for a VARTYPE that no constant can have.
OV_Op* OV_NewConstFactorOp(OV_Parse& parser, const VARIANT& value);
// A constant of type Variant (Object in .NET).
OV_Op* OV_NewVariantFactorOp(OV_Parse& parser, const VARIANT& value);
// The same, for a constant that outlives every module.
std::unique_ptr<OV_Op> OV_NewExtVariantFactorOp(const VARIANT& value);
// What stands for an argument that was left out.
OV_Op* OV_NewMissingFactorOp(OV_Parse& parser);
// The lower bound of a dimension written without one.
OV_Op* OV_NewLowerBoundFactor(OV_Parse& parser, bool useOptionBase);

// A member of an enumeration. `element` is any symbol with a constant value.
class OV_EnumelemNumFactorOp : public OV_ConstFactorOp {
public:
    explicit OV_EnumelemNumFactorOp(OV_* element) : element_(element), value_(element->constvalue()) {}
    OV_* element() const { return element_; }

    TypeId gettype() const final { return element_->gettype(); }
    OV_Value* constvalue() final { return value_; }
    bool start(OV_CodeImp& unit) final;
    void text(OV_WStrBuf& out) const override { out.append(element_->getname()); }

private:
    OV_* element_;
    OV_Value* value_;
};

// Enumeration.Member
class OV_TypedEnumelemNumFactorOp final : public OV_EnumelemNumFactorOp {
public:
    OV_TypedEnumelemNumFactorOp(OV_* element, TypeId enumeration)
        : OV_EnumelemNumFactorOp(element), enumeration_(enumeration) {}
    void text(OV_WStrBuf& out) const override;

private:
    TypeId enumeration_;
};

OV_Op* OV_NewEnumelemFactorOp(OV_Parse& parser, OV_* element);
OV_Op* OV_NewTypedEnumelemFactorOp(OV_Parse& parser, OV_* element, TypeId enumeration);

// An operand that can be read or assigned to. One that was made for a call statement stays that.
class OV_AccessFactorOp : public OV_FactorOp {
public:
    explicit OV_AccessFactorOp(Access access) : access_(access) {}
    Access getaccess() const final { return access_; }
    void setaccess(Access access) final {
        if (access_ != Access::Call) access_ = access;
    }

private:
    Access access_;
};

class OV_VarFactorOp : public OV_AccessFactorOp {
public:
    OV_VarFactorOp(OV_Var* variable, Access access) : OV_AccessFactorOp(access), variable_(variable) {}
    OV_Var* variable() const { return variable_; }

    TypeId gettype() const override;
    Yields evalkind() const final;
    OV_Var* getvar(Parens) const override { return variable_; }
    OV_Value* constvalue() final;
    bool canevalbool() const override { return true; }
    bool evalbool(OV_CodeImp& unit) final;
    bool start(OV_CodeImp& unit) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Var* variable_;
};

// A whole array, written "a()".
class OV_PtrVarFactorOp final : public OV_VarFactorOp {
public:
    using OV_VarFactorOp::OV_VarFactorOp;
    TypeId gettype() const override { return OV_VarFactorOp::gettype().withrank(TypeId::kAnyRank); }
    void text(OV_WStrBuf& out) const override;
};

// A variable declared As New of a script class. Creating the object runs script code and so may have to wait, which
// rules out the forms that read a plain variable in place.
class OV_NewmacroVarFactorOp final : public OV_VarFactorOp {
public:
    OV_NewmacroVarFactorOp(OV_Var* variable, Access access, OV_Op* creation)
        : OV_VarFactorOp(variable, access), creation_(creation) {}
    OV_Var* getvar(Parens) const override { return getaccess() == Access::Set ? variable() : nullptr; }
    bool canevalbool() const override { return false; }
    bool start(OV_CodeImp& unit) override;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

private:
    OV_Op* creation_;
};

OV_Op* OV_NewVarFactorOp(OV_Parse& parser, OV_Var* variable, Access access = Access::Read);
OV_Op* OV_NewPtrVarFactorOp(OV_Parse& parser, OV_Var* variable, Access access = Access::Read);

// A nested expression as an operand.
class OV_ExprFactorOp : public OV_FactorOp {
public:
    explicit OV_ExprFactorOp(OV_Expr* expression) : expression_(expression) {}
    OV_Expr* expression() const { return expression_; }

    TypeId gettype() const final { return expression_->gettype(); }
    OV_Value* constvalue() final { return expression_->constvalue(); }
    OV_Var* getvar(Parens parens) const final {
        return parens == Parens::Transparent ? expression_->getvar(Parens::Opaque) : nullptr;
    }
    void keepreference() final { expression_->keepreference(); }
    bool canevalbool() const final { return expression_->canevalbool(); }
    bool evalbool(OV_CodeImp& unit) final { return expression_->evalbool(unit); }
    bool start(OV_CodeImp& unit) final { return expression_->start(unit); }
    void text(OV_WStrBuf& out) const override { expression_->text(out); }

private:
    OV_Expr* expression_;
};

class OV_ParenExprFactorOp final : public OV_ExprFactorOp {
public:
    using OV_ExprFactorOp::OV_ExprFactorOp;
    void text(OV_WStrBuf& out) const override;
};

OV_Op* OV_NewExprFactorOp(OV_Parse& parser, OV_Expr* expression, bool parenthesised);

// An element of any array, with any number of indexes.
class OV_IndexFactorOp final : public OV_AccessFactorOp {
public:
    OV_IndexFactorOp(CodeArena& arena, OV_Op* array, const ExprList& indexes, Access access)
        : OV_AccessFactorOp(access), array_(array), indexes_(arena, indexes) {}
    OV_Op* array() const { return array_; }
    const FrozenExprs& indexes() const { return indexes_; }

    TypeId gettype() const override { return array_->gettype().element(); }
    Yields evalkind() const override { return array_->evalkind(); }
    bool start(OV_CodeImp& unit) override { return OV_StartResumable(*this, unit); }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
    void text(OV_WStrBuf& out) const override;

private:
    OV_Op* array_;
    FrozenExprs indexes_;
};

// An element of an array variable, with one index.
class OV_VarIndex1FactorOp : public OV_AccessFactorOp {
public:
    OV_VarIndex1FactorOp(OV_Var* variable, OV_Expr* index, Access access)
        : OV_AccessFactorOp(access), variable_(variable), index_(index) {}
    OV_Var* variable() const { return variable_; }
    OV_Expr* index() const { return index_; }

    TypeId gettype() const final;
    Yields evalkind() const final { return Yields::Storage; }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) final;
    void text(OV_WStrBuf& out) const final;

protected:
    bool accesselement(OV_CodeImp& unit, std::int32_t index) const;

private:
    OV_Var* variable_;
    OV_Expr* index_;
};

// The index is a constant.
class OV_ValueVarIndex1FactorOp final : public OV_VarIndex1FactorOp {
public:
    OV_ValueVarIndex1FactorOp(OV_Var* variable, OV_Expr* index, Access access)
        : OV_VarIndex1FactorOp(variable, index, access), value_(index->constvalue()) {}
    OV_Var* getindexvar(OV_Expr*& operand) const override {
        operand = index();
        return variable();
    }
    bool start(OV_CodeImp& unit) override;

private:
    OV_Value* value_;
};

// The index is a plain variable.
class OV_VarVarIndex1FactorOp final : public OV_VarIndex1FactorOp {
public:
    OV_VarVarIndex1FactorOp(OV_Var* variable, OV_Expr* index, Access access)
        : OV_VarIndex1FactorOp(variable, index, access), indexVariable_(index->getvar(Parens::Transparent)) {}
    OV_Var* getindexvar(OV_Expr*& operand) const override {
        operand = index();
        return variable();
    }
    bool start(OV_CodeImp& unit) override;

private:
    OV_Var* indexVariable_;
};

OV_Op* OV_NewVarIndexFactorOp(OV_Parse& parser, OV_Var* variable, const ExprList& indexes, Access access);

// a.b.c: the first link pushes an object or a record, and each further one replaces it by its member.
class OV_DotFactorOp : public OV_FactorOp {
public:
    OV_DotFactorOp(CodeArena& arena, const PtrArray<OV_Op>& links) : links_(arena, links) {}
    const OV_IdxsImp<OV_Op>& links() const { return links_; }

    TypeId gettype() const final { return links_.back()->gettype(); }
    TypeId gettypeinfo(bool forSet) const final { return links_.back()->gettypeinfo(forSet); }
    Yields evalkind() const final { return links_.back()->evalkind(); }
    Access getaccess() const override { return links_.back()->getaccess(); }
    void setaccess(Access access) override { links_.back()->setaccess(access); }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override { return links_.runall(unit, frame.stage); }
    void text(OV_WStrBuf& out) const final;

private:
    OV_IdxsImp<OV_Op> links_;
};

// A chain that ends in a record field, as the target of an assignment.
class OV_ElemDotFactorOp final : public OV_DotFactorOp {
public:
    OV_ElemDotFactorOp(CodeArena& arena, const PtrArray<OV_Op>& links, Access access)
        : OV_DotFactorOp(arena, links), access_(access) {}

    Access getaccess() const override { return access_; }
    void setaccess(Access access) override {
        if (access_ != Access::Call) access_ = access;
    }
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;

private:
    Access access_;
};
