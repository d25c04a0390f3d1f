#include "ide/editor/paint.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_area.h"
#include "ide/editor/text_document.h"
#include "ide/text/line_classifier.h"

#include "base/handle.h"

#include <algorithm>
#include <string>

namespace ide {

namespace {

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

void PaintVerticalLine(HDC dc, int x, int top, int bottom) {
    MoveToEx(dc, x, top, nullptr);
    LineTo(dc, x, bottom);
}

void PaintHorizontalLine(HDC dc, int left, int right, int y) {
    MoveToEx(dc, left, y, nullptr);
    LineTo(dc, right, y);
}

bool IsReadOnlyPainted(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & ES_READONLY) != 0; }

int PaintPrefixWidth(HDC dc, const WideString& text, Column column) {
    const auto units = static_cast<int>(std::clamp<Column>(column, 0, static_cast<Column>(text.Length())));
    SIZE size{};
    if (units > 0) GetTextExtentPoint32W(dc, text.Text(), units, &size);
    return size.cx;
}

} // namespace

COLORREF ContrastColour(COLORREF colour) {
    return PaintColourDistance(colour, paint::kBlack) < PaintColourDistance(colour, paint::kWhite) ? paint::kWhite
                                                                                                   : paint::kBlack;
}

COLORREF BracketBoxColour(COLORREF text, COLORREF background) {
    constexpr COLORREF light = 0xC0C0C0, dark = 0x808080;
    return PaintColourDistance(light, text) > PaintColourDistance(light, background) ? light : dark;
}

int LineNumberDigits(int lineCount) {
    int digits = 3;
    for (long long limit = 999; lineCount > limit && digits < 10; limit = limit * 10 + 9) ++digits;
    return digits;
}

int MarkRadiusFor(int lineHeight) { return std::max(5, lineHeight / 4); }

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

void paint::FillSolid(HDC dc, const RECT& rect, COLORREF colour) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    const COLORREF previous = SetBkColor(dc, colour);
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &rect, L"", 0, nullptr);
    SetBkColor(dc, previous);
}

int TextArea::MarkRadius() const { return MarkRadiusFor(lineHeight); }

void TextArea::OnPaint(HDC given) {
    PaintRecord record;
    record.font = font;
    record.colours = 1;
    if (given) {
        RECT client{};
        ::GetClientRect(hwnd(), &client);
        paint::FillSolid(given, client, frame->colour(ColourSlot::Background));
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
        Ellipse(context.dc, cx - 1 - r, cy - r, cx + r, cy + r + 1);
        SelectObject(context.dc, oldBrush);
    }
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
    context.x += size.cx + context.charWidth;
    const HGDIOBJ oldPen = SelectObject(context.dc, GetStockObject(BLACK_PEN));
    PaintVerticalLine(context.dc, context.x, context.y, context.y + context.lineHeight);
    SelectObject(context.dc, oldPen);
    context.x += context.charWidth;
}

} // namespace

int TextArea::Paint(HDC dc, PaintRecord& record) {
    const bool print = record.print != 0;
    const int saved = SaveDC(dc);
    SelectObject(dc, record.font ? record.font : static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    if (metrics.tmHeight <= 0 || !document) {
        RestoreDC(dc, saved);
        return metrics.tmHeight <= 0 || print ? 0 : 1;
    }
    TextDocument& doc = *document;
    const bool codeSheet = sheet && sheet->sheetKind == SheetKind::Code;

    paint::Context context;
    context.dc = dc;
    context.print = print;
    context.lineHeight = metrics.tmHeight;
    context.charWidth = metrics.tmAveCharWidth;
    const int h = context.lineHeight;
    ResolvePaintColours(*frame, record.colours != 0, context);
    const RECT& area = record.rectangle;

    int line = 0, lastLine = 0;
    if (print) {
        line = std::max<int>(1, static_cast<int>(record.firstLine));
        context.y = area.top;
        context.areaLeft = area.left;
        context.clip = area;
    } else {
        line = area.top / h + doc.topLine;
        lastLine = (area.bottom - 1) / h + doc.topLine;
        context.y = (line - doc.topLine) * h;
        context.areaLeft = TextLeft() + 3;
        RECT client{};
        ::GetClientRect(hwnd(), &client);
        context.clip = RECT{context.areaLeft, 0, client.right, client.bottom};
    }
    context.rightLimit = area.right;

    Selection shown{};
    const Selection* selection = nullptr;
    if (!print && (!hideSelectionWhenInactive || selectionShown)) {
        shown = doc.OrderedSelection();
        if (!shown.empty()) selection = &shown;
    }

    if (!print) {
        if (!noMargins) {
            const int marginWidth = MarginWidth();
            const RECT margin{0, area.top, marginWidth - 1, area.bottom};
            FillRect(dc, &margin, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
            const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
            PaintVerticalLine(dc, marginWidth - 1, area.top, area.bottom);
            SelectObject(dc, oldPen);
        }
        paint::FillSolid(dc, RECT{MarginWidth(), area.top, context.areaLeft, area.bottom},
                         context.colour(ColourSlot::Background));
    }

    SetBkMode(dc, print ? OPAQUE : TRANSPARENT);
    const int digits = print ? LineNumberDigits(doc.count()) : 0;
    const int declarationsEnd = !print && codeSheet ? doc.DeclarationsEnd() : 0;
    const bool readOnly = IsReadOnlyPainted(hwnd());
    GdiObject<HPEN> separatorPen(print ? nullptr : CreatePen(PS_SOLID, 1, paint::kSeparatorGrey));
    std::int64_t offset = print ? static_cast<std::int64_t>(record.characterOffset) : 0;
    bool printedRow = false;
    int result = print ? 0 : 1;

    for (;; ++line, context.y += h) {
        if (print) {
            if (line > doc.count()) break;
            // A page keeps at least one row, so that a page smaller than a row still gets somewhere.
            if (printedRow && context.y + h > area.bottom) {
                record.firstLine = static_cast<std::uint32_t>(line);
                record.characterOffset = static_cast<std::uint64_t>(offset);
                result = 1;
                break;
            }
            context.x = area.left;
            if (offset == 0) PrintLineNumber(line, digits, context);
            context.textX = context.x;
            context.printedBefore = offset;
            context.printedNow = 0;
            context.rowCut = false;
            paint::PaintLine(*this, line, context);
            printedRow = true;
            if (context.rowCut) {
                offset += context.printedNow;
                --line; // the next row continues this line
            } else {
                offset = 0;
            }
            continue;
        }

        if (line > lastLine) break;
        context.textX = TextLeft() + 3 - static_cast<int>(doc.leftColumn) * context.charWidth;
        context.x = context.textX;
        const RECT row{context.areaLeft, context.y, context.rightLimit, context.y + h};
        if (line > doc.count()) {
            paint::FillSolid(dc, row, context.colour(ColourSlot::Background));
        } else {
            TextLine* record = doc.Line(line);
            bool separator = false;
            if (codeSheet && record && line != doc.editLine)
                separator =
                    (record->Kind(line) & kPaintProcedureEndMask) == kPaintProcedureEnd || line == declarationsEnd;
            SetPaintRowSelection(context, selection, line);
            if (!noMargins) PaintMarginMarks(*this, line, context);
            paint::PaintLine(*this, line, context);
            if (separator) {
                const HGDIOBJ oldPen = SelectObject(dc, separatorPen.get());
                PaintHorizontalLine(dc, MarginWidth(), context.rightLimit, context.y + h - 1);
                SelectObject(dc, oldPen);
            }
        }
        if (doc.dropMarkLine == line && !readOnly) {
            const TextLine* record = doc.Line(line);
            const int x =
                context.textX + (record ? PaintPrefixWidth(dc, record->ExpandedText(), doc.dropMarkColumn) : 0);
            if (x >= context.areaLeft && x < context.clip.right) {
                const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
                PaintVerticalLine(dc, x, context.y, context.y + h);
                SelectObject(dc, oldPen);
            }
        }
    }

    RestoreDC(dc, saved);
    return result;
}

} // namespace ide
