// Module instances and script delegates leave the engine as plain IDispatch pointers. When one comes back, the unit asks
// it for one of its PrivateIds, and the unit's own objects answer with this interface. No other unit knows those ids, so
// to it they are COM objects like any other. Since a foreign object may answer every id, the answer must also be an
// object of this unit by its function table.
#pragma once

#include "engine/links/instance_link.h"

#include <span>

// Null for a null or foreign object.
ComPtr<EngineObject> OV_QueryEngineObject(OV_CodeImp& unit, IUnknown* object);
ComPtr<EngineObject> OV_QueryScriptDelegate(OV_CodeImp& unit, IUnknown* object);
