// The idle pass: window work recorded as bits and done once, in a fixed order, when the posted message arrives.
// Each part tests and clears its own bits, so a bit that a part sets again runs in the next pass unless a later part
// of this one handles it.

#include "ide/frame/deferred_update.h"

#include "ide/controls/status_bar.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/frame_insight.h"

#include "ovb/ide.h"

#include <string>

namespace ide {
namespace {

bool TestAndClear(EditorFrame& frame, std::uint32_t bits) {
    const bool any = (frame.deferredMask & bits) != 0;
    frame.deferredMask &= ~bits;
    return any;
}

void RepaintViews(EditorFrame& frame) {
    if (frame.windows.editor) InvalidateRect(frame.windows.editor, nullptr, FALSE);
    if (HWND pane = GetDlgItem(frame.windows.frame, CurrentPane(frame))) InvalidateRect(pane, nullptr, FALSE);
    if (HWND tabs = GetDlgItem(frame.windows.frame, child::PaneTabs)) InvalidateRect(tabs, nullptr, FALSE);
}

void ShowCaretLineNumber(EditorFrame& frame) {
    HWND status = GetDlgItem(frame.windows.frame, child::StatusBar);
    if (!status || !frame.windows.editor) return;
    const std::wstring text = L" " + std::to_wstring(TextAreaCaretLine(frame.windows.editor)) + L" ";
    SendMessageW(status, static_cast<UINT>(StatusBarMessage::SetRightText), 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void PostIdleMessage(EditorFrame& frame) {
    if (!PostMessageW(frame.windows.frame, FRM_IDLE, 0, 0)) return;
    frame.deferredMask |= deferred::Posted;
    if (!frame.idleWatch)
        frame.idleWatch =
            SetTimer(frame.windows.frame, deferred::IdleWatchTimer, deferred::IdleWatchPeriod, nullptr) != 0;
}

// The command bits, the panes that follow them and the caption's run state.
void CommandStatesPart(EditorFrame& frame) {
    UpdateCommandStates(frame);
    UpdatePaneVisibility(frame);
    RefreshCaption(frame);
}

// In local mode the engine is asked nothing: its state and stack are read where they are shown.
std::uint32_t LocalRequests(const EditorFrame& frame, std::uint32_t bits) {
    if (frame.state.remote) return bits;
    if (bits & deferred::AskState) bits = (bits & ~deferred::AskState) | deferred::CommandStates;
    if (bits & deferred::AskStack) bits = (bits & ~deferred::AskStack) | deferred::StackPane;
    if (bits & deferred::RemoteModules) bits = (bits & ~deferred::RemoteModules) | deferred::NextStatement;
    return bits;
}

void CurrentSheetWork(EditorFrame& frame, std::uint32_t bits, void (*work)(EditorFrame&, Sheet&)) {
    if (TestAndClear(frame, bits) && frame.sheets.current) work(frame, *frame.sheets.current);
}

} // namespace

void MarkDeferredUpdate(EditorFrame& frame, std::uint32_t bits) {
    bits = LocalRequests(frame, bits) & ~deferred::Posted;
    const std::uint32_t added = bits & ~frame.deferredMask;
    frame.deferredMask |= bits;
    if (!added || (frame.deferredMask & deferred::Posted)) return;
    PostIdleMessage(frame);
}

// A modal loop that is ended by a message sent from another thread may drop the next message it takes, and that
// may be the idle message: with its mark left set no pass would ever run again. So while the message is posted a
// timer watches it. The queue hands out a timer message only when no posted message waits, so a tick that finds
// the mark still set means that the message was lost: it is posted again (should a loop that takes only some
// messages have left it waiting, the second one costs an empty pass). A tick with nothing posted ends the watch.
void WatchIdleMessage(EditorFrame& frame) {
    if (!(frame.deferredMask & deferred::Posted)) {
        KillTimer(frame.windows.frame, deferred::IdleWatchTimer);
        frame.idleWatch = false;
        return;
    }
    frame.deferredMask &= ~deferred::Posted;
    if (frame.deferredMask) PostIdleMessage(frame);
}

void RunDeferredUpdates(EditorFrame& frame) {
    frame.deferredMask &= ~deferred::Posted;
    if (TestAndClear(frame, deferred::KeywordSets)) {
        DropKeywordSets(frame);
        LoadKeywordSets(frame);
    }
    if (TestAndClear(frame, deferred::RecentFiles)) HandleFrameNotification(frame, 20);
    if (TestAndClear(frame, deferred::CommandStates)) CommandStatesPart(frame);
    if (TestAndClear(frame, deferred::Layout)) LayoutFrame(frame);
    ExecuteImmediateLine(frame);
    RefreshStackPane(frame);
    if (TestAndClear(frame, deferred::NextStatement))
        DispatchCommand(frame, static_cast<int>(Command::ShowCurrentStatement), true);
    if (TestAndClear(frame, deferred::Repaint)) RepaintViews(frame);
    if (frame.deferredMask & deferred::WatchValues) RequestWatch(frame);
    if (frame.deferredMask & deferred::LoadedList) RequestLoadedList(frame);
    if (TestAndClear(frame, deferred::LineNumber)) {
        ShowCaretLineNumber(frame);
        SyncListsToCaret(frame, false);
    }
    // The imports, the WithEvents objects, the two lists, the symbol pass and the names of the current
    // procedure belong to code insight, which reads the sheet when it next needs them.
    if (TestAndClear(frame, deferred::DeclarationsTexts)) CollectImports(frame);
    CurrentSheetWork(frame, deferred::WithEventsObjects,
                     [](EditorFrame& f, Sheet& sheet) { f.checkSheetObjects(sheet); });
    if (TestAndClear(frame, deferred::BothLists)) frame.refreshCombos();
    CurrentSheetWork(frame, deferred::ReferenceLines, MoveReferenceLines);
    CurrentSheetWork(frame, deferred::SymbolPass, [](EditorFrame& f, Sheet& sheet) { f.buildSheetSymbols(sheet); });
    CurrentSheetWork(frame, deferred::ProcedureNames,
                     [](EditorFrame& f, Sheet& sheet) { f.rebuildSheetNameSet(sheet); });
    if (TestAndClear(frame, deferred::ProcedureNamesNotify)) {
        if (frame.sheets.current) frame.rebuildSheetNameSet(*frame.sheets.current);
        HandleFrameNotification(frame, 22);
    }
    RequestDebuggerState(frame);
}

void CatchUpCommandStates(EditorFrame& frame) {
    if (TestAndClear(frame, deferred::CommandStates)) CommandStatesPart(frame);
}

void RunDeferredNow(EditorFrame& frame, std::uint32_t bits) {
    const std::uint32_t pending = frame.deferredMask & ~deferred::Posted;
    const bool posted = (frame.deferredMask & deferred::Posted) != 0;
    frame.deferredMask = LocalRequests(frame, bits) & ~deferred::Posted;
    RunDeferredUpdates(frame);
    // What was waiting before runs in the next posted pass.
    if (posted) frame.deferredMask |= deferred::Posted;
    MarkDeferredUpdate(frame, pending);
}

} // namespace ide
