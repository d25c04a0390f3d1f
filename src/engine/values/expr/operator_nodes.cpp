#include "engine/values/expr/operator_nodes.h"
#include "engine/core/exec_context.h"

#include "engine/parser/keywords.h"
#include "engine/types/vars/var.h"
#include "engine/values/factories.h"
#include "engine/values/operation.h"
#include "engine/values/stack_helpers.h"

namespace {

void AppendOperator(OV_WStrBuf& out, Token word) { out.append(L" ").append(OV_TokenText(word)).append(L" "); }

} // namespace

bool OV_DyAdicOp::start(OV_CodeImp& unit) {
    OV_Context(unit).valuestack().top(1)->dyadic(unit, opcode(), nullptr);
    return !OV_Context(unit).failed();
}

void OV_DyAdicOp::text(OV_WStrBuf& out) const { AppendOperator(out, token()); }

bool OV_MonAdicOp::start(OV_CodeImp& unit) {
    OV_Context(unit).valuestack().top()->monadic(unit, opcode(), nullptr);
    // The result is a Variant, which .NET would box; an operator with a result type of its own gives that type, as it
    // does on a variable.
    if (OV_Context(unit).isnet() && !OV_Context(unit).failed() && hasowntype()) OV_PushByValue(unit, type_, true);
    return !OV_Context(unit).failed();
}

bool OV_MonAdicOp::hasowntype() const {
    return type_ == TypeId::String || (type_.isnumber() && type_ != TypeId::AnyNumber);
}

void OV_MonAdicOp::text(OV_WStrBuf& out) const {
    out.append(OV_TokenText(token()));
    if (form_ == UnaryForm::Dollar) out.append(L"$");
    if (opcode() == UnaryOp::Not) out.append(L" ");
}

bool OV_QuickMonAdicOp::start(OV_CodeImp& unit) {
    OV_Value* result = OV_PushNewOfType(unit, gettype());
    variable_->getvalue(unit)->monadic(unit, opcode(), result);
    return !OV_Context(unit).failed();
}

void OV_QuickMonAdicOp::text(OV_WStrBuf& out) const {
    OV_MonAdicOp::text(out);
    out.append(L"(");
    variable_->text(out);
    out.append(L")");
}

void OV_ShortcircuitOp::shortcircuit(OV_CodeImp& unit, std::int32_t& next) const {
    const bool left = OV_Context(unit).valuestack().top()->getbool();
    if (left == continueWhen_) return;
    OV_PushBool(unit, left);
    next = target_;
}

DirectOperand DirectOperand::of(OV_Expr& expression) {
    if (OV_Value* constant = expression.constvalue()) return {.constant = constant};
    return {.variable = expression.getvar(Parens::Transparent)};
}

OV_Value* DirectOperand::value(OV_CodeImp& unit) const { return constant ? constant : variable->getvalue(unit); }

TypeId DirectOperand::type() const { return constant ? constant->gettypeid() : variable->gettype(); }

void DirectOperand::text(OV_WStrBuf& out) const {
    if (constant)
        constant->displaytext(out);
    else
        variable->text(out);
}

bool OV_DyAdicVtExpr::start(OV_CodeImp& unit) {
    OV_Value& left = *left_.value(unit);
    OV_Value& right = *right_.value(unit);
    OV_PushDyadicResult(unit, gettype(), op_, left, right);
    return !OV_Context(unit).failed();
}

bool OV_DyAdicVtExpr::evalbool(OV_CodeImp& unit) {
    return left_.value(unit)->compare(unit, op_, *right_.value(unit), true);
}

void OV_DyAdicVtExpr::text(OV_WStrBuf& out) const {
    left_.text(out);
    AppendOperator(out, OV_DyAdicOpDesc(op_).token);
    right_.text(out);
}
