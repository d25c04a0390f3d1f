/* The callback: how the engine talks to its host. It is any IDispatch that has some of the members
 * of _CallBack; the engine finds each by name and skips those that are missing. Callbacks run on
 * the unit's thread and may call the unit. */
#pragma once

#include "ovb/types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The codes that Notify receives. */
typedef enum OvbNotify {
    OVB_NOTIFY_ERRORS = 0, /* halted by an error; read the error properties */
    OVB_NOTIFY_BEGIN = 1,  /* a run begins */
    OVB_NOTIFY_END = 2,    /* the run ended */
    OVB_NOTIFY_PAUSE = 3,  /* at a breakpoint, a Stop or the end of a step */
    OVB_NOTIFY_RESUME = 4,
    OVB_NOTIFY_ERROR_LOG = 5,   /* an error was reported; the script may go on */
    OVB_NOTIFY_MODAL_BEGIN = 6, /* the engine opens a modal window */
    OVB_NOTIFY_MODAL_END = 7,
    OVB_NOTIFY_COMMAND_PENDING = 8, /* a command waits for the next step boundary */
    OVB_NOTIFY_MACRO_BEGIN = 9,
    OVB_NOTIFY_MACRO_END = 10,
    OVB_NOTIFY_HALTED = 13,
    OVB_NOTIFY_PROTOTYPE_CHANGE = 14,
    OVB_NOTIFY_SHOW_FORM = 17,       /* the tray icon was double-clicked */
    OVB_NOTIFY_DIALOG_FUNCTION = 18, /* around a UserDialog that has a dialog function */
    OVB_NOTIFY_HANDLE_ERROR = 19,    /* an error is about to halt the run */
    OVB_NOTIFY_DEBUG_CLEAR = 21,
    OVB_NOTIFY_EVENT_MODE_CHANGED = 23,
    OVB_NOTIFY_DESIGN_MODE_CHANGED = 26,
    OVB_NOTIFY_ERROR_THROWN = 1000, /* the script took over the error that had halted it */
} OvbNotify;

/* The DISPIDs of _CallBack. */
typedef enum OvbCallBackMember {
    OVB_CALLBACK_DEBUG_PRINT = 1,
    OVB_CALLBACK_DEBUG_TRACE = 2,
    OVB_CALLBACK_DO_EVENTS = 3,
    OVB_CALLBACK_NOTIFY = 4,
    OVB_CALLBACK_READ_MACRO = 5,
    OVB_CALLBACK_WINDOW = 6,
    OVB_CALLBACK_MAP_MACRO_NAME = 7,
    OVB_CALLBACK_PARSE_MACRO_PROPERTIES = 8,
    OVB_CALLBACK_NEW_MACRO_INSTANCE = 9,
    OVB_CALLBACK_EDIT_EVENT_CODE = 10,
    OVB_CALLBACK_POST_MACRO_RUN = 11,
    OVB_CALLBACK_SET_MACRO_REFERENCES = 12,
    OVB_CALLBACK_OVERRIDE_MODAL_WINDOW_OWNER = 13,
    OVB_CALLBACK_DESIGN_MODE_CHANGING = 14,
    OVB_CALLBACK_NOTIFY_ACTION = 15,
    OVB_CALLBACK_GET_MACRO_CAPTION = 16,
    OVB_CALLBACK_GET_TARGET = 17,
} OvbCallBackMember;

/* Plain functions in place of a COM object. Texts are ANSI and live only for the call; a text
 * result is allocated with OA_SysAllocStringA and freed by the engine. */
typedef void (*OvbDebugPrintProc)(IDispatch* unit, const char* text, void* context);
typedef void (*OvbDoEventsProc)(IDispatch* unit, void* context);
typedef BSTR (*OvbMapMacroNameProc)(IDispatch* unit, const char* macroName, const char* baseName, void* context);
typedef void (*OvbNotifyProc)(IDispatch* unit, int code, void* context);
typedef BSTR (*OvbReadMacroProc)(IDispatch* unit, const char* macroName, void* context);
typedef HWND (*OvbWindowProc)(void* context);

typedef struct OvbCallBackProcs {
    OvbDebugPrintProc debugPrint;
    OvbDoEventsProc doEvents;
    OvbNotifyProc notify;
    OvbReadMacroProc readMacro;
    OvbWindowProc window;
} OvbCallBackProcs;

typedef struct OvbCallBackProcs2 {
    OvbDebugPrintProc debugPrint;
    OvbDoEventsProc doEvents;
    OvbMapMacroNameProc mapMacroName;
    OvbNotifyProc notify;
    OvbReadMacroProc readMacro;
    OvbWindowProc window;
} OvbCallBackProcs2;

/* Makes a callback, with one reference, from a table of functions (which is copied). A null entry
 * passes that call on to `wrapped`, which may be null or, say, the unit's default callback. */
OVB_API IDispatch* CB_CreateCallBack(IDispatch* wrapped, const OvbCallBackProcs* procs, void* context);
OVB_API IDispatch* CB_CreateCallBack2(IDispatch* wrapped, const OvbCallBackProcs2* procs, void* context);

/* The destroy functions of the objects behind those callbacks. A host has no need to call them. */
OVB_API void OA_DestroyCallBack(void* object, void* context);
OVB_API void OA_DestroyCallBack2(void* object, void* context);

/* Call one member of a callback by name. Failure gives 0 or null, except that MapMacroName gives a
 * copy of the name when the member is missing. Returned BSTRs are the caller's. */
OVB_API int CB_DebugPrintA(IDispatch* callback, IDispatch* unit, const char* text);
OVB_API int CB_DebugPrintW(IDispatch* callback, IDispatch* unit, const wchar_t* text);
OVB_API int CB_DoEvents(IDispatch* callback, IDispatch* unit);
OVB_API int CB_Notify(IDispatch* callback, IDispatch* unit, short code);
OVB_API BSTR CB_ReadMacroA(IDispatch* callback, IDispatch* unit, const char* macroName);
OVB_API BSTR CB_ReadMacroW(IDispatch* callback, IDispatch* unit, const wchar_t* macroName);
OVB_API BSTR CB_MapMacroNameA(IDispatch* callback, IDispatch* unit, const char* macroName, const char* baseName);
OVB_API BSTR CB_MapMacroNameW(IDispatch* callback, IDispatch* unit, const wchar_t* macroName, const wchar_t* baseName);
OVB_API HWND CB_Window(IDispatch* callback);

#ifdef __cplusplus
}
#endif
