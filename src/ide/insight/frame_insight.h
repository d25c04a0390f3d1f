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

} // namespace ide
