/* The OLE Automation helpers that the engine is built on, and that hosts may use too. */
#ifndef OVB_AUTOMATION_H
#define OVB_AUTOMATION_H

#include "ovb/api.h"
#include "ovb/types.h"

/* The language of the calling thread, and string resources in that language. */
OVB_API int OA_NlsGetLangID(void);
OVB_API int OA_NlsLoadStringW(UINT id, wchar_t* buffer, UINT size);
/* Replaces a path of up to MAX_PATH characters by that of its translation. Nonzero when there is one. */
OVB_API int OA_NlsAdjustPathNameW(wchar_t* path, int dollarForm);

/* Nonzero while the calling thread wants no message boxes. */
OVB_API int OA_IgnoreDialogsGet(void);
OVB_API void OA_IgnoreDialogsSet(int ignore);

/* The locale and the ANSI code page of the calling thread. */
OVB_API LCID OA_NlsGetThreadLocale(void);
OVB_API UINT OA_NlsGetThreadACP(void);

/* Keeps the thread's language module loaded. Locks nest, and each is undone by a call with 0. */
OVB_API void OA_NlsLock(int lock);
OVB_API HMODULE OA_NlsGetInstance(void);

/* An ANSI string is a BSTR that holds bytes. A null text gives an empty string; OA_2BSTRA frees its argument. */
OVB_API BSTR OA_SysAllocStringA(const char* text);
OVB_API BSTR OA_OLESTRFromStringA(const char* text);
OVB_API BSTR OA_2BSTRA(BSTR text);

/* The arguments of a late-bound call, added in the order of the parameters. The call releases the list. */
typedef struct OaArgList {
    UINT busy;
    UINT count;
    UINT next;
    VARIANT* args;
} OaArgList;

OVB_API void OA_ArgStart(UINT count, OaArgList* list);
OVB_API void OA_ArgRelease(OaArgList* list);
OVB_API void OA_ArgAddBOOL(OaArgList* list, VARIANT_BOOL value);
OVB_API void OA_ArgAddI2(OaArgList* list, short value);
OVB_API void OA_ArgAddStringA(OaArgList* list, const char* text);
OVB_API void OA_ArgAddStringW(OaArgList* list, const wchar_t* text);
OVB_API void OA_ArgAddDisp(OaArgList* list, IDispatch* object);
OVB_API void OA_ArgAddVariantRef(OaArgList* list, VARIANT* value);

/* Late-bound calls. `list` and `error` may be null; failure gives 0 or null. */
OVB_API int OA_Invoke(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API int OA_InvokePut(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API int OA_InvokeBOOL(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API INT_PTR OA_InvokeIP(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API BSTR OA_InvokeBSTRA(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API BSTR OA_InvokeBSTRW(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API IDispatch* OA_InvokeDisp(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API int OA_InvokeVariant(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error, VARIANT* result);

/* -1 when the object is null or has no such member. */
OVB_API DISPID OA_GetDispatchIDW(IDispatch* object, const wchar_t* name);

/* An IDispatch over a plain object whose virtual functions follow the members of a method-definition text. */
typedef void (*OaDestroyProc)(void* object, void* context);
OVB_API ITypeInfo* OA_CreateTypeA(const char* definition);
OVB_API IDispatch* OA_CreateDispatch(ITypeInfo* type, OaDestroyProc destroy, void* object, void* context);

#endif
