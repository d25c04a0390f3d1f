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

// The handlers that the command table runs for the other parts of the frame; each is true when it ran, false when
// the command was refused.
bool NewModule(EditorFrame& frame, int kind); // 0 macro, 1 code module, 2 object module, 3 class module
bool InsertUsesLine(EditorFrame& frame);
bool CmdOpen(EditorFrame& frame);
bool CmdRecentFile(EditorFrame& frame, int slot); // 0 to 8
bool CmdSave(EditorFrame& frame);
bool CmdSaveAs(EditorFrame& frame);
bool CmdSaveAll(EditorFrame& frame);
bool CloseCurrentSheet(EditorFrame& frame);
bool CloseAllSheetsAsking(EditorFrame& frame, int style, bool skipHost);
bool ShowSheetNumber(EditorFrame& frame, int number);
bool CheckSheetUses(EditorFrame& frame, Sheet& sheet);
void ClearErrorState(EditorFrame& frame); // the kept remote error fields and every sheet's error-line mark
bool CmdStartResume(EditorFrame& frame);
bool CmdPause(EditorFrame& frame);
bool CmdEnd(EditorFrame& frame);
bool CmdStepInto(EditorFrame& frame);
bool CmdStepOver(EditorFrame& frame);
bool CmdStepOut(EditorFrame& frame);
bool CmdStepTo(EditorFrame& frame);
bool CmdToggleBreak(EditorFrame& frame);
bool CmdClearAllBreaks(EditorFrame& frame);
bool CmdSetNextStatement(EditorFrame& frame);
bool CmdQuickWatch(EditorFrame& frame);
bool ShowErrorReport(EditorFrame& frame, bool fromEngine);
bool CmdPrint(EditorFrame& frame);
bool CmdPrintSetup(EditorFrame& frame);
bool FindCommand(EditorFrame& frame);
bool ReplaceCommand(EditorFrame& frame);
bool FindAgainCommand(EditorFrame& frame);
bool IndentLines(EditorFrame& frame, bool indent);
bool CmdReferences(EditorFrame& frame);
bool CmdBrowseObject(EditorFrame& frame);
bool RunUserDialogEditor(EditorFrame& frame); // dialog 110 over the code editor
// The caption of a module as the user sees it, and the extension its file is saved with.
WideString ModuleCaption(EditorFrame& frame, std::wstring_view name);
WideString DefaultExtensionForSheet(EditorFrame& frame, const Sheet* sheet);
// Offers a host command number to the host: true when the host took it.
bool OfferCommandToHost(EditorFrame& frame, std::uint32_t number, bool offer);
bool ShowHostHelp(EditorFrame& frame, std::wstring_view key);                       // sink 9, else callback 4
bool ShowHostTypeLibHelp(EditorFrame& frame, std::wstring_view guid, long context); // sink 23, else callback 22
bool ShowHostAboutBox(EditorFrame& frame); // the about-box callback; false when there is none
HWND HostHelpWindow(EditorFrame& frame);   // sink 20, else callback 6, else the frame
HWND DialogOwner(EditorFrame& frame);      // sink 15, else callback 18, else the usable owner
// The module's header as the engine reads it: refreshed from the host first when the sheet asked for it.
WideString SheetHeaderText(EditorFrame& frame, Sheet* sheet);
// Takes a module header apart into the sheet's header fields; the start of the code in the text.
std::size_t ParseModuleHeader(Sheet& sheet, std::wstring_view text);
// A module's caption from the host alone (sink 7, else callback 9), else the name; never from the engine.
WideString HostModuleCaption(EditorFrame& frame, std::wstring_view name);
// The modal bracket around every dialog of the frame.
void BeginModal(EditorFrame& frame);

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
void SetHostSink(EditorFrame& frame, IDispatch* sink); // message 1508: the frame keeps a reference
bool AskHostToClose(EditorFrame& frame);               // sink DISPID 22: true minimises the frame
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

// The language-dependent controls follow a sheet's language.
void SetLanguageView(EditorFrame& frame, int language);
// The Module Properties dialog over the frame, counted in its modal depth.
void RunModuleProperties(EditorFrame& frame);

// What the host answers about sheets and module texts. Each returns false when the host gave no answer.
bool HostCloseQuery(EditorFrame& frame, int sheetNumber, int& answer);                    // sink DISPID 2 / callback
void HostSheetEvent(EditorFrame& frame, int sheetNumber);                                 // sink DISPID 13
bool HostChooseFile(EditorFrame& frame, bool open, WideString& path);                     // sink DISPID 8 / callback
bool HostReadModule(EditorFrame& frame, std::wstring_view name, WideString& text);        // DISPID 17 / callback
bool HostWriteModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text); // DISPID 21 / callback
bool HostMacroProperties(EditorFrame& frame, std::wstring_view name, std::wstring_view text); // DISPID 16
// The frame messages about sheets and module files; false for any other message.
bool HandleSheetMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
// A module's text in remote mode, from the engine on the other side.
bool ReadRemoteModuleText(EditorFrame& frame, std::wstring_view name, WideString& text);

} // namespace ide
