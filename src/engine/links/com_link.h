// All that the engine asks of COM interop.
#pragma once

#include "base/com_ptr.h"

#include <string>

class OV_;
class OV_CodeImp;
class OV_Macro;
class OV_Type;
class OV_Value;

// Whether the object lives in this process, or may be treated so, and can therefore be called early-bound.
bool OV_IsInProcessObject(IUnknown* object);

// The global object of that name, as the module sees it, if it raises events; otherwise null. For a Handles clause.
class OV_* OV_FindEventSource(class OV_Macro& module, std::wstring_view name);

// The late-bound access to an object's default member. A null `value` is taken from the top of the value stack.
void OV_GetDefaultValue(OV_CodeImp& unit, IDispatch* object, VARIANT& result);
void OV_LetDefaultValue(OV_CodeImp& unit, IDispatch** slot, OV_Value* value);

// What TypeName answers for an object, for a type, and the name of a library.
std::wstring OV_ObjectTypeName(IDispatch* object);
std::wstring OV_DispTypeName(ITypeInfo* info);
std::wstring OV_TypeLibName(ITypeLib* library);
// Raises an error, and is empty, when the record information does not answer.
std::wstring OV_RecordTypeName(IRecordInfo* record);

// The views that COM clients get of a module or of a type that it declares.
enum class TypeInfoKind : int { Declared = -1, Dispatch = 0, Coclass = 1, Events = 2 };
ComPtr<ITypeInfo> OV_MakeTypeInfo(OV_CodeImp& unit, OV_Macro& module, OV_Type* type, TypeInfoKind kind);

// The referenced library of that name as `scope` (or, for null, the selected project) sees it, and a type in it.
OV_* OV_FindLibrary(OV_CodeImp& unit, OV_Macro* scope, std::wstring_view name);
OV_Type* OV_FindLibraryType(OV_& library, std::wstring_view name);
