// The EDIT-based panes of the debugger (Stack and Loaded) and the EDIT subclass a host may give panes of its own.
// A click or a key in the Stack pane chooses a call level, in the Loaded pane a module; Enter in an Immediate-style
// or Watch-style pane runs or watches its line in the next idle pass.

#include "ide/controls/wnd.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/string_ids.h"

#include "ovb/code_unit.h"

#include "ovb/ide.h"
#include "ovb/ide_windows.h"

namespace ide {
namespace {

// Window procedures for the edit panes. DebugWindowProc finds the frame through the pane's parent
// and the pane's role through its control id: Stack and Loaded act as lists to choose from,
// Immediate and Watch as places to enter lines. Messages not settled there end in PaneTail, which
// runs the edit emulation and notices when a selection appears or vanishes. Entered lines and
// changed selections are only marked in the frame, and the work follows in a later update.
// EditWindowProc is the same without the roles.
EditorFrame* FrameOfPane(HWND pane) { return EditorFrame::Of(GetParent(pane)); }

bool HasSelection(HWND pane) {
    // Takes the positions through pointers, since the return value of EM_GETSEL holds only 16 bits
    // for each.
    DWORD start = 0, end = 0;
    SendMessageW(pane, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start != end;
}

// The caret's line, counted from 0; the last line counts as the one before it.
int ChosenLine(HWND pane) {
    const int count = static_cast<int>(SendMessageW(pane, EM_GETLINECOUNT, 0, 0));
    int line = static_cast<int>(SendMessageW(pane, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0));
    if (line >= count - 1 && line > 0) line = count - 2;
    return line;
}

WideString LineText(HWND pane, int line) {
    // EM_LINELENGTH wants a character position and not a line number, so the line's start is
    // looked up first.
    const int start = static_cast<int>(SendMessageW(pane, EM_LINEINDEX, line, 0));
    const int length = static_cast<int>(SendMessageW(pane, EM_LINELENGTH, start, 0));
    std::wstring text(static_cast<std::size_t>(length) + 2, L'\0');
    // EM_GETLINE reads the buffer's size from its first character and adds no terminator, so the
    // size is stored there beforehand and the text is cut to the count returned.
    text[0] = static_cast<wchar_t>(length + 1);
    const int got = static_cast<int>(SendMessageW(pane, EM_GETLINE, line, reinterpret_cast<LPARAM>(text.data())));
    text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
    return WideString(std::move(text));
}

void CannotShowLine(EditorFrame& frame) {
    Wnd(frame.windows.frame)
        .MessageBoxRes(static_cast<UINT>(IdeString::CannotShowLine), nullptr, MB_OK | MB_ICONEXCLAMATION);
}

void ChooseStackLevel(EditorFrame& frame, HWND pane) {
    if (!frame.link.unit && !frame.state.remote) return;
    // A remote frame has no local engine to ask, so it goes by the state kept in the frame. Call
    // levels can be chosen only while execution is stopped.
    const bool stopped = frame.state.remote ? frame.remote.stopped : CU_IsStopped(frame.link.unit) != 0;
    if (!stopped) return;
    if (!HighlightStackLine(frame, ChosenLine(pane))) {
        ShowPane(frame, child::Stack, false);
        CannotShowLine(frame);
    }
}

void ChooseLoadedModule(EditorFrame& frame, HWND pane) {
    const int count = static_cast<int>(SendMessageW(pane, EM_GETLINECOUNT, 0, 0));
    const int line = ChosenLine(pane);
    const WideString text = LineText(pane, line);
    // An empty line in a pane of at most one line means that there is nothing to choose.
    if (text.IsEmpty() && count <= 1) {
        MessageBeep(0);
        return;
    }
    const int start = static_cast<int>(SendMessageW(pane, EM_LINEINDEX, line, 0));
    // Selects the whole line to mark the choice: a line of 8 characters starting at 20 is selected
    // from 20 to 28.
    SendMessageW(pane, EM_SETSEL, start, start + static_cast<int>(text.Length()));
    if (!ShowLoadedModule(frame, text.View())) CannotShowLine(frame);
}

// Enter in an Immediate-style or Watch-style pane: a new line after the last one, the caret on the entered line.
void EnterLine(EditorFrame& frame, HWND pane, int id) {
    const int count = TextAreaLineCount(pane);
    const int caret = TextAreaCaretLine(pane);
    // Only Enter on the last line needs a new line below it; entering an earlier line again leaves
    // the text as it is.
    if (caret >= count) {
        TextAreaSetSel(pane, kTextEnd, kTextEnd, ScrollMode::None);
        TextAreaReplaceSel(pane, L"\r\n", ScrollMode::None);
    }
    // Appending moved the caret to the end, so it is put back to the start of the entered line.
    TextAreaSetCaret(pane, caret, 0, ScrollMode::None);
    MarkDeferredUpdate(frame, id == child::Watch ? deferred::WatchValues : deferred::ImmediateLine);
}

// HasSelection sends EM_GETSEL to the same pane, so comparing around that message would call
// PaneTail again without end. The other messages listed are queries too and change no selection.
bool ComparesSelection(UINT message) {
    return message != EM_GETSEL && message != EM_LINEFROMCHAR && message != tam::GetSel && message != tam::HasSel;
}

// The end of both pane procedures.
LRESULT PaneTail(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    // Windows uses the low four bits of the command itself, hence the mask. The menu key is posted
    // to the top-level window, which owns the menu.
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU) {
        PostMessageW(Wnd(pane).GetTopLevel(), message, wParam, lParam);
        return 0;
    }
    if (IsRightOrMiddleButtonMessage(message)) return 0;
    const bool compare = IsWindowVisible(pane) && ComparesSelection(message);
    // Only the change between some and no selection counts; growing from 3 to 5 characters marks
    // nothing.
    const bool before = compare && HasSelection(pane);
    const LRESULT result = EditEmulationProc(pane, message, wParam, lParam);
    // Handling the message may have destroyed the pane, so the window is checked and the frame
    // looked up afresh.
    if (compare && IsWindow(pane) && HasSelection(pane) != before)
        if (EditorFrame* frame = FrameOfPane(pane)) MarkDeferredUpdate(*frame, deferred::CommandStates);
    return result;
}

} // namespace
} // namespace ide

using namespace ide;

LRESULT CALLBACK DebugWindowProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT forwarded = 0;
    if (Wnd(pane).PreDispatchInput(message, wParam, lParam, forwarded)) return forwarded;
    // Null when the parent is not a frame; the pane then behaves as a plain edit control.
    EditorFrame* frame = FrameOfPane(pane);
    const int id = GetDlgCtrlID(pane);
    const bool listPane = id == child::Stack || id == child::Loaded;
    if (frame && listPane) {
        // A double click would select a word and a paste would change the list, so neither reaches
        // the control.
        if (message == WM_LBUTTONDBLCLK || message == WM_PASTE) return 0;
        if (message == WM_CHAR || message == WM_LBUTTONDOWN || message == WM_LBUTTONUP) {
            // The control handles the click or key first, so that the caret is already on the new
            // line when ChosenLine reads it.
            const LRESULT result = PaneTail(pane, message, wParam, lParam);
            if (id == child::Stack)
                ChooseStackLevel(*frame, pane);
            else
                ChooseLoadedModule(*frame, pane);
            return result;
        }
    } else if (frame && (id == child::Immediate || id == child::Watch)) {
        // Enter never reaches the edit control, which would break the line at the caret.
        if (message == WM_CHAR && (wParam == L'\r' || wParam == L'\n')) {
            EnterLine(*frame, pane, id);
            return 0;
        }
        if (message == WM_PASTE && id == child::Watch) {
            // The paste must be done before the values are marked for evaluation, and the result
            // of the control is still returned.
            const LRESULT result = PaneTail(pane, message, wParam, lParam);
            MarkDeferredUpdate(*frame, deferred::WatchValues);
            return result;
        }
    }
    return PaneTail(pane, message, wParam, lParam);
}

LRESULT CALLBACK EditWindowProc(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT forwarded = 0;
    // Input is offered for preprocessing before the pane sees it; if it is taken there, that
    // answer is final.
    if (Wnd(pane).PreDispatchInput(message, wParam, lParam, forwarded)) return forwarded;
    return PaneTail(pane, message, wParam, lParam);
}
