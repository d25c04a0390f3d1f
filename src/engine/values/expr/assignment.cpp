#include "engine/values/expr/assignment.h"

#include "engine/links/replay_link.h"
#include "engine/parser/keywords.h"
#include "engine/parser/parser.h"
#include "engine/types/proc/call_frame.h"
#include "engine/types/vars/var.h"
#include "engine/values/expr/special_forms.h"
#include "engine/values/operator_table.h"
#include "engine/values/stack_helpers.h"

bool OV_AssignOp::start(OV_CodeImp& unit) { return fast::Replayed(unit, *this) || OV_::start(unit); }

bool OV_AssignOp::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *value_)) return false;
    frame.stage = ExecFrame::kFinished;
    return target_->start(unit);
}

void OV_AssignOp::text(OV_WStrBuf& out) const {
    target_->text(out);
    out.append(L" ");
    const Access access = target_->getaccess();
    if (IsCompound(access) && !written_) out.append(OV_TokenText(OV_DyAdicOpDesc(CompoundOperator(access)).token));
    out.append(L"= ");
    (written_ ? written_ : value_)->text(out);
}

OV_Op* OV_NewAssignOp(OV_Parse& parser, OV_Op* target, OV_Expr* value) {
    return parser.make<OV_AssignOp>(target, value);
}

bool OV_Construct::isempty() const { return !variable_->needspostconstruct(); }

bool OV_Construct::start(OV_CodeImp& unit) {
    variable_->postconstruct(OV_Context(unit).currentframe()->varcontext());
    return !OV_Context(unit).failed() && OV_::start(unit);
}

void OV_Construct::text(OV_WStrBuf& out) const { variable_->decltext(out); }

bool OV_ValueConstruct::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *value_)) return false;
    OV_Value& target = *variable()->getvalue(unit, true);
    if (variable()->gettype().iscomclass()) {
        target.setdisp(OV_PopDispQI(unit).get());
    } else {
        target.assignfrom(*OV_Context(unit).valuestack().top());
        OV_Context(unit).valuestack().pop();
    }
    return !OV_Context(unit).failed();
}

void OV_ValueConstruct::text(OV_WStrBuf& out) const {
    OV_Construct::text(out);
    out.append(L" = ");
    value_->text(out);
}

OV_NewConstruct::OV_NewConstruct(OV_Var* variable, OV_Expr* creation) : OV_ValueConstruct(variable, creation) {
    const auto* constructor = dynamic_cast<const OV_ConstructNewFactorOp*>(creation);
    storesItself_ = constructor && constructor->target();
}

bool OV_NewConstruct::execute(OV_CodeImp& unit, ExecFrame& frame) {
    return storesItself_ ? OV_RunOperand(unit, frame, *value()) : OV_ValueConstruct::execute(unit, frame);
}
