/*
 * Exercises a toolbar window through its messages, the notices it sends its parent and the pixels
 * it paints. A test calls make(), which builds an id list and a glyph strip and hands the toolbar
 * a record pointing to both; the fixture keeps these alive until the window is destroyed. press()
 * sends mouse messages at a button's reported rectangle, and noticed() searches what the host has
 * received, once the message queue has been pumped. Tooltips owns a tooltip control, in which the
 * toolbar registers its shown buttons.
 */
#include "host/ide/controls/control_host.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The toolbar's messages.
constexpr UINT kIsEnabled = 1025, kIsUp = 1026, kIsShown = 1027, kSetButtons = 1028, kEnable = 1029, kSetUp = 1030,
               kShow = 1031, kGetWidth = 1032, kGetHeight = 1033, kSetWrapWidth = 1034, kSetTooltips = 1035,
               kGetButtonRect = 1036, kGetButtons = 1024;
constexpr DWORD kActOnPress = 0x2, kFlat = 0x4, kEtched = 0x1, kFixedTips = 0x8000;
// Takes a place in the id list but has no glyph in the strip and gets no tooltip.
constexpr std::uint16_t kSeparator = 0xFFFF;
constexpr COLORREF kKey = RGB(0xC0, 0xC0, 0xC0);
const COLORREF kGlyphColours[] = {RGB(255, 0, 0),   RGB(0, 128, 0),   RGB(0, 0, 255),
                                  RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 0)};

// The record the toolbar reads: an id list and a strip whose glyph n is key grey with a 6 x 6 block of colour n at
// (5, 4).
struct Buttons {
    std::vector<std::uint16_t> ids;
    HBITMAP strip;
    const std::uint16_t* list;
};

HBITMAP MakeStrip(int glyphs) {
    HDC screen = GetDC(nullptr);
    // Made from the screen DC, because a bitmap compatible with a new memory DC would be
    // monochrome and lose the glyph colours.
    HBITMAP strip = CreateCompatibleBitmap(screen, 16 * glyphs, 15);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, strip);
    RECT all{0, 0, 16 * glyphs, 15};
    HBRUSH key = CreateSolidBrush(kKey);
    FillRect(dc, &all, key);
    DeleteObject(key);
    for (int n = 0; n < glyphs; ++n) {
        // For n = 2 the block covers x 37 to 42 and y 4 to 9, as FillRect leaves out the right and
        // bottom edges.
        RECT block{16 * n + 5, 4, 16 * n + 11, 10};
        HBRUSH brush = CreateSolidBrush(kGlyphColours[n % std::size(kGlyphColours)]);
        FillRect(dc, &block, brush);
        DeleteObject(brush);
    }
    // A bitmap can be selected into only one DC at a time, so it must leave this one before others
    // can draw from it. The caller has to delete the strip.
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return strip;
}

class Toolbar : public testing::Test {
protected:
    // Call it once per test: the destructor frees one window and one strip, and a second call
    // would overwrite both handles.
    HWND make(DWORD style, std::vector<std::uint16_t> ids) {
        ids_ = std::move(ids);
        // The zero ends the list. It is added before data() is taken below, because growing the
        // vector can move its storage and leave record_ with a stale pointer.
        ids_.push_back(0);
        const int glyphs = static_cast<int>(
            std::count_if(ids_.begin(), ids_.end(), [](std::uint16_t id) { return id != 0 && id != kSeparator; }));
        strip_ = MakeStrip(glyphs);
        record_ = {ids_.data(), strip_};
        toolbar_ = host_.create(L"OrvalexToolbar.9", style, 0, 0, 600, 40);
        // The toolbar keeps this address and returns it for kGetButtons, so record_ is a member
        // that lives as long as the window.
        SendMessageW(toolbar_, kSetButtons, 0, reinterpret_cast<LPARAM>(&record_));
        return toolbar_;
    }
    ~Toolbar() override {
        // The window goes first, since its record still names the strip.
        DestroyWindow(toolbar_);
        DeleteObject(strip_);
    }
    RECT rectOf(std::uint16_t id) const {
        RECT rect{};
        // The message returns 0 only for a button that has a rectangle; a hidden or unknown id
        // fails the test here without stopping it.
        EXPECT_EQ(SendMessageW(toolbar_, kGetButtonRect, id, reinterpret_cast<LPARAM>(&rect)), 0) << id;
        return rect;
    }
    LRESULT press(UINT message, std::uint16_t id, int dx = 0) const {
        // Id 0 means a point off the buttons, (410, 30) once the offsets below are added.
        const RECT rect = id ? rectOf(id) : RECT{400, 20, 400, 20};
        return SendMessageW(toolbar_, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON,
                            MAKELPARAM(rect.left + 10 + dx, rect.top + 10));
    }
    // wParam is the button's id, or -1 for no button; lParam is 0 when a button is pressed and -1
    // when its command is to run. The order and number of matching notices don't matter here.
    bool noticed(WPARAM wParam, LPARAM lParam) const {
        return std::any_of(host_.notices.begin(), host_.notices.end(), [&](const Notice& notice) {
            return notice.message == ToolbarNotice() && notice.wParam == wParam && notice.lParam == lParam;
        });
    }

    struct Record {
        const std::uint16_t* ids;
        HBITMAP strip;
    };
    ControlHost host_;
    std::vector<std::uint16_t> ids_;
    HBITMAP strip_ = nullptr;
    Record record_{};
    HWND toolbar_ = nullptr;
};

TEST_F(Toolbar, BitsBelongToTheFirst32Entries) {
    std::vector<std::uint16_t> ids;
    for (std::uint16_t id = 1; id <= 40; ++id) ids.push_back(id);
    make(0, ids);
    EXPECT_EQ(SendMessageW(toolbar_, kGetButtons, 0, 0), reinterpret_cast<LRESULT>(&record_));
    EXPECT_EQ(SendMessageW(toolbar_, kIsShown, 32, 0), 1);
    // There are 40 ids but only 32 have state: entry 33 reads as hidden, and enabling entry 35
    // below has no effect.
    EXPECT_EQ(SendMessageW(toolbar_, kIsShown, 33, 0), 0);
    SendMessageW(toolbar_, kEnable, 35, 1);
    EXPECT_EQ(SendMessageW(toolbar_, kIsEnabled, 35, 0), 0);
    RECT rect{};
    EXPECT_NE(SendMessageW(toolbar_, kGetButtonRect, 33, reinterpret_cast<LPARAM>(&rect)), 0);
    EXPECT_NE(SendMessageW(toolbar_, kGetButtonRect, 99, reinterpret_cast<LPARAM>(&rect)), 0);

    SendMessageW(toolbar_, kEnable, 3, 0);
    SendMessageW(toolbar_, kSetUp, 4, 0);
    SendMessageW(toolbar_, kShow, 5, 0);
    EXPECT_EQ(SendMessageW(toolbar_, kIsEnabled, 3, 0), 0);
    EXPECT_EQ(SendMessageW(toolbar_, kIsUp, 4, 0), 0);
    EXPECT_EQ(SendMessageW(toolbar_, kIsShown, 5, 0), 0);
    EXPECT_NE(SendMessageW(toolbar_, kGetButtonRect, 5, reinterpret_cast<LPARAM>(&rect)), 0);
    // Of the five buttons before this one four are shown, each taking 23 pixels: 6 + 4 * 23 = 98.
    // The hidden one takes no room.
    EXPECT_EQ(rectOf(6).left, 6 + 4 * 23);
}

TEST_F(Toolbar, WrapsToItsWidthAndReportsItsSize) {
    make(0, {1, 2, kSeparator, 3});
    EXPECT_EQ(SendMessageW(toolbar_, kGetWidth, 0, 0), 60 + 23 + 6);
    EXPECT_EQ(SendMessageW(toolbar_, kGetHeight, 0, 0), 4 + 26);
    // 10 is taken as 50, where one button fits in a row.
    SendMessageW(toolbar_, kSetWrapWidth, 0, 10);
    // Each button now has its own row. The next row starts 22 pixels lower, or 26 where the
    // separator falls between the two.
    EXPECT_EQ(rectOf(2).top, 4 + 22);
    EXPECT_EQ(rectOf(3).top, 26 + 26);
    // 40000 is above 32767, the signed 16-bit limit, and must still count as a large width that
    // puts the buttons back in one row.
    SendMessageW(toolbar_, kSetWrapWidth, 0, 40000);
    EXPECT_EQ(rectOf(3).top, 4);
}

TEST_F(Toolbar, ABitChangeRepaintsOnlyItsButton) {
    make(0, {1, 2, 3});
    UpdateWindow(toolbar_);
    SendMessageW(toolbar_, kEnable, 2, 1);
    // Button 2 is enabled already, so setting the same state must invalidate nothing.
    EXPECT_FALSE(GetUpdateRect(toolbar_, nullptr, FALSE));
    SendMessageW(toolbar_, kEnable, 2, 0);
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(toolbar_, &update, FALSE));
    const RECT button = rectOf(2);
    EXPECT_TRUE(EqualRect(&update, &button));
}

TEST_F(Toolbar, AReleaseOffThePressedButtonRunsNoCommand) {
    make(0, {7, 8});
    press(WM_LBUTTONDOWN, 7);
    SendMessageW(toolbar_, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(400, 30));
    // Dragged off, the button is drawn raised again.
    EXPECT_EQ(SendMessageW(toolbar_, kIsUp, 7, 0), 1);
    press(WM_LBUTTONUP, 0);
    ControlHost::pump();
    // The press is reported with lParam 0 and the end of the drag with id -1. No command follows,
    // because the release was off the button.
    EXPECT_TRUE(noticed(7, 0));
    EXPECT_TRUE(noticed(static_cast<WPARAM>(-1), 0));
    EXPECT_FALSE(noticed(7, -1));

    // Cleared so that notices of the first round can't satisfy the checks of the second.
    host_.notices.clear();
    press(WM_LBUTTONDOWN, 7);
    EXPECT_EQ(SendMessageW(toolbar_, kIsUp, 7, 0), 0);
    press(WM_LBUTTONUP, 7);
    ControlHost::pump();
    EXPECT_TRUE(noticed(7, -1));
    EXPECT_EQ(SendMessageW(toolbar_, kIsUp, 7, 0), 1);
    EXPECT_NE(GetCapture(), toolbar_);
}

TEST_F(Toolbar, ARealClickRunsTheButtonsCommand) {
    make(0, {7, 8});
    const RECT button = rectOf(8);
    POINT centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    ClientToScreen(toolbar_, &centre);
    SetForegroundWindow(host_.window());
    SetCursorPos(centre.x, centre.y);
    INPUT clicks[2] = {};
    clicks[0].type = clicks[1].type = INPUT_MOUSE;
    clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, clicks, sizeof(INPUT));
    // Real input arrives in its own time, so the loop pumps for about 2 seconds at most, 200
    // rounds of 10 ms, and stops early once the command is there.
    for (int wait = 0; wait < 200 && !noticed(8, -1); ++wait) {
        Sleep(10);
        ControlHost::pump();
    }
    EXPECT_TRUE(noticed(8, 0));
    EXPECT_TRUE(noticed(8, -1));
    EXPECT_FALSE(noticed(7, -1));
}

TEST_F(Toolbar, ActOnPressSendsTheCommandAtOnceUnlessTheButtonIsDown) {
    make(kActOnPress, {401, 402});
    SendMessageW(toolbar_, kSetUp, 401, 0);
    press(WM_LBUTTONDOWN, 401);
    press(WM_LBUTTONUP, 401);
    ControlHost::pump();
    // Button 401 is already down, so neither its press nor its release sends anything, and the
    // count below starts from zero.
    EXPECT_TRUE(host_.notices.empty());
    press(WM_LBUTTONDOWN, 402);
    ControlHost::pump();
    // Exactly one notice: with this style the press sends the command itself, without the separate
    // notice that has lParam 0.
    ASSERT_EQ(host_.notices.size(), 1u);
    EXPECT_TRUE(noticed(402, -1));
}

TEST_F(Toolbar, DisabledButtonsAndOtherMouseButtonsDoNothing) {
    make(0, {7, 8});
    SendMessageW(toolbar_, kEnable, 8, 0);
    press(WM_LBUTTONDOWN, 8);
    press(WM_LBUTTONUP, 8);
    press(WM_RBUTTONDOWN, 7);
    press(WM_RBUTTONUP, 7);
    ControlHost::pump();
    EXPECT_FALSE(noticed(8, 0));
    EXPECT_FALSE(noticed(8, -1));
    EXPECT_FALSE(noticed(7, 0));
}

TEST_F(Toolbar, InputGoesToTheParentFirstWhileNoButtonIsHot) {
    make(0x4000, {7, 8});
    SendMessageW(toolbar_, WM_KEYDOWN, VK_F1, 0);
    ASSERT_EQ(host_.notices.size(), 1u);
    EXPECT_EQ(host_.notices[0].message, static_cast<UINT>(WM_KEYDOWN));
    // The host keeps the press for itself, so the toolbar does not see it.
    press(WM_LBUTTONDOWN, 7);
    EXPECT_EQ(host_.notices.back().message, static_cast<UINT>(WM_LBUTTONDOWN));
    EXPECT_EQ(SendMessageW(toolbar_, kIsUp, 7, 0), 1);
}

TEST_F(Toolbar, MenuCommandsBecomeCommandNotices) {
    make(0, {7});
    SendMessageW(toolbar_, WM_COMMAND, MAKEWPARAM(0xFE94, 0), 0);
    ControlHost::pump();
    // 0xFE94 is 65172, which as a signed 16-bit number is 65172 - 65536 = -364; the notice carries
    // the sign-extended id.
    EXPECT_TRUE(noticed(static_cast<WPARAM>(-364), -1));
}

class Tooltips {
public:
    Tooltips() {
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_BAR_CLASSES};
        using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        auto init = reinterpret_cast<Init>(
            reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"comctl32.dll"), "InitCommonControlsEx")));
        if (init) init(&classes);
        window_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, 3, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    }
    // The destructor destroys the window, so a copy would destroy it a second time.
    Tooltips(const Tooltips&) = delete;
    Tooltips& operator=(const Tooltips&) = delete;
    ~Tooltips() { DestroyWindow(window_); }
    HWND get() const { return window_; }

    std::wstring textOf(HWND toolbar, std::uint16_t id) const {
        wchar_t text[80] = {};
        TTTOOLINFOW tool{};
        // The control tells the record's layout by cbSize, so this has to be a size that the
        // loaded comctl32 accepts.
        tool.cbSize = 64;
        tool.hwnd = toolbar;
        tool.uId = id;
        tool.lpszText = text;
        SendMessageW(window_, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        return text;
    }

private:
    HWND window_;
};

TEST_F(Toolbar, TooltipsAskTheParentForTheirText) {
    make(0, {7, kSeparator, 8, 9});
    Tooltips tips;
    ASSERT_NE(tips.get(), nullptr);
    SendMessageW(toolbar_, kSetTooltips, reinterpret_cast<WPARAM>(tips.get()), 0);
    // The separator gets no tool: there are three for 7, 8 and 9, and two once 9 is hidden.
    EXPECT_EQ(SendMessageW(tips.get(), TTM_GETTOOLCOUNT, 0, 0), 3);
    // The first mouse message hands the tooltip from the desktop to the toolbar's top-level window.
    SendMessageW(toolbar_, WM_MOUSEMOVE, 0, MAKELPARAM(300, 30));
    EXPECT_EQ(GetWindow(tips.get(), GW_OWNER), host_.window());
    SendMessageW(toolbar_, kShow, 9, 0);
    EXPECT_EQ(SendMessageW(tips.get(), TTM_GETTOOLCOUNT, 0, 0), 2);

    NMTTDISPINFOW request{};
    request.hdr = {tips.get(), 8, TTN_GETDISPINFOW};
    host_.tooltip = L"Run the eighth";
    EXPECT_EQ(SendMessageW(toolbar_, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request)), 1);
    EXPECT_STREQ(request.lpszText, L"Run the eighth");

    // A parent that writes nothing gives an empty tip.
    host_.tooltip.clear();
    // lpszText starts as null, and EXPECT_STREQ tells null from an empty string, so the check
    // passes only if the toolbar sets the pointer.
    NMTTDISPINFOW untouched{};
    untouched.hdr = {tips.get(), 7, TTN_GETDISPINFOW};
    SendMessageW(toolbar_, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&untouched));
    EXPECT_STREQ(untouched.lpszText, L"");
}

TEST_F(Toolbar, FixedTipsAreTheCaptionsOfTheResourceStrings) {
    make(kFixedTips, {304, 306, kSeparator, 361});
    Tooltips tips;
    ASSERT_NE(tips.get(), nullptr);
    SendMessageW(toolbar_, kSetTooltips, reinterpret_cast<WPARAM>(tips.get()), 0);
    // The test never sets host_.tooltip, so these captions don't come from a text the parent was
    // given.
    EXPECT_EQ(tips.textOf(toolbar_, 304), L"Open");
    EXPECT_EQ(tips.textOf(toolbar_, 306), L"Save");
    EXPECT_EQ(tips.textOf(toolbar_, 361), L"Start/Resume");
}

TEST_F(Toolbar, PaintsRaisedPressedAndDisabledButtons) {
    make(kEtched, {1, 2, 3});
    SendMessageW(toolbar_, kSetUp, 2, 0);
    SendMessageW(toolbar_, kEnable, 3, 0);
    const Painted painted(toolbar_);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
    // x 300 lies to the right of the buttons. The etched line is a shadow row over a light one,
    // and the buttons start one pixel lower than without it, at 5.
    EXPECT_EQ(painted.at(300, 0), shadow);
    EXPECT_EQ(painted.at(300, 1), light);
    EXPECT_EQ(painted.at(300, 20), face);

    const RECT raised = rectOf(1);
    EXPECT_EQ(raised.top, 5);
    EXPECT_EQ(painted.at(raised.left, raised.top), light);
    EXPECT_EQ(painted.at(raised.right - 1, raised.bottom - 1), dark);
    EXPECT_EQ(painted.at(raised.right - 2, raised.bottom - 2), shadow);
    EXPECT_EQ(painted.at(raised.left + 3, raised.top + 3), face);
    // The glyph is drawn at (3, 3) in the button and its block starts at (5, 4) in the glyph,
    // which gives (8, 7).
    EXPECT_EQ(painted.at(raised.left + 8, raised.top + 7), kGlyphColours[0]);

    const RECT pressed = rectOf(2);
    EXPECT_EQ(painted.at(pressed.left, pressed.top), dark);
    EXPECT_EQ(painted.at(pressed.left + 1, pressed.top + 1), shadow);
    EXPECT_EQ(painted.at(pressed.right - 1, pressed.bottom - 1), light);
    EXPECT_EQ(painted.at(pressed.left + 8, pressed.top + 7), face);
    // A pressed button's glyph moves one pixel right and down, so the block now starts at (9, 8)
    // and (8, 7) shows the face colour.
    EXPECT_EQ(painted.at(pressed.left + 9, pressed.top + 8), kGlyphColours[1]);

    // Embossed: the shape in shadow, and its highlight copy one pixel down and right.
    const RECT disabled = rectOf(3);
    // The shape covers x 8 to 13 and y 7 to 12, its copy x 9 to 14 and y 8 to 13. This pixel
    // belongs to the shape alone, the next one checked to the copy alone.
    EXPECT_EQ(painted.at(disabled.left + 8, disabled.top + 7), shadow);
    EXPECT_EQ(painted.at(disabled.left + 14, disabled.top + 13), light);
    EXPECT_EQ(painted.count(RECT{disabled.left + 3, disabled.top + 3, disabled.left + 19, disabled.top + 18},
                            kGlyphColours[2]),
              0);
}

TEST_F(Toolbar, TheFlatLookShowsCheckedButtonsAndTheHoveredOne) {
    make(kFlat, {1, 0x8001, kSeparator, 0x8002});
    SendMessageW(toolbar_, kSetUp, 0x8001, 0);
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   shadow = GetSysColor(COLOR_BTNSHADOW);
    {
        const Painted painted(toolbar_);
        const RECT plain = rectOf(1);
        EXPECT_EQ(plain.left, 3);
        EXPECT_EQ(plain.top, 2);
        EXPECT_EQ(painted.at(plain.left, plain.top), face);
        const RECT checked = rectOf(0x8001);
        EXPECT_EQ(painted.at(checked.left, checked.top), shadow);
        EXPECT_EQ(painted.at(checked.right - 1, checked.bottom - 1), light);
        // A raised button from 0x8000 up shows no frame while the mouse is elsewhere.
        const RECT other = rectOf(0x8002);
        EXPECT_EQ(painted.at(other.left, other.top), face);
        // The band's raised frame, and the separator's groove.
        EXPECT_EQ(painted.at(0, 0), light);
        EXPECT_EQ(painted.at(other.right + 2, 10), shadow);
        EXPECT_EQ(painted.at(checked.right + 1, checked.top + 5), shadow);
        EXPECT_EQ(painted.at(checked.right + 2, checked.top + 5), light);
    }
    const RECT plain = rectOf(1);
    SendMessageW(toolbar_, WM_MOUSEMOVE, 0, MAKELPARAM(plain.left + 5, plain.top + 5));
    // With the capture, mouse moves outside the window still come to the toolbar, so it can tell
    // when the hover ends.
    EXPECT_EQ(GetCapture(), toolbar_);
    {
        const Painted painted(toolbar_);
        EXPECT_EQ(painted.at(plain.left, plain.top), light);
        EXPECT_EQ(painted.at(plain.right - 1, plain.bottom - 1), shadow);
    }
    SendMessageW(toolbar_, WM_MOUSEMOVE, 0, MAKELPARAM(500, 30));
    EXPECT_NE(GetCapture(), toolbar_);

    // The capture let go to no window is taken back; taken by another window, it ends the hover.
    SendMessageW(toolbar_, WM_MOUSEMOVE, 0, MAKELPARAM(plain.left + 5, plain.top + 5));
    ReleaseCapture();
    EXPECT_EQ(GetCapture(), toolbar_);
    SetCapture(host_.window());
    const Painted painted(toolbar_);
    EXPECT_EQ(painted.at(plain.left, plain.top), face);
    // Lets go of the capture taken for the host window, so that it doesn't outlast the test.
    ReleaseCapture();
}

} // namespace
