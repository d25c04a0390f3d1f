#include "ide/frame/frame_state.h"

#include "ide/editor/sheet.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"

#include "ovb/code_unit.h"

#include <string>

namespace ide {
namespace {

constexpr int kRemoteActionId = -2;
constexpr int kLocalActionId = -3;

template <bool RemoteMirror::* Mirror> bool EngineState(const EditorFrame& frame, int (*query)(_CodeUnit*)) {
    if (frame.state.remote) return frame.remote.*Mirror;
    return frame.link.unit && query(frame.link.unit) != 0;
}

} // namespace

bool IsDesignMode(const EditorFrame& f) { return EngineState<&RemoteMirror::designMode>(f, CU_DesignMode); }
bool IsDesignModeVisible(const EditorFrame& f) {
    return EngineState<&RemoteMirror::designModeVisible>(f, CU_DesignModeVisible);
}
bool IsEventMode(const EditorFrame& f) { return EngineState<&RemoteMirror::eventMode>(f, CU_EventMode); }
bool IsEventModeLoaded(const EditorFrame& f) {
    return EngineState<&RemoteMirror::eventModeLoaded>(f, CU_EventModeLoaded);
}
bool IsPaused(const EditorFrame& f) { return EngineState<&RemoteMirror::paused>(f, CU_Paused); }
bool IsRunning(const EditorFrame& f) { return EngineState<&RemoteMirror::running>(f, CU_Running); }
bool IsStopped(const EditorFrame& f) { return EngineState<&RemoteMirror::stopped>(f, CU_IsStopped); }

bool IsIdle(const EditorFrame& f) {
    if (!f.link.unit && !f.state.remote) return !IsEventModeLoaded(f);
    return EngineState<&RemoteMirror::idle>(f, CU_IsIdle) && !IsEventModeLoaded(f);
}

bool IsModuleActive(const EditorFrame& f) {
    if (f.state.remote) return f.remote.moduleActive;
    return f.link.unit && f.sheets.current && CU_IsMacroActiveW(f.link.unit, f.sheets.current->name.Text()) != 0;
}

int StackDepth(const EditorFrame& f) {
    if (f.state.remote) return f.remote.depth;
    return f.link.unit ? CU_StackDepth(f.link.unit) : 0;
}

int OwnActionId(const EditorFrame& f) { return f.state.remote ? kRemoteActionId : kLocalActionId; }

void SetStackPaneText(EditorFrame& frame, std::wstring_view text) {
    frame.state.stackLevel = 0;
    frame.deferredMask &= ~deferred::StackPane;
    const std::wstring copy(text);
    if (HWND stack = GetDlgItem(frame.windows.frame, child::Stack))
        SendMessageW(stack, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
    ShowStatusMessage(frame, text, false);
}

} // namespace ide
