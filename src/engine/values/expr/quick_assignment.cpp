// Which quick instruction an assignment becomes.

#include "engine/exec/stmts/quick_assign.h"
#include "engine/parser/parser.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/assignment.h"
#include "engine/values/expr/operator_nodes.h"
#include "engine/values/expr/postfix.h"

namespace {

// Quick instructions do not make the object of an As New variable.
DirectOperand QuickSource(OV_Expr& source) {
    const DirectOperand operand = DirectOperand::of(source);
    return operand.variable && operand.variable->varkind() == VarKind::Special ? DirectOperand{} : operand;
}

template <class Make> OV_Instr* WithOperand(const DirectOperand& operand, Make make) {
    return operand.constant ? make(*operand.constant) : make(*operand.variable);
}

// A ByRef parameter can be another name for anything but the procedure's own variables.
bool MayBeSame(const OV_Var& a, const OV_Var& b) {
    const auto isown = [](const OV_Var& variable) { return variable.isinframe() && variable.varkind() == VarKind::Plain; };
    if (&a == &b) return true;
    return (a.varkind() == VarKind::ByRef || b.varkind() == VarKind::ByRef) && !isown(a) && !isown(b);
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

// The position of the operator whose left operand is the list's first node alone; 0 when there is none.
std::size_t OperatorOfFirst(const OV_IdxsImp<OV_Op>& nodes) {
    int above = 0;
    for (std::size_t position = 1; position < nodes.size(); ++position) {
        switch (nodes[position]->nodekind()) {
        case NodeKind::Operand: ++above; break;
        case NodeKind::Unary:
            // A jump would have to be renumbered.
            if (above == 0 || dynamic_cast<OV_ShortcircuitOp*>(nodes[position])) return 0;
            break;
        case NodeKind::Binary:
            if (--above == 0) return position;
            break;
        }
    }
    return 0;
}

} // namespace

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
        const bool appends = access == Access::CatAssign || (access == Access::AddAssign &&
                                                             target.gettype().isstring() && first.gettype().isstring());
        if (!appends || !IsUnaffected(first, target)) return false;
    }
    bool isText = first.gettype().isstring();
    for (std::size_t position = 1; position < nodes_.size(); position += 2) {
        OV_Op& operand = *nodes_[position];
        const OV_Op& op = *nodes_[position + 1];
        const bool joins = IsOperator(op, BinaryOp::Cat) ||
                           (IsOperator(op, BinaryOp::Add) && isText && operand.gettype().isstring());
        if (!joins || !IsUnaffected(operand, target)) return false;
        isText = true;
    }
    return true;
}

// For "s & anything [& constant or variable]...": what follows "s &", which may be evaluated first and then appended.
// Nothing can tell the difference, because a variable operand is read only when its operator is applied.
OV_Expr* OV_OpsVtExpr::appendedpart(OV_Parse& parser, const OV_Var& target) const {
    const bool isString = target.gettype() == TypeId::String;
    if (!isString && !target.gettype().isvariant()) return nullptr;
    if (nodes_.front()->getvar(Parens::Transparent) != &target) return nullptr;
    const std::size_t first = OperatorOfFirst(nodes_);
    if (first == 0 || !IsOperator(*nodes_[first], BinaryOp::Cat) || (nodes_.size() - first) % 2 == 0) return nullptr;
    for (std::size_t position = first + 1; position < nodes_.size(); position += 2) {
        if (!IsUnaffected(*nodes_[position], target) || !IsOperator(*nodes_[position + 1], BinaryOp::Cat))
            return nullptr;
    }

    PtrArray<OV_Op> rest;
    rest.appendall(nodes_.items().subspan(1, first - 1));
    rest.appendall(nodes_.items().subspan(first + 1));
    if (rest.size() == 1) return rest.front();
    return parser.make<OV_OpsVtExpr>(parser.arena(), TypeId::Variant, rest.items());
}

OV_Instr* OV_AssignOp::makeassigninstr(OV_Parse& parser, OV_Instr& general) {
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
