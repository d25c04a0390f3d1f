/* The language and the other settings of the calling thread. */
#pragma once

#include "ovb/types.h"

/* Besides a real language, OA_NlsSetLangID takes these. Both follow the thread's user-interface language. */
enum OaLanguage { OA_LANGUAGE_OF_THREAD = 1024, OA_LANGUAGE_UNSET = 65535 };

/* These bracket a thread's use of OLE. */
OVB_API int OA_Initialize(void);
OVB_API void OA_Uninitialize(void);

/* The language cannot be set while it is locked. */
OVB_API int OA_NlsGetLangID(void);
OVB_API int OA_NlsSetLangID(LANGID language);
OVB_API LCID OA_NlsGetOleLCID(void);
OVB_API BYTE OA_NlsGetCharSet(void);

/* The user's and the system's default locale are reported as LOCALE_USER_DEFAULT and LOCALE_SYSTEM_DEFAULT. */
OVB_API LCID OA_NlsGetThreadLocale(void);
OVB_API int OA_NlsSetThreadLocale(LCID locale);
/* The code page of all ANSI text. */
OVB_API UINT OA_NlsGetThreadACP(void);

/* Translations come from a language module beside the DLL, such as ovb9$DEU.dll, and strings are read from it only
 * while the language is locked. Locks nest, and each is undone by a call with 0. */
OVB_API void OA_NlsLock(int lock);
OVB_API HMODULE OA_NlsGetInstance(void);
OVB_API int OA_NlsLoadStringW(UINT id, wchar_t* buffer, UINT size);
OVB_API int OA_NlsLoadStringA(UINT id, char* buffer, UINT size);

/* Replaces a path, in a buffer of MAX_PATH characters, by that of its translation. Nonzero when there is one. */
OVB_API int OA_NlsAdjustPathNameW(wchar_t* path, int dollarForm);
OVB_API int OA_NlsAdjustPathNameA(char* path, int dollarForm);

/* Nonzero while the thread wants no message boxes. */
OVB_API int OA_IgnoreDialogsGet(void);
OVB_API void OA_IgnoreDialogsSet(int ignore);
