// The code editor's state: creation and release, the sheet it shows, layout, font and caret, which rows a change
// redraws, and the refresh protocol that places the caret once after a burst of edits.

#include "ide/editor/text_area.h"

#include "ide/editor/drag_drop.h"
#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_messages.h"
#include "ide/editor/text_area_window.h"
#include "ide/frame/deferred_update.h"

#include "base/this_module.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace ide {
namespace {

// Resource number of the cursor that the constructor loads from this module.
constexpr int kLineSelectCursor = 96;
// Text limit that ShowSheet puts on a sheet that is not a code sheet.
constexpr std::int64_t kImmediateTextLimit = 100000;

// A selection limited to the rows in view; `visible` false when none of it is.
struct ClippedSelection {
    // Starts as the unclipped selection; it only describes rows in view when visible is true.
    Selection range;
    bool visible = false;
};

// Borrows the window's device context for one measurement and gives it back at the end of the
// scope, on every return path. Callers must check get() for null or use a helper that does, since
// GetDC can fail.
class AreaDc {
public:
    AreaDc(HWND window, HFONT font) : owner_(window), dc_(GetDC(window)) {
        if (dc_ && font) previous_ = SelectObject(dc_, font);
    }
    ~AreaDc() {
        if (!dc_) return;
        // The old font goes back in before the release, so the context is not returned with the
        // editor's font still selected.
        if (previous_) SelectObject(dc_, previous_);
        ReleaseDC(owner_, dc_);
    }
    // A copy would release the same context twice.
    AreaDc(const AreaDc&) = delete;
    AreaDc& operator=(const AreaDc&) = delete;
    HDC get() const { return dc_; }

private:
    HWND owner_;
    HDC dc_;
    HGDIOBJ previous_ = nullptr;
};

int AreaTextWidth(HDC dc, std::wstring_view text) {
    if (!dc || text.empty()) return 0;
    // The size starts at zero, so a failed measurement gives width 0 and not a random number.
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// The last line with a row in the client area, whole or partly shown.
int LastShownLine(const TextArea& area) {
    if (!area.document || area.lineHeight <= 0) return 0;
    RECT client{};
    GetClientRect(area.hwnd(), &client);
    const int rows = (std::max<LONG>(client.bottom, 1) + area.lineHeight - 1) / area.lineHeight;
    return area.document->topLine + std::max(rows, 1) - 1;
}

// Expects an ordered selection, with its start no later than its end. An empty one is reported as
// not visible.
ClippedSelection ClipSelectionToView(const TextArea& area, const Selection& selection) {
    ClippedSelection clipped{selection, false};
    if (!area.document || selection.empty()) return clipped;
    const int top = area.document->topLine;
    const int last = LastShownLine(area);
    if (selection.endLine < top || selection.startLine > last) return clipped;
    if (selection.startLine < top) clipped.range.startLine = top, clipped.range.startColumn = 0;
    if (selection.endLine > last) clipped.range.endLine = last, clipped.range.endColumn = -1;
    clipped.visible = true;
    return clipped;
}

// InvalidateLines ignores a range whose last line precedes its first, so the two ends are put in
// order before the call.
void InvalidateLineSpan(TextArea& area, int a, int b) { area.InvalidateLines(std::min(a, b), std::max(a, b)); }

} // namespace

TextArea::TextArea(HWND window) : WindowState(window), frame(&ServicesOfParent(::GetParent(window))) {
    iBeamCursor = LoadCursorW(nullptr, IDC_IBEAM);
    arrowCursor = LoadCursorW(nullptr, IDC_ARROW);
    // This cursor is loaded without LR_SHARED and so belongs to the editor, unlike the two system
    // cursors above. When loading fails it falls back to the arrow, which the destructor must
    // recognise and not destroy.
    lineSelectCursor = static_cast<HCURSOR>(
        LoadImageW(ThisModule(), MAKEINTRESOURCEW(kLineSelectCursor), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    if (!lineSelectCursor) lineSelectCursor = arrowCursor;
    currentCursor = arrowCursor;
    // Sets lineHeight and characterWidth, which the layout functions divide by. It runs while no
    // document is set yet.
    SetFont(nullptr);
    // adopt takes over the reference that the factory returns, so no extra release is needed. The
    // registered message below is how the list later tells the editor that it has closed.
    listObject = ComPtr<IDispatch>::adopt(frame->makeAutoFill());
    listClosedMessage = RegisterWindowMessageW(L"Orvalex.AutoFillEvent.9");
    tipObject = ComPtr<IDispatch>::adopt(frame->makeParameterTip());
    tipClosedMessage = RegisterWindowMessageW(L"Orvalex.AutoParmEvent.9");
    wheelLines = WheelScrollLines();
    // A window that no frame owns edits a sheet of its own.
    if (!frame->frameWindow()) {
        // The allocation may fail without an exception, in which case sheet and document stay as
        // they are. That is why the methods here test document before using it.
        ownSheet.reset(new (std::nothrow) Sheet(*frame, ownSheetHead, ownSheetTail, SheetKind::Code));
        if (ownSheet) {
            // sheet and document only borrow; ownSheet holds the object. For a window inside a
            // frame they point to a sheet that ShowSheet was given.
            sheet = ownSheet.get();
            document = sheet->document.get();
            sheet->view = window;
        }
    }
}

TextArea::~TextArea() {
    // Does nothing when WM_DESTROY has already revoked the target, since that clears dropTarget.
    // The OLE flag at the end works the same way and keeps OleUninitialize from running twice.
    RevokeDropTarget(*this);
    // The sheet may by now be shown by another window, so its view is cleared only if it still
    // names this one.
    if (sheet && sheet->view == hwnd_) sheet->view = nullptr;
    // The borrowed pointers are cleared before the sheet they may point into is freed.
    sheet = nullptr;
    document = nullptr;
    ownSheet.reset();
    if (lineSelectCursor && lineSelectCursor != arrowCursor) DestroyCursor(lineSelectCursor);
    if (oleInitialized) OleUninitialize();
}

// Accepts null, which leaves the editor with no document. The pop-ups go first because they belong
// to the text being left, and the old sheet is released from this window before the new one is
// tied to it.
void TextArea::ShowSheet(Sheet* shown) {
    HideList();
    HideParamTip();
    if (sheet && sheet->view == hwnd_) sheet->view = nullptr;
    sheet = shown;
    document = shown ? shown->document.get() : nullptr;
    if (shown) {
        shown->view = hwnd_;
        if (shown->sheetKind != SheetKind::Code) {
            noMargins = true;
            if (document) document->textLimit = kImmediateTextLimit;
        }
    }
    // Runs for a null sheet as well, so the old text does not stay on screen.
    InvalidateRect(hwnd_, nullptr, FALSE);
    if (document) document->UpdateScrollBars(true);
    RequestRefresh(ScrollMode::Minimal);
}

// Layout.

int TextArea::MarginWidth() const { return noMargins ? 0 : lineHeight + 1; }

// With a line height of 16 and a character width of 8 the margin is 17 wide and this gives 27. The
// text itself starts 3 pixels further right, at 30, which is the + 3 found in the functions below;
// change them together.
int TextArea::TextLeft() const { return noMargins ? 0 : MarginWidth() + characterWidth + 2; }

int TextArea::RowTop(int line) const { return document ? (line - document->topLine) * lineHeight : 0; }

// Rounds down and counts whole rows only, where LastShownLine includes a cut-off one: 100 pixels
// at height 16 are 6 rows here and 7 there.
int TextArea::VisibleLines() const {
    if (lineHeight <= 0) return 0;
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    return std::max<int>(0, client.bottom / lineHeight);
}

Column TextArea::VisibleColumns() const {
    if (characterWidth <= 0) return 0;
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    return std::max<Column>(0, (client.right - (TextLeft() + 3)) / characterWidth);
}

int TextArea::ColumnX(int line, Column column) {
    // Horizontal scrolling moves in steps of the average character width, so the origin goes
    // negative once the view is scrolled: 30 - 10 * 8 = -50 for ten columns.
    const int origin = TextLeft() + 3 - static_cast<int>((document ? document->leftColumn : 0) * characterWidth);
    if (!document || column <= 0) return origin;
    const TextLine* record = document->Line(line);
    if (!record) return origin;
    const WideString expanded = record->ExpandedText();
    // A column past the end of the line is placed at the end of its text. The text before the
    // column is measured, not multiplied out, so fonts of uneven width work too.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(column), expanded.Length());
    AreaDc dc(hwnd_, font);
    return origin + AreaTextWidth(dc.get(), expanded.View().substr(0, count));
}

std::pair<int, Column> TextArea::HitTest(POINT point, bool exact) {
    if (!document || lineHeight <= 0) return {0, 0};
    // Rounds down for points above the window as well. At a height of 16, y = -1 gives row -1,
    // where plain division would give 0, the top row; dragging above the window depends on this
    // difference.
    const int row = point.y >= 0 ? point.y / lineHeight : -((-point.y + lineHeight - 1) / lineHeight);
    int line = row + document->topLine;
    if (line < 1) return {0, 0};
    const int count = document->count();
    if (line > count) return {count + 1, 0};
    const TextLine* record = document->Line(line);
    if (!record) return {line, 0};
    const WideString expanded = record->ExpandedText();
    const int distance = point.x - (TextLeft() + 3) + static_cast<int>(document->leftColumn * characterWidth);
    if (distance <= 0 || expanded.IsEmpty()) return {line, 0};
    AreaDc dc(hwnd_, font);
    const int length = static_cast<int>(expanded.Length());
    std::vector<int> ends(static_cast<std::size_t>(length));
    int fit = 0;
    SIZE size{};
    // Gives the number of characters that fit in the distance and the right edge of those
    // characters, measured from the start of the line.
    if (!GetTextExtentExPointW(dc.get(), expanded.Text(), length, distance, &fit, ends.data(), &size)) return {line, 0};
    Column column = fit;
    // In insert mode the nearer edge wins. With edges at 8 and 16 a distance of 13 fits one
    // character, and since 3 is less than 5 the column becomes 2. With exact set, or in overwrite
    // mode, the column stays at the character under the point.
    if (!exact && insertMode && fit < length) {
        const int before = fit > 0 ? ends[static_cast<std::size_t>(fit) - 1] : 0;
        const int after = ends[static_cast<std::size_t>(fit)];
        if (after - distance < distance - before) column = fit + 1;
    }
    return {line, std::min<Column>(column, record->DisplayLength())};
}

// Font and caret.

void TextArea::SetFont(HFONT newFont) {
    CancelComposition();
    // The handle is only kept, not copied, so the owner of a font must keep it alive while the
    // editor uses it. Null selects a stock font, which needs no deleting.
    font = newFont ? newFont : static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    {
        AreaDc dc(hwnd_, font);
        TEXTMETRICW metrics{};
        // If the metrics cannot be read, the former line height and character width stay in force.
        if (dc.get() && GetTextMetricsW(dc.get(), &metrics)) {
            lineHeight = metrics.tmHeight;
            characterWidth = metrics.tmAveCharWidth;
        }
    }
    // The caret is as high as a line, so an existing one is made again for the new font.
    if (caretCreated) CreateCaret(false);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TextArea::CreateCaret(bool noRefresh) {
    if (caretCreated) DestroyCaret();
    // Windows creates a caret hidden, so the shown flag has to start false or ShowCaret would
    // return without doing anything.
    caretCreated = caretShown = false;
    int width = GetSystemMetrics(SM_CXBORDER);
    // In overwrite mode the caret covers the character it stands on. At the end of the line, or on
    // a character of no width, it keeps the thin insert width.
    if (!insertMode && document) {
        if (const TextLine* record = document->Line(document->caretLine)) {
            const WideString expanded = record->ExpandedText();
            const auto column = static_cast<std::size_t>(document->caretColumn);
            if (column < expanded.Length()) {
                AreaDc dc(hwnd_, font);
                const int under = AreaTextWidth(dc.get(), expanded.View().substr(column, 1));
                if (under > 0) width = under;
            }
        }
    }
    if (!::CreateCaret(hwnd_, nullptr, width, lineHeight)) return;
    caretCreated = true;
    // Reposition passes true here. Without that its own call would post another refresh, which
    // would call Reposition again, without end.
    if (!noRefresh) RequestRefresh(ScrollMode::None);
}

void TextArea::HideCaret() {
    // Windows counts hide calls, and two of them need two shows to undo. The flag keeps the pair
    // balanced however often these two methods are called.
    if (!caretShown) return;
    ::HideCaret(hwnd_);
    caretShown = false;
}

void TextArea::ShowCaret() {
    if (caretShown || !caretCreated) return;
    ::ShowCaret(hwnd_);
    caretShown = true;
}

// What a change redraws.

void TextArea::InvalidateLines(int first, int last) {
    // Both ends are included, and lines outside the view are harmless.
    if (!document || lineHeight <= 0 || last < first) return;
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    RECT rows{0, std::max<LONG>(RowTop(first), 0), client.right, RowTop(last + 1)};
    if (rows.top >= client.bottom || rows.bottom <= 0 || rows.bottom <= rows.top) return;
    rows.bottom = std::min(rows.bottom, client.bottom);
    InvalidateRect(hwnd_, &rows, FALSE);
}

void TextArea::InvalidateSelection() {
    if (!document) return;
    const ClippedSelection current = ClipSelectionToView(*this, document->OrderedSelection());
    if (current.visible) InvalidateLines(current.range.startLine, current.range.endLine);
}

// Called after the selection has changed, with its old value in ordered form, since it is compared
// with OrderedSelection. It marks what the frame has to update later and then redraws only the
// rows whose look can differ.
void TextArea::SelectionChanged(const Selection& previous) {
    if (!document) return;
    const Selection now = document->OrderedSelection();
    std::uint32_t bits = deferred::LineNumber;
    // Moving within or extending a selection leaves the commands alone; only going from empty to
    // non-empty, or back, marks them.
    if (previous.empty() != now.empty()) bits |= deferred::CommandStates;
    if (sheet && sheet->sheetKind == SheetKind::Code) {
        if (previous.startLine != now.startLine) bits |= deferred::ProcedureList;
        if (previous != now) bits |= deferred::ProcedureNamesNotify;
    }
    frame->markDeferredUpdate(bits);

    const ClippedSelection before = ClipSelectionToView(*this, previous);
    const ClippedSelection after = ClipSelectionToView(*this, now);
    if (!before.visible && !after.visible) return;
    if (!before.visible || !after.visible) {
        const Selection& shown = before.visible ? before.range : after.range;
        InvalidateLines(shown.startLine, shown.endLine);
        return;
    }
    const Selection& a = before.range;
    const Selection& b = after.range;
    // With no row in common both selections are redrawn in full.
    if (a.endLine < b.startLine || b.endLine < a.startLine) {
        InvalidateLines(a.startLine, a.endLine);
        InvalidateLines(b.startLine, b.endLine);
        return;
    }
    if (a.startLine != b.startLine || a.startColumn != b.startColumn)
        InvalidateLineSpan(*this, a.startLine, b.startLine);
    if (a.endLine != b.endLine || a.endColumn != b.endColumn) InvalidateLineSpan(*this, a.endLine, b.endLine);
}

void TextArea::ScrollContent(int firstLine, int lines, Column columns) {
    if ((lines == 0 && columns == 0) || !document) return;
    // One line past the last is allowed, so a change at the very end of the text can still be
    // scrolled.
    firstLine = std::clamp(firstLine, 1, document->count() + 1);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const LONG top = std::max<LONG>(RowTop(firstLine), 0);
    if (top >= client.bottom) return;
    const int textX = TextLeft() + 3;
    // Text and margins scroll as two separate strips: both move with the lines, but a sideways
    // scroll must leave the margins where they are.
    const RECT text{textX, top, client.right, client.bottom};
    ScrollWindow(hwnd_, static_cast<int>(columns * characterWidth), lines * lineHeight, &text, &text);
    if (lines != 0) {
        const RECT margins{0, top, textX, client.bottom};
        ScrollWindow(hwnd_, 0, lines * lineHeight, &margins, &margins);
    }
}

// The refresh protocol.

void TextArea::RequestRefresh(ScrollMode mode) {
    // A request that wants scrolling reopens the question even if an earlier scroll has been done;
    // HandleRefresh skips scrolling while scrollDone is set.
    if (mode != ScrollMode::None) scrollDone = false;
    // At most one refresh waits in the queue, so a burst of edits costs one. The first mode other
    // than None is kept: None, then Minimal, ends as Minimal, and a later different mode does not
    // replace it.
    if (refreshPosted) {
        if (pendingRefreshMode == ScrollMode::None) pendingRefreshMode = mode;
        return;
    }
    refreshPosted = true;
    pendingRefreshMode = mode;
    PostMessageW(hwnd_, tam::Refresh, static_cast<WPARAM>(mode), 0);
}

void HandleRefresh(TextArea& area, ScrollMode posted) {
    // The stored mode may have been raised after the message was posted, so it takes precedence
    // over the one the message carries.
    const ScrollMode mode = area.refreshPosted ? area.pendingRefreshMode : posted;
    // Cleared before any scrolling, so that a request made during the work below posts a new
    // message and is not lost.
    area.refreshPosted = false;
    area.pendingRefreshMode = ScrollMode::None;
    if (!area.scrollDone && mode != ScrollMode::None && area.document) area.document->ScrollCaretIntoView(mode);
    area.Reposition();
}

void TextArea::Reposition() {
    if (!caretCreated || !document) return;
    const int line = document->caretLine;
    const int top = document->topLine;
    // A window too low for one whole row still counts as showing its top line. The pop-ups follow
    // the caret while its line is in this range and are hidden otherwise.
    if (line >= top && line < top + std::max(VisibleLines(), 1)) {
        MoveList();
        MoveParamTip();
    } else {
        HideList();
        HideParamTip();
    }
    HideCaret();
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const int y = RowTop(line);
    const int x = ColumnX(line, document->caretColumn);
    // Outside the text area, which includes the margin when scrolled sideways, the caret simply
    // stays hidden. It remains created, so a later refresh can bring it back.
    if (y < 0 || y >= client.bottom || x < TextLeft() + 3 || x > client.right) return;
    // Made again on every move because its overwrite width depends on the character now under it.
    CreateCaret(true);
    SetCaretPos(x, y);
    ShowCaret();
}

RECT SelectionRowsRect(TextArea& area) {
    RECT client{};
    GetClientRect(area.hwnd(), &client);
    if (!area.document) return RECT{0, 0, client.right, 0};
    Selection selection = area.document->OrderedSelection();
    const int top = area.document->topLine;
    const int last = LastShownLine(area);
    const int first = std::clamp(selection.startLine, top, std::max(top, last));
    const int end = std::clamp(selection.endLine, first, std::max(first, last));
    return RECT{0, area.RowTop(first), client.right, area.RowTop(end) + area.lineHeight};
}

// Drag and drop registration.

void RegisterDropTarget(TextArea& area) {
    auto* target = new (std::nothrow) DropTarget(&area);
    if (!target) return;
    // A successful registration takes a reference of its own; the one from new then stays with
    // area.dropTarget until RevokeDropTarget releases it.
    if (FAILED(RegisterDragDrop(area.hwnd(), target))) {
        target->disconnect();
        target->Release();
        // Without a drop target OLE is given up as well, and clearing the flag keeps later cleanup
        // from doing it a second time.
        if (area.oleInitialized) {
            area.oleInitialized = false;
            OleUninitialize();
        }
        return;
    }
    area.dropTarget = target;
}

void RevokeDropTarget(TextArea& area) {
    // The pointer is taken out first, which makes a second call do nothing. WM_DESTROY and the
    // destructor both call this.
    DropTarget* target = std::exchange(area.dropTarget, nullptr);
    if (!target) return;
    RevokeDragDrop(area.hwnd());
    // The target is cut off from the area before the release, because another reference could keep
    // the object alive longer than the editor.
    target->disconnect();
    target->Release();
}

int WheelScrollLines() {
    // The value used when the system cannot be asked.
    UINT lines = 3;
    if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0)) return 3;
    // A wheel set to scroll by pages moves as far as a page allows.
    if (lines == WHEEL_PAGESCROLL) return 0x7FFF;
    return static_cast<int>(lines);
}

bool IsReadOnlyWindow(const TextArea& area) { return (GetWindowLongW(area.hwnd(), GWL_STYLE) & ES_READONLY) != 0; }

// Returns true when the caller has to stop, after sounding the beep. The state is read from the
// window style, which OnSetReadOnly changes.
bool RefuseIfReadOnly(const TextArea& area) {
    if (!IsReadOnlyWindow(area)) return false;
    MessageBeep(MB_ICONHAND);
    return true;
}

} // namespace ide
