// Printing a code sheet: each page has a header line naming the module and the page, a rule under it, and as much
// of the text as fits, which the code editor paints itself (TAM_PAINTTO) with line numbers and wrapped lines. A small
// modeless dialog lets the user cancel; the spooler's abort procedure reads one process-wide flag.
#pragma once

#include "ide/editor/paint_record.h"
#include "ide/text/wide_string.h"

#include "base/platform.h"

#include <string>
#include <string_view>

namespace ide {

class EditorFrame;

// The modeless "Sending ... to print spooler." dialog, over the frame's dialog owner, which it disables meanwhile;
// its Cancel sets the abort flag that `AbortFunc` reports.
class PrintProgress {
public:
    PrintProgress(EditorFrame& frame, std::wstring_view document);
    ~PrintProgress();
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;
    HWND hwnd() const { return dialog_; }

    struct Text {
        std::wstring document;
        WideString title;
    };

private:
    EditorFrame& frame_;
    Text text_;
    HWND owner_ = nullptr;
    HWND dialog_ = nullptr;
};

// A new job starts with the abort flag clear.
void ClearPrintAbort();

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
