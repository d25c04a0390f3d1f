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

namespace ide {

enum class IdeString : UINT;

// Message boxes of the frame: the text with the frame's macro word put in, the frame's caption as title.
int FrameMessageBox(EditorFrame& frame, IdeString text, UINT style);
int FrameMessageBoxText(EditorFrame& frame, std::wstring_view text, UINT style);
// The caption of a module: "Macro1" for "?A1", a file's name, the host's caption.
WideString ModuleCaption(EditorFrame& frame, std::wstring_view name);
// The language-dependent controls follow a sheet's language.
void SetLanguageView(EditorFrame& frame, int language);

// What the host answers about sheets and module texts. Each returns false when the host gave no answer.
bool HostCloseQuery(EditorFrame& frame, int sheetNumber, int& answer);                    // sink DISPID 2 / callback
void HostSheetEvent(EditorFrame& frame, int sheetNumber);                                 // sink DISPID 13
bool HostChooseFile(EditorFrame& frame, bool open, WideString& path);                     // sink DISPID 8 / callback
bool HostReadModule(EditorFrame& frame, std::wstring_view name, WideString& text);        // DISPID 17 / callback
bool HostWriteModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text); // DISPID 21 / callback
bool HostMacroProperties(EditorFrame& frame, std::wstring_view name, std::wstring_view text); // DISPID 16
// Offers a command to the host by its host number; true when the host took it.
bool HostTakesCommand(EditorFrame& frame, std::uint32_t hostNumber);
// The frame messages about sheets and module files; false for any other message.
bool HandleSheetMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// A module's text in remote mode, from the engine on the other side.
bool ReadRemoteModuleText(EditorFrame& frame, std::wstring_view name, WideString& text);

} // namespace ide
