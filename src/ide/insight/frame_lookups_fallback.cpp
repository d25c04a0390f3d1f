// The plain answers of the frame's lookups, for a build whose frame does not define them itself.
//
// Each is a weak definition: the frame's own one replaces it at link time. They answer from the code model alone
// (the sheet's code model, then the frame's library lists) and never ask the host.
#include "ide/insight/frame_lookups.h"

#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/sheet_code_model.h"

#include "ovb/code_unit.h"

namespace ide {

// A name in the sheet alone: its declarations at the caret, its used sheets, then its members.
[[gnu::weak]] CodeItem& LookupSymbolItem(EditorFrame& frame, CodeItem& out, const CodeItem* context, TextRef name,
                                         WideString& declaration, CodeItem& yielded, Sheet* sheet) {
    out = CodeItem(&frame);
    yielded = CodeItem(&frame);
    declaration = WideString();
    if (!sheet) sheet = frame.sheets.current;
    if (!sheet || name.empty()) return out;
    if (sheet == frame.sheets.current) {
        FindDeclaration(*sheet, yielded, name, declaration, context);
        if (!declaration.IsEmpty()) {
            if (SymbolRecord* module = SheetModuleRecord(*sheet)) out.SetRecord(module);
            return out;
        }
        LookupInUsedSheets(*sheet, out, context, name, declaration, yielded);
        if (!declaration.IsEmpty()) return out;
    }
    return LookupSheetMember(*sheet, out, context, name, declaration, yielded, false);
}

// The first part looked up, each further part a member of what the one before yields.
[[gnu::weak]] bool ResolveMemberPath(EditorFrame& frame, CodeItem& out, WideString& declaration, CodeItem& yielded,
                                     TextRef expression) {
    out = CodeItem(&frame);
    yielded = CodeItem(&frame);
    declaration = WideString();
    std::wstring_view rest = expression.view();
    if (rest.empty() || rest.front() == L'.') return false;
    const std::size_t dot = rest.find(L'.');
    LookupSymbolItem(frame, out, nullptr, WideString(rest.substr(0, dot)), declaration, yielded, nullptr);
    if (declaration.IsEmpty()) return false;
    while (dot != std::wstring_view::npos && !rest.empty()) {
        rest = rest.substr(rest.find(L'.') + 1);
        const std::size_t next = rest.find(L'.');
        const WideString part(rest.substr(0, next));
        if (yielded.IsEmpty() ||
            !ResolveCodeItem(yielded, part, out, &declaration, next == std::wstring_view::npos, -1))
            return false;
        yielded = out;
        if (next == std::wstring_view::npos) break;
    }
    return true;
}

[[gnu::weak]] void ScanSheetDirectives(Sheet&) {}

[[gnu::weak]] void ResolveSheetUses(Sheet& sheet) {
    if (sheet.usedSheetCount < 0) sheet.usedSheetCount = static_cast<int>(sheet.usedSheets.size());
}

[[gnu::weak]] bool SheetNameMatches(Sheet& sheet, TextRef name) {
    if (sheet.name.CompareNoCase(name) == 0) return true;
    for (const Sheet* used : sheet.usedSheets) {
        if (used && used->name.CompareNoCase(name) == 0) return true;
    }
    return false;
}

} // namespace ide
