/*
 * Draws the code editor's rows, either into a window or onto a printer page. OnPaint fills a paint
 * record and hands it to Paint, which measures the record's font, resolves the colours into a
 * context and then runs one of two row loops, for the screen or for a page. Both loops set the
 * context's position for a row before PaintLine draws it, and the printing loop reads back from
 * the context how much of the line fitted. Paint saves the device context first and restores it on
 * each way out, so the font and modes it selects do not leak to the caller.
 */
#include "ide/editor/paint.h"

#include "ide/controls/drawing.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"
#include "ide/editor/text_document.h"
#include "ide/text/line_classifier.h"

#include "base/handle.h"

#include <algorithm>
#include <string>

namespace ide {

namespace {

// A line closes a procedure when its ends-block and procedure bits are set and its starts-block
// bit is clear. The mask holds all three bits, so that a line which also starts a block fails the
// comparison.
constexpr std::uint16_t kPaintProcedureEndMask =
    line_kind::kStartsBlock | line_kind::kEndsBlock | line_kind::kProcedure;
constexpr std::uint16_t kPaintProcedureEnd = line_kind::kEndsBlock | line_kind::kProcedure;

// Squared distance of two colours in red, green and blue.
int PaintColourDistance(COLORREF a, COLORREF b) {
    const int red = GetRValue(a) - GetRValue(b);
    const int green = GetGValue(a) - GetGValue(b);
    const int blue = GetBValue(a) - GetBValue(b);
    return red * red + green * green + blue * blue;
}

bool IsReadOnlyPainted(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & ES_READONLY) != 0; }

// A column outside the text is clamped: a negative one measures nothing, one past the end measures
// the whole text.
int PaintPrefixWidth(HDC dc, const WideString& text, Column column) {
    return TextWidth(dc, text.Text(),
                     static_cast<int>(std::clamp<Column>(column, 0, static_cast<Column>(text.Length()))));
}

} // namespace

// Grey 0x7F7F7F lies 48387 from black and 49152 from white, so it gets white; for 0x808080 the two
// distances swap and it gets black. A tie would give black.
COLORREF ContrastColour(COLORREF colour) {
    return PaintColourDistance(colour, paint::kBlack) < PaintColourDistance(colour, paint::kWhite) ? paint::kWhite
                                                                                                   : paint::kBlack;
}

// With black text on white, the light grey is 110592 from the text and 11907 from the background,
// so it is taken; white text on black swaps the distances and gives the dark grey.
COLORREF BracketBoxColour(COLORREF text, COLORREF background) {
    constexpr COLORREF light = 0xC0C0C0, dark = 0x808080;
    return PaintColourDistance(light, text) > PaintColourDistance(light, background) ? light : dark;
}

int LineNumberDigits(int lineCount) {
    int digits = 3;
    // 999 lines take 3 digits, 1000 take 4. The limit is a long long because it can reach
    // 9999999999, which an int cannot hold.
    for (long long limit = 999; lineCount > limit && digits < 10; limit = limit * 10 + 9) ++digits;
    return digits;
}

// A height of 16 gives 4, raised to 5; from 24 upwards the quarter exceeds the minimum.
int MarkRadiusFor(int lineHeight) { return std::max(5, lineHeight / 4); }

// The points run round the outline from the tip. For a height of 16 and a radius of 5 the tip is
// at x 13, the head's back at 8 and the tail at 3, with the shaft reaching 2 above and below `cy`.
std::array<POINT, 7> StatementArrow(int lineHeight, int cy, int radius) {
    const int tip = lineHeight - 3;
    const int shaft = (radius + 1) / 2 - 1;
    return {{{tip, cy},
             {tip - radius, cy + radius},
             {tip - radius, cy + shaft},
             {tip - 2 * radius, cy + shaft},
             {tip - 2 * radius, cy - shaft},
             {tip - radius, cy - shaft},
             {tip - radius, cy - radius}}};
}

void paint::FillArea(HDC dc, const RECT& rect, COLORREF colour) {
    if (rect.right > rect.left && rect.bottom > rect.top) FillRectColor(dc, rect, colour);
}

int TextArea::MarkRadius() const { return MarkRadiusFor(lineHeight); }

void TextArea::OnPaint(HDC given) {
    PaintRecord record;
    record.font = font;
    record.colours = 1;
    // A caller's device context brings no invalid rectangle, so the whole client area is painted,
    // and BeginPaint and EndPaint stay out of it.
    if (given) {
        RECT client{};
        ::GetClientRect(hwnd(), &client);
        paint::FillArea(given, client, frame->colour(ColourSlot::Background));
        record.rectangle = client;
        Paint(given, record);
        return;
    }
    PAINTSTRUCT paintStruct{};
    const HDC dc = BeginPaint(hwnd(), &paintStruct);
    if (!dc) return;
    record.rectangle = paintStruct.rcPaint;
    Paint(dc, record);
    EndPaint(hwnd(), &paintStruct);
}

namespace {

// The marks in the break-point margin of one row.
void PaintMarginMarks(TextArea& area, int line, const paint::Context& context) {
    TextDocument& document = *area.document;
    const int h = context.lineHeight;
    const int cy = context.y + h / 2;
    const int r = area.MarkRadius();
    const HGDIOBJ oldPen = SelectObject(context.dc, GetStockObject(BLACK_PEN));
    if (document.HasBreakpoint(line)) {
        GdiObject<HBRUSH> fill(CreateSolidBrush(context.colour(ColourSlot::BreakPoint)));
        const HGDIOBJ oldBrush = SelectObject(context.dc, fill.get());
        const int cx = h / 2;
        // Ellipse leaves out the right and bottom edges of its box, hence the uneven offsets: a
        // radius of 5 gives 11 pixels each way.
        Ellipse(context.dc, cx - 1 - r, cy - r, cx + r, cy + r + 1);
        // The old brush goes back before `fill` is destroyed, since GDI brushes must not be
        // deleted while selected.
        SelectObject(context.dc, oldBrush);
    }
    // Drawn after the circle, so that the arrow lies on top when a line has both marks.
    if (line == document.statementFirst) {
        GdiObject<HBRUSH> fill(CreateSolidBrush(context.colour(ColourSlot::Statement)));
        const HGDIOBJ oldBrush = SelectObject(context.dc, fill.get());
        const std::array<POINT, 7> arrow = StatementArrow(h, cy, r);
        Polygon(context.dc, arrow.data(), static_cast<int>(arrow.size()));
        SelectObject(context.dc, oldBrush);
    }
    SelectObject(context.dc, oldPen);
}

// The columns of the row that the selection covers.
void SetPaintRowSelection(paint::Context& context, const Selection* selection, int line) {
    context.selectionStart = 0;
    context.selectionEnd = 0;
    if (!selection || line < selection->startLine || line > selection->endLine) return;
    context.selectionStart = line == selection->startLine ? selection->startColumn : 0;
    context.selectionEnd = line == selection->endLine ? selection->endColumn : -1;
}

void ResolvePaintColours(const EditorServices& frame, bool useFrame, paint::Context& context) {
    for (int slot = 0; slot < kColourSlots; ++slot)
        context.colours[slot] = useFrame ? frame.colour(static_cast<ColourSlot>(slot)) : paint::kBlack;
    // Without the frame's colours every slot has just become black, so the background must turn
    // white for anything to show.
    if (!useFrame) context.colours[static_cast<int>(ColourSlot::Background)] = paint::kWhite;
}

// Printing: the number at the start of a line's first row, and the rule after it.
void PrintLineNumber(int line, int digits, paint::Context& context) {
    std::wstring number = std::to_wstring(line);
    if (static_cast<int>(number.size()) < digits) number.insert(0, digits - number.size(), L' ');
    SetTextColor(context.dc, context.colour(ColourSlot::Comment));
    SetBkColor(context.dc, context.colour(ColourSlot::Background));
    ExtTextOutW(context.dc, context.x, context.y, ETO_CLIPPED, &context.clip, number.c_str(),
                static_cast<UINT>(number.size()), nullptr);
    SIZE size{};
    GetTextExtentPoint32W(context.dc, number.c_str(), static_cast<int>(number.size()), &size);
    // One character's width separates the number from the rule, and another the rule from the
    // text.
    context.x += size.cx + context.charWidth;
    const HGDIOBJ oldPen = SelectObject(context.dc, GetStockObject(BLACK_PEN));
    DrawLine(context.dc, context.x, context.y, context.x, context.y + context.lineHeight);
    SelectObject(context.dc, oldPen);
    context.x += context.charWidth;
}

// Printing: rows from the record's line and offset down the page; the record keeps the place for the next page.
// A page always takes at least one row, so that a page smaller than a row still gets the text further.
int PrintRows(TextArea& area, PaintRecord& record, paint::Context& context) {
    TextDocument& document = *area.document;
    const RECT& page = record.rectangle;
    const int h = context.lineHeight;
    const int digits = LineNumberDigits(document.count());
    int line = std::max<int>(1, static_cast<int>(record.firstLine));
    std::int64_t offset = static_cast<std::int64_t>(record.characterOffset);
    bool printedRow = false;
    for (; line <= document.count(); context.y += h) {
        if (printedRow && context.y + h > page.bottom) {
            // The place is stored only when the page is full. Once the text has run out the record
            // stays as it was, and the result 0 tells that no page follows.
            record.firstLine = static_cast<std::uint32_t>(line);
            record.characterOffset = static_cast<std::uint64_t>(offset);
            return 1;
        }
        context.x = page.left;
        // Only a line's first row has offset 0; the rows that continue it start at the page's left
        // edge, without number or rule.
        if (offset == 0) PrintLineNumber(line, digits, context);
        context.textX = context.x;
        context.printedBefore = offset;
        context.printedNow = 0;
        context.rowCut = false;
        paint::PaintLine(area, line, context);
        printedRow = true;
        // If 80 characters fit, a line of 200 is printed from offsets 0, 80 and 160. A cut row
        // that took no character moves on to the next line, because repeating the same offset
        // would never end.
        if (context.rowCut && context.printedNow > 0) {
            offset += context.printedNow; // the next row goes on with this line
        } else {
            offset = 0;
            ++line;
        }
    }
    return 0;
}

// The screen: the rows of the rectangle, each over the whole width, with the marks of its line.
void PaintScreenRows(TextArea& area, const PaintRecord& record, paint::Context& context) {
    TextDocument& document = *area.document;
    const HDC dc = context.dc;
    const int h = context.lineHeight;
    const bool codeSheet = area.sheet && area.sheet->sheetKind == SheetKind::Code;

    Selection shown{};
    const Selection* selection = nullptr;
    if (!area.hideSelectionWhenInactive || area.selectionShown) {
        shown = document.OrderedSelection();
        if (!shown.empty()) selection = &shown;
    }
    const int declarationsEnd = codeSheet ? document.DeclarationsEnd() : 0;
    const bool readOnly = IsReadOnlyPainted(area.hwnd());
    const GdiObject<HPEN> separatorPen(CreatePen(PS_SOLID, 1, paint::kSeparatorGrey));

    const int first = record.rectangle.top / h + document.topLine;
    const int last = (record.rectangle.bottom - 1) / h + document.topLine;
    context.y = (first - document.topLine) * h;
    for (int line = first; line <= last; ++line, context.y += h) {
        // Scrolling right moves column 0 to the left, possibly beyond the text area's edge;
        // unscrolled, it equals `areaLeft`.
        context.textX = area.TextLeft() + 3 - static_cast<int>(document.leftColumn) * context.charWidth;
        context.x = context.textX;
        // Rows below the last line stay in the loop, so that their background is still filled.
        TextLine* textLine = line <= document.count() ? document.Line(line) : nullptr;
        if (!textLine) {
            paint::FillArea(dc, RECT{context.areaLeft, context.y, context.rightLimit, context.y + h},
                            context.colour(ColourSlot::Background));
        } else {
            bool separator = false;
            // The line being edited gets no separator, and its kind is not asked for.
            if (codeSheet && line != document.editLine)
                separator =
                    (textLine->Kind(line) & kPaintProcedureEndMask) == kPaintProcedureEnd || line == declarationsEnd;
            SetPaintRowSelection(context, selection, line);
            if (!area.noMargins) PaintMarginMarks(area, line, context);
            paint::PaintLine(area, line, context);
            // The separator takes the row's lowest pixel line and must follow PaintLine, whose
            // background would cover it.
            if (separator) {
                const HGDIOBJ oldPen = SelectObject(dc, separatorPen.get());
                DrawLine(dc, area.MarginWidth(), context.y + h - 1, context.rightLimit, context.y + h - 1);
                SelectObject(dc, oldPen);
            }
        }
        // The drop mark comes last, over text and separator. Below the last line it stands at
        // column 0, and it is left out when scrolled out of view.
        if (document.dropMarkLine == line && !readOnly) {
            const int x = context.textX +
                          (textLine ? PaintPrefixWidth(dc, textLine->ExpandedText(), document.dropMarkColumn) : 0);
            if (x >= context.areaLeft && x < context.clip.right) {
                const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
                DrawLine(dc, x, context.y, x, context.y + h);
                SelectObject(dc, oldPen);
            }
        }
    }
}

// The break-point margin, its edge, and the band up to the text.
void PaintMargins(TextArea& area, const RECT& rect, const paint::Context& context) {
    const HDC dc = context.dc;
    if (!area.noMargins) {
        const int marginWidth = area.MarginWidth();
        // The fill stops one pixel short, leaving that column to the black edge line.
        const RECT margin{0, rect.top, marginWidth - 1, rect.bottom};
        FillRect(dc, &margin, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
        DrawLine(dc, marginWidth - 1, rect.top, marginWidth - 1, rect.bottom);
        SelectObject(dc, oldPen);
    }
    paint::FillArea(dc, RECT{area.MarginWidth(), rect.top, context.areaLeft, rect.bottom},
                    context.colour(ColourSlot::Background));
}

} // namespace

// For a page, returns 1 when more text follows and 0 when there is none. For the screen it returns
// 1, or 0 when the font gives no height.
int TextArea::Paint(HDC dc, PaintRecord& record) {
    const bool print = record.print != 0;
    const int saved = SaveDC(dc);
    SelectObject(dc, record.font ? record.font : static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The height divides the rectangle into rows and moves the printing position down, so zero
    // must not get past here.
    if (metrics.tmHeight <= 0) {
        RestoreDC(dc, saved);
        return 0;
    }

    paint::Context context;
    context.dc = dc;
    context.print = print;
    context.lineHeight = metrics.tmHeight;
    context.charWidth = metrics.tmAveCharWidth;
    ResolvePaintColours(*frame, record.colours != 0, context);
    const RECT& rect = record.rectangle;
    context.rightLimit = rect.right;
    if (!document) {
        // Nothing shown yet: an empty page, or an empty window.
        if (!print) paint::FillArea(dc, rect, context.colour(ColourSlot::Background));
        RestoreDC(dc, saved);
        return print ? 0 : 1;
    }

    int result = 1;
    if (print) {
        // A page clips to itself, not to the window the text is shown in.
        context.y = rect.top;
        context.areaLeft = rect.left;
        context.clip = rect;
        // Opaque mode makes the text output fill the cells behind the characters with the
        // background colour set for them.
        SetBkMode(dc, OPAQUE);
        result = PrintRows(*this, record, context);
    } else {
        context.areaLeft = TextLeft() + 3;
        RECT client{};
        ::GetClientRect(hwnd(), &client);
        context.clip = RECT{context.areaLeft, 0, client.right, client.bottom};
        // The margin is filled before the rows, because they draw their break-point and statement
        // marks over it.
        PaintMargins(*this, rect, context);
        SetBkMode(dc, TRANSPARENT);
        PaintScreenRows(*this, record, context);
    }
    RestoreDC(dc, saved);
    return result;
}

} // namespace ide
