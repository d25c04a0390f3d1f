// Where the frame's window core, its idle pass and its editor reach the debugger client.

#include "ide/debugger/debugger_client.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/host_sink.h"

#include "ovb/ide.h"

namespace ide {
namespace {

LRESULT ModuleCaptionMessage(EditorFrame& frame, WPARAM size, LPARAM buffer) {
    auto* text = reinterpret_cast<wchar_t*>(buffer);
    if (!text || size == 0) return 0;
    const WideString caption = ModuleCaption(frame, std::wstring_view(text, WideStrLenN(text, size)));
    WideStrCopyN(text, caption.Text(), size);
    return 0;
}

LRESULT ShowErrorMessage(EditorFrame& frame, WPARAM kind, LPARAM record) {
    if (frame.state.remote || !frame.link.unit) return 0;
    if (kind == 0) return ShowErrorRecord(frame, reinterpret_cast<const EXCEPINFO*>(record));
    if (kind == 1) return ShowExcepInfo(frame, reinterpret_cast<IDispatch*>(record));
    return 0;
}

} // namespace

bool HandleDebuggerMessage(EditorFrame& frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case FRM_REMOTEATTACH: result = RemoteAttach(frame, lParam); return true;
    case FRM_DEBUGGERTEXT: result = DebuggerText(frame, wParam, lParam); return true;
    case FRM_GETMODULECAPTION: result = ModuleCaptionMessage(frame, wParam, lParam); return true;
    case FRM_SHOWERROR: result = ShowErrorMessage(frame, wParam, lParam); return true;
    default: return HandleHostSinkMessage(frame, message, wParam, lParam, result);
    }
}

// The idle pass's steps of the debugger.
void RunImmediateLine(EditorFrame& frame) { ExecuteImmediateLine(frame); }
void RequestWatchValues(EditorFrame& frame) { RequestWatch(frame); }

void RequestLoadedModules(EditorFrame& frame) {
    if (HasFeature(frame, feature::FileCommands) && !HasFeature(frame, feature::HostSheets))
        SendAction(frame, L"?loaded", OwnActionId(frame));
}

void RequestEngineState(EditorFrame& frame) {
    const wchar_t* name = frame.sheets.current ? frame.sheets.current->name.Text() : L"";
    FormatAction(frame, L"?state", name, kEveryListener);
}

void RequestCallStack(EditorFrame& frame) { SendAction(frame, L"?stack 100", OwnActionId(frame)); }
void ShowPendingErrorReport(EditorFrame& frame) { ShowErrorReport(frame, true); }
void MarkRemoteModulesStale(EditorFrame& frame) { frame.debugger.rereadPending = true; }

// What the editor asks of the debugger.
void EditorFrame::sendAction(std::wstring_view action, std::wstring_view argument, int id, int id2, int id3) {
    // The editor's requests: a verb with an optional quoted name, the id and up to two numbers.
    const std::wstring name(argument);
    FormatAction(*this, action, argument.empty() ? nullptr : name.c_str(), id, id2, id3);
}

void EditorFrame::requestHoverValue(HWND, std::wstring_view expression) { RequestHoverValue(*this, expression); }

} // namespace ide
