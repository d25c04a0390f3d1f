/*
 * Reworks the postfix list of an expression, in place. Folding runs operators on constant operands
 * at once, on the engine's own value stack, and merges a variable with the unary operator behind
 * it into one node. The second step puts jumps into the list for AndAlso and OrElse. These jumps
 * hold absolute positions, so folding, which removes nodes, has to come before them.
 */
#include "engine/values/expr/parse/folding.h"
#include "engine/core/exec_context.h"

#include "engine/parser/parser.h"
#include "engine/values/expr/operands.h"
#include "engine/values/expr/operator_nodes.h"
#include "engine/values/factories.h"
#include "engine/values/operation.h"
#include "engine/values/stack_helpers.h"

#include <vector>

namespace {

// Text is folded only where no module setting and no locale has a say in the result.
class Folder {
public:
    Folder(OV_Parse& parser, PtrArray<OV_Op>& nodes) : parser_(parser), unit_(parser.unit()), nodes_(nodes) {}

    void run() {
        // A step back is taken just after the list has become shorter, so the loop ends. Written
        // as position + 1, the test also holds for an empty list, where size() - 1 would wrap
        // around.
        for (std::size_t position = 0; position + 1 < nodes_.size();) position = folddyadic(position);
    }

private:
    // Answers the position to go on at.
    std::size_t folddyadic(std::size_t position) {
        OV_Value* left = foldmonadic(position);
        if (!left) return position + 1;
        if (position + 2 >= nodes_.size()) return nodes_.size();
        OV_Value* right = foldmonadic(position + 1);
        // Staying here after a join lets the joined text meet the next one: x "a" & "b" & "c" &
        // becomes x "ab" & "c" & and then x "abc" &.
        if (!right) return joinstrings(position, *left) ? position : position + 2;

        const OV_DyAdicOp* op = binaryat(position + 2);
        // Two constants without their operator yet: in 1 2 3 * + the 1 has to wait until 2 3 * has
        // become 6.
        if (!op) return position + 1;
        OV_Op* result = compute(op->opcode(), *left, *right);
        // A refused operation ends the whole pass; the nodes behind it stay as they are.
        if (!result) return nodes_.size();
        replace(position, 3, result);
        // Two back, because the result may complete a join there: in x "a" & "b" "c" & & the "bc"
        // arises at 3, and the "a" that takes it in stands at 1.
        return position < 2 ? 0 : position - 2;
    }

    // Applies the unary operators that follow a node. Answers the constant that then stands there, unless an operator is
    // left over.
    OV_Value* foldmonadic(std::size_t position) {
        for (;;) {
            OV_Op& node = *nodes_[position];
            OV_Value* constant = node.constvalue();
            if (position + 1 >= nodes_.size() || nodes_[position + 1]->nodekind() != NodeKind::Unary) return constant;
            const auto& op = static_cast<OV_MonAdicOp&>(*nodes_[position + 1]);
            // A variable takes in just one operator. A second one stays in the list, and null
            // tells the caller that there is no constant here.
            if (!constant) {
                if (OV_Var* variable = node.getvar(Parens::Transparent))
                    replace(position, 2, parser_.make<OV_QuickMonAdicOp>(op, variable));
                return nullptr;
            }
            OV_Op* result = compute(op, *constant);
            if (!result) return nullptr;
            replace(position, 2, result);
        }
    }

    // x & "a" & "b" becomes x & "ab". With a "+" in it that would be wrong for an x that holds a number.
    bool joinstrings(std::size_t position, OV_Value& left) {
        if (left.gettypeid() != TypeId::String || !isconcatenation(position + 1) || position + 3 >= nodes_.size())
            return false;
        OV_Value* right = foldmonadic(position + 2);
        if (!right || !isconcatenation(position + 3)) return false;
        OV_Op* joined = compute(BinaryOp::Cat, left, *right);
        if (joined) replace(position, 3, joined);
        return joined != nullptr;
    }

    OV_Op* compute(const OV_MonAdicOp& op, OV_Value& operand) {
        const TypeId type = operand.gettypeid();
        const TypeId result = op.row().result;
        if (type.isarray() || type.isvariantlike()) return nullptr;
        // Text may only yield text, and a number neither text nor a Variant.
        if (type.isstringlike() ? result != TypeId::String : result == TypeId::String || result.isvariantlike())
            return nullptr;

        // With an error already pending, popconstant() could not tell a failure of this operation
        // from the earlier one.
        if (OV_Context(unit_).failed()) return nullptr;
        const IgnoreErrorsScope quietly(parser_);
        const std::uint32_t depth = OV_Context(unit_).valuestack().count();
        OV_Context(unit_).valuestack().push(&operand);
        operand.monadic(unit_, op.opcode(), nullptr);
        if (!OV_Context(unit_).failed()) OV_PushByValue(unit_, op.gettype(), true);
        return popconstant(depth, op.gettype(), quietly.failed());
    }

    OV_Op* compute(BinaryOp op, OV_Value& left, OV_Value& right) {
        // "&" is folded for two strings alone and every other operator for none: 1 & 2 and "1" +
        // "2" are both left to run time.
        const auto fits = [op](TypeId type) { return op == BinaryOp::Cat ? type.isstring() : !type.isstringlike(); };
        if (!fits(left.gettypeid()) || !fits(right.gettypeid())) return nullptr;
        const TypeId type = TypeId::dyadictype(unit_, left.gettypeid(), right.gettypeid(), op);
        if (type.ismanaged()) return nullptr;

        if (OV_Context(unit_).failed()) return nullptr;
        const IgnoreErrorsScope quietly(parser_);
        const std::uint32_t depth = OV_Context(unit_).valuestack().count();
        OV_PushDyadicResult(unit_, type, op, left, right);
        return popconstant(depth, type, quietly.failed());
    }

    // A constant expression that fails, such as 1 / 0, is left to fail when it runs, where it can be trapped.
    OV_Op* popconstant(std::uint32_t depth, TypeId type, bool failed) {
        // A failed operation may leave operands behind, so the stack is cut back to its depth
        // before the first push.
        if (failed || OV_Context(unit_).failed()) {
            OV_Context(unit_).valuestack().popto(depth);
            return nullptr;
        }
        const Variant value = OV_PopVariantBoxed(unit_);
        return type.isvariantlike() ? OV_NewVariantFactorOp(parser_, value) : OV_NewConstFactorOp(parser_, value);
    }

    const OV_DyAdicOp* binaryat(std::size_t position) const {
        const bool isBinary = position < nodes_.size() && nodes_[position]->nodekind() == NodeKind::Binary;
        return isBinary ? static_cast<OV_DyAdicOp*>(nodes_[position]) : nullptr;
    }

    bool isconcatenation(std::size_t position) const {
        const OV_DyAdicOp* op = binaryat(position);
        return op && op->opcode() == BinaryOp::Cat;
    }

    // Removes from the back, so that the positions still to be removed stay valid. The count must
    // be at least 1.
    void replace(std::size_t position, std::size_t count, OV_Op* node) {
        while (--count > 0) nodes_.removeat(position + count);
        nodes_.set(position, node);
    }

    OV_Parse& parser_;
    OV_CodeImp& unit_;
    PtrArray<OV_Op>& nodes_;
};

} // namespace

void FoldConstants(OV_Parse& parser, PtrArray<OV_Op>& nodes) { Folder(parser, nodes).run(); }

void InsertShortcircuits(OV_Parse& parser, PtrArray<OV_Op>& nodes) {
    struct Jumps {
        OV_ShortcircuitOp* leadingHere = nullptr;
        OV_ShortcircuitOp* following = nullptr;
    };
    std::vector<Jumps> jumps;
    // The last node of each operand that still waits for its operator, used as a stack.
    std::vector<std::size_t> operandEnds;
    for (std::size_t position = 0; position < nodes.size(); ++position) {
        const NodeKind kind = nodes[position]->nodekind();
        if (kind != NodeKind::Operand) operandEnds.pop_back();
        if (kind == NodeKind::Binary) {
            const BinaryOp op = static_cast<OV_DyAdicOp*>(nodes[position])->opcode();
            if (IsShortCircuit(op)) {
                jumps.resize(nodes.size());
                auto* jump = parser.make<OV_ShortcircuitOp>(op == BinaryOp::AndAlso);
                // With the right operand popped, the top is the end of the left one. For a b
                // AndAlso the list becomes a, jump, b, AndAlso, and the jump gets 3 as its target.
                jumps[position].leadingHere = jumps[operandEnds.back()].following = jump;
            }
            operandEnds.pop_back();
        }
        operandEnds.push_back(position);
    }
    if (jumps.empty()) return;

    PtrArray<OV_Op> linked;
    for (std::size_t position = 0; position < nodes.size(); ++position) {
        // The size before the append is the position that the operator is about to get, with the
        // jumps inserted so far counted in.
        if (OV_ShortcircuitOp* jump = jumps[position].leadingHere)
            jump->settarget(static_cast<std::int32_t>(linked.size()));
        linked.append(nodes[position]);
        if (jumps[position].following) linked.append(jumps[position].following);
    }
    nodes = std::move(linked);
}
