#include "engine/core/object.h"

#include "base/seh_guard.h"
#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/exec_context.h"
#include "engine/links/com_link.h"

// OV_::getname is defined with the texts of the tokens (engine/parser/keywords.cpp), OV_::letdefault with the value
// stack's helpers (engine/values/stack_helpers.cpp).

void OV_::text(OV_WStrBuf& out) const { out.append(getname()); }

void OV_::getdefault(OV_CodeImp& unit, IDispatch* object, bool, VARIANT& result) {
    OV_GetDefaultValue(unit, object, result);
}

void OV_DumpObject(OV_& object, OV_DumpWriter& writer) {
    if (SehGuard([&] { object.dump(writer); }))
        writer.field(L"EXCEPTION").append(L"failed to dump ").appendpointer(&object);
}
