// All that the engine asks of COM interop.
#pragma once

#include "base/platform.h"

// Whether the object lives in this process, or may be treated so, and can therefore be called early-bound.
bool OV_IsInProcessObject(IUnknown* object);

// The late-bound access to an object's default member. A null `value` is taken from the top of the value stack.
void OV_GetDefaultValue(class OV_CodeImp& unit, IDispatch* object, VARIANT& result);
void OV_LetDefaultValue(class OV_CodeImp& unit, IDispatch** slot, class OV_Value* value);

// What TypeName answers for an object, for a type, and the name of a library.
std::wstring OV_ObjectTypeName(IDispatch* object);
std::wstring OV_DispTypeName(ITypeInfo* info);
std::wstring OV_TypeLibName(ITypeLib* library);
// Raises an error, and is empty, when the record information does not answer.
std::wstring OV_RecordTypeName(IRecordInfo* record);
