// One row of a line: its background by the line's state, the bracket boxes, the selection, and the text in runs of
// one colour. On screen a run is split where the selection starts and ends; on a printer a run that does not fit
// before the right edge is cut there, and the next row goes on with the rest of the line.
#include "ide/editor/paint.h"

#include "ide/controls/drawing.h"
#include "ide/editor/sheet.h"
#include "ide/editor/smart_edit.h"
#include "ide/editor/text_area.h"
#include "ide/editor/text_document.h"

#include <imm.h>

#include <algorithm>
#include <limits>
#include <string>

namespace ide::paint {

namespace {

// As a selection's end this says that the selection goes on past the row's last character. It is
// below every real column, so it must be turned into a large value before it is compared with a
// start.
constexpr Column kRowEnd = -1;

int RunWidth(HDC dc, const wchar_t* text, std::size_t count) { return TextWidth(dc, text, static_cast<int>(count)); }

int ColumnXOf(const Context& context, const std::wstring& text, Column column) {
    const auto units = static_cast<std::size_t>(std::clamp<Column>(column, 0, static_cast<Column>(text.size())));
    return context.textX + RunWidth(context.dc, text.c_str(), units);
}

// Each drawn piece moves context.x on by its own width, so the pieces of a row must come from left
// to right without gaps. An empty piece, or one that starts at or past the right limit, draws
// nothing and leaves x alone.
void DrawPiece(Context& context, const wchar_t* text, std::size_t from, std::size_t to, COLORREF colour) {
    if (from >= to || context.x >= context.rightLimit) return;
    const auto count = static_cast<UINT>(to - from);
    SetTextColor(context.dc, colour);
    ExtTextOutW(context.dc, context.x, context.y, ETO_CLIPPED, &context.clip, text + from, count, nullptr);
    context.x += RunWidth(context.dc, text + from, count);
}

// Printing: what was printed on earlier rows is skipped, and a run that runs past the right edge is cut there.
void PrintRun(Context& context, const wchar_t* text, std::size_t from, std::size_t to, COLORREF colour) {
    // The index in the whole line of the next character to print. With 80 printed on earlier rows,
    // a run 0..70 is dropped and a run 70..90 starts at 80.
    const auto next = static_cast<std::size_t>(context.printedBefore + context.printedNow);
    from = std::max(from, next);
    if (from >= to) return;
    // A full row takes no more, but a row that has printed nothing yet goes on, so that the
    // minimum of one character below is still met.
    if (context.x >= context.rightLimit && context.printedNow > 0) return;
    auto count = static_cast<int>(to - from);
    const int room = context.rightLimit - context.x;
    bool cut = false;
    if (RunWidth(context.dc, text + from, static_cast<std::size_t>(count)) > room) {
        const int fit = TextFitCount(context.dc, text + from, count, room);
        // A row holds at least one character, so that every row gets the line further.
        count = context.printedNow == 0 ? std::max(fit, 1) : fit;
        cut = true;
    }
    if (count > 0) {
        SetTextColor(context.dc, colour);
        ExtTextOutW(context.dc, context.x, context.y, ETO_CLIPPED, &context.clip, text + from, static_cast<UINT>(count),
                    nullptr);
        context.x += RunWidth(context.dc, text + from, static_cast<std::size_t>(count));
        context.printedNow += count;
    }
    // Marks the row as full even if some room is left. Otherwise a narrower character of a later
    // run could fit there and be printed ahead of the ones cut off here.
    if (cut) context.x = context.rightLimit + 1;
}

// A run of one colour; on screen its selected part is drawn in the selected-text colour.
void DrawRun(Context& context, const wchar_t* text, std::size_t from, std::size_t to, COLORREF colour) {
    if (context.print) {
        PrintRun(context, text, from, to, colour);
        return;
    }
    const Column start = context.selectionStart;
    const Column end = context.selectionEnd == kRowEnd ? std::numeric_limits<Column>::max() : context.selectionEnd;
    if (start >= end) {
        DrawPiece(context, text, from, to, colour);
        return;
    }
    // Both ends are clamped to the run, which leaves three pieces, some perhaps empty. For a run
    // 4..10 a selection 6..8 gives 4..6, 6..8 and 8..10; a selection 0..3 makes both ends 4, and
    // the last call draws the whole run.
    const auto a =
        static_cast<std::size_t>(std::clamp<Column>(start, static_cast<Column>(from), static_cast<Column>(to)));
    const auto b =
        static_cast<std::size_t>(std::clamp<Column>(end, static_cast<Column>(from), static_cast<Column>(to)));
    DrawPiece(context, text, from, a, colour);
    DrawPiece(context, text, a, b, context.colour(ColourSlot::SelectedText));
    DrawPiece(context, text, b, to, colour);
}

// The width of the IME's composition string, which the IME draws itself inside the edit line.
int CompositionWidth(HWND window, HDC dc) {
    const HIMC context = ImmGetContext(window);
    if (!context) return 0;
    int width = 0;
    // Called without a buffer it returns the string's size in bytes, not characters: 6 bytes make
    // 3 UTF-16 units. Zero or a negative error code leaves the width at 0.
    const LONG bytes = ImmGetCompositionStringW(context, GCS_COMPSTR, nullptr, 0);
    if (bytes > 0) {
        std::wstring composition(static_cast<std::size_t>(bytes) / sizeof(wchar_t), L'\0');
        ImmGetCompositionStringW(context, GCS_COMPSTR, composition.data(), static_cast<DWORD>(bytes));
        width = RunWidth(dc, composition.c_str(), composition.size());
    }
    ImmReleaseContext(window, context);
    return width;
}

// Takes the text by value because the keywords' own spelling is written into it before it is
// drawn. The scan has to report its stretches from left to right: what lies between the coloured
// ones collects from `plain` on and is drawn in the line's colour just before the next coloured
// stretch.
void DrawSyntaxColoured(TextArea& area, std::wstring text, Context& context, COLORREF colour) {
    const std::wstring upper = UpperCaseCopy(text);
    const KeywordSets sets(*area.document);
    const bool canonical = area.frame->smartEditing();
    std::size_t plain = 0; // start of the text not drawn yet
    auto flushPlain = [&](std::size_t upTo) {
        DrawRun(context, text.c_str(), plain, upTo, colour);
        plain = upTo;
    };
    ScanKeywords(text, upper, sets, [&](const ScanStretch& stretch) {
        if (!context.print && context.x >= context.rightLimit) return;
        switch (stretch.piece) {
        case ScanPiece::Other: return;
        case ScanPiece::Word: {
            if (!stretch.found.word) return;
            flushPlain(stretch.start);
            const std::size_t end = stretch.start + stretch.length;
            // The replacement has the same length, so the offsets of later stretches still hold;
            // the found word must have at least that many characters.
            if (canonical) text.replace(stretch.start, stretch.length, stretch.found.word, stretch.length);
            std::size_t from = stretch.start;
            // A leading dot keeps the line's colour: a stretch of 4 at 10 is drawn as 10..11 and
            // 11..14.
            if (text[from] == L'.') {
                DrawRun(context, text.c_str(), from, from + 1, colour);
                ++from;
            }
            const COLORREF wordColour =
                stretch.found.colour == ColourSlot::Text ? colour : context.colour(stretch.found.colour);
            DrawRun(context, text.c_str(), from, end, wordColour);
            plain = end;
            return;
        }
        case ScanPiece::Literal:
            flushPlain(stretch.start);
            DrawRun(context, text.c_str(), stretch.start, stretch.start + stretch.length,
                    context.colour(ColourSlot::Slot11));
            plain = stretch.start + stretch.length;
            return;
        case ScanPiece::Comment:
            flushPlain(stretch.start);
            if (canonical && stretch.found.word) text.replace(stretch.start, 3, stretch.found.word, 3);
            DrawRun(context, text.c_str(), stretch.start, text.size(), context.colour(ColourSlot::Comment));
            plain = text.size();
            return;
        }
    });
    flushPlain(text.size());
}

// The text of a row: in one colour for the line being typed and for a highlighted line, else in syntax colours.
void PaintLineText(TextArea& area, int line, Context& context, COLORREF colour, bool highlighted,
                   const std::wstring& expanded) {
    TextDocument& document = *area.document;
    const bool codeSheet = area.sheet && area.sheet->sheetKind == SheetKind::Code;
    if (!context.print) {
        if (codeSheet && line == document.editLine) {
            const COLORREF plain = context.colour(ColourSlot::Text);
            const Column gapAt = area.compositionColumn;
            // A column outside 0..size leaves the row without a gap. Inside it, say at 5 of 12,
            // 0..5 is drawn, x skips the width of the IME's string, and 5..12 follows.
            if (gapAt >= 0 && gapAt <= static_cast<Column>(expanded.size())) {
                const auto split = static_cast<std::size_t>(gapAt);
                DrawRun(context, expanded.c_str(), 0, split, plain);
                context.x += CompositionWidth(area.hwnd(), context.dc);
                DrawRun(context, expanded.c_str(), split, expanded.size(), plain);
            } else {
                DrawRun(context, expanded.c_str(), 0, expanded.size(), plain);
            }
            return;
        }
        if (highlighted || !codeSheet) {
            DrawRun(context, expanded.c_str(), 0, expanded.size(),
                    codeSheet ? colour : context.colour(ColourSlot::Text));
            return;
        }
        DrawSyntaxColoured(area, expanded + L' ', context, colour);
        return;
    }
    std::wstring printed = expanded;
    while (!printed.empty() && (printed.back() == L' ' || printed.back() == L'\t')) printed.pop_back();
    if (!printed.empty()) DrawSyntaxColoured(area, printed, context, colour);
    // Tells the caller that the line needs another row: with 80 printed before and 40 now, a line
    // of 150 gives true and one of 120 false. An empty line gives false too. printedBefore is only
    // read here, so moving it on between rows is the caller's part.
    context.rowCut = context.printedBefore + context.printedNow < static_cast<std::int64_t>(printed.size());
}

// Both ends belong to the range; a first line of 0 means there is no mark, as lines count from 1.
bool InRange(int line, int first, int last) { return first != 0 && line >= first && line <= last; }

} // namespace

// On screen each layer covers the one below: background, bracket boxes, selection, text. The boxes
// and the selection are placed from textX, but the text starts at context.x, so the caller must
// set both to agree.
void PaintLine(TextArea& area, int line, Context& context) {
    TextDocument& document = *area.document;
    TextLine* record = document.Line(line);
    const std::wstring expanded = record ? std::wstring(record->ExpandedText().View()) : std::wstring();
    if (context.print) {
        PaintLineText(area, line, context, context.colour(ColourSlot::Text), false, expanded);
        return;
    }

    COLORREF text = context.colour(ColourSlot::Text);
    COLORREF background = context.colour(ColourSlot::Background);
    bool highlighted = false;
    if (area.sheet && area.sheet->sheetKind == SheetKind::Code) {
        const COLORREF error = context.colour(ColourSlot::ErrorText);
        const COLORREF statement = context.colour(ColourSlot::Statement);
        const COLORREF breakPoint = context.colour(ColourSlot::BreakPoint);
        // The first mark that applies wins: error, then statement, then break point. A mark whose
        // colour is white is passed over, so a break point shows on a statement line if the
        // statement colour is white. An error changes the text colour but not the background.
        if (InRange(line, document.errorFirst, document.errorLast) && error != kWhite) {
            text = error;
            highlighted = true;
        } else if (InRange(line, document.statementFirst, document.statementLast) && statement != kWhite) {
            background = statement;
            text = ContrastColour(statement);
            highlighted = true;
        } else if (record && record->breakPoint && breakPoint != kWhite) {
            background = breakPoint;
            text = ContrastColour(breakPoint);
            highlighted = true;
        }
    }

    const int h = context.lineHeight;
    FillArea(context.dc, RECT{context.areaLeft, context.y, context.rightLimit, context.y + h}, background);

    // The four entries are two pairs, an even index for an opening and an odd one for a closing
    // bracket. The character is needed just for the width of its box.
    for (int mark = 0; mark < 4; ++mark) {
        if (document.bracketLines[mark] != line) continue;
        const wchar_t bracket = mark % 2 == 0 ? L'(' : L')';
        const int x = ColumnXOf(context, expanded, document.bracketColumns[mark]);
        const RECT box{std::max(x, context.areaLeft), context.y, x + RunWidth(context.dc, &bracket, 1), context.y + h};
        FillArea(context.dc, box, BracketBoxColour(context.colour(ColourSlot::Text), background));
    }

    const Column end = context.selectionEnd == kRowEnd ? std::numeric_limits<Column>::max() : context.selectionEnd;
    if (context.selectionStart < end) {
        const auto length = static_cast<Column>(expanded.size());
        const int left =
            std::max(ColumnXOf(context, expanded, std::min(context.selectionStart, length)), context.areaLeft);
        // A selection that goes on past the line fills to the right edge, even on an empty line;
        // one that ends in the line stops at its column.
        const int right =
            context.selectionEnd == kRowEnd ? context.rightLimit : ColumnXOf(context, expanded, std::min(end, length));
        FillArea(context.dc, RECT{left, context.y, right, context.y + h}, context.colour(ColourSlot::Selection));
    }

    PaintLineText(area, line, context, text, highlighted, expanded);
}

} // namespace ide::paint
