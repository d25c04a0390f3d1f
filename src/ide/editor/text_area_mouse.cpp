// The mouse, the wheel and the scroll bars: clicks in the two margins and the text, selecting by dragging with the
// auto-scroll timer, hover tips, and scrolling that never moves the caret.

#include "ide/editor/text_area.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/text_area_window.h"

#include <algorithm>
#include <cstdlib>

namespace ide {
namespace {

// ButtonDown starts the timer and ButtonUp stops it under this id. Windows finds a window's timer
// by window and id, so both calls must pass the same one.
constexpr UINT_PTR kSelectionTimer = 0;
constexpr UINT kSelectionTimerMs = 50;
// Relative scrolling stops at this left column and SB_RIGHT jumps to it; a thumb position goes to
// ScrollTo without this limit.
constexpr Column kLastLeftColumn = 1024;

// With MarginWidth() at 20, x = 18 is inside and x = 19 is not. InLineSelectMargin has no left
// limit and can hold for the same point, so ButtonDown tests this margin first.
bool InBreakPointMargin(const TextArea& area, POINT point) { return point.x < area.MarginWidth() - 1; }
bool InLineSelectMargin(const TextArea& area, POINT point) { return point.x < area.TextLeft(); }

// The range is half open: a selection from column 5 to column 9 of one line holds columns 5 to 8,
// and a press at column 9 counts as outside.
bool PointInsideSelection(TextDocument& document, int line, Column column) {
    if (!document.HasSelection()) return false;
    const Selection s = document.OrderedSelection();
    const auto before = [](int l1, Column c1, int l2, Column c2) { return l1 < l2 || (l1 == l2 && c1 < c2); };
    return !before(line, column, s.startLine, s.startColumn) && before(line, column, s.endLine, s.endColumn);
}

// The column is clamped here, so a step left from column 0 stays at 0. The line goes to ScrollTo
// as computed and may be below 1 or past the last line.
void ScrollViewBy(TextDocument& document, int lines, Column columns) {
    document.ScrollTo(document.topLine + lines, std::clamp<Column>(document.leftColumn + columns, 0, kLastLeftColumn));
}

// The 32-bit position of the vertical bar: the track position while the thumb is dragged.
int ThumbPosition(HWND window, bool tracking) {
    // A scroll message carries just 16 bits of position, so the bar itself is asked; otherwise
    // positions above 65535 would wrap round.
    SCROLLINFO info{sizeof(info), static_cast<UINT>(tracking ? SIF_TRACKPOS : SIF_POS)};
    if (!GetScrollInfo(window, SB_VERT, &info)) return 0;
    return tracking ? info.nTrackPos : info.nPos;
}

} // namespace

// The cases are tried in order: break point margin, double click, line margin, text. Shift skips
// the first three, so a shift click extends the selection even from a margin. The cases that
// return early never start a drag selection; the others end by taking the capture and starting the
// timer.
void TextArea::ButtonDown(POINT point, bool shift, bool doubleClick, bool synthetic) {
    HideList();
    SetFocus(hwnd_);
    if (!document) return;
    const int count = document->count();

    if (!shift && InBreakPointMargin(*this, point)) {
        const int line = HitTest(point, true).first;
        if (synthetic || line < 1 || line > count) return;
        document->SetCaret(line, 0, ScrollMode::Minimal);
        RunCommand(*this, Command::ToggleBreak);
        return;
    }
    // A synthetic double click isn't handled here and falls through to the cases for a single
    // press.
    if (!shift && doubleClick && !synthetic) {
        if (InLineSelectMargin(*this, point)) {
            document->SelectProcedure();
        } else {
            const auto [line, column] = HitTest(point, true);
            if (line >= 1) {
                document->MoveCaret(line, column, false, false, ScrollMode::Minimal);
                document->SelectWord(column);
            }
        }
        return;
    }
    if (!shift && InLineSelectMargin(*this, point)) {
        const int line = HitTest(point, true).first;
        if (line < 1 || line > count) return;
        // Lines count from 1, so 0 is free to mean that the drag selects text and not whole lines;
        // MouseMove and OnTimer choose by this field.
        lineSelectAnchor = line;
        document->SetCaret(line, -1, ScrollMode::Minimal);
    } else {
        const auto [line, column] = HitTest(point, true);
        // A press inside the selection leaves before MoveCaret, which would otherwise drop the
        // selection that is about to be dragged.
        if (!shift && PointInsideSelection(*document, line, column)) {
            StartDrag();
            return;
        }
        lineSelectAnchor = 0;
        // The caret goes to the nearer boundary, as the following moves of the held button do; the exact hit only
        // decides whether the click fell inside the selection.
        const Column caretColumn = HitTest(point, false).second;
        document->MoveCaret(line, caretColumn, shift, false, ScrollMode::Minimal);
    }
    // With the capture, moves and the release reach this window even when the pointer has left it.
    SetCapture(hwnd_);
    selecting = true;
    SetTimer(hwnd_, kSelectionTimer, kSelectionTimerMs, nullptr);
    autoScrollTicks = 0;
}

void TextArea::MouseMove(POINT point) {
    if (!document) return;
    const bool overText = point.x >= TextLeft();
    if (selecting) {
        const auto [line, column] = HitTest(point, false);
        if (lineSelectAnchor) {
            // The pointer may be above the first line during the drag, so the line is raised to at
            // least 1.
            document->SelectLineRange(lineSelectAnchor, std::max(line, 1));
            currentCursor = lineSelectCursor;
        } else {
            // No scrolling is asked for here: while the button is held, OnTimer moves the view at
            // its own steady rate.
            document->MoveCaret(line, column, true, false, ScrollMode::None);
            currentCursor = document->HasSelection() ? arrowCursor : iBeamCursor;
        }
        SetCursor(currentCursor);
        return;
    }
    if (overText) {
        const auto [line, column] = HitTest(point, true);
        if (PointInsideSelection(*document, line, column)) {
            // Over the selection the whole selection becomes the hover range, and HoverTip takes
            // its text. Elsewhere the range is empty and marks one character, from which HoverTip
            // looks for an expression.
            hoverRange = document->OrderedSelection();
            currentCursor = arrowCursor;
        } else {
            hoverRange = Selection{line, column, line, column};
            currentCursor = iBeamCursor;
        }
        if (hoverEnabled) AskParentToRun(*this, Command::QuickInfoTip);
    } else {
        currentCursor = point.x >= MarginWidth() - 2 ? lineSelectCursor : arrowCursor;
    }
    SetCursor(currentCursor);
    if (!hoverEnabled || !overText) {
        hoverRange = Selection{};
        HoverTip(false);
    }
}

void TextArea::ButtonUp(POINT point, bool cancel) {
    if (!selecting) return;
    // This move runs while `selecting` is still set, so the selection reaches the point of
    // release.
    if (!cancel) MouseMove(point);
    KillTimer(hwnd_, kSelectionTimer);
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED before it returns: a ButtonUp
    // called from there finds nothing to do.
    selecting = false;
    ReleaseCapture();
    if (!cancel && document) {
        // The second move runs with `selecting` cleared and brings back the cursor and the hover
        // range of a plain move.
        MouseMove(point);
        document->ScrollCaretIntoView(ScrollMode::Minimal);
    }
}

// A pointer at rest outside the window sends no moves, so the timer carries the selection on by
// one line or column at a time.
void TextArea::OnTimer() {
    if (!selecting || !document) return;
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(point);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // The break point margin counts as outside, so a pointer over it scrolls the text to the left.
    client.left = MarginWidth();
    Column columns = 0;
    if (!lineSelectAnchor) columns = point.x < client.left ? -1 : (point.x >= client.right ? 1 : 0);
    int lines = 0;
    // Lines move on every second tick, columns on each: at 50 ms a tick, that is a line every 100
    // ms and a column every 50 ms.
    if (++autoScrollTicks % 2 == 0) lines = point.y < client.top ? -1 : (point.y >= client.bottom ? 1 : 0);
    if (lines == 0 && columns == 0) return;
    if (lineSelectAnchor) {
        document->SelectLineRange(lineSelectAnchor, std::clamp(document->caretLine + lines, 1, document->count() + 1));
    } else {
        document->MoveCaret(document->caretLine + lines, document->caretColumn + columns, true, false,
                            ScrollMode::None);
    }
    // The view moves by the same step as the caret.
    ScrollViewBy(*document, lines, columns);
}

void TextArea::WheelScroll(int delta) {
    if (!document) return;
    const int visible = VisibleLines();
    // One notch is a delta of 120. With wheelLines at 3, a notch away from the user gives -3,
    // which scrolls towards the start.
    int lines = -(std::abs(wheelLines) * delta) / 120;
    // At most one line less than the window shows: with 20 visible lines the range is -19 to 19.
    // The inner min and max keep the lower bound from passing the upper one when no line is
    // visible, since std::clamp is undefined for crossed bounds.
    lines = std::clamp(lines, std::min(0, 1 - visible), std::max(0, visible - 1));
    if (lines) ScrollViewBy(*document, lines, 0);
}

void VerticalScroll(TextArea& area, WPARAM wParam) {
    TextDocument* document = area.document;
    if (!document) return;
    // A page keeps one line of the old view, and is at least 1 so that paging still moves in a
    // window one line high.
    const int page = std::max(area.VisibleLines() - 1, 1);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: ScrollViewBy(*document, -1, 0); break;
    case SB_LINEDOWN: ScrollViewBy(*document, 1, 0); break;
    case SB_PAGEUP: ScrollViewBy(*document, -page, 0); break;
    case SB_PAGEDOWN: ScrollViewBy(*document, page, 0); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        document->ScrollTo(ThumbPosition(area.hwnd(), LOWORD(wParam) == SB_THUMBTRACK) + 1, document->leftColumn);
        break;
    case SB_TOP: document->ScrollTo(1, document->leftColumn); break;
    case SB_BOTTOM: document->ScrollTo(document->count(), document->leftColumn); break;
    default: break;
    }
}

void HorizontalScroll(TextArea& area, WPARAM wParam) {
    TextDocument* document = area.document;
    if (!document) return;
    // A horizontal page is half the visible width: with 80 columns showing, it moves by 40.
    const Column half = area.VisibleColumns() / 2;
    switch (LOWORD(wParam)) {
    case SB_LINELEFT: ScrollViewBy(*document, 0, -1); break;
    case SB_LINERIGHT: ScrollViewBy(*document, 0, 1); break;
    case SB_PAGELEFT: ScrollViewBy(*document, 0, -half); break;
    case SB_PAGERIGHT: ScrollViewBy(*document, 0, half); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: document->ScrollTo(document->topLine, HIWORD(wParam)); break;
    case SB_LEFT: document->ScrollTo(document->topLine, 0); break;
    case SB_RIGHT: document->ScrollTo(document->topLine, kLastLeftColumn); break;
    default: break;
    }
}

} // namespace ide
