// The frame's code-insight services: keyword sets, imports, .NET names, symbol resolution and the line scans.
#pragma once

#include "ide/text/string_builder.h"
#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <string>
#include <string_view>

namespace ide {

class CodeItem;
class EditorFrame;
class LibraryEntry;
class LibraryList;
class Sheet;
class SymbolRecord;
class TextDocument;

// The names of the built-in types, in the order the lists show them.
inline constexpr const wchar_t* kTypeKeywords[] = {
    L"Boolean", L"Byte",    L"Char",   L"Currency", L"Date",    L"Decimal", L"Double",
    L"Huge_",   L"Integer", L"Long",   L"Object",   L"PortInt", L"SByte",   L"Single",
    L"Short",   L"String",  L"UHuge_", L"UInteger", L"ULong",   L"UShort",  L"Variant",
};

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

// Event-handler stubs.
// "Macro", "Module", the object type word or "Class".
WideString ModuleKindName(const Sheet& sheet);
// The header line of the handler object_event (event alone without object) for the current sheet; empty when the
// engine has no prototype for it.
WideString HandlerStubText(EditorFrame& frame, std::wstring_view object, std::wstring_view event);
// Splits "object_event" at its last underscore when the frame can write an event procedure for the two parts; otherwise the
// object comes back empty and the name stays.
void SplitEventName(EditorFrame& frame, WideString& object, WideString& name);
// Puts the caret into the handler, or inserts its empty procedure when create is set and the engine knows its header.
void GoToOrInsertHandler(EditorFrame& frame, std::wstring_view object, std::wstring_view event, bool create);

// The object and procedure lists.
// The text of an entry (-1: the selected one); empty for none and for the placeholder entries.
WideString ComboSelectionText(EditorFrame& frame, HWND combo, int index);
void SelectObjectEntry(EditorFrame& frame, const wchar_t* name, bool rebuild);
void SelectProcedureEntry(EditorFrame& frame, const wchar_t* name, bool rebuild);
void FillObjectList(EditorFrame& frame, bool force);
void FillProcedureList(EditorFrame& frame, bool force);
// Selects the object and procedure that hold the caret.
void SyncListsToCaret(EditorFrame& frame, bool force);
// The header line of the procedure that holds the document's caret; 0 in the general part.
int ProcedureAtCaret(EditorFrame& frame, TextDocument& document);
// The names that the procedure at the caret declares, kept as text and as the set the editor colours; a statement
// that begins on the caret line is left out when skipCaretLine is set.
void RebuildSheetNameSet(EditorFrame& frame, Sheet& sheet, bool skipCaretLine);
// The completions after "Exit" for the blocks around the caret: "Do G", "For G", ... each ended by CR LF.
WideString ExitTargets(EditorFrame& frame, TextDocument& document);
// The innermost With expression at the caret, outer With expressions put in front while it begins with ".".
WideString WithExpressionAtCaret(EditorFrame& frame, TextDocument& document);
// An expression beginning with "." continued from the With at the current sheet's caret ("." alone becomes the With
// expression); empty when no With holds the caret. Any other expression stays as it is.
WideString ContinueWithExpression(EditorFrame& frame, std::wstring_view expression);

// The frame's three library lists: the globals of the current sheet's project, the types the host's hidden code
// references, and the types of running modules that are extensions (filled with the macro keywords).
enum class FrameLibrary : std::size_t { Globals = 0, HiddenCode = 1, Running = 2 };
// Brings the code model up to date before a lookup or a list: the hidden code, the macro keywords, the frame's lists
// for the current sheet and the sheet's own model. Costs nothing while nothing changed.
void RefreshCodeInsight(EditorFrame& frame);
// Empties the globals and hidden-code lists (and the running modules' one), so that the next use rebuilds them.
void ClearFrameLibraries(EditorFrame& frame, bool running);
void FreeFrameLibraries(EditorFrame& frame);
// The keyword set of the running modules and the types they lend (the Running list), read again when the set was
// dropped (DropMacroKeywords, frame_parts.h).
void LoadMacroKeywords(EditorFrame& frame);

// What a name stands for in a sheet (the context item's, else the current one): `out` is where it was found (the
// module or type whose member it is), `declaration` its declaration text and `yielded` the type it yields, from
// which the next part of a dotted path is taken.
CodeItem& LookupSymbolItem(EditorFrame& frame, CodeItem& out, const CodeItem* context, TextRef name,
                           WideString& declaration, CodeItem& yielded, Sheet* sheet);
// A dotted expression ("." in front for the innermost With) to its last member: `out` the item that member belongs
// to (or the type the expression names), `declaration` the member's text, `yielded` its type.
bool ResolveMemberPath(EditorFrame& frame, CodeItem& out, WideString& declaration, CodeItem& yielded,
                       TextRef expression);
// Lets the host name a more specific type for an object that the declaration gives as Object or as a type.
void MapObjectTypeThroughHost(EditorFrame& frame, const CodeItem& item, WideString& declaration, CodeItem& yielded);

// Library lookups across the current sheet and the frame's three library caches.
// The library entry whose record has this default interface.
LibraryEntry* LibraryByGuid(EditorFrame& frame, const GUID& guid);
// The library entry of this type library.
LibraryEntry* FindLibraryByGuid(EditorFrame& frame, const GUID& libraryGuid);
// A library by name, in the item's context (the current one for no item); references null: the item's sheet's.
LibraryEntry* FindLibraryEntry(EditorFrame& frame, const CodeItem* item, TextRef name, LibraryList* references);
// Whether a code sheet after the current one has the record as the default record of its module list.
bool LaterSheetHasRecord(EditorFrame& frame, const SymbolRecord* record);

// Each line of a text one tab stop right or left (Indent and Outdent, IndentLines in frame_parts.h).
std::wstring IndentText(std::wstring_view text, bool indent, bool tabsAsSpaces, int tabWidth);

// A notification of the object list (child 109) or the procedure list (110).
void OnListNotification(EditorFrame& frame, int id, UINT code);

} // namespace ide
