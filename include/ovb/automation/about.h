/* The about box, the version text and the place for a pop-up window. */
#pragma once

#include "ovb/types.h"

/* Nonzero when the box was closed with OK. It presses OK itself after `closeAfter` milliseconds, unless that is 0. */
OVB_API int OA_OrvalexAboutBoxW(HWND owner, const wchar_t* title, UINT closeAfter);
OVB_API int OA_OrvalexAboutBoxA(HWND owner, const char* title, UINT closeAfter);

/* Stores the work area of the monitor nearest to `window`, and returns `area`. */
OVB_API RECT* OA_GetDesktopRect(RECT* area, HWND window);

OVB_API const wchar_t* OA_VersionW(void);
OVB_API const char* OA_VersionA(void);
