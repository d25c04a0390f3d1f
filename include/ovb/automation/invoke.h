/* Late-bound calls.
 *
 *     OaArgList list;
 *     OA_ArgStart(2, &list);
 *     OA_ArgAddStringW(&list, L"key");
 *     OA_ArgAddI4(&list, 5);
 *     OA_Invoke(dictionary, OA_GetDispatchIDW(dictionary, L"Add"), &list, NULL);
 */
#pragma once

#include "ovb/types.h"

/* Arguments are added in the order of the parameters, the value of a property last. The call releases the list,
 * whatever its outcome, and fails when more was added than OA_ArgStart made room for. */
typedef struct OaArgList {
    UINT busy;
    UINT count;
    UINT next;
    VARIANT* args;
} OaArgList;

OVB_API void OA_ArgStart(UINT count, OaArgList* list);
/* For a list that will not be used in a call after all. */
OVB_API void OA_ArgRelease(OaArgList* list);

/* The list takes a copy, or a reference of its own. */
OVB_API void OA_ArgAddBOOL(OaArgList* list, VARIANT_BOOL value);
OVB_API void OA_ArgAddI2(OaArgList* list, short value);
OVB_API void OA_ArgAddI4(OaArgList* list, LONG value);
OVB_API void OA_ArgAddI8(OaArgList* list, LONGLONG value);
OVB_API void OA_ArgAddIP(OaArgList* list, INT_PTR value);
OVB_API void OA_ArgAddR4(OaArgList* list, float value);
OVB_API void OA_ArgAddR8(OaArgList* list, double value);
OVB_API void OA_ArgAddStringW(OaArgList* list, const wchar_t* text);
OVB_API void OA_ArgAddStringA(OaArgList* list, const char* text);
OVB_API void OA_ArgAddBSTRW(OaArgList* list, BSTR text);
OVB_API void OA_ArgAddBSTRA(OaArgList* list, BSTR text);
OVB_API void OA_ArgAddDisp(OaArgList* list, IDispatch* object);
OVB_API void OA_ArgAddUnk(OaArgList* list, IUnknown* object);
OVB_API HRESULT OA_ArgAddVariant(OaArgList* list, const VARIANT* value);

/* The variable stays the caller's and must outlive the call. */
OVB_API void OA_ArgAddI2Ref(OaArgList* list, short* variable);
OVB_API void OA_ArgAddI4Ref(OaArgList* list, LONG* variable);
OVB_API void OA_ArgAddI8Ref(OaArgList* list, LONGLONG* variable);
OVB_API void OA_ArgAddIPRef(OaArgList* list, INT_PTR* variable);
OVB_API void OA_ArgAddR4Ref(OaArgList* list, float* variable);
OVB_API void OA_ArgAddR8Ref(OaArgList* list, double* variable);
OVB_API void OA_ArgAddBSTRRef(OaArgList* list, BSTR* variable);
OVB_API void OA_ArgAddDispRef(OaArgList* list, IDispatch** variable);
OVB_API void OA_ArgAddUnkRef(OaArgList* list, IUnknown** variable);
OVB_API void OA_ArgAddVariantRef(OaArgList* list, VARIANT* variable);

/* A method, a property assignment, and a method or property whose result is left as it is: nonzero on success.
 * `list` and `error` may be null. The strings that an exception leaves in `error` are the caller's to free. */
OVB_API int OA_Invoke(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API int OA_InvokePut(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API int OA_InvokeVariant(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error, VARIANT* result);

/* A method or property whose result is converted. */
OVB_API int OA_InvokeBOOL(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API short OA_InvokeI2(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API LONG OA_InvokeI4(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API LONGLONG OA_InvokeI8(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API INT_PTR OA_InvokeIP(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API float OA_InvokeR4(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API double OA_InvokeR8(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API BSTR OA_InvokeBSTRW(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API BSTR OA_InvokeBSTRA(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API IDispatch* OA_InvokeDisp(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);
OVB_API IUnknown* OA_InvokeUnk(IDispatch* object, DISPID member, OaArgList* list, EXCEPINFO* error);

/* Retired: they say so in a message box and return 0. */
OVB_API int OA_InvokeError(void);
OVB_API int OA_InvokeErrorSilent(void);
