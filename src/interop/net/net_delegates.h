// Script delegates as .NET delegates. The helper keeps what it makes for one in the delegate's own box, and calls back
// with the delegate's address.
#pragma once

#include "engine/core/type_id.h"
#include "interop/com/engine_object.h"

#include <string_view>

// A .NET delegate of that type; a type mismatch unless `object` is a script delegate of this unit.
ComPtr<_Box> OV_DelegateBox(OV_CodeImp& unit, IDispatch* object, TypeId type);
// The .NET delegate of that type that the helper keeps for a script delegate.
ComPtr<_Box> OV_ManageNetDelegates(OV_CodeImp& unit, EngineObject& delegate, TypeId type);
// One that suits the event.
ComPtr<_Box> OV_ManageNetDelegates2(OV_CodeImp& unit, EngineObject& delegate, _Box* source, std::wstring_view event);
