/*
 * Checks the resources inside the IDE's DLL, from command strings and glyph strips to icons and
 * cursors, and then shows some of them in live controls. Every load goes through IdeModule(), so
 * the DLL has to be in the process already. Command strings consist of a description, a line feed
 * and a caption; one helper reads the whole string and the other cuts out the caption. The last
 * test sets up a toolbar, a combo box and a status bar by raw message numbers, then reads one
 * pixel of the painted toolbar.
 */
#include "host/ide/controls/control_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::wstring ResourceString(UINT id) {
    // Zeroed, so an id without a string gives empty text. Anything beyond 511 characters would be
    // cut off.
    wchar_t text[512] = {};
    LoadStringW(IdeModule(), id, text, std::size(text));
    return text;
}

std::wstring Caption(UINT id) {
    const std::wstring text = ResourceString(id);
    const size_t lineFeed = text.find(L'\n');
    // A string without a line feed comes back in a marker that matches no expected caption, so the
    // failure prints the text that was found. For id 300 the result is "New".
    return lineFeed == std::wstring::npos ? L"(no caption: " + text + L")" : text.substr(lineFeed + 1);
}

TEST(IdeResources, CommandStringsEndInTheirCaptions) {
    EXPECT_EQ(ResourceString(300), L"Create a new <macro>\nNew");
    struct Case {
        UINT id;
        const wchar_t* caption;
    };
    // Where captions are numbered, only the ends of the run are listed: 350 and 357 for the tab
    // widths, 378 and 386 for the sheets. The ids between them are not compared.
    const Case cases[] = {
        {301, L"New Code Module"},
        {302, L"New Object Module"},
        {303, L"New Class Module"},
        {304, L"Open"},
        {305, L"Close"},
        {306, L"Save"},
        {307, L"Save As"},
        {308, L"Save All"},
        {309, L"Print"},
        {310, L"Print Setup"},
        {320, L"Exit"},
        {321, L"Undo"},
        {322, L"Redo"},
        {323, L"Cut"},
        {324, L"Copy"},
        {325, L"Paste"},
        {326, L"Delete"},
        {328, L"Select All"},
        {329, L"Indent"},
        {330, L"Outdent"},
        {331, L"Tab as Spaces"},
        {332, L"Find"},
        {333, L"Replace"},
        {334, L"Again"},
        {335, L"Complete word"},
        {336, L"Parameter info"},
        {337, L"Edit UserDialog"},
        {338, L"Edit References"},
        {339, L"Edit Module Properties"},
        {340, L"Macro"},
        {341, L"Immediate"},
        {342, L"Watch"},
        {343, L"Stack"},
        {344, L"Loaded"},
        {345, L"Toggle Toolbar"},
        {346, L"Toggle Status Bar"},
        {347, L"Toggle Edit Buttons"},
        {348, L"Toggle Split"},
        {349, L"Font"},
        {350, L"Tab Width 1"},
        {357, L"Tab Width 8"},
        {358, L"No Object or Proc Lists"},
        {359, L"Proc List Only"},
        {360, L"Both Object and Proc Lists"},
        {361, L"Start/Resume"},
        {362, L"Pause"},
        {363, L"End"},
        {364, L"Toggle design mode"},
        {365, L"Step Into"},
        {366, L"Step Over"},
        {367, L"Step Out"},
        {368, L"Step To"},
        {369, L"Toggle Break"},
        {370, L"Clear All Breaks"},
        {371, L"Evaluate Expression"},
        {372, L"Watch Expression"},
        {373, L"Browse Object"},
        {374, L"Set Current Statement"},
        {375, L"Show Current Statement"},
        {376, L"Open All Uses Modules"},
        {377, L"Close All Sheets"},
        {378, L"Show Sheet 1"},
        {386, L"Show Sheet 9"},
        {387, L"Help"},
        {388, L"Language Help"},
        {389, L"Topic Help"},
        {390, L"About"},
    };
    for (const Case& test : cases) EXPECT_EQ(Caption(test.id), test.caption) << test.id;
    // Cut Line has no string of its own.
    EXPECT_EQ(ResourceString(327), L"");
}

TEST(IdeResources, EveryToolbarButtonHasAString) {
    const std::vector<UINT> buttons = {299, 304, 306, 308, 309, 323, 324, 325, 321, 322, 373, 361, 362, 363, 364,
                                       369, 371, 375, 365, 366, 367, 337, 339, 332, 333, 329, 330, 335, 336, 338,
                                       388, 389, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 414,
                                       415, 393, 450, 451, 452, 453, 454, 455, 456, 457, 458, 459, 460, 461};
    // Asks only for the line feed that separates description and caption; the wording is not
    // compared, so a button's text may change without breaking this.
    for (UINT id : buttons) EXPECT_NE(ResourceString(id).find(L'\n'), std::wstring::npos) << id;
}

TEST(IdeResources, GlyphStripsHoldTheirGlyphs) {
    struct Case {
        int id;
        int glyphs;
        COLORREF key;
    };
    const Case cases[] = {
        {94, 16, RGB(255, 255, 255)},
        {100, 33, RGB(0xC0, 0xC0, 0xC0)},
        {110, 14, RGB(0xC0, 0xC0, 0xC0)},
        {111, 13, RGB(0xC0, 0xC0, 0xC0)},
    };
    for (const Case& test : cases) {
        // Loaded as a DIB section, the strip keeps the colours stored in the resource instead of
        // being converted to the display's format, so the key colour can be compared exactly.
        HBITMAP strip = static_cast<HBITMAP>(
            LoadImageW(IdeModule(), MAKEINTRESOURCEW(test.id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        ASSERT_NE(strip, nullptr) << test.id;
        BITMAP info{};
        GetObjectW(strip, sizeof(info), &info);
        // Glyphs stand side by side, 16 pixels wide and 15 high: the 33 glyphs of strip 100 make
        // it 528 pixels wide. Adding a glyph means raising the count in the table.
        EXPECT_EQ(info.bmWidth, 16 * test.glyphs) << test.id;
        EXPECT_EQ(info.bmHeight, 15) << test.id;
        // Every glyph leaves its top-left corner transparent.
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, strip);
        EXPECT_EQ(GetPixel(dc, 0, 0), test.key) << test.id;
        // A bitmap cannot be deleted while it is selected into a device context, so the old one
        // goes back first.
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(strip);
    }
}

TEST(IdeResources, IconsAndCursorsLoad) {
    for (int id : {95, 105}) {
        for (int size : {16, 32}) {
            HICON icon = static_cast<HICON>(LoadImageW(IdeModule(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
            ASSERT_NE(icon, nullptr) << id << " at " << size;
            ICONINFO info{};
            ASSERT_TRUE(GetIconInfo(icon, &info));
            BITMAP mask{};
            GetObjectW(info.hbmMask, sizeof(mask), &mask);
            EXPECT_EQ(mask.bmWidth, size) << id;
            // GetIconInfo hands out copies of both bitmaps, which the caller must delete
            // separately from the icon.
            DeleteObject(info.hbmMask);
            DeleteObject(info.hbmColor);
            DestroyIcon(icon);
        }
    }
    for (int id : {96, 106, 108, 109}) {
        // LoadCursorW returns a shared cursor, which must not be destroyed, unlike the icons
        // above, which are loaded without LR_SHARED.
        HCURSOR cursor = LoadCursorW(IdeModule(), MAKEINTRESOURCEW(id));
        EXPECT_NE(cursor, nullptr) << id;
    }
}

// The frame's toolbar with its glyphs, a status bar and a combo box, as the frame lays them out. With
// OVB_SHOWCASE_MS set the window stays up that long, to be looked at.
TEST(IdeResources, TheFrameToolbarShowsItsGlyphs) {
    ControlHost host;
    SetWindowPos(host.window(), HWND_TOP, 40, 40, 720, 200, 0);
    // The list ends in 0, because the record below passes a bare pointer and no count. Ids are 16
    // bits wide, so -364 is stored as 65172.
    const std::vector<std::uint16_t> ids = {
        297,    299, 304, 306,    308, 309,    0xFFFF, 323, 324,    325,
        0xFFFF, 321, 322, 0xFFFF, 373, 0xFFFF, 361,    362, 363,    static_cast<std::uint16_t>(-364),
        0xFFFF, 369, 371, 0xFFFF, 375, 365,    366,    367, 0xFFFF, 337,
        339,    0};
    struct Record {
        const std::uint16_t* ids;
        HBITMAP strip;
    } record{ids.data(), LoadBitmapW(IdeModule(), MAKEINTRESOURCEW(100))};
    HWND toolbar = host.create(L"OrvalexToolbar.9", 0x4 | 0x1, 0, 0, 700, 30);
    SendMessageW(toolbar, 1028, 0, reinterpret_cast<LPARAM>(&record));
    SendMessageW(toolbar, 1031, 297, 0);
    // The cast matters: a plain -364 would be widened to a 64-bit WPARAM and no longer equal the
    // 65172 in the list.
    SendMessageW(toolbar, 1031, static_cast<std::uint16_t>(-364), 0);
    SendMessageW(toolbar, 1029, 363, 0);
    SendMessageW(toolbar, 1030, 369, 0);
    SendMessageW(toolbar, 1034, 0, 700);
    const LRESULT height = SendMessageW(toolbar, 1033, 0, 0);
    // The toolbar was created 30 pixels high; its own answer, 28, is then used to resize it.
    EXPECT_EQ(height, 3 + 25);
    MoveWindow(toolbar, 0, 0, 700, static_cast<int>(height), TRUE);

    // Style 1 and message 1026 are the kBold and kSetDropHeight of fancy_combo_test.cpp. No item
    // gets data, so none is drawn bold in spite of the style.
    HWND combo = host.create(L"OrvalexFancyCombobox.9", 1, 4, 40, 300, 24, 110, L"Proc:");
    SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    SendMessageW(combo, 1026, 0, 150);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"(declarations)"));
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Main"));
    // The list is sorted and the parenthesis comes before letters, so index 1 is "Main".
    SendMessageW(combo, CB_SETCURSEL, 1, 0);

    HWND status =
        host.create(L"OrvalexStatusbar.9", 0, 0, 130, 700, 24, 107, L"Start the macro, or go on after a pause");
    SendMessageW(status, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    SendMessageW(status, 1025, 0, reinterpret_cast<LPARAM>(L"Ln 12"));
    // Asked for after the font is set, so that the height can take the font into account; the
    // window is then resized to the answer.
    const LRESULT statusHeight = SendMessageW(status, 1024, 0, 0);
    MoveWindow(status, 0, 130, 700, static_cast<int>(statusHeight), TRUE);
    UpdateWindow(host.window());

    // The Start button shows the strip's glyph 12, green.
    RECT start{};
    // The toolbar fills in the rectangle of button 361 and answers 0. The test stops here
    // otherwise, because the pixel position below is worked out from that rectangle.
    ASSERT_EQ(SendMessageW(toolbar, 1036, 361, reinterpret_cast<LPARAM>(&start)), 0);
    // Painting through WM_PRINTCLIENT makes the check independent of windows that cover the
    // toolbar on the screen.
    const Painted painted(toolbar);
    // Nine pixels right of the button's corner and ten below it: 3 of each lead to the glyph, and
    // (6, 7) is the point inside it.
    EXPECT_EQ(painted.at(start.left + 3 + 6, start.top + 3 + 7), RGB(0, 0xFF, 0));

    // Without the variable the test ends at once, and text that is not a number counts as 0
    // milliseconds. While waiting, pumping keeps the window painting and responsive, and the short
    // sleep keeps the loop from using a whole processor.
    if (const char* wait = std::getenv("OVB_SHOWCASE_MS")) {
        const DWORD until = GetTickCount() + static_cast<DWORD>(std::atoi(wait));
        while (GetTickCount() < until) {
            ControlHost::pump();
            Sleep(20);
        }
    }
    DeleteObject(record.strip);
}

} // namespace
