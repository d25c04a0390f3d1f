#include "engine/core/object.h"

#include "base/seh_guard.h"
#include "engine/core/dump_writer.h"
#include "engine/core/errors.h"
#include "engine/core/exec_context.h"
#include "engine/links/com_link.h"
#include "engine/parser/keywords.h"
#include "engine/values/stack_helpers.h"

std::wstring_view OV_::getname() const { return OV_TokenText(token()); }

void OV_::text(OV_WStrBuf& out) const { out.append(getname()); }

void OV_::getdefault(OV_CodeImp& unit, IDispatch* object, bool, VARIANT& result) {
    OV_GetDefaultValue(unit, object, result);
}

void OV_::letdefault(OV_CodeImp& unit, IDispatch** slot, bool, const VARIANT& value) {
    if (OV_Context(unit).isnet()) return OV_RaiseError(Error::TypeMismatch);
    OV_PushVariant(unit, value);
    OV_LetDefaultValue(unit, slot, nullptr);
}

void OV_DumpObject(OV_& object, OV_DumpWriter& writer) {
    if (SehGuard([&] { object.dump(writer); }))
        writer.field(L"EXCEPTION").append(L"failed to dump ").appendpointer(&object);
}
