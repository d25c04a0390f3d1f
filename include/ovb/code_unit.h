/* The code unit: one engine instance, driven through plain functions. Each function calls the
 * _CodeUnit member of the same name; "Put" marks a property write.
 *
 * Ownership  Text arguments are copied. A returned BSTR is the caller's to SysFreeString (from an
 *            A function it holds ANSI bytes), a returned interface the caller's to Release.
 * Results    An int result is a Boolean, -1 or 0. Failure gives 0 or null.
 * Threads    A unit belongs to the thread that created it; calls from other threads fail. */
#pragma once

#include "ovb/types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef enum OvbLanguage {
    OVB_LANGUAGE_CLASSIC = 0,
    OVB_LANGUAGE_COM = 1,
    OVB_LANGUAGE_NET = 2,
} OvbLanguage;

typedef enum OvbSpecial {
    OVB_SPECIAL_SET_TRACE = 0,         /* argument: the trace level */
    OVB_SPECIAL_SET_KEYWORD_FLAGS = 1, /* bit 0 adds the project's names to Keywords */
    OVB_SPECIAL_SET_USER_EXTENSION = 2,
    OVB_SPECIAL_GET_TRAY_ICON = 3,
    OVB_SPECIAL_SET_TRAY_ICON = 4, /* the icon is copied; 0 removes it */
    OVB_SPECIAL_GET_TRAY_FLAGS = 5,
    OVB_SPECIAL_SET_TRAY_FLAGS = 6,
    OVB_SPECIAL_GET_LARGE_ICON = 7,
    OVB_SPECIAL_SET_LARGE_ICON = 8,
    OVB_SPECIAL_GET_SMALL_ICON = 9,
    OVB_SPECIAL_SET_SMALL_ICON = 10,
    OVB_SPECIAL_FREEZE = 11, /* nonzero counts up, 0 down; gives the new count */
    OVB_SPECIAL_GET_SYNTAX_ERROR_COUNT = 12,
    OVB_SPECIAL_SET_SYNTAX_CHECK = 13,
    OVB_SPECIAL_GET_SYNTAX_CHECK = 14,
    OVB_SPECIAL_SET_USE_MACROSITE_BREAKS = 15,
    OVB_SPECIAL_GET_USE_MACROSITE_BREAKS = 16,
    OVB_SPECIAL_SET_DEBUGGER_ATTACHED = 17, /* from any thread */
    OVB_SPECIAL_GET_DEBUGGER_ATTACHED = 18, /* from any thread */
    OVB_SPECIAL_GET_BROWSE_MODULES = 19,
    OVB_SPECIAL_GET_RESOLVE_GLOBALS_FIRST = 20,
    OVB_SPECIAL_GET_STORE_UNICODE = 21, /* 0 ANSI, 1 UTF-16, 2 UTF-8 */
    OVB_SPECIAL_GET_APP_LANGUAGE = 22,  /* an OvbLanguage */
    OVB_SPECIAL_SET_LANGUAGE = 23,      /* gives the previous OvbLanguage */
    OVB_SPECIAL_GET_NET_AVAILABLE = 24,
    OVB_SPECIAL_GET_NET_UTIL = 25,         /* the managed helper, without a reference */
    OVB_SPECIAL_GET_DEFAULT_LANGUAGE = 26, /* an OvbLanguage */
    OVB_SPECIAL_GET_SHORT_NET_ENUM_NAMES = 31,
} OvbSpecial;

/* Creation. The unit comes with one reference. `text` is not interpreted; `netUtil` may supply the
 * managed helper. To end a unit: CU_RunningPut(0), CU_Shutdown, CU_SetCallBack(null),
 * CU_RemoveExtensionsW("{Disconnect}"), then Release. */
OVB_API _CodeUnit* CU_CreateCodeUnitA(const char* text);
OVB_API _CodeUnit* CU_CreateCodeUnitW(const wchar_t* text);
OVB_API _CodeUnit* CU_CreateCodeUnitExA(const char* text, IUnknown* netUtil);
OVB_API _CodeUnit* CU_CreateCodeUnitExW(const wchar_t* text, IUnknown* netUtil);
OVB_API _CodeUnit* OV_CreateCodeUnitA(const char* text, IUnknown* netUtil);
OVB_API _CodeUnit* OV_CreateCodeUnitW(const wchar_t* text, IUnknown* netUtil);

/* The callback (see callback.h). The unit keeps a reference; null restores the default one. */
OVB_API void CU_SetCallBack(_CodeUnit* unit, IDispatch* callback);
OVB_API IDispatch* CU_CallBack(_CodeUnit* unit);
OVB_API IDispatch* CU_DefaultCallBack(_CodeUnit* unit);

/* Settings. */
OVB_API BSTR CU_CaptionA(_CodeUnit* unit);
OVB_API BSTR CU_CaptionW(_CodeUnit* unit);
OVB_API void CU_CaptionPutA(_CodeUnit* unit, const char* value);
OVB_API void CU_CaptionPutW(_CodeUnit* unit, const wchar_t* value);
OVB_API BSTR CU_HelpFileA(_CodeUnit* unit);
OVB_API BSTR CU_HelpFileW(_CodeUnit* unit);
OVB_API void CU_HelpFilePutA(_CodeUnit* unit, const char* value);
OVB_API void CU_HelpFilePutW(_CodeUnit* unit, const wchar_t* value);
OVB_API BSTR CU_VersionA(_CodeUnit* unit);
OVB_API BSTR CU_VersionW(_CodeUnit* unit);
OVB_API BSTR CU_BlockedKeywordsA(_CodeUnit* unit);
OVB_API BSTR CU_BlockedKeywordsW(_CodeUnit* unit);
OVB_API void CU_BlockedKeywordsPutA(_CodeUnit* unit, const char* value);
OVB_API void CU_BlockedKeywordsPutW(_CodeUnit* unit, const wchar_t* value);
OVB_API int CU_DoEvents(_CodeUnit* unit);
OVB_API void CU_DoEventsPut(_CodeUnit* unit, VARIANT_BOOL value);
OVB_API short CU_ErrorLimit(_CodeUnit* unit);
OVB_API void CU_ErrorLimitPut(_CodeUnit* unit, short value);
OVB_API BSTR CU_HiddenCodeA(_CodeUnit* unit);
OVB_API BSTR CU_HiddenCodeW(_CodeUnit* unit);
OVB_API void CU_HiddenCodePutA(_CodeUnit* unit, const char* value);
OVB_API void CU_HiddenCodePutW(_CodeUnit* unit, const wchar_t* value);
OVB_API int CU_LoadHiddenCode(_CodeUnit* unit);
OVB_API int CU_UnloadHiddenCode(_CodeUnit* unit);
OVB_API int CU_DesignMode(_CodeUnit* unit);
OVB_API void CU_DesignModePut(_CodeUnit* unit, VARIANT_BOOL value);
OVB_API int CU_DesignModeVisible(_CodeUnit* unit);
OVB_API void CU_DesignModeVisiblePut(_CodeUnit* unit, VARIANT_BOOL value);
OVB_API int CU_EventMode(_CodeUnit* unit);
OVB_API void CU_EventModePut(_CodeUnit* unit, VARIANT_BOOL value);
OVB_API int CU_EventModeLoaded(_CodeUnit* unit);

/* Settings and queries that have no property of their own: `kind` is an OvbSpecial. */
OVB_API LONGLONG CU_Special(_CodeUnit* unit, long kind, LONGLONG arg);

/* Objects, type libraries and options that scripts can see. The unit keeps a reference to `extObj`
 * until it is removed. */
OVB_API int CU_AddExtensionA(_CodeUnit* unit, const char* prefix, IDispatch* extObj);
OVB_API int CU_AddExtensionW(_CodeUnit* unit, const wchar_t* prefix, IDispatch* extObj);
OVB_API int CU_RemoveExtensionsA(_CodeUnit* unit, const char* prefix);
OVB_API int CU_RemoveExtensionsW(_CodeUnit* unit, const wchar_t* prefix);

/* Projects and modules. A module name may begin with "project>"; its text comes from the
 * callback's ReadMacro. */
OVB_API int CU_ProjectCreateA(_CodeUnit* unit, const char* projectName);
OVB_API int CU_ProjectCreateW(_CodeUnit* unit, const wchar_t* projectName);
OVB_API int CU_ProjectDestroyA(_CodeUnit* unit, const char* projectName);
OVB_API int CU_ProjectDestroyW(_CodeUnit* unit, const wchar_t* projectName);
OVB_API int CU_IsProjectA(_CodeUnit* unit, const char* projectName);
OVB_API int CU_IsProjectW(_CodeUnit* unit, const wchar_t* projectName);
OVB_API int CU_LoadA(_CodeUnit* unit, const char* macroName);
OVB_API int CU_LoadW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API int CU_UnloadA(_CodeUnit* unit, const char* macroName);
OVB_API int CU_UnloadW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API int CU_RenameA(_CodeUnit* unit, const char* oldMacroName, const char* newMacroName);
OVB_API int CU_RenameW(_CodeUnit* unit, const wchar_t* oldMacroName, const wchar_t* newMacroName);
OVB_API int CU_SyntaxCheckA(_CodeUnit* unit, const char* macroName);
OVB_API int CU_SyntaxCheckW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API int CU_IsMacroA(_CodeUnit* unit, const char* macroName);
OVB_API int CU_IsMacroW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API int CU_IsMacroActiveA(_CodeUnit* unit, const char* macroName);
OVB_API int CU_IsMacroActiveW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API BSTR CU_LoadedMacroNameA(_CodeUnit* unit, short index);
OVB_API BSTR CU_LoadedMacroNameW(_CodeUnit* unit, short index);
OVB_API BSTR CU_MacroCaptionA(_CodeUnit* unit, const char* macroName);
OVB_API BSTR CU_MacroCaptionW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API IDispatch* CU_MacroA(_CodeUnit* unit, const char* macroName, VARIANT_BOOL newInstance);
OVB_API IDispatch* CU_MacroW(_CodeUnit* unit, const wchar_t* macroName, VARIANT_BOOL newInstance);

/* Running. RunFile and RunThis return when Main has ended; Start only queues it for Run. The name
 * given to RunFile and Start ends at the first blank unless it is in double quotes; what follows
 * it is the script's Command text. */
OVB_API int CU_RunFileA(_CodeUnit* unit, const char* macroName);
OVB_API int CU_RunFileW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API int CU_RunThisA(_CodeUnit* unit, const char* code);
OVB_API int CU_RunThisW(_CodeUnit* unit, const wchar_t* code);
OVB_API int CU_StartA(_CodeUnit* unit, const char* macroName);
OVB_API int CU_StartW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API int CU_Run(_CodeUnit* unit, short depth);
OVB_API int CU_Running(_CodeUnit* unit);
OVB_API void CU_RunningPut(_CodeUnit* unit, VARIANT_BOOL value);
OVB_API int CU_Paused(_CodeUnit* unit);
OVB_API void CU_PausedPut(_CodeUnit* unit, VARIANT_BOOL value);
OVB_API int CU_Continue(_CodeUnit* unit);
OVB_API int CU_Step(_CodeUnit* unit);
OVB_API int CU_Stop(_CodeUnit* unit);
OVB_API int CU_Halt(_CodeUnit* unit);
OVB_API int CU_HaltAll(_CodeUnit* unit);
OVB_API int CU_Shutdown(_CodeUnit* unit);
OVB_API int CU_IsActive(_CodeUnit* unit);
OVB_API int CU_IsIdle(_CodeUnit* unit);
OVB_API int CU_IsPaused(_CodeUnit* unit);
OVB_API int CU_IsStopped(_CodeUnit* unit);

/* Calling script procedures and querying the engine (see handlers.h). */
OVB_API _Handler* CU_CreateHandlerA(_CodeUnit* unit, const char* prototype);
OVB_API _Handler* CU_CreateHandlerW(_CodeUnit* unit, const wchar_t* prototype);
OVB_API _Handlers* CU_CreateHandlersA(_CodeUnit* unit, const char* prefix, IDispatch* eventObj);
OVB_API _Handlers* CU_CreateHandlersW(_CodeUnit* unit, const wchar_t* prefix, IDispatch* eventObj);
OVB_API IDispatch* CU_Fire(_CodeUnit* unit, VARIANT_BOOL debugging);
OVB_API _Result* CU_QueryA(_CodeUnit* unit, const char* command, SAFEARRAY** arguments);
OVB_API _Result* CU_QueryW(_CodeUnit* unit, const wchar_t* command, SAFEARRAY** arguments);

/* The last error; read these when OVB_NOTIFY_ERRORS or OVB_NOTIFY_ERROR_LOG arrives. */
OVB_API BSTR CU_ErrorDescA(_CodeUnit* unit);
OVB_API BSTR CU_ErrorDescW(_CodeUnit* unit);
OVB_API void CU_ErrorDescPutA(_CodeUnit* unit, const char* value);
OVB_API void CU_ErrorDescPutW(_CodeUnit* unit, const wchar_t* value);
OVB_API long CU_ErrorNumber(_CodeUnit* unit);
OVB_API BSTR CU_ErrorSourceA(_CodeUnit* unit);
OVB_API BSTR CU_ErrorSourceW(_CodeUnit* unit);
OVB_API BSTR CU_ErrorHelpFileA(_CodeUnit* unit);
OVB_API BSTR CU_ErrorHelpFileW(_CodeUnit* unit);
OVB_API long CU_ErrorHelpContext(_CodeUnit* unit);
OVB_API BSTR CU_ErrorMacroNameA(_CodeUnit* unit);
OVB_API BSTR CU_ErrorMacroNameW(_CodeUnit* unit);
OVB_API BSTR CU_ErrorLineA(_CodeUnit* unit);
OVB_API BSTR CU_ErrorLineW(_CodeUnit* unit);
OVB_API long CU_ErrorLineNum(_CodeUnit* unit);
OVB_API short CU_ErrorOffset(_CodeUnit* unit);

/* Debugging. Depth 0 is the innermost call. Action may come from any thread while a debugger is
 * attached. */
OVB_API void CU_ActionA(_CodeUnit* unit, const char* param, long id);
OVB_API void CU_ActionW(_CodeUnit* unit, const wchar_t* param, long id);
OVB_API BSTR CU_EvaluateA(_CodeUnit* unit, const char* expr, short depth);
OVB_API BSTR CU_EvaluateW(_CodeUnit* unit, const wchar_t* expr, short depth);
OVB_API void CU_EvaluatePutA(_CodeUnit* unit, const char* expr, short depth, const char* value);
OVB_API void CU_EvaluatePutW(_CodeUnit* unit, const wchar_t* expr, short depth, const wchar_t* value);
OVB_API IDispatch* CU_EvaluateObjectA(_CodeUnit* unit, const char* expr, short depth);
OVB_API IDispatch* CU_EvaluateObjectW(_CodeUnit* unit, const wchar_t* expr, short depth);
OVB_API int CU_Evaluating(_CodeUnit* unit);
OVB_API int CU_ToggleBreakA(_CodeUnit* unit, const char* macroName, long lineNum);
OVB_API int CU_ToggleBreakW(_CodeUnit* unit, const wchar_t* macroName, long lineNum);
OVB_API long CU_BreakLineNumA(_CodeUnit* unit, const char* macroName, short index);
OVB_API long CU_BreakLineNumW(_CodeUnit* unit, const wchar_t* macroName, short index);
OVB_API short CU_StackDepth(_CodeUnit* unit);
OVB_API void CU_StackDepthPut(_CodeUnit* unit, short value);
OVB_API BSTR CU_CallersLineA(_CodeUnit* unit, short depth);
OVB_API BSTR CU_CallersLineW(_CodeUnit* unit, short depth);
OVB_API BSTR CU_CurrentLineA(_CodeUnit* unit);
OVB_API BSTR CU_CurrentLineW(_CodeUnit* unit);
OVB_API long CU_LineNum(_CodeUnit* unit);
OVB_API void CU_LineNumPut(_CodeUnit* unit, long value);
OVB_API BSTR CU_MacroNameA(_CodeUnit* unit);
OVB_API BSTR CU_MacroNameW(_CodeUnit* unit);

/* Names and types for an editor. */
OVB_API BSTR CU_KeywordsA(_CodeUnit* unit);
OVB_API BSTR CU_KeywordsW(_CodeUnit* unit);
OVB_API BSTR CU_MacroKeywordsA(_CodeUnit* unit, const char* macroName);
OVB_API BSTR CU_MacroKeywordsW(_CodeUnit* unit, const wchar_t* macroName);
OVB_API BSTR CU_MacroNetNamesA(_CodeUnit* unit, const char* macroName, long flags, const char* prefix,
                               const char* imports);
OVB_API BSTR CU_MacroNetNamesW(_CodeUnit* unit, const wchar_t* macroName, long flags, const wchar_t* prefix,
                               const wchar_t* imports);
OVB_API BSTR CU_PrototypesA(_CodeUnit* unit, const char* prefix);
OVB_API BSTR CU_PrototypesW(_CodeUnit* unit, const wchar_t* prefix);
OVB_API IUnknown* CU_ExtensionType(_CodeUnit* unit, short index);
OVB_API IUnknown* CU_ExtensionTypeExA(_CodeUnit* unit, const char* macro, short index);
OVB_API IUnknown* CU_ExtensionTypeExW(_CodeUnit* unit, const wchar_t* macro, short index);
OVB_API BSTR CU_ExtensionTypeNameA(_CodeUnit* unit, short index);
OVB_API BSTR CU_ExtensionTypeNameW(_CodeUnit* unit, short index);
OVB_API BSTR CU_ExtensionTypeNameExA(_CodeUnit* unit, const char* macro, short index);
OVB_API BSTR CU_ExtensionTypeNameExW(_CodeUnit* unit, const wchar_t* macro, short index);
OVB_API BSTR CU_ExtensionTypesA(_CodeUnit* unit, const char* macro, VARIANT* types);
OVB_API BSTR CU_ExtensionTypesW(_CodeUnit* unit, const wchar_t* macro, VARIANT* types);

/* Calls a Sub. The list holds its name and up to five values, and is consumed. */
OVB_API int CU_Call(_CodeUnit* unit, struct OaArgList* arguments);

#ifdef __cplusplus
}
#endif
