/* The window procedures of the IDE's own controls. They are exported so that a host can recognise them, and create
 * the controls by class name in windows of its own: "OrvalexToolbar.9", "OrvalexFancyCombobox.9",
 * "OrvalexStatusbar.9", the code editor "OrvalexTextArea.9", and the editor frame's tab strips "OrvalexTabbar.9" and
 * "OrvalexSheetTabs.9". */
#pragma once

#include <windows.h>

#include "ovb/api.h"

#ifdef __cplusplus
extern "C" {
#endif

OVB_API LRESULT CALLBACK ToolBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK FancyComboboxWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK TabBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SheetTabsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* The editor frame's class "OrvalexBasicEditor.9"; the remote file-open dialog; the EDIT subclasses of the
 * debugger panes and of a host's own panes. */
OVB_API LRESULT CALLBACK ExtraWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API INT_PTR CALLBACK OpenFileDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API INT_PTR CALLBACK BrowseDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK DebugWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK EditWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK TextAreaWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* The References dialog, and the subclass of its two lists. */
OVB_API INT_PTR CALLBACK ReferencesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* The UserDialog editor: the editor dialog, its property pane and grid settings, the item frames "OV_QE_Grab.9", the
 * dialog preview "OV_QE_DialogView.9", the selection overlay "OV_QE_Select.9", and the subclasses of the previews. */
OVB_API INT_PTR CALLBACK DlgEditProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API INT_PTR CALLBACK PropDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API INT_PTR CALLBACK GridSettingsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK GrabWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK DialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SelectWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc0(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc1(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc2(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc3(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc4(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc5(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc6(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc7(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc8(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API LRESULT CALLBACK SubclassWndProc9(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/* The hook of the Find and Replace dialogs; the printing progress dialog and the printer's abort procedure. */
OVB_API UINT_PTR CALLBACK FindReplaceHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API INT_PTR CALLBACK AbortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
OVB_API BOOL CALLBACK AbortFunc(HDC dc, int error);
/* The Module Properties dialog (resource 140); the frame window comes as the creation parameter. */
OVB_API INT_PTR CALLBACK PropertiesDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

#ifdef __cplusplus
}
#endif
