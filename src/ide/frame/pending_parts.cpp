// Stand-ins for the parts of the frame that are still being written elsewhere: each does nothing or refuses, so
// that the window core runs on its own. A part's own definitions replace its lines here.
#include "ide/frame/frame_parts.h"

#include "ide/controls/window_class.h"
#include "ide/editor/sheet.h"

#include "ovb/code_unit.h"

namespace ide {

void UpdateCommandStates(EditorFrame&) {}
void RefreshCaption(EditorFrame&) {}
void SetFrameCaption(EditorFrame& frame, std::wstring_view base) {
    const std::wstring text(base);
    DefWindowProcW(frame.windows.frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}
void SetEditorFont(EditorFrame& frame, HFONT font, bool redraw, bool) {
    if (frame.windows.editor) SendMessageW(frame.windows.editor, WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}
void SetFocusedPane(EditorFrame& frame, int id) { frame.state.focusChild = id; }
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

bool IsModuleLoaded(EditorFrame& frame, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    return frame.link.unit && sheet && !frame.state.remote && CU_IsMacroW(frame.link.unit, sheet->name.Text());
}

void NewSheetFromTemplate(EditorFrame&, Sheet&) {}
bool CloseAllSheets(EditorFrame&, bool) { return true; }
bool AskSaveSheet(EditorFrame&, Sheet&) { return true; }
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
void EditorFrame::onInitMenuPopup(HMENU menu, WPARAM wParam, LPARAM lParam) {
    OnInitMenuPopup(*this, menu, wParam, lParam);
}
void EditorFrame::bringToTop() {}
void EditorFrame::showHelpTopic(Sheet&, long) {}
void EditorFrame::sendAction(std::wstring_view, std::wstring_view, int, int, int) {}
void EditorFrame::activateSheet(Sheet& sheet) { sheets.current = &sheet; }

// The two tab windows, until their own classes are registered.
namespace {
const WindowClassSpec kPendingPaneTabs{L"OrvalexTabbar.9", 0, 16, DefWindowProcW};
const WindowClassSpec kPendingSheetTabs{L"OrvalexSheetTabs.9", 0, 16, DefWindowProcW};
} // namespace
void RegisterPendingClasses(HINSTANCE module) {
    RegisterWindowClass(kPendingPaneTabs, module);
    RegisterWindowClass(kPendingSheetTabs, module);
}
void UnregisterPendingClasses(HINSTANCE module) {
    UnregisterWindowClass(kPendingSheetTabs, module);
    UnregisterWindowClass(kPendingPaneTabs, module);
}

} // namespace ide
