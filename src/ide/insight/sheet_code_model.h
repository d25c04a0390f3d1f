// What a code sheet declares, read from its text without asking the engine.
//
// Code insight, the object and procedure lists and the colouring of identifiers need the sheet's modules, Enums,
// Types, Structures and Delegates, its module-level names and its WithEvents objects while the user types. One pass
// over the text (three walks: type blocks, module-level declarations, procedure headers) builds symbol texts that
// become records of the sheet's module list, two word sets of private and public names, and the Def-type table. The
// pass runs only after `ResetSheetSymbols` dropped the last one (a committed line, a rename), and the values of
// Enum members that only the engine can compute are cached by their expression text, so typing costs one pass per
// committed line and no evaluation for an unchanged Enum.
//
// Lookups of a name ask the module list, then the references list, then, one level deep, the sheets that the
// sheet uses.
#pragma once

#include "ide/insight/code_item.h"
#include "ide/text/string_builder.h"
#include "ide/text/wide_string.h"

#include "base/com_ptr.h"

#include <cstdint>

namespace ide {

class EditorFrame;
class LibraryEntry;
class Sheet;
class SymbolRecord;
class WordSet;

// A WithEvents object of a sheet.
struct SheetObject {
    SheetObject() = default;
    SheetObject(const SheetObject&) = delete;
    SheetObject& operator=(const SheetObject&) = delete;
    WideString name;     // the variable and "_", the prefix of its handlers
    WideString typeName; // dotted
    std::uint32_t found = 0;
    std::uint32_t remove = 0;
    CodeItem type;
    ComPtr<IUnknown> handlers; // the `_Handlers` object listing the events of the type
};

// The As clause that a name without one gets from its first character and its type suffix.
WideString DefaultTypeClause(const Sheet& sheet, wchar_t first, wchar_t suffix);
void FillDefTypeRange(Sheet& sheet, wchar_t firstLetter, wchar_t lastLetter, std::uint16_t index);
// A procedure, event, delegate or Declare text from its name on, with its types spelt out.
WideString NormalizeDeclaration(TextRef text, const Sheet& sheet);

void BuildSheetSymbols(Sheet& sheet);
void ResetSheetSymbols(Sheet& sheet);
void CreateSheetLists(Sheet& sheet);
void FreeSheetLists(Sheet& sheet);
void SetSheetLibraryWords(Sheet& sheet, WordSet* words);

// Private names, public names, then the public names of each used sheet (null for one without a pass yet).
WordSet** SheetWordSets(Sheet& sheet, int& count);

// The type of a name at the caret and its declaration text.
CodeItem& FindDeclaration(Sheet& sheet, CodeItem& out, TextRef name, WideString& declaration, const CodeItem* scope);

// Lookups across the sheet, its references and its used sheets.
CodeItem& LookupSheetName(Sheet& sheet, CodeItem& out, const CodeItem* scope, TextRef name, bool nested);
CodeItem& LookupSheetMember(Sheet& sheet, CodeItem& out, const CodeItem* scope, TextRef name, WideString& text,
                            CodeItem& yielded, bool nested);
CodeItem& LookupInUsedSheets(Sheet& sheet, CodeItem& out, const CodeItem* scope, TextRef name, WideString& text,
                             CodeItem& yielded);
LibraryEntry* FindSheetLibraryByGuid(Sheet& sheet, const GUID& guid, bool nested);
LibraryEntry* FindSheetLibraryByKey(Sheet& sheet, const GUID& libraryGuid, bool nested);
LibraryEntry* FindSheetLibrary(Sheet& sheet, const CodeItem* scope, TextRef name, bool nested);
void CollectSheetMembers(Sheet& sheet, StringBuilder& builder, const CodeItem* scope, int mode, bool nested);
void AppendSheetCompletion(Sheet& sheet, StringBuilder& builder, bool noTypes, bool nested);
void FillSheetLibraryTree(Sheet& sheet, StringBuilder& builder, const CodeItem* scope, bool nested);
void AppendSheetWords(Sheet& sheet, StringBuilder& builder);
void AppendSheetMembers(Sheet& sheet, StringBuilder& builder, const CodeItem* scope, int mode, bool nested);
std::uint32_t FindSheetSymbolLine(Sheet& sheet, TextRef name, TextRef member);
void FillSheetLibraryCombo(Sheet& sheet, HWND combo, bool nested);
// The sheet's module record, the scope of a lookup in it.
SymbolRecord* SheetModuleRecord(Sheet& sheet);

// WithEvents objects.
bool AddSheetObject(Sheet& sheet, TextRef name, TextRef type);
void RemoveSheetObject(Sheet& sheet, std::size_t index);
void ClearSheetObjects(Sheet& sheet);
void CheckSheetObjects(Sheet& sheet);
void SuspendObjectCheck(Sheet& sheet, bool begin);
void ListObjectEventSources(Sheet& sheet);

// The frame that owns a sheet, or null for a sheet of a bare editor.
EditorFrame* FrameOfSheet(const Sheet& sheet);

} // namespace ide
