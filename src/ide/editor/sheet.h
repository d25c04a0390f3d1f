// One document of the IDE: a module being edited, or the Immediate or the Watch pane.
//
// The frame owns its sheets; a sheet owns its text document, its undo and redo history, the header and reference
// blocks that the loader took off its module text, and the caches of its code model. Whatever the frame, the
// editor or code insight does to a document goes through the sheet's functions below, so that undo, the modified
// flag, break points and the engine's view of the module stay in step.
//
// Undo keeps at most 20 records a chain. Typing within one line is one record; a smart Enter or a move by drag and
// drop is a group of linked records that undo and redo as one step.
#pragma once

#include "ide/editor/text_document.h"
#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <cstdint>
#include <memory>
#include <vector>

struct tagSAFEARRAY;

namespace ide {

class EditorServices;
class LibraryList;
class WordSet;
struct SheetObject;

enum class SheetKind : std::uint32_t { Code = 0, Immediate = 1, Watch = 2 };
enum class ModuleKind : std::int32_t { Macro = 0, Module = 1, ObjectModule = 2, Class = 3 };

inline constexpr int kUndoLimit = 20;

struct UndoRecord {
    WideString text; // lines first..last before the change, as the document holds them
    int firstLine = 0;
    int lastLine = 0; // may be firstLine - 1 for an insertion before a line
    int lineCount = 0;
    int caretLine = 0;
    Column caretColumn = 0;
    bool modified = false;
    bool linked = false; // undone together with the record that follows it
    UndoRecord* next = nullptr;
};

struct SheetUse {
    int line = 0;
    WideString module;
};

class Sheet {
public:
    // Links the new sheet at the tail of the list given by `head` and `tail`.
    Sheet(EditorServices& frame, Sheet*& head, Sheet*& tail, SheetKind kind);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    std::uint32_t objectModuleState = 0;
    EditorServices* frame;
    HWND view = nullptr; // the TextArea showing this sheet
    WideString name;     // the module's path or host name; "?" first = untitled
    ModuleKind moduleKind = ModuleKind::Macro;
    const SheetKind sheetKind;
    WideString objectTypeWord;
    WideString headerText;
    int headerLineCount = 0;
    bool headerRefreshRequested = false;
    WideString referenceText;
    int referenceLineCount = 0;
    int headerOffset = 0;
    int multiUseLine = 1;       // 1 = none
    int firstAttributeLine = 0; // 0 = none
    bool moduleNameCached = false;
    WideString moduleName;
    WideString helpFile;
    UndoRecord* redoChain = nullptr;
    UndoRecord* undoChain = nullptr;
    int undoRunning = 0;
    bool modified = false;
    bool moduleLoaded = false;
    bool fresh = false;
    WideString keptText;
    int keptHorizontalScroll = 0, keptVerticalScroll = 0;
    std::unique_ptr<TextDocument> document;
    std::uint16_t defTypeTable[256] = {};
    LibraryList* referencesList = nullptr;
    LibraryList* moduleList = nullptr;
    WordSet* libraryWords = nullptr;
    WordSet* privateNames = nullptr;
    WordSet* publicNames = nullptr;
    int declarationsEnd = 0;
    int objectCheckSuspension = 0;
    std::vector<SheetObject*> objects;
    int language = -1; // 0 none, 1 OVB-COM, 2 OVB.NET; -1 the code unit's default
    bool extensionsAdded = false;
    bool directiveScanRunning = false;
    bool symbolPassRunning = false;
    int usesCount = -1; // -1 = directive lines not scanned yet
    std::vector<SheetUse> uses;
    int usedSheetCount = -1; // -1 not resolved, -2 being resolved
    std::vector<Sheet*> usedSheets;
    std::vector<WordSet*> wordSets;
    Sheet* previous = nullptr;
    Sheet* next = nullptr;

private:
    Sheet** head_;
    Sheet** tail_;
};

// Text.
WideString GetSheetText(Sheet& sheet);
std::int64_t SheetTextLength(Sheet& sheet);
void SetSheetRawText(Sheet& sheet, std::wstring_view text);
void SetSheetText(Sheet& sheet, bool notifyRename, std::wstring_view name, std::wstring_view text);
bool SetSheetName(Sheet& sheet, bool notify, std::wstring_view name, bool resetCaret);

// State.
void SetSheetModified(Sheet& sheet, bool modified);
void NotifySheetChanged(Sheet& sheet);
// Posts EN_CHANGE from the window that shows the sheet to its parent, unless one is already waiting there.
void PostSheetChange(Sheet& sheet);
void MarkSheetFresh(Sheet& sheet);
void ClearSheetFresh(Sheet& sheet);
bool IsCurrentSheet(const Sheet& sheet);
int SheetLanguage(const Sheet& sheet);
void SetSheetLanguage(Sheet& sheet, int language);
bool IsScopedSheetName(const Sheet& sheet);

// Navigation and marks.
void GotoSheetLine(Sheet& sheet, int line, Column column, ScrollMode mode);
void ShowSheetLine(Sheet& sheet, int line);
void ClearSheetErrorMark(Sheet& sheet);
void ClearSheetStatementMark(Sheet& sheet);
void CommitSheetLine(Sheet& sheet);
bool SheetHasBreakpoint(Sheet& sheet, int line);
int SetSheetBreakpoint(Sheet& sheet, int line, int mode); // mode 0 toggles, > 0 sets, < 0 clears; line 0 clears all
void ClearSheetBreakpoints(Sheet& sheet);
int SendSheetBreakpoints(Sheet& sheet);
bool SheetBreakpointArray(Sheet& sheet, tagSAFEARRAY** array);

// Undo and redo.
void RecordSheetEdit(Sheet& sheet, int firstLine, int lastLine, int lineCount, bool newStep, bool linked);
void PushUndoRecord(UndoRecord*& head, std::wstring_view text, int first, int last, int lineCount, int caretLine,
                    Column caretColumn, bool modified, bool linked);
void SheetUndo(Sheet& sheet, bool undo);
bool SheetCanUndo(const Sheet& sheet, bool undo);
int CountUndoSteps(const Sheet& sheet, bool undo);
void DropLastUndo(Sheet& sheet);
void ClearSheetUndo(Sheet& sheet);

} // namespace ide
