// The frame messages about sheets, module files and their headers.
#include "ide/frame/frame_message_handlers.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/files.h"
#include "ide/frame/frame_messages.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/module_header.h"
#include "ide/frame/sheet_manager.h"

#include "ovb/ide.h"

namespace ide::frame_message {
namespace {

// "name" or name up to a blank, then arguments: the name, a file by its full name.
std::wstring OpenModuleName(EditorFrame& f, std::wstring_view text) {
    while (!text.empty() && (text.front() == L' ' || text.front() == L'\t')) text.remove_prefix(1);
    // A text that is empty once its blanks and tabs are gone gives an empty name, which OpenModule
    // answers with 1.
    if (text.empty() || text.front() == L' ') return {};
    WideString name(text);
    ParseModuleArgument(f, name, 1);
    return name.Str();
}

} // namespace

LRESULT AddRecent(EditorFrame& f, WPARAM, LPARAM l) {
    AddRecentFile(f, TextIn(f, l).View());
    return 0;
}
// Which sheet is the target depends on the frame. With file commands or host sheets, the module is
// opened into the chosen sheet, or into whichever sheet OpenModuleInSheet finds or creates.
// Otherwise the message only renames a sheet.
LRESULT OpenModule(EditorFrame& f, WPARAM, LPARAM l) {
    const std::wstring name = OpenModuleName(f, TextIn(f, l).View());
    // Asked before the name is checked, so a choice made through SelectSheet is used up even when
    // the name turns out to be empty.
    Sheet* selected = SelectedSheet(f, false);
    const bool files = HasFeature(f, feature::FileCommands) || HasFeature(f, feature::HostSheets);
    // With one local sheet and no file commands, the current sheet counts as chosen, so the
    // duplicate check below applies to it too.
    if (!selected && !files && !f.state.remote) selected = f.sheets.current;
    if (name.empty()) return 1;
    Sheet* open = FindSheet(f, name);
    // A name already open in another sheet is refused, which keeps one module from standing in two
    // sheets.
    if (selected && open && open != selected) return 1;
    const bool remoteHostName = f.state.remote && IsHostSheetName(name) && !IsHiddenModuleName(name);
    // Here the target just takes the name and no text is read. The answer is 0 even when there is
    // no sheet to rename.
    if (!files && !remoteHostName) {
        Sheet* target = selected ? selected : f.sheets.current;
        if (target) SetSheetName(*target, true, name, true);
        return 0;
    }
    // The module is already open, so its text is not read again and unsaved edits stay.
    if (open) return 0;
    return Done(OpenModuleInSheet(f, name, false, selected) != nullptr);
}
LRESULT SaveOpen(EditorFrame& f, WPARAM w, LPARAM l) {
    const WideString name = TextIn(f, l);
    Sheet* selected = SelectedSheet(f, false);
    // Zero in w writes and any other value opens. Writing falls back to the current sheet, while
    // opening passes null on so that OpenModuleInSheet picks the sheet.
    if (w == 0) return Done(WriteSheetFile(f, name.View(), false, selected ? selected : f.sheets.current));
    return Done(OpenModuleInSheet(f, name.View(), false, selected) != nullptr);
}
LRESULT GetSheetCount(EditorFrame& f, WPARAM, LPARAM) { return SheetCount(f); }
LRESULT SelectSheet(EditorFrame& f, WPARAM, LPARAM l) {
    const int n = static_cast<int>(l);
    if (n == 0) {
        f.sheets.selected = nullptr;
        return 1;
    }
    // The number counts only where several sheets are allowed. With three sheets open, 2 is stored
    // and answers 1, while 4 clears the choice and answers 0. Number 1 is accepted even without a
    // matching sheet, and the readers then fall back to the current sheet.
    Sheet* sheet = SeveralSheetsAllowed(f) ? SheetByNumber(f, n) : nullptr;
    if (sheet) {
        f.sheets.selected = sheet;
        return 1;
    }
    f.sheets.selected = nullptr;
    return n == 1 ? 1 : 0;
}
LRESULT GetSheetNumber(EditorFrame& f, WPARAM, LPARAM) { return SheetNumber(f, f.sheets.current); }
LRESULT ShowSheet(EditorFrame& f, WPARAM, LPARAM l) { return Done(ShowSheetNumber(f, static_cast<int>(l))); }
LRESULT FindSheetNumber(EditorFrame& f, WPARAM, LPARAM l) { return SheetNumber(f, FindSheet(f, TextIn(f, l).View())); }
LRESULT CloseSheetMessage(EditorFrame& f, WPARAM, LPARAM l) { return Done(CloseSheetNumber(f, static_cast<int>(l))); }
LRESULT GetSheetName(EditorFrame& f, WPARAM w, LPARAM l) {
    // With no sheet at all, the host still gets an answer through TextOut, an empty text.
    Sheet* sheet = SelectedSheet(f, true);
    return TextOut(f, sheet ? sheet->name.View() : std::wstring_view(), w, l);
}
LRESULT GetSheetFullText(EditorFrame& f, WPARAM w, LPARAM l) {
    Sheet* sheet = SelectedSheet(f, true);
    if (!sheet) return TextOut(f, std::wstring_view(), w, l);
    return SheetTextToHost(f, reinterpret_cast<wchar_t*>(l), w, *sheet);
}
LRESULT GetSheetFirstLine(EditorFrame& f, WPARAM, LPARAM) {
    Sheet* sheet = SelectedSheet(f, true);
    return sheet ? HiddenLineCount(*sheet) : 0;
}
LRESULT GetModuleKind(EditorFrame& f, WPARAM, LPARAM) {
    Sheet* sheet = SelectedSheet(f, true);
    return sheet ? static_cast<LRESULT>(sheet->moduleKind) : 0;
}
LRESULT GetVbName(EditorFrame& f, WPARAM w, LPARAM l) {
    Sheet* sheet = SelectedSheet(f, true);
    const WideString name = sheet ? SheetModuleName(*sheet) : WideString();
    return TextOut(f, name.View(), w, l);
}
LRESULT SetVbName(EditorFrame& f, WPARAM, LPARAM l) {
    // Tested before SelectedSheet is called, so a refused change does not use up the chosen sheet.
    if (f.windows.editor && TextAreaIsReadOnly(f.windows.editor)) return 1;
    Sheet* sheet = SelectedSheet(f, true);
    const WideString name = TextIn(f, l);
    // The same name is not written again, and the message still answers 0.
    if (sheet && SheetModuleName(*sheet).Compare(name) != 0) SheetModuleName(*sheet, name.View());
    return 0;
}
LRESULT GetInstancing(EditorFrame& f, WPARAM, LPARAM) {
    Sheet* sheet = SelectedSheet(f, true);
    return sheet ? SheetInstancing(*sheet) : 0;
}
LRESULT SetInstancing(EditorFrame& f, WPARAM, LPARAM l) {
    // The two-argument SheetInstancing writes and the one-argument form reads.
    if (Sheet* sheet = SelectedSheet(f, true)) SheetInstancing(*sheet, static_cast<int>(l));
    return 0;
}

LRESULT Properties(EditorFrame& f, WPARAM, LPARAM) {
    RunModuleProperties(f);
    return 0;
}

} // namespace ide::frame_message
