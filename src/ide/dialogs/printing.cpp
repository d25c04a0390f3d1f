/*
 * Prints the current sheet as a spooler job and runs the printer setup dialog. `CmdPrint` gets a
 * device context, brings the sheet up to date, starts the document and its first page, then loops:
 * `PrintPage` draws header and rule and the editor paints the text, until no text remains.
 * Messages are pumped between pages so that Cancel can set the process-wide abort flag, which both
 * the loop and `AbortFunc` read. The printer handles live in the frame's settings and are shared
 * by both commands.
 */
#include "ide/dialogs/printing.h"

#include "ide/controls/drawing.h"
#include "ide/controls/wnd.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_messages.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/commands.h"
#include "ide/frame/editor_queries.h"
#include "ide/frame/frame_keys.h"
#include "ide/frame/frame_parts.h"
#include "ide/string_ids.h"

#include "ovb/automation/language.h"
#include "ovb/ide_windows.h"

#include <atomic>
#include <string>

#include <commdlg.h>

namespace ide {
namespace {

constexpr int kProgressDialog = 300;
constexpr int kDocumentField = 100;
constexpr std::size_t kJobNameLength = 31;
constexpr std::size_t kJobNameCut = 28;
constexpr DWORD kShortestDialogTime = 1000; // milliseconds the progress dialog stays up

// These are the sizes of a 64-bit build; a 32-bit build stops here.
static_assert(sizeof(PRINTDLGW) == 120 && sizeof(DOCINFOW) == 40, "the records the printer functions take");

std::atomic<bool> printAborted{false};

std::wstring Replaced(std::wstring text, std::wstring_view field, std::wstring_view value) {
    const std::size_t at = text.find(field);
    if (at != std::wstring::npos) text.replace(at, field.size(), value);
    return text;
}

std::wstring LoadText(IdeString id) { return WideString::LoadResource(static_cast<UINT>(id)).Str(); }

// The frame's font, scaled from the screen to the printer.
HFONT MakePrintingFont(EditorFrame& frame, HDC printer) {
    // The window's font stays the window's and the stock font the system's, so neither is deleted
    // here; the scaled copy is the caller's to delete.
    auto frameFont = reinterpret_cast<HFONT>(SendMessageW(frame.windows.frame, WM_GETFONT, 0, 0));
    if (!frameFont) frameFont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    LOGFONTW font{};
    GetObjectW(frameFont, sizeof(font), &font);
    HDC screen = GetDC(nullptr);
    const int screenY = GetDeviceCaps(screen, LOGPIXELSY), screenX = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    // Scales by the ratio of the resolutions and keeps the sign: a height of -12 at 96 dots per
    // inch becomes -75 at 600. Multiplying first avoids losing the fraction.
    if (screenY > 0) font.lfHeight = font.lfHeight * GetDeviceCaps(printer, LOGPIXELSY) / screenY;
    if (screenX > 0) font.lfWidth = font.lfWidth * GetDeviceCaps(printer, LOGPIXELSX) / screenX;
    return CreateFontIndirectW(&font);
}

// Pages until the text is printed, the user cancels, a page fails or the application quits; false to abort.
bool PrintAllPages(HDC dc, HWND editor, HWND dialog, std::wstring_view document, HFONT font, DWORD started) {
    PageLayout layout = LayoutPage(dc, font);
    for (int page = 1;; ++page) {
        if (!PrintPage(dc, editor, layout, PageHeaderText(document, page).View(), font)) break;
        // `CmdPrint` has started page 1 and ends the last one, so this loop ends a page only when
        // another follows.
        if (EndPage(dc) <= 0) return false;
        if (!PumpMessages(dialog) || printAborted) return false;
        if (StartPage(dc) <= 0) return false;
    }
    // A short job still shows its dialog for a second, during which Cancel aborts it. The unsigned
    // difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x100 is 512
    // milliseconds.
    while (GetTickCount() - started < kShortestDialogTime) {
        if (!PumpMessages(dialog) || printAborted) return false;
        Sleep(10);
    }
    return true;
}

} // namespace

PrintProgress::PrintProgress(EditorFrame& frame, std::wstring_view document) : frame_(frame) {
    text_.document = std::wstring(document);
    text_.title = FrameTitle(frame);
    owner_ = DialogOwner(frame);
    BeginModal(frame);
    // `text_` must be filled before this call, since the dialog reads it through the pointer while
    // it is being created.
    dialog_ = Wnd::CreateDialogParam(OA_NlsGetInstance(), MAKEINTRESOURCEW(kProgressDialog), owner_, AbortDlgProc,
                                     reinterpret_cast<LPARAM>(&text_));
    if (owner_) EnableWindow(owner_, FALSE);
    if (dialog_) ShowWindow(dialog_, SW_SHOW);
}

PrintProgress::~PrintProgress() {
    // The owner is enabled before the dialog goes; if it were still disabled then, Windows could
    // activate another application's window.
    if (owner_) EnableWindow(owner_, TRUE);
    if (dialog_) DestroyWindow(dialog_);
    EndModal(frame_);
}

void ClearPrintAbort() { printAborted = false; }

PageLayout LayoutPage(HDC dc, HFONT font) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    PageLayout layout;
    layout.lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    layout.headerLeft = GetDeviceCaps(dc, LOGPIXELSX) * 3 / 4;
    // With a line height of 100 the header starts at 100, the rule lies at 200 and the text begins
    // at 250, half a line below the rule. At 600 dots per inch the header's left edge is 450.
    layout.headerTop = layout.lineHeight;
    layout.ruleTop = 2 * layout.lineHeight;
    layout.width = GetDeviceCaps(dc, HORZRES);
    layout.body.font = font;
    layout.body.rectangle = RECT{0, layout.lineHeight * 5 / 2, layout.width, GetDeviceCaps(dc, VERTRES)};
    layout.body.firstLine = 1;
    layout.body.characterOffset = 0;
    layout.body.print = 1;
    layout.body.colours = GetDeviceCaps(dc, TECHNOLOGY) == DT_RASPRINTER ? 0 : 1;
    return layout;
}

WideString PageHeaderText(std::wstring_view document, int page) {
    const std::wstring text = Replaced(LoadText(IdeString::PageHeader), L"<FILE>", document);
    return WideString(Replaced(text, L"<PAGE>", std::to_wstring(page)));
}

WideString PrintJobName(std::wstring_view document) {
    // 28 characters and three dots make the limit of 31.
    if (document.size() > kJobNameCut) return WideString(std::wstring(document.substr(0, kJobNameCut)) + L"...");
    return WideString(document.substr(0, kJobNameLength));
}

bool PrintPage(HDC dc, HWND editor, PageLayout& layout, std::wstring_view header, HFONT font) {
    const HGDIOBJ old = SelectObject(dc, font);
    const int mode = SetBkMode(dc, TRANSPARENT);
    TextOutW(dc, layout.headerLeft, layout.headerTop, header.data(), static_cast<int>(header.size()));
    SetBkMode(dc, mode);
    SelectObject(dc, old);
    DrawLine(dc, 0, layout.ruleTop, layout.width, layout.ruleTop);
    return SendMessageW(editor, static_cast<UINT>(tam::PaintTo), reinterpret_cast<WPARAM>(dc),
                        reinterpret_cast<LPARAM>(&layout.body)) != 0;
}

HDC GetPrinterDC(HGLOBAL& devNames, HGLOBAL& devMode) {
    if (!devNames) {
        PRINTDLGW choice{};
        choice.lStructSize = sizeof(choice);
        // PD_RETURNDEFAULT shows no dialog and requires both input handles to be null, so a
        // leftover `devMode` is not passed in but freed and replaced.
        choice.Flags = PD_RETURNDEFAULT;
        const BOOL chosen = PrintDlgW(&choice);
        if (devMode && devMode != choice.hDevMode) GlobalFree(devMode);
        devNames = choice.hDevNames;
        devMode = choice.hDevMode;
        if (!chosen || !devNames) return nullptr;
    }
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames));
    if (!names) return nullptr;
    // The offsets in DEVNAMES count characters, not bytes, from the start of the record.
    const auto* base = reinterpret_cast<const wchar_t*>(names);
    const auto* mode = devMode ? static_cast<const DEVMODEW*>(GlobalLock(devMode)) : nullptr;
    HDC dc = CreateDCW(base + names->wDriverOffset, base + names->wDeviceOffset, base + names->wOutputOffset, mode);
    // Unlocking can overwrite the last error, which `CmdPrint` reports when no context comes back,
    // so it is saved across the unlocks.
    const DWORD error = GetLastError();
    if (mode) GlobalUnlock(devMode);
    GlobalUnlock(devNames);
    SetLastError(error);
    return dc;
}

bool CmdPrintSetup(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet()) return true;
    PRINTDLGW setup{};
    setup.lStructSize = sizeof(setup);
    setup.Flags = PD_PRINTSETUP;
    setup.hwndOwner = DialogOwner(frame);
    setup.hDevNames = frame.settings.printDevNames;
    setup.hDevMode = frame.settings.printDevMode;
    BeginModal(frame);
    PrintDlgW(&setup);
    EndModal(frame);
    // The dialog may have replaced the handles, so they are stored whichever way it was closed.
    frame.settings.printDevNames = setup.hDevNames;
    frame.settings.printDevMode = setup.hDevMode;
    return true;
}

bool CmdPrint(EditorFrame& frame) {
    if (OA_IgnoreDialogsGet()) return true;
    Sheet* sheet = frame.sheets.current;
    HWND editor = frame.windows.editor;
    if (!sheet || !editor) return false;
    const WideString document = ModuleCaption(frame, sheet->name.View());

    HDC dc = GetPrinterDC(frame.settings.printDevNames, frame.settings.printDevMode);
    if (!dc) {
        const DWORD error = GetLastError();
        ShowSystemError(frame, error, Replaced(LoadText(IdeString::CannotPrint), L"<FILE>", document.View()), nullptr);
        return true;
    }
    CommitSheetLine(*sheet);
    frame.buildSheetSymbols(*sheet);
    RunDeferredUpdates(frame);
    // Without this, a Cancel from the previous job would end the new one at once.
    ClearPrintAbort();
    SetAbortProc(dc, AbortFunc);

    const WideString jobName = PrintJobName(document.View());
    DOCINFOW job{};
    job.cbSize = sizeof(job);
    job.lpszDocName = jobName.Text();
    if (StartDocW(dc, &job) <= 0) {
        const DWORD error = GetLastError();
        ShowSystemError(frame, error, LoadText(IdeString::CannotStartPrintJob), nullptr);
        DeleteDC(dc);
        return true;
    }
    bool printed = false;
    {
        // A failed StartPage does not return at once: the document is already open and has to go
        // through AbortDoc below.
        const bool started = StartPage(dc) > 0;
        const DWORD startTime = GetTickCount();
        const PrintProgress progress(frame, document.View());
        HFONT font = MakePrintingFont(frame, dc);
        printed = started && PrintAllPages(dc, editor, progress.hwnd(), document.View(), font, startTime);
        if (printed) {
            // Ends the last page, which `PrintAllPages` leaves open.
            EndPage(dc);
            EndDoc(dc);
        } else {
            AbortDoc(dc);
        }
        if (font) DeleteObject(font);
    }
    DeleteDC(dc);
    return true;
}

} // namespace ide

// GDI calls this during the job; FALSE cancels it, either for a spooler error or once the user has
// cancelled.
BOOL CALLBACK AbortFunc(HDC, int error) {
    if (error != 0) return FALSE;
    return ide::printAborted ? FALSE : TRUE;
}

INT_PTR CALLBACK AbortDlgProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: {
        const auto* text = reinterpret_cast<const ide::PrintProgress::Text*>(lParam);
        SetFocus(GetDlgItem(dialog, IDCANCEL));
        if (text) {
            const std::size_t slash = text->document.find_last_of(L'\\');
            const std::wstring name = slash == std::wstring::npos ? text->document : text->document.substr(slash + 1);
            SetDlgItemTextW(dialog, ide::kDocumentField, name.c_str());
            SetWindowTextW(dialog, text->title.Text());
        }
        // FALSE keeps the focus that was just set on Cancel; TRUE would let the dialog manager
        // place it.
        return FALSE;
    }
    case WM_COMMAND: ide::printAborted = true; return TRUE;
    default: return FALSE;
    }
}
