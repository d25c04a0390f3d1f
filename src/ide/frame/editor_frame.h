// The state of one IDE window of class "OrvalexBasicEditor.9".
//
// A frame holds a great deal: its child windows, its sheets, its link to one code unit, the host's sink and
// callbacks, a mirror of a remote engine's state, code-insight caches and the settings a host persists through the
// frame messages. It is kept as plain parts, one struct per concern, so that each part of the IDE reads and writes
// only its own: the layout its windows, the debugger client its state, code insight its caches. The frame itself is
// what the editor sees through `EditorServices`.
//
// Lifetime: `ExtraWindowProc` makes the frame at WM_NCCREATE and frees it when the window is gone. A script that
// runs inside `CU_ActionW`, inside the frame's window procedure, can pump messages and so see the window destroyed
// under its stack: the frame is freed only when the outermost `FrameWindowProc` has returned.
#pragma once

#include "ide/controls/toolbar.h"
#include "ide/debugger/debugger_state.h"
#include "ide/controls/tab_windows.h"
#include "ide/editor/editor_services.h"
#include "ide/frame/command_ids.h"
#include "ide/text/wide_string.h"

#include "base/com_ptr.h"
#include "base/platform.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>

struct _CodeUnit;

namespace ide {

class CallBack;
class FindReplaceState;
struct ShownErrorRecord;
class LibraryList;
class Sheet;
class StringMap;
class WordSet;

// Find and Replace keeps its own state; it frees it too.
struct FindReplaceDeleter {
    void operator()(FindReplaceState* state) const;
};

// Feature bits: the low 16 bits of the frame window's style. Message 1308 changes those of `kFeatureMask`.
namespace feature {
inline constexpr std::uint32_t Toolbar = 0x0001;
inline constexpr std::uint32_t StatusBar = 0x0002;
inline constexpr std::uint32_t FileCommands = 0x0004;
inline constexpr std::uint32_t EditButtons = 0x0008;
inline constexpr std::uint32_t Split = 0x0010;
inline constexpr std::uint32_t SheetTabs = 0x0020;
inline constexpr std::uint32_t SaveAsKeepsFolder = 0x0080;
inline constexpr std::uint32_t CaptionBase = 0x0100;
inline constexpr std::uint32_t OpenKeepsFolder = 0x0200;
inline constexpr std::uint32_t QuitOnClose = 0x0400;
inline constexpr std::uint32_t ReadOnly = 0x0800;
inline constexpr std::uint32_t HostSheets = 0x1000;
inline constexpr std::uint32_t NoEditorFont = 0x2000;
inline constexpr std::uint32_t Embedded = 0x4000;
inline constexpr std::uint32_t HostUnit = 0x8000;
inline constexpr std::uint32_t kFeatureMask = 0x56BF;
} // namespace feature

// Child window ids.
namespace child {
inline constexpr int Toolbar = 100;
inline constexpr int PaneTabs = 101;
inline constexpr int Immediate = 102;
inline constexpr int Watch = 103;
inline constexpr int Stack = 104;
inline constexpr int Loaded = 105;
inline constexpr int Editor = 106;
inline constexpr int StatusBar = 107;
inline constexpr int SheetTabs = 108;
inline constexpr int ObjectList = 109;
inline constexpr int ProcedureList = 110;
} // namespace child

enum class FrameKind : int { Embedded = 0, Child = 1, TopLevel = 2 };

struct FrameWindows {
    HWND frame = nullptr;
    HWND editor = nullptr;       // child 106
    HLOCAL handleText = nullptr; // the text last returned for EM_GETHANDLE
    HWND objectCombo = nullptr;
    HWND procedureCombo = nullptr;
    HWND toolbarTips = nullptr; // of the toolbar and the sheet tabs
    HWND editorTips = nullptr;  // of the code editor
};

struct FrameSheets {
    Sheet* immediate = nullptr;
    Sheet* watch = nullptr;
    Sheet* current = nullptr;
    Sheet* first = nullptr; // the list of code sheets
    Sheet* last = nullptr;
    Sheet* selected = nullptr; // chosen by message 1348 for the next sheet message, used once
    std::array<std::uint32_t, 4> untitled = {1, 1, 1, 1}; // the next number of the "?A" to "?D" names
    Sheet* paneFirst = nullptr; // the Immediate and Watch sheets, outside the list of code sheets
    Sheet* paneLast = nullptr;
};

// Code insight's caches (the keyword sets, the current procedure's names, the library lists).
struct FrameInsight {
    std::array<LibraryList*, 3> libraries = {};
    WideString keywordPrefix; // the name prefix of the module whose keywords are loaded
    WordSet* category1 = nullptr;
    WordSet* category2 = nullptr;
    WordSet* prefixWords = nullptr;
    WordSet* moduleWords = nullptr; // the words of moduleWordsSheet's module
    Sheet* moduleWordsSheet = nullptr;
    WideString moduleWordsName;
    WordSet* category3 = nullptr;
    WordSet* extensionNames = nullptr;
    WordSet* localNames = nullptr;
    WideString localNamesText;
    WideString runningModules; // quoted names, each followed by CR
    WideString aliasImports;   // alias=namespace lines
    WideString plainImports;   // one namespace a line
    WideString declarationsTexts;
    WideString procedureNames;
};

// Colours, fonts, icons and bitmaps; the frame owns every handle here.
struct FrameLook {
    std::array<COLORREF, kColourSlots> colours = {
        0xFF0000, 0x800000,   0x808000,   0x008000,   0x0000FF,   0x00FFFF,
        0x000080, 0x80000008, 0x80000005, 0x8000000E, 0x8000000D, 0x000080,
    };
    HFONT guiFont = nullptr; // stock, answered by WM_GETFONT
    HFONT dialogFont = nullptr;
    HFONT dialogBoldFont = nullptr;
    HFONT editorFont = nullptr;
    bool editorFontOwned = true; // false once a host handed its own (message 1505)
    HICON largeIcon = nullptr, smallIcon = nullptr, secondSmallIcon = nullptr;
    bool hostLargeIcon = false, hostSmallIcon = false, hostSecondSmallIcon = false;
    HCURSOR splitterCursor = nullptr;
    HBITMAP toolbarGlyphs = nullptr;
};

// A mirror of the state of an engine in another process.
struct RemoteMirror {
    bool active = false, idle = false, stopped = false, designMode = false, designModeVisible = false;
    bool eventMode = false, eventModeLoaded = false, localMode = true, moduleActive = false, moduleLoaded = false;
    bool paused = false, running = false;
    std::uint16_t depth = 0;
    WideString list;
    WideString openFolder;
    WideString errorFields;
    WideString pendingRead;
    WideString stackText;
    StringMap* captions = nullptr;
    StringMap* texts = nullptr;
};

// How the frame and its panes are laid out.
struct FrameLayout {
    int leftMargin = 0;    // with feature 0x1000
    int splitPosition = 0; // 0 or less: automatic
    int dragPosition = 0;  // 0 = no drag
    int dragStart = 0;
    bool immediateTrace = false;
    bool layoutPending = false;
};

// What a host sets and reads through the frame messages.
struct FrameSettings {
    int comboMode = 0; // 0 no lists, 1 procedure list, 2 both
    bool runModules = false;
    bool keptDesignModeVisible = false; // while there is no code unit
    bool keptEventMode = false;
    bool smartEditing = true;
    bool tabsAsSpaces = false;
    int tabWidth = 4;
    int recentCount = 4;
    std::array<WideString, 9> recentFiles;
    WideString blockedKeywords;
    WideString hostText;
    WideString macroWord;
    WideString objectModuleWord;
    WideString objectModuleExtension;
    WideString hiddenCode; // while there is no code unit
    WideString objectModuleDescription;
    WideString captionBase;
    WideString caption;  // the caption last composed, as the window shows it
    int unitSetting = 4; // mirrored by Special 5 and 6
    int errorLimit = 1;
    WideString evaluationName;
    WideString lastEvaluated;
    WideString extensionName;
    WideString queryText;
    WideString filterHead;
    WideString openFolder;
    WideString modulePattern;
    WideString helpFile;
    WideString printHostText;
    HGLOBAL printDevMode = nullptr;
    HGLOBAL printDevNames = nullptr;
    WideString renameFrom; // message 1358
};

// The frame's side of running and debugging, and of focus and keys.
struct FrameDebugState {
    bool unicode = false;
    FrameKind kind = FrameKind::TopLevel;
    bool hideSelection = true;
    bool tooltipsPending = true;
    bool readOnly = false;
    bool remote = false;
    bool debuggerAttached = false;
    bool awaitingAttachReply = false;
    int modalDepth = 0;
    bool closeQueryRunning = false;
    int languageApplied = -1; // -1 = none yet
    int bringToFrontDepth = 0;
    std::uint16_t notificationCode = 0; // the host notification being handled
    std::uint16_t stackLevel = 0xFFFF;  // 65535: no level applies
    int focusChild = child::Editor;
    int focusDepth = 0;
    int procedureListLine = 0;
    bool procedureListRefresh = false;
    int lastKey = 0; // virtual key plus 0x100 Shift, 0x200 Ctrl, 0x400 Alt
    bool swallowNextChar = false;
    UINT_PTR captionState = 569; // the resource id of the caption's state word
};

// The host sink and the 23 plain callbacks, in slot order. The sink, when set, wins over every pointer.
struct HostCallbackBlock {
    ComPtr<IDispatch> sink;
    std::array<void*, 23> callbacks = {};
};

// The code unit and the objects the frame holds for the host.
struct HostLink {
    _CodeUnit* unit = nullptr;   // one reference held
    ComPtr<IDispatch> extension; // message 1408
    // The frame's `CallBack` object, held as the engine sees it; its frame pointer is cleared when we go.
    ComPtr<IDispatch> callBack;
    // The host's error record while the frame shows it; the error properties then read it.
    const ShownErrorRecord* shownError = nullptr;
};

class EditorFrame final : public EditorServices {
public:
    explicit EditorFrame(HWND window);
    ~EditorFrame() override;
    EditorFrame(const EditorFrame&) = delete;
    EditorFrame& operator=(const EditorFrame&) = delete;

    // The frame of a window of the frame class, or null.
    static EditorFrame* Of(HWND window);

    FrameWindows windows;
    FrameSheets sheets;
    FrameInsight insight;
    FrameLook look;
    RemoteMirror remote;
    FrameLayout layout;
    FrameSettings settings;
    FrameDebugState state;
    HostCallbackBlock host;
    HostLink link;
    DebuggerState debugger;
    std::bitset<128> commandBits; // bit n for command 300 + n
    std::uint32_t deferredMask = 0;
    bool idleWatch = false; // the timer that finds a lost idle message runs
    std::unique_ptr<FindReplaceState, FindReplaceDeleter> find;
    ToolbarButtons toolbarButtons{};  // read by the toolbar for the frame's life
    int windowProcDepth = 0;          // nesting of FrameWindowProc
    bool destroyPending = false;      // freed when the outermost FrameWindowProc returns
    std::shared_ptr<TabHost> tabHost; // what the pane tab bar and the sheet tabs ask of the frame

    // EditorServices.
    HWND frameWindow() const override { return windows.frame; }
    HWND editorWindow() const override { return windows.editor; }
    HFONT uiFont() const override;
    COLORREF colour(ColourSlot slot) const override;
    const WordSet* keywords(KeywordSetId set) override;
    bool isKeyword(std::wstring_view word) override;
    bool smartEditing() const override { return settings.smartEditing; }
    bool readOnly() const override { return state.readOnly; }
    int defaultTabWidth() const override { return settings.tabWidth; }
    bool defaultTabsAsSpaces() const override { return settings.tabsAsSpaces; }
    bool dispatchCommand(int command, int source) override;
    void markDeferredUpdate(std::uint32_t bits) override;
    void onInitMenuPopup(HMENU menu, WPARAM wParam, LPARAM lParam) override;
    void bringToTop() override;
    void showHelpTopic(Sheet& sheet, long helpId) override;
    Sheet* currentSheet() const override { return sheets.current; }
    Sheet* firstCodeSheet() const override { return sheets.first; }
    void refreshCombos() override;
    _CodeUnit* unit() const override { return link.unit; }
    bool isRemote() const override { return state.remote; }
    bool isRemoteClient() const override;
    void sendAction(std::wstring_view action, std::wstring_view argument, int id, int id2, int id3) override;
    void resetSheetSymbols(Sheet& sheet) override;
    void resetSheetDirectives(Sheet& sheet) override;
    void buildSheetSymbols(Sheet& sheet) override;
    void rebuildSheetNameSet(Sheet& sheet) override;
    void setSheetLibraryWords(Sheet& sheet, WordSet* words) override;
    void resetSheetUses(Sheet& sheet) override;
    void clearSheetObjects(Sheet& sheet) override;
    void checkSheetObjects(Sheet& sheet) override;
    void createSheetLists(Sheet& sheet) override;
    void freeSheetLists(Sheet& sheet) override;
    void activateSheet(Sheet& sheet) override;
    IDispatch* makeAutoFill() override;
    IDispatch* makeParameterTip() override;
    void requestHoverValue(HWND view, std::wstring_view expression) override;
    // Code insight's questions, answered from the code model (frame_answers.cpp).
    int insightLanguage() override;
    WideString comboName(bool procedure) override;
    void appendInsightList(Sheet& sheet, InsightList kind, int mode, std::wstring_view prefix,
                           std::wstring& list) override;
    bool appendLibraryList(Sheet& sheet, std::wstring_view library, int mode, std::wstring& list) override;
    MemberPath resolveMemberPath(Sheet& sheet, std::wstring_view expression) override;
    void appendMembers(Sheet& sheet, std::wstring_view expression, bool ofValue, int mode, std::wstring& list) override;
    TypeFacts resolveType(Sheet& sheet, std::wstring_view typeName) override;
    void appendTypeMembers(Sheet& sheet, std::wstring_view typeName, int mode, std::wstring& list) override;
    WideString ownPrototype(Sheet& sheet, std::wstring_view name) override;
    WideString typePrototype(Sheet& sheet, std::wstring_view name, bool generic) override;
};

// The frame's window procedure for everything after WM_NCCREATE and before WM_NCDESTROY.
LRESULT FrameWindowProc(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam);

bool IsCommandEnabled(const EditorFrame& frame, int id);
void SetCommandEnabled(EditorFrame& frame, int id, bool enabled);
bool DispatchCommand(EditorFrame& frame, int id, bool offerToHost);
void MarkDeferredUpdate(EditorFrame& frame, std::uint32_t bits);
void RunDeferredUpdates(EditorFrame& frame);
void RunDeferredNow(EditorFrame& frame, std::uint32_t bits);
// The command-state part of the idle pass, run at once when it is waiting: a command about to be checked, or a
// state about to be answered, then follows what the frame already knows rather than the last pass.
void CatchUpCommandStates(EditorFrame& frame);
// A tick of the idle message's watch timer: posts the idle message again when it was lost.
void WatchIdleMessage(EditorFrame& frame);

} // namespace ide
