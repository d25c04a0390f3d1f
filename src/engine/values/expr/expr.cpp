#include "engine/values/expr/expr.h"
#include "engine/core/exec_context.h"

#include "engine/parser/parser.h"
#include "engine/values/factories.h"
#include "engine/values/stack_helpers.h"

bool OV_VtExpr::start(OV_CodeImp& unit) {
    if (type_)
        OV_PushNewOfType(unit, type_);
    else
        OV_PushMissing(unit);
    return !OV_Context(unit).failed();
}

void OV_VtExpr::text(OV_WStrBuf& out) const {
    if (type_.isnumber()) out.append(L"0");
    if (type_.isstring()) out.append(L"\"\"");
}

OV_Expr* OV_NewVtExpr(OV_Parse& parser, TypeId type) { return parser.make<OV_VtExpr>(type); }

OV_Expr* OV_NewOpExpr(OV_Parse& parser, OV_Op* node) {
    return node ? parser.make<OV_OpExpr>(node) : OV_NewVtExpr(parser, {});
}
