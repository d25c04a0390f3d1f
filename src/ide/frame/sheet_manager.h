// The frame's list of code sheets: finding, numbering, switching, creating, closing and opening modules into them.
//
// Sheets are numbered from 1 in list order. A frame that shows sheet tabs keeps at most nine; a refusal (the host,
// the user's Cancel, a modal loop, nine sheets open) leaves every sheet as it was.
#pragma once

#include "ide/frame/editor_frame.h"

#include <string_view>

namespace ide {

inline constexpr int kMaxSheets = 9;

Sheet* FindSheet(const EditorFrame& frame, std::wstring_view name);
Sheet* SheetByNumber(const EditorFrame& frame, int number);
int SheetNumber(const EditorFrame& frame, const Sheet* sheet);
// 0 unless several sheets are allowed.
int SheetCount(const EditorFrame& frame);
bool SeveralSheetsAllowed(const EditorFrame& frame);
// The sheet chosen by message 1348 (used once), else the current sheet when `fallback` is set.
Sheet* SelectedSheet(EditorFrame& frame, bool fallback);
bool HasSheetWithPrefix(const EditorFrame& frame, std::wstring_view prefix, const Sheet* except);

// Whether the sheet (the current one for null) may close: asks the host, then the user to save it. Style 0 offers
// Yes and No, above 0 also Cancel.
bool QuerySaveSheet(EditorFrame& frame, int style, bool skipHost, Sheet* sheet);
void SwitchSheet(EditorFrame& frame, Sheet* sheet);
// False when nothing closed; the only sheet is refilled with the new-macro template instead, unless `keepLast`.
bool CloseSheet(EditorFrame& frame, Sheet* sheet, bool keepLast);
bool CloseCurrentSheet(EditorFrame& frame);
bool CloseSheetNumber(EditorFrame& frame, int number);
bool CloseAllSheetsAsking(EditorFrame& frame, int style, bool skipHost);
// Closes every sheet (through command 377 when `asking`); true when a single sheet that is not modified is left.
bool CloseAllSheets(EditorFrame& frame, bool asking);
bool ShowSheetNumber(EditorFrame& frame, int number);
Sheet* SheetForOpening(EditorFrame& frame, bool reuse, bool report);
bool NewModule(EditorFrame& frame, int kind);
// Opens a module into a sheet (a given one, the sheet of that name, or a new one); null when it cannot be read or,
// without `report`, when it is hidden.
Sheet* OpenModuleInSheet(EditorFrame& frame, std::wstring_view name, bool report, Sheet* sheet);
bool OpenNamedModule(EditorFrame& frame, std::wstring_view name);

struct ModuleLine {
    std::wstring_view module;
    std::wstring_view message;
    int line = 0;
    int column = 0;
    bool markError = false;
    bool messageBox = false;
    const EXCEPINFO* record = nullptr; // an error the host hands over, shown as the frame shows the engine's
};
// Shows a module line (an absolute module line number) for the debugger or an error.
bool ShowModuleLine(EditorFrame& frame, const ModuleLine& request);

// Clears the kept remote error fields and every sheet's error-line mark.
void ClearErrorState(EditorFrame& frame);
// Takes every sheet's current-statement mark away and puts the code editor's on a line of the current sheet (0: none).
void MarkStatementLine(EditorFrame& frame, int line);
// Gives every code sheet the frame's tab settings.
void ApplyTabSettings(EditorFrame& frame);

// Brings the frame's window to the top unless the host takes that itself; not re-entered more than once.
void BringToFront(EditorFrame& frame, bool fromEngine);
// A module has ended its run (the argument in double quotes): a fresh sheet of it that is no longer loaded goes.
void ModuleEnded(EditorFrame& frame, std::wstring_view quotedName);

// "Macro", "Module", the object module description or "Class" (plain), or the frame's words for the kind.
WideString ModuleKindWord(const EditorFrame& frame, int kind, bool frameWords);

} // namespace ide
