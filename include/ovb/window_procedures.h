/* The procedures that the engine hands to Windows. They are exported so that a host can recognise
 * them; it has no need to call them. */
#pragma once

#include <windows.h>

#include <ddeml.h>

#include "ovb/api.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each thread's hidden window, and the hooks that watch for the break key. */
OVB_API LRESULT CALLBACK OV_TimerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK OV_KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK OV_CbtHookProc(int code, WPARAM wParam, LPARAM lParam);

/* Timers: a delayed End notification, and the tick that makes running scripts poll. */
OVB_API void CALLBACK OV_PendingNotifyEnd(HWND window, UINT message, UINT_PTR unitId, DWORD time);
OVB_API void CALLBACK OV_PollingTimer(void* context, BOOLEAN fired);

/* Dialogs, SendKeys and DDE. */
OVB_API INT_PTR CALLBACK OV_DynamicDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK OV_ButtonWndProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK OV_DynDlgWindowProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK OV_PictureWindowProc(HWND picture, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK OV_JrnlPlayBackHook(int code, WPARAM wParam, LPARAM lParam);
OVB_API HDDEDATA CALLBACK OV_DdeCallBack(UINT type, UINT format, HCONV conversation, HSZ string1, HSZ string2,
                                         HDDEDATA data, ULONG_PTR data1, ULONG_PTR data2);

#ifdef __cplusplus
}
#endif
