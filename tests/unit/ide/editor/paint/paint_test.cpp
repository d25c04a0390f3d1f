// What the code editor paints, read back from a bitmap: syntax colours, the rows of break points, the current
// statement and the selection, the marks in the margin, and printed pages with their line numbers.
#include "ide/editor/editor_services.h"
#include "ide/editor/paint_record.h"
#include "ide/editor/text_area.h"
#include "ide/editor/text_area_messages.h"
#include "ide/editor/text_document.h"
#include "unit/ide/editor/paint/editor_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ide;
using paint_test::EditorWindow;
using paint_test::FixtureServices;
using paint_test::Picture;

constexpr COLORREF kKeywordBlue = 0xFF0000;
constexpr COLORREF kCommentGreen = 0x008000;
constexpr COLORREF kBreakPointMaroon = 0x000080;
constexpr COLORREF kStatementYellow = 0x00FFFF;
constexpr COLORREF kSeparatorGrey = 0x808080;
constexpr COLORREF kBracketGrey = 0xC0C0C0;

int WidthIn(HWND area, const std::wstring& text) {
    const HDC dc = GetDC(area);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(area, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(area, dc);
    return size.cx;
}

class Painting : public testing::Test {
protected:
    static constexpr int kWidth = 640, kHeight = 320;

    void SetUp() override { ASSERT_NE(editor.area(), nullptr); }

    // The editor with the text, painted as the screen would be.
    void show(const std::wstring& text) {
        SendMessageW(editor.area(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        paint_test::PumpMessages();
    }
    void paint() {
        picture.fill(0x123456);
        EXPECT_EQ(paint_test::PaintScreen(editor.area(), picture), 1);
    }
    int rowTop(int line) const { return (line - 1) * editor.state().lineHeight; }
    int rowBottom(int line) const { return line * editor.state().lineHeight; }
    int textLeft() const { return editor.state().TextLeft() + 3; }
    int x(const std::wstring& before) const { return textLeft() + WidthIn(editor.area(), before); }
    // Whether the colour shows on the line's row between two x positions.
    bool rowHas(int line, COLORREF colour, int left = 0, int right = kWidth) const {
        return picture.contains(colour, left, rowTop(line), right, rowBottom(line));
    }

    FixtureServices services;
    EditorWindow editor{services, SheetKind::Code, kWidth, kHeight};
    Picture picture{kWidth, kHeight};
};

TEST_F(Painting, ShowsKeywordsCommentsBreakPointsAndTheCurrentStatement) {
    show(L"Sub Main\r\n\tx = 1 ' note\r\n\ty = 2\r\n\tz = 3\r\nEnd Sub\r\n");
    editor.document().SetBreakpoint(3, 1);
    SendMessageW(editor.area(), tam::MarkStatement, 0, 3);
    paint();

    const int right = kWidth - 30; // right of every text, left of the scroll bar
    // "Sub" in the first keyword colour, "Main" not.
    EXPECT_TRUE(rowHas(1, kKeywordBlue, textLeft(), x(L"Sub")));
    EXPECT_FALSE(rowHas(1, kKeywordBlue, x(L"Sub "), right));
    // The comment in green, and nothing before it.
    EXPECT_TRUE(rowHas(2, kCommentGreen, x(L"    x = 1 "), right));
    EXPECT_FALSE(rowHas(2, kCommentGreen, 0, x(L"    x = 1 ")));
    // The break-point row on maroon from the text to the right edge, with its circle in the margin.
    EXPECT_EQ(picture.at(right, (rowTop(3) + rowBottom(3)) / 2), kBreakPointMaroon);
    EXPECT_TRUE(rowHas(3, kBreakPointMaroon, 0, editor.state().MarginWidth()));
    EXPECT_FALSE(rowHas(2, kBreakPointMaroon, 0, editor.state().MarginWidth()));
    // The current statement on yellow, with its arrow in the margin.
    EXPECT_EQ(picture.at(right, (rowTop(4) + rowBottom(4)) / 2), kStatementYellow);
    EXPECT_TRUE(rowHas(4, kStatementYellow, 0, editor.state().MarginWidth()));
    // A procedure's end has a grey rule under it.
    EXPECT_EQ(picture.at(right, rowBottom(5) - 1), kSeparatorGrey);
    EXPECT_NE(picture.at(right, rowBottom(4) - 1), kSeparatorGrey);
}

TEST_F(Painting, TheErrorStatementIsInOneColourWithItsContinuation) {
    show(L"Sub Main\r\n\tIf x Then _\r\n\t\ty ' c\r\n\tEnd If\r\nEnd Sub\r\n");
    SendMessageW(editor.area(), tam::MarkErrorLine, 0, 2); // the continuation line of the statement
    paint();
    constexpr COLORREF kErrorRed = 0x0000FF;
    for (const int line : {2, 3}) {
        EXPECT_TRUE(rowHas(line, kErrorRed, textLeft())) << line;
        EXPECT_FALSE(rowHas(line, kKeywordBlue, textLeft())) << line;
        EXPECT_FALSE(rowHas(line, kCommentGreen, textLeft())) << line;
    }
    EXPECT_TRUE(rowHas(4, kKeywordBlue, textLeft()));
    EXPECT_FALSE(rowHas(4, kErrorRed));
}

TEST_F(Painting, TheLineBeingTypedHasNoSyntaxColours) {
    show(L"Sub Main\r\n\r\nEnd Sub\r\n");
    SendMessageW(editor.area(), tam::SetCaret, MAKEWPARAM(0, 0), 1);
    editor.type(L"If x Then ' c");
    paint();
    EXPECT_FALSE(rowHas(2, kKeywordBlue));
    EXPECT_FALSE(rowHas(2, kCommentGreen));
    EXPECT_TRUE(rowHas(1, kKeywordBlue));

    // Leaving the line colours it.
    editor.pressKey(VK_UP);
    paint();
    EXPECT_TRUE(rowHas(2, kKeywordBlue, textLeft(), x(L"If")));
    EXPECT_TRUE(rowHas(2, kCommentGreen, x(L"If x Then ")));
}

TEST_F(Painting, AHighlightColouredWhiteIsOff) {
    services.colours[ColourSlot::Statement] = 0xFFFFFF;
    show(L"Sub Main\r\n\tx = 1\r\nEnd Sub\r\n");
    SendMessageW(editor.area(), tam::MarkStatement, 0, 1);
    paint();
    const COLORREF background = services.colour(ColourSlot::Background);
    EXPECT_EQ(picture.at(kWidth - 30, (rowTop(2) + rowBottom(2)) / 2), background);
    // The arrow is still drawn, in white.
    EXPECT_TRUE(rowHas(2, 0xFFFFFF, 0, editor.state().MarginWidth()));
}

TEST_F(Painting, ASelectionEndingAtColumnZeroLeavesThatLineAlone) {
    show(L"a = 1\r\nb = 2\r\nc = 3\r\nd = 4\r\n");
    SendMessageW(editor.area(), tam::SetHideSel, 0, 0);
    SendMessageW(editor.area(), EM_SETSEL, 2, 21); // from line 1, column 2 to line 4, column 0
    paint();
    const COLORREF selection = services.colour(ColourSlot::Selection);
    const int middle = kWidth - 30;
    EXPECT_EQ(picture.at(middle, (rowTop(1) + rowBottom(1)) / 2), selection);
    EXPECT_EQ(picture.at(middle, (rowTop(3) + rowBottom(3)) / 2), selection);
    EXPECT_FALSE(rowHas(4, selection));
    EXPECT_FALSE(rowHas(1, selection, textLeft(), x(L"a ") - 1));
    EXPECT_TRUE(rowHas(1, selection, x(L"a "), x(L"a = 1")));
}

TEST_F(Painting, MatchedBracketsOfAContinuedStatementGetBoxes) {
    show(L"x = f(1, _\r\n  2, _\r\n  3)\r\n");
    SendMessageW(editor.area(), tam::SetCaret, MAKEWPARAM(4, 0), 2); // after the ")"
    paint();
    EXPECT_TRUE(rowHas(1, kBracketGrey, x(L"x = f"), x(L"x = f(")));
    EXPECT_TRUE(rowHas(3, kBracketGrey, x(L"  3"), x(L"  3)")));
    EXPECT_FALSE(rowHas(2, kBracketGrey, textLeft()));
}

TEST_F(Painting, TheDropMarkStandsAtItsColumnUnlessTheEditorIsReadOnly) {
    show(L"a\r\nbc\r\n");
    editor.document().SetDropMark(2, 1);
    auto markedRow = [&] {
        paint();
        for (int y = rowTop(2); y < rowBottom(2); ++y)
            if (picture.at(x(L"b"), y) != 0x000000) return false;
        return true;
    };
    EXPECT_TRUE(markedRow());
    SendMessageW(editor.area(), EM_SETREADONLY, 1, 0);
    EXPECT_FALSE(markedRow());
}

// A keystroke in a long module classifies and paints only what is in view.
TEST_F(Painting, TypingInALongModuleLooksOnlyAtTheLinesInView) {
    std::wstring module;
    for (int procedure = 0; procedure < 2500; ++procedure)
        module += L"Sub P" + std::to_wstring(procedure) + L"\r\n\tx = 1\r\n\ty = 2\r\nEnd Sub\r\n";
    show(module);
    SendMessageW(editor.area(), tam::SetCaret, MAKEWPARAM(1, 0), 2);
    editor.type(L"z");
    paint();
    TextDocument& document = editor.document();
    ASSERT_EQ(document.count(), 10000);
    int classified = 0;
    for (int line = 1; line <= document.count(); ++line)
        if (document.Line(line)->kind != kUnclassified) ++classified;
    EXPECT_LT(classified, 100);
}

class Printing : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(editor.area(), nullptr); }

    void load(const std::wstring& text) {
        SendMessageW(editor.area(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        paint_test::PumpMessages();
    }
    // A page of `rows` rows and `columns` characters of the fixed font.
    PaintRecord page(int rows, int columns, bool colours = true) {
        const HGDIOBJ old = SelectObject(picture.dc(), font);
        TEXTMETRICW metrics{};
        GetTextMetricsW(picture.dc(), &metrics);
        SelectObject(picture.dc(), old);
        lineHeight = metrics.tmHeight;
        charWidth = metrics.tmAveCharWidth;
        PaintRecord record;
        record.font = font;
        record.rectangle = RECT{0, 0, columns * charWidth, rows * lineHeight};
        record.firstLine = 1;
        record.print = 1;
        record.colours = colours ? 1 : 0;
        return record;
    }
    LRESULT print(PaintRecord& record) {
        return SendMessageW(editor.area(), tam::PaintTo, reinterpret_cast<WPARAM>(picture.dc()),
                            reinterpret_cast<LPARAM>(&record));
    }
    static std::wstring Lines(int count, const std::wstring& line) {
        std::wstring text;
        for (int i = 0; i < count; ++i) text += line + L"\r\n";
        return text;
    }

    FixtureServices services;
    EditorWindow editor{services};
    Picture picture{800, 600};
    HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FIXED_FONT));
    int lineHeight = 0, charWidth = 0;
};

TEST_F(Printing, PagesFollowEachOtherUntilTheLastLine) {
    load(Lines(30, L"x = 1"));
    PaintRecord record = page(10, 60);
    EXPECT_NE(print(record), 0);
    EXPECT_EQ(record.firstLine, 11u);
    EXPECT_EQ(record.characterOffset, 0u);
    EXPECT_NE(print(record), 0);
    EXPECT_EQ(record.firstLine, 21u);
    EXPECT_EQ(print(record), 0);
}

TEST_F(Printing, ALongLineWrapsOntoFurtherRows) {
    const std::wstring line = L"x = \"" + std::wstring(200, L'a') + L"\"";
    load(line + L"\r\ny = 2\r\n");
    picture.fill(0xFFFFFF);
    PaintRecord record = page(2, 40);
    EXPECT_NE(print(record), 0);
    EXPECT_EQ(record.firstLine, 1u);
    // Two rows: the first after its number "  1", a character, the rule and a character; the second from the edge.
    EXPECT_EQ(record.characterOffset, static_cast<std::uint64_t>((40 - 5) + 40));
    // The number stands on the first row only.
    EXPECT_TRUE(picture.contains(kCommentGreen, 0, 0, 3 * charWidth, lineHeight));
    EXPECT_FALSE(picture.contains(kCommentGreen, 0, lineHeight, 3 * charWidth, 2 * lineHeight));
    int pages = 1;
    while (print(record) != 0 && pages < 10) ++pages;
    // 206 characters on rows of 35, 40, 40, 40, 40 and 11 fill three pages; "y = 2" makes the fourth, the last.
    EXPECT_EQ(pages, 3);
}

TEST_F(Printing, LineNumbersAreRightAlignedAndWidenPastNineHundredNinetyNine) {
    for (const auto& [lines, digits] : {std::pair{30, 3}, std::pair{1200, 4}}) {
        load(Lines(lines, L"x = 1"));
        picture.fill(0xFFFFFF);
        PaintRecord record = page(3, 60);
        print(record);
        // The number 1 stands in the last of its columns, in the comment colour; the rule follows one character on.
        EXPECT_FALSE(picture.contains(kCommentGreen, 0, 0, (digits - 1) * charWidth, lineHeight)) << lines;
        EXPECT_TRUE(picture.contains(kCommentGreen, (digits - 1) * charWidth, 0, digits * charWidth, lineHeight));
        const int rule = (digits + 1) * charWidth;
        for (int y = 0; y < lineHeight; ++y) EXPECT_EQ(picture.at(rule, y), 0x000000u) << lines << " " << y;
    }
}

// A page is not the window: text prints beyond the editor's own width and height, and a page too small for one
// row still takes one, so that printing gets to the end.
TEST_F(Printing, APageHasItsOwnSizeAndAlwaysTakesARow) {
    load(Lines(29, L"x = 1") + std::wstring(95, L'y') + L"\r\n");
    picture.fill(0xFFFFFF);
    PaintRecord record = page(35, 100);
    ASSERT_GT(record.rectangle.right, 640);
    ASSERT_GT(record.rectangle.bottom, 320);
    EXPECT_EQ(print(record), 0);
    EXPECT_TRUE(picture.contains(0x000000, 650, 29 * lineHeight, record.rectangle.right, 30 * lineHeight));

    PaintRecord tiny = page(0, 60);
    int calls = 1;
    while (print(tiny) != 0 && calls < 100) ++calls;
    EXPECT_EQ(calls, 31); // a row a call: 29 short lines, and the long one on rows of 55 and 40 characters
}

// What a printer's device context would record: played back, the page shows the same colours.
TEST_F(Printing, PrintsIntoAMetafile) {
    load(L"Sub Main\r\n\t' note\r\nEnd Sub\r\n");
    const HDC reference = GetDC(nullptr);
    const HDC metafile = CreateEnhMetaFileW(reference, nullptr, nullptr, nullptr);
    ReleaseDC(nullptr, reference);
    ASSERT_NE(metafile, nullptr);
    PaintRecord record = page(10, 60);
    EXPECT_EQ(SendMessageW(editor.area(), tam::PaintTo, reinterpret_cast<WPARAM>(metafile),
                           reinterpret_cast<LPARAM>(&record)),
              0);
    const HENHMETAFILE recorded = CloseEnhMetaFile(metafile);
    ASSERT_NE(recorded, nullptr);
    picture.fill(0xFFFFFF);
    const RECT bounds{0, 0, picture.width(), picture.height()};
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(recorded, sizeof(header), &header);
    const RECT frame{header.rclBounds.left, header.rclBounds.top, header.rclBounds.right + 1,
                     header.rclBounds.bottom + 1};
    EXPECT_TRUE(PlayEnhMetaFile(picture.dc(), recorded, &frame));
    DeleteEnhMetaFile(recorded);
    EXPECT_TRUE(picture.contains(kKeywordBlue, bounds.left, bounds.top, bounds.right, bounds.bottom));
    EXPECT_TRUE(picture.contains(kCommentGreen, bounds.left, bounds.top, bounds.right, bounds.bottom));
}

TEST_F(Printing, WithoutColoursEverythingIsBlackOnWhite) {
    const std::wstring module = L"Sub Main\r\n\tx = \"s\" ' note\r\nEnd Sub\r\n";
    load(module);
    picture.fill(0xFFFFFF);
    PaintRecord coloured = page(10, 60, true);
    print(coloured);
    EXPECT_TRUE(picture.contains(kKeywordBlue, 0, 0, 800, 600));
    EXPECT_TRUE(picture.contains(kCommentGreen, 0, 0, 800, 600));

    picture.fill(0xFFFFFF);
    PaintRecord plain = page(10, 60, false);
    print(plain);
    bool onlyGreys = true;
    for (int y = 0; y < 3 * lineHeight && onlyGreys; ++y)
        for (int x = 0; x < 60 * charWidth && onlyGreys; ++x) {
            const COLORREF pixel = picture.at(x, y);
            onlyGreys = GetRValue(pixel) == GetGValue(pixel) && GetGValue(pixel) == GetBValue(pixel);
        }
    EXPECT_TRUE(onlyGreys);
    EXPECT_TRUE(picture.contains(0x000000, 0, 0, 60 * charWidth, lineHeight));
}

} // namespace
