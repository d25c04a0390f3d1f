// Printing from a frame: its code editor prints page by page into a recording device context as it prints into a
// printer's, and the Print command on a machine without a printer says so.
#include "support/message_pump.h"
#include "host/support/test_host.h"
#include "support/metafile_texts.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kEditor = 106;
constexpr int kPrintCommand = 309;
constexpr UINT kPaintTo = 1283; // wParam: the device context; lParam: the record

// The record TAM_PAINTTO takes, as the printer's loop hands it.
struct PaintRecord {
    HFONT font;
    RECT rectangle;
    std::uint32_t firstLine;
    std::uint64_t characterOffset;
    std::uint32_t print;
    std::uint32_t colours;
};
// On a 64-bit build the fields take 8 + 16 + 4 bytes, 4 of padding so that characterOffset is
// aligned at 32, then 8 + 4 + 4, which makes 48. A changed field type or order would shift what
// the editor reads through lParam.
static_assert(sizeof(PaintRecord) == 48);

class PrintFrameTest : public HostTest {
protected:
    // A constructor cannot use the ASSERT macros, so a failed creation just leaves editor_ null
    // and SetUp stops the test before its body runs.
    PrintFrameTest() {
        frame_ = QE_CreateOverlappedWindow(20, 20, 700, 500);
        if (!frame_) return;
        ShowWindow(frame_, SW_SHOWNORMAL);
        editor_ = GetDlgItem(frame_, kEditor);
        Pump();
    }
    ~PrintFrameTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump();
    }
    void SetUp() override { ASSERT_NE(editor_, nullptr); }
    static void Pump() { PumpWaitingMessages(); }

    HWND frame_ = nullptr;
    HWND editor_ = nullptr;
};

TEST_F(PrintFrameTest, PagesNumberEveryLineAndWrapALongLineUnderOneNumber) {
    std::wstring module;
    const std::wstring longText = L"x = \"" + std::wstring(400, L'a') + L"\"";
    for (int i = 1; i <= 1200; ++i) module += (i == 5 ? longText : L"x = " + std::to_wstring(i)) + L"\r\n";
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(module.c_str()));
    Pump();

    const HDC screen = GetDC(nullptr);
    // The record is set up once and the same one goes into each call. The loop never advances it,
    // so moving on to the next page is left to the editor.
    PaintRecord record{static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT)), {}, 1, 0, 1, 0};
    record.rectangle = {0, 40, GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, VERTRES)};
    std::vector<std::vector<DrawnText>> pages;
    std::vector<LRESULT> answers;
    // An answer of 0 ends the printing, and the cap of 200 keeps a printout that never ends from
    // hanging the test. The empty check comes first because back() needs an element.
    for (int page = 0; page < 200 && (answers.empty() || answers.back() != 0); ++page) {
        const HDC dc = CreateEnhMetaFileW(screen, nullptr, nullptr, nullptr);
        ASSERT_NE(dc, nullptr);
        answers.push_back(
            SendMessageW(editor_, kPaintTo, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&record)));
        // Closing the metafile ends the recording and gives the handle that can be read; it is
        // deleted only after its texts are copied out.
        const HENHMETAFILE recorded = CloseEnhMetaFile(dc);
        pages.push_back(TextsOf(recorded));
        DeleteEnhMetaFile(recorded);
    }
    ReleaseDC(nullptr, screen);
    ASSERT_GT(pages.size(), 2u);
    EXPECT_EQ(answers.back(), 0) << "still text after 200 pages";
    // Writing i + 1 < size avoids the unsigned wrap of size() - 1 and leaves out the last answer,
    // which is the 0 checked above.
    for (std::size_t i = 0; i + 1 < answers.size(); ++i) EXPECT_NE(answers[i], 0) << "page " << i + 1;

    // Each line number is printed once, four wide; the long line's 400 letters all print, on rows without numbers.
    std::vector<int> numbered(1201, 0);
    std::size_t letters = 0;
    std::vector<LONG> longRows;
    LONG numberAtLongLine = -1;
    for (const auto& page : pages) {
        for (const DrawnText& drawn : page) {
            letters += static_cast<std::size_t>(std::count(drawn.text.begin(), drawn.text.end(), L'a'));
            if (drawn.text.find(L'a') != std::wstring::npos && &page == &pages.front()) longRows.push_back(drawn.y);
            // A line number is recognized by its form, four characters of blanks followed by
            // digits: "   5" has its first digit at 3 and gives 5. A blank text is skipped because
            // stoi would throw on it.
            if (drawn.text.size() != 4) continue;
            const std::size_t digits = drawn.text.find_first_not_of(L' ');
            if (digits == std::wstring::npos ||
                drawn.text.find_first_not_of(L"0123456789", digits) != std::wstring::npos)
                continue;
            const int line = std::stoi(drawn.text.substr(digits));
            // Keeps the index inside numbered, whose 1201 elements leave index 0 unused.
            if (line < 1 || line > 1200) continue;
            ++numbered[static_cast<std::size_t>(line)];
            if (line == 5 && &page == &pages.front()) numberAtLongLine = drawn.y;
        }
    }
    for (int line = 1; line <= 1200; ++line) EXPECT_EQ(numbered[static_cast<std::size_t>(line)], 1) << line;
    EXPECT_EQ(letters, 400u);
    // One row may be drawn in several pieces with the same y. unique drops only neighbours, so the
    // sort must come first; it also puts the topmost row at the front.
    std::sort(longRows.begin(), longRows.end());
    longRows.erase(std::unique(longRows.begin(), longRows.end()), longRows.end());
    EXPECT_GT(longRows.size(), 1u) << "the long line wraps";
    ASSERT_FALSE(longRows.empty());
    EXPECT_EQ(longRows.front(), numberAtLongLine) << "its number stands on its first row only";
}

TEST_F(PrintFrameTest, WithoutAPrinterThePrintCommandSaysSo) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n"));
    Pump();
    // Static so that the timer's lambda can reach it without a capture, which a plain callback
    // pointer does not allow. It outlives the test, hence the clear.
    static std::wstring shown;
    shown.clear();
    // The timer must run before the command is sent: SendMessageW does not return while the
    // message box is open, and the box's own message loop is what dispatches the timer.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM) -> BOOL {
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) || !GetDlgItem(window, 0xFFFF))
                    return TRUE;
                wchar_t text[512] = {};
                GetDlgItemTextW(window, 0xFFFF, text, 512);
                shown = text;
                PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return FALSE;
            },
            0);
    });
    const ULONGLONG limit = GetTickCount64() + 5000;
    SendMessageW(frame_, WM_COMMAND, MAKEWPARAM(kPrintCommand, 0), 0);
    KillTimer(nullptr, timer);
    EXPECT_LT(GetTickCount64(), limit);
    const std::size_t end = shown.find(L"\r\n");
    // Without a line break end is npos and the whole text is compared, so a failure shows all of
    // it.
    EXPECT_EQ(shown.substr(0, end), L"Cannot print 'Macro1'.");
    ASSERT_NE(end, std::wstring::npos) << "the system's error text follows";
    EXPECT_GT(shown.size(), end + 2);
}

} // namespace
