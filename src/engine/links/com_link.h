// All that the engine asks of COM interop.
#pragma once

#include "base/com_ptr.h"
#include "engine/core/type_id.h"
#include "engine/core/operators.h"

#include <span>
#include <string>

class OV_;
class OV_CodeImp;
class OV_Expr;
class OV_Macro;
class OV_Macroobject;
class OV_Type;
class OV_UserBlock;
class OV_Value;
struct _Box;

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

// For a call through the vtable of `object`, which may have left error information. When the call itself succeeded,
// `exception` decides the error.
[[gnu::cold]] void OV_RaiseComError(IUnknown* object, HRESULT result, _Box* exception = nullptr);

// A diagnostic file in the data folder, and the renaming that frees index 0 for a new dump.
std::wstring OV_LogFileName(int index, std::wstring_view extension);
void OV_RotateLogFiles();

// Late-bound calls

// In place of a member: the object itself or, with arguments or as a target, its default member.
inline constexpr DISPID kObjectItself = -2;

// Pops the arguments, and the value below them for a storing access. `named[i]` is the id of the i-th argument from the
// top. A quiet call raises nothing. False on failure.
bool OV_DispCall(OV_CodeImp& unit, IDispatch* object, DISPID member, int argumentCount, std::span<const DISPID> named,
                 Access access, VARIANT* result, bool quiet = false);

// What else lies on the value stack with the object and, above it, the arguments.
enum class CallLayout : int {
    ValueBelowObject = -1, // the value to assign, which counts as the last argument
    Plain = 0,             // for Access::Read, the result's slot below the object
    ResultAboveObject = 1,
};

// Calls an object that lies on the value stack, and leaves the stack as it is. A value to assign is counted.
bool OV_DispCallStack(OV_CodeImp& unit, DISPID member, int argumentCount, Access access, CallLayout layout);

// Calls a method with ready arguments, the last one first, as an event is fired. Whatever the callee answers is ignored,
// except that its own Basic code has halted, which halts this unit too. False then, and for a null object.
bool OV_DispCallArgs(OV_CodeImp& unit, IDispatch* object, DISPID member, std::span<VARIANT> arguments);

// The engine's own objects behind dispatch pointers. Both answer null for a foreign object, and count nothing.

OV_Macroobject* OV_MacroobjectFromDisp(OV_CodeImp& unit, IDispatch* object);
OV_Macroobject* OV_DelegateFromDisp(OV_CodeImp& unit, IDispatch* object, OV_UserBlock*& procedure);

// Extensions: the symbols of kind SymbolKind::Extension. Starting one pushes its object.

// What a name stands for among the extensions and type libraries. A library's constant answers constvalue().
struct ExtensionName {
    OV_* entity = nullptr; // for a member of an extension, the extension
    DISPID dispid = DISPID_UNKNOWN;
    OV_* member = nullptr; // an early-bound member, or a symbol of the module that the extension is bound to
};

// The object and the box that the running code sees; either may be null. Creates a predeclared object, which may raise.
ComPtr<IDispatch> OV_ExtensionObject(OV_CodeImp& unit, OV_& extension);
ComPtr<_Box> OV_ExtensionBox(OV_CodeImp& unit, OV_& extension);
// Whether its members are written after its name and a ".".
bool OV_ExtensionIsObject(const OV_& extension);
// The module that it is bound to, or null.
OV_Macro* OV_ExtensionModule(const OV_& extension);
// The ids of a member, which comes first, and of its named arguments.
bool OV_ExtensionIdsOfNames(OV_& extension, std::span<const wchar_t* const> names, DISPID* ids);
// Checks a call at compile time and answers its type.
TypeId OV_ExtensionMemberType(OV_& extension, DISPID member, std::wstring_view name, Access access,
                              std::span<OV_Expr* const> arguments);
