// The code editor's window class and the order in which a message is routed: the parent's first look at input, the
// hover tip, the window's own messages, the pop-ups' closing notices, and last the document.

#include "ide/editor/text_area.h"

#include "ide/controls/window_class.h"
#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_messages.h"
#include "ide/editor/text_area_class.h"
#include "ide/editor/text_area_window.h"

#include "ovb/ide_windows.h"

#include <optional>
#include <string_view>

namespace ide {
namespace {
namespace window_answers {

using WindowAnswer = std::optional<LRESULT>; // empty: the message goes on to the document

void HidePopups(TextArea& area) {
    area.HideList();
    area.HideParamTip();
}

WindowAnswer OnCreate(TextArea& area, WPARAM, LPARAM) {
    // Registration needs OLE to be running on this thread and, when it fails, reads this flag, so
    // the flag is set first.
    area.oleInitialized = SUCCEEDED(OleInitialize(nullptr));
    RegisterDropTarget(area);
    return std::nullopt;
}

WindowAnswer OnDestroy(TextArea& area, WPARAM, LPARAM) {
    // The drop target has to be revoked while the window and OLE still exist. Clearing the flag
    // tells the destructor that OLE is already closed.
    RevokeDropTarget(area);
    if (area.oleInitialized) {
        area.oleInitialized = false;
        OleUninitialize();
    }
    return area.DefWindowProc(WM_DESTROY, 0, 0);
}

WindowAnswer OnSize(TextArea& area, WPARAM, LPARAM) {
    if (area.document) area.document->UpdateScrollBars(false);
    // The caret's place is worked out again, but resizing does not scroll to it.
    area.RequestRefresh(ScrollMode::None);
    return 0;
}

WindowAnswer OnSetFocus(TextArea& area, WPARAM, LPARAM) {
    area.SendCommandToParent(EN_SETFOCUS);
    // The parent hears of the focus first and may move it elsewhere in reply, so the rest runs
    // only if the editor still has it.
    if (GetFocus() == area.hwnd()) {
        area.selectionShown = true;
        area.InvalidateSelection();
        area.wheelLines = WheelScrollLines();
        // The caret is created when this posted message arrives, and OnCaretUpdate checks the
        // focus once more then.
        area.PostMessage(tam::CaretUpdate);
    }
    return 0;
}

WindowAnswer OnKillFocus(TextArea& area, WPARAM wParam, LPARAM) {
    area.CancelComposition();
    area.SendCommandToParent(EN_KILLFOCUS);
    const HWND next = reinterpret_cast<HWND>(wParam);
    // The parent may have given the focus straight back, in which case pop-ups, selection and
    // caret are left alone.
    if (GetFocus() != area.hwnd()) {
        HidePopups(area);
        const HWND ownTop = area.GetTopLevel();
        // The selection stays visible only when the focus goes to a window under a different
        // top-level window. A move within the same one, or to no window, turns it off.
        const bool otherTop = next && Wnd(next).GetTopLevel() != ownTop;
        area.selectionShown = otherTop;
        area.InvalidateSelection();
        if (area.caretCreated) {
            // Windows keeps one caret per message queue, so it is given up here for the next
            // window. The flags are cleared with it, or Reposition would go on working with a
            // caret that is gone.
            DestroyCaret();
            area.caretCreated = area.caretShown = false;
        }
    }
    return 0;
}

WindowAnswer OnSetText(TextArea& area, WPARAM, LPARAM lParam) {
    HidePopups(area);
    if (area.document) area.document->SetText(Wnd::TextFromBuffer(true, reinterpret_cast<const void*>(lParam)).View());
    return 1;
}

WindowAnswer OnGetText(TextArea& area, WPARAM wParam, LPARAM lParam) {
    // A missing document, a missing buffer and a size of 0 all answer 0, so the length has to be
    // asked for with WM_GETTEXTLENGTH.
    if (!area.document || !lParam || !wParam) return 0;
    const WideString text = area.document->GetText();
    return area.TextToBuffer(text.Text(), wParam, reinterpret_cast<void*>(lParam));
}

WindowAnswer OnGetTextLength(TextArea& area, WPARAM, LPARAM) {
    if (!area.document) return 0;
    const WideString text = area.document->GetText();
    // Passes no buffer so that TextToBuffer reports a length by the same rules that OnGetText
    // copies with. The whole text is built for this, which makes it a costly question on a large
    // sheet.
    return area.TextToBuffer(text.Text(), 0, nullptr);
}

WindowAnswer OnEraseBackground(TextArea& area, WPARAM, LPARAM) {
    // Posted, not done here, so the pop-ups are moved after the present message has finished. The
    // 0 below tells the system that the background was not erased.
    area.PostMessage(tam::Popups, 1);
    return 0;
}

WindowAnswer OnCancelMode(TextArea& area, WPARAM, LPARAM) {
    area.ButtonUp(POINT{}, true);
    return 0;
}

WindowAnswer OnSetCursor(TextArea& area, WPARAM wParam, LPARAM lParam) {
    // Borders and scroll bars get the system's cursors. Inside the client area the editor sets its
    // own, as the window class has none.
    if (LOWORD(lParam) != HTCLIENT) return area.DefWindowProc(WM_SETCURSOR, wParam, lParam);
    SetCursor(area.currentCursor);
    return 0;
}

WindowAnswer OnSetFont(TextArea& area, WPARAM wParam, LPARAM) {
    area.SetFont(reinterpret_cast<HFONT>(wParam));
    return 0;
}

WindowAnswer OnGetFont(TextArea& area, WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(area.font); }

WindowAnswer OnGetDialogCode(TextArea&, WPARAM, LPARAM) {
    // In a dialog this keeps Tab, the arrows and Enter with the editor, where they would otherwise
    // move the focus or press a button.
    return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
}

// Returning no answer is the point: the pop-ups disappear and the same message then reaches the
// document, which does the edit.
WindowAnswer HidePopupsFirst(TextArea& area, WPARAM, LPARAM) {
    HidePopups(area);
    return std::nullopt;
}

WindowAnswer OnSetReadOnly(TextArea& area, WPARAM wParam, LPARAM) {
    const LONG style = area.GetLong(GWL_STYLE);
    // The style bit is the only place where this state is kept; IsReadOnlyWindow reads it back.
    area.SetLong(GWL_STYLE, wParam ? (style | ES_READONLY) : (style & ~ES_READONLY));
    return 0;
}

WindowAnswer OnCommand(TextArea& area, WPARAM wParam, LPARAM lParam) {
    // A nonzero lParam means the command comes from a control, not from a menu or an accelerator,
    // and is passed on. So is a command that the frame does not take.
    if (lParam != 0) return std::nullopt;
    if (area.frame->dispatchCommand(LOWORD(wParam), 1)) return 0;
    return std::nullopt;
}

WindowAnswer OnInitMenuPopup(TextArea& area, WPARAM wParam, LPARAM lParam) {
    area.frame->onInitMenuPopup(reinterpret_cast<HMENU>(wParam), wParam, lParam);
    return 0;
}

// Sends the message to the parent and returns its answer. The number is a template argument
// because the handlers in the table are not told which message they serve.
template <UINT Message> WindowAnswer ToParent(TextArea& area, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(area.GetParent(), Message, wParam, lParam);
}

WindowAnswer OnTimer(TextArea& area, WPARAM, LPARAM) {
    area.OnTimer();
    return 0;
}

// The private messages the window answers itself; the document answers the rest.

WindowAnswer OnScrollCaret(TextArea& area, WPARAM wParam, LPARAM) {
    // Scrolls and places the caret at once, for senders that cannot wait for a posted refresh.
    if (area.document) area.document->ScrollCaretIntoView(static_cast<ScrollMode>(wParam));
    area.Reposition();
    return 0;
}

WindowAnswer OnSetKeepSelection(TextArea& area, WPARAM wParam, LPARAM) {
    // The former setting is returned so that a caller can put it back afterwards.
    const bool previous = area.selectionShown;
    area.selectionShown = wParam != 0;
    area.InvalidateSelection();
    return previous;
}

WindowAnswer OnSetHideSelection(TextArea& area, WPARAM wParam, LPARAM) {
    const bool previous = area.hideSelectionWhenInactive;
    area.hideSelectionWhenInactive = wParam != 0;
    area.InvalidateSelection();
    return previous;
}

WindowAnswer OnGetSelectionRect(TextArea& area, WPARAM, LPARAM lParam) {
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (!rect) return 0;
    *rect = SelectionRowsRect(area);
    // SelectionRowsRect works in client coordinates; the sender receives screen coordinates.
    area.ClientToScreen(*rect);
    return 1;
}

// Tells whether the list (0) or the parameter tip (1) could be created at all, not whether it is
// on screen.
WindowAnswer OnHasInsight(TextArea& area, WPARAM wParam, LPARAM) {
    if (wParam == 0) return area.listObject ? 1 : 0;
    if (wParam == 1) return area.tipObject ? 1 : 0;
    return 0;
}

WindowAnswer OnInsight(TextArea& area, WPARAM wParam, LPARAM) {
    switch (wParam) {
    case 0:
        if (IsReadOnlyWindow(area)) break;
        // The same request does two things: with the list open on a selected item it accepts that
        // item, otherwise it starts completing the word. A read-only window does neither, though
        // the parameter and hover tips still work there.
        if (area.listWindow && !ListSelectedItem(area).IsEmpty())
            area.AcceptListItem();
        else
            area.CompleteWord(true, true);
        break;
    case 1: area.ParameterInfo(true); break;
    case 2: area.HoverTip(true); break;
    default: break;
    }
    return 0;
}

// Zero hides the pop-ups, any other value moves them to follow the window, as OnEraseBackground
// asks with 1.
WindowAnswer OnPopups(TextArea& area, WPARAM wParam, LPARAM) {
    if (wParam == 0) {
        HidePopups(area);
    } else {
        area.MoveList();
        area.MoveParamTip();
    }
    return 0;
}

WindowAnswer OnSetTipWindow(TextArea& area, WPARAM wParam, LPARAM) {
    area.hoverTipWindow = reinterpret_cast<HWND>(wParam);
    return 0;
}

WindowAnswer OnEnableHover(TextArea& area, WPARAM, LPARAM lParam) {
    // A tip that is showing or due is dealt with before the switch changes.
    area.HoverTip(false);
    area.hoverEnabled = lParam != 0;
    return 0;
}

WindowAnswer OnSetSheet(TextArea& area, WPARAM, LPARAM lParam) {
    // An lParam of 0 detaches the present sheet and leaves the editor empty. The sheet is only
    // borrowed, so it has to outlive its time in this window.
    area.ShowSheet(reinterpret_cast<Sheet*>(lParam));
    return 0;
}

WindowAnswer OnCaretUpdate(TextArea& area, WPARAM, LPARAM) {
    // This arrives by post, and the focus or the window may have gone since, so both are checked
    // again.
    if (IsWindowVisible(area.hwnd()) && GetFocus() == area.hwnd()) area.CreateCaret(false);
    return 0;
}

WindowAnswer OnRefresh(TextArea& area, WPARAM wParam, LPARAM) {
    HandleRefresh(area, static_cast<ScrollMode>(wParam));
    return 0;
}

WindowAnswer OnClickAt(TextArea& area, WPARAM wParam, LPARAM lParam) {
    // Reads the Shift key as it stands when the message is handled. The coordinates fill a
    // parameter each and are not packed into one as in a mouse message.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    area.ButtonDown(POINT{static_cast<LONG>(wParam), static_cast<LONG>(lParam)}, shift, false, true);
    return 0;
}

struct WindowMessageRow {
    UINT message;
    WindowAnswer (*handler)(TextArea&, WPARAM, LPARAM);
};

// The window's own messages, one row each. Input and painting have their rows in their own files.
constexpr WindowMessageRow kWindowMessages[] = {
    {WM_CREATE, OnCreate},
    {WM_DESTROY, OnDestroy},
    {WM_SIZE, OnSize},
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_SETTEXT, OnSetText},
    {WM_GETTEXT, OnGetText},
    {WM_GETTEXTLENGTH, OnGetTextLength},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_CANCELMODE, OnCancelMode},
    {WM_SETCURSOR, OnSetCursor},
    {WM_SETFONT, OnSetFont},
    {WM_GETFONT, OnGetFont},
    {WM_GETDLGCODE, OnGetDialogCode},
    {EM_REPLACESEL, HidePopupsFirst},
    {EM_UNDO, HidePopupsFirst},
    {WM_UNDO, HidePopupsFirst},
    {tam::Redo, HidePopupsFirst},
    {EM_SETREADONLY, OnSetReadOnly},
    {WM_COMMAND, OnCommand},
    {WM_INITMENUPOPUP, OnInitMenuPopup},
    {WM_CAPTURECHANGED, ToParent<WM_CAPTURECHANGED>},
    {WM_DROPFILES, ToParent<WM_DROPFILES>},
    {WM_TIMER, OnTimer},
    {tam::ScrollCaret, OnScrollCaret},
    {tam::SetKeepSel, OnSetKeepSelection},
    {tam::GetSelRect, OnGetSelectionRect},
    {tam::HasInsight, OnHasInsight},
    {tam::Insight, OnInsight},
    {tam::Popups, OnPopups},
    {tam::SetTipWindow, OnSetTipWindow},
    {tam::EnableHover, OnEnableHover},
    {tam::SetHideSel, OnSetHideSelection},
    {tam::SetSheet, OnSetSheet},
    {tam::CaretUpdate, OnCaretUpdate},
    {tam::Refresh, OnRefresh},
    {tam::ClickAt, OnClickAt},
};

// An empty result has two sources, a message without a row and a handler that passes it on; the
// caller treats them alike and keeps looking.
WindowAnswer AnswerWindowMessage(TextArea& area, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const WindowMessageRow& row : kWindowMessages)
        if (row.message == message) return row.handler(area, wParam, lParam);
    return std::nullopt;
}

} // namespace window_answers
} // namespace

// No class cursor: the window sets its own as the pointer moves.
extern const WindowClassRow kTextAreaWindowClass = {L"OrvalexTextArea.9", CS_DBLCLKS, 8, TextAreaWindowProc, 0};

bool RegisterTextArea(HINSTANCE module) {
    RegisterWindowMessageW(L"OrvalexToolbar.9");
    return RegisterWindowClass(kTextAreaWindowClass, module);
}

void UnregisterTextArea(HINSTANCE module) { UnregisterWindowClass(kTextAreaWindowClass, module); }

// Gives null for any window that is not an editor. The class name is checked before StateOf
// because the stored data of another class would be taken for a TextArea. A name too long for the
// buffer is cut off and then does not match.
TextArea* TextArea::Of(HWND window) {
    wchar_t name[32];
    if (!window || !GetClassNameW(window, name, 32) || std::wstring_view(name) != kTextAreaWindowClass.name)
        return nullptr;
    return StateOf<TextArea>(window);
}

// Wraps HandleMessage to keep the pop-ups in step with the caret, whichever message moved it.
LRESULT TextArea::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = HandleMessage(message, wParam, lParam);
    // The selection queries move nothing and skip the check. After destruction the members must
    // not be touched any more, so that test has to come before the lines below.
    if (message == EM_GETSEL || message == tam::GetSel || destroyed()) return result;
    // Once the caret is left of the column where the list began, the word being completed is gone
    // and the list closes.
    if (listWindow && document && document->caretColumn < listColumn) HideList();
    if (tipWindow) UpdateParamTip(true);
    return result;
}

LRESULT TextArea::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Creation goes on only if this message returns nonzero, which DefWindowProc sees to, so
    // nothing else gets a chance to answer it.
    if (message == WM_NCCREATE) return DefWindowProc(message, wParam, lParam);
    // The frame sees keys and mouse input first; a bare editor has no frame to ask.
    LRESULT forwarded = 0;
    if (frame->frameWindow() && PreDispatchInput(message, wParam, lParam, forwarded)) return forwarded;
    if (IsClientMouseMessage(message)) RelayToTip(message, wParam, lParam);

    // Tests whether there is an answer, not whether it is nonzero, so a handler's 0 ends the
    // routing here.
    if (const window_answers::WindowAnswer answer = window_answers::AnswerWindowMessage(*this, message, wParam, lParam))
        return *answer;
    if (const std::optional<LRESULT> input = AnswerInputMessage(*this, message, wParam, lParam)) return *input;
    if (message == WM_PAINT) {
        OnPaint(reinterpret_cast<HDC>(wParam));
        return 0;
    }
    if (message == tam::PaintTo)
        return lParam ? Paint(reinterpret_cast<HDC>(wParam), *reinterpret_cast<PaintRecord*>(lParam)) : 0;

    // These numbers are registered at run time and cannot stand in the constant table.
    // Registration gives 0 when it fails, which equals WM_NULL, hence the second test.
    if (message == listClosedMessage && listClosedMessage != 0) {
        // A nonzero wParam means that an item was chosen. It is accepted before listWindow is
        // cleared, so AcceptListItem still finds the list's window.
        if (wParam) AcceptListItem();
        listWindow = nullptr;
        RequestRefresh(ScrollMode::None);
        return 0;
    }
    if (message == tipClosedMessage && tipClosedMessage != 0) {
        tipWindow = nullptr;
        RequestRefresh(ScrollMode::None);
        return 0;
    }

    // The document comes last, so a row in the window's table takes a message away from it unless
    // that handler returns no answer. With no document, EDIT messages fall through to
    // DefWindowProc.
    if (document) {
        bool handled = false;
        const LRESULT result = document->HandleMessage(hwnd_, message, wParam, lParam, handled);
        if (handled) return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

} // namespace ide

extern "C" LRESULT CALLBACK TextAreaWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return ide::StatefulWindowProc<ide::TextArea>(window, message, wParam, lParam);
}
