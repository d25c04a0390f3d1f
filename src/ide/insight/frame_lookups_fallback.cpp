// The plain answers of the frame's lookups, for a build whose frame does not define them itself.
//
// Each is a weak definition: the frame's own one replaces it at link time. They answer from the code model alone
// (the sheet's code model, then the frame's library lists) and never ask the host.
#include "ide/insight/frame_lookups.h"

#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/sheet_code_model.h"

#include "ovb/code_unit.h"

namespace ide {

[[gnu::weak]] bool ShowTypeLibHelp(EditorFrame&, ITypeLib*, TextRef, DWORD) { return false; }

[[gnu::weak]] void ScanSheetDirectives(Sheet&) {}

[[gnu::weak]] WideString SheetModuleName(Sheet& sheet, const wchar_t*) {
    if (sheet.moduleKind == ModuleKind::Macro) return WideString();
    if (sheet.moduleNameCached) return sheet.moduleName;
    const std::size_t at = sheet.headerText.Find(L"VB_Name");
    if (at == kNoIndex) return WideString();
    const std::size_t open = sheet.headerText.FindChar(L'"', at);
    const std::size_t close = open == kNoIndex ? kNoIndex : sheet.headerText.FindChar(L'"', open + 1);
    return close == kNoIndex ? WideString() : sheet.headerText.Mid(open + 1, close - open - 1);
}

} // namespace ide
