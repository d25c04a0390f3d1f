// Stand-ins for the parts of the frame that are still being written elsewhere: each does nothing or refuses, so
// that the window core runs on its own. A part's own definitions replace its lines here.
#include "ide/frame/frame_parts.h"

#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_window.h"

#include "base/bstr.h"
#include "ovb/automation.h"
#include "ovb/code_unit.h"

namespace ide {

void ShowStatusMessage(EditorFrame&, std::wstring_view, bool) {}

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
short CurrentStackLevel(EditorFrame&) { return 0; }
LRESULT OnRemoteAttach(EditorFrame&, WPARAM, LPARAM) { return 0; }
LRESULT OnDebuggerText(EditorFrame&, WPARAM, LPARAM) { return 0; }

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

// Commands whose parts are not here yet are refused.
bool NewModule(EditorFrame&, int) { return false; }
bool InsertUsesLine(EditorFrame&) { return false; }
bool CmdOpen(EditorFrame&) { return false; }
bool CmdRecentFile(EditorFrame&, int) { return false; }
bool CmdSave(EditorFrame&) { return false; }
bool CmdSaveAs(EditorFrame&) { return false; }
bool CmdSaveAll(EditorFrame&) { return false; }
bool CloseCurrentSheet(EditorFrame&) { return false; }
bool CheckSheetUses(EditorFrame&, Sheet&) { return false; }
void ClearErrorState(EditorFrame&) {}
bool CmdStartResume(EditorFrame&) { return false; }
bool CmdPause(EditorFrame&) { return false; }
bool CmdEnd(EditorFrame&) { return false; }
bool CmdStepInto(EditorFrame&) { return false; }
bool CmdStepOver(EditorFrame&) { return false; }
bool CmdStepOut(EditorFrame&) { return false; }
bool CmdStepTo(EditorFrame&) { return false; }
bool CmdToggleBreak(EditorFrame&) { return false; }
bool CmdClearAllBreaks(EditorFrame&) { return false; }
bool CmdSetNextStatement(EditorFrame&) { return false; }
bool CmdQuickWatch(EditorFrame&) { return false; }
bool ShowErrorReport(EditorFrame&, bool) { return false; }
bool CmdPrint(EditorFrame&) { return false; }
bool CmdPrintSetup(EditorFrame&) { return false; }
bool FindCommand(EditorFrame&) { return false; }
bool ReplaceCommand(EditorFrame&) { return false; }
bool FindAgainCommand(EditorFrame&) { return false; }
bool IndentLines(EditorFrame&, bool) { return false; }
bool CmdReferences(EditorFrame&) { return false; }
bool CmdBrowseObject(EditorFrame&) { return false; }
bool RunUserDialogEditor(EditorFrame&) { return false; }

// Until the debugger panes and the files are here: the engine's caption, and the pattern's first extension.
WideString ModuleCaption(EditorFrame& frame, std::wstring_view name) {
    const std::wstring text(name);
    if (frame.link.unit && !frame.state.remote) {
        Bstr caption = Bstr::adopt(CU_MacroCaptionW(frame.link.unit, text.c_str()));
        if (caption.length() != 0) return WideString(caption.view());
    }
    return WideString(name);
}
WideString DefaultExtensionForSheet(EditorFrame& frame, const Sheet* sheet) {
    if (sheet && sheet->moduleKind == ModuleKind::Module) return WideString(L"bas");
    if (sheet && sheet->moduleKind == ModuleKind::ObjectModule) return frame.settings.objectModuleExtension;
    if (sheet && sheet->moduleKind == ModuleKind::Class) return WideString(L"cls");
    std::wstring_view pattern = frame.settings.modulePattern.View();
    pattern = pattern.substr(0, pattern.find(L'|'));
    pattern = pattern.substr(0, pattern.find(L';'));
    return WideString(pattern.empty() ? std::wstring_view(L"ovb") : pattern);
}

// Until the debugger client is here, replies have no fields.
WideString GetReplyField(std::wstring_view, std::wstring_view) { return {}; }

// Until the module header is here, a header is kept whole.
std::size_t ParseModuleHeader(Sheet& sheet, std::wstring_view text) {
    sheet.headerText = WideString(text);
    return text.size();
}

// Until the host sink is here: the sink's members by their numbers, else the callbacks.
namespace {
constexpr DISPID kSinkHelp = 9, kSinkCommand = 14, kSinkTypeLibHelp = 23;
constexpr std::size_t kHelpCallback = 3, kCommandCallback = 12, kAboutCallback = 0, kTypeLibHelpCallback = 21;
} // namespace
bool OfferCommandToHost(EditorFrame& frame, std::uint32_t number, bool offer) {
    if (!offer) return false;
    if (IDispatch* sink = frame.host.sink.get()) {
        OaArgList list;
        OA_ArgStart(1, &list);
        OA_ArgAddI4(&list, static_cast<LONG>(number));
        return OA_InvokeBOOL(sink, kSinkCommand, &list, nullptr) != 0;
    }
    using Override = BOOL(CALLBACK*)(HWND, DWORD, BOOL);
    if (auto callback = reinterpret_cast<Override>(frame.host.callbacks[kCommandCallback]))
        return callback(frame.windows.frame, number, TRUE) != 0;
    return false;
}
bool ShowHostHelp(EditorFrame& frame, std::wstring_view key) {
    const std::wstring text(key);
    if (IDispatch* sink = frame.host.sink.get()) {
        OaArgList list;
        OA_ArgStart(1, &list);
        OA_ArgAddStringW(&list, text.c_str());
        return OA_InvokeBOOL(sink, kSinkHelp, &list, nullptr) != 0;
    }
    using Help = BOOL(CALLBACK*)(HWND, const wchar_t*);
    if (auto callback = reinterpret_cast<Help>(frame.host.callbacks[kHelpCallback]))
        return callback(frame.windows.frame, text.c_str()) != 0;
    return false;
}
bool ShowHostTypeLibHelp(EditorFrame& frame, std::wstring_view guid, long context) {
    const std::wstring text(guid);
    if (IDispatch* sink = frame.host.sink.get()) {
        OaArgList list;
        OA_ArgStart(2, &list);
        OA_ArgAddStringW(&list, text.c_str());
        OA_ArgAddI4(&list, context);
        return OA_InvokeBOOL(sink, kSinkTypeLibHelp, &list, nullptr) != 0;
    }
    using Help = BOOL(CALLBACK*)(HWND, const wchar_t*, LONG);
    if (auto callback = reinterpret_cast<Help>(frame.host.callbacks[kTypeLibHelpCallback]))
        return callback(frame.windows.frame, text.c_str(), context) != 0;
    return false;
}
bool ShowHostAboutBox(EditorFrame& frame) {
    using About = void(CALLBACK*)(HWND);
    auto callback = reinterpret_cast<About>(frame.host.callbacks[kAboutCallback]);
    if (!callback) return false;
    callback(frame.windows.frame);
    return true;
}
HWND HostHelpWindow(EditorFrame& frame) { return frame.windows.frame; }
HWND DialogOwner(EditorFrame& frame) {
    HWND owner = Wnd(frame.windows.frame).GetUsableOwner();
    return owner ? owner : frame.windows.frame;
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
void FindReplaceDeleter::operator()(FindReplaceState*) const {}
// The rest of the editor's requests.
void EditorFrame::bringToTop() {}
void EditorFrame::showHelpTopic(Sheet&, long) {}
void EditorFrame::sendAction(std::wstring_view, std::wstring_view, int, int, int) {}
void EditorFrame::activateSheet(Sheet& sheet) { sheets.current = &sheet; }

} // namespace ide
