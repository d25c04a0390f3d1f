// What the frame window, its messages and its idle pass ask of the rest of the frame: the commands and their states,
// captions and status texts, menus, sheets and files, and the debugger client. Each of those parts defines its own
// functions here; the window core only calls them.
#pragma once

#include "ide/frame/editor_frame.h"

#include <string_view>

namespace ide {

// Commands, captions, status texts and menus.
void UpdateCommandStates(EditorFrame& frame); // the command bits, the toolbar and the pane visibility
void RefreshCaption(EditorFrame& frame);
void SetFrameCaption(EditorFrame& frame, std::wstring_view base);
void SetEditorFont(EditorFrame& frame, HFONT font, bool redraw, bool owned);
void SetFocusedPane(EditorFrame& frame, int id);
void ShowStatusText(EditorFrame& frame, int id, bool beep);
void ShowStatusMessage(EditorFrame& frame, std::wstring_view text, bool beep);
void ShowContextMenu(EditorFrame& frame, const POINT* clientPoint);
void ReloadMenuBar(EditorFrame& frame); // a top-level frame's menu bar, tailored to its features
void UpdateMenuStates(EditorFrame& frame, HMENU menu);
void OnInitMenuPopup(EditorFrame& frame, HMENU menu, WPARAM wParam, LPARAM lParam);
// The registered toolbar message: (command, -1) runs it, (command, 0) shows its help, (command, buffer) asks its tip.
LRESULT OnToolbarMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// Whether a sheet's module (the current sheet's for null) is loaded in the engine.
bool IsModuleLoaded(EditorFrame& frame, Sheet* sheet);

// Sheets and files.
void NewSheetFromTemplate(EditorFrame& frame, Sheet& sheet);
// False when the user or the host refused; `asking` shows the save questions.
bool CloseAllSheets(EditorFrame& frame, bool asking);
bool AskSaveSheet(EditorFrame& frame, Sheet& sheet); // false when refused
bool OpenDroppedFile(EditorFrame& frame, std::wstring_view path);
void ShowNextSheet(EditorFrame& frame, bool forward);
bool ShowLoadedModule(EditorFrame& frame, std::wstring_view name);
void MoveReferenceLines(EditorFrame& frame, Sheet& sheet); // '#Reference lines of the code into the header

// The host sink and the debugger client.
ComPtr<IDispatch> CreateCallBack(EditorFrame& frame);
void DetachCallBack(IDispatch& callBack); // the object forgets its frame; its members then do nothing
void ClearHostSink(EditorFrame& frame);
bool AskHostToClose(EditorFrame& frame); // sink DISPID 22: true minimises the frame
void RunImmediateLine(EditorFrame& frame);
void RequestWatchValues(EditorFrame& frame);
void RefreshStackPane(EditorFrame& frame);
void RequestLoadedModules(EditorFrame& frame);
void RequestEngineState(EditorFrame& frame);
void RequestCallStack(EditorFrame& frame);
void ShowPendingErrorReport(EditorFrame& frame);
void MarkRemoteModulesStale(EditorFrame& frame);
bool HighlightStackLine(EditorFrame& frame, int level);
void HandleFrameNotification(EditorFrame& frame, int code);
// The remote file-open dialog's logic, with the dialog's state record.
bool RemoteOpenDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, void* record);

} // namespace ide
