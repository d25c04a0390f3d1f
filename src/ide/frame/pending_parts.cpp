// Stand-ins for the parts of the frame that are still being written elsewhere: each does nothing or refuses, so
// that the window core runs on its own. A part's own definitions replace its lines here.
#include "ide/frame/frame_parts.h"

#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_window.h"

#include "ovb/code_unit.h"

#include <array>

namespace ide {

void UpdateCommandStates(EditorFrame& frame) { UpdatePaneVisibility(frame); }
void RefreshCaption(EditorFrame&) {}
void SetFrameCaption(EditorFrame& frame, std::wstring_view base) {
    const std::wstring text(base);
    DefWindowProcW(frame.windows.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
void SetEditorFont(EditorFrame& frame, HFONT font, bool redraw, bool) {
    if (frame.windows.editor) SendMessageW(frame.windows.editor, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}
void SetFocusedPane(EditorFrame& frame, int id) { frame.state.focusChild = id; }
void SetEditorReadOnly(EditorFrame& frame, bool hostAsked) {
    const bool readOnly = frame.state.remote || hostAsked || IsModuleLoaded(frame, nullptr);
    if (frame.windows.editor) TextAreaSetReadOnly(frame.windows.editor, readOnly);
    const LONG style = GetWindowLongW(frame.windows.frame, GWL_STYLE);
    SetWindowLongW(frame.windows.frame, GWL_STYLE, readOnly ? style | feature::ReadOnly : style & ~feature::ReadOnly);
}
void ShowStatusText(EditorFrame&, int, bool) {}
void ShowStatusMessage(EditorFrame&, std::wstring_view, bool) {}
void ShowContextMenu(EditorFrame&, const POINT*) {}
void ReloadMenuBar(EditorFrame&) {}
void UpdateMenuStates(EditorFrame&, HMENU) {}
void OnInitMenuPopup(EditorFrame&, HMENU, WPARAM, LPARAM) {}
bool DispatchCommand(EditorFrame&, int, bool) { return false; }
LRESULT OnToolbarMessage(EditorFrame& frame, WPARAM wParam, LPARAM lParam) {
    if (lParam == -1) DispatchCommand(frame, static_cast<int>(wParam), true);
    return 0;
}
bool IsCommandEnabled(const EditorFrame& frame, int id) {
    const int bit = id - kFirstCommand;
    return bit < 0 || bit >= 128 || frame.commandBits.test(static_cast<std::size_t>(bit));
}
void SetCommandEnabled(EditorFrame& frame, int id, bool enabled) {
    const int bit = id - kFirstCommand;
    if (bit >= 0 && bit < 128) frame.commandBits.set(static_cast<std::size_t>(bit), enabled);
}

WideString StatusTextForId(EditorFrame&, int) { return {}; }
WideString LoadFrameStringPart(EditorFrame&, int) { return {}; }
bool CommandChecked(EditorFrame&, int) { return false; }
int CommandOfHostNumber(std::uint32_t) { return 0; }
LRESULT RunHostCommand(EditorFrame&, std::uint32_t, bool) { return 0; }
HMENU LoadFramePopupMenu(EditorFrame&) { return nullptr; }
HACCEL LoadFrameAccelerators(EditorFrame&) { return nullptr; }
void TailorPopup(EditorFrame&, HMENU, bool) {}
WideString MenuDescriptionText(EditorFrame&) { return {}; }
WideString EvaluationText(EditorFrame& frame, bool) { return frame.settings.lastEvaluated; }
void ShowResourceMessage(EditorFrame&, UINT) {}
WideString ErrorMacroName(EditorFrame&) { return {}; }
int ErrorLineNum(EditorFrame&) { return 0; }
int ErrorOffset(EditorFrame&) { return 65535; }
WideString ErrorDesc(EditorFrame&) { return {}; }
long ErrorHelpContext(EditorFrame&) { return 0; }
WideString ErrorHelpFile(EditorFrame&) { return {}; }
long ErrorNumber(EditorFrame&) { return 0; }
WideString ErrorSource(EditorFrame&) { return {}; }
LRESULT SheetTextToHost(EditorFrame&, wchar_t*, std::size_t, Sheet&) { return 0; }
IDispatch* FrameCreateHandler(EditorFrame&, std::wstring_view) { return nullptr; }
IDispatch* FrameCreateHandlers(EditorFrame&, std::wstring_view, IDispatch*) { return nullptr; }
IDispatch* RunQueryCommand(EditorFrame&, std::wstring_view) { return nullptr; }
void AddRecentFile(EditorFrame&, std::wstring_view) {}
bool OpenModuleInSheet(EditorFrame&, std::wstring_view, Sheet*, bool) { return false; }
bool WriteSheetFile(EditorFrame&, Sheet&, std::wstring_view, bool) { return false; }
int SheetCount(EditorFrame& frame) {
    int count = 0;
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) ++count;
    return count;
}
int SheetNumber(EditorFrame& frame, const Sheet* wanted) {
    int number = 1;
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next, ++number)
        if (sheet == wanted) return number;
    return 0;
}
Sheet* SheetByNumber(EditorFrame& frame, int number) {
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next)
        if (--number == 0) return sheet;
    return nullptr;
}
bool ShowSheetNumber(EditorFrame&, int) { return false; }
int FindSheet(EditorFrame&, std::wstring_view) { return 0; }
bool CloseSheetNumber(EditorFrame&, int) { return false; }
void ResetCodeInsight(EditorFrame&, bool) {}
bool ConnectExtension(EditorFrame&, std::wstring_view, IDispatch*, bool) { return false; }
int SheetFirstLine(Sheet& sheet) { return sheet.headerLineCount + sheet.referenceLineCount; }
WideString SheetVbName(Sheet&) { return {}; }
void SetSheetVbName(EditorFrame&, Sheet&, std::wstring_view) {}
int SheetInstancing(Sheet&) { return 0; }
void SetSheetInstancing(EditorFrame&, Sheet&, int) {}
void RunPropertiesDialog(EditorFrame&) {}
void GoToProcedure(EditorFrame&, std::wstring_view, bool) {}
void SetHostSink(EditorFrame& frame, IDispatch* sink) { frame.host.sink = sink; }
void SetHostCallback(EditorFrame&, UINT, WPARAM, void*) {}
void SetHostExtension(EditorFrame& frame, IDispatch* extension) { frame.link.extension = extension; }
LRESULT ShowErrorRecord(EditorFrame&, const EXCEPINFO*) { return 0; }
LRESULT ShowExcepInfo(EditorFrame&, IDispatch*) { return 0; }
WideString ModuleCaption(EditorFrame&, std::wstring_view name) { return WideString(name); }
short CurrentStackLevel(EditorFrame&) { return 0; }
LRESULT OnRemoteAttach(EditorFrame&, WPARAM, LPARAM) { return 0; }
LRESULT OnDebuggerText(EditorFrame&, WPARAM, LPARAM) { return 0; }

bool IsModuleLoaded(EditorFrame& frame, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    return frame.link.unit && sheet && !frame.state.remote && CU_IsMacroW(frame.link.unit, sheet->name.Text());
}

void NewSheetFromTemplate(EditorFrame&, Sheet&) {}
bool CloseAllSheets(EditorFrame& frame) {
    return frame.sheets.first && frame.sheets.first == frame.sheets.last && !frame.sheets.first->modified;
}
bool CloseAllSheetsAsking(EditorFrame&, int, bool) { return true; }
bool QuerySaveSheet(EditorFrame&, int, bool, Sheet*) { return true; }
bool OpenDroppedFile(EditorFrame&, std::wstring_view) { return false; }
void ShowNextSheet(EditorFrame&, bool) {}
bool ShowLoadedModule(EditorFrame&, std::wstring_view) { return false; }
void MoveReferenceLines(EditorFrame&, Sheet&) {}

ComPtr<IDispatch> CreateCallBack(EditorFrame&) { return nullptr; }
void DetachCallBack(IDispatch&) {}
void ClearHostSink(EditorFrame& frame) {
    frame.host.sink.reset();
    frame.host.callbacks = {};
}
bool AskHostToClose(EditorFrame&) { return false; }
void ExecuteImmediateLine(EditorFrame& frame) { frame.deferredMask &= ~deferred::ImmediateLine; }
void RefreshStackPane(EditorFrame& frame) { frame.deferredMask &= ~deferred::StackPane; }
void RequestWatch(EditorFrame& frame) { frame.deferredMask &= ~deferred::WatchValues; }
void RequestLoadedList(EditorFrame& frame) { frame.deferredMask &= ~deferred::LoadedList; }
void RequestDebuggerState(EditorFrame& frame) {
    frame.deferredMask &=
        ~(deferred::AskState | deferred::AskStack | deferred::RemoteErrorReport | deferred::RemoteModules);
}
bool HighlightStackLine(EditorFrame&, int) { return false; }
void HandleFrameNotification(EditorFrame&, int) {}
bool RemoteOpenDialog(HWND, UINT, WPARAM, LPARAM, void*) { return false; }
HWND DialogOwner(EditorFrame& frame) {
    HWND owner = Wnd(frame.windows.frame).GetUsableOwner();
    return owner ? owner : frame.windows.frame;
}
WideString FrameTitleText(EditorFrame& frame) {
    std::array<wchar_t, 512> title{};
    InternalGetWindowText(frame.windows.frame, title.data(), static_cast<int>(title.size()));
    return WideString(title.data());
}
int FrameMessageBox(EditorFrame& frame, const wchar_t* text, UINT flags, const wchar_t* caption) {
    if (!text) return IDOK;
    const WideString title = caption ? WideString(caption) : FrameTitleText(frame);
    BeginModal(frame);
    const int button = Wnd(DialogOwner(frame)).MessageBox(text, title.Text(), flags | MB_TASKMODAL);
    EndModal(frame);
    return button;
}
void ShowSystemError(EditorFrame& frame, DWORD code, std::wstring_view text, const wchar_t* caption) {
    std::wstring message(text);
    wchar_t* system = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&system), 0, nullptr);
    if (length && system) message += L"\r\n" + std::wstring(system, length);
    if (system) LocalFree(system);
    FrameMessageBox(frame, message.c_str(), MB_OK | MB_ICONSTOP, caption);
}
void EndModal(EditorFrame& frame) {
    if (frame.state.modalDepth > 0) --frame.state.modalDepth;
}

// Code insight's answers to the editor, as a bare editor gives them.
const WordSet* EditorFrame::keywords(KeywordSetId) { return nullptr; }
bool EditorFrame::isKeyword(std::wstring_view) { return false; }
void EditorFrame::resetSheetSymbols(Sheet&) {}
void EditorFrame::resetSheetDirectives(Sheet&) {}
void EditorFrame::buildSheetSymbols(Sheet&) {}
void EditorFrame::rebuildSheetNameSet(Sheet&) {}
void EditorFrame::setSheetLibraryWords(Sheet& sheet, WordSet* words) { sheet.libraryWords = words; }
void EditorFrame::resetSheetUses(Sheet&) {}
void EditorFrame::clearSheetObjects(Sheet&) {}
void EditorFrame::checkSheetObjects(Sheet&) {}
void EditorFrame::createSheetLists(Sheet&) {}
void EditorFrame::freeSheetLists(Sheet&) {}
IDispatch* EditorFrame::makeAutoFill() { return nullptr; }
IDispatch* EditorFrame::makeParameterTip() { return nullptr; }
void EditorFrame::requestHoverValue(HWND, std::wstring_view) {}

void EditorFrame::refreshCombos() {}
// The rest of the editor's requests.
void EditorFrame::onInitMenuPopup(HMENU menu, WPARAM wParam, LPARAM lParam) {
    OnInitMenuPopup(*this, menu, wParam, lParam);
}
void EditorFrame::bringToTop() {}
void EditorFrame::showHelpTopic(Sheet&, long) {}
void EditorFrame::sendAction(std::wstring_view, std::wstring_view, int, int, int) {}
void EditorFrame::activateSheet(Sheet& sheet) { sheets.current = &sheet; }

} // namespace ide
