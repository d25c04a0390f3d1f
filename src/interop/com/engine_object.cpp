#include "interop/com/engine_object.h"

#include "engine/exec/core/code_imp.h"
#include "engine/links/com_link.h"
#include "engine/links/host_link.h"

ComPtr<EngineObject> OV_QueryEngineObject(OV_CodeImp& unit, IUnknown* object) {
    return QueryAs<EngineObject>(object, unit.host().privateids().engineobject);
}

ComPtr<EngineObject> OV_QueryScriptDelegate(OV_CodeImp& unit, IUnknown* object) {
    return QueryAs<EngineObject>(object, unit.host().privateids().delegate);
}

OV_Macroobject* OV_MacroobjectFromDisp(OV_CodeImp& unit, IDispatch* object) {
    const ComPtr<EngineObject> own = OV_QueryEngineObject(unit, object);
    return own ? own->macroobject() : nullptr;
}

OV_Macroobject* OV_DelegateFromDisp(OV_CodeImp& unit, IDispatch* object, OV_UserBlock*& procedure) {
    const ComPtr<EngineObject> delegate = OV_QueryScriptDelegate(unit, object);
    procedure = delegate ? delegate->procedure() : nullptr;
    return delegate ? delegate->macroobject() : nullptr;
}
