// The directive lines that stay in a module's code ('#HelpFile, '#Language, '#Uses) and the sheets a module uses.
#include "ide/editor/sheet.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/files.h"
#include "ide/frame/module_header.h"
#include "ide/frame/sheet_manager.h"
#include "ide/insight/sheet_code_model.h"
#include "ide/string_ids.h"

#include <algorithm>
#include <cwctype>

namespace ide {
namespace {

// Statements whose lines are directive comments.
constexpr std::uint16_t kDirectiveLines = 68;

// The word has to be passed in capitals, as only the text is converted. The character behind it
// must not continue a name: "Uses "x"" matches USES, while "UsesAll" and "Uses_1" do not.
bool IsDirectiveWord(std::wstring_view text, std::wstring_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::towupper(text[i]) != word[i]) return false;
    return text.size() == word.size() || !(std::iswalnum(text[word.size()]) || text[word.size()] == L'_');
}

std::wstring_view AfterBlanks(std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) text.remove_prefix(1);
    return text;
}

int OnDirectiveStatement(FindLinesRecord* record) {
    Sheet& sheet = *static_cast<Sheet*>(record->context);
    // The record gives text and length, so the view is built from both and does not depend on a
    // terminating zero.
    const std::wstring_view statement(record->text, static_cast<std::size_t>(record->length));
    const std::size_t hash = statement.find(L'#');
    if (hash == std::wstring_view::npos) return 1;
    const std::wstring_view rest = AfterBlanks(statement.substr(hash + 1));
    if (IsDirectiveWord(rest, L"HELPFILE")) {
        // The 8 skips the length of HELPFILE, as it does for LANGUAGE below, and USES takes 4.
        // When a directive occurs twice the later one replaces the help file, whereas uses add up.
        sheet.helpFile = ParseQuotedArgument(rest.substr(8));
    } else if (IsDirectiveWord(rest, L"LANGUAGE")) {
        const std::wstring_view value = AfterBlanks(rest.substr(8));
        if (value.starts_with(L"\"OVB-COM\""))
            SetSheetLanguage(sheet, 1);
        else if (value.starts_with(L"\"OVB.NET\""))
            SetSheetLanguage(sheet, 2);
    } else if (IsDirectiveWord(rest, L"USES")) {
        const WideString name = ParseQuotedArgument(rest.substr(4));
        // A '#Uses without a quoted name is passed over and takes no place in the list.
        if (!name.IsEmpty()) AddSheetUse(sheet, record->firstLine, name.View());
    }
    return 1;
}

} // namespace

// The line is stored with the name so that CheckSheetUses can select the directive when its module
// cannot be opened.
void AddSheetUse(Sheet& sheet, int line, std::wstring_view name) {
    sheet.uses.push_back({line, WideString(name)});
    sheet.usesCount = static_cast<int>(sheet.uses.size());
}

void ScanSheetDirectives(Sheet& sheet) {
    // A usesCount of -1 means not scanned yet, so repeated calls cost nothing until
    // ResetSheetDirectives is called. The running flag stops a second scan from starting inside
    // the first.
    if (!sheet.document || sheet.usesCount != -1 || sheet.directiveScanRunning) return;
    sheet.usesCount = 0;
    sheet.uses.clear();
    // A sheet with a scoped name is not scanned and ends up with zero uses; its relations come
    // from the name, as SheetUses shows.
    if (!IsScopedSheetName(sheet)) {
        sheet.directiveScanRunning = true;
        sheet.document->DeclarationsEnd();
        sheet.language = -1;
        FindLinesRecord record;
        record.context = &sheet;
        record.callback = OnDirectiveStatement;
        record.mask = kDirectiveLines;
        record.direction = 1;
        sheet.document->FindLines(record, 1);
        if (EditorFrame* frame = FrameOfSheet(sheet)) SetLanguageView(*frame, sheet.language);
        sheet.directiveScanRunning = false;
    }
    // The resolved sheets were derived from the old uses, so they are marked as unresolved; during
    // ResolveSheetUses this call has no effect.
    ResetSheetUses(sheet);
}

// Marks the directives as unread; the next ScanSheetDirectives reads them again. The help file has
// to be cleared here because the scan itself sets it but does not empty it.
void ResetSheetDirectives(Sheet& sheet) {
    if (sheet.directiveScanRunning) return;
    sheet.helpFile = WideString();
    sheet.uses.clear();
    sheet.usesCount = -1;
    ResetSheetUses(sheet);
}

// The count doubles as a state: -1 is unresolved, -2 is being resolved, and 0 or more is done.
// Without the guard on -2, the scan inside ResolveSheetUses would set the sheet back to unresolved
// in mid-work.
void ResetSheetUses(Sheet& sheet) {
    if (sheet.usedSheetCount == -2) return;
    sheet.usedSheets.clear();
    sheet.usedSheetCount = -1;
}

// Keeps a sheet out of its own list and each other sheet in it once. The list holds plain pointers
// and does not own the sheets.
void AddUsedSheet(Sheet& sheet, Sheet& other) {
    if (&other == &sheet) return;
    if (std::find(sheet.usedSheets.begin(), sheet.usedSheets.end(), &other) != sheet.usedSheets.end()) return;
    sheet.usedSheets.push_back(&other);
    sheet.usedSheetCount = static_cast<int>(sheet.usedSheets.size());
    if (IsCurrentSheet(sheet))
        if (HWND window = sheet.frame->frameWindow()) InvalidateRect(window, nullptr, FALSE);
}

// Suppose A names B and both are unresolved. A lists B, then LinkUsingSheets asks whether B uses
// A, which resolves B; B finds itself in A's list and adds A. Back in A, B is already listed, so
// nothing is added twice and the mutual use comes to an end.
void ResolveSheetUses(EditorFrame& frame, Sheet& sheet) {
    if (!sheet.document || sheet.usedSheetCount != -1) return;
    sheet.usedSheetCount = -2;
    ScanSheetDirectives(sheet);
    // The state has to leave -2 before linking, so that a sheet resolved from there can look into
    // this list without skipping or resolving this sheet again.
    sheet.usedSheetCount = 0;
    if (!IsScopedSheetName(sheet)) {
        // A module that is not open in a sheet is passed over here; CheckSheetUses is the one that
        // opens it.
        for (const SheetUse& use : sheet.uses)
            if (Sheet* other = FindSheet(frame, UsesModulePath(use.module.View(), sheet.name.View())))
                AddUsedSheet(sheet, *other);
    }
    LinkUsingSheets(frame, sheet);
    sheet.usedSheetCount = static_cast<int>(sheet.usedSheets.size());
    // Three used sheets give five entries, all null, sized before the symbols are built because
    // the count is final from here on.
    sheet.wordSets.assign(static_cast<std::size_t>(sheet.usedSheetCount + 2), nullptr);
    frame.buildSheetSymbols(sheet);
}

// The sheets that use this one are used by it too, whether or not its name is scoped. A sheet whose own uses are
// being resolved further up is left out: it adds this one itself.
void LinkUsingSheets(EditorFrame& frame, Sheet& sheet) {
    for (Sheet* other = frame.sheets.first; other; other = other->next)
        if (other != &sheet && other->usedSheetCount != -2 && SheetUses(frame, *other, sheet))
            AddUsedSheet(sheet, *other);
}

bool SheetUses(EditorFrame& frame, Sheet& sheet, Sheet& other) {
    if (&sheet == &other) return false;
    if (IsScopedSheetName(sheet)) {
        // Scoped sheets use those that share their prefix up to the ">". For "App>Main" and
        // "App>Tools" the bar is at 3, the first four characters match without regard to case, and
        // the answer is true.
        const std::size_t bar = other.name.View().find(L'>');
        if (bar == std::wstring_view::npos) return false;
        return sheet.name.CompareNoCaseN(other.name.View().substr(0, bar + 1), bar + 1) == 0 &&
               sheet.name.Length() > bar;
    }
    // Asking can therefore resolve the sheet first, which may in turn resolve others.
    if (sheet.usedSheetCount == -1) ResolveSheetUses(frame, sheet);
    return std::find(sheet.usedSheets.begin(), sheet.usedSheets.end(), &other) != sheet.usedSheets.end();
}

// Matches the sheet's own name or the path of a module it names with '#Uses, whether that module
// is open or not.
bool SheetNameMatches(EditorFrame&, Sheet& sheet, std::wstring_view name) {
    if (sheet.name.CompareNoCase(name) == 0) return true;
    ScanSheetDirectives(sheet);
    for (const SheetUse& use : sheet.uses) {
        const WideString path(UsesModulePath(use.module.View(), sheet.name.View()));
        if (path.CompareNoCase(name) == 0) return true;
    }
    return false;
}

bool CheckSheetUses(EditorFrame& frame, Sheet& sheet) {
    ScanSheetDirectives(sheet);
    if (sheet.uses.empty()) {
        ShowResourceMessage(frame, static_cast<UINT>(IdeString::NoUsesFound), MB_ICONINFORMATION);
        return false;
    }
    // The loop runs over a copy, so a change to the sheet's uses while a module is being opened
    // cannot invalidate it.
    for (const SheetUse& use : std::vector<SheetUse>(sheet.uses)) {
        const std::wstring path = UsesModulePath(use.module.View(), sheet.name.View());
        if (FindSheet(frame, path)) continue;
        // The first module that fails ends the check and has its directive line selected; modules
        // opened before it stay open.
        if (!OpenModuleInSheet(frame, path, false, nullptr)) {
            ShowResourceMessage(frame, static_cast<UINT>(IdeString::CannotOpenModule), MB_ICONEXCLAMATION);
            if (sheet.document) {
                SwitchSheet(frame, &sheet);
                GotoSheetLine(sheet, use.line, 0, ScrollMode::Minimal);
                sheet.document->SelectLineRange(use.line, use.line);
            }
            return false;
        }
    }
    ResolveSheetUses(frame, sheet);
    return true;
}

// A '#Uses name is relative to the folder of the module that names it; host names and full paths stand as they are.
std::wstring UsesModulePath(std::wstring_view uses, std::wstring_view from) {
    const bool full = uses.starts_with(L"\\") || (uses.size() > 1 && uses[1] == L':');
    const std::size_t slash = from.find_last_of(L'\\');
    if (full || uses.starts_with(L"*") || uses.find(L'>') != std::wstring_view::npos ||
        slash == std::wstring_view::npos)
        return std::wstring(uses);
    // "..\lib\a.bas" named in "C:\p\m.bas" is joined to "C:\p\..\lib\a.bas" and resolves to
    // "C:\lib\a.bas".
    const std::wstring joined = std::wstring(from.substr(0, slash + 1)) + std::wstring(uses);
    wchar_t resolved[MAX_PATH * 4] = {};
    const DWORD length = GetFullPathNameW(joined.c_str(), static_cast<DWORD>(std::size(resolved)), resolved, nullptr);
    // A length of 0 is a failure and one not below the buffer size means the result did not fit;
    // both fall back to the joined path.
    return length && length < std::size(resolved) ? std::wstring(resolved, length) : joined;
}

// The common leading part of both names, cut back to its last backslash, is dropped; each folder of `from` below
// it becomes "..\".
std::wstring RelativeModulePath(std::wstring_view target, std::wstring_view from) {
    std::size_t common = 0;
    while (common < target.size() && common < from.size() && target[common] == from[common]) ++common;
    const std::size_t slash = target.substr(0, common).find_last_of(L'\\');
    // With nothing in common beyond the drive, as in "C:\a" and "C:\b", the full path is returned.
    // Characters are compared exactly, so a difference in case ends the common part.
    if (slash == std::wstring_view::npos || slash == 0 || (slash > 0 && target[slash - 1] == L':'))
        return std::wstring(target);
    std::wstring result;
    // For "C:\p\lib\a.bas" seen from "C:\p\src\m.bas" the last common backslash is at 4.
    // "src\m.bas" holds one backslash, so the result is "..\lib\a.bas".
    const std::wstring_view below = from.substr(slash + 1);
    for (wchar_t c : below)
        if (c == L'\\') result += L"..\\";
    result += target.substr(slash + 1);
    return result;
}

} // namespace ide

namespace ide {

// '#Reference lines typed at the top of the code join the sheet's reference lines.
void MoveReferenceLines(EditorFrame& frame, Sheet& sheet) {
    if (&sheet != frame.sheets.current) return;
    const WideString code = GetSheetText(sheet);
    const std::wstring_view text = code.View();
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t cr = text.find(L'\r', at);
        // The prefix compared below has 12 characters, so a shorter rest cannot match. A line
        // without a CR is still unfinished and stays in the code.
        if (cr == std::wstring_view::npos || text.size() - at < 12) break;
        std::wstring head(text.substr(at, 12));
        for (wchar_t& c : head) c = static_cast<wchar_t>(std::towlower(c));
        if (head != L"'#reference ") break;
        at = cr + 1;
        if (at < text.size() && text[at] == L'\n') ++at;
    }
    if (at == 0) return;
    WideString references;
    references.AssignConcat(sheet.referenceText, WideString(text.substr(0, at)));
    WideString joined;
    // The moved lines follow the existing references, and the whole text is then loaded again from
    // header, references and remaining code.
    joined.AssignConcat3(sheet.headerText, references, WideString(text.substr(at)));
    LoadSheetText(frame, false, {}, joined.View(), &sheet);
    // Comes after the loading, since the moved lines are a change to the module.
    SetSheetModified(sheet, true);
}

void EditorFrame::resetSheetDirectives(Sheet& sheet) { ResetSheetDirectives(sheet); }
void EditorFrame::resetSheetUses(Sheet& sheet) { ResetSheetUses(sheet); }

} // namespace ide
