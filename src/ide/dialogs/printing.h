// Printing a code sheet: each page has a header line naming the module and the page, a rule under it, and as much
// of the text as fits, which the code editor paints itself (TAM_PAINTTO) with line numbers and wrapped lines. A small
// modeless dialog lets the user cancel; the spooler's abort procedure reads one process-wide flag.
#pragma once

#include "ide/editor/paint_record.h"
#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <string_view>

namespace ide {

// Where a page's parts go, in the printer's units.
struct PageLayout {
    int lineHeight = 0;
    int headerLeft = 0; // three quarters of an inch
    int headerTop = 0;
    int ruleTop = 0;
    int width = 0; // HORZRES
    PaintRecord body;
};

// The layout of a page of the device, from its default text metrics; the body is painted with `font`.
PageLayout LayoutPage(HDC dc, HFONT font);
// The header of a page: "<FILE> (page #<PAGE>)".
WideString PageHeaderText(std::wstring_view document, int page);
// The job's name for the spooler: at most 31 characters, a longer name cut after 28 and ended with "...".
WideString PrintJobName(std::wstring_view document);
// Draws one page's header and rule and has the editor paint the text; true while text remains.
bool PrintPage(HDC dc, HWND editor, PageLayout& layout, std::wstring_view header, HFONT font);

// The printer chosen in the frame's handles, or the default printer (filling the handles); null without one.
HDC GetPrinterDC(HGLOBAL& devNames, HGLOBAL& devMode);

} // namespace ide
