/*
 * Finds the engine's own object behind a COM pointer. The two queries differ in the private id
 * they take from the unit's host and share one ownership check; the functions below them read
 * plain pointers out of the answer and let go of their reference to it on return.
 */
#include "interop/com/engine_object.h"

#include "engine/exec/core/code_imp.h"
#include "engine/links/com_link.h"
#include "engine/links/host_link.h"

namespace {

// The answer counts only when it is one of the unit's own objects: a foreign one may say yes to any id.
ComPtr<EngineObject> QueryOwn(OV_CodeImp& unit, IUnknown* object, REFIID privateId) {
    ComPtr<EngineObject> own = QueryAs<EngineObject>(object, privateId);
    return InstanceDispatch::from(unit, own.get()) ? own : nullptr;
}

} // namespace

ComPtr<EngineObject> OV_QueryEngineObject(OV_CodeImp& unit, IUnknown* object) {
    return QueryOwn(unit, object, unit.host().privateids().engineobject);
}

ComPtr<EngineObject> OV_QueryScriptDelegate(OV_CodeImp& unit, IUnknown* object) {
    return QueryOwn(unit, object, unit.host().privateids().delegate);
}

OV_Macroobject* OV_MacroobjectFromDisp(OV_CodeImp& unit, IDispatch* object) {
    const ComPtr<EngineObject> own = OV_QueryEngineObject(unit, object);
    return own ? own->macroobject() : nullptr;
}

// `procedure` is written on both paths, so the caller need not preset it; a foreign object leaves
// it null and gives a null result.
OV_Macroobject* OV_DelegateFromDisp(OV_CodeImp& unit, IDispatch* object, OV_UserBlock*& procedure) {
    const ComPtr<EngineObject> delegate = OV_QueryScriptDelegate(unit, object);
    procedure = delegate ? delegate->procedure() : nullptr;
    return delegate ? delegate->macroobject() : nullptr;
}
