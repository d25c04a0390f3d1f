#include "engine/exec/stmts/simple_instr.h"

#include <limits>

#include "engine/core/errors.h"
#include "engine/core/services.h"
#include "engine/exec/stmts/flow.h"
#include "engine/links/dialog_link.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/expr/expr.h"
#include "engine/values/stack_helpers.h"

namespace {

bool IsAggregate(TypeId type) { return type.isarray() || type.isrecord(); }

OV_Instr* ParsePrintItems(OV_Parse& parser) {
    ExprList items;
    bool lineEnd = true;
    while (!parser.atendofstatement()) {
        items.append(parser.requireexpr());
        if (IsAggregate(items.back()->gettype())) OV_RaiseError(Error::ExpectingSimpleExpression);
        lineEnd = !parser.accept(Token::Semicolon);
        if (lineEnd) break;
    }
    return parser.make<OV_PrintDebugInstr>(parser.arena(), items, lineEnd);
}

} // namespace

OV_Instr* OV_RemInstr::parseinstr(OV_Parse& parser) {
    OV_Text* remark = parser.commenttext();
    parser.skipline();
    return parser.make<OV_RemInstr>(remark);
}

OV_Instr* OV_DialogInstr::parseinstr(OV_Parse& parser) {
    OV_Var* variable = parser.parsevarref();
    OV_DlgMacroVar* dialog = variable ? variable->asdlgvar() : nullptr;
    if (!dialog) OV_RaiseError(Error::ExpectingDialogVar);
    OV_Expr* defaultButton = parser.accept(Token::Comma) ? parser.parseexprtyped(TypeId::Int16) : nullptr;
    return dialog ? parser.make<OV_DialogInstr>(*dialog, defaultButton) : nullptr;
}

bool OV_DialogInstr::start(OV_CodeImp& unit) {
    return OV_StartDialog(unit, dialog_, defaultButton_, DialogMode::Statement);
}

void OV_DialogInstr::unparseargs(OV_WStrBuf& out) const {
    dialog_.text(out);
    if (defaultButton_) defaultButton_->text(out.append(L", "));
}

OV_Instr* OV_DebugInstr::parseinstr(OV_Parse& parser) {
    parser.expect(Token::Dot);
    switch (parser.expectoneof({Token::Clear, Token::Print})) {
    case Token::Clear: return parser.make<OV_ClearDebugInstr>();
    case Token::Print: return ParsePrintItems(parser);
    default: return nullptr;
    }
}

bool OV_ClearDebugInstr::start(OV_CodeImp& unit) {
    unit.notify(Notification::DebugClear);
    return NothingPending(unit);
}

// The line so far is a String on the value stack, below the item being evaluated.
bool OV_PrintDebugInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kFresh) OV_PushStr(unit, Bstr());
    if (!items_.runallwith(unit, frame)) return false;
    const Bstr line = OV_PopStr(unit);
    (lineEnd_ ? OV_DebugPrintLine : OV_DebugPrint)(line.view());
    return FinishStatement(unit, frame);
}

bool OV_PrintDebugInstr::argdone(OV_CodeImp& unit, ExecFrame&) {
    if (unit.failed()) return false;
    ValueStack& stack = unit.valuestack();
    OV_WStrBuf item;
    stack.top()->text(item, PrintMode::print());
    if (unit.failed()) return false;
    stack.pop();

    OV_Value& line = *stack.top();
    line.opassign(unit, BinaryOp::Cat, *OV_PushText(unit, item));
    stack.pop();
    return true;
}

void OV_PrintDebugInstr::unparseargs(OV_WStrBuf& out) const {
    items_.unparse(out.append(L"Print "), L"; ");
    if (!lineEnd_) out.appendchar(L';');
}

OV_Instr* OV_MidInstr::parseinstr(OV_Parse& parser) {
    parser.accept(Token::Dollar);
    parser.expect(Token::LeftParen);
    OV_Op* target = parser.parsequalifiedref();
    if (!target || IsAggregate(target->gettype())) {
        OV_RaiseError(Error::ExpectingSimpleVar);
        return nullptr;
    }
    if (!target->gettype().accepts(TypeId::String)) OV_RaiseError(Error::ExpectingStringVar);
    if (target->evalkind() == Yields::Constant) OV_RaiseError(Error::CannotAssignToConstant);

    ExprList operands{target};
    parser.expect(Token::Comma);
    operands.append(parser.parseexprtyped(TypeId::Int32));
    if (parser.accept(Token::Comma)) operands.append(parser.parseexprtyped(TypeId::Int32));
    parser.expect(Token::RightParen);
    parser.expect(Token::Equal);
    operands.append(parser.parseexprtyped(TypeId::String));
    return parser.make<OV_MidInstr>(parser.arena(), operands);
}

bool OV_MidInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!operands_.runall(unit, frame.stage)) return false;
    const Bstr text = OV_PopStr(unit);
    const std::int32_t limit = length() ? OV_PopInt32(unit) : std::numeric_limits<std::int32_t>::max();
    const std::int32_t first = OV_PopInt32(unit);
    if (first < 1) OV_RaiseError(Error::BadStringIndex);
    if (unit.failed()) return false;

    unit.valuestack().top()->setmid(text.view().substr(0, std::max(limit, 0)), first - 1);
    unit.valuestack().pop();
    return FinishStatement(unit, frame);
}

void OV_MidInstr::unparseargs(OV_WStrBuf& out) const {
    target().text(out.append(L"$("));
    startindex().text(out.appendchar(L','));
    if (length()) length()->text(out.append(L", "));
    replacement().text(out.append(L") = "));
}
