// The code model's questions that the frame answers in its own terms: a library's help topic and a module's name.
#include "ide/frame/commands.h"
#include "ide/frame/module_header.h"
#include "ide/insight/frame_lookups.h"

#include <optional>

namespace ide {

bool ShowTypeLibHelp(EditorFrame& frame, ITypeLib* library, TextRef helpFile, DWORD helpContext) {
    return ShowTypeLibHelp(frame, library, helpFile.view(), helpContext);
}

WideString SheetModuleName(Sheet& sheet, const wchar_t* newName) {
    if (!newName) return SheetModuleName(sheet, std::optional<std::wstring_view>());
    return SheetModuleName(sheet, std::optional<std::wstring_view>(newName));
}

} // namespace ide
