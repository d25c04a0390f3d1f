// How the code editor paints: the rules that decide a colour or a shape, and the state one paint call carries from
// row to row. The same code paints the screen and prints: on screen only the rows of the invalid rectangle are drawn,
// over the break-point margin with its marks; on a printer every row gets its line number and long lines wrap, page
// by page, while the paint record keeps the place between calls.
#pragma once

#include "ide/editor/editor_services.h"
#include "ide/editor/paint_record.h"
#include "ide/editor/text_document.h"

#include "base/platform.h"

#include <array>
#include <cstdint>

namespace ide {

class TextArea;

// White for a colour nearer to black than to white, black otherwise, by the lengths of their red, green and blue.
COLORREF ContrastColour(COLORREF colour);
// The grey of a bracket box: the light one unless it lies nearer to the text colour than to the background.
COLORREF BracketBoxColour(COLORREF text, COLORREF background);
// Printed line numbers take three digits, and one more for each power of ten above 999 lines.
int LineNumberDigits(int lineCount);
// The radius of the break-point circle and the current-statement arrow: a quarter of the line height, at least 5.
int MarkRadiusFor(int lineHeight);
// The current-statement arrow in the break-point margin, as wide as a line is high, its tip three pixels from the
// margin's edge at the row's middle `cy`.
std::array<POINT, 7> StatementArrow(int lineHeight, int cy, int radius);

namespace paint {

inline constexpr COLORREF kWhite = 0xFFFFFF;
inline constexpr COLORREF kBlack = 0x000000;
inline constexpr COLORREF kSeparatorGrey = 0x808080;

// What one paint call carries from row to row.
struct Context {
    HDC dc = nullptr;
    int lineHeight = 0;
    int charWidth = 0;
    int x = 0, y = 0;
    int textX = 0;      // x of column 0 on this row
    int areaLeft = 0;   // left edge of the text area
    int rightLimit = 0; // nothing is drawn at or right of it
    RECT clip = {};
    bool print = false;
    // Screen: the row's selected columns, [start, end), end -1 for the rest of the row; start >= end for none.
    Column selectionStart = 0, selectionEnd = 0;
    // Printing: characters of this line printed on earlier rows, and on this row so far.
    std::int64_t printedBefore = 0, printedNow = 0;
    bool rowCut = false; // printing: the row ended at the right limit before the line did
    COLORREF colours[kColourSlots] = {};

    COLORREF colour(ColourSlot slot) const { return colours[static_cast<int>(slot)]; }
};

// Fills a rectangle with a colour; nothing for an empty one (a rectangle clipped away to the left of the text).
void FillArea(HDC dc, const RECT& rect, COLORREF colour);
// Draws the background, bracket boxes, selection and text of one row of a line.
void PaintLine(TextArea& area, int line, Context& context);

} // namespace paint

} // namespace ide
