// Which quick instruction an assignment becomes.

#include "engine/exec/stmts/quick_assign.h"
#include "engine/parser/parser.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/assignment.h"
#include "engine/values/expr/operator_nodes.h"
#include "engine/values/expr/postfix.h"
#include "engine/values/expr/calls.h"
#include "engine/values/expr/operands.h"
#include "engine/core/names.h"
#include "engine/values/expr/members.h"

namespace {

// Quick instructions do not make the object of an As New variable.
DirectOperand QuickSource(OV_Expr& source) {
    const DirectOperand operand = DirectOperand::of(source);
    return operand.variable && operand.variable->varkind() == VarKind::Special ? DirectOperand{} : operand;
}

template <class Make> OV_Instr* WithOperand(const DirectOperand& operand, Make make) {
    return operand.constant ? make(*operand.constant) : make(*operand.variable);
}

bool IsOwn(const OV_Var& variable) { return variable.isinframe() && variable.varkind() == VarKind::Plain; }

// A ByRef parameter can be another name for anything but the procedure's own variables.
bool MayBeSame(const OV_Var& a, const OV_Var& b) {

    if (&a == &b) return true;
    return (a.varkind() == VarKind::ByRef || b.varkind() == VarKind::ByRef) && !IsOwn(a) && !IsOwn(b);
}

// Whether the operand has the same value before and after something is appended to `target`.
bool IsUnaffected(OV_Op& operand, const OV_Var& target) {
    if (operand.constvalue()) return true;
    const OV_Var* variable = operand.getvar(Parens::Opaque);
    return variable && !MayBeSame(*variable, target);
}

bool IsOperator(const OV_Op& node, BinaryOp op) {
    return node.nodekind() == NodeKind::Binary && static_cast<const OV_DyAdicOp&>(node).opcode() == op;
}

bool IsTextRoutine(const OV_Block& routine) {
    using enum Token;
    constexpr Token kRoutines[] = {Format, IIf, Join, Left, Mid, Replace, Right, Space, String, StrReverse};
    return routine.builtinkind() == BuiltinKind::Simple ||
           (routine.builtinkind() != BuiltinKind::None && std::ranges::count(kRoutines, routine.token()) > 0);
}

// Whether the expression is known to call no script procedure.
bool OnlyReads(OV_Expr* expression) {
    if (OV_StackIsLow()) return false;
    if (expression->constvalue() || dynamic_cast<OV_VarFactorOp*>(expression) ||
        dynamic_cast<OV_DyAdicVtExpr*>(expression) || dynamic_cast<OV_DyAdicOp*>(expression) ||
        dynamic_cast<OV_MonAdicOp*>(expression) || dynamic_cast<OV_ElemOp*>(expression)) {
        return true;
    }
    if (auto* nested = dynamic_cast<OV_ExprFactorOp*>(expression)) return OnlyReads(nested->expression());
    if (auto* single = dynamic_cast<OV_OpExpr*>(expression)) return OnlyReads(single->node());
    if (auto* element = dynamic_cast<OV_VarIndex1FactorOp*>(expression)) return OnlyReads(element->index());
    if (auto* list = dynamic_cast<OV_OpsVtExpr*>(expression)) return std::ranges::all_of(list->nodes(), OnlyReads);
    if (auto* chain = dynamic_cast<OV_DotFactorOp*>(expression)) return std::ranges::all_of(chain->links(), OnlyReads);
    auto* call = dynamic_cast<OV_FunctionFactorOp*>(expression);
    return call && IsTextRoutine(*call->callee()) && std::ranges::all_of(call->arguments(), OnlyReads);
}

bool Mentions(const OV_Op& operand, std::wstring_view name) {
    OV_WStrBuf source;
    operand.text(source);
    const std::wstring_view text = source.view();
    const auto inName = [&](std::size_t at) { return at < text.size() && IsCharAlphaNumericW(text[at]); };
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!inName(at - 1) && !inName(at + name.size()) && OV_StartsWithNoCase(text.substr(at), name)) return true;
    }
    return false;
}

// A procedure's own variable can be changed only by a call that is given it.
bool CannotChange(OV_Op& operand, const OV_Var& target) {
    return OnlyReads(&operand) || (IsOwn(target) && !Mentions(operand, target.getname()));
}

// For "s & a & b ...", where nothing after the first "&" changes s: the position of that "&". Otherwise 0.
std::size_t FirstAppend(const OV_IdxsImp<OV_Op>& nodes, const OV_Var& target) {
    std::size_t first = 0;
    int above = 0; // values on top of the text so far
    for (std::size_t position = 1; position < nodes.size(); ++position) {
        OV_Op& node = *nodes[position];
        switch (node.nodekind()) {
        case NodeKind::Operand:
            if (first != 0 && !CannotChange(node, target)) return 0;
            ++above;
            break;
        case NodeKind::Unary:
            // A jump would have to be renumbered.
            if (above == 0 || dynamic_cast<OV_ShortcircuitOp*>(&node)) return 0;
            break;
        case NodeKind::Binary:
            if (--above > 0) break;
            if (!IsOperator(node, BinaryOp::Cat)) return 0;
            if (first == 0) first = position;
        }
    }
    return first;
}

// A reference that reads the same place each time: a variable's element at a constant or a variable, or a field of
// such a place or of a variable. Nothing that it reads can be changed by a constant or a variable.
bool IsSteadyPlace(const OV_Op& reference) {
    if (const auto* element = dynamic_cast<const OV_VarIndex1FactorOp*>(&reference)) {
        const DirectOperand index = DirectOperand::of(*element->index());
        return index.constant || (index.variable && index.variable->varkind() == VarKind::Plain);
    }
    const auto* chain = dynamic_cast<const OV_DotFactorOp*>(&reference);
    if (!chain || chain->links().size() < 2) return false;
    const OV_Op& start = *chain->links().front();
    const OV_Var* variable = start.getvar(Parens::Opaque);
    if (!(variable && variable->varkind() != VarKind::Special) && !IsSteadyPlace(start)) return false;
    return std::ranges::all_of(chain->links().items().subspan(1),
                               [](const OV_Op* link) { return dynamic_cast<const OV_ElemOp*>(link) != nullptr; });
}

// A constant, or a variable that cannot be another name for an element or a field.
bool IsSteadyOperand(OV_Op& operand) {
    if (operand.constvalue()) return true;
    const OV_Var* variable = operand.getvar(Parens::Opaque);
    return variable && variable->varkind() == VarKind::Plain;
}

bool SameText(const OV_Op& a, const OV_Op& b) {
    OV_WStrBuf first, second;
    a.text(first);
    b.text(second);
    return first.view() == second.view();
}

} // namespace

// "x = x & a & b" for an element or a field is "x &= a & b", which appends in place instead of copying the text.
void OV_AssignOp::appendinplace(OV_Parse& parser) {
    const auto* list = dynamic_cast<const OV_OpsVtExpr*>(value_);
    const TypeId type = target_->gettype();
    if (!list || (type != TypeId::String && type != TypeId::Variant) || !IsSteadyPlace(*target_)) return;
    const OV_IdxsImp<OV_Op>& nodes = list->nodes();
    if (nodes.size() < 3 || nodes.size() % 2 == 0 || !SameText(*nodes.front(), *target_)) return;
    for (std::size_t position = 1; position < nodes.size(); position += 2) {
        if (!IsSteadyOperand(*nodes[position]) || !IsOperator(*nodes[position + 1], BinaryOp::Cat)) return;
    }

    PtrArray<OV_Op> rest;
    rest.append(nodes[1]);
    rest.appendall(nodes.items().subspan(3));
    written_ = value_;
    if (rest.size() == 1)
        value_ = rest.front();
    else
        value_ = parser.make<OV_OpsVtExpr>(parser.arena(), TypeId::Variant, rest.items());
    target_->setaccess(Access::CatAssign);
}

OV_Instr* OV_Expr::makeassign(OV_Parse& parser, const QuickTarget& target) {
    const DirectOperand source = QuickSource(*this);
    if (!source) return MakeExprAssign(parser.arena(), target, *this);
    return WithOperand(source, [&](auto& operand) { return MakeOperandAssign(parser.arena(), target, operand); });
}

OV_Instr* OV_DyAdicVtExpr::makeassign(OV_Parse& parser, const QuickTarget& target) {
    const auto make = [&](auto& left, auto& right) {
        return MakeDyadicAssign(parser.arena(), target, op_, left, right, gettype());
    };
    if (left_.constant) return make(*left_.constant, *right_.variable);
    return WithOperand(right_, [&](auto& right) { return make(*left_.variable, right); });
}

OV_Instr* OV_OpsVtExpr::makeassign(OV_Parse& parser, const QuickTarget& target) {
    if (IsLet(target.access) && !catappendto(target.variable, target.access)) {
        if (OV_Expr* rest = appendedpart(parser, target.variable))
            return MakeExprAssign(parser.arena(), {target.replaced, target.variable, Access::CatAssign}, *rest);
    }
    return MakeExprAssign(parser.arena(), target, *this);
}

bool OV_OpsVtExpr::catappendto(const OV_Var& target, Access access) const {
    if (gettype() != TypeId::String || nodes_.size() < 3 || nodes_.size() % 2 == 0) return false;
    OV_Op& first = *nodes_.front();
    if (IsLet(access)) {
        if (first.getvar(Parens::Transparent) != &target) return false;
    } else {
        // "+=" is an addition for a Variant that holds a number.
        const bool appends = access == Access::CatAssign ||
                             (access == Access::AddAssign && target.gettype().isstring() && first.gettype().isstring());
        if (!appends || !IsUnaffected(first, target)) return false;
    }
    bool isText = first.gettype().isstring();
    for (std::size_t position = 1; position < nodes_.size(); position += 2) {
        OV_Op& operand = *nodes_[position];
        const OV_Op& op = *nodes_[position + 1];
        const bool joins =
            IsOperator(op, BinaryOp::Cat) || (IsOperator(op, BinaryOp::Add) && isText && operand.gettype().isstring());
        if (!joins || !IsUnaffected(operand, target)) return false;
        isText = true;
    }
    return true;
}

// For "s & a & b ...": what follows "s &", which may be evaluated first and then appended.
// Nothing can tell the difference, because a variable operand is read only when its operator is applied.
OV_Expr* OV_OpsVtExpr::appendedpart(OV_Parse& parser, const OV_Var& target) const {
    const bool isString = target.gettype() == TypeId::String;
    if (!isString && !target.gettype().isvariant()) return nullptr;
    if (nodes_.front()->getvar(Parens::Transparent) != &target) return nullptr;
    const std::size_t first = FirstAppend(nodes_, target);
    if (first == 0) return nullptr;

    PtrArray<OV_Op> rest;
    rest.appendall(nodes_.items().subspan(1, first - 1));
    rest.appendall(nodes_.items().subspan(first + 1));
    if (rest.size() == 1) return rest.front();
    return parser.make<OV_OpsVtExpr>(parser.arena(), TypeId::Variant, rest.items());
}

OV_Instr* OV_AssignOp::makeassigninstr(OV_Parse& parser, OV_Instr& general) {
    if (target_->getaccess() == Access::Let && !target_->getvar(Parens::Opaque)) appendinplace(parser);
    const Access access = target_->getaccess();
    if (OV_Var* variable = target_->getvar(Parens::Opaque))
        return value_->makeassign(parser, {general, *variable, access});

    OV_Expr* indexExpression = nullptr;
    OV_Var* array = target_->getindexvar(indexExpression);
    const DirectOperand source = QuickSource(*value_);
    if (!array || !source) return &general;
    return WithOperand(DirectOperand::of(*indexExpression), [&](auto& index) {
        return WithOperand(source, [&](auto& value) {
            return MakeIndexAssign(parser.arena(), {general, *array, access}, index, value);
        });
    });
}
