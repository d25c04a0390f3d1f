/* Questions about the members and the types of automation objects. */
#pragma once

#include "ovb/types.h"

/* The id of a member, and of a member's named argument. */
OVB_API DISPID OA_GetDispatchIDW(IDispatch* object, const wchar_t* name);
OVB_API DISPID OA_GetDispatchIDA(IDispatch* object, const char* name);
OVB_API DISPID OA_GetDispatchID2W(IDispatch* object, const wchar_t* member, const wchar_t* argument);
OVB_API DISPID OA_GetDispatchID2A(IDispatch* object, const char* member, const char* argument);
OVB_API DISPID OA_GetTypeDispatchIDW(ITypeInfo* type, const wchar_t* name);
OVB_API DISPID OA_GetTypeDispatchIDA(ITypeInfo* type, const char* name);
OVB_API DISPID OA_GetTypeDispatchID2W(ITypeInfo* type, const wchar_t* member, const wchar_t* argument);
OVB_API DISPID OA_GetTypeDispatchID2A(ITypeInfo* type, const char* member, const char* argument);

OVB_API ITypeInfo* OA_GetType(IDispatch* object);
/* `index`, if given, receives the place of the type in its library. */
OVB_API ITypeLib* OA_GetTypeLib(ITypeInfo* type, UINT* index);
/* The library inside a module (null: this DLL), or else the .TLB file beside it. */
OVB_API ITypeLib* OA_LoadLib(HMODULE module);
OVB_API ITypeInfo* OA_LoadType(ITypeLib* library, REFGUID guid);

/* The default interface of a class. An interface, enumeration or record is its own answer; other kinds have none. */
OVB_API ITypeInfo* OA_GetDispatchType(ITypeInfo* type);
/* The class whose default interface is `type`, or else `type` itself. */
OVB_API ITypeInfo* OA_GetCoclassType(ITypeInfo* type);
/* The full name of a type that was exported from .NET. */
OVB_API BSTR OA_GetNetTypeName(ITypeInfo* type);
/* A way to bind names, even for a type that offers none itself. */
OVB_API ITypeComp* OA_GetComp(ITypeInfo* type);

/* The name of a member, or of the type for MEMBERID_NIL. */
OVB_API BSTR OA_GetDispatchNameW(ITypeInfo* type, MEMBERID member);
OVB_API BSTR OA_GetDispatchNameA(ITypeInfo* type, MEMBERID member);
/* The visible members, each between `prefix` and a blank. */
OVB_API BSTR OA_GetDispatchNamesW(ITypeInfo* type, const wchar_t* prefix);
OVB_API BSTR OA_GetDispatchNamesA(ITypeInfo* type, const char* prefix);
/* Returns the member's description. Either output may be null; `*helpFile` should be null to begin with. */
OVB_API BSTR OA_GetTypeHelpFileW(ITypeInfo* type, MEMBERID member, DWORD* helpContext, BSTR* helpFile);
OVB_API BSTR OA_GetTypeHelpFileA(ITypeInfo* type, MEMBERID member, DWORD* helpContext, BSTR* helpFile);

/* Members as Basic declarations:
 *
 *     0x00000005:Format(ByVal Index As Long, Optional ByVal Fmt As Variant) As String
 *     0x00000002:Count As Long=>                            a property that is read
 *     0x00000003:Caption() As String=<                      a property that is assigned
 *     0x00000007:Max As Long=[Const]100                     a constant
 *     0x00000004:Visible As Boolean=NewValue As Boolean     a variable
 *
 * "_[Static]" before a name marks a static member and "_" a hidden one. `style`, an OaStyle, spells the types.
 * `netNames` drops the prefix from the constants of .NET enumerations. `adjust`, if given, may replace the name of
 * each user-defined type. */
enum OaStyle { OA_STYLE_CLASSIC = 0, OA_STYLE_COM = 1, OA_STYLE_NET = 2 };
typedef void (*OaTypeNameProc)(ITypeLib* library, BSTR* typeName, void* context);

/* `index` counts the functions and then the variables; past them the result is null. */
OVB_API BSTR OA_GetTypeDescW(ITypeInfo* type, UINT index, UINT style, int netNames, OaTypeNameProc adjust,
                             void* context);
OVB_API BSTR OA_GetTypeDescA(ITypeInfo* type, UINT index, UINT style, int netNames, OaTypeNameProc adjust,
                             void* context);
/* A property that can be both read and assigned gives two lines. */
OVB_API BSTR OA_GetCompDescW(ITypeComp* binder, const wchar_t* name, UINT style, int netNames, OaTypeNameProc adjust,
                             void* context);
OVB_API BSTR OA_GetCompDescA(ITypeComp* binder, const char* name, UINT style, int netNames, OaTypeNameProc adjust,
                             void* context);
