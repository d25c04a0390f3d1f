// What the code editor asks of whatever lies above it.
//
// A document, its sheet and the TextArea that shows it need a good deal from their frame: its colours, fonts and
// keyword sets, its command dispatcher and idle pass, the code unit it drives, the debugger client, and the
// code-insight services that build lists and tips. They reach all of it through this one interface, never through
// the frame's own headers, so that the editor can be built and tested on its own: a TextArea whose parent is no
// frame gets `StandaloneServices`, which gives the defaults a bare editor needs, and tests derive from that.
//
// The frame implements every member. Where the frame has nothing to give (no code unit, no insight yet), the
// standalone answer is the one the editor must cope with anyway: null pop-ups, empty word sets, no unit.
#pragma once

#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <cstdint>
#include <string>
#include <string_view>

struct _CodeUnit;
struct IDispatch;

namespace ide {

class Sheet;
class TextDocument;
class WordSet;

// The frame's twelve colours, by index (frame messages 1314/1315 use the same numbers). A value with the top bit
// set is the system colour of its low byte; 0xFFFFFF switches a keyword category off.
enum class ColourSlot : int {
    Keyword1 = 0, // keywords of category 1
    Keyword2 = 1, // category 2 and the module's own words
    Keyword3 = 2, // category 3
    Comment = 3,
    ErrorText = 4,  // text of the statement of an error
    Statement = 5,  // background of the current statement
    BreakPoint = 6, // background of a break-point row
    Text = 7,       // also the pane tabs' text
    Background = 8, // also the pane tabs' background
    SelectedText = 9,
    Selection = 10,
    Slot11 = 11, // named by the painter
};
inline constexpr int kColourSlots = 12;

// The keyword sets the smart editor and the painter read.
enum class KeywordSetId : int {
    Category1 = 0,
    Category2 = 1,
    Category3 = 2,
    Module = 3,  // the current module's own words
    Prefix = 4,  // the words of the module's scope prefix
    Running = 5, // the words that running modules lend as extensions
    Local = 6,   // the names declared in the current procedure
};
inline constexpr int kKeywordSets = 7;

// The lists code insight asks of the code model, by kind (see `EditorServices::appendInsightList`).
enum class InsightList : int {
    Names,        // the general name list: statement names and everything the module sees
    TypeNames,    // type names; mode 0 all, 1 classes and interfaces, 2 creatable types
    NetNames,     // the engine's .NET names of a kind code (mode) below a prefix
    ExitTargets,  // "All G" and the blocks around a line (mode) that Exit may leave
    SheetWords,   // the sheet's own names
    SheetMembers, // the sheet's members
};

// What an expression of a sheet stands for, as far as the code model can tell.
struct MemberPath {
    bool names = false;             // the expression names a type
    bool typeHasConstants = false;  // ... and that type has constant members
    bool typed = false;             // the expression has a value of a known type
    bool valueHasConstants = false; // ... and that type has constant members
    WideString declaration;         // the declaration text of the expression's last part
};

// What a type name of a sheet stands for.
struct TypeFacts {
    bool resolved = false;
    bool isObject = false; // the item is named "Object"
    bool hasConstants = false;
};

class EditorServices {
public:
    virtual ~EditorServices() = default;

    // The frame's window, or null for a standalone editor.
    virtual HWND frameWindow() const = 0;
    // The frame's shared code editor window (child 106), or null.
    virtual HWND editorWindow() const = 0;

    // Look.
    virtual HFONT uiFont() const = 0;
    virtual COLORREF colour(ColourSlot slot) const = 0;
    // A keyword set, loaded on first use; null or an empty set when there is none.
    virtual const WordSet* keywords(KeywordSetId set) = 0;
    virtual bool isKeyword(std::wstring_view word) = 0;
    virtual bool smartEditing() const = 0;
    // The frame's read-only flag: no keyword case is corrected while it is set.
    virtual bool readOnly() const = 0;
    virtual int defaultTabWidth() const = 0;
    virtual bool defaultTabsAsSpaces() const = 0;

    // Work for the frame: commands run now, window work waits for the idle pass.
    virtual bool dispatchCommand(int command, int source) = 0;
    virtual void markDeferredUpdate(std::uint32_t bits) = 0;
    virtual void onInitMenuPopup(HMENU menu, WPARAM wParam, LPARAM lParam) = 0;
    // Brings the frame to the top (the host is offered command 32763 first).
    virtual void bringToTop() = 0;
    // Shows a help topic of a sheet's help file.
    virtual void showHelpTopic(Sheet& sheet, long helpId) = 0;

    // Sheets.
    virtual Sheet* currentSheet() const = 0;
    virtual Sheet* firstCodeSheet() const = 0; // the head of the frame's list of code sheets
    virtual void refreshCombos() = 0;          // the object and procedure lists follow the current sheet

    // The engine and the debugger.
    virtual _CodeUnit* unit() const = 0;
    virtual bool isRemote() const = 0;       // the frame drives an engine in another process
    virtual bool isRemoteClient() const = 0; // the frame is attached as a remote client
    // Formats an action text with its ids and sends it through the debugger client.
    virtual void sendAction(std::wstring_view action, std::wstring_view argument, int id, int id2, int id3) = 0;

    // The sheet's code model and the names of the procedure at the caret.
    virtual void resetSheetSymbols(Sheet& sheet) = 0;
    virtual void resetSheetDirectives(Sheet& sheet) = 0;
    virtual void buildSheetSymbols(Sheet& sheet) = 0;
    virtual void rebuildSheetNameSet(Sheet& sheet) = 0;
    virtual void setSheetLibraryWords(Sheet& sheet, WordSet* words) = 0;
    virtual void resetSheetUses(Sheet& sheet) = 0;
    // The WithEvents objects of a sheet: releases them all, or examines the declarations again.
    virtual void clearSheetObjects(Sheet& sheet) = 0;
    virtual void checkSheetObjects(Sheet& sheet) = 0;
    // A sheet's two library lists, made with the sheet (the module list with its default entry) and freed with it.
    virtual void createSheetLists(Sheet& sheet) = 0;
    virtual void freeSheetLists(Sheet& sheet) = 0;
    // Makes a code sheet the frame's current sheet.
    virtual void activateSheet(Sheet& sheet) = 0;
    // Toggles a break point of a module in the engine: refused in remote mode, accepted without a unit or for a
    // module the engine has not loaded.
    virtual bool toggleBreak(std::wstring_view module, int line);

    // Code insight: the pop-ups a TextArea shows. Either may be null; the TextArea then offers no list or tip.
    virtual IDispatch* makeAutoFill() = 0;
    virtual IDispatch* makeParameterTip() = 0;
    // Asks the debugger for the value of the expression under the mouse; the answer comes back through the view's
    // `SetHoverTool`. Nothing while the frame does not evaluate hovered text.
    virtual void requestHoverValue(HWND view, std::wstring_view expression) = 0;

    // What code insight asks of the code model. Lists are auto-complete lines (a name, a blank, a kind letter and
    // CR LF) appended to `list`. Without a code model every list is empty and nothing resolves.
    // The language of the current sheet: 0 classic, 1 the COM dialect, 2 the .NET dialect.
    virtual int insightLanguage() { return 1; }
    // The name shown by the object list (procedure false) or the procedure list; empty when none is chosen.
    virtual WideString comboName(bool procedure) { return {}; }
    virtual void appendInsightList(Sheet&, InsightList, int mode, std::wstring_view prefix, std::wstring& list) {}
    // The names of a library the expression names: mode 0 its names, 1 all its records, 2 the records without
    // constant members. False when the expression names no library.
    virtual bool appendLibraryList(Sheet&, std::wstring_view library, int mode, std::wstring& list) { return false; }
    virtual MemberPath resolveMemberPath(Sheet&, std::wstring_view expression) { return {}; }
    // The members of what the expression names (ofValue false) or of its value's type, in a name-list mode.
    virtual void appendMembers(Sheet&, std::wstring_view expression, bool ofValue, int mode, std::wstring& list) {}
    virtual TypeFacts resolveType(Sheet&, std::wstring_view typeName) { return {}; }
    // The members of a type in a name-list mode (18: an enumeration's constants).
    virtual void appendTypeMembers(Sheet&, std::wstring_view typeName, int mode, std::wstring& list) {}
    // The prototype of a routine declared in the sheet itself; empty when it declares none of that name.
    virtual WideString ownPrototype(Sheet&, std::wstring_view name) { return {}; }
    // The prototype of a constructor of a type (generic false), or of a generic type; empty when none.
    virtual WideString typePrototype(Sheet&, std::wstring_view name, bool generic) { return {}; }
};

// The answers of a bare editor that no frame owns. Tests derive from it.
class StandaloneServices : public EditorServices {
public:
    HWND frameWindow() const override { return nullptr; }
    HWND editorWindow() const override { return nullptr; }
    HFONT uiFont() const override;
    COLORREF colour(ColourSlot slot) const override;
    const WordSet* keywords(KeywordSetId) override { return nullptr; }
    bool isKeyword(std::wstring_view) override { return false; }
    bool smartEditing() const override { return true; }
    bool readOnly() const override { return false; }
    int defaultTabWidth() const override { return 4; }
    bool defaultTabsAsSpaces() const override { return false; }
    bool dispatchCommand(int, int) override { return false; }
    void markDeferredUpdate(std::uint32_t) override {}
    void onInitMenuPopup(HMENU, WPARAM, LPARAM) override {}
    void bringToTop() override {}
    void showHelpTopic(Sheet&, long) override {}
    Sheet* currentSheet() const override { return nullptr; }
    Sheet* firstCodeSheet() const override { return nullptr; }
    void refreshCombos() override {}
    _CodeUnit* unit() const override { return nullptr; }
    bool isRemote() const override { return false; }
    bool isRemoteClient() const override { return false; }
    void sendAction(std::wstring_view, std::wstring_view, int, int, int) override {}
    void resetSheetSymbols(Sheet&) override {}
    void resetSheetDirectives(Sheet&) override {}
    void buildSheetSymbols(Sheet&) override {}
    void rebuildSheetNameSet(Sheet&) override {}
    void setSheetLibraryWords(Sheet&, WordSet*) override {}
    void resetSheetUses(Sheet&) override {}
    void clearSheetObjects(Sheet&) override {}
    void checkSheetObjects(Sheet&) override {}
    void createSheetLists(Sheet&) override {}
    void freeSheetLists(Sheet&) override {}
    void activateSheet(Sheet&) override {}
    IDispatch* makeAutoFill() override { return nullptr; }
    IDispatch* makeParameterTip() override { return nullptr; }
    void requestHoverValue(HWND, std::wstring_view) override {}
};

// The services of the frame that owns `parent`, or the standalone ones when `parent` is no frame.
EditorServices& ServicesOfParent(HWND parent);

// The frame installs how a parent window leads to its services; until then every parent is standalone.
using ServicesLookup = EditorServices* (*)(HWND parent);
void SetServicesLookup(ServicesLookup lookup);

} // namespace ide
