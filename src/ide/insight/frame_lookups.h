// What the code model asks of the frame and of the sheets' directive lines.
//
// Resolving a member's type, asking the engine for .NET names, showing a library's help and following a sheet's
// uses lines are the frame's work; the code model calls them through these declarations only.
#pragma once

#include "ide/text/string_builder.h"
#include "ide/text/wide_string.h"

#include "base/platform.h"

struct ITypeLib;

namespace ide {

class CodeItem;
class EditorFrame;
class Sheet;

// The item a name stands for in a sheet's context (the current sheet when null).
CodeItem& ResolveSymbol(EditorFrame& frame, CodeItem& out, Sheet* sheet, TextRef name, const CodeItem* scope);
// Appends the engine's .NET name lines of the kind below the prefix (auto-complete lines).
void GetMacroNetNames(EditorFrame& frame, StringBuilder& builder, long kindFlags, TextRef prefix, bool withoutModule,
                      Sheet* sheet);
bool ShowTypeLibHelp(EditorFrame& frame, ITypeLib* library, TextRef helpFile, DWORD helpContext);

// A sheet's directive lines.
void ScanSheetDirectives(Sheet& sheet);
void ResolveSheetUses(Sheet& sheet);
bool SheetNameMatches(Sheet& sheet, TextRef name);
// The module name of an object or class module; empty for a macro.
WideString SheetModuleName(Sheet& sheet, const wchar_t* newName);

} // namespace ide
