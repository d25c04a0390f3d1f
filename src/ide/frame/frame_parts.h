// What the frame window, its messages and its idle pass ask of the rest of the frame: the commands and their states,
// captions and status texts, menus, sheets and files, and the debugger client. Each of those parts defines its own
// functions here; the window core only calls them.
#pragma once

#include "ide/frame/editor_frame.h"

#include <string_view>

struct _Result;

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

// Engine glue, navigation, sheets and small dialogs that the host sink, the callback object and the debugger ask for.
void OnDoEvents(EditorFrame& frame); // the host's, else the frame's own pump
WideString MapModuleName(EditorFrame& frame, std::wstring_view name, std::wstring_view base);
bool IsHostKeptModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text);
bool IsModuleFree(EditorFrame& frame, std::wstring_view name);
bool OnDesignModeChanging(EditorFrame& frame, bool designMode); // true when allowed
void GoToProcedure(EditorFrame& frame, std::wstring_view procedure, bool create);
void ResetCodeInsight(EditorFrame& frame);
void ShowAboutBox(EditorFrame& frame);
int FrameMessageBox(EditorFrame& frame, std::wstring_view text, UINT style);
// Opens a module's sheet and marks its error line; false when it showed nothing and left the report to the caller.
bool ShowModuleLine(EditorFrame& frame, std::wstring_view module, std::wstring_view lineText, int line, int offset,
                    long number, std::wstring_view description, std::wstring_view helpFile, long helpContext);
Sheet* FindSheet(EditorFrame& frame, std::wstring_view name);       // an open code sheet of that name, or null
bool OpenNamedModule(EditorFrame& frame, std::wstring_view name);   // shows the module's sheet, opening it if need be
bool OpenModuleInSheet(EditorFrame& frame, std::wstring_view name); // loads or reloads the named sheet's text
// Yes/No (with `cancel` Yes/No/Cancel) for each modified sheet, the host not asked; one sheet left, refilled with the
// template. False when refused.
bool CloseAllSheetsAsking(EditorFrame& frame, bool cancel);
WideString SheetHeaderText(EditorFrame& frame, Sheet& sheet);
bool CloseCurrentSheet(EditorFrame& frame);
void ActivateSheetNumber(EditorFrame& frame, int number); // 1-based
void BringToFront(EditorFrame& frame);
void OnModuleEnd(EditorFrame& frame, std::wstring_view name); // a module stopped running
void DropMacroKeywords(EditorFrame& frame);                   // the keywords of running modules are read again
void ShowHoverTip(EditorFrame& frame, std::wstring_view text);
void AnswerPopupQuery(EditorFrame& frame, const wchar_t* query); // a ">" text about the pop-ups, answered with "<"
void CompleteQueryResult(EditorFrame& frame, _Result& result);   // an Immediate "$" query, for the editor's commands
// The error properties: the host's record, the last remote error reply, else the code unit.
WideString ErrorDesc(EditorFrame& frame);
WideString ErrorMacroName(EditorFrame& frame);
WideString ErrorLine(EditorFrame& frame);
long ErrorLineNum(EditorFrame& frame);
int ErrorOffset(EditorFrame& frame);
long ErrorNumber(EditorFrame& frame);
void ClearErrorFields(EditorFrame& frame);

} // namespace ide
