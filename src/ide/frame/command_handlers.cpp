// What each command does. The frame's own commands act here; the others forward to the part of the frame that owns
// them, which refuses while it has nothing to do.
#include "ide/frame/command_handlers.h"

#include "ide/debugger/debugger_client.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/commands.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_messages.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"

#include "ovb/ide.h"

namespace ide {
namespace {

constexpr UINT kChildFrameClose = FRM_CLOSECONTROL;
constexpr UINT kTopLevelClose = FRM_CLOSELATER;
constexpr int kQuickInfo = 2;
constexpr int kCompleteWord = 0;
constexpr int kParameterInfo = 1;
constexpr int kWholeLineColumn = -2; // selects the line with its break

HWND FocusChild(EditorFrame& frame) { return FocusedChild(frame); }

// Waits until the frame has handled the message, then reports the command as done whatever the
// answer was.
bool SendToFrame(EditorFrame& frame, UINT message) {
    SendMessageW(frame.windows.frame, message, 0, 0);
    return true;
}

// Tabs go through the code editor first: only a setting it takes becomes the frame's and every code sheet's.
bool ApplyTabs(EditorFrame& frame, bool asSpaces, int width) {
    // A refused setting still returns true: the command was handled, and the frame's settings and
    // the sheets stay as they were.
    if (!TextAreaSetTabs(frame.windows.editor, asSpaces, width)) return true;
    frame.settings.tabsAsSpaces = asSpaces;
    frame.settings.tabWidth = width;
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) {
        // Sheets without a document have no tabs to set and are passed over.
        if (sheet->document) sheet->document->SetTabs(asSpaces, width);
    }
    return true;
}

// A command handler takes nothing but the frame, so the width is part of the function itself. The
// choice between tabs and spaces stays as it is.
template <int Width> bool SetTabWidth(EditorFrame& frame) {
    return ApplyTabs(frame, frame.settings.tabsAsSpaces, Width);
}

// The first value names the bit and the second gives its new state: for bit 4, (4, 0) turns it off
// when it is on, and (4, 4) turns it on when it is off.
bool FlipFeature(EditorFrame& frame, std::uint32_t bit) {
    SetFeatureFlags(frame, bit, HasFeature(frame, bit) ? 0 : bit);
    return true;
}

// The mode travels in LPARAM: 0 for no lists, 1 for the procedure list only, 2 for both.
bool SetListMode(EditorFrame& frame, int mode) {
    SendMessageW(frame.windows.frame, FRM_SETLISTMODE, 0, mode);
    return true;
}

// Without a focused child nothing happens, and the outcome is dropped; ShowQuickInfoTip reports it
// instead.
bool Insight(EditorFrame& frame, int kind) {
    if (HWND focus = FocusChild(frame)) TextAreaCodeInsight(focus, kind);
    return true;
}

bool ShowPaneWithFocus(EditorFrame& frame, int pane) {
    ShowPane(frame, pane, true);
    return true;
}

// The selection, or the expression at the caret, goes to the end of the Watch pane, which asks for its values.
bool WatchExpression(EditorFrame& frame) {
    HWND focus = FocusChild(frame);
    if (!focus) return true;
    // Read before the Watch pane is shown, since the focus may move there and the expression would
    // then be looked for in the wrong window.
    WideString text = TextAreaGetWordAtCaret(focus, false);
    // The line break ends the entry, so the next expression added starts on a line of its own.
    text.Append(L"\r\n");
    ShowPane(frame, child::Watch, true);
    HWND watch = Child(frame, child::Watch);
    // The insertion replaces the selection, so the caret goes to the end first; otherwise text
    // selected in the pane would be lost.
    TextAreaCaretToEnd(watch);
    TextAreaReplaceSel(watch, text.Text(), ScrollMode::Minimal);
    MarkDeferredUpdate(frame, deferred::WatchValues);
    return true;
}

bool OpenAllUsesModules(EditorFrame& frame) {
    // A line still being edited is committed in every sheet first, so that the steps below work on
    // the current text.
    for (Sheet* sheet = frame.sheets.first; sheet; sheet = sheet->next) CommitSheetLine(*sheet);
    ClearErrorState(frame);
    // Run at once instead of waiting for its turn, so that a pending keyword update is not still
    // open when the sheet's uses are checked. The lists can wait and are only marked.
    RunDeferredNow(frame, deferred::KeywordSets);
    if (frame.sheets.current) CheckSheetUses(frame, *frame.sheets.current);
    MarkDeferredUpdate(frame, deferred::BothLists | deferred::WithEventsObjects);
    return true;
}

bool Redo(EditorFrame& frame) {
    // False asks SheetUndo for the opposite direction. The change is announced even when there is
    // no current sheet.
    if (frame.sheets.current) SheetUndo(*frame.sheets.current, false);
    SendFrameChanged(frame);
    return true;
}

bool CutLine(EditorFrame& frame) {
    HWND focus = FocusChild(frame);
    if (!focus) return true;
    // This selects the whole line, which WM_CUT then takes to the clipboard; the two must stay in
    // this order.
    TextAreaSetCaret(focus, TextAreaCaretLine(focus), kWholeLineColumn, ScrollMode::Minimal);
    SendMessageW(focus, WM_CUT, 0, 0);
    return true;
}

bool Exit(EditorFrame& frame) {
    // Both ways post the message, so the command handler has returned before the window starts to
    // close. A top-level frame and an embedded one have different close messages, and the embedded
    // one gets 1 in WPARAM.
    if (IsTopLevel(frame))
        PostMessageW(frame.windows.frame, kTopLevelClose, 0, 0);
    else
        PostMessageW(frame.windows.frame, kChildFrameClose, 1, 0);
    return true;
}

bool ToggleDesignMode(EditorFrame& frame) {
    SetDesignMode(frame, !IsDesignMode(frame));
    return true;
}

} // namespace

// False when no child has the focus or no tip came up, so the caller can do something else
// instead.
bool ShowQuickInfoTip(EditorFrame& frame) {
    HWND focus = FocusChild(frame);
    return focus && TextAreaCodeInsight(focus, kQuickInfo) != 0;
}

// Each row defines the specialization of HandleCommand for one command, and a second row for the
// same command does not compile. The body must be a single expression that converts to bool.
// Functions without a useful result are therefore written as (call, true), and the outer
// parentheses are needed, or the preprocessor would take the comma as the start of a third
// argument.
#define IDE_HANDLER(name, body)                                                                                        \
    template <> bool HandleCommand<Command::name>(EditorFrame & frame) { return body; }

// Watch the two ways of counting: Recent1 passes index 0, while ShowSheet1 passes sheet number 1.
// Most rows hand on the result of the function they call; EditModuleProperties tells only whether
// its message could be posted, not whether the properties were shown. Project, Properties and More
// all end in CmdProject, so a change there affects three commands. TabAsSpaces flips the choice
// and keeps the width, the reverse of the TabWidth rows.
IDE_HANDLER(New, NewModule(frame, 0))
IDE_HANDLER(NewCodeModule, NewModule(frame, 1))
IDE_HANDLER(NewObjectModule, NewModule(frame, 2))
IDE_HANDLER(NewClassModule, NewModule(frame, 3))
IDE_HANDLER(Open, CmdOpen(frame))
IDE_HANDLER(Close, CloseCurrentSheet(frame))
IDE_HANDLER(Save, CmdSave(frame))
IDE_HANDLER(SaveAs, CmdSaveAs(frame))
IDE_HANDLER(SaveAll, CmdSaveAll(frame))
IDE_HANDLER(Print, CmdPrint(frame))
IDE_HANDLER(PrintSetup, CmdPrintSetup(frame))
IDE_HANDLER(Recent1, CmdRecentFile(frame, 0))
IDE_HANDLER(Recent2, CmdRecentFile(frame, 1))
IDE_HANDLER(Recent3, CmdRecentFile(frame, 2))
IDE_HANDLER(Recent4, CmdRecentFile(frame, 3))
IDE_HANDLER(Recent5, CmdRecentFile(frame, 4))
IDE_HANDLER(Recent6, CmdRecentFile(frame, 5))
IDE_HANDLER(Recent7, CmdRecentFile(frame, 6))
IDE_HANDLER(Recent8, CmdRecentFile(frame, 7))
IDE_HANDLER(Recent9, CmdRecentFile(frame, 8))
IDE_HANDLER(Exit, Exit(frame))
IDE_HANDLER(Undo, SendToFrame(frame, WM_UNDO))
IDE_HANDLER(Redo, Redo(frame))
IDE_HANDLER(Cut, SendToFrame(frame, WM_CUT))
IDE_HANDLER(Copy, SendToFrame(frame, WM_COPY))
IDE_HANDLER(Paste, SendToFrame(frame, WM_PASTE))
IDE_HANDLER(Delete, SendToFrame(frame, WM_CLEAR))
IDE_HANDLER(CutLine, CutLine(frame))
IDE_HANDLER(SelectAll, (TextAreaSelectAll(FocusChild(frame)), true))
IDE_HANDLER(Indent, IndentLines(frame, true))
IDE_HANDLER(Outdent, IndentLines(frame, false))
IDE_HANDLER(TabAsSpaces, ApplyTabs(frame, !frame.settings.tabsAsSpaces, frame.settings.tabWidth))
IDE_HANDLER(Find, FindCommand(frame))
IDE_HANDLER(Replace, ReplaceCommand(frame))
IDE_HANDLER(Again, FindAgainCommand(frame))
IDE_HANDLER(CompleteWord, Insight(frame, kCompleteWord))
IDE_HANDLER(ParameterInfo, Insight(frame, kParameterInfo))
IDE_HANDLER(EditUserDialog, CmdEditUserDialog(frame))
IDE_HANDLER(EditReferences, CmdReferences(frame))
IDE_HANDLER(EditModuleProperties, PostMessageW(frame.windows.frame, FRM_PROPERTIES, 0, 0) != FALSE)
IDE_HANDLER(Macro, (SetFocus(frame.windows.editor), true))
IDE_HANDLER(Immediate, ShowPaneWithFocus(frame, child::Immediate))
IDE_HANDLER(Watch, ShowPaneWithFocus(frame, child::Watch))
IDE_HANDLER(Stack, ShowPaneWithFocus(frame, child::Stack))
IDE_HANDLER(Loaded, ShowPaneWithFocus(frame, child::Loaded))
IDE_HANDLER(ToggleToolbar, FlipFeature(frame, feature::Toolbar))
IDE_HANDLER(ToggleStatusBar, FlipFeature(frame, feature::StatusBar))
IDE_HANDLER(ToggleEditButtons, FlipFeature(frame, feature::EditButtons))
IDE_HANDLER(ToggleSplit, FlipFeature(frame, feature::Split))
IDE_HANDLER(Font, CmdFont(frame))
IDE_HANDLER(TabWidth1, SetTabWidth<1>(frame))
IDE_HANDLER(TabWidth2, SetTabWidth<2>(frame))
IDE_HANDLER(TabWidth3, SetTabWidth<3>(frame))
IDE_HANDLER(TabWidth4, SetTabWidth<4>(frame))
IDE_HANDLER(TabWidth5, SetTabWidth<5>(frame))
IDE_HANDLER(TabWidth6, SetTabWidth<6>(frame))
IDE_HANDLER(TabWidth7, SetTabWidth<7>(frame))
IDE_HANDLER(TabWidth8, SetTabWidth<8>(frame))
IDE_HANDLER(NoLists, SetListMode(frame, 0))
IDE_HANDLER(ProcListOnly, SetListMode(frame, 1))
IDE_HANDLER(BothLists, SetListMode(frame, 2))
IDE_HANDLER(StartResume, (CmdStartResume(frame), true))
IDE_HANDLER(Pause, (CmdPause(frame), true))
IDE_HANDLER(End, (CmdEnd(frame), true))
IDE_HANDLER(ToggleDesignMode, ToggleDesignMode(frame))
IDE_HANDLER(StepInto, (CmdStepInto(frame), true))
IDE_HANDLER(StepOver, (CmdStepOver(frame), true))
IDE_HANDLER(StepOut, (CmdStepOut(frame), true))
IDE_HANDLER(StepTo, (CmdStepTo(frame), true))
IDE_HANDLER(ToggleBreak, (CmdToggleBreak(frame), true))
IDE_HANDLER(ClearAllBreaks, (CmdClearAllBreaks(frame), true))
IDE_HANDLER(EvaluateExpression, (CmdQuickWatch(frame), true))
IDE_HANDLER(WatchExpression, WatchExpression(frame))
IDE_HANDLER(BrowseObject, CmdBrowseObject(frame))
IDE_HANDLER(SetCurrentStatement, (CmdSetNextStatement(frame), true))
IDE_HANDLER(ShowCurrentStatement, (HighlightStackLine(frame, 0), true))
IDE_HANDLER(OpenAllUsesModules, OpenAllUsesModules(frame))
IDE_HANDLER(CloseAllSheets, CloseAllSheetsAsking(frame, 1, false))
IDE_HANDLER(ShowSheet1, ShowSheetNumber(frame, 1))
IDE_HANDLER(ShowSheet2, ShowSheetNumber(frame, 2))
IDE_HANDLER(ShowSheet3, ShowSheetNumber(frame, 3))
IDE_HANDLER(ShowSheet4, ShowSheetNumber(frame, 4))
IDE_HANDLER(ShowSheet5, ShowSheetNumber(frame, 5))
IDE_HANDLER(ShowSheet6, ShowSheetNumber(frame, 6))
IDE_HANDLER(ShowSheet7, ShowSheetNumber(frame, 7))
IDE_HANDLER(ShowSheet8, ShowSheetNumber(frame, 8))
IDE_HANDLER(ShowSheet9, ShowSheetNumber(frame, 9))
IDE_HANDLER(Help, CmdEditorHelp(frame))
IDE_HANDLER(LanguageHelp, CmdLanguageHelp(frame))
IDE_HANDLER(TopicHelp, CmdTopicSearch(frame))
IDE_HANDLER(About, CmdAbout(frame))
IDE_HANDLER(Help1, CmdHelpContext2(frame))
IDE_HANDLER(Help2, CmdHelpContext4(frame))
IDE_HANDLER(Help3, CmdHelpContents(frame))
IDE_HANDLER(Project, CmdProject(frame))
IDE_HANDLER(Properties, CmdProject(frame))
IDE_HANDLER(More, CmdProject(frame))

#undef IDE_HANDLER

} // namespace ide
