// Stand-ins for the parts of the frame that are still being written elsewhere: each does nothing or refuses, so
// that the window core runs on its own. A part's own definitions replace its lines here.
#include "ide/frame/frame_parts.h"

#include "ide/controls/window_class.h"
#include "ide/editor/sheet.h"

#include "ovb/code_unit.h"

#include "base/bstr.h"

#include <cwctype>
#include <utility>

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

// Message boxes: the text with the macro word put in, under the frame's caption.
int FrameMessageBoxText(EditorFrame& frame, std::wstring_view text, UINT style) {
    std::wstring shown(text);
    const std::wstring word = frame.settings.macroWord.Str();
    std::wstring lower = word;
    if (!lower.empty()) lower.front() = static_cast<wchar_t>(std::towlower(lower.front()));
    for (const auto& [mark, value] : {std::pair<std::wstring_view, std::wstring_view>{L"<Macro>", word},
                                      std::pair<std::wstring_view, std::wstring_view>{L"<macro>", lower}})
        for (std::size_t at; (at = shown.find(mark)) != std::wstring::npos;) shown.replace(at, mark.size(), value);
    wchar_t caption[256] = {};
    GetWindowTextW(GetAncestor(frame.windows.frame, GA_ROOT), caption, 256);
    return MessageBoxW(frame.windows.frame, shown.c_str(), caption, style);
}
int FrameMessageBox(EditorFrame& frame, IdeString text, UINT style) {
    return FrameMessageBoxText(frame, WideString::LoadResource(static_cast<UINT>(text)).View(), style);
}
WideString ModuleCaption(EditorFrame& frame, std::wstring_view name) {
    if (frame.link.unit && !frame.state.remote) {
        const std::wstring module(name);
        const Bstr caption = Bstr::adopt(CU_MacroCaptionW(frame.link.unit, module.c_str()));
        if (!caption.empty()) return WideString(caption.view());
    }
    return WideString(name);
}
void SetLanguageView(EditorFrame&, int) {}
bool HostCloseQuery(EditorFrame&, int, int&) { return false; }
void HostSheetEvent(EditorFrame&, int) {}
bool HostChooseFile(EditorFrame&, bool, WideString&) { return false; }
bool HostReadModule(EditorFrame&, std::wstring_view, WideString&) { return false; }
bool HostWriteModule(EditorFrame&, std::wstring_view, std::wstring_view) { return false; }
bool HostMacroProperties(EditorFrame&, std::wstring_view, std::wstring_view) { return false; }
bool HostTakesCommand(EditorFrame&, std::uint32_t) { return false; }
bool ReadRemoteModuleText(EditorFrame&, std::wstring_view, WideString&) { return false; }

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
void EditorFrame::onInitMenuPopup(HMENU menu, WPARAM wParam, LPARAM lParam) {
    OnInitMenuPopup(*this, menu, wParam, lParam);
}
void EditorFrame::bringToTop() {}
void EditorFrame::showHelpTopic(Sheet&, long) {}
void EditorFrame::sendAction(std::wstring_view, std::wstring_view, int, int, int) {}
void EditorFrame::activateSheet(Sheet& sheet) { sheets.current = &sheet; }

} // namespace ide
