// Module instances and script delegates leave the engine as plain IDispatch pointers. When one comes back, the unit asks
// it for one of its PrivateIds, and the unit's own objects answer with this interface. No other unit knows those ids, so
// to it they are COM objects like any other.
#pragma once

#include "base/com_ptr.h"

#include <span>

class OV_CodeImp;
class OV_Macroobject;
class OV_UserBlock;
struct _Box;

// Answered for `engineobject`, and by a script delegate for `delegate` too.
struct EngineObject : IDispatch {
    // Null once the unit has gone.
    virtual OV_CodeImp* codeimp() = 0;
    // Null once the object has been cut loose.
    virtual OV_Macroobject* macroobject() = 0;
    // Null unless it is a delegate.
    virtual OV_UserBlock* procedure() = 0;
    // Where a delegate keeps what the managed helper has made for it.
    virtual ComPtr<_Box>& netdelegates() = 0;
};

// Null for a null or foreign object.
ComPtr<EngineObject> OV_QueryEngineObject(OV_CodeImp& unit, IUnknown* object);
ComPtr<EngineObject> OV_QueryScriptDelegate(OV_CodeImp& unit, IUnknown* object);
