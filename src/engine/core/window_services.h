// Windows on a code unit's behalf: who owns its modal windows, the message loop while one is open, and texts in and out
// of windows without fixed buffers.
#pragma once

#include "base/platform.h"

#include <string>

class OV_CodeImp;

// One pass of messages, which waits for one when there is a `window`; otherwise up to 100 with `several`. False when
// the loop should end: on a quit message, when the script dialog was hidden, or when a handler call began or ended.
bool OV_ModalLoop(OV_CodeImp& unit, HWND window, bool several);

// The host's window, or the popup of it that takes input now; may be null.
HWND OV_FindModalOwner(OV_CodeImp& unit);
// The same, as the host may override it. It stays the same while the thread is modal.
HWND OV_ModalOwnerWindow(OV_CodeImp& unit);

// These take a null text as the empty one.
HWND OV_CreateWindowEx(DWORD extendedStyle, const wchar_t* className, const wchar_t* title, DWORD style, int x, int y,
                       int width, int height, HWND parent, HMENU menu, HINSTANCE module, void* parameter);
LRESULT OV_SendMessageText(HWND window, UINT message, WPARAM wParam, const wchar_t* text);
bool OV_SetWindowText(HWND window, const wchar_t* text);
// In the engine's language.
int OV_MessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT style);
SIZE OV_GetTextExtent(HDC context, const wchar_t* text);

std::wstring OV_GetWindowText(HWND window);
std::wstring OV_GetItemText(HWND window, UINT lengthMessage, UINT getMessage);
// `lengthMessage` may be 0.
std::wstring OV_GetItemListText(HWND window, UINT lengthMessage, UINT getMessage, int index);

inline bool OV_SetDlgItemText(HWND dialog, int item, const wchar_t* text) {
    return OV_SetWindowText(GetDlgItem(dialog, item), text);
}
inline std::wstring OV_GetDlgItemText(HWND dialog, int item) { return OV_GetWindowText(GetDlgItem(dialog, item)); }

// Deletes the bitmap in a picture window's extra bytes.
void OV_DeletePictureBitmap(HWND picture);
// Whether the host has asked that this thread show no dialogs.
bool OV_IgnoreDialogs();
