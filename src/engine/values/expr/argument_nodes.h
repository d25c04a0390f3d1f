// Wrappers that adapt an argument to the parameter it meets, or say which parameter that is.
#pragma once

#include "engine/values/expr/expr.h"

class OV_ByExpr : public OV_Expr {
public:
    explicit OV_ByExpr(OV_Expr* wrapped) : wrapped_(wrapped) {}
    OV_Expr* wrapped() const { return wrapped_; }

    TypeId gettype() const final { return wrapped_->gettype(); }
    OV_Value* constvalue() final { return wrapped_->constvalue(); }
    Yields evalkind() const final { return wrapped_->evalkind(); }
    int argposition() const override { return wrapped_->argposition(); }
    bool isnamedarg() const override { return wrapped_->isnamedarg(); }
    std::wstring_view getname() const override { return wrapped_->getname(); }
    void keepreference() final { wrapped_->keepreference(); }
    bool canevalbool() const final { return wrapped_->canevalbool(); }
    bool evalbool(OV_CodeImp& unit) final { return wrapped_->evalbool(unit); }
    bool start(OV_CodeImp& unit) override { return wrapped_->start(unit); }
    void text(OV_WStrBuf& out) const override { wrapped_->text(out); }

private:
    OV_Expr* wrapped_;
};

// A wrapper that works on the argument's value once it is there.
class OV_PassByExpr : public OV_ByExpr {
public:
    OV_PassByExpr(OV_Expr* wrapped, TypeId parameter) : OV_ByExpr(wrapped), parameter_(parameter) {}
    TypeId parametertype() const { return parameter_; }
    bool start(OV_CodeImp& unit) final { return OV_::start(unit); }

private:
    TypeId parameter_;
};

// Passes a reference that the parameter can use: a Variant is converted in place, any other variable goes as a copy.
class OV_RefByExpr final : public OV_PassByExpr {
public:
    using OV_PassByExpr::OV_PassByExpr;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
};

// Passes a converted copy.
class OV_ValByExpr final : public OV_PassByExpr {
public:
    using OV_PassByExpr::OV_PassByExpr;
    bool execute(OV_CodeImp& unit, ExecFrame& frame) override;
};

// name:=value
class OV_NameByExpr final : public OV_ByExpr {
public:
    OV_NameByExpr(OV_Expr* wrapped, OV_* name) : OV_ByExpr(wrapped), name_(name) {}
    bool isnamedarg() const override { return true; }
    std::wstring_view getname() const override { return name_->getname(); }
    void text(OV_WStrBuf& out) const override;

private:
    OV_* name_;
};

class OV_PosByExpr final : public OV_ByExpr {
public:
    OV_PosByExpr(OV_Expr* wrapped, int position) : OV_ByExpr(wrapped), position_(position) {}
    int argposition() const override { return position_; }

private:
    int position_;
};

OV_Expr* OV_NewPassByExpr(OV_Parse& parser, OV_Expr* argument, TypeId parameter, bool byReference);
OV_Expr* OV_NewNameByExpr(OV_Parse& parser, OV_Expr* argument, std::wstring_view name);
OV_Expr* OV_NewPosByExpr(OV_Parse& parser, OV_Expr* argument, int position);
