#include "engine/exec/stmts/for_stmt.h"

#include <limits>

#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/values/vars/macro_var.h"
#include "engine/values/expr/expr.h"
#include "engine/values/runtime/coercions.h"

namespace {

OV_MacroVar& DeclareLoopVar(OV_Parse& parser, TypeId type) {
    return *DeclareVar(parser, nullptr, type, VarScope::Iterator);
}

template <class T> T& NumberIn(OV_Value& value) { return *static_cast<T*>(value.getdataptr()); }

// Null when the counter cannot be counted in place.
OV_Stmt* MakeIntegerLoop(OV_Parse& parser, OV_Var& counter, const ForRange& range, OV_MacroVar& limit) {
    if (range.step || counter.varkind() != VarKind::Plain) return nullptr;
    switch (counter.gettype().resolvealias(parser.language()).bits()) {
    case TypeId::Int8.bits(): return parser.make<OV_Int8For1JumpStmt>(counter, range, limit);
    case TypeId::UInt8.bits(): return parser.make<OV_UInt8For1JumpStmt>(counter, range, limit);
    case TypeId::Int16.bits(): return parser.make<OV_Int16For1JumpStmt>(counter, range, limit);
    case TypeId::UInt16.bits(): return parser.make<OV_UInt16For1JumpStmt>(counter, range, limit);
    case TypeId::Int32.bits(): return parser.make<OV_Int32For1JumpStmt>(counter, range, limit);
    case TypeId::UInt32.bits(): return parser.make<OV_UInt32For1JumpStmt>(counter, range, limit);
    case TypeId::Int64.bits(): return parser.make<OV_Int64For1JumpStmt>(counter, range, limit);
    case TypeId::UInt64.bits(): return parser.make<OV_UInt64For1JumpStmt>(counter, range, limit);
    default: return nullptr;
    }
}

// = <start> To <end> [Step <step>]
ForRange ParseRange(OV_Parse& parser) {
    parser.expect(Token::Equal);
    OV_Expr& start = *parser.parseexprtyped(TypeId::Double);
    parser.expect(Token::To);
    OV_Expr& end = *parser.parseexprtyped(TypeId::Double);
    return {start, end, parser.accept(Token::Step) ? parser.parseexprtyped(TypeId::Double) : nullptr};
}

} // namespace

OV_Var& ForLoop::parsecounter(OV_Parse& parser, TypeId& declaredType) {
    OV_Var* counter = parser.parsevarref(nullptr, {}, &declaredType);
    if (counter && !counter->isconstant()) return *counter;
    if (counter) OV_RaiseError(Error::CannotAssignToConstant);
    return DeclareLoopVar(parser, TypeId::Variant);
}

OV_Stmt* ForLoop::parseclose(OV_Parse& parser, bool endSeen) {
    if (endSeen || !parser.accept(Token::Next)) return nullptr;
    if (parser.isidentifier() && parser.parsevarref() != &counter_ && counter_.scope() != VarScope::Iterator) {
        OV_RaiseError(Error::NextVarMismatch);
    }
    return parser.make<OV_NextEndStmt>(*this);
}

void ForLoop::countertext(OV_WStrBuf& out) const {
    counter_.text(out);
    if (declaredType_) declaredType_.unparse(out.append(L" As "));
}

OV_Stmt* OV_ForJumpStmt::parse(OV_Parse& parser) {
    if (parser.accept(Token::Each)) return OV_ForeachJumpStmt::parse(parser);

    TypeId declaredType;
    OV_Var& counter = parsecounter(parser, declaredType);
    const TypeId type = counter.gettype();
    if (type.isarray() || type.isrecord() || type.iscomobject() || !type.accepts(TypeId::Double)) {
        OV_RaiseError(Error::ExpectingNumberVar);
    }
    const ForRange range = ParseRange(parser);
    OV_MacroVar& end = DeclareLoopVar(parser, type);
    if (OV_Stmt* loop = MakeIntegerLoop(parser, counter, range, end)) return loop;
    OV_MacroVar* step = range.step ? &DeclareLoopVar(parser, type) : nullptr;
    return parser.make<OV_ForJumpStmt>(counter, declaredType, range, end, step);
}

// For counter = first To last Step increment ... Next runs as if it were written
//
//     counter = first: limit = last: stepBy = increment   ' hidden variables of the counter's type; 1 without Step
//     Do Until counter > limit                             ' < when stepBy is negative
//         ...
//         counter = counter + stepBy                       ' an Overflow past the end of the type's range
//     Loop
//
// with the counter a number. The body's Next hands its frame back here, and the step and the test run in this
// statement. The range is evaluated in stages, each operand stored before the next one starts.
bool OV_ForJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (IsHandedOver(frame)) {
        advance(unit);
        // An error leaves the loop too: resumed in the body, it would only fail again, for ever.
        if (unit.failed() || ispastend(unit) || unit.failed()) jumptoend(unit);
    } else {
        if (StageOf<RangeStage>(frame) == RangeStage::EvaluatingStart) presetrange(unit);
        if (!evaluaterange(unit, frame)) return false;
        if (ispastend(unit)) jumptoend(unit);
    }
    return FinishStatement(unit, frame);
}

bool OV_ForJumpStmt::evaluaterange(OV_CodeImp& unit, ExecFrame& frame) const {
    // Without a Step the range is complete where the step's stages would begin.
    const RangeStage evaluated = range_.step ? RangeStage::Evaluated : RangeStage::EvaluatingStep;
    for (RangeStage stage = StageOf<RangeStage>(frame); stage != evaluated; stage = StageOf<RangeStage>(frame)) {
        SetStage(frame, after(stage));
        if (!runstage(unit, stage)) return false;
    }
    return true;
}

OV_ForJumpStmt::RangeStage OV_ForJumpStmt::after(RangeStage stage) {
    switch (stage) {
    case RangeStage::EvaluatingStart: return RangeStage::StoringStart;
    case RangeStage::StoringStart: return RangeStage::EvaluatingEnd;
    case RangeStage::EvaluatingEnd: return RangeStage::StoringEnd;
    case RangeStage::StoringEnd: return RangeStage::EvaluatingStep;
    case RangeStage::EvaluatingStep: return RangeStage::StoringStep;
    case RangeStage::StoringStep:
    case RangeStage::Evaluated: break;
    }
    return RangeStage::Evaluated;
}

bool OV_ForJumpStmt::runstage(OV_CodeImp& unit, RangeStage stage) const {
    switch (stage) {
    case RangeStage::EvaluatingStart: return StartChecked(unit, range_.start);
    case RangeStage::StoringStart:
        if (!assignchecked(unit, counter())) return false;
        presetrange(unit);
        return true;
    case RangeStage::EvaluatingEnd: return StartChecked(unit, range_.end);
    case RangeStage::StoringEnd: return assignchecked(unit, endVar_);
    case RangeStage::EvaluatingStep: return StartChecked(unit, *range_.step);
    case RangeStage::StoringStep: return assignchecked(unit, *stepVar_);
    case RangeStage::Evaluated: break;
    }
    return true;
}

// Until its end is stored, a loop runs from its counter to its counter, and until its step is stored, by 1. Resumed in
// the body after an error in the range, it ends at the Next, where a step left at 0 would never end it.
void OV_ForJumpStmt::presetrange(OV_CodeImp& unit) const {
    counter().getvalue(unit)->assignto(*endVar_.getvalue(unit));
    if (stepVar_) stepVar_->getvalue(unit)->setint16(1);
}

bool OV_ForJumpStmt::assignchecked(OV_CodeImp& unit, OV_Var& variable) {
    OV_Value& value = *variable.getvalue(unit);
    if (OV_Value* source = unit.valuestack().top(); source != &value) source->assignto(value);
    unit.valuestack().pop();
    if (unit.failed()) return false;
    if (VARIANT* content = value.getvariantptr()) OV_VariantNumericOperand(unit, *content, Error::TypeMismatch);
    return !unit.failed();
}

void OV_ForJumpStmt::advance(OV_CodeImp& unit) const {
    OV_Value& value = *counter().getvalue(unit);
    if (stepVar_) return value.opassign(unit, BinaryOp::Add, stepVar_->plainvalue(unit));
    value.increment(unit);
}

// Fast code's IsWithin (exec/fast/ops/flow_ops.cpp) is the same test, the other way round.
bool OV_ForJumpStmt::ispastend(OV_CodeImp& unit) const {
    const BinaryOp past = stepVar_ && stepVar_->plainvalue(unit).isnegative() ? BinaryOp::Lt : BinaryOp::Gt;
    return counter().getvalue(unit)->compare(unit, past, endVar_.plainvalue(unit), false);
}

void OV_ForJumpStmt::text(OV_WStrBuf& out) const {
    countertext(out.appendterm(getname(), L' '));
    range_.start.text(out.append(L" = "));
    range_.end.text(out.append(L" To "));
    if (range_.step) range_.step->text(out.append(L" Step "));
}

// A counter at its type's maximum stays there and the step is an Overflow. NumValue::increment holds the same rule for
// the general loop, and fast code's Count (exec/fast/ops/flow_ops.cpp) declines the step so that this raises it.
template <class T> void OV_For1JumpStmt<T>::advance(OV_CodeImp& unit) const {
    T& number = NumberIn<T>(*counter().getvalue(unit));
    if (number == std::numeric_limits<T>::max()) return OV_RaiseError(Error::Overflow);
    ++number;
}

template <class T> bool OV_For1JumpStmt<T>::ispastend(OV_CodeImp& unit) const {
    return NumberIn<T>(*counter().getvalue(unit)) > NumberIn<T>(endvar().plainvalue(unit));
}

bool OV_NextEndStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    enum class NextStage : std::int32_t {
        Fresh = ExecFrame::kFresh,
        // The debugger stopped at the For line before the loop's next test.
        StoppedAtFor,
    };
    return MoveToLine(unit, frame, *this, target(), NextStage::StoppedAtFor) && HandToCurrentLine(unit, frame);
}

void OV_NextEndStmt::text(OV_WStrBuf& out) const { loop().counter().text(out.appendterm(getname(), L' ')); }
