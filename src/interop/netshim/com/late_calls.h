// What the stand-in itself asks of the COM objects and script objects in its boxes.
#pragma once

#include "interop/netshim/values/net_value.h"

// DISPID_UNKNOWN when there is no such member.
DISPID MemberId(IDispatch& object, std::wstring_view name);
bool HasMember(IUnknown& object, std::wstring_view name);
// The object may change `arguments`. In an assignment the first of them is the value.
NetValue CallLate(IDispatch& object, DISPID member, WORD flags, std::span<NetValue> arguments);
// Throws a failure with the thread's error information.
[[noreturn]] void ThrowErrorInfo(HRESULT failure);

// Each is null when the object does not describe it.
ComPtr<ITypeInfo> ClassInfoOf(IUnknown& object);
ComPtr<ITypeInfo> InterfaceInfoOf(IUnknown& object);
std::wstring ComTypeName(IUnknown& object);

VARIANT ReferenceTo(VARTYPE type, void* data);
// Converts `value` to the type of what `reference` points at, and stores it there.
void StoreThrough(const VARIANT& reference, Variant value);
