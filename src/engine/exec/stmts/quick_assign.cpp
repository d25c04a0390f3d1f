#include "engine/exec/stmts/quick_assign.h"

#include "engine/exec/stmts/flow.h"
#include "engine/values/expr/expr.h"
#include "engine/values/factories.h"
#include "engine/values/operation.h"

#include <type_traits>

namespace {

OV_Value& ValueOf(OV_CodeImp&, OV_Value& constant) { return constant; }
OV_Value& ValueOf(OV_CodeImp& unit, OV_Var& variable) { return *variable.getvalue(unit); }

OV_Value& TargetOf(OV_CodeImp& unit, const OV_AssignQuickInstr& assignment) {
    return *assignment.target().getvalue(unit, true);
}

// Stores the top of the value stack, unless working it out has failed, and pops it.
bool AssignTop(OV_CodeImp& unit, const OV_AssignQuickInstr& assignment) {
    if (unit.failed()) return false;
    TargetOf(unit, assignment).assignwith(unit, *unit.valuestack().top(), assignment.access());
    unit.valuestack().pop();
    return NothingPending(unit);
}

// Whether "x = x op y" is "x op= y", which first converts y to the type of x.
bool HasCompoundForm(BinaryOp op) { return !IsComparison(op) && op < BinaryOp::Is; }

// Text that is joined piece by piece is converted to the target's type after every piece.
bool TakesPieces(const QuickTarget& target) {
    const TypeId type = target.variable.gettype();
    return type.isstring() || (type.isvariant() && target.access != Access::AddAssign);
}

// A number or a text of its own: turning it into text can neither fail nor read another variable.
bool IsSimpleContent(const VARIANT& content) {
    return content.vt <= VT_BSTR || content.vt == VT_BOOL || (content.vt >= VT_DECIMAL && content.vt <= VT_UINT);
}

} // namespace

bool OV_ExprAssignQuickInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, source_)) return false;
    frame.stage = ExecFrame::kFinished;
    return AssignTop(unit, *this);
}

bool OV_CatAssignQuickInstr::start(OV_CodeImp& unit) {
    OV_Value& text = TargetOf(unit, *this);
    if (!canappend(unit, text)) return OV_::start(unit);
    for (const Piece& piece : pieces_) {
        text.opassign(unit, BinaryOp::Cat, piece.constant ? *piece.constant : ValueOf(unit, *piece.variable));
        if (unit.failed()) return false;
    }
    return NothingPending(unit);
}

// From the second piece on the target has changed: such a piece must not be the target under another name, and must
// not fail.
bool OV_CatAssignQuickInstr::canappend(OV_CodeImp& unit, OV_Value& target) const {
    for (const Piece& piece : pieces_.subspan(1)) {
        if (piece.constant) continue;
        OV_Value& value = ValueOf(unit, *piece.variable);
        if (&value == &target) return false;
        if (const BSTR* text = value.peekstr(); text && text == target.peekstr()) return false;

        if (const VARIANT* content = value.getvariantptr()) {
            if (!IsSimpleContent(*content) || content == target.getvariantptr()) return false;
        } else if (const TypeId type = piece.variable->gettype(); type != TypeId::String && !type.isnumber()) {
            return false;
        }
    }
    return true;
}

template <class Source> bool OperandAssignQuickInstr<Source>::start(OV_CodeImp& unit) {
    TargetOf(unit, *this).assignwith(unit, ValueOf(unit, source_), access());
    return NothingPending(unit);
}

bool OV_MonAdicAssignQuickInstr::start(OV_CodeImp& unit) {
    if (!IsCompound(access())) {
        ValueOf(unit, operand_).monadic(unit, op_, &TargetOf(unit, *this));
        return NothingPending(unit);
    }
    operand_.pushvalue(unit);
    unit.valuestack().top()->monadic(unit, op_, nullptr);
    return AssignTop(unit, *this);
}

template <class Left, class Right> bool DyAdicAssignQuickInstr<Left, Right>::start(OV_CodeImp& unit) {
    if (IsCompound(access())) return assignthroughtemporary(unit);
    OV_Value& result = TargetOf(unit, *this);
    OV_Value& left = ValueOf(unit, left_);
    if (&left == &result && HasCompoundForm(op_)) {
        result.opassign(unit, op_, ValueOf(unit, right_));
    } else {
        result.assignop(unit, op_, left, ValueOf(unit, right_));
    }
    return NothingPending(unit);
}

template <class Left, class Right>
bool DyAdicAssignQuickInstr<Left, Right>::assignthroughtemporary(OV_CodeImp& unit) const {
    OV_PushDyadicResult(unit, resultType_, op_, ValueOf(unit, left_), ValueOf(unit, right_));
    return AssignTop(unit, *this);
}

template <class Index, class Source> bool VarIndex1AssignQuickInstr<Index, Source>::start(OV_CodeImp& unit) {
    const std::int32_t indexes[] = {ValueOf(unit, index_).getint32()};
    if (unit.failed()) return false;
    TargetOf(unit, *this).putelement(unit, {indexes, ValueOf(unit, source_), access()});
    return NothingPending(unit);
}

OV_Instr* MakeExprAssign(CodeArena& arena, const QuickTarget& target, OV_Expr& source) {
    if (!TakesPieces(target) || !source.catappendto(target.variable, target.access)) {
        return arena.make<OV_ExprAssignQuickInstr>(target, source);
    }
    using Piece = OV_CatAssignQuickInstr::Piece;
    std::vector<Piece> pieces;
    for (OV_Expr* operand : source.getoperands(IsCompound(target.access))) {
        pieces.push_back({operand->constvalue(), operand->getvar(Parens::Transparent)});
    }
    return arena.make<OV_CatAssignQuickInstr>(target, source, arena.copy<Piece>(pieces));
}

template <class Source> OV_Instr* MakeOperandAssign(CodeArena& arena, const QuickTarget& target, Source& source) {
    return arena.make<OperandAssignQuickInstr<Source>>(target, source);
}

OV_Instr* MakeMonadicAssign(CodeArena& arena, const QuickTarget& target, UnaryOp op, OV_Var& operand) {
    return arena.make<OV_MonAdicAssignQuickInstr>(target, op, operand);
}

// "v = v & x" on a Variant: its text grows in place, as a String's does, instead of being copied to a String and back.
template <class Left> bool AppendsToVariant(const QuickTarget& target, BinaryOp op, Left& left) {
    if constexpr (std::is_same_v<Left, OV_Var>) {
        return op == BinaryOp::Cat && &left == &target.variable && target.variable.gettype() == TypeId::Variant;
    }
    return false;
}

template <class Left, class Right>
OV_Instr* MakeDyadicAssign(CodeArena& arena, const QuickTarget& target, BinaryOp op, Left& left, Right& right,
                           TypeId resultType) {
    if (resultType == target.variable.gettype() || AppendsToVariant(target, op, left)) {
        return arena.make<DyAdicAssignQuickInstr<Left, Right>>(target, op, left, right, resultType);
    }
    return arena.make<DiffDyAdicAssignQuickInstr<Left, Right>>(target, op, left, right, resultType);
}

template <class Index, class Source>
OV_Instr* MakeIndexAssign(CodeArena& arena, const QuickTarget& target, Index& index, Source& source) {
    return arena.make<VarIndex1AssignQuickInstr<Index, Source>>(target, index, source);
}

template OV_Instr* MakeOperandAssign(CodeArena&, const QuickTarget&, OV_Value&);
template OV_Instr* MakeOperandAssign(CodeArena&, const QuickTarget&, OV_Var&);
template OV_Instr* MakeDyadicAssign(CodeArena&, const QuickTarget&, BinaryOp, OV_Value&, OV_Var&, TypeId);
template OV_Instr* MakeDyadicAssign(CodeArena&, const QuickTarget&, BinaryOp, OV_Var&, OV_Value&, TypeId);
template OV_Instr* MakeDyadicAssign(CodeArena&, const QuickTarget&, BinaryOp, OV_Var&, OV_Var&, TypeId);
template OV_Instr* MakeIndexAssign(CodeArena&, const QuickTarget&, OV_Value&, OV_Value&);
template OV_Instr* MakeIndexAssign(CodeArena&, const QuickTarget&, OV_Value&, OV_Var&);
template OV_Instr* MakeIndexAssign(CodeArena&, const QuickTarget&, OV_Var&, OV_Value&);
template OV_Instr* MakeIndexAssign(CodeArena&, const QuickTarget&, OV_Var&, OV_Var&);
