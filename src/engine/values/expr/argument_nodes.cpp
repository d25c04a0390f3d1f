#include "engine/values/expr/argument_nodes.h"
#include "engine/core/exec_context.h"

#include "engine/core/holders.h"
#include "engine/parser/parser.h"
#include "engine/values/factories.h"
#include "engine/values/kinds/boxed_value.h"
#include "engine/values/kinds/object_value.h"
#include "engine/values/kinds/variant_value.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/stack_helpers.h"

namespace {

struct DetachedValue {
    ~DetachedValue() { value.release(); }
    OV_Value& value;
};

// A value that writes back into the caller's data when it is popped. It holds the caller's own value until then, so
// that an element's array stays locked.
template <class Proxy> class WriteBack : DetachedValue, public Proxy {
public:
    template <class... Arguments>
    explicit WriteBack(OV_Value& caller, Arguments&&... arguments)
        : DetachedValue{caller}, Proxy(std::forward<Arguments>(arguments)...) {}
};

// Replaces the value on top by such a proxy.
template <class Proxy, class... Arguments> void PassThrough(OV_CodeImp& unit, Arguments&&... arguments) {
    OV_PushValue<WriteBack<Proxy>>(unit, *OV_Context(unit).valuestack().detach(),
                                   std::forward<Arguments>(arguments)...);
}

// Replaces the value on top by a temporary of the type.
void PassCopy(OV_CodeImp& unit, TypeId parameter) {
    if (!parameter.iscomclass()) {
        OV_PushByValue(unit, parameter, true);
        return;
    }
    OV_Value& value = *OV_Context(unit).valuestack().top();
    if (value.isboxed() && !value.isnothing() && !value.getdispqi()) return OV_RaiseError(Error::TypeMismatch);
    OV_PushTypedObject(unit, OV_PopDispQI(unit), parameter);
}

// A Variant variable takes on the parameter's type, so that the callee can work on it directly.
void PassVariant(OV_CodeImp& unit, OV_Value& value, TypeId parameter) {
    VARIANT& stored = OV_VariantFollow(*value.getvariantptr());
    if (parameter.ismanaged()) return PassThrough<OV_ByrefBoxedValue>(unit, stored);
    const VARTYPE wanted = parameter.vartype();
    if (OV_VariantBaseType(stored) == wanted || value.ismissing()) return;
    // What is only a Variant's view of a typed variable cannot change its type.
    if (stored.vt & VT_BYREF) return PassCopy(unit, parameter);
    if (parameter.iscomobject() && stored.vt == VT_EMPTY) return value.setdisp(nullptr);
    Variant converted(stored);
    OV_VariantChangeTypeOrRaise(converted, wanted);
    if (!OV_Context(unit).failed()) std::swap<VARIANT>(stored, converted);
}

} // namespace

bool OV_RefByExpr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    if (!OV_RunOperand(unit, frame, *wrapped())) return false;
    OV_Value& value = *OV_Context(unit).valuestack().top();
    const TypeId parameter = parametertype();
    const TypeId given = value.gettypeid();

    if (!value.isbyref()) {
        PassCopy(unit, parameter);
    } else if (_Box** slot = value.getboxedref()) {
        PassThrough<OV_ByrefVariantValue>(unit, slot);
    } else if (value.getvariantptr()) {
        PassVariant(unit, value, parameter);
    } else if (parameter == TypeId::NetObject) {
        PassThrough<OV_Byref1BoxedValue>(unit, value);
    } else if (value.isdispatch() && parameter.isvariantlike()) {
        auto** slot = static_cast<IDispatch**>(value.getdataptr());
        if (parameter.iscomobject())
            PassThrough<OV_ByrefDispValue>(unit, slot, parameter, given);
        else
            PassThrough<OV_Byref2BoxedValue>(unit, slot, parameter, given);
    } else if (parameter.resolvealias() != given.resolvealias()) {
        PassCopy(unit, parameter);
    }
    return !OV_Context(unit).failed();
}

bool OV_ValByExpr::execute(OV_CodeImp& unit, ExecFrame& frame) {
    const TypeId parameter = parametertype();
    const bool isObject = parameter.iscomobject();
    if (frame.stage == ExecFrame::kFresh && !isObject) OV_PushNewOfType(unit, parameter);
    if (!OV_RunOperand(unit, frame, *wrapped())) return false;
    if (isObject) {
        PassCopy(unit, parameter);
    } else {
        ValueStack& stack = OV_Context(unit).valuestack();
        stack.top()->assignto(*stack.top(1));
        stack.pop();
    }
    return !OV_Context(unit).failed();
}

void OV_NameByExpr::text(OV_WStrBuf& out) const {
    out.append(getname()).append(L":=");
    wrapped()->text(out);
}

OV_Expr* OV_NewPassByExpr(OV_Parse& parser, OV_Expr* argument, TypeId parameter, bool byReference) {
    if (byReference) return parser.make<OV_RefByExpr>(argument, parameter);
    return parser.make<OV_ValByExpr>(argument, parameter);
}

OV_Expr* OV_NewNameByExpr(OV_Parse& parser, OV_Expr* argument, std::wstring_view name) {
    return parser.make<OV_NameByExpr>(argument, parser.maketext(name));
}

OV_Expr* OV_NewPosByExpr(OV_Parse& parser, OV_Expr* argument, int position) {
    return parser.make<OV_PosByExpr>(argument, position);
}
