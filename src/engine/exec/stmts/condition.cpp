#include "engine/exec/stmts/condition.h"

#include "engine/exec/stmts/flow.h"
#include "engine/parser/parser.h"
#include "engine/values/expr/expr.h"
#include "engine/values/stack_helpers.h"

std::optional<bool> TestCondition(OV_CodeImp& unit, ExecFrame& frame, OV_Expr& condition) {
    if (!RunOperandChecked(unit, frame, condition)) return std::nullopt;
    const bool verdict = OV_PopCondition(unit, true);
    return unit.failed() ? std::nullopt : std::optional(verdict);
}

std::optional<bool> TestQuickCondition(OV_CodeImp& unit, ExecFrame& frame, OV_Expr& condition) {
    frame.stage = kOperandStarted;
    const bool verdict = condition.evalbool(unit);
    return unit.failed() ? std::nullopt : std::optional(verdict);
}

ParsedCondition ParseCondition(OV_Parse& parser) {
    OV_Expr& expression = *parser.parseexprtyped(TypeId::Boolean);
    return {expression, expression.canevalbool()};
}
