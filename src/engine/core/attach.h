// The engine's share of the DLL's entry point, and the process-wide facts that it settles.
#pragma once

#include "base/platform.h"

// Takes the arguments of DllMain. False fails the load.
bool OV_EngineAttach(HINSTANCE module, DWORD reason, void* reserved);

// Whether the major version of Windows is at least 4, 5 and 6.
inline bool OV_OsVersion4 = false;
inline bool OV_OsVersion5 = false;
inline bool OV_OsVersion6 = false;

inline constexpr wchar_t kDynDlgWindowClass[] = L"OrvalexBasicDynDlgWindow.9";
inline constexpr wchar_t kTimerWindowClass[] = L"OrvalexBasicTimerWindow.9";
// Its extra window bytes hold the picture's bitmap.
inline constexpr wchar_t kPictureWindowClass[] = L"OrvalexBasicPictureWindow.6";
