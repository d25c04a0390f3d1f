// The document's side of scrolling: which line is on top and which column on the left, the scroll bars, and the tab
// width that columns are counted in.
//
// Scrolling never moves the caret. A scroll marks the view's request as done, so that a refresh posted before it no
// longer pulls the caret back into view. The view is 1,024 columns wide at most.

#include "ide/editor/text_document.h"

#include "ide/editor/text_area.h"

namespace ide {
namespace {

constexpr Column kWidestLeftColumn = 1024;

// Sets what differs of a scroll bar and has it drawn with the next paint: drawing it at once costs a round trip to
// the display for every edit.
void SetBar(HWND window, int bar, SCROLLINFO wanted) {
    SCROLLINFO now{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS};
    if (GetScrollInfo(window, bar, &now)) {
        const bool same = (!(wanted.fMask & SIF_RANGE) || (now.nMin == wanted.nMin && now.nMax == wanted.nMax)) &&
                          (!(wanted.fMask & SIF_PAGE) || now.nPage == wanted.nPage) &&
                          (!(wanted.fMask & SIF_POS) || now.nPos == wanted.nPos);
        if (same) return;
    }
    SetScrollInfo(window, bar, &wanted, FALSE);
    RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
}

} // namespace

// What the view shows, in whole lines and columns; nothing without a view.
int TextDocument::VisibleLines() const {
    const TextArea* view = GetView();
    return view ? view->VisibleLines() : 0;
}

int TextDocument::VisibleColumns() const {
    const TextArea* view = GetView();
    return view ? static_cast<int>(view->VisibleColumns()) : 0;
}

void TextDocument::ScrollTo(int top, Column left) {
    TextArea* view = GetView();
    if (view) view->scrollDone = true;
    const int visible = std::max(1, VisibleLines());
    top = std::clamp(top, 1, std::max(1, count_ - visible + 2));
    left = std::clamp<Column>(left, 0, kWidestLeftColumn);
    if (top == topLine && left == leftColumn) return;
    if (view) {
        SetBar(view->hwnd(), SB_VERT, {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, top - 1, 0});
        SetBar(view->hwnd(), SB_HORZ, {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, static_cast<int>(left), 0});
        view->ScrollContent(topLine, topLine - top, leftColumn - left);
    }
    topLine = top;
    leftColumn = left;
    PostRefresh(ScrollMode::None);
}

void TextDocument::ScrollCaretIntoView(ScrollMode mode) {
    TextArea* view = GetView();
    const int visible = VisibleLines();
    const int columns = VisibleColumns();
    if (!view || visible < 1 || columns < 1) return;

    int top = topLine;
    if (caretLine < topLine || caretLine > topLine + visible - 1) {
        switch (mode) {
        case ScrollMode::Minimal: top = caretLine < topLine ? caretLine - 1 : caretLine - visible + 1; break;
        case ScrollMode::Top: top = caretLine - 1; break;
        case ScrollMode::Bottom: top = caretLine - visible + 1; break;
        case ScrollMode::Centre: top = caretLine - visible / 2; break;
        case ScrollMode::None: break;
        }
    }
    Column left = leftColumn;
    RECT client{};
    GetClientRect(view->hwnd(), &client);
    const int textStart = view->TextLeft() + 3;
    auto outside = [&](int x) { return x < textStart || x >= client.right; };
    if (outside(view->ColumnX(caretLine, caretColumn)) || outside(view->ColumnX(anchorLine, anchorColumn))) {
        left = std::max<Column>(0, caretColumn - columns / 2);
    }
    ScrollTo(top, left);
}

void TextDocument::UpdateScrollBars(bool withPositions) {
    TextArea* view = GetView();
    if (!view) return;
    const int visible = VisibleLines();
    const UINT position = withPositions ? SIF_POS : 0;
    SetBar(view->hwnd(), SB_VERT,
           {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL | position, 0, count_,
            static_cast<UINT>(visible), topLine - 1, 0});
    SetBar(view->hwnd(), SB_HORZ,
           {sizeof(SCROLLINFO), SIF_RANGE | position, 0, static_cast<int>(kWidestLeftColumn), 0,
            static_cast<int>(leftColumn), 0});
    if (topLine + visible - 2 > count_) ScrollTo(count_ - visible + 2, leftColumn);
}

void TextDocument::SetTabs(bool asSpaces, int width) {
    tabsAsSpaces = asSpaces;
    width = std::clamp(width, 1, 8);
    if (width == tabWidth) return;
    // The caret and the anchor keep their character indexes; their columns follow the new width.
    const TextLine* caretRecord = Line(caretLine);
    const std::int64_t caretIndex = caretRecord ? caretRecord->CharIndexOfColumn(caretColumn) : 0;
    const TextLine* anchorRecord = Line(anchorLine);
    const std::int64_t anchorIndex = anchorRecord ? anchorRecord->CharIndexOfColumn(anchorColumn) : 0;
    tabWidth = width;
    caretRecord = Line(caretLine);
    anchorRecord = Line(anchorLine);
    SetSelection(anchorLine, anchorRecord ? anchorRecord->ColumnOfCharIndex(anchorIndex) : 0, caretLine,
                 caretRecord ? caretRecord->ColumnOfCharIndex(caretIndex) : 0);
    PostRefresh(ScrollMode::Minimal);
    if (TextArea* view = GetView()) InvalidateRect(view->hwnd(), nullptr, FALSE);
}

} // namespace ide
