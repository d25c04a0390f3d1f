/* Automation objects made from plain objects and arrays.
 *
 * A method-definition text lists an object's members, one on a line ("|" ends a line too, ";" starts a comment):
 *
 *     =Counter                   the name of the type
 *     Count&                     a method that returns a Long
 *     Name$ = NewName$           a property; with nothing after the "=" it is read-only
 *     7:Move x&, ByRef y&        a method without a result, with the DISPID 7
 *     Item(i&) As Variant        Item, Value, _NewEnum and Evaluate have their standard DISPIDs
 *
 * The types are ~ Boolean, / Byte, % Integer, & Long, ! Single, # Double, ^ Date, @ Currency, $ String, * Object,
 * + Unknown and ? Variant.
 *
 * The object begins with a pointer to a table of functions: one for each line, two for a property that can be
 * assigned, and nothing else (so no virtual destructor). Each takes the object and then the parameters. One that
 * returns a Variant takes the address of the result right after the object, as Microsoft's C++ methods do. */
#pragma once

#include "ovb/types.h"

/* A faulty text is reported in a message box. The members of an A type take and return ANSI strings. */
OVB_API ITypeInfo* OA_CreateTypeW(const wchar_t* definition);
OVB_API ITypeInfo* OA_CreateTypeA(const char* definition);
/* The entry of such a type for a member and any of the DISPATCH_ flags. It lives as long as the type. */
OVB_API METHODDATA* OA_GetMethodData(ITypeInfo* type, DISPID member, WORD flags);

/* `type` may also come from a type library. `destroy`, if given, is called when the last reference goes. */
typedef void (*OaDestroyProc)(void* object, void* context);
OVB_API IDispatch* OA_CreateDispatch(ITypeInfo* type, OaDestroyProc destroy, void* object, void* context);
/* The object given to OA_CreateDispatch; null for any other IDispatch. */
OVB_API void* OA_GetDispatchData(IDispatch* dispatch);

/* A member reports an error with one of these and then returns as usual. The first error of a call counts. */
OVB_API void OA_RaiseErrorW(WORD number, const wchar_t* source, const wchar_t* description, const wchar_t* helpFile,
                            DWORD helpContext);
OVB_API void OA_RaiseErrorA(WORD number, const char* source, const char* description, const char* helpFile,
                            DWORD helpContext);
OVB_API void OA_RaiseError2W(LONG number, const wchar_t* source, const wchar_t* description, const wchar_t* helpFile,
                             DWORD helpContext);
OVB_API void OA_RaiseError2A(LONG number, const char* source, const char* description, const char* helpFile,
                             DWORD helpContext);

/* A host's own IDispatch::Invoke runs the member between these two, and returns what the second returns. */
typedef struct OaErrorBracket OaErrorBracket;
OVB_API OaErrorBracket* OA_PreInvokeError(EXCEPINFO* error);
OVB_API HRESULT OA_PostInvokeError(HRESULT status);

/* An existing IDispatch under a type. With nothing to bind it to, `dispatch` comes back as it was given. */
OVB_API IDispatch* OA_BindDispatch(IDispatch* dispatch, ITypeInfo* type);
/* Makes an object that stands in for `object` under the interface `iid`. */
typedef HRESULT (*OaWrapProc)(REFIID iid, void* object, void** wrapper);
/* The type, named by the text of its IID, is read from the DLL's type library when it is first needed. Both functions
 * take over the caller's reference to their first argument. */
OVB_API IDispatch* OA_BindMFC(IDispatch* dispatch, const char* iid, OaWrapProc wrapObject, OaWrapProc wrapLibrary);
OVB_API ITypeLib* OA_WrapMFCLib(ITypeLib* library, OaWrapProc wrapLibrary);

/* A class factory. `create` returns an object with one reference; `lock`, if given, is told 1 or -1. */
typedef IDispatch* (*OaCreateProc)(ITypeInfo* type, void* context);
typedef void (*OaLockProc)(short change, void* context);
OVB_API IClassFactory* OA_CreateClass(ITypeInfo* type, OaCreateProc create, OaLockProc lock, void* context);
OVB_API IDispatch* OA_CreateInstance(IClassFactory* factory);

/* Nonzero when `object` has an item at `index`, which counts from 0. `item` may be null. */
typedef int (*OaItemProc)(IDispatch* object, ULONG index, VARIANT* item);
OVB_API IEnumVARIANT* OA_CreateEnum(IDispatch* object, OaItemProc getItem);
/* Enumerates an array, or a copy of it, in memory order. `owner` is kept alive meanwhile; for an array of records it
 * is their IRecordInfo. */
OVB_API IEnumVARIANT* OA_CreateEnum2(VARTYPE elementType, IUnknown* owner, SAFEARRAY* array, int copy);
