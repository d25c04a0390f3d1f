// Where the frame's idle pass and its editor reach the debugger client.

#include "ide/debugger/debugger_client.h"
#include "ide/debugger/sheet_walk.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"

namespace ide {

void RequestLoadedList(EditorFrame& frame) {
    if (!TakeDeferred(frame, deferred::LoadedList)) return;
    HWND loaded = Child(frame, child::Loaded);
    if (!HasFeature(frame, feature::FileCommands) || HasFeature(frame, feature::HostSheets)) return;
    if (loaded && IsWindowVisible(loaded)) SendAction(frame, L"?loaded", OwnActionId(frame));
}

// In local mode the first, second and fourth bits never stay set: marking turns them into the frame's own reads.
void RequestDebuggerState(EditorFrame& frame) {
    if (TakeDeferred(frame, deferred::AskState)) {
        const wchar_t* name = frame.sheets.current ? frame.sheets.current->name.Text() : L"";
        FormatAction(frame, L"?state", name, kEveryListener);
    }
    if (TakeDeferred(frame, deferred::AskStack)) SendAction(frame, L"?stack 100", OwnActionId(frame));
    if (TakeDeferred(frame, deferred::RemoteErrorReport)) ShowErrorReport(frame, true);
    if (TakeDeferred(frame, deferred::RemoteModules)) frame.debugger.rereadPending = true;
}

// What the editor asks of the debugger: a verb with an optional quoted name, its id and up to two numbers.
void EditorFrame::sendAction(std::wstring_view action, std::wstring_view argument, int id, int first, int second) {
    const std::wstring name(argument);
    FormatAction(*this, action, argument.empty() ? nullptr : name.c_str(), id, first, second);
}

void EditorFrame::requestHoverValue(HWND, std::wstring_view expression) { RequestHoverValue(*this, expression); }

} // namespace ide
