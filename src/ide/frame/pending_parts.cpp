// Stand-ins for the parts of the frame that are still being written elsewhere: each does nothing or refuses, so
// that the window core runs on its own. A part's own definitions replace its lines here.
#include "ide/frame/frame_parts.h"

#include "ide/controls/window_class.h"
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"

#include "base/bstr.h"
#include "ovb/automation.h"

#include "ovb/code_unit.h"

namespace ide {

void ShowStatusMessage(EditorFrame&, std::wstring_view, bool) {}

void SetLanguageView(EditorFrame&, int) {}
bool HostCloseQuery(EditorFrame&, int, int&) { return false; }
void HostSheetEvent(EditorFrame&, int) {}
bool HostChooseFile(EditorFrame&, bool, WideString&) { return false; }
bool HostReadModule(EditorFrame&, std::wstring_view, WideString&) { return false; }
bool HostWriteModule(EditorFrame&, std::wstring_view, std::wstring_view) { return false; }
bool HostMacroProperties(EditorFrame&, std::wstring_view, std::wstring_view) { return false; }
bool ReadRemoteModuleText(EditorFrame&, std::wstring_view, WideString&) { return false; }

ComPtr<IDispatch> CreateCallBack(EditorFrame&) { return nullptr; }
void DetachCallBack(IDispatch&) {}
void ClearHostSink(EditorFrame& frame) {
    frame.host.sink.reset();
    frame.host.callbacks = {};
}
bool AskHostToClose(EditorFrame&) { return false; }
void SetHostSink(EditorFrame& frame, IDispatch* sink) { frame.host.sink = ComPtr<IDispatch>(sink); }
void RunImmediateLine(EditorFrame&) {}
void RequestWatchValues(EditorFrame&) {}
void RefreshStackPane(EditorFrame&) {}
void RequestLoadedModules(EditorFrame&) {}
void RequestEngineState(EditorFrame&) {}
void RequestCallStack(EditorFrame&) {}
void ShowPendingErrorReport(EditorFrame&) {}
void MarkRemoteModulesStale(EditorFrame&) {}
bool HighlightStackLine(EditorFrame&, int) { return false; }
void HandleFrameNotification(EditorFrame&, int) {}
bool RemoteOpenDialog(HWND, UINT, WPARAM, LPARAM, void*) { return false; }

// Commands whose parts are not here yet are refused.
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

// Until the debugger panes are here: the engine's caption.
WideString ModuleCaption(EditorFrame& frame, std::wstring_view name) {
    const std::wstring text(name);
    if (frame.link.unit && !frame.state.remote) {
        Bstr caption = Bstr::adopt(CU_MacroCaptionW(frame.link.unit, text.c_str()));
        if (caption.length() != 0) return WideString(caption.view());
    }
    return WideString(name);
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
void BeginModal(EditorFrame& frame) {
    ++frame.state.modalDepth;
    const bool topLevel = frame.state.kind == FrameKind::TopLevel;
    HWND top = Wnd(frame.windows.frame).GetTopLevel();
    if (topLevel && (IsIconic(top) || !IsWindowVisible(top))) {
        SendMessageW(top, WM_SYSCOMMAND, SC_RESTORE, 0);
        HandleFrameNotification(frame, 11);
        return;
    }
    HandleFrameNotification(frame, 17);
    HandleFrameNotification(frame, topLevel ? 11 : 6);
}

// Code insight's answers to the editor, as a bare editor gives them.
const WordSet* EditorFrame::keywords(KeywordSetId) { return nullptr; }
bool EditorFrame::isKeyword(std::wstring_view) { return false; }
void EditorFrame::resetSheetSymbols(Sheet&) {}
void EditorFrame::buildSheetSymbols(Sheet&) {}
void EditorFrame::rebuildSheetNameSet(Sheet&) {}
void EditorFrame::setSheetLibraryWords(Sheet& sheet, WordSet* words) { sheet.libraryWords = words; }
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
void EditorFrame::showHelpTopic(Sheet&, long) {}
void EditorFrame::sendAction(std::wstring_view, std::wstring_view, int, int, int) {}
void EditorFrame::activateSheet(Sheet& sheet) { sheets.current = &sheet; }

} // namespace ide
