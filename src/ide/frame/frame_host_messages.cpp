// The frame messages about the host's objects: its sink and callbacks, an extension object, evaluation through
// the frame, and the debugger link to another frame.

#include "ide/frame/frame_message_handlers.h"

#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_state.h"
#include "ide/frame/frame_window.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

namespace ide::frame_message {

LRESULT SetSink(EditorFrame& f, WPARAM, LPARAM l) {
    SetHostSink(f, reinterpret_cast<IDispatch*>(l));
    return 0;
}

LRESULT SetExtension(EditorFrame& f, WPARAM, LPARAM l) {
    return SetHostExtension(f, reinterpret_cast<IDispatch*>(l)) ? 0 : 1;
}

LRESULT Evaluate(EditorFrame& f, WPARAM w, LPARAM l) {
    if (l == -1) {
        if (!Local(f)) return 0;
        return reinterpret_cast<LRESULT>(
            CU_EvaluateObjectW(f.link.unit, f.settings.evaluationName.Text(), CurrentStackLevel(f)));
    }
    return TextOut(f, EvaluationText(f, w == 0 || l == 0).View(), w, l);
}

// "*status*" and "*project*" are the frame's own names; any other is the engine's.
LRESULT SetEvalValue(EditorFrame& f, WPARAM, LPARAM l) {
    if (!Local(f)) return 0;
    const WideString text = TextIn(f, l);
    const WideString& name = f.settings.evaluationName;
    if (name.CompareNoCase(L"*status*") == 0) {
        ShowStatusMessage(f, text.View(), false);
    } else if (name.CompareNoCase(L"*project*") == 0) {
        SetFeatureFlags(f, feature::HostSheets, text.ToInt() != 0 ? feature::HostSheets : 0);
    } else {
        CU_EvaluatePutW(f.link.unit, name.Text(), 0, text.Text());
        if (IsIdle(f)) MarkDeferredUpdate(f, deferred::WatchValues);
    }
    return 0;
}

LRESULT RemoteAttach(EditorFrame& f, WPARAM w, LPARAM l) { return OnRemoteAttach(f, w, l); }

LRESULT DebuggerText(EditorFrame& f, WPARAM w, LPARAM l) { return OnDebuggerText(f, w, l); }

} // namespace ide::frame_message
