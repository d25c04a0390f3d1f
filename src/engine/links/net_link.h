// All that the engine asks of the managed helper. A .NET value is held through a box, into which the engine never
// looks. A null box is Nothing, and a function that stores into an empty slot makes a box for it first. The tests never
// raise an error; the other functions raise the helper's and give null, zero or Empty.
#pragma once

#include "base/com_ptr.h"
#include "base/variant.h"
#include "engine/core/type_id.h"
#include "engine/core/operators.h"
#include "ovb/interfaces.h"

#include <cstdint>
#include <span>
#include <string>

class OV_CodeImp;
class OV_Macro;
enum class CastKind : int;

// Whether the managed helper can be used: it is installed when first asked for, unless the host blocks .NET.
bool OV_NetAvailable(OV_CodeImp& unit);
// A new empty box; null when there is no helper.
ComPtr<_Box> OV_CreateBox();
// Null when the object is no box.
ComPtr<_Box> OV_QueryBox(IUnknown* object);

// The value

Variant OV_BoxGetValue(_Box* box);
HRESULT OV_BoxSetValue(_Box** slot, const VARIANT& value);
// Like OV_BoxSetValue, but Nothing empties the slot and a box is copied into it.
void OV_BoxAssign(_Box** slot, const VARIANT& value);
// The COM object inside, if there is one.
ComPtr<IDispatch> OV_BoxComObject(_Box* box);
Bstr OV_BoxToString(_Box* box);
std::wstring OV_BoxGetTypeName(_Box* box, bool raw);
void OV_BoxDispose(_Box* box);

// Tests and types

bool OV_BoxIsArray(_Box* box);
bool OV_BoxIsComObject(_Box* box);
bool OV_BoxIsError(_Box* box);
bool OV_BoxIsMissing(_Box* box);
bool OV_BoxIsNothing(_Box* box);
bool OV_BoxIsReference(_Box* box);
bool OV_BoxIsAVT(_Box* box, TypeId type);
ComPtr<_Box> OV_BoxCast(_Box* box, CastKind kind, TypeId type);

// Type names

struct NetTypeLookup {
    TypeId type; // none when the name is unknown or ambiguous
    bool ambiguous = false;
};

// Resolves a reflection name among the assemblies and imports of `scope` or, for null, of the selected project.
NetTypeLookup OV_NetTypeResolve(OV_CodeImp& unit, OV_Macro* scope, std::wstring_view name);
// Assembly-qualified, without the rank; empty when there is none.
std::wstring OV_NetTypeName(TypeId type);
bool OV_NetContextAddImport(OV_Macro& module, std::wstring_view importedNamespace);

// Exceptions and events

// Raises the engine error that stands for the exception.
void OV_NetRaiseError(OV_CodeImp& unit, _Box* exception);
// The handler is `netDelegate` or, when that is null, the script delegate `handler`.
void OV_NetAddRemoveHandler(OV_CodeImp& unit, _Box* source, std::wstring_view event, _Box* netDelegate,
                            IDispatch* handler, bool add);

// Operators

// CVar and CObj box the value again without asking the helper.
ComPtr<_Box> OV_BoxExecMonadicOp(_Box* box, UnaryOp op);
ComPtr<_Box> OV_BoxExecDyadicOp(_Box* left, BinaryOp op, _Box* right);
bool OV_BoxExecBooleanOp(_Box* left, BinaryOp op, _Box* right);
// A compound assignment in place. A result that is no longer of `type` is a type mismatch.
void OV_BoxExecAssignOp(_Box** slot, TypeId type, Access access, _Box* right);

// Arrays and indexed default members. Dimensions count from 0.

int OV_BoxGetRank(_Box* box);
std::int32_t OV_BoxGetLBound(_Box* box, int dimension);
std::int32_t OV_BoxGetUBound(_Box* box, int dimension);
Variant OV_BoxGetIndexed(_Box* box, std::span<const std::int32_t> indexes);
void OV_BoxSetIndexed(_Box* box, std::span<const std::int32_t> indexes, const VARIANT& value);
void OV_BoxRedimArray(OV_CodeImp& unit, _Box** slot, TypeId element, std::span<const std::int32_t> lengths);

// Types and exceptions

class OV_CodeImp;
class OV_Expr;
struct ErrorDetails;

// The type behind a type id of a managed kind, or null.
OV_Type* OV_NetTypeFromId(OV_CodeImp& unit, TypeId id);
// The type that a member yields for these arguments. It is given by name or, with an empty name, by id.
TypeId OV_NetMemberType(OV_CodeImp& unit, TypeId base, DISPID member, std::wstring_view name, Access access,
                        std::span<OV_Expr* const> arguments);
// An engine error as an exception; null when the helper cannot make one.
ComPtr<_Box> OV_CreateCOMException(OV_CodeImp& unit, const ErrorDetails& error);

// Members and type objects

// What a call is made on: a box, or without an instance a type, whose constructor has the empty name.
struct NetCallee {
    _Box* box = nullptr;
    TypeId type;
    std::wstring_view member;
    bool noInstance = false;
};

// Writes ByRef arguments back and pops them, and the value below them for a storing access. `names` are those of the
// last arguments, in their order.
ComPtr<_Box> OV_BoxInvokeMember(OV_CodeImp& unit, const NetCallee& callee, Access access, int argumentCount,
                                std::span<const std::wstring_view> names);
// The System.Type of a type.
ComPtr<_Box> OV_NetTypeFromVT(OV_CodeImp& unit, TypeId type);

// Contexts: the assemblies and imports that a project or a module sees. ExtensionRegistry::netcontext() keeps them.
// Nothing here raises an error, and a context may be null.

ComPtr<_NetContext> OV_CreateNetContext(OV_CodeImp& unit, _NetContext* parent);
// False only when the call fails. A null assembly drops all those of that kind.
bool OV_NetContextAddAssembly(_NetContext* context, bool system, bool user, IDispatch* assembly);
bool OV_NetContextAddImport(_NetContext* context, std::wstring_view prefix);
void OV_NetContextDetach(_NetContext* context);
std::wstring OV_NetContextNetNames(_NetContext* context, std::uint32_t flags, std::wstring_view prefix,
                                   std::wstring_view imports);
ComPtr<IDispatch> OV_LoadAssembly(OV_CodeImp& unit, std::wstring_view name);
ComPtr<IDispatch> OV_LoadAssemblyFile(OV_CodeImp& unit, std::wstring_view path);

// What the helper tells of a type. None of these raises an error.

std::wstring OV_NetTypeGetName(_NetType& type);
TypeId OV_NetTypeGetVT(_NetType& type);
// The member names, for the editor.
std::wstring OV_NetTypeKeywords(_NetType& type);
bool OV_NetTypeCreateable(_NetType& type);
bool OV_NetTypeIsAVT(_NetType& type, TypeId other);
// From now on OV_NetTypeFromId answers `owner` for the type.
void OV_NetTypeConnect(_NetType& type, OV_Type& owner);
void OV_NetTypeDisconnect(_NetType& type);
// Like OV_BoxInvokeMember, but asks the type; `callee.type` is not used.
ComPtr<_Box> OV_NetTypeInvokeMember(OV_CodeImp& unit, _NetType& type, const NetCallee& callee, Access access,
                                    int argumentCount, std::span<const std::wstring_view> names);

// The Format function of the .NET dialect.
Bstr OV_BoxFormat(OV_CodeImp& unit, _Box* box, std::wstring_view style);
