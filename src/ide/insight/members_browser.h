// The members browser's state and the work behind its panes: choosing a library, filling the data-type combo,
// showing a member's path and help, and building the text that Paste puts into the code editor.
#pragma once

#include "ide/insight/code_item.h"
#include "ide/insight/code_model.h"
#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <cstdint>
#include <vector>

struct ITypeLib;

namespace ide {

class EditorFrame;
class LibraryEntry;
class SymbolRecord;

// The browser dialog's controls.
namespace browser {
inline constexpr int kPaste = 1;
inline constexpr int kClose = 2;
inline constexpr int kLibrary = 109;
inline constexpr int kDataType = 110;
inline constexpr int kMembers = 111;
inline constexpr int kKindLabel = 112;
inline constexpr int kMemberName = 113;
inline constexpr int kFollow = 114;
inline constexpr int kValueLabel = 115;
inline constexpr int kValueText = 116;
inline constexpr int kDispatchLabel = 117;
inline constexpr int kDispatchId = 118;
inline constexpr int kBack = 119;
inline constexpr int kPath = 120;
inline constexpr int kHelpGroup = 121;
inline constexpr int kHelpString = 122;
inline constexpr int kMemberHelp = 123;
inline constexpr int kParametersLabel = 124;
inline constexpr int kParameters = 125;
inline constexpr int kHelp = 126;
} // namespace browser

// One step into a member's type, which Back returns through.
struct BrowserVisit {
    explicit BrowserVisit(EditorFrame* frame) : item(frame) {}
    CodeItem item;
    std::uint32_t memberId = 0xFFFFFFFF;
    std::int32_t memberSelection = -1;
    WideString text;
    std::uint32_t isObject = 0; // the step's part stands for an object of its own
    WideString part;
    WideString suffix; // appended to part to form the step's part of the path
};

struct BrowserState {
    BrowserState(EditorFrame* frame, TextRef expression, bool blankLine, TextRef pasteText, bool pasteAllowed);
    ~BrowserState();
    BrowserState(const BrowserState&) = delete;
    BrowserState& operator=(const BrowserState&) = delete;

    void SetHelpLibrary(ITypeLib* library); // takes the reference
    void ClearHistory() { visits.clear(); }

    EditorFrame* frame;
    LibraryList list; // the browser's own, with its default entry ("(All Libraries)")
    WideString expression;
    bool blankLine = false;
    WideString pasteText; // appended after the path by Paste
    std::uint32_t pasteAllowed = 0;
    ITypeLib* helpLibrary = nullptr; // one reference held
    std::uint32_t helpContext = 0;
    WideString helpFile;
    WideString basePath;
    WideString memberSuffix;
    LibraryEntry* selectedEntry = nullptr;
    WideString selectedName;
    CodeItem browsedType;
    std::uint32_t memberId = 0xFFFFFFFF;
    std::int32_t memberSelection = -1;
    std::uint32_t memberMarked = 0;
    std::vector<BrowserVisit> visits; // oldest first
    CodeItem memberType;
    CodeItem valueType;         // the type that Follow goes to
    IUnknown* object = nullptr; // while the module is active: what the expression evaluated to (one reference)
    WideString objectTypeName;
};

// The dialog window, with the toolbar notification registered for it.
class BrowserWindow {
public:
    explicit BrowserWindow(HWND dialog);
    HWND dialog;
    static UINT ToolbarMessage();
};

BrowserState* BrowserGetState(HWND dialog);
void BrowserAddLibraryItem(HWND dialog, const wchar_t* text, LibraryEntry* entry);
void BrowserAddClassItem(HWND dialog, const wchar_t* text, SymbolRecord* record);
WideString BrowserLibraryName(HWND dialog, int index);
int BrowserFindLibrary(HWND dialog, TextRef name);
CodeItem BrowserClassItem(HWND dialog, int index);
int BrowserFindMember(HWND dialog, TextRef name);
void BrowserSelectLibrary(HWND dialog, LibraryEntry* entry, TextRef name, bool onlyWhenChanged);
void FillClassCombo(LibraryEntry& entry, HWND dialog, bool listedOnly);
void BrowserAddClass(SymbolRecord& record, HWND dialog);
void BrowserShowMember(HWND dialog, std::uint32_t memberId, const CodeItem& memberType);
WideString BrowserMemberName(HWND dialog);
WideString BrowserMemberPath(HWND dialog);
WideString BrowserCallText(HWND dialog, bool assignment);
void BrowserPaste(HWND dialog);
bool BrowserCommand(HWND dialog, int id);
void BrowserHelp(HWND dialog);

} // namespace ide
