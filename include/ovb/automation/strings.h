/* BSTRs, null-terminated wide texts and VARIANTs. */
#pragma once

#include "ovb/types.h"

/* A null or empty text makes an empty string, never a null one. The copy of a null BSTR is null. */
OVB_API BSTR OA_SysAllocNullString(void);
OVB_API BSTR OA_SysAllocString(const wchar_t* text);
OVB_API BSTR OA_SysAllocStringLen(const wchar_t* text, UINT length);
OVB_API int OA_SysReAllocString(BSTR* variable, const wchar_t* text);
OVB_API int OA_SysReAllocStringLen(BSTR* variable, const wchar_t* text, UINT length);
OVB_API void OA_SysFreeString(BSTR* variable);
OVB_API UINT OA_SysStringLen(BSTR text);
OVB_API BSTR OA_SysDupString(BSTR text);
/* Ordinal, over the stored lengths. */
OVB_API int OA_SysCmp(BSTR left, BSTR right);

/* The same for ANSI strings. */
OVB_API BSTR OA_SysAllocStringA(const char* text);
OVB_API BSTR OA_SysAllocStringLenA(const char* bytes, UINT count);
OVB_API int OA_SysReAllocStringA(BSTR* variable, const char* text);
OVB_API int OA_SysReAllocStringLenA(BSTR* variable, const char* bytes, UINT count);
OVB_API void OA_SysFreeStringA(BSTR* variable);
OVB_API UINT OA_SysStringLenA(BSTR text);
OVB_API BSTR OA_SysDupStringA(BSTR text);

/* From ANSI to wide and back. A null BSTR stays null. */
OVB_API BSTR OA_OLESTRFromStringA(const char* text);
OVB_API BSTR OA_OLESTRFromStringLenA(const char* bytes, UINT count);
OVB_API BSTR OA_OLESTRFromBSTRA(BSTR text);
OVB_API BSTR OA_AsciiFromStringW(const wchar_t* text);
OVB_API BSTR OA_AsciiFromStringLenW(const wchar_t* text, UINT length);
OVB_API BSTR OA_AsciiFromBSTRW(BSTR text);
/* These free their argument. */
OVB_API BSTR OA_2BSTRA(BSTR text);
OVB_API BSTR OA_2BSTRW(BSTR text);
/* The destination must have room for the converted text and its terminator. */
OVB_API int OA_AsciiFromWide(char* destination, const wchar_t* text);
OVB_API int OA_WideFromAscii(wchar_t* destination, const char* text);

/* A null source is the empty text. OA_StrCmp is ordinal and gives the difference of two characters in 16 bits. */
OVB_API wchar_t* OA_StrCat(wchar_t* destination, const wchar_t* source);
OVB_API wchar_t* OA_StrCpy(wchar_t* destination, const wchar_t* source);
OVB_API int OA_StrCmp(const wchar_t* left, const wchar_t* right);
OVB_API int OA_StrCmpi(const wchar_t* left, const wchar_t* right);
OVB_API UINT OA_StrLen(const wchar_t* text);

/* The setters clear what the VARIANT held. Those for strings return the BSTR, which the VARIANT owns. */
OVB_API HRESULT OA_VariantClear(VARIANT* variant);
OVB_API void OA_VariantFromBOOL(VARIANT* variant, VARIANT_BOOL value);
OVB_API void OA_VariantFromI2(VARIANT* variant, short value);
OVB_API void OA_VariantFromI4(VARIANT* variant, LONG value);
OVB_API void OA_VariantFromI8(VARIANT* variant, LONGLONG value);
OVB_API void OA_VariantFromR4(VARIANT* variant, float value);
OVB_API void OA_VariantFromR8(VARIANT* variant, double value);
OVB_API BSTR OA_VariantFromStringW(VARIANT* variant, const wchar_t* text);
OVB_API BSTR OA_VariantFromStringA(VARIANT* variant, const char* text);
OVB_API BSTR OA_VariantFromBSTR(VARIANT* variant, BSTR text);
OVB_API void OA_VariantFromDisp(VARIANT* variant, IDispatch* object);
/* Null unless the VARIANT holds an object or refers to one. */
OVB_API void OA_DispFromVariant(IDispatch** object, const VARIANT* variant);

OVB_API void OA_AddRef(IUnknown* object);
OVB_API void OA_Release(IUnknown* object);
