// The frame's keys. An embedded frame does not own its host's message loop, so it cannot rely on accelerator
// tables: it recognises its keys itself, from the key messages its children hand up to it.
#pragma once

#include "ide/frame/editor_frame.h"

namespace ide {

// A key code: the virtual key plus these for the modifiers held.
inline constexpr int kShiftKey = 0x100;
inline constexpr int kCtrlKey = 0x200;
inline constexpr int kAltKey = 0x400;

int KeyCodeNow(int virtualKey); // with the modifiers held now

// Message 0 asks without running anything.
bool FrameKeyHandler(EditorFrame& frame, UINT message, int keyCode);
LRESULT OnFrameKey(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam);
// Input a child handed up that the frame does not take goes back to that child, which then handles it itself; the
// frame's own keys go to the focus child.
LRESULT PassInputBack(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam);
// The key of a command for the menu descriptions: virtual key plus 0x10000 Shift, 0x20000 Ctrl, 0x40000 Alt; 0 for none.
int AcceleratorOf(EditorFrame& frame, int command);

// The thread hooks: F1 help and status help in menus. One of each per process.
void InstallKeyboardHook(EditorFrame& frame, bool install);
void SetMenuFilterHook(HWND frameWindow, bool on);
// The status text of the menu item a WM_MENUSELECT names.
void ShowMenuItemStatus(EditorFrame& frame, WPARAM menuSelect);
// A frame that goes takes its hooks with it.
void ForgetFrameHooks(HWND frameWindow);

// Removes and dispatches at most 100 pending messages; false when WM_QUIT came (it is posted again).
bool PumpMessages(HWND dialog);

} // namespace ide
