// The dispatch objects that stand for module instances before COM callers. The host layer makes them.
#pragma once

#include "base/com_ptr.h"

class OV_CodeImp;
class OV_Macroobject;
class OV_UserBlock;

enum class ModuleInstanceKind : int {
    Delegate = -3, // stands for one procedure of the instance
    Own = -2,      // of an instance that the engine already holds
    Created = -1,  // of an instance that has just been created
    Default = 0,
    New = 1, // of a further instance of the same module
};

// Null on failure.
ComPtr<IDispatch> OV_GetModuleInstance(OV_Macroobject& instance, ModuleInstanceKind kind, OV_UserBlock* key = nullptr);
// Cuts such an object loose: it takes itself out of the instance's `macrodisp` or `delegates`, and lets go of it.
void OV_DetachModuleInstance(IDispatch& dispatch);
// Releases the managed delegate that was made for a script delegate.
void OV_DelegateNetRelease(IDispatch& delegate);

// Called as a procedure's body is about to be compiled: binds it to the prototype, if any, that its module's macrosite
// or project has under its fullnametext. Raises when the two do not fit.
void OV_BindProcedure(OV_UserBlock& procedure);

struct SinkHandler {
    OV_UserBlock* procedure = nullptr;
    OV_Macroobject* instance = nullptr;
};

// The script procedure that handles an event, when the sink is one of this unit's own; otherwise no procedure.
SinkHandler OV_SinkHandlerFromDisp(OV_CodeImp& unit, IDispatch& sink, DISPID event);
