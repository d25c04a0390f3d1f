// What each reply verb does to the frame: the mirror of the engine's state, the sheets' marks, the four panes and
// the status text. Most window work is marked for the idle pass.

#include "ide/debugger/reply_table.h"

#include "ide/controls/toolbar.h"

#include "ide/debugger/debugger_client.h"
#include "ide/debugger/sheet_walk.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"
#include "ide/string_ids.h"

#include "ovb/code_unit.h"

#include <iterator>

namespace ide {
namespace {

constexpr std::uint16_t kDesignModeButton = static_cast<std::uint16_t>(-364);
constexpr std::uint32_t kStateStackReread = deferred::AskState | deferred::AskStack | deferred::RemoteModules;

void ShowRunning(EditorFrame& frame) { SetStackPaneText(frame, ResourceText(IdeString::Running).View()); }

bool ImmediateVisible(const EditorFrame& frame) {
    HWND pane = Child(frame, child::Immediate);
    return pane && IsWindowVisible(pane);
}

// Puts an evaluation's answer in place of the selection, which is the line after the question, and the caret at the
// start of the line two below the question, made when the answer ended the text.
void InsertAnswer(EditorFrame& frame, const WideString& text) {
    HWND pane = Child(frame, child::Immediate);
    const int answerLine = TextAreaGetSelLines(pane).first;
    TextAreaReplaceSel(pane, text.Text(), ScrollMode::Minimal);
    if (TextAreaLineCount(pane) <= answerLine) {
        TextAreaSetSel(pane, kTextEnd, kTextEnd, ScrollMode::None);
        TextAreaReplaceSel(pane, L"\r\n", ScrollMode::None);
    }
    TextAreaSetCaret(pane, answerLine + 1, 0, ScrollMode::Minimal);
    MarkDeferredUpdate(frame, deferred::WatchValues);
}

WideString AnswerOrError(EditorFrame& frame, std::wstring_view fields) {
    const WideString desc = GetReplyField(fields, L"Desc");
    if (desc.IsEmpty()) return GetReplyField(fields, L"Value");
    ShowStatusMessage(frame, desc.View(), true);
    return ResourceText(IdeString::EvaluationError);
}

void ReplyAttach(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    frame.remote.designModeVisible = GetReplyFieldBool(fields, L"DesignModeVisible");
    frame.remote.eventMode = GetReplyFieldBool(fields, L"EventMode");
    frame.debugger.hoverEvaluation = GetReplyFieldBool(fields, L"HoverEvaluation");
    if (frame.debugger.attachPending) {
        frame.debugger.attachPending = false;
        frame.state.awaitingAttachReply = false;
        CloseAllSheetsAsking(frame, 0, true);
        ShowSheetNumber(frame, 1);
        if (Sheet* sheet = frame.sheets.current) {
            frame.remote.pendingRead = L"'reading from remote...";
            OpenModuleInSheet(frame, sheet->name.View(), false, sheet);
            frame.remote.pendingRead = L"";
            FormatAction(frame, L"?read", sheet->name.Text(), OwnActionId(frame));
            FormatAction(frame, L"?breaks", sheet->name.Text(), OwnActionId(frame));
        }
    }
    MarkDeferredUpdate(frame, kStateStackReread | deferred::WatchValues | deferred::LoadedList);
}

void ReplyBreak(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields) {
    Sheet* sheet = OpenSheetNamed(frame, SplitQuotedArgument(arguments).View());
    if (!sheet) return;
    const int line = GetReplyFieldInt(fields, L"LineNum");
    const int onOff = GetReplyFieldInt(fields, L"OnOff");
    // The engine answers 1 for a mark set, -1 for one cleared and 0 for a line without a statement. A sheet whose
    // module is not loaded keeps its marks itself, and there 0 toggles: that is how a mark is set before a run.
    if (line == 0) {
        SetSheetBreakpoint(*sheet, 0, 0);
    } else if (onOff > 0) {
        SetSheetBreakpoint(*sheet, line, 1);
    } else if (onOff < 0) {
        SetSheetBreakpoint(*sheet, line, -1);
    } else if (!IsModuleLoaded(frame, sheet)) {
        SetSheetBreakpoint(*sheet, line, 0);
    }
}

void ReplyBreaks(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields) {
    const WideString name = SplitQuotedArgument(arguments);
    if (!name.IsEmpty()) {
        Sheet* sheet = OpenSheetNamed(frame, name.View());
        if (!sheet) return;
        ClearSheetBreakpoints(*sheet);
    } else {
        for (Sheet* sheet : CodeSheets(frame)) ClearSheetBreakpoints(*sheet);
    }
    std::size_t start = 0;
    for (std::size_t end; (end = fields.find(kLineBreak, start)) != std::wstring_view::npos;
         start = end + kLineBreak.size()) {
        const std::wstring_view line = fields.substr(start, end - start);
        const std::size_t bar = line.find(L'|');
        Sheet* sheet = OpenSheetNamed(frame, line.substr(0, bar));
        if (!sheet || bar == std::wstring_view::npos) continue;
        for (std::size_t at = bar; at != std::wstring_view::npos; at = line.find(L'|', at + 1)) {
            if (at + 1 >= line.size() || !std::iswdigit(line[at + 1])) continue;
            const int number = WideString(line.substr(at + 1)).ToInt();
            SetSheetBreakpoint(*sheet, number - SheetFirstLine(*sheet), 1);
        }
    }
}

void ReplyCallOrLet(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    const WideString desc = GetReplyField(fields, L"Desc");
    if (!desc.IsEmpty()) ShowStatusMessage(frame, desc.View(), true);
}

void ReplyChanged(EditorFrame& frame, std::wstring_view arguments, std::wstring_view) {
    if (!frame.state.remote) return;
    Sheet* sheet = OpenSheetNamed(frame, SplitQuotedArgument(arguments).View());
    if (!sheet) return;
    FormatAction(frame, L"?read", sheet->name.Text(), OwnActionId(frame));
    FormatAction(frame, L"?breaks", sheet->name.Text(), OwnActionId(frame));
}

void ReplyGet(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    const WideString text = AnswerOrError(frame, fields);
    if (ImmediateVisible(frame))
        InsertAnswer(frame, text);
    else
        FrameMessageBox(frame, text.View(), MB_OK);
}

void ReplyGetHover(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    if (!GetReplyField(fields, L"Desc").IsEmpty()) return;
    if (frame.sheets.current && frame.sheets.current->view) ShowHoverTip(frame, GetReplyField(fields, L"Value").View());
}

void ReplyGetQuick(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    std::wstring text = GetReplyField(fields, L"Expr").Str();
    text += L" -> ";
    text += AnswerOrError(frame, fields).View();
    if (ImmediateVisible(frame)) {
        ShowPane(frame, child::Immediate, false);
        InsertAnswer(frame, WideString(std::move(text)));
    } else {
        FrameMessageBox(frame, text, MB_OK);
    }
}

void ReplyLoaded(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    std::vector<std::wstring> names;
    if (frame.state.remote) {
        if (!frame.remote.captions) frame.remote.captions = new StringMap;
        std::size_t start = 0;
        for (std::size_t end; (end = fields.find(kLineBreak, start)) != std::wstring_view::npos;
             start = end + kLineBreak.size()) {
            const std::wstring_view line = fields.substr(start, end - start);
            const std::size_t bar = line.find(L'|');
            const std::wstring_view name = line.substr(0, bar);
            if (name.empty()) break;
            if (bar != std::wstring_view::npos) frame.remote.captions->Set(name, line.substr(bar + 1));
            names.emplace_back(name);
        }
    } else if (frame.link.unit) {
        for (short index = 0;; ++index) {
            const Bstr name = Bstr::adopt(CU_LoadedMacroNameW(frame.link.unit, index));
            if (name.view().empty()) break;
            names.emplace_back(name.view());
        }
    }
    std::wstring pane;
    frame.debugger.loadedNames.clear();
    for (const std::wstring& name : names) {
        if (IsHiddenModule(name)) continue;
        pane += ModuleCaption(frame, name).View();
        pane += kLineBreak;
        frame.debugger.loadedNames += name;
        frame.debugger.loadedNames += L'\r';
    }
    if (HWND loaded = Child(frame, child::Loaded)) {
        SendMessageW(loaded, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(pane.c_str()));
        TextAreaSetCaret(loaded, 1, 0, ScrollMode::Minimal);
    }
}

void ReplyDebugClear(EditorFrame& frame, std::wstring_view, std::wstring_view) { ClearImmediatePane(frame); }

void ReplyDebugPrint(EditorFrame& frame, std::wstring_view, std::wstring_view fields) { OnDebugPrint(frame, fields); }

void ReplyErrors(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    if (!frame.state.remote) {
        ShowErrorReport(frame, true);
        return;
    }
    frame.remote.errorFields = WideString(fields);
    if (!frame.remote.captions) frame.remote.captions = new StringMap;
    frame.remote.captions->Set(ErrorMacroName(frame).View(), GetReplyField(fields, L"MacroCaption").View());
    MarkDeferredUpdate(frame, deferred::RemoteErrorReport);
}

void ReplyErrorThrown(EditorFrame& frame, std::wstring_view, std::wstring_view) { ClearErrorState(frame); }

void ReplyNothing(EditorFrame&, std::wstring_view, std::wstring_view) {}

void ReplyPrototypeChange(EditorFrame& frame, std::wstring_view, std::wstring_view) {
    MarkDeferredUpdate(frame, deferred::BothLists);
}

void ReplyShowForm(EditorFrame& frame, std::wstring_view, std::wstring_view) { BringToFront(frame, true); }

void ReplyStack(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    frame.remote.stackText = WideString(std::wstring(kLineBreak) + std::wstring(fields));
    MarkDeferredUpdate(frame, deferred::StackPane);
}

void ReplyState(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    RemoteMirror& m = frame.remote;
    m.active = GetReplyFieldBool(fields, L"IsActive");
    m.idle = GetReplyFieldBool(fields, L"IsIdle");
    m.stopped = GetReplyFieldBool(fields, L"IsStopped");
    m.designMode = GetReplyFieldBool(fields, L"DesignMode");
    m.designModeVisible = GetReplyFieldBool(fields, L"DesignModeVisible");
    m.eventMode = GetReplyFieldBool(fields, L"EventMode");
    m.eventModeLoaded = GetReplyFieldBool(fields, L"EventModeLoaded");
    m.moduleActive = GetReplyFieldBool(fields, L"MacroActive");
    m.moduleLoaded = GetReplyFieldBool(fields, L"MacroLoaded");
    m.paused = GetReplyFieldBool(fields, L"Paused");
    m.running = GetReplyFieldBool(fields, L"Running");
    m.depth = static_cast<std::uint16_t>(GetReplyFieldInt(fields, L"Depth"));
    MarkDeferredUpdate(frame, deferred::CommandStates);
}

void ReplyWatch(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    HWND pane = Child(frame, child::Watch);
    if (!pane) return;
    const int line = TextAreaCaretLine(pane);
    const std::wstring text(fields);
    SendMessageW(pane, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    TextAreaSetCaret(pane, line + 1, 0, ScrollMode::Minimal);
}

void ReplyQueued(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields) {
    ReleaseQueuedReplies(frame, arguments, fields);
}

constexpr ReplyRow kReplyTable[] = {
    {L"!attach", ReplyAttach},
    {L"!break", ReplyBreak},
    {L"!breaks", ReplyBreaks},
    {L"!call", ReplyCallOrLet},
    {L"!changed", ReplyChanged},
    {L"!get", ReplyGet},
    {L"!geth", ReplyGetHover},
    {L"!getq", ReplyGetQuick},
    {L"!let", ReplyCallOrLet},
    {L"!loaded", ReplyLoaded},
    {L"!notify_begin", ReplyNotifyBegin},
    {L"!notify_debugclear", ReplyDebugClear},
    {L"!notify_debugprint", ReplyDebugPrint},
    {L"!notify_end", ReplyNotifyEnd},
    {L"!notify_errorlog", ReplyNothing},
    {L"!notify_errors", ReplyErrors},
    {L"!notify_errorthrown", ReplyErrorThrown},
    {L"!notify_eventmodechanged", ReplyNotifyEventModeChanged},
    {L"!notify_halted", ReplyNothing},
    {L"!notify_handleerror", ReplyNothing},
    {L"!notify_macrobegin", ReplyNotifyMacroBegin},
    {L"!notify_macroend", ReplyNotifyMacroEnd},
    {L"!notify_pause", ReplyNotifyPause},
    {L"!notify_prototypechange", ReplyPrototypeChange},
    {L"!notify_resume", ReplyNotifyResume},
    {L"!notify_showform", ReplyShowForm},
    {L"!opendialog", ReplyOpenDialog},
    {L"!prototypes", ReplyNothing},
    {L"!queued", ReplyQueued},
    {L"!read", ReplyRead},
    {L"!stack", ReplyStack},
    {L"!state", ReplyState},
    {L"!watch", ReplyWatch},
    {nullptr, nullptr},
};

} // namespace

ReplyHandler FindReplyHandler(std::wstring_view verb) {
    for (const ReplyRow* row = kReplyTable; row->verb; ++row) {
        const std::wstring_view name(row->verb);
        if (name.size() == verb.size() && _wcsnicmp(name.data(), verb.data(), name.size()) == 0) return row->handler;
    }
    return nullptr;
}

void ReplyNotifyBegin(EditorFrame& frame, std::wstring_view arguments, std::wstring_view fields) {
    if (frame.sheets.current) ClearSheetFresh(*frame.sheets.current);
    frame.remote.stackText = L"";
    ShowRunning(frame);
    ClearErrorState(frame);
    ReplyNotifyEnd(frame, arguments, fields);
}

void ReplyNotifyEnd(EditorFrame& frame, std::wstring_view, std::wstring_view) {
    MarkDeferredUpdate(frame, kStateStackReread);
    if (frame.debugger.trace) {
        InsertImmediateText(frame, L"TRACE OFF\r\n");
        frame.debugger.trace = false;
    }
    if (frame.state.stackLevel != kNoStackLevel) ShowStatusText(frame, static_cast<int>(IdeString::Idle), false);
    if (HWND stack = Child(frame, child::Stack)) SendMessageW(stack, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    for (Sheet* sheet : CodeSheets(frame)) ClearSheetStatementMark(*sheet);
    ShowExecutionLine(frame, 0);
}

void ReplyNotifyPause(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    frame.remote.stackText = WideString(std::wstring(kLineBreak) + std::wstring(fields));
    MarkDeferredUpdate(frame, kStateStackReread | deferred::WatchValues);
    if (frame.state.stackLevel != kNoStackLevel) ShowStatusText(frame, static_cast<int>(IdeString::Paused), false);
}

void ReplyNotifyResume(EditorFrame& frame, std::wstring_view, std::wstring_view) {
    frame.remote.stackText = L"";
    ShowRunning(frame);
    ClearErrorState(frame);
    for (Sheet* sheet : CodeSheets(frame)) ClearSheetStatementMark(*sheet);
    ShowExecutionLine(frame, 0);
    MarkDeferredUpdate(frame, deferred::AskState);
}

void ReplyNotifyMacroBegin(EditorFrame& frame, std::wstring_view arguments, std::wstring_view) {
    const WideString name = SplitQuotedArgument(arguments);
    const std::wstring entry = L"\"" + name.Str() + L"\"\r";
    if (frame.insight.runningModules.View().find(entry) == std::wstring_view::npos) {
        frame.insight.runningModules = WideString(frame.insight.runningModules.Str() + entry);
        DropMacroKeywords(frame);
    }
    CheckBreaksAfterLoad(frame);
    if (Sheet* sheet = OpenSheetNamed(frame, name.View())) CommitSheetLine(*sheet);
    MarkDeferredUpdate(frame, deferred::LoadedList);
}

void ReplyNotifyMacroEnd(EditorFrame& frame, std::wstring_view arguments, std::wstring_view) {
    frame.remote.stackText = L"";
    ModuleEnded(frame, SplitQuotedArgument(arguments).View());
    MarkDeferredUpdate(frame, deferred::LoadedList);
}

void ReplyNotifyEventModeChanged(EditorFrame& frame, std::wstring_view, std::wstring_view fields) {
    if (frame.state.remote) {
        frame.remote.designModeVisible = GetReplyFieldBool(fields, L"DesignModeVisible");
        frame.remote.eventMode = GetReplyFieldBool(fields, L"EventMode");
    }
    CloseAllSheetsAsking(frame, 1, true);
    if (HWND toolbar = Child(frame, child::Toolbar))
        SendMessageW(toolbar, static_cast<UINT>(ToolbarMessageId::Show), static_cast<WPARAM>(kDesignModeButton),
                     IsDesignModeVisible(frame));
    if (IsTopLevel(frame)) ReloadMenuBar(frame);
    MarkDeferredUpdate(frame, deferred::AskState);
}

} // namespace ide
