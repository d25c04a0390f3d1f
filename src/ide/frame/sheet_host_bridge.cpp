// The sheet manager asks the host through these: each is the host sink's or callback's answer in the form the
// sheet and file code wants it.
#include "ide/debugger/debugger_client.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/host_sink.h"

namespace ide {

bool HostCloseQuery(EditorFrame& frame, int sheetNumber, int& answer) {
    const std::optional<int> asked = HostCloseQuery(frame, sheetNumber, SheetByNumber(frame, sheetNumber));
    if (!asked) return false;
    answer = *asked;
    return true;
}

bool HostChooseFile(EditorFrame& frame, bool open, WideString& path) {
    const std::optional<WideString> chosen = HostFileDialog(frame, open, path.View());
    if (!chosen) return false;
    path = *chosen;
    return true;
}

bool ReadModuleInto(EditorFrame& frame, std::wstring_view name, WideString& text) {
    text = ReadModuleText(frame, name, nullptr, false);
    return !text.IsEmpty();
}

// Without sink and callback a module's properties are accepted.
bool HostMacroProperties(EditorFrame& frame, std::wstring_view name, std::wstring_view text) {
    return HostModuleProperties(frame, name, text).value_or(true);
}

// Runs Close All Sheets as the user would, offered to the host first; true when a single code sheet that is not
// modified is left.
bool CloseAllSheets(EditorFrame& frame) { return CloseAllSheets(frame, true); }

int SheetFirstLine(Sheet& sheet) { return HiddenLineCount(sheet); }

} // namespace ide
