// Reaching COM objects by a name that is known only at run time. The built-in routines of the same names come here.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/error_codes.h"

#include <span>
#include <string>

class OV_CodeImp;
class OV_Value;
enum class Access : int;

inline constexpr DWORD kServerContexts = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER;

template <class Interface> struct CreatedObject {
    ComPtr<Interface> object;
    Error error = Error::None;
};

// The class is a ProgID or a CLSID in braces. Nothing is raised.
CreatedObject<IUnknown> OV_CreateClassObject(const std::wstring& className);
CreatedObject<IDispatch> OV_CreateObjectDispatch(const std::wstring& className);

// The routines take their coerced arguments, of which an omitted one is null or Missing, and raise their errors.

// CreateObject(class)
void OV_BuiltinCreateObject(std::span<OV_Value* const> arguments, OV_Value& result);
// GetObject([path] [, class])
void OV_BuiltinGetObject(std::span<OV_Value* const> arguments, OV_Value& result);
// CallByName(object, name, callType [, argument]...); `result` is null unless the call is read.
void OV_BuiltinCallByName(OV_CodeImp& unit, std::span<OV_Value* const> arguments, OV_Value* result, Access access);
