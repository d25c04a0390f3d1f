// Which input message goes where, the clipboard, and the IME. Every change refuses a read-only window with a beep;
// moving, selecting, copying and scrolling still work there.

#include "ide/editor/text_area.h"

#include "ide/editor/text_area_window.h"

#include <imm.h>

namespace ide {
namespace {
namespace input_answers {

using InputAnswer = std::optional<LRESULT>;

bool ShiftIsDown() { return GetKeyState(VK_SHIFT) < 0; }

void HideBothPopups(TextArea& area) {
    area.HideList();
    area.HideParamTip();
}

// WM_COPY and WM_CUT: the selection, or without one the caret line with its line break. A cut deletes only what
// reached the clipboard.
void CopyToClipboard(TextArea& area, bool cut) {
    HideBothPopups(area);
    if (cut && RefuseIfReadOnly(area)) return;
    TextDocument& document = *area.document;
    const bool whole = !document.HasSelection();
    WideString text;
    if (whole) {
        text = document.LinesText(document.caretLine, document.caretLine);
    } else {
        text = document.SelectedText();
    }
    if (!area.SetClipboardText(text.View())) {
        MessageBeep(MB_ICONHAND);
        return;
    }
    if (cut && !whole)
        document.ReplaceSelection(static_cast<const wchar_t*>(nullptr), true, false, ScrollMode::Minimal);
}

void PasteFromClipboard(TextArea& area) {
    if (RefuseIfReadOnly(area)) return;
    WideString text;
    if (!area.GetClipboardText(text) || text.IsEmpty()) {
        MessageBeep(MB_ICONHAND);
        return;
    }
    area.document->ReplaceSelection(text.View(), true, false, ScrollMode::Bottom);
}

void ClearSelection(TextArea& area) {
    if (RefuseIfReadOnly(area)) return;
    HideBothPopups(area);
    area.document->ReplaceSelection(static_cast<const wchar_t*>(nullptr), true, false, ScrollMode::Minimal);
}

// The composition is shown where the caret stands, in the editor's font.
void StartComposition(TextArea& area) {
    const HWND ime = ImmGetDefaultIMEWnd(area.hwnd());
    if (!ime) return;
    TextDocument& document = *area.document;
    ++area.compositionInsertDepth;
    if (document.HasSelection())
        document.ReplaceSelection(static_cast<const wchar_t*>(nullptr), true, false, ScrollMode::Minimal);
    --area.compositionInsertDepth;
    area.compositionColumn = document.caretColumn;
    LOGFONTW font{};
    if (GetObjectW(area.font, sizeof(font), &font))
        SendMessageW(ime, WM_IME_CONTROL, IMC_SETCOMPOSITIONFONT, reinterpret_cast<LPARAM>(&font));
    area.Reposition();
    COMPOSITIONFORM form{};
    form.dwStyle = CFS_FORCE_POSITION;
    form.ptCurrentPos = POINT{area.ColumnX(document.caretLine, document.caretColumn), area.RowTop(document.caretLine)};
    SendMessageW(ime, WM_IME_CONTROL, IMC_SETCOMPOSITIONWINDOW, reinterpret_cast<LPARAM>(&form));
}

InputAnswer OnKey(TextArea& area, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_KEYUP) {
        if (wParam == VK_ESCAPE) {
            if (area.listWindow)
                area.HideList();
            else
                area.HideParamTip();
        }
        return std::nullopt;
    }
    if (area.OnKeyDown(static_cast<UINT>(wParam))) return 0;
    return std::nullopt;
}

InputAnswer OnCharacter(TextArea& area, UINT, WPARAM wParam, LPARAM) {
    if (area.OnChar(static_cast<wchar_t>(wParam))) return 0;
    return std::nullopt;
}

InputAnswer OnMouse(TextArea& area, UINT message, WPARAM, LPARAM lParam) {
    const POINT point = PointFromLParam(lParam);
    switch (message) {
    case WM_LBUTTONDOWN: area.ButtonDown(point, ShiftIsDown(), false, false); break;
    case WM_LBUTTONDBLCLK: area.ButtonDown(point, ShiftIsDown(), true, false); break;
    case WM_LBUTTONUP: area.ButtonUp(point, false); break;
    default: area.MouseMove(point); break;
    }
    return 0;
}

InputAnswer OnWheel(TextArea& area, UINT message, WPARAM wParam, LPARAM lParam) {
    if (area.listWindow) return SendMessageW(area.listWindow, message, wParam, lParam);
    area.WheelScroll(GET_WHEEL_DELTA_WPARAM(wParam));
    return 0;
}

InputAnswer OnScrollBar(TextArea& area, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_VSCROLL)
        VerticalScroll(area, wParam);
    else
        HorizontalScroll(area, wParam);
    return 0;
}

InputAnswer OnClipboard(TextArea& area, UINT message, WPARAM, LPARAM) {
    if (!area.document) return 0;
    switch (message) {
    case WM_COPY: CopyToClipboard(area, false); break;
    case WM_CUT: CopyToClipboard(area, true); break;
    case WM_PASTE: PasteFromClipboard(area); break;
    default: ClearSelection(area); break;
    }
    return 0;
}

InputAnswer OnComposition(TextArea& area, UINT message, WPARAM wParam, LPARAM lParam) {
    if (area.document) {
        switch (message) {
        case WM_IME_STARTCOMPOSITION: StartComposition(area); break;
        case WM_IME_COMPOSITION: area.InvalidateLines(area.document->caretLine, area.document->caretLine); break;
        default: area.compositionColumn = -1; break;
        }
    }
    return area.DefWindowProc(message, wParam, lParam);
}

struct InputRow {
    UINT message;
    InputAnswer (*handler)(TextArea&, UINT, WPARAM, LPARAM);
};

constexpr InputRow kInputMessages[] = {
    {WM_KEYDOWN, OnKey},
    {WM_SYSKEYDOWN, OnKey},
    {WM_KEYUP, OnKey},
    {WM_CHAR, OnCharacter},
    {WM_IME_CHAR, OnCharacter},
    {WM_LBUTTONDOWN, OnMouse},
    {WM_LBUTTONDBLCLK, OnMouse},
    {WM_LBUTTONUP, OnMouse},
    {WM_MOUSEMOVE, OnMouse},
    {WM_MOUSEWHEEL, OnWheel},
    {WM_VSCROLL, OnScrollBar},
    {WM_HSCROLL, OnScrollBar},
    {WM_COPY, OnClipboard},
    {WM_CUT, OnClipboard},
    {WM_PASTE, OnClipboard},
    {WM_CLEAR, OnClipboard},
    {WM_IME_STARTCOMPOSITION, OnComposition},
    {WM_IME_COMPOSITION, OnComposition},
    {WM_IME_ENDCOMPOSITION, OnComposition},
};

} // namespace input_answers
} // namespace

std::optional<LRESULT> AnswerInputMessage(TextArea& area, UINT message, WPARAM wParam, LPARAM lParam) {
    for (const input_answers::InputRow& row : input_answers::kInputMessages)
        if (row.message == message) return row.handler(area, message, wParam, lParam);
    return std::nullopt;
}

void TextArea::CancelComposition() {
    if (compositionInsertDepth > 0) return;
    const HIMC context = ImmGetContext(hwnd_);
    if (!context) return;
    if (ImmGetOpenStatus(context)) ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    ImmReleaseContext(hwnd_, context);
}

} // namespace ide
