// All that the engine's types ask of COM interop about type information. A `site` says where the types that a
// description names are looked up, and may be null.
#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"
#include "engine/core/type_id.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

class OV_;
class OV_Expr;
class OV_Macrosite;
enum class Access : int;
struct DeclaredBounds;

// IID_IDispatch for null.
GUID OV_TypeInfoGuid(ITypeInfo* info);
// "Library.Type"
std::wstring OV_TypeInfoQualifiedName(ITypeInfo* info);

// Walks through type information. Each accepts null, and answers null, false or nothing when there is no answer.

GUID OV_TypeLibGuid(ITypeLib* library);
// The null GUID on failure.
GUID OV_NewGuid();
// In braces.
std::wstring OV_GuidText(const GUID& guid);
std::optional<GUID> OV_GuidFromText(std::wstring_view text);
ComPtr<ITypeInfo> OV_TypeLibTypeInfo(ITypeLib* library, UINT index);
ComPtr<ITypeInfo> OV_RefTypeInfo(ITypeInfo* info, HREFTYPE reference);
ComPtr<ITypeLib> OV_ContainingTypeLib(ITypeInfo* info);
ComPtr<ITypeLib> OV_ObjectTypeLib(IDispatch* object);
// Hidden or restricted.
bool OV_TypeIsHidden(ITypeInfo* info);
// MEMBERID_NIL gives the type's own name.
std::wstring OV_TypeInfoMemberName(ITypeInfo* info, MEMBERID member);
// A coclass's default interface, or its default source of events.
ComPtr<ITypeInfo> OV_CoclassImplType(ITypeInfo* coclass, bool source);
// The coclass of the same library whose default interface it is.
ComPtr<ITypeInfo> OV_FindCoclassOf(ITypeInfo* info);
// The same; failing that, the type itself.
ComPtr<ITypeInfo> OV_CoclassOf(ITypeInfo* info);
ComPtr<ITypeInfo> OV_FindCoclassByName(ITypeLib* library, std::wstring_view name);
// The interface through which an object raises its events.
ComPtr<ITypeInfo> OV_SourceTypeInfo(IUnknown* object);
// A member's name comes first, then those of its parameters.
bool OV_DispGetIDsOfNames(IDispatch* object, std::span<const wchar_t* const> names, DISPID* ids);
bool OV_TypeInfoGetIDsOfNames(ITypeInfo* info, std::span<const wchar_t* const> names, DISPID* ids);
// Appends the name of each member, between the prefix and a blank.
void OV_AppendDispatchNames(OV_WStrBuf& out, ITypeInfo* info, std::wstring_view prefix);

// Where a chain of aliases ends. For an alias of a base type that is the alias itself, and `baseType` is set.
ComPtr<ITypeInfo> OV_ResolveAlias(ITypeInfo* info, TypeId* baseType = nullptr);
// The default dispatch interface behind any aliases, and the interface half of a dual one; null when there is none.
ComPtr<ITypeInfo> OV_AliasDispatchType(ITypeInfo* info);
ComPtr<ITypeInfo> OV_DualInterfacePart(ITypeInfo* info);
// The interfaces that a coclass implements, and those below IDispatch that an interface derives from.
std::vector<GUID> OV_CoclassInterfaces(ITypeInfo* info);
std::vector<GUID> OV_InterfaceAncestors(ITypeInfo* info);

bool OV_IsCreatable(ITypeInfo* info);
// A new object of a coclass, or null.
ComPtr<IUnknown> OV_CreateFromTypeInfo(ITypeInfo* info);

// No type when the engine has none for it. `bounds`, when given, admits a fixed-size array and receives its bounds.
TypeId OV_TypeIdFromTypeDesc(OV_CodeImp& unit, OV_Macrosite* site, ITypeInfo* info, const TYPEDESC& description,
                             DeclaredBounds* bounds, bool* byReference, bool allowVariant);

// Builds the OV_ExtBlocks of one name from the owner's dual type information, and hands each to its addmember. The
// empty name is the default member's.
void OV_LoadTypeMember(OV_CodeImp& unit, OV_& owner, OV_Macrosite* site, std::wstring_view name);

// What reading the default member gives; no type when there is none.
TypeId OV_DefaultMemberType(OV_CodeImp& unit, OV_Macrosite* site, ITypeInfo* dispatchType);
// Checks a call while it is parsed and answers its type. `fallback` is that of a default member that does not exist.
TypeId OV_CheckTypedCall(OV_CodeImp& unit, OV_Macrosite* site, ITypeInfo* dispatchType, ITypeComp* binder,
                         DISPID member, std::wstring_view name, Access access, std::span<OV_Expr* const> arguments,
                         TypeId fallback);
