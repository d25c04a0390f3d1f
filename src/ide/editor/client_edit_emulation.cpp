// The private TAM_ messages answered by a subclassed EDIT control, as far as an EDIT control can answer them, so
// that the frame drives the Stack and Loaded panes with the same wrappers as the code editor. Everything else goes to
// the EDIT procedure the subclass replaced.

#include "ide/editor/text_area_client.h"

#include "ide/controls/wnd.h"
#include "ide/editor/text_area_messages.h"
#include "ide/text/line_classifier.h"

#include <algorithm>
#include <cstdint>

namespace ide {
namespace {
namespace edit_emulation {

constexpr int kEmulatedTabWidth = 4;
constexpr int kDialogUnitsPerTabColumn = 4;

// The EDIT procedures of the two character sets, kept by the first subclassing of each; never cleared.
WNDPROC savedEditProcedure[2] = {nullptr, nullptr};

int CharacterSet(HWND window) { return IsWindowUnicode(window) ? 1 : 0; }

LONG_PTR CurrentProcedure(HWND window) {
    return IsWindowUnicode(window) ? GetWindowLongPtrW(window, GWLP_WNDPROC) : GetWindowLongPtrA(window, GWLP_WNDPROC);
}

LRESULT CallEdit(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    const int set = CharacterSet(window);
    const WNDPROC edit = savedEditProcedure[set];
    if (!edit)
        return set ? DefWindowProcW(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
    return set ? CallWindowProcW(edit, window, message, wParam, lParam)
               : CallWindowProcA(edit, window, message, wParam, lParam);
}

struct EditSelection {
    Position low = 0;
    Position high = 0;
    bool empty() const { return low == high; }
};

EditSelection Selected(HWND window) {
    DWORD start = 0, end = 0;
    CallEdit(window, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {std::min<Position>(start, end), std::max<Position>(start, end)};
}

Position LineIndexOf(HWND window, int zeroBasedLine) {
    return static_cast<std::int32_t>(CallEdit(window, EM_LINEINDEX, static_cast<WPARAM>(zeroBasedLine)));
}

int LineOfPosition(HWND window, Position position) {
    return static_cast<int>(CallEdit(window, EM_LINEFROMCHAR, static_cast<WPARAM>(position)));
}

Position TextLength(HWND window) { return CallEdit(window, WM_GETTEXTLENGTH); }

void SelectAndScroll(HWND window, Position anchor, Position caret, ScrollMode mode) {
    CallEdit(window, EM_SETSEL, static_cast<WPARAM>(anchor), static_cast<LPARAM>(caret));
    if (mode == ScrollMode::None) return;
    if (mode == ScrollMode::Minimal)
        CallEdit(window, EM_SCROLLCARET);
    else
        SendMessageW(window, tam::ScrollCaret, static_cast<WPARAM>(mode), 0);
}

LRESULT SetCaret(HWND window, WPARAM wParam, LPARAM lParam) {
    const auto column = static_cast<std::int16_t>(LOWORD(wParam));
    const auto mode = static_cast<ScrollMode>(HIWORD(wParam));
    const int line = static_cast<int>(lParam);
    const Position start = LineIndexOf(window, line);
    if (start < 0) return 0;
    if (column >= 0) {
        SelectAndScroll(window, start + column, start + column, mode);
        return 0;
    }
    const Position next = LineIndexOf(window, line + 1);
    const Position end = next < 0 ? TextLength(window) : next;
    if (column == -1) {
        const Position textEnd = next < 0 ? end : start + CallEdit(window, EM_LINELENGTH, static_cast<WPARAM>(start));
        SelectAndScroll(window, textEnd, start, mode);
    } else {
        SelectAndScroll(window, start, end, mode);
    }
    return 0;
}

LRESULT MarkStatement(HWND window, LPARAM lParam) {
    if (static_cast<std::int32_t>(lParam) == -1) {
        const EditSelection s = Selected(window);
        CallEdit(window, EM_SETSEL, static_cast<WPARAM>(s.low), static_cast<LPARAM>(s.low));
        return 0;
    }
    return SetCaret(window, static_cast<WORD>(static_cast<std::int16_t>(-1)), lParam);
}

LRESULT GetSelLines(HWND window, LPARAM lParam) {
    const EditSelection s = Selected(window);
    const int first = LineOfPosition(window, s.low);
    int last = LineOfPosition(window, s.high);
    if (!s.empty() && last > first && LineIndexOf(window, last) == s.high) --last;
    if (lParam) *reinterpret_cast<std::uint32_t*>(lParam) = static_cast<std::uint32_t>(last);
    return first;
}

LRESULT SelectLines(HWND window, WPARAM wParam, LPARAM lParam) {
    const Position from = LineIndexOf(window, static_cast<int>(wParam));
    const Position to = LineIndexOf(window, static_cast<int>(lParam) + 1);
    CallEdit(window, EM_SETSEL, static_cast<WPARAM>(std::max<Position>(from, 0)),
             static_cast<LPARAM>(to < 0 ? TextLength(window) : to));
    return 0;
}

LRESULT CopyOut(HWND window, const WideString& text, WPARAM size, LPARAM buffer) {
    return Wnd(window).TextToBuffer(text.Text(), size, reinterpret_cast<void*>(buffer));
}

LRESULT GetSelText(HWND window, WPARAM wParam, LPARAM lParam) {
    const EditSelection s = Selected(window);
    if (!wParam || !lParam) return static_cast<LRESULT>(s.high - s.low) + 1;
    const WideString text =
        Wnd(window).GetText().Mid(static_cast<std::size_t>(s.low), static_cast<std::size_t>(s.high - s.low));
    return CopyOut(window, text, wParam, lParam);
}

LRESULT SetTabs(HWND window, WPARAM wParam, LPARAM lParam) {
    if (wParam != 0 || lParam < 1 || lParam > 8) return 1;
    int stop = static_cast<int>(lParam) * kDialogUnitsPerTabColumn;
    CallEdit(window, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    return 0;
}

LRESULT GetText(HWND window, WPARAM wParam, LPARAM lParam) {
    if (!wParam || !lParam) return TextLength(window);
    return CallEdit(window, WM_GETTEXT, wParam, lParam);
}

LRESULT ScrollCaret(HWND window) {
    const EditSelection s = Selected(window);
    CallEdit(window, EM_SETSEL, static_cast<WPARAM>(s.low), static_cast<LPARAM>(s.high));
    CallEdit(window, EM_SCROLLCARET);
    return 0;
}

LRESULT GetCaretLine(HWND window, WPARAM wParam, LPARAM lParam) {
    const WideString line = TextAreaGetLine(window, 0).ExpandTabs(kEmulatedTabWidth);
    return CopyOut(window, line, lParam ? wParam : 0, lParam);
}

LRESULT GetLine(HWND window, WPARAM wParam, LPARAM lParam) {
    // EDIT controls need not take -1 for the caret's line, so its number is asked first.
    const int line = wParam == 0 ? LineOfPosition(window, -1) : static_cast<int>(wParam) - 1;
    return CallEdit(window, EM_GETLINE, static_cast<WPARAM>(line), lParam);
}

LRESULT ReplaceSel(HWND window, WPARAM wParam, LPARAM lParam) {
    static const wchar_t emptyWide[] = L"";
    static const char emptyAnsi[] = "";
    const LPARAM text =
        lParam ? lParam
               : (CharacterSet(window) ? reinterpret_cast<LPARAM>(emptyWide) : reinterpret_cast<LPARAM>(emptyAnsi));
    return CallEdit(window, EM_REPLACESEL, wParam == 0 ? 1 : 0, text);
}

// The statement walk over physical lines: each line is classified on its own, never joined with the next.
LRESULT FindLines(HWND window, WPARAM wParam, LPARAM lParam) {
    if (!lParam) return 0;
    FindLinesRecord& record = *reinterpret_cast<FindLinesRecord*>(lParam);
    WideString text = Wnd(window).GetText();
    if (text.IsEmpty()) return 1;
    if (text.Length() < 2 || text.View().substr(text.Length() - 2) != L"\r\n") text.Append(L"\r\n");

    // The lines' starts, 1-based: starts[n - 1] is where line n begins.
    std::vector<std::size_t> starts{0};
    for (std::size_t at = text.Find(L"\r\n"); at != kNoIndex; at = text.Find(L"\r\n", at + 2))
        if (at + 2 < text.Length()) starts.push_back(at + 2);
    const int lines = static_cast<int>(starts.size());
    record.caretLine = LineOfPosition(window, -1) + 1;

    const auto visit = [&](int line) -> bool {
        const std::size_t from = starts[static_cast<std::size_t>(line) - 1];
        std::size_t to = text.Find(L"\r\n", from);
        if (to == kNoIndex) to = text.Length();
        const WideString lineText = text.Mid(from, to - from);
        const LineKind kind = LineClassifier(lineText.Text());
        if (record.mask != 0 && (kind & record.mask) != record.mask) return true;
        record.kind = kind;
        record.firstLine = record.lastLine = line;
        record.text = lineText.Text();
        record.length = static_cast<std::int64_t>(lineText.Length());
        const bool goOn = !record.callback || record.callback(&record) != 0;
        record.text = nullptr;
        return goOn;
    };

    const auto start = static_cast<std::int32_t>(wParam);
    if (start > 0) {
        record.direction = 0;
        if (record.caretLine < start) return 1;
        for (int line = std::min(record.caretLine, lines); line >= start; --line)
            if (!visit(line)) return 0;
        return 1;
    }
    record.direction = 1;
    const int wanted = start < 0 ? -start : static_cast<int>(text.CountText(L"\r\n"));
    for (int line = 1; line <= std::min(wanted, lines); ++line)
        if (!visit(line)) return 0;
    return 1;
}

LRESULT AnswerPrivate(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case tam::MarkErrorLine:
    case tam::CanRedo:
    case tam::Redo:
    case tam::GetSelRect:
    case tam::HasInsight:
    case tam::Insight:
    case tam::SetTipWindow:
    case tam::EnableHover: return 0;
    case tam::MarkStatement: return MarkStatement(window, lParam);
    case tam::GetSel: return CallEdit(window, EM_GETSEL, wParam, lParam);
    case tam::HasSel: return Selected(window).empty() ? 0 : 1;
    case tam::SetCaret: return SetCaret(window, wParam, lParam);
    case tam::GetSelLines: return GetSelLines(window, lParam);
    case tam::SetSel: return CallEdit(window, EM_SETSEL, wParam, lParam);
    case tam::SelectLines: return SelectLines(window, wParam, lParam);
    case tam::GetSelText: return GetSelText(window, wParam, lParam);
    case tam::SetTabs: return SetTabs(window, wParam, lParam);
    case tam::FindLines: return FindLines(window, wParam, lParam);
    case tam::GetText: return GetText(window, wParam, lParam);
    case tam::ScrollCaret: return ScrollCaret(window);
    case tam::SetKeepSel: return 1;
    case tam::GetCaretLine: return GetCaretLine(window, wParam, lParam);
    case tam::LineFromChar: return CallEdit(window, EM_LINEFROMCHAR, wParam);
    case tam::LineIndex: return CallEdit(window, EM_LINEINDEX, wParam);
    case tam::GetLineCount: return CallEdit(window, EM_GETLINECOUNT);
    case tam::GetLine: return GetLine(window, wParam, lParam);
    case tam::ReplaceSel: return ReplaceSel(window, wParam, lParam);
    default: return CallEdit(window, message, wParam, lParam);
    }
}

} // namespace edit_emulation
} // namespace

bool TextAreaIsSupported(HWND window) {
    if (!window) return false;
    const WNDPROC edit = edit_emulation::savedEditProcedure[edit_emulation::CharacterSet(window)];
    return edit && edit_emulation::CurrentProcedure(window) != reinterpret_cast<LONG_PTR>(edit);
}

void InstallEditEmulation(HWND window, WNDPROC procedure) {
    if (!window) return;
    const int set = edit_emulation::CharacterSet(window);
    if (!edit_emulation::savedEditProcedure[set])
        edit_emulation::savedEditProcedure[set] = reinterpret_cast<WNDPROC>(edit_emulation::CurrentProcedure(window));
    if (set)
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    else
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

LRESULT EditEmulationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message < tam::MarkErrorLine || message > tam::ReplaceSel)
        return edit_emulation::CallEdit(window, message, wParam, lParam);
    return edit_emulation::AnswerPrivate(window, message, wParam, lParam);
}

} // namespace ide
