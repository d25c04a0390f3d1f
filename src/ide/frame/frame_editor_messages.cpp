// The frame messages about the code editor: the selection, the caret and the text, clicks and the split, and the
// answers of a frame that a host treats as an edit control.

#include "ide/frame/frame_message_handlers.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/frame_parts.h"
#include "ide/frame/frame_window.h"
#include "ide/frame/sheet_manager.h"

#include <algorithm>

namespace ide::frame_message {
namespace {

// The code editor.
HWND Editor(EditorFrame& f) { return f.windows.editor; }

// The editor's read-only state follows the engine in the idle pass; a host's edit right after a run or a syntax
// check must see the state as it is now.
bool EditorRefusesEdits(EditorFrame& f) {
    SetEditorReadOnly(f, f.state.readOnly);
    return TextAreaIsReadOnly(Editor(f));
}

} // namespace

LRESULT GetSelLength(EditorFrame& f, WPARAM, LPARAM) {
    const auto [anchor, caret] = TextAreaGetSel(Editor(f));
    return anchor > caret ? anchor - caret : caret - anchor;
}

LRESULT SelectChars(EditorFrame& f, WPARAM, LPARAM l) {
    const auto [anchor, caret] = TextAreaGetSel(Editor(f));
    const Position start = std::min(anchor, caret);
    TextAreaSetSel(Editor(f), start, start + static_cast<Position>(l), ScrollMode::Minimal);
    return 0;
}

LRESULT GetSelStart(EditorFrame& f, WPARAM, LPARAM) {
    const auto [anchor, caret] = TextAreaGetSel(Editor(f));
    return std::min(anchor, caret);
}

LRESULT SetCaretPos(EditorFrame& f, WPARAM, LPARAM l) {
    TextAreaSetSel(Editor(f), static_cast<Position>(l), static_cast<Position>(l), ScrollMode::Minimal);
    return 0;
}

LRESULT GetSelText(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, TextAreaGetSelText(Editor(f)).View(), w, l);
}

LRESULT ReplaceSel(EditorFrame& f, WPARAM, LPARAM l) {
    if (EditorRefusesEdits(f)) return 1;
    TextAreaReplaceSel(Editor(f), TextIn(f, l).Text(), ScrollMode::Minimal);
    return 0;
}

LRESULT LineIndex(EditorFrame& f, WPARAM, LPARAM l) { return SendMessageW(Editor(f), EM_LINEINDEX, l, 0); }

LRESULT LineOfChar(EditorFrame& f, WPARAM, LPARAM l) { return SendMessageW(Editor(f), EM_LINEFROMCHAR, l, 0) + 1; }

LRESULT GetEditorText(EditorFrame& f, WPARAM w, LPARAM l) {
    return TextOut(f, TextAreaGetText(Editor(f)).View(), w, l);
}

LRESULT SetEditorText(EditorFrame& f, WPARAM, LPARAM l) {
    if (EditorRefusesEdits(f)) return 1;
    SendMessageW(Editor(f), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(TextIn(f, l).Text()));
    return 0;
}

LRESULT ClickAt(EditorFrame& f, WPARAM w, LPARAM l) {
    POINT point{static_cast<int>(w), static_cast<int>(l)};
    for (HWND view : {f.windows.editor, Child(f, child::Immediate)}) {
        if (!view || !IsWindowVisible(view)) continue;
        RECT rect = Wnd(view).GetWindowRect();
        Wnd(f.windows.frame).ScreenToClient(rect);
        if (!PtInRect(&rect, point)) continue;
        POINT inView = point;
        MapWindowPoints(f.windows.frame, view, &inView, 1);
        SendMessageW(view, tam::ClickAt, static_cast<WPARAM>(inView.x), inView.y);
        return 0;
    }
    if (InSplitterBand(f, point)) {
        f.layout.dragStart = point.y;
        SetCapture(f.windows.frame);
        DragPaneSplit(f, point.y, false);
    }
    return 0;
}

LRESULT BeginSplitDragMessage(EditorFrame& f, WPARAM w, LPARAM) {
    BeginSplitDrag(f, static_cast<int>(w));
    return 0;
}

LRESULT Idle(EditorFrame& f, WPARAM, LPARAM) {
    RunDeferredUpdates(f);
    return 0;
}

// Answers for hosts that treat the frame as an edit control.
LRESULT GetModify(EditorFrame& f, WPARAM, LPARAM) {
    Sheet* sheet = ide::SelectedSheet(f, true);
    return Flag(sheet && sheet->modified);
}

// A sheet the host marks as changed asks the host for its object-module header at the next read of it.
LRESULT SetModify(EditorFrame& f, WPARAM w, LPARAM) {
    Sheet* sheet = ide::SelectedSheet(f, true);
    if (!sheet) return 0;
    SetSheetModified(*sheet, w != 0);
    if (w) sheet->headerRefreshRequested = true;
    return 0;
}

LRESULT SetHandle(EditorFrame& f, WPARAM w, LPARAM) {
    auto memory = reinterpret_cast<HLOCAL>(w);
    if (f.windows.handleText && f.windows.handleText != memory) LocalFree(f.windows.handleText);
    f.windows.handleText = memory;
    if (!memory || !f.sheets.current) return 0;
    const void* text = LocalLock(memory);
    const WideString module = Wnd::TextFromBuffer(f.state.unicode, text);
    LocalUnlock(memory);
    LoadSheetText(f, false, {}, module.View(), f.sheets.current);
    return 0;
}

LRESULT GetHandle(EditorFrame& f, WPARAM, LPARAM) {
    const WideString text = f.sheets.current ? GetSheetText(*f.sheets.current) : WideString();
    HLOCAL memory;
    if (f.state.unicode) {
        memory = LocalAlloc(LMEM_MOVEABLE, (text.Length() + 1) * sizeof(wchar_t));
        if (memory) {
            std::copy_n(text.Text(), text.Length() + 1, static_cast<wchar_t*>(LocalLock(memory)));
            LocalUnlock(memory);
        }
    } else {
        const int bytes = WideCharToMultiByte(CP_ACP, 0, text.Text(), -1, nullptr, 0, nullptr, nullptr);
        memory = LocalAlloc(LMEM_MOVEABLE, static_cast<SIZE_T>(bytes > 0 ? bytes : 1));
        if (memory) {
            auto* out = static_cast<char*>(LocalLock(memory));
            out[0] = 0;
            WideCharToMultiByte(CP_ACP, 0, text.Text(), -1, out, bytes, nullptr, nullptr);
            LocalUnlock(memory);
        }
    }
    if (f.windows.handleText) LocalFree(f.windows.handleText);
    f.windows.handleText = memory;
    return reinterpret_cast<LRESULT>(memory);
}

LRESULT CanUndo(EditorFrame& f, WPARAM, LPARAM) {
    return Flag(f.sheets.current && SheetCanUndo(*f.sheets.current, true));
}

LRESULT SetReadOnlyFlag(EditorFrame& f, WPARAM w, LPARAM) { return SetReadOnlyMessage(f, 0, static_cast<LPARAM>(w)); }

} // namespace ide::frame_message
