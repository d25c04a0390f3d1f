/*
 * Exercises a status bar window with a main text field and an optional right field, through the
 * messages it answers and the pixels it paints. The fixture gives every test a new bar, 500 x 24
 * at y 200 in the host window. A test changes the bar with a message, then reads back its text,
 * update region or colours. Text widths are measured in the bar's own font at run time, so the
 * expected positions don't depend on one font's metrics.
 */
#include "host/ide/controls/control_host.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kGetHeight = 1024, kSetRightText = 1025;

class StatusBar : public testing::Test {
protected:
    StatusBar() : bar_(host_.create(L"OrvalexStatusbar.9", 0, 0, 200, 500, 24, 107, L"Ready")) {}
    ~StatusBar() override { DestroyWindow(bar_); }

    std::wstring text() const {
        wchar_t buffer[64] = {};
        GetWindowTextW(bar_, buffer, std::size(buffer));
        return buffer;
    }
    // The update region after a change, from a window that was up to date.
    RECT updateAfter(UINT message, WPARAM wParam, const wchar_t* text) const {
        // Without this, the area still waiting to be painted since creation would count as part of
        // the change.
        UpdateWindow(bar_);
        SendMessageW(bar_, message, wParam, reinterpret_cast<LPARAM>(text));
        RECT update{};
        GetUpdateRect(bar_, &update, FALSE);
        return update;
    }
    // Measures in the font the bar reports at the moment of the call, so one text can give another
    // width after WM_SETFONT.
    int width(const wchar_t* text) const {
        HDC dc = GetDC(bar_);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(bar_, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
        SelectObject(dc, old);
        ReleaseDC(bar_, dc);
        return size.cx;
    }

    ControlHost host_;
    HWND bar_;
};

TEST_F(StatusBar, HoldsItsTextAndRepaintsOnlyWhatChanged) {
    EXPECT_EQ(text(), L"Ready");
    EXPECT_EQ(SendMessageW(bar_, WM_GETTEXTLENGTH, 0, 0), 5);
    const RECT unchanged = updateAfter(WM_SETTEXT, 0, L"Ready");
    EXPECT_TRUE(IsRectEmpty(&unchanged));
    const RECT changed = updateAfter(WM_SETTEXT, 0, L"Running...");
    EXPECT_FALSE(IsRectEmpty(&changed));
    EXPECT_EQ(text(), L"Running...");
    // A null text is accepted and empties the field.
    EXPECT_EQ(SendMessageW(bar_, WM_SETTEXT, 0, 0), 1);
    EXPECT_EQ(text(), L"");
}

TEST_F(StatusBar, TheRightFieldIsAsWideAsItsText) {
    const RECT first = updateAfter(kSetRightText, 0, L"Ln 12");
    EXPECT_EQ(first.left, 0) << "a new width repaints the whole bar";
    // Digits are equally wide: the same width repaints only the right field with its margins.
    ASSERT_EQ(width(L"Ln 12"), width(L"Ln 13"));
    const RECT same = updateAfter(kSetRightText, 0, L"Ln 13");
    EXPECT_EQ(same.right, 500);
    // The text has 4 pixels on either side: if it is 40 wide, the repainted part runs from 500 - 4
    // - 40 - 4 = 452 to 500.
    EXPECT_EQ(same.left, 500 - 4 - width(L"Ln 13") - 4);

    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
    const int rightLeft = 500 - 4 - width(L"Ln 13");
    {
        const Painted painted(bar_);
        // The main field ends 8 pixels before the right one; each has its sunken frame.
        const int mainRight = rightLeft - 8;
        // With that same width, rightLeft is 456 and mainRight 448: the main field's light right
        // edge is at x 449, the right field's dark left edge at 454.
        EXPECT_EQ(painted.at(mainRight + 1, 12), light);
        EXPECT_EQ(painted.at(rightLeft - 2, 12), shadow);
        EXPECT_EQ(painted.at(2, 12), shadow);
        EXPECT_EQ(painted.at(10, 2), shadow);
    }
    // A null text removes the right field. The main field then reaches to 496 with its light edge
    // at 497, and the old frame's place shows plain face colour.
    SendMessageW(bar_, kSetRightText, 0, 0);
    const Painted painted(bar_);
    EXPECT_EQ(painted.at(500 - 4 + 1, 12), light);
    EXPECT_EQ(painted.at(rightLeft - 2, 12), GetSysColor(COLOR_BTNFACE));
}

TEST_F(StatusBar, ANewFontWithoutRedrawStillSizesTheRightField) {
    SendMessageW(bar_, kSetRightText, 0, reinterpret_cast<LPARAM>(L"Ln 12345"));
    const int before = width(L"Ln 12345");
    SendMessageW(bar_, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    const int after = width(L"Ln 12345");
    ASSERT_NE(before, after) << "the two fonts must differ for this test";
    // WM_SETFONT was sent with FALSE, which asks for no redraw, so the test invalidates the bar
    // itself before looking for the frame at the new width.
    InvalidateRect(bar_, nullptr, FALSE);
    const Painted painted(bar_);
    EXPECT_EQ(painted.at(500 - 4 - after - 2, 12), GetSysColor(COLOR_BTNSHADOW));
}

TEST_F(StatusBar, PaintsTheTextInButtonColours) {
    const Painted painted(bar_);
    const RECT field{4, 3, 200, 21};
    EXPECT_GT(painted.count(field, GetSysColor(COLOR_BTNTEXT)), 10);
    EXPECT_GT(painted.count(field, GetSysColor(COLOR_BTNFACE)), 10);
    EXPECT_EQ(painted.count(RECT{0, 0, 500, 24}, RGB(1, 2, 3)), 0) << "every pixel is painted";
}

TEST_F(StatusBar, ItsHeightFollowsItsFont) {
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    SendMessageW(bar_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(bar_, WM_GETFONT, 0, 0)), font);
    HDC dc = GetDC(bar_);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(bar_, dc);
    // A font with tmHeight 16 and no external leading gives 22.
    EXPECT_EQ(SendMessageW(bar_, kGetHeight, 0, 0), metrics.tmHeight + 2 * metrics.tmExternalLeading + 6);
}

TEST_F(StatusBar, ClicksGoToTheParent) {
    SendMessageW(bar_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 5));
    ASSERT_EQ(host_.notices.size(), 1u);
    EXPECT_EQ(host_.notices[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
    // The point arrives in the parent's coordinates: the bar's top is at 200, so y 5 becomes 205.
    EXPECT_EQ(host_.notices[0].lParam, MAKELPARAM(30, 205));
}

} // namespace
