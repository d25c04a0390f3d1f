// The debugger's commands: each becomes one action text about the current code sheet.

#include "ide/debugger/debugger_client.h"
#include "ide/debugger/sheet_walk.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"

#include "ovb/code_unit.h"

namespace ide {
namespace {

const wchar_t* SheetName(const EditorFrame& frame) {
    return frame.sheets.current ? frame.sheets.current->name.Text() : L"";
}

int CaretLine(const EditorFrame& frame) { return frame.windows.editor ? TextAreaCaretLine(frame.windows.editor) : 0; }

bool EventModuleLoaded(EditorFrame& frame) { return IsEventModeLoaded(frame); }

struct DebuggerCommandRow {
    Command id;
    void (*handler)(EditorFrame& frame);
};

constexpr DebuggerCommandRow kCommands[] = {
    {Command::StartResume, CmdStartResume},
    {Command::Pause, CmdPause},
    {Command::End, CmdEnd},
    {Command::StepInto, CmdStepInto},
    {Command::StepOver, CmdStepOver},
    {Command::StepOut, CmdStepOut},
    {Command::StepTo, CmdStepTo},
    {Command::ToggleBreak, CmdToggleBreak},
    {Command::ClearAllBreaks, CmdClearAllBreaks},
    {Command::EvaluateExpression, CmdQuickWatch},
    {Command::SetCurrentStatement, CmdSetNextStatement},
    {Command::ShowCurrentStatement, [](EditorFrame& frame) { HighlightStackLine(frame, 0); }},
};

} // namespace

void CmdStartResume(EditorFrame& frame) { FormatAction(frame, L"run", SheetName(frame), kEveryListener); }
void CmdPause(EditorFrame& frame) { FormatAction(frame, L"pause", nullptr, kEveryListener); }

void CmdEnd(EditorFrame& frame) {
    if (!(IsIdle(frame) && !EventModuleLoaded(frame)))
        for (Sheet* sheet : CodeSheets(frame)) ClearSheetFresh(*sheet);
    FormatAction(frame, L"end", SheetName(frame), kEveryListener);
}

void CmdStepInto(EditorFrame& frame) { FormatAction(frame, L"into", SheetName(frame), kEveryListener); }
void CmdStepOver(EditorFrame& frame) { FormatAction(frame, L"over", SheetName(frame), kEveryListener); }
void CmdStepOut(EditorFrame& frame) { FormatAction(frame, L"out", SheetName(frame), kEveryListener); }
void CmdStepTo(EditorFrame& frame) { FormatAction(frame, L"to", SheetName(frame), 1, CaretLine(frame)); }

void CmdToggleBreak(EditorFrame& frame) {
    if (!frame.sheets.current) return;
    SendBreak(frame, frame.sheets.current->name, CaretLine(frame), 0);
}

void CmdClearAllBreaks(EditorFrame& frame) { FormatAction(frame, L"clearall", nullptr, kEveryListener); }

void CmdSetNextStatement(EditorFrame& frame) {
    Sheet* sheet = frame.sheets.current;
    if (!sheet) return;
    const int line = CaretLine(frame) + SheetFirstLine(*sheet);
    FormatAction(frame, L"jump", sheet->name.Text(), kEveryListener, line, CurrentStackLevel(frame));
    ClearErrorState(frame);
    MarkDeferredUpdate(frame, deferred::AskState | deferred::AskStack | deferred::RemoteModules);
}

void SendBreak(EditorFrame& frame, const WideString& sheetName, int line, int state) {
    if (state == 0 && line != 0) {
        Sheet* sheet = OpenSheetNamed(frame, sheetName.View());
        if (sheet && SheetHasBreakpoint(*sheet, line)) {
            FormatAction(frame, L"break", sheetName.Text(), kEveryListener, line);
            return;
        }
        state = 1;
    }
    FormatAction(frame, L"break", sheetName.Text(), kEveryListener, line, state);
}

void RequestBreakAtLine(EditorFrame& frame, const WideString& sheetName, int line) {
    if (frame.state.remote) {
        SendBreak(frame, sheetName, line, 1);
        return;
    }
    // A module the engine has not loaded keeps its marks in its sheet until the next load sends them.
    Sheet* sheet = OpenSheetNamed(frame, sheetName.View());
    const bool loaded = frame.link.unit && CU_IsMacroW(frame.link.unit, sheetName.Text());
    const bool done = !loaded || CU_ToggleBreakW(frame.link.unit, sheetName.Text(), line);
    if (done && sheet) SetSheetBreakpoint(*sheet, line, 1);
}

bool RunDebuggerCommand(EditorFrame& frame, int id) {
    for (const DebuggerCommandRow& row : kCommands) {
        if (static_cast<int>(row.id) != id) continue;
        row.handler(frame);
        return true;
    }
    return false;
}

} // namespace ide
