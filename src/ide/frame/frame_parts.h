// What the frame window, its messages and its idle pass ask of the rest of the frame: the commands and their states,
// captions and status texts, menus, sheets and files, and the debugger client. Each of those parts defines its own
// functions here; the window core only calls them.
#pragma once

#include "ide/frame/editor_frame.h"
#include "ide/frame/files.h"
#include "ide/frame/module_header.h"
#include "ide/frame/sheet_manager.h"
#include "ide/frame/templates.h"

#include <cstddef>
#include <string_view>

struct _Result;

namespace ide {

// Commands, captions, status texts and menus.
void UpdateCommandStates(EditorFrame& frame); // the command bits, the toolbar and the pane visibility
void RefreshCaption(EditorFrame& frame);
void SetFrameCaption(EditorFrame& frame, std::wstring_view base);
void SetEditorFont(EditorFrame& frame, HFONT font, bool redraw, bool owned);
void SetFocusedPane(EditorFrame& frame, int id);
// The code editor is read-only in remote mode, when the host asked, or while its module runs; the style follows.
void SetEditorReadOnly(EditorFrame& frame, bool hostAsked);
void ShowStatusText(EditorFrame& frame, int id, bool beep);
void ShowStatusMessage(EditorFrame& frame, std::wstring_view text, bool beep);
void ShowContextMenu(EditorFrame& frame, const POINT* clientPoint);
void ReloadMenuBar(EditorFrame& frame); // a top-level frame's menu bar, tailored to its features
void UpdateMenuStates(EditorFrame& frame, HMENU menu);
void OnInitMenuPopup(EditorFrame& frame, HMENU menu, WPARAM wParam, LPARAM lParam);
// The registered toolbar message: (command, -1) runs it, (command, 0) shows its help, (command, buffer) asks its tip.
LRESULT OnToolbarMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// Texts of commands and the menus a host asks for.
WideString StatusTextForId(EditorFrame& frame, int id);
WideString LoadFrameStringPart(EditorFrame& frame, int id); // the text after the first line feed
bool CommandChecked(EditorFrame& frame, int id);
int CommandOfHostNumber(std::uint32_t number); // 0 for none
LRESULT RunHostCommand(EditorFrame& frame, std::uint32_t number, bool run);
HMENU LoadFramePopupMenu(EditorFrame& frame);
HACCEL LoadFrameAccelerators(EditorFrame& frame);
void TailorPopup(EditorFrame& frame, HMENU menu, bool accelerators);
WideString MenuDescriptionText(EditorFrame& frame);
// Message 1293's text: the evaluation name evaluated anew when `evaluate`, else the text kept from the last time.
WideString EvaluationText(EditorFrame& frame, bool evaluate);
void ShowResourceMessage(EditorFrame& frame, UINT id);

// An error record from the host while the frame shows it: it stands in for the engine's error properties.
struct ShownErrorRecord {
    WideString module;
    WideString description;
    WideString source;
    WideString helpFile;
    int line = 0;
    long helpContext = 0;
    long number = 0;
};

// The engine's errors as the frame shows them (the record the frame shows, the remote reply or the engine's).
WideString ErrorMacroName(EditorFrame& frame);
int ErrorLineNum(EditorFrame& frame);
int ErrorOffset(EditorFrame& frame); // 65535 for none
WideString ErrorDesc(EditorFrame& frame);
long ErrorHelpContext(EditorFrame& frame);
WideString ErrorHelpFile(EditorFrame& frame);
long ErrorNumber(EditorFrame& frame);
WideString ErrorSource(EditorFrame& frame);
// Message 1281: the sheet's header, reference and code text; the length without a buffer.
LRESULT SheetTextToHost(EditorFrame& frame, wchar_t* buffer, std::size_t size, Sheet& sheet);
IDispatch* FrameCreateHandler(EditorFrame& frame, std::wstring_view prototype);
IDispatch* FrameCreateHandlers(EditorFrame& frame, std::wstring_view prefix, IDispatch* source);
IDispatch* RunQueryCommand(EditorFrame& frame, std::wstring_view argument);

// Whether a sheet's module (the current sheet's for null) is loaded in the engine.
bool IsModuleLoaded(EditorFrame& frame, Sheet* sheet);

// Sheets and files.
// True when a single code sheet that is not modified is left (command 377, offered to the host first).
bool CloseAllSheets(EditorFrame& frame);
// Style 0 asks Yes/No, above 0 Yes/No/Cancel; the host's close query is asked unless skipped. False when refused.
bool OpenDroppedFile(EditorFrame& frame, std::wstring_view path);
void ShowNextSheet(EditorFrame& frame, bool forward);
bool ShowLoadedModule(EditorFrame& frame, std::wstring_view name);
void MoveReferenceLines(EditorFrame& frame, Sheet& sheet); // '#Reference lines of the code into the header
// Opens a module into the given sheet, or a new or reused one for null; `report` shows failures.
int SheetFirstLine(Sheet& sheet); // the module lines before the editor's first line
WideString SheetVbName(Sheet& sheet);
void SetSheetVbName(EditorFrame& frame, Sheet& sheet, std::wstring_view name);
void SetSheetInstancing(EditorFrame& frame, Sheet& sheet, int value);
void RunPropertiesDialog(EditorFrame& frame);
void GoToProcedure(EditorFrame& frame, std::wstring_view text, bool create);

// The host sink and the debugger client.
ComPtr<IDispatch> CreateCallBack(EditorFrame& frame);
void DetachCallBack(IDispatch& callBack); // the object forgets its frame; its members then do nothing
void ClearHostSink(EditorFrame& frame);
bool AskHostToClose(EditorFrame& frame); // sink DISPID 22: true minimises the frame
// The debugger client's parts of the idle pass; each tests and clears its own deferred bits.
void ExecuteImmediateLine(EditorFrame& frame); // 0x2
void RefreshStackPane(EditorFrame& frame);     // 0x8
void RequestWatch(EditorFrame& frame);         // 0x4, while the Watch pane is visible
void RequestLoadedList(EditorFrame& frame);    // 0x10
void RequestDebuggerState(EditorFrame& frame); // 0x100000, 0x200000, 0x800000, 0x400000
bool HighlightStackLine(EditorFrame& frame, int level);
void HandleFrameNotification(EditorFrame& frame, int code);
// The host's sink, callbacks and extension object (messages 1508, 1328-1343 and 1366, 1408).
void SetHostSink(EditorFrame& frame, IDispatch* sink);
void SetHostCallback(EditorFrame& frame, UINT message, WPARAM wParam, void* function);
// False (refused) in a child frame.
bool SetHostExtension(EditorFrame& frame, IDispatch* extension);
LRESULT ShowErrorRecord(EditorFrame& frame, const EXCEPINFO* record);
LRESULT ShowExcepInfo(EditorFrame& frame, IDispatch* error);
WideString ModuleCaption(EditorFrame& frame, std::wstring_view name);
// The call level that evaluations in the panes use.
short CurrentStackLevel(EditorFrame& frame);
// Messages 1559 and 1560.
LRESULT OnRemoteAttach(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT OnDebuggerText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
// The remote file-open dialog's logic, with the dialog's state record.
bool RemoteOpenDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, void* record);

// Engine glue, sheets and small dialogs that the host sink, the callback object and the debugger ask for.
void OnDoEvents(EditorFrame& frame); // the host's, else the frame's own pump
WideString MapModuleName(EditorFrame& frame, std::wstring_view name, std::wstring_view base);
bool IsHostKeptModule(EditorFrame& frame, std::wstring_view name, std::wstring_view text);
bool IsModuleFree(EditorFrame& frame, std::wstring_view name);
bool OnDesignModeChanging(EditorFrame& frame, bool designMode); // true when allowed
void ShowAboutBox(EditorFrame& frame);
int FrameMessageBox(EditorFrame& frame, std::wstring_view text, UINT style);
// Opens a module's sheet and marks its error line; false when it showed nothing and left the report to the caller.
WideString SheetHeaderText(EditorFrame& frame, Sheet& sheet);
void DropMacroKeywords(EditorFrame& frame); // the keywords of running modules are read again
void ShowHoverTip(EditorFrame& frame, std::wstring_view text);
// A ">" text about the pop-ups, answered with "<" under the id it came with.
void AnswerPopupQuery(EditorFrame& frame, const wchar_t* query, int id);
// "<", the name, CR LF and what the code editor's pop-up of that name shows ("AutoCompletion", "ParameterInfo").
std::wstring PopupQueryAnswer(EditorFrame& frame, std::wstring_view name);
void CompleteQueryResult(EditorFrame& frame, _Result& result); // an Immediate "$" query, for the editor's commands
WideString ErrorLine(EditorFrame& frame);
void ClearErrorFields(EditorFrame& frame);

// The handlers that the command table runs for the sheets, files and dialogs; each is true when it ran, false when
// the command was refused.

// Printing, and Find and Replace.
bool CmdPrint(EditorFrame& frame);
bool CmdPrintSetup(EditorFrame& frame);
bool FindCommand(EditorFrame& frame);
bool ReplaceCommand(EditorFrame& frame);
bool FindAgainCommand(EditorFrame& frame);
bool IndentLines(EditorFrame& frame, bool indent);
bool CmdReferences(EditorFrame& frame);
bool CmdBrowseObject(EditorFrame& frame);
bool RunUserDialogEditor(EditorFrame& frame); // dialog 110 over the code editor
// Takes a module header apart into the sheet's header fields; the start of the code in the text.

// Module names: untitled ("?" first), host names ("*" first or with ">"), and file paths.
bool IsFileModuleName(std::wstring_view name);
WideString MapAlias(const EditorFrame& frame, std::wstring_view name);
void RenameModule(EditorFrame& frame, std::wstring_view from, std::wstring_view to);
void SetLanguageView(EditorFrame& frame, int language);
void ResetPrefixKeywords(EditorFrame& frame, bool force);
void ClearErrorsAndCommit(EditorFrame& frame);
WideString GetPropertyText(IDispatch* object, const wchar_t* name);
LRESULT OnFindReplaceMessage(EditorFrame& frame, LPARAM lParam); // the registered "commdlg_FindReplace"

// The frame's dialogs: their owner, and the frame's title.
HWND DialogOwner(EditorFrame& frame);
WideString FrameTitle(EditorFrame& frame);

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
// A module's text in remote mode, from the engine on the other side.
bool ReadRemoteModuleText(EditorFrame& frame, std::wstring_view name, WideString& text);

} // namespace ide
