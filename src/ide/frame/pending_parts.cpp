// Stand-ins for the parts of the frame that are still being written elsewhere: each does nothing or refuses, so
// that the window core runs on its own. A part's own definitions replace its lines here.
#include "ide/frame/frame_parts.h"

#include "ide/debugger/debugger_client.h"
#include "ide/dialogs/references.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_window.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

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
bool DispatchCommand(EditorFrame& frame, int id, bool) {
    return RunDebuggerCommand(frame, id) || RunReferencesCommand(frame, id);
}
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
WideString ErrorMacroName(EditorFrame& frame) {
    return frame.link.unit ? WideString(Bstr::adopt(CU_ErrorMacroNameW(frame.link.unit)).view()) : WideString();
}
int ErrorLineNum(EditorFrame& frame) { return frame.link.unit ? CU_ErrorLineNum(frame.link.unit) : 0; }
int ErrorOffset(EditorFrame& frame) {
    return frame.link.unit ? static_cast<std::uint16_t>(CU_ErrorOffset(frame.link.unit)) : 65535;
}
WideString ErrorDesc(EditorFrame& frame) {
    return frame.link.unit ? WideString(Bstr::adopt(CU_ErrorDescW(frame.link.unit)).view()) : WideString();
}
long ErrorHelpContext(EditorFrame&) { return 0; }
WideString ErrorHelpFile(EditorFrame&) { return {}; }
long ErrorNumber(EditorFrame& frame) { return frame.link.unit ? CU_ErrorNumber(frame.link.unit) : 0; }
WideString ErrorSource(EditorFrame&) { return {}; }
LRESULT SheetTextToHost(EditorFrame&, wchar_t*, std::size_t, Sheet&) { return 0; }
IDispatch* FrameCreateHandler(EditorFrame&, std::wstring_view) { return nullptr; }
IDispatch* FrameCreateHandlers(EditorFrame&, std::wstring_view, IDispatch*) { return nullptr; }
IDispatch* RunQueryCommand(EditorFrame&, std::wstring_view) { return nullptr; }
void AddRecentFile(EditorFrame&, std::wstring_view) {}
bool OpenModuleInSheet(EditorFrame& frame, std::wstring_view name, Sheet* sheet, bool) {
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet) return false;
    bool readOnly = false;
    const WideString text = ReadModuleText(frame, name, &readOnly, false);
    SetSheetText(*sheet, false, name, text.View());
    return true;
}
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
int FindSheet(EditorFrame& frame, std::wstring_view name) {
    int number = 1;
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next, ++number)
        if (sheet->name.Length() == name.size() && _wcsnicmp(sheet->name.Text(), name.data(), name.size()) == 0)
            return number;
    return 0;
}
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

bool IsModuleLoaded(EditorFrame& frame, Sheet* sheet) {
    if (!sheet) sheet = frame.sheets.current;
    if (frame.state.remote) return sheet && frame.remote.moduleLoaded;
    return frame.link.unit && sheet && CU_IsMacroW(frame.link.unit, sheet->name.Text());
}

void NewSheetFromTemplate(EditorFrame&, Sheet& sheet) {
    if (sheet.name.IsEmpty()) SetSheetName(sheet, false, L"?A1", false);
}
bool CloseAllSheets(EditorFrame& frame) {
    return frame.sheets.first && frame.sheets.first == frame.sheets.last && !frame.sheets.first->modified;
}
bool CloseAllSheetsAsking(EditorFrame&, int, bool) { return true; }
bool QuerySaveSheet(EditorFrame&, int, bool, Sheet*) { return true; }
bool OpenDroppedFile(EditorFrame&, std::wstring_view) { return false; }
void ShowNextSheet(EditorFrame&, bool) {}
bool ShowLoadedModule(EditorFrame&, std::wstring_view) { return false; }
void MoveReferenceLines(EditorFrame&, Sheet&) {}

WideString MapModuleName(EditorFrame&, std::wstring_view name, std::wstring_view) { return WideString(name); }
bool IsHostKeptModule(EditorFrame&, std::wstring_view, std::wstring_view) { return true; }
bool IsModuleFree(EditorFrame&, std::wstring_view) { return true; }
bool OnDesignModeChanging(EditorFrame&, bool) { return false; }
void ShowAboutBox(EditorFrame&) {}
int FrameMessageBox(EditorFrame& frame, std::wstring_view text, UINT style) {
    const std::wstring copy(text);
    return MessageBoxW(frame.windows.frame, copy.c_str(), frame.settings.captionBase.Text(), style);
}
bool ShowModuleLine(EditorFrame&, std::wstring_view, std::wstring_view, int, int, long, std::wstring_view,
                    std::wstring_view, long) {
    return false;
}
bool OpenNamedModule(EditorFrame& frame, std::wstring_view name) { return FindSheet(frame, name) != 0; }
WideString SheetHeaderText(EditorFrame&, Sheet& sheet) { return sheet.headerText; }
void BringToFront(EditorFrame&) {}
void OnModuleEnd(EditorFrame&, std::wstring_view) {}
void DropMacroKeywords(EditorFrame&) {}
void ShowHoverTip(EditorFrame&, std::wstring_view) {}
void AnswerPopupQuery(EditorFrame&, const wchar_t*) {}
void CompleteQueryResult(EditorFrame&, _Result&) {}
WideString ErrorLine(EditorFrame& frame) {
    return frame.link.unit ? WideString(Bstr::adopt(CU_ErrorLineW(frame.link.unit)).view()) : WideString();
}
void ClearErrorFields(EditorFrame&) {}

// Code insight's answers to the editor, as a bare editor gives them.
const WordSet* EditorFrame::keywords(KeywordSetId) { return nullptr; }
bool EditorFrame::isKeyword(std::wstring_view) { return false; }
void EditorFrame::resetSheetDirectives(Sheet&) {}
void EditorFrame::rebuildSheetNameSet(Sheet&) {}
void EditorFrame::resetSheetUses(Sheet&) {}
IDispatch* EditorFrame::makeAutoFill() { return nullptr; }
IDispatch* EditorFrame::makeParameterTip() { return nullptr; }

void EditorFrame::refreshCombos() {}
void FindReplaceDeleter::operator()(FindReplaceState*) const {}
// The rest of the editor's requests.
void EditorFrame::onInitMenuPopup(HMENU menu, WPARAM wParam, LPARAM lParam) {
    OnInitMenuPopup(*this, menu, wParam, lParam);
}
void EditorFrame::bringToTop() {}
void EditorFrame::showHelpTopic(Sheet&, long) {}
void EditorFrame::activateSheet(Sheet& sheet) { sheets.current = &sheet; }

} // namespace ide
