/*
 * Runs, prints and builds expressions kept as a postfix list. The frame's stage is the index of
 * the next node, so execution can leave the loop and later go on where it stopped; operands travel
 * on the value stack. OV_MakeExprNode picks the cheapest form and falls back to OV_OpsVtExpr only
 * when the list is neither empty, single, nor a direct pair.
 */
#include "engine/values/expr/postfix.h"

#include "engine/core/stack_guard.h"
#include "engine/core/exec_context.h"
#include "engine/parser/parser.h"
#include "engine/values/expr/operator_nodes.h"

#include <vector>

OV_OpsVtExpr::OV_OpsVtExpr(CodeArena& arena, TypeId type, std::span<OV_Op* const> nodes)
    : OV_VtExpr(type), nodes_(arena, nodes) {
    std::vector<OV_ShortcircuitOp*> jumps;
    for (std::size_t position = 0; position < nodes.size(); ++position) {
        if (auto* jump = dynamic_cast<OV_ShortcircuitOp*>(nodes[position])) {
            // Sized at the first jump only, so an empty vector tells that the list has none.
            jumps.resize(nodes.size());
            jumps[position] = jump;
        }
    }
    if (!jumps.empty()) jumps_ = arena.copy<OV_ShortcircuitOp*>(jumps);
}

bool OV_OpsVtExpr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    while (static_cast<std::uint32_t>(frame.stage) < nodes_.count()) {
        // The stage moves on before the node starts: if the node is still pending when this
        // returns false, the next call continues with the node after it.
        const std::int32_t position = frame.stage++;
        if (!jumps_.empty() && jumps_[position]) {
            // Gets the stage already one past the jump, so that it can move it beyond the right
            // operand.
            jumps_[position]->shortcircuit(unit, frame.stage);
            if (OV_Context(unit).failed()) return false;
        } else if (!nodes_[position]->start(unit)) {
            return false;
        }
    }
    return true;
}

// Parentheses are nodes of their own, so the infix order alone gives the source back.
void OV_OpsVtExpr::text(OV_WStrBuf& out) const {
    if (OV_StackIsLow()) return;
    std::vector<OV_WStrBuf> operands;
    for (const OV_Op* node : nodes_) {
        OV_WStrBuf own;
        node->text(own);
        switch (node->nodekind()) {
        case NodeKind::Operand: operands.push_back(std::move(own)); break;
        case NodeKind::Unary: operands.back().insert(0, own); break;
        case NodeKind::Binary:
            // For a b c * + the operands "b" and "c" first become "b*c", then "a" takes "+b*c" at
            // its end.
            own.append(operands.back());
            operands.pop_back();
            operands.back().append(own);
            break;
        }
    }
    out.append(operands.back());
}

ExprList OV_OpsVtExpr::getoperands(bool includeFirst) const {
    ExprList operands;
    if (includeFirst) operands.append(nodes_.front());
    // Expects a chain of binary operators: in a b & c & the operands are at 0, 1 and 3.
    for (std::size_t position = 1; position < nodes_.size(); position += 2) operands.append(nodes_[position]);
    return operands;
}

namespace {

OV_Expr* MakeDirectDyadic(OV_Parse& parser, const PtrArray<OV_Op>& nodes) {
    if (nodes.size() != 3 || nodes[2]->nodekind() != NodeKind::Binary) return nullptr;
    const BinaryOp op = static_cast<OV_DyAdicOp*>(nodes[2])->opcode();
    const DirectOperand left = DirectOperand::of(*nodes[0]);
    const DirectOperand right = DirectOperand::of(*nodes[1]);
    // Short-circuit operators need their jump node and so stay in the general form, as do two
    // constants.
    if (IsShortCircuit(op) || !left || !right || (left.constant && right.constant)) return nullptr;
    const TypeId type = TypeId::dyadictype(parser.unit(), left.type(), right.type(), op);
    return parser.make<OV_DyAdicVtExpr>(type, op, left, right);
}

} // namespace

OV_Expr* OV_MakeExprNode(OV_Parse& parser, const PtrArray<OV_Op>& nodes, TypeId type) {
    if (nodes.empty()) return OV_NewVtExpr(parser, type);
    if (nodes.size() == 1) return nodes.front();
    if (OV_Expr* direct = MakeDirectDyadic(parser, nodes)) return direct;
    return parser.make<OV_OpsVtExpr>(parser.arena(), type, nodes.items());
}
