// The frame's code-insight services: keyword sets, imports, .NET names, symbol resolution and the line scans.
#pragma once

#include "ide/text/string_builder.h"
#include "ide/text/wide_string.h"

#include <string>
#include <string_view>

namespace ide {

class CodeItem;
class EditorFrame;
class Sheet;

// 0, 1 or 2: the language of the current sheet, else the code unit's default.
int CurrentLanguage(EditorFrame& frame);

// Loads whichever of the category, module and prefix sets is missing; needs a code unit.
void LoadKeywordSets(EditorFrame& frame);
// Drops the loaded sets, so that the next keyword test loads them again.
void DropKeywordSets(EditorFrame& frame);
bool IsKeyword(EditorFrame& frame, std::wstring_view word);
bool IsKeywordNamed(EditorFrame& frame, std::wstring_view text, std::wstring_view word);

// The name prefix of a scoped sheet name, up to and including its first '>'; empty for "*" names.
std::wstring_view ScopePrefix(std::wstring_view name);
// The blocked-keywords text's extra words for category 1, 2 or 3 (category 1 has none).
std::wstring_view ExtraKeywords(std::wstring_view blocked, int category);

// The imports of the current sheet's declarations section, kept in the frame as alias and plain lines.
void CollectImports(EditorFrame& frame);
// The name with a leading import alias replaced by its namespace.
WideString MapAlias(std::wstring_view aliases, std::wstring_view name);
// A generic name "Name(Of A, B)" in the engine's form "Name`2[[A],[B]]", each argument's full .NET name.
std::wstring GenericTypeName(EditorFrame& frame, std::wstring_view name, Sheet* sheet);
// The engine's answer for a name (kind 129): a type with global members, or the name " As " its type.
CodeItem& ResolveTypeText(EditorFrame& frame, CodeItem& out, TextRef name, WideString& text, const CodeItem* item,
                          int flags);
// "a.b.c" gives the head "a" and leaves "b.c"; a text without an inner '.' leaves the head empty.
bool SplitQualifiedName(WideString& text, WideString& head);

} // namespace ide
