#include "builtins/sendkeys/sendkeys_instr.h"

#include "builtins/sendkeys/player.h"
#include "engine/core/window_services.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/parser.h"
#include "engine/values/stack_helpers.h"

OV_Instr* OV_SendkeysInstr::parseinstr(OV_Parse& parser) {
    ExprList operands{parser.parseexprtyped(TypeId::String)};
    if (parser.accept(Token::Comma)) operands.append(parser.parseexprtyped(TypeId::Boolean));
    return parser.make<OV_SendkeysInstr>(parser.arena(), operands);
}

bool OV_SendkeysInstr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (frame.stage == ExecFrame::kFresh && OV_IgnoreDialogs()) return FinishStatement(unit, frame);
    if (!operands_.runall(unit, frame.stage)) return false;

    // The operands stay on the stack until the keys have been played: a run that pauses before that comes back here.
    ValueStack& stack = unit.valuestack();
    const bool wait = operands_.size() > 1 && stack.top()->getbool();
    const OV_WStr keys = OV_ValueToText(*stack.top(operands_.count() - 1));
    if (unit.failed() || !OV_SendKeys(unit, keys, wait)) return false;
    stack.popn(operands_.count());
    return FinishStatement(unit, frame);
}
