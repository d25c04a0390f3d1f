#include "engine/values/expr/operands.h"
#include "engine/core/exec_context.h"

#include "engine/core/stack_guard.h"
#include "engine/parser/parser.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/special_forms.h"
#include "engine/values/stack_helpers.h"

// Variables

TypeId OV_VarFactorOp::gettype() const { return variable_->gettype(); }

Yields OV_VarFactorOp::evalkind() const { return variable_->isconstant() ? Yields::Constant : Yields::Storage; }

OV_Value* OV_VarFactorOp::constvalue() { return variable_->constvalue(); }

bool OV_VarFactorOp::evalbool(OV_CodeImp& unit) { return variable_->evalbool(unit); }

bool OV_VarFactorOp::start(OV_CodeImp& unit) {
    if (IsStore(getaccess())) {
        variable_->getvalue(unit, true)->assignwith(unit, *OV_Context(unit).valuestack().top(), getaccess());
        OV_Context(unit).valuestack().pop();
    } else {
        variable_->pushvalue(unit);
    }
    return !OV_Context(unit).failed();
}

void OV_VarFactorOp::text(OV_WStrBuf& out) const { variable_->nametypetext(out); }

void OV_PtrVarFactorOp::text(OV_WStrBuf& out) const {
    OV_VarFactorOp::text(out);
    out.append(L"()");
}

bool OV_NewmacroVarFactorOp::start(OV_CodeImp& unit) {
    const bool exists = getaccess() == Access::Set || !variable()->getvalue(unit, true)->isnothing();
    return exists ? OV_VarFactorOp::start(unit) : OV_::start(unit);
}

bool OV_NewmacroVarFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *creation_)) return false;
    variable()->getvalue(unit, true)->setdisp(OV_PopDisp(unit).get());
    return !OV_Context(unit).failed() && OV_VarFactorOp::start(unit);
}

OV_Op* OV_NewVarFactorOp(OV_Parse& parser, OV_Var* variable, Access access) {
    if (!variable->autonewcheck()) return parser.make<OV_VarFactorOp>(variable, access);
    return parser.make<OV_NewmacroVarFactorOp>(variable, access, OV_NewNewFactorOp(parser, variable->gettype()));
}

OV_Op* OV_NewPtrVarFactorOp(OV_Parse& parser, OV_Var* variable, Access access) {
    return parser.make<OV_PtrVarFactorOp>(variable, access);
}

// Nested expressions

void OV_ParenExprFactorOp::text(OV_WStrBuf& out) const {
    if (OV_StackIsLow()) return;
    out.append(L"(");
    expression()->text(out);
    out.append(L")");
}

OV_Op* OV_NewExprFactorOp(OV_Parse& parser, OV_Expr* expression, bool parenthesised) {
    if (parenthesised) return parser.make<OV_ParenExprFactorOp>(expression);
    return parser.make<OV_ExprFactorOp>(expression);
}

// Array elements

bool OV_IndexFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kResumable) {
        frame.stage = 0;
        if (!array_->start(unit)) return false;
    }
    if (!indexes_.runall(unit, frame.stage)) return false;
    OV_Context(unit).valuestack().top(indexes_.count())->index(unit, static_cast<int>(indexes_.count()), getaccess());
    return !OV_Context(unit).failed();
}

void OV_IndexFactorOp::text(OV_WStrBuf& out) const {
    array_->text(out);
    out.append(L"(");
    indexes_.unparse(out, L",");
    out.append(L")");
}

TypeId OV_VarIndex1FactorOp::gettype() const { return variable_->gettype().element(); }

bool OV_VarIndex1FactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    return OV_RunOperand(unit, frame, *index_) && accesselement(unit, OV_PopInt32(unit));
}

bool OV_VarIndex1FactorOp::accesselement(OV_CodeImp& unit, std::int32_t index) const {
    if (OV_Context(unit).failed()) return false;
    ValueStack& stack = OV_Context(unit).valuestack();
    if (IsStore(getaccess())) {
        variable_->getvalue(unit)->putelement(unit, {std::span(&index, 1), *stack.top(), getaccess()});
        stack.pop();
    } else {
        variable_->pushvalue(unit);
        OV_PushInt32(unit, index);
        stack.top(1)->index(unit, 1, getaccess());
    }
    return !OV_Context(unit).failed();
}

void OV_VarIndex1FactorOp::text(OV_WStrBuf& out) const {
    variable_->text(out);
    out.append(L"(");
    index_->text(out);
    out.append(L")");
}

bool OV_ValueVarIndex1FactorOp::start(OV_CodeImp& unit) { return accesselement(unit, value_->getint32()); }

bool OV_VarVarIndex1FactorOp::start(OV_CodeImp& unit) {
    return accesselement(unit, indexVariable_->getvalue(unit)->getint32());
}

OV_Op* OV_NewVarIndexFactorOp(OV_Parse& parser, OV_Var* variable, const ExprList& indexes, Access access) {
    if (indexes.size() != 1)
        return parser.make<OV_IndexFactorOp>(parser.arena(), OV_NewVarFactorOp(parser, variable), indexes, access);
    OV_Expr* index = indexes.front();
    if (index->constvalue()) return parser.make<OV_ValueVarIndex1FactorOp>(variable, index, access);
    if (index->getvar(Parens::Transparent)) return parser.make<OV_VarVarIndex1FactorOp>(variable, index, access);
    return parser.make<OV_VarIndex1FactorOp>(variable, index, access);
}

// Member chains

void OV_DotFactorOp::text(OV_WStrBuf& out) const {
    for (const OV_Op* link : links_) {
        // An early-bound call does not know that it is a member.
        if (link != links_.front() && link->nodekind() == NodeKind::Operand) out.append(L".");
        link->text(out);
    }
}

bool OV_ElemDotFactorOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_DotFactorOp::execute(unit, frame)) return false;
    ValueStack& stack = OV_Context(unit).valuestack();
    stack.top()->assignwith(unit, *stack.top(1), access_);
    stack.popn(2);
    return !OV_Context(unit).failed();
}
