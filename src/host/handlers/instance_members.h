// The members of a module instance as COM callers see them. A member's DISPID is its index plus one, which makes the
// default member's 0; a parameter's is its index. A delegate has the one member Invoke.
#pragma once

#include "engine/links/instance_link.h"
#include "host/handlers/unit_object.h"

inline constexpr DISPID kDelegateInvoke = 0x10000;

// A member's name, then those of its parameters. `key` is the procedure of a delegate, or null.
HRESULT InstanceIdsOfNames(OV_Macroobject& instance, OV_UserBlock* key, std::span<const LPOLESTR> names, DISPID* ids);

// The object must be attached.
HRESULT InvokeInstance(OV_Code& unit, InstanceDispatch& object, DISPID member, const DispatchCall& call);
