// The lines a module file carries in front of its code, and the directive lines inside it.
//
// A module may start with a class or object header (VERSION, its BEGIN..END blocks, Object and Attribute lines),
// with a first line naming the module, and with '#Reference lines. The editor shows none of them: a sheet keeps
// them as its header text and reference text, and the writer puts header, references and code together again, so
// that a module saved without an edit is the file it was. What counts as header is the engine's own rule, because
// the engine numbers break points and error lines from after it: comment lines before VERSION belong to the header;
// without VERSION only a first line `Attribute VB_Name` does, with the reference lines and any comments before them.
#pragma once

#include "ide/text/wide_string.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace ide {

class EditorFrame;
class Sheet;

// Where the code starts within the text, after the header and reference lines have been taken into the sheet.
std::size_t SplitModuleHeader(Sheet& sheet, std::wstring_view text);
std::size_t ParseModuleHeader(Sheet& sheet, std::wstring_view text);
// Reads the consecutive Attribute lines at `text`: a Language attribute sets the language, any other makes the
// module a code module. 0 when the text does not begin with "Attribute".
int ParseAttributeLanguage(Sheet& sheet, std::wstring_view text);
// "name" after optional blanks: the characters up to the closing quote, CR, LF or the end.
WideString ParseQuotedArgument(std::wstring_view text);

// The module lines in front of what the editor shows: a module line less this is an editor line.
int HiddenLineCount(const Sheet& sheet);

// The VB_Name attribute, read or (with a new name) written; empty for a plain macro sheet.
WideString SheetModuleName(Sheet& sheet, std::optional<std::wstring_view> newName = std::nullopt);
// The Instancing of an object or class module (0 Private ... 5 GlobalMultiUse), read or written.
int SheetInstancing(Sheet& sheet, std::optional<int> value = std::nullopt);
// The display name of a module kind: "Macro", "Module", the object type word, "Class", or the frame's words.
WideString SheetKindName(const Sheet& sheet, const EditorFrame* frame);

// The '#HelpFile, '#Language and '#Uses lines of the code.
void ScanSheetDirectives(Sheet& sheet);
void ResetSheetDirectives(Sheet& sheet);
void AddSheetUse(Sheet& sheet, int line, std::wstring_view name);

// Which open sheets a sheet uses through '#Uses, made symmetric.
void ResolveSheetUses(EditorFrame& frame, Sheet& sheet);
// Adds to the sheet every code sheet that uses it, in list order.
void LinkUsingSheets(EditorFrame& frame, Sheet& sheet);
void ResetSheetUses(Sheet& sheet);
void AddUsedSheet(Sheet& sheet, Sheet& other);
bool SheetUses(EditorFrame& frame, Sheet& sheet, Sheet& other);
bool SheetNameMatches(EditorFrame& frame, Sheet& sheet, std::wstring_view name);
// Opens every module the sheet uses; reports the first that cannot be opened.
bool CheckSheetUses(EditorFrame& frame, Sheet& sheet);

// The module a '#Uses name of the module `from` stands for.
std::wstring UsesModulePath(std::wstring_view uses, std::wstring_view from);
// The path of `target` as a '#Uses line of the module `from` names it: relative where both share a folder.
std::wstring RelativeModulePath(std::wstring_view target, std::wstring_view from);

} // namespace ide
