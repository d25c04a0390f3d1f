// Which commands are enabled: recomputed once per idle pass from the engine's state, the focus child and the
// frame's features, then handed to the toolbar and the menus through the command bits. A command checked, or a
// menu updated, while a pass still owes them has them recomputed first (`CatchUpCommandStates`).
#include "ide/controls/toolbar.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"

namespace ide {
namespace {

// Turns the engine's state, the current sheet and the focus child into a yes or no for each
// command it covers. UpdateCommandStates works out the run rules first, then sets the editor's
// hover and read-only state, and only then computes the focus flags, which ask the focused window
// whether it is read-only. The answers go to SetCommandEnabled, which keeps them as bits in the
// frame. The pass ends by putting the panes and the focus in order, so it changes windows as well
// as bits.
constexpr long kOfferedCommands = 6; // Special 6 with the top bit: what the IDE offers to end and pause
// Held in 64 bits because 0x80000000 as a signed 32-bit value would be negative, and the sums
// built on it would be too.
constexpr LONGLONG kOfferedFlag = 0x80000000;
// The toolbar names the design button by its negated command id, as OnToolbarMessage also expects;
// going through INT_PTR keeps the sign at pointer width.
constexpr WPARAM kPressedDesignButton =
    static_cast<WPARAM>(static_cast<INT_PTR>(-static_cast<int>(Command::ToggleDesignMode)));

// Start, pause and end as the run rules of the current sheet allow them.
struct RunRules {
    bool start = false, stepTo = false, pause = false, end = false, step = false;
};

// Three sets of rules: event mode goes by whether a module is loaded, a sheet whose name starts
// with "**" does nearly the same, and other sheets go by the engine's state. In event mode with a
// module loaded and running, start is refused and end allowed; once it stops, start is allowed
// again and pause is not.
RunRules ComputeRunRules(EditorFrame& frame, bool loaded) {
    const bool active = IsEngineRunning(frame);
    const bool idle = IsIdle(frame);
    const bool stopped = IsStopped(frame);
    const Sheet* sheet = frame.sheets.current;
    RunRules rules;
    rules.stepTo = loaded && stopped;
    if (IsEventMode(frame)) {
        rules.start = !loaded || stopped;
        rules.pause = IsEventModeLoaded(frame) && !stopped;
        rules.end = loaded;
    } else if (sheet && sheet->name.View().starts_with(L"**")) {
        // The same condition as in event mode, written the other way round; only pause differs,
        // since here it needs a running engine.
        rules.start = !(loaded && !stopped);
        rules.pause = active;
        rules.end = loaded;
    } else {
        rules.start = idle || stopped;
        // Outside design mode pause is allowed even while nothing runs.
        rules.pause = active || !IsDesignMode(frame);
        rules.end = !idle;
        const bool notMacro = sheet && sheet->moduleKind != ModuleKind::Macro;
        // Applies only while idle, so a run that has stopped in such a module can still be
        // resumed.
        if (idle && !frame.settings.runModules && notMacro) rules.start = false;
    }
    // Copied after the restriction above, so a module that may not be started may not be stepped
    // into either.
    rules.step = rules.start;
    return rules;
}

// The pane right after the code editor in Z order is the one on top of the stack.
bool TopPaneHidden(const EditorFrame& frame) {
    if (!frame.windows.editor) return false;
    HWND next = GetWindow(frame.windows.editor, GW_HWNDNEXT);
    const int id = next ? GetDlgCtrlID(next) : 0;
    // Reads the pane's own style bit, because IsWindowVisible would also report a pane as hidden
    // whenever a parent is hidden.
    return id >= child::Immediate && id <= child::Loaded && !(GetWindowLongW(next, GWL_STYLE) & WS_VISIBLE);
}

bool HasText(HWND window) { return window && GetWindowTextLengthW(window) > 0; }

bool ClipboardHasText() { return IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_UNICODETEXT); }

// What the focus child allows.
struct FocusFlags {
    HWND window = nullptr;
    bool editor = false;         // the code editor has the focus
    bool editorWithText = false; // and shows some text
    bool textFocus = false;      // one of the three text editors has it
    bool readOnly = false;
    bool editable = false;
};

FocusFlags ComputeFocusFlags(EditorFrame& frame) {
    FocusFlags flags;
    const int id = frame.state.focusChild;
    flags.window = FocusedChild(frame);
    flags.editor = id == child::Editor || id == child::ObjectList || id == child::ProcedureList;
    // Asks the code editor itself and not the focused window, since the focus may be in one of the
    // two lists that count as the editor.
    flags.editorWithText = flags.editor && HasText(frame.windows.editor);
    flags.textFocus = flags.editorWithText || id == child::Immediate || id == child::Watch;
    flags.readOnly = flags.window && TextAreaIsReadOnly(flags.window);
    // Without a focused window both `readOnly` and `editable` are false, so testing `!readOnly` is
    // weaker than testing `editable`.
    flags.editable = flags.window && !flags.readOnly;
    // While the host manages the sheets and its first sheet is current, nothing is editable, not
    // even in a pane. The text flags are cleared only if the editor has the focus, and that must
    // be tested before `editor` itself is cleared; the Immediate and Watch panes keep `textFocus`.
    if (HasFeature(frame, feature::HostSheets) && frame.sheets.current && frame.sheets.current == frame.sheets.first) {
        flags.editable = false;
        if (flags.editor) flags.editorWithText = flags.textFocus = false;
        flags.editor = false;
    }
    return flags;
}

void Enable(EditorFrame& frame, Command command, bool enabled) {
    SetCommandEnabled(frame, static_cast<int>(command), enabled);
}
// The range goes by number: a command whose id lies between the two is switched along with them,
// so mind these calls when adding ids.
void Enable(EditorFrame& frame, Command first, Command last, bool enabled) {
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) SetCommandEnabled(frame, id, enabled);
}

} // namespace

void UpdateCommandStates(EditorFrame& frame) {
    const bool loaded = IsModuleLoaded(frame, nullptr);
    const bool active = IsEngineRunning(frame);
    const bool stopped = IsStopped(frame);
    const RunRules run = ComputeRunRules(frame, loaded);
    // Bit 1 stands for end and bit 0 for pause: with end allowed and pause not, the value is
    // 0x80000002, with both 0x80000003.
    FrameSpecial(frame, kOfferedCommands, kOfferedFlag + 2 * (run.end ? 1 : 0) + (run.pause ? 1 : 0));
    if (frame.windows.editor) TextAreaEnableHover(frame.windows.editor, loaded && stopped);

    // Must come before ComputeFocusFlags, which would otherwise read the editor's old read-only
    // state.
    SetEditorReadOnly(frame, frame.state.readOnly);
    const FocusFlags focus = ComputeFocusFlags(frame);
    const bool remote = frame.state.remote;
    const bool locked = remote || frame.state.readOnly; // neither saving nor new modules
    const bool activeAndLoaded = active && loaded;
    const bool selection = focus.window && TextAreaHasSelection(focus.window);
    const Sheet* sheet = frame.sheets.current;
    const bool hostFirst = HasFeature(frame, feature::HostSheets) && sheet && sheet == frame.sheets.first;
    const int focusId = frame.state.focusChild;
    // The Immediate and Watch panes can complete words at any time, the code editor only while no
    // loaded module is running.
    const bool completable =
        focusId == child::Immediate || focusId == child::Watch || (focus.editor && !activeAndLoaded);

    // A read-only focus blocks New and Open only where the frame has neither sheet tabs nor sheets
    // managed by the host.
    const bool opening =
        !focus.readOnly || HasFeature(frame, feature::SheetTabs) || HasFeature(frame, feature::HostSheets);
    Enable(frame, Command::New, Command::NewClassModule, opening && !locked);
    if (HWND toolbar = Child(frame, child::Toolbar)) {
        // NewButton is 299, below the first command, so it has no bit and SetCommandEnabled would
        // ignore it; the toolbar is told directly in each pass.
        SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::Enable), static_cast<WPARAM>(Command::NewButton),
                     opening && !locked);
        SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::SetUp), kPressedDesignButton, !IsDesignMode(frame));
    }
    Enable(frame, Command::Open, opening);
    Enable(frame, Command::Save, !locked && sheet && sheet->modified);
    Enable(frame, Command::SaveAs, !locked);
    Enable(frame, Command::SaveAll, !locked);
    Enable(frame, Command::Undo, focus.editable && TextAreaCanUndo(focus.window));
    // Undo is asked of the focused text area and so also works in a pane, while Redo is asked of
    // the sheet and needs the focus in the editor.
    Enable(frame, Command::Redo, focus.editable && focus.editor && sheet && SheetCanUndo(*sheet, false));
    Enable(frame, Command::Cut, focus.editable && selection);
    Enable(frame, Command::Delete, focus.editable && selection);
    // Needs no selection, unlike Cut and Delete.
    Enable(frame, Command::Copy, !hostFirst);
    Enable(frame, Command::Paste, focus.editable && ClipboardHasText());
    Enable(frame, Command::CutLine, focus.editable);
    Enable(frame, Command::SelectAll, HasText(focus.window));
    Enable(frame, Command::Indent, Command::Outdent, focus.editor && !focus.readOnly && selection);
    Enable(frame, Command::Find, focus.editorWithText);
    Enable(frame, Command::Again, focus.editorWithText);
    Enable(frame, Command::Replace, focus.editorWithText && !focus.readOnly);
    Enable(frame, Command::CompleteWord, focus.editable && completable);
    Enable(frame, Command::ParameterInfo, completable);
    Enable(frame, Command::EditUserDialog, focus.editable && focus.editor);
    Enable(frame, Command::EditReferences, !remote);
    // Tests `readOnly` alone and not `locked`, so a remote frame keeps this command.
    Enable(frame, Command::EditModuleProperties,
           !frame.state.readOnly && sheet && sheet->moduleKind != ModuleKind::Macro);
    Enable(frame, Command::Immediate, loaded || HasFeature(frame, feature::Split));
    Enable(frame, Command::Watch, Command::Stack, loaded);
    Enable(frame, Command::Loaded,
           loaded && HasFeature(frame, feature::FileCommands) && !HasFeature(frame, feature::HostSheets));
    Enable(frame, Command::ToggleEditButtons, HasFeature(frame, feature::Toolbar));
    Enable(frame, Command::StartResume, run.start);
    Enable(frame, Command::Pause, run.pause);
    Enable(frame, Command::End, run.end);
    Enable(frame, Command::StepInto, Command::StepOver, run.step);
    // `run.start` also holds when nothing runs, so being stopped is asked for separately; there is
    // no procedure to step out of otherwise.
    Enable(frame, Command::StepOut, run.start && stopped);
    Enable(frame, Command::StepTo, focus.editorWithText && run.stepTo);
    Enable(frame, Command::EvaluateExpression, focus.editorWithText && !activeAndLoaded);
    Enable(frame, Command::WatchExpression, focus.editorWithText && stopped);
    // Uses `textFocus`, so it also works from the Immediate and Watch panes, which
    // `editorWithText` would exclude.
    Enable(frame, Command::BrowseObject, !remote && focus.textFocus && !activeAndLoaded);
    Enable(frame, Command::SetCurrentStatement, focus.editorWithText && run.start && stopped);
    Enable(frame, Command::ShowCurrentStatement, stopped);
    Enable(frame, Command::TopicHelp, focus.textFocus);

    // If the pane on top of the stack is hidden, the visible pane area would show nothing of it,
    // so the Immediate pane is brought up. CheckFocus goes last, once it is settled which panes
    // are visible.
    if (PaneAreaVisible(frame) && TopPaneHidden(frame)) ShowPane(frame, child::Immediate, false);
    UpdatePaneVisibility(frame);
    CheckFocus(frame);
}

} // namespace ide
