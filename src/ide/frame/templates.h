// New modules from their templates, the module's reference lines as engine extensions, and the rewriting of another
// module's leading comment lines.
#pragma once

#include "ide/frame/editor_frame.h"

#include <string_view>

namespace ide {

// The text of a new module of a kind (0 plain, 1 code, 2 object, 3 class) for a language (0 classic, 1 OVB-COM,
// 2 OVB.NET), and where its caret goes (line counted within the visible code).
struct ModuleTemplate {
    std::wstring text;
    int caretLine = 2;
    int caretColumn = 1;
};
ModuleTemplate MakeModuleTemplate(int kind, int language, int defaultLanguage, std::wstring_view caption,
                                  std::wstring_view objectWord, int tabColumn, bool hostSheets);

// Fills a sheet (the current one for null) with the template of a kind under a new untitled name.
void NewSheetFromTemplate(EditorFrame& frame, int kind, Sheet* sheet);
// The '#Uses line of a chosen file at the caret (offered to the host first).
bool InsertUsesLine(EditorFrame& frame);
void ApplyModuleExtensions(EditorFrame& frame, Sheet* sheet, const wchar_t* moduleName, bool add);
// The leading comment lines of the text: each begins with "'" and ends in CR (LF optional); a text made only of
// such lines counts whole.
std::size_t LeadingCommentLength(std::wstring_view text);
// The text with its '#Reference lines among the leading comment lines replaced by `references`.
std::wstring ReplaceReferenceLines(std::wstring_view text, std::wstring_view references);
void SetModuleHeaderText(EditorFrame& frame, const wchar_t* moduleName, std::wstring_view header);

// A host object as an extension of the engine ("module|rest" gives it to one module), in the current sheet's
// language; the engine's answer, 0 in remote mode.
int ConnectExtension(EditorFrame& frame, std::wstring_view text, IDispatch* object, bool withEvents);
// Drops the keyword sets (loaded again on their next use) and, with `allSheets`, every sheet's library words.
void ResetCodeInsight(EditorFrame& frame, bool allSheets);

} // namespace ide
