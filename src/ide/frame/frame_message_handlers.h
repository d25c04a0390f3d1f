// The handlers of the frame's private messages, one for each row of the frame's message table, by topic as they
// are split over the frame_*messages.cpp files (the sheets' in sheet_manager_messages.cpp).
#pragma once

#include "ide/frame/frame_message_support.h"
#include "ide/frame/frame_parts.h"

namespace ide::frame_message {

// The engine: its state and modes, the code unit, running and loading modules, the last error. (frame_engine_messages.cpp)
LRESULT GetDesignMode(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetDesignModeMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetDesignModeVisible(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetDesignModeVisible(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetEventMode(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetEventMode(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetPaused(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetRunning(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetPaused(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetRunning(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Fire(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT IsReadOnlyMode(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetReadOnlyMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT HasNoUnit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Special0(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetUnitSetting(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetUnitSetting(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorLimit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetErrorLimit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Special11(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT IsDebuggerAttached(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT IsBusy(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetCodeUnit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetCodeUnit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SwapCallBacks(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT RunFile(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT RunThis(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetHiddenCode(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetHiddenCode(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SyntaxCheck(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT LoadModule(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT UnloadModule(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT IsModule(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT IsModuleActive(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetModule(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetModuleName(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorModule(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorLineNum(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorOffset(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorDesc(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorHelpContext(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorHelpFile(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorNumber(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetErrorSource(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// Commands, menus, status texts, the version, closing. (frame_command_messages.cpp)
LRESULT RunCommand(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT StatusText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT IsAccelerator(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetVersion(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetVersionText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Changed(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT CloseControl(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT QueryClose(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT CloseLater(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT HostCommand(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetCommandCaption(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetCommandDescription(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetCommandChecked(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetCommandText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT LoadPopupMenu(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT LoadAccelerators(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT PruneMenu(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT UpdateMenu(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetMenuDescription(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetModuleCaption(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT MessageBoxMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Query(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// The code editor, and the frame as an edit control. (frame_editor_messages.cpp)
LRESULT GetSelLength(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SelectChars(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSelStart(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetCaretPos(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSelText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT ReplaceSel(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT LineIndex(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT LineOfChar(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetEditorText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetEditorText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT ClickAt(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT BeginSplitDragMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Idle(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetModify(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetModify(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetHandle(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetHandle(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT CanUndo(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetReadOnlyFlag(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// Modules through the chosen sheet: texts, extensions, projects, handlers, break points. (frame_module_messages.cpp)
LRESULT SetSheetTextMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT AddExtension(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT RemoveExtension(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Project(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT EditEvent(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT ShowError(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT CreateHandler(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT CreateHandlers(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetBreaks(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetBreaks(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// The host's objects, evaluation, the debugger link. (frame_host_messages.cpp)
LRESULT SetSink(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetExtension(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Evaluate(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetEvalValue(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT RemoteAttach(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT DebuggerText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// What a host persists: recent files, names and texts, colours, tabs, sizes, features, icons. (frame_settings_messages.cpp)
LRESULT GetRecentCount(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetRecentCount(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetDefaultPattern(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetCaptionMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetBlockedKeywords(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetMacroWord(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetObjectRow(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetObjectRow(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetOpenFolder(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetOpenFolder(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetColour(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetColour(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetListMode(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetListMode(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetTabsAsSpaces(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetTabsAsSpaces(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetTabWidth(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetTabWidth(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetHideSel(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetHideSel(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSmartEdit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetSmartEdit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSplit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetSplit(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetMargin(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetMargin(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetToolbarHeight(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetStatusHeight(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetFeatures(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetFrameKind(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetHelpFile(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetHelpFile(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSecondSmallIcon(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetSecondSmallIcon(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetLargeIcon(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetLargeIcon(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSmallIcon(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetSmallIcon(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetToolbarBitmap(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetEditorFontMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// Sheets, module files and their headers. (sheet_manager_messages.cpp)
LRESULT AddRecent(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT OpenModule(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SaveOpen(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSheetCount(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SelectSheet(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSheetNumber(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT ShowSheet(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT FindSheetNumber(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT CloseSheetMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSheetName(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSheetFullText(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetSheetFirstLine(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetModuleKind(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetVbName(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetVbName(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT GetInstancing(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT SetInstancing(EditorFrame& frame, WPARAM wParam, LPARAM lParam);
LRESULT Properties(EditorFrame& frame, WPARAM wParam, LPARAM lParam);

// Shared by the module and command handlers: a new module language through an extension or a query gives an
// untouched sheet the new template.
void RenewTemplateIfLanguageChanged(EditorFrame& frame, LONGLONG before);

// Handlers made for a row each.
template <int Index> LRESULT GetRecentFile(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, f.settings.recentFiles[Index].View(), w, l);
}
template <WideString FrameSettings::* Field> LRESULT GetText(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, (f.settings.*Field).View(), w, l);
}
template <WideString FrameSettings::* Field> LRESULT SetText(EditorFrame& f, WPARAM, LPARAM l) {
    f.settings.*Field = TextIn(f, l);
    return 0;
}
// The host's callbacks 1328-1343 and 1366.
template <UINT Message> LRESULT SetCallback(EditorFrame& f, WPARAM w, LPARAM l) {
    if (Message == 1333 && w > 6) return 0;
    SetHostCallback(f, Message, w, reinterpret_cast<void*>(l));
    return 0;
}

} // namespace ide::frame_message
