#include "engine/exec/stmts/with_stmt.h"

#include "engine/core/errors.h"
#include "engine/exec/stmts/flow.h"
#include "engine/parser/parser.h"
#include "engine/parser/parsing.h"
#include "engine/values/expr/expr.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

OV_Stmt* OV_WithJumpStmt::parse(OV_Parse& parser) {
    OV_Expr& object = *parser.requireexpr();
    const TypeId type = object.gettype();
    if (!type.isvariantlike() && !type.isrecord() && !parser.isnet()) OV_RaiseError(Error::TypeMismatch);
    return parser.make<OV_WithJumpStmt>(object, ++parser.context()->withdepth_);
}

OV_Stmt* OV_WithJumpStmt::parseclose(OV_Parse& parser, bool endSeen) {
    if (!endSeen || !parser.accept(Token::With)) return nullptr;
    return parser.make<OV_WithEndStmt>(*this, parser.context()->withdepth_--);
}

// With object ... End With runs as if it were written
//
//     held = object                                         ' evaluated once
//     ...                                                   ' .member stands for held.member
//
// where the hidden variable is a slot of the value stack, held until End With, or until a jump leaves the block.
bool OV_WithJumpStmt::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!RunOperandChecked(unit, frame, object_)) return false;
    // The block keeps the object, whatever becomes of the variable that named it.
    if (const TypeId type = withtype(); type.iscomobject()) {
        OV_PushTypedObject(unit, OV_PopDisp(unit), type);
    } else if (type.isvariant()) {
        // A Variant variable's object is held the same way; a record in it is changed in place.
        Variant held = OV_PopVariant(unit);
        const VARIANT& content = held.vt == (VT_BYREF | VT_VARIANT) ? *held.pvarVal : held;
        const VARTYPE kind = content.vt & ~VT_BYREF;
        if (kind == VT_DISPATCH || kind == VT_UNKNOWN) OV_VariantUnref(held);
        OV_PushVariant(unit, std::move(held));
    }
    if (!unit.failed()) unit.currentframe()->enterwith(index());
    return FinishStatement(unit, frame);
}

TypeId OV_WithJumpStmt::withtype() const { return object_.gettype(); }

void OV_WithJumpStmt::text(OV_WStrBuf& out) const { object_.text(out.appendterm(getname(), L' ')); }

bool OV_WithEndStmt::start(OV_CodeImp& unit) {
    unit.currentframe()->leavewith(target());
    return true;
}
