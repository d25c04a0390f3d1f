#include "builtins/routines/text_arrays.h"

#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/factories.h"
#include "engine/values/runtime/arrays.h"
#include "engine/values/runtime/variants.h"
#include "engine/values/stack_helpers.h"

namespace {

void VisitAndPop(OV_CodeImp& unit, const std::function<void(BSTR)>& visit) {
    const ValueText text(*unit.valuestack().top(), StrMode::Lenient);
    if (!unit.failed()) visit(text.bstr());
    unit.valuestack().pop();
}

void VisitManaged(OV_CodeImp& unit, OV_Value& array, const std::function<void(BSTR)>& visit) {
    const std::int64_t last = array.ubound(0);
    for (std::int64_t index = array.lbound(0); index <= last && !unit.failed(); ++index) {
        OV_Value& reference = *array.makeref(unit);
        OV_PushInt32(unit, static_cast<std::int32_t>(index));
        reference.index(unit, 1, Access::Read);
        VisitAndPop(unit, visit);
    }
}

} // namespace

void ForEachElementText(OV_CodeImp& unit, OV_Value& value, const std::function<void(BSTR)>& visit) {
    const ArrayDesc array = value.getarray();
    if (!array || array.dimensions() == TypeId::kAnyRank) return;
    if (array.dimensions() > 1) return OV_RaiseError(Error::TypeMismatch);
    if (array.ismanaged()) return VisitManaged(unit, value, visit);

    // An element's default value may be script code.
    SAFEARRAY& elements = *array.array();
    const ArrayLock lock(elements);
    const size_t count = array.count();
    for (size_t position = 0; position < count && !unit.failed(); ++position) {
        void* element = OV_ArrayElementAt(elements, position);
        if (array.element() == TypeId::String) {
            visit(*static_cast<BSTR*>(element));
        } else {
            MakeRefValue(unit, element, array.element(), array.recordinfo());
            VisitAndPop(unit, visit);
        }
    }
}

StringArrayResult::StringArrayResult(std::span<const ArrayBound> bounds) {
    array_.vt = VT_ARRAY | VT_BSTR;
    RedimArray(ArrayDesc(&array_.parray, TypeId::String), {.bounds = bounds});
}

void StringArrayResult::set(size_t position, std::wstring_view text) {
    *static_cast<BSTR*>(OV_ArrayElementAt(*array_.parray, position)) = OV_NewBstr(text).detach();
}

void StringArrayResult::moveto(OV_CodeImp& unit, OV_Value& result) {
    result.assignwith(unit, *OV_PushVariant(unit, std::move(array_)), Access::Let);
    unit.valuestack().pop();
}
