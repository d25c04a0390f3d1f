// What the engine asks of a COM object besides calling its members: its class, its events and its site. Every function
// accepts a null object, and reports failure by its result alone.
#pragma once

#include "base/com_ptr.h"

#include <optional>

// A container may wrap a control in an extender, which adds members of its own.
enum class Reach { Object, ThroughExtender };

// What its IDispatch says of itself.
ComPtr<ITypeInfo> OV_DispatchTypeInfo(IDispatch* object);
// The object's coclass.
ComPtr<ITypeInfo> OV_ClassTypeInfo(IUnknown* object, Reach reach);

ComPtr<IConnectionPoint> OV_FindConnectionPoint(IUnknown* object, ITypeInfo* events, Reach reach);
// The cookie of the new connection.
std::optional<DWORD> OV_Advise(IConnectionPoint* point, IUnknown* sink);
void OV_Unadvise(IConnectionPoint* point, DWORD cookie);

// Initialises a new object that expects to be loaded or initialised.
void OV_InitNew(IUnknown* object);

// A position in the units of the container that the control is sited in.
std::optional<POINTF> OV_HimetricToContainer(IUnknown* control, POINTL position);
