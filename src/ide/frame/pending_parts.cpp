// Stand-ins for the parts of the frame that are still being written elsewhere: each does nothing or refuses, so
// that the window core runs on its own. A part's own definitions replace its lines here.
#include "ide/frame/frame_parts.h"

#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_window.h"

#include "base/bstr.h"

#include "ovb/code_unit.h"

namespace ide {

void ShowStatusMessage(EditorFrame&, std::wstring_view, bool) {}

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

bool ShowModuleLine(EditorFrame&, std::wstring_view, std::wstring_view, int, int, long, std::wstring_view,
                    std::wstring_view, long) {
    return false;
}
bool OpenNamedModule(EditorFrame& frame, std::wstring_view name) { return FindSheet(frame, name) != 0; }
void BringToFront(EditorFrame&) {}
void OnModuleEnd(EditorFrame&, std::wstring_view) {}
void DropMacroKeywords(EditorFrame&) {}
void ShowHoverTip(EditorFrame&, std::wstring_view) {}
void AnswerPopupQuery(EditorFrame&, const wchar_t*) {}
void CompleteQueryResult(EditorFrame&, _Result&) {}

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
bool CmdPrint(EditorFrame&) { return false; }
bool CmdPrintSetup(EditorFrame&) { return false; }
bool FindCommand(EditorFrame&) { return false; }
bool ReplaceCommand(EditorFrame&) { return false; }
bool FindAgainCommand(EditorFrame&) { return false; }
bool IndentLines(EditorFrame&, bool) { return false; }
bool CmdBrowseObject(EditorFrame&) { return false; }
bool RunUserDialogEditor(EditorFrame&) { return false; }
WideString DefaultExtensionForSheet(EditorFrame& frame, const Sheet* sheet) {
    if (sheet && sheet->moduleKind == ModuleKind::Module) return WideString(L"bas");
    if (sheet && sheet->moduleKind == ModuleKind::ObjectModule) return frame.settings.objectModuleExtension;
    if (sheet && sheet->moduleKind == ModuleKind::Class) return WideString(L"cls");
    std::wstring_view pattern = frame.settings.modulePattern.View();
    pattern = pattern.substr(0, pattern.find(L'|'));
    pattern = pattern.substr(0, pattern.find(L';'));
    return WideString(pattern.empty() ? std::wstring_view(L"ovb") : pattern);
}
// Until the module header is here, a header is kept whole.
std::size_t ParseModuleHeader(Sheet& sheet, std::wstring_view text) {
    sheet.headerText = WideString(text);
    return text.size();
}

// Code insight's answers to the editor, as a bare editor gives them.
const WordSet* EditorFrame::keywords(KeywordSetId) { return nullptr; }
bool EditorFrame::isKeyword(std::wstring_view) { return false; }
void EditorFrame::resetSheetDirectives(Sheet&) {}
void EditorFrame::rebuildSheetNameSet(Sheet&) {}
void EditorFrame::resetSheetUses(Sheet&) {}

void EditorFrame::refreshCombos() {}
void FindReplaceDeleter::operator()(FindReplaceState*) const {}
// The rest of the editor's requests.
void EditorFrame::bringToTop() {}
void EditorFrame::showHelpTopic(Sheet&, long) {}
void EditorFrame::activateSheet(Sheet& sheet) { sheets.current = &sheet; }

} // namespace ide
