// A frame driven from outside by a program that knows only the numbers a host is given: message numbers, command
// ids, child ids and texts, written here as plain numbers rather than through the IDE's header, so that a number
// that moved would show. Each table row is one message and the answer it must give.
#include "host/ide/debugger/host_objects.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

extern "C" __declspec(dllimport) HWND WINAPI QE_CreateOverlappedWindow(int x, int y, int cx, int cy);

namespace {

using debugger_host::Pump;
using debugger_host::PumpUntil;
using debugger_host::ShownDialog;
using debugger_host::WindowText;

// Child windows of a frame.
constexpr int kImmediatePane = 102, kWatchPane = 103, kStackPane = 104, kLoadedPane = 105, kCodeEditor = 106,
              kStatusBar = 107;

// Answers the dialogs of this thread as they come up, one at each tick, so that nothing waits for a person.
void CALLBACK CloseDialogs(HWND, UINT, UINT_PTR, DWORD) {
    if (HWND box = ShownDialog()) PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// With OVB_OUTSIDE_SHOTS naming a folder, the screen under a window is kept there as NAME.bmp, to be looked at.
void KeepShot(HWND window, const wchar_t* name) {
    const wchar_t* folder = _wgetenv(L"OVB_OUTSIDE_SHOTS");
    if (!folder) return;
    RECT area{};
    GetWindowRect(window, &area);
    const int width = area.right - area.left, height = area.bottom - area.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    const DWORD size = static_cast<DWORD>(((width * 3 + 3) & ~3) * height);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + size), 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    const std::wstring path = std::wstring(folder) + L"\\" + name + L".bmp";
    HANDLE out = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(out, &file, sizeof file, &written, nullptr);
    WriteFile(out, &info.bmiHeader, sizeof info.bmiHeader, &written, nullptr);
    WriteFile(out, bits, size, &written, nullptr);
    CloseHandle(out);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

class OutsideDriverTest : public testing::Test, protected debugger_host::FrameMessages {
protected:
    OutsideDriverTest() {
        OleInitialize(nullptr);
        timer_ = SetTimer(nullptr, 0, 250, CloseDialogs);
        frame_ = QE_CreateOverlappedWindow(40, 40, 800, 600);
        if (!frame_) return;
        ShowWindow(frame_, SW_SHOWNORMAL);
        SetForegroundWindow(frame_);
        Pump(400);
    }
    ~OutsideDriverTest() override {
        if (IsWindow(frame_)) {
            send(1360, 2, 0); // FRM_CLOSECONTROL 2: lets the unit go
            DestroyWindow(frame_);
        }
        Pump(200);
        KillTimer(nullptr, timer_);
        OleUninitialize();
    }
    void SetUp() override { ASSERT_NE(frame_, nullptr); }

    HWND child(int id) const { return GetDlgItem(frame_, id); }
    LRESULT editor(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(child(kCodeEditor), message, wParam, lParam);
    }
    void putText(const wchar_t* text) const { ASSERT_EQ(sendText(1407, 0, text), 0); }

    UINT_PTR timer_ = 0;
};

// Each text setting: its default, and what it keeps when set.
TEST_F(OutsideDriverTest, TextSettingsHaveTheirDefaultsAndKeepWhatIsSet) {
    struct Row {
        UINT get, set;
        const wchar_t* initial; // null: not fixed by the frame
        const wchar_t* given;
    };
    const Row rows[] = {
        {1287, 1300, L"App.", L"Host."},                      // extension name
        {1288, 1301, L"Orvalex Basic|All Files", L"Scripts"}, // file filter head
        {1289, 1302, L"OVB|*", L"bas"},                       // default pattern
        {1388, 1389, L"", L"kept for the host"},              // host text
        {1312, 1313, L"Orvalex Basic", L"Base caption"},      // caption base
        {1378, 1379, L"Macro", L"Routine"},                   // macro word
        {1286, 1299, nullptr, L"x + 1"},                      // evaluation name
        {1380, 1381, nullptr, L"Form.frm|Form module"},       // object-module naming
        {1376, 1377, nullptr, L"Beep|Extra2|Extra3"},         // blocked keywords
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.get);
        if (row.initial) EXPECT_EQ(text(row.get), row.initial);
        EXPECT_EQ(sendText(row.set, 0, row.given), 0);
        EXPECT_EQ(text(row.get), row.given);
    }
    // A size smaller than the text cuts it and terminates it; the answer is the number of characters copied.
    wchar_t small[4] = {L'x', L'x', L'x', L'x'};
    EXPECT_EQ(send(1287, 4, reinterpret_cast<LPARAM>(small)), 3);
    EXPECT_EQ(std::wstring(small), L"Hos");
    // An empty pattern restores "ovb".
    EXPECT_EQ(sendText(1302, 0, L""), 0);
    EXPECT_EQ(text(1289), L"ovb");
}

// The object-module naming text: word "." extension "|" description, "Object" when no bar is given.
TEST_F(OutsideDriverTest, TheObjectNamingTextTakesItsDescriptionFromAfterTheBar) {
    const std::wstring initial = text(1380);
    EXPECT_EQ(initial, L"Object.obm|Object");
    EXPECT_EQ(sendText(1381, 0, L"Sheet.sht"), 0);
    EXPECT_EQ(text(1380), L"Sheet.sht|Object");
}

// Number settings: what a set stores, as the get reads it back.
TEST_F(OutsideDriverTest, NumberSettingsClampAndIgnoreAsTheirRowsSay) {
    struct Row {
        UINT get, set;
        LPARAM given, kept;
    };
    const Row rows[] = {
        {1268, 1269, 5, 5},     {1268, 1269, 12, 9},  {1268, 1269, -3, 0}, // recent count 0..9
        {1404, 1405, 3, 3},     {1404, 1405, 8, 8},                        // tab width 1..8
        {1402, 1403, 1, 1},     {1402, 1403, 0, 0},                        // tabs as spaces
        {1382, 1383, 1, 1},     {1382, 1383, 2, 2},   {1382, 1383, 7, 2},  // list mode; other values ignored
        {1382, 1383, 0, 0},                                                //
        {1548, 1549, 0, 0},     {1548, 1549, 1, 1},                        // hide selection
        {1552, 1553, 1, 1},     {1552, 1553, 0, 0},                        // smart editing
        {1550, 1551, 5, 5},     {1550, 1551, 0, 1},   {1550, 1551, -4, 1}, // error limit: below 2 is 1
        {1390, 1391, 120, 120}, {1390, 1391, -40, 0},                      // split: negative is automatic
        {1538, 1539, 0x13, 3},                                             // unit setting: low four bits
    };
    EXPECT_EQ(send(1550), 1); // the error limit's default
    EXPECT_EQ(send(1548), 1); // hide selection is on at first
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.set << " " << row.given);
        send(row.set, 0, row.given);
        EXPECT_EQ(send(row.get), row.kept);
    }
    // A tab width outside 1..8 leaves the width as it is.
    send(1405, 0, 4);
    send(1405, 0, 9);
    EXPECT_EQ(send(1404), 4);
    // The margin is only set for a frame whose sheets belong to the host.
    send(1393, 0, 30);
    EXPECT_EQ(send(1392), 0);
    send(1308, 0x1000, 0x1000);
    send(1393, 0, 30);
    EXPECT_EQ(send(1392), 30);
    send(1393, 0, -5);
    EXPECT_EQ(send(1392), 0);
}

// The twelve colours, their defaults in order, and the answers of a set.
TEST_F(OutsideDriverTest, ColoursHaveTheirDefaultsAndABadIndexIsRefused) {
    const COLORREF defaults[12] = {0xFF0000, 0x800000,   0x808000,   0x008000,   0x0000FF,   0x00FFFF,
                                   0x000080, 0x80000008, 0x80000005, 0x8000000E, 0x8000000D, 0x000080};
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(static_cast<COLORREF>(send(1314, index)), defaults[index]) << index;
    EXPECT_EQ(send(1314, 12), 0);
    EXPECT_EQ(send(1315, 12, 0x123456), 1);
    EXPECT_EQ(send(1315, 3, 0x008000), 0); // unchanged
    EXPECT_EQ(send(1315, 3, 0x00C000), 0);
    EXPECT_EQ(send(1314, 3), 0x00C000);
}

// Error information while there is none, and the three numbers that always answer 0.
TEST_F(OutsideDriverTest, ErrorInformationIsEmptyBeforeAnError) {
    for (UINT message : {1283u, 1284u, 1369u, 1371u, 1373u, 1374u, 1375u}) EXPECT_EQ(send(message), 0) << message;
    for (UINT message : {1282u, 1285u, 1370u, 1372u}) EXPECT_EQ(text(message), L"") << message;
}

// The editor access messages of the frame, over a known text.
TEST_F(OutsideDriverTest, EditorAccessMessagesAnswerOverTheCodeEditorsText) {
    putText(L"Sub Main\r\n\tx = 1\r\nEnd Sub\r\n");
    EXPECT_EQ(text(1406), L"Sub Main\r\n\tx = 1\r\nEnd Sub\r\n");
    struct Row {
        UINT message;
        LPARAM argument;
        LRESULT answer;
    };
    const Row rows[] = {
        {1400, 0, 0}, {1400, 1, 10}, {1400, 2, 18}, // line index (lines counted from 0 as EM_LINEINDEX)
        {1401, 0, 1}, {1401, 9, 1},  {1401, 10, 2}, {1401, 17, 2}, {1401, 18, 3}, // line of a character, from 1
    };
    for (const Row& row : rows) EXPECT_EQ(send(row.message, 0, row.argument), row.answer) << row.message;

    send(1325, 0, 4); // caret at 4
    EXPECT_EQ(send(1324), 4);
    EXPECT_EQ(send(1322), 0);
    send(1323, 0, 4); // four characters from the selection start
    EXPECT_EQ(send(1322), 4);
    EXPECT_EQ(send(1324), 4);
    EXPECT_EQ(text(1326), L"Main");
    EXPECT_EQ(sendText(1327, 0, L"Start"), 0);
    EXPECT_EQ(text(1406), L"Sub Start\r\n\tx = 1\r\nEnd Sub\r\n");

    send(1321, 0, 1); // read-only
    EXPECT_EQ(send(1320), 1);
    EXPECT_EQ(sendText(1327, 0, L"X"), 1);
    EXPECT_EQ(sendText(1407, 0, L"gone"), 1);
    EXPECT_EQ(text(1406), L"Sub Start\r\n\tx = 1\r\nEnd Sub\r\n");
    send(1321, 0, 0);
    EXPECT_EQ(send(1320), 0);
}

// The code editor's standard and private messages, sent to child 106.
TEST_F(OutsideDriverTest, TheCodeEditorAnswersItsMessageTable) {
    putText(L"");
    EXPECT_EQ(editor(EM_GETLINECOUNT), 0);
    putText(L"one\r\n\ttwo\r\nthree\r\nfour\r\nfive\r\n");
    Pump(100);
    struct Row {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT answer;
    };
    const Row rows[] = {
        {EM_GETLINECOUNT, 0, 0, 5},
        {1178, 0, 0, 5}, // lines ending in CR LF
        {EM_LINEINDEX, 1, 0, 5},
        {EM_LINEINDEX, 9, 0, 30}, // past the last line: the text length
        {1177, 2, 0, 11},
        {EM_LINELENGTH, 6, 0, 4}, // "\ttwo" without its break
        {EM_LINEFROMCHAR, 11, 0, 2},
        {EM_LINEFROMCHAR, 99, 0, 5}, // past the text: the line after the last
        {1176, 5, 0, 1},             //
        {1163, 0, 0, 1},
        {1163, 0, 9, 1}, // tab widths outside 1..8 are refused
        {1169, 5, 0, 0}, // neither list nor tip
        {1168, 0, 0, 0}, // no rectangle to write
        {EM_GETLIMITTEXT, 0, 0, 2000000000},
    };
    for (const Row& row : rows)
        EXPECT_EQ(editor(row.message, row.wParam, row.lParam), row.answer)
            << row.message << " " << row.wParam << " " << row.lParam;
    editor(EM_LIMITTEXT, 10);
    EXPECT_EQ(editor(EM_GETLIMITTEXT), 2000000000); // a code sheet has no limit

    // A backward selection keeps its anchor first.
    DWORD start = 0, end = 0;
    editor(EM_SETSEL, 9, 2);
    editor(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 9u);
    EXPECT_EQ(end, 2u);
    EXPECT_EQ(editor(1155), 1);
    EXPECT_EQ(editor(1160, 0, 0), 7); // the length, not one more
    editor(EM_SETSEL, static_cast<WPARAM>(-1), -1);
    editor(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 30u);
    EXPECT_EQ(end, 30u);
    EXPECT_EQ(editor(1155), 0);

    // TAM_SETCARET column -2 on line 4 (0-based 3) selects the line with its break.
    editor(1156, static_cast<WORD>(-2), 3);
    wchar_t buffer[64] = {};
    EXPECT_EQ(editor(1160, 64, reinterpret_cast<LPARAM>(buffer)), 6);
    EXPECT_EQ(std::wstring(buffer), L"four\r\n");
    // Column -1: the line's text alone.
    editor(1156, static_cast<WORD>(-1), 0);
    editor(1160, 64, reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(std::wstring(buffer), L"one");

    // From line 2 column 3 to line 5 column 0 (0-based lines 1 to 4): lines 1 to 3.
    editor(EM_SETSEL, 8, 24);
    DWORD last = 0;
    EXPECT_EQ(editor(1157, 0, reinterpret_cast<LPARAM>(&last)), 1);
    EXPECT_EQ(last, 3u);

    // TAM_SELECTLINES: whole lines, caret at the start of the line after.
    editor(1159, 1, 2);
    editor(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 5u);
    EXPECT_EQ(end, 18u);

    // The caret line: TAM_GETLINE 0, EM_GETLINE -1, and TAM_GETCARETLINE with the tab expanded.
    editor(EM_SETSEL, 7, 7);
    wchar_t line[64] = {};
    line[0] = 63;
    const LRESULT copied = editor(1179, 0, reinterpret_cast<LPARAM>(line));
    EXPECT_EQ(std::wstring(line, static_cast<std::size_t>(copied)), L"\ttwo");
    wchar_t again[64] = {};
    again[0] = 63;
    const LRESULT copiedAgain = editor(EM_GETLINE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(again));
    EXPECT_EQ(std::wstring(again, static_cast<std::size_t>(copiedAgain)), L"\ttwo");
    const LRESULT expandedLength = editor(1174, 0, 0);
    std::wstring expanded(static_cast<std::size_t>(expandedLength) + 1, L'\0');
    editor(1174, expanded.size(), reinterpret_cast<LPARAM>(expanded.data()));
    expanded.resize(static_cast<std::size_t>(expandedLength));
    EXPECT_EQ(expanded.find(L'\t'), std::wstring::npos) << expanded;
    EXPECT_EQ(expanded.substr(expanded.size() - 3), L"two");

    // Keep-selection and hide-selection return the value they replace.
    const LRESULT keep = editor(1167, 1);
    EXPECT_EQ(editor(1167, keep), 1);
    const LRESULT hide = editor(1175, 0);
    EXPECT_EQ(editor(1175, hide), 0);
}

// The Stack and Loaded panes are EDIT controls that answer the editor's private messages as far as an EDIT can.
TEST_F(OutsideDriverTest, TheEmulatedPanesAnswerTheEditorsMessages) {
    for (int id : {kStackPane, kLoadedPane}) {
        SCOPED_TRACE(id);
        HWND pane = child(id);
        ASSERT_NE(pane, nullptr);
        SetWindowTextW(pane, L"alpha\r\nbeta\r\ngamma\r\ndelta\r\nomega");
        auto ask = [&](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
            return SendMessageW(pane, message, wParam, lParam);
        };
        EXPECT_EQ(ask(1163, 0, 9), 1); // width 9 refused
        EXPECT_EQ(ask(1163, 1, 4), 1); // tabs as spaces refused
        EXPECT_EQ(ask(1163, 0, 4), 0); // width 4 taken
        EXPECT_EQ(ask(1167, 0), 1);    // keep-selection answers 1
        for (UINT message : {1152u, 1161u, 1162u, 1168u, 1169u, 1170u, 1172u, 1173u})
            EXPECT_EQ(ask(message, 1, 1), 0) << message;
        EXPECT_EQ(ask(1178), 5);

        // Line 3 to the very start of line 5 gives lines 3 and 4 (0-based 2 and 3).
        ask(EM_SETSEL, 13, 27);
        DWORD last = 0;
        EXPECT_EQ(ask(1157, 0, reinterpret_cast<LPARAM>(&last)), 2);
        EXPECT_EQ(last, 3u);
        EXPECT_EQ(ask(1155), 1);
        EXPECT_EQ(ask(1160, 0, 0), 15); // the length plus one

        // Column -1 on the last line selects to the end of the text.
        ask(1156, static_cast<WORD>(-1), 4);
        wchar_t buffer[32] = {};
        EXPECT_EQ(ask(1160, 32, reinterpret_cast<LPARAM>(buffer)), 5);
        EXPECT_EQ(std::wstring(buffer), L"omega");
        // Column -2 on line 2: the line with its break.
        ask(1156, static_cast<WORD>(-2), 1);
        ask(1160, 32, reinterpret_cast<LPARAM>(buffer));
        EXPECT_EQ(std::wstring(buffer), L"beta\r\n");
        // A line past the end does nothing.
        ask(1156, 0, 40);
        ask(1160, 32, reinterpret_cast<LPARAM>(buffer));
        EXPECT_EQ(std::wstring(buffer), L"beta\r\n");

        // TAM_SELECTLINES from line 2 to line 3: to the first character of line 4.
        ask(1159, 1, 2);
        DWORD start = 0, end = 0;
        ask(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 7u);
        EXPECT_EQ(end, 20u);

        // TAM_GETLINE is 1-based.
        wchar_t line[32] = {};
        line[0] = 31;
        const LRESULT copied = ask(1179, 2, reinterpret_cast<LPARAM>(line));
        EXPECT_EQ(std::wstring(line, static_cast<std::size_t>(copied)), L"beta");
        EXPECT_EQ(ask(1165, 0, 0), 32);
        // TAM_MARKSTATEMENT -1 collapses the selection at its start.
        ask(EM_SETSEL, 8, 12);
        ask(1153, 0, -1);
        ask(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 8u);
        EXPECT_EQ(end, 8u);
    }
}

// The status bar (child 107): its height, its texts and that it takes no input.
TEST_F(OutsideDriverTest, TheStatusBarAnswersItsMessages) {
    HWND bar = child(kStatusBar);
    ASSERT_NE(bar, nullptr);
    wchar_t name[32] = {};
    GetClassNameW(bar, name, 32);
    EXPECT_EQ(std::wstring(name), L"OrvalexStatusbar.9");
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(bar, WM_GETFONT, 0, 0));
    HDC dc = GetDC(bar);
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(bar, dc);
    EXPECT_EQ(SendMessageW(bar, 1024, 0, 0), metrics.tmHeight + 2 * metrics.tmExternalLeading + 6);
    EXPECT_EQ(SendMessageW(bar, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Working")), 1);
    EXPECT_EQ(WindowText(bar), L"Working");
    EXPECT_EQ(SendMessageW(bar, 1025, 0, reinterpret_cast<LPARAM>(L"Ln 4")), 1);
    EXPECT_EQ(SendMessageW(bar, 1025, 0, 0), 1);
    // Input is swallowed (after the parent saw it: a right click there would open the frame's context menu).
    for (UINT message : {WM_ERASEBKGND, WM_MOUSEMOVE, WM_LBUTTONUP})
        EXPECT_EQ(SendMessageW(bar, message, 0, 0), 0) << message;
    // The frame's own status height is the bar's less two on the new shell.
    const LRESULT frameHeight = send(1395);
    EXPECT_TRUE(frameHeight == SendMessageW(bar, 1024, 0, 0) - 2 || frameHeight == SendMessageW(bar, 1024, 0, 0))
        << frameHeight;
}

// Sheet selection applies to one following sheet message only.
TEST_F(OutsideDriverTest, ASelectedSheetServesOneMessage) {
    send(1308, 0x20, 0x20);
    Pump(200);
    EXPECT_EQ(send(1347), 1);
    EXPECT_EQ(send(1348, 0, 2), 0); // no sheet 2
    EXPECT_EQ(send(1348, 0, 1), 1);
    EXPECT_EQ(send(1348, 0, 0), 1);
    EXPECT_EQ(send(1433, 0, 300), 1); // New
    Pump(300);
    ASSERT_EQ(send(1347), 2);
    EXPECT_EQ(send(1349), 2);
    // One message each: a length query would use the choice up.
    auto sheetName = [&] {
        wchar_t name[64] = {};
        send(1290, 64, reinterpret_cast<LPARAM>(name));
        return std::wstring(name);
    };
    const std::wstring second = sheetName();
    EXPECT_EQ(send(1348, 0, 1), 1);
    const std::wstring first = sheetName();
    EXPECT_NE(first, second);
    EXPECT_EQ(sheetName(), second); // the choice was used once
    EXPECT_EQ(send(1351, 0, reinterpret_cast<LPARAM>(first.c_str())), 1);
    EXPECT_EQ(send(1350, 0, 1), 0);
    EXPECT_EQ(send(1349), 1);
    EXPECT_EQ(send(1350, 0, 5), 1);
    EXPECT_EQ(send(1355, 0, 5), 1);
    EXPECT_EQ(send(1355, 0, 2), 0);
    EXPECT_EQ(send(1347), 1);
}

// Commands 394 to 396 never run, whoever sends them; ids below 296 are refused.
TEST_F(OutsideDriverTest, CommandsOutsideTheTableAreRefused) {
    for (LPARAM id : {394, 395, 396, 397, 250, 295}) EXPECT_EQ(send(1433, 0, id), 0) << id;
    EXPECT_EQ(send(1433, 0, 328), 1); // Select All
}

// Texts of the version messages.
TEST_F(OutsideDriverTest, TheVersionTextsHaveTheirShape) {
    const std::wstring version = text(1368);
    ASSERT_GE(version.size(), 7u) << version;
    EXPECT_EQ(version[0], L'v');
    const std::size_t open = version.find(L" [");
    ASSERT_NE(open, std::wstring::npos) << version;
    EXPECT_EQ(version.back(), L']');
    EXPECT_EQ(version.find(L'/'), std::wstring::npos) << version;
    const std::wstring language = version.substr(open + 2, version.size() - open - 3);
    EXPECT_GE(language.size(), 3u) << version;
    EXPECT_EQ(language.find_first_not_of(L"0123456789abcdefABCDEF"), std::wstring::npos) << version;
    EXPECT_FALSE(text(1427).empty());
}

// Debugging by commands alone: a break point on the caret line, the run, a step into a called procedure
// and out again, the Stack, Immediate and Watch panes, the clearing of the break points and the end.
TEST_F(OutsideDriverTest, DebugsByCommandsWithTheirPanes) {
    putText(L"Sub Main\r\n\tx = 1\r\n\tHelper x\r\n\tDebug.Print \"x=\" & x\r\nEnd Sub\r\n"
            L"Sub Helper(v)\r\n\tv = v * 10\r\nEnd Sub\r\n");
    Pump(200);
    auto stack = [&] { return WindowText(child(kStackPane)); };
    EXPECT_EQ(send(1344, 35, 0), 0); // Step Out is not available while idle
    SetFocus(child(kCodeEditor));
    editor(1156, 0, 2);               // caret on line 3
    EXPECT_EQ(send(1433, 0, 369), 1); // Toggle Break
    VARIANT lines{};
    lines.vt = VT_ARRAY | VT_I4;
    lines.parray = SafeArrayCreateVector(VT_I4, 0, 4);
    ASSERT_EQ(send(1385, 0, reinterpret_cast<LPARAM>(&lines)), 0);
    std::vector<long> marked;
    for (LONG index = 0; index < 4; ++index) {
        long line = 0;
        SafeArrayGetElement(lines.parray, &index, &line);
        if (line > 0) marked.push_back(line);
    }
    EXPECT_EQ(marked, std::vector<long>{3});
    EXPECT_EQ(send(1385, 1, reinterpret_cast<LPARAM>(&lines)), 0); // wParam 1 clears the VARIANT
    EXPECT_EQ(lines.vt, VT_EMPTY);
    VARIANT text{};
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"3");
    EXPECT_EQ(send(1385, 0, reinterpret_cast<LPARAM>(&text)), 1); // not an array
    VariantClear(&text);

    EXPECT_EQ(send(1433, 0, 361), 1); // Start
    ASSERT_TRUE(PumpUntil([&] { return send(1292) != 0; }));
    ASSERT_TRUE(PumpUntil([&] { return stack().find(L"#  3]") != std::wstring::npos; })) << stack();
    EXPECT_TRUE(stack().starts_with(L"1: [")) << stack();
    EXPECT_NE(send(1344, 35, 0), 0); // Step Out now is

    EXPECT_EQ(send(1433, 0, 365), 1); // Step Into
    ASSERT_TRUE(PumpUntil([&] { return stack().find(L"2: [") != std::wstring::npos; })) << stack();
    // The outermost call is line 1, the current procedure the last.
    const std::wstring levels = stack();
    EXPECT_LT(levels.find(L"#  3]"), levels.find(L"2: [")) << levels;

    // The Immediate pane: an evaluation, an assignment, and the trace switch two lines below.
    HWND immediate = child(kImmediatePane);
    auto immediateLine = [&](const wchar_t* line) {
        const LRESULT end = GetWindowTextLengthW(immediate);
        SendMessageW(immediate, EM_SETSEL, end, end);
        SendMessageW(immediate, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(line));
        SendMessageW(immediate, WM_KEYDOWN, VK_RETURN, 0);
        Pump(300);
    };
    immediateLine(L"?v");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(immediate).find(L"?v\r\n1") != std::wstring::npos; }))
        << WindowText(immediate);
    immediateLine(L"v = 4");
    immediateLine(L"?v + 1");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(immediate).find(L"?v + 1\r\n5") != std::wstring::npos; }))
        << WindowText(immediate);

    // Watch Expression on a selected word, and a watch line the user gave a level: level 1 is Main.
    editor(EM_SETSEL, 11, 12); // the x of "\tx = 1"
    EXPECT_EQ(send(1433, 0, 372), 1);
    HWND watch = child(kWatchPane);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(watch).find(L"x") != std::wstring::npos; })) << WindowText(watch);
    SetFocus(watch);
    const LRESULT watchEnd = GetWindowTextLengthW(watch);
    SendMessageW(watch, EM_SETSEL, watchEnd, watchEnd);
    SendMessageW(watch, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"1: x"));
    SendMessageW(watch, WM_KEYDOWN, VK_RETURN, 0);
    Pump(500);
    EXPECT_TRUE(PumpUntil([&] { return WindowText(watch).find(L"1: x") != std::wstring::npos; })) << WindowText(watch);

    KeepShot(frame_, L"outside_paused");
    SetFocus(child(kCodeEditor));
    EXPECT_EQ(send(1433, 0, 367), 1); // Step Out
    ASSERT_TRUE(PumpUntil([&] { return stack().starts_with(L"1: [") && stack().find(L"2: [") == std::wstring::npos; }))
        << stack();
    immediateLine(L"?x");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(immediate).find(L"?x\r\n40") != std::wstring::npos; }))
        << WindowText(immediate);

    EXPECT_EQ(send(1433, 0, 370), 1); // Clear All Breaks
    Pump(200);
    VARIANT after{};
    after.vt = VT_ARRAY | VT_I4;
    after.parray = SafeArrayCreateVector(VT_I4, 0, 2);
    ASSERT_EQ(send(1385, 0, reinterpret_cast<LPARAM>(&after)), 0);
    for (LONG index = 0; index < 2; ++index) {
        long line = -1;
        SafeArrayGetElement(after.parray, &index, &line);
        EXPECT_LE(line, 0) << index;
    }
    VariantClear(&after);

    EXPECT_EQ(send(1433, 0, 363), 1); // End
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
    EXPECT_TRUE(PumpUntil([&] { return stack() == L"Idle."; })) << stack();
    EXPECT_EQ(WindowText(immediate).find(L"x=40"), std::wstring::npos); // ended before the print
}

// The Immediate pane's trace line answers two lines below it.
TEST_F(OutsideDriverTest, TheImmediateTraceLineAnswersTwoLinesBelow) {
    HWND immediate = child(kImmediatePane);
    SetWindowTextW(immediate, L"");
    SendMessageW(immediate, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"tRaCe"));
    SendMessageW(immediate, WM_KEYDOWN, VK_RETURN, 0);
    Pump(400);
    EXPECT_NE(WindowText(immediate).find(L"TRACE ON\r\n"), std::wstring::npos) << WindowText(immediate);
}

std::wstring TempPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}
std::string FileBytes(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return "<missing>";
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read) bytes.append(buffer, read);
    CloseHandle(file);
    return bytes;
}

// The recent list: newest first, one entry per name whatever its case, nine slots.
TEST_F(OutsideDriverTest, TheRecentListKeepsNineNamesNewestFirst) {
    for (int n = 1; n <= 10; ++n) {
        const std::wstring name = L"C:\\m" + std::to_wstring(n) + L".ovb";
        EXPECT_EQ(sendText(1279, 0, name.c_str()), 0);
    }
    EXPECT_EQ(text(1270), L"C:\\m10.ovb");
    EXPECT_EQ(text(1278), L"C:\\m2.ovb"); // m1 fell off the end
    sendText(1279, 0, L"c:\\M5.OVB");
    EXPECT_EQ(text(1270), L"c:\\M5.OVB");
    EXPECT_EQ(text(1271), L"C:\\m10.ovb");
    for (UINT slot = 1270; slot <= 1278; ++slot) EXPECT_NE(text(slot), L"C:\\m5.ovb") << slot;
    EXPECT_EQ(text(1278), L"C:\\m2.ovb");
    EXPECT_EQ(send(1279, 0, 0), 0); // a null name is ignored
    EXPECT_EQ(text(1270), L"c:\\M5.OVB");
}

// Writing and reading files by message: an empty sheet writes CR LF, a file read comes back as its text, and a
// sheet may not be written under the name of another open sheet.
TEST_F(OutsideDriverTest, SheetsAreWrittenAndReadByName) {
    send(1308, 0x24, 0x24); // sheet tabs and file commands
    Pump(200);
    const std::wstring empty = TempPath(L"outside_empty.ovb"), full = TempPath(L"outside_full.ovb");
    putText(L"");
    ASSERT_EQ(sendText(1309, 0, empty.c_str()), 0);
    const std::string emptyBytes = FileBytes(empty);
    EXPECT_TRUE(emptyBytes == "\r\n" || emptyBytes == "\xEF\xBB\xBF\r\n" ||
                emptyBytes == std::string("\xFF\xFE\r\0\n\0", 6))
        << emptyBytes;
    EXPECT_EQ(send(EM_GETMODIFY), 0);

    putText(L"Sub Main\r\n\tDebug.Print 7\r\nEnd Sub\r\n");
    ASSERT_EQ(sendText(1309, 0, full.c_str()), 0);
    EXPECT_EQ(send(EM_GETMODIFY), 0);
    const std::string bytes = FileBytes(full);
    EXPECT_NE(bytes.find("\tDebug.Print 7\r\nEnd Sub\r\n"), std::string::npos) << bytes;

    // Read into a new sheet: two sheets, the second with the file's text.
    EXPECT_EQ(send(1433, 0, 300), 1);
    Pump(200);
    ASSERT_EQ(send(1347), 2);
    EXPECT_EQ(sendText(1309, 1, empty.c_str()), 0);
    Pump(200);
    const LRESULT sheets = send(1347);
    EXPECT_GE(sheets, 2);
    EXPECT_EQ(send(1351, 0, reinterpret_cast<LPARAM>(full.c_str())), 1);
    // The current sheet is not the one named full: writing it there is refused.
    ASSERT_NE(send(1349), 1);
    EXPECT_EQ(sendText(1309, 0, full.c_str()), 1);
    EXPECT_NE(FileBytes(full).find("\tDebug.Print 7\r\n"), std::string::npos);
    // A file that is not there cannot be read.
    EXPECT_EQ(sendText(1309, 1, TempPath(L"outside_no_such_file.ovb").c_str()), 1);
    DeleteFileW(empty.c_str());
    DeleteFileW(full.c_str());
}

// The enable rules of the command-state pass, asked by host number (FRM_HOSTCOMMAND without the run flag), with
// the focus in the code editor, a macro sheet with text, nothing selected and an empty clipboard: while idle, and
// stopped at a break point (the module loaded, the editor read-only).
TEST_F(OutsideDriverTest, CommandStatesFollowTheirRulesIdleAndAtABreakPoint) {
    putText(L"Sub Main\r\n\tx = 1\r\n\tx = x + 1\r\nEnd Sub\r\n");
    if (OpenClipboard(frame_)) {
        EmptyClipboard();
        CloseClipboard();
    }
    SetForegroundWindow(frame_);
    SetFocus(child(kCodeEditor));
    editor(EM_SETSEL, 12, 12);
    Pump(300);
    struct Row {
        WPARAM host;
        const char* command;
        int idle, stopped; // -1: not asked in that state
    };
    const Row rows[] = {
        {0, "300 New", 1, 0},
        {1, "304 Open", 1, 0},
        {3, "307 Save As", 1, 1},
        {34, "308 Save All", 1, 1},
        {23, "323 Cut", 0, 0},
        {24, "324 Copy", 1, 1},
        {25, "325 Paste", 0, 0},
        {30, "326 Delete", 0, 0},
        {31, "328 Select All", 1, 1},
        {51, "329 Indent", 0, 0},
        {52, "330 Outdent", 0, 0},
        {26, "332 Find", 1, 1},
        {27, "333 Replace", 1, 0},
        {28, "334 Again", 1, 1},
        {75, "335 Complete word", 1, 0},
        {32, "337 Edit UserDialog", 1, 0},
        {64, "338 Edit References", 1, 1},
        {50, "339 Module Properties", 0, 0},
        {55, "341 Immediate", 0, 1},
        {56, "342 Watch", 0, 1},
        {57, "343 Stack", 0, 1},
        {58, "344 Loaded", 0, 0},
        {6, "361 Start", 1, 1},
        {8, "363 End", 0, 1},
        {9, "365 Step Into", 1, 1},
        {10, "366 Step Over", 1, 1},
        {35, "367 Step Out", 0, 1},
        {11, "368 Step To", 0, 1},
        {13, "371 Evaluate", 1, -1},
        {14, "372 Watch Expression", 0, 1},
        {16, "374 Set Current Statement", 0, 1},
        {17, "375 Show Current Statement", 0, 1},
        {12, "369 Toggle Break", 1, 1},
        {20, "389 Topic Help", 1, 1},
    };
    auto check = [&](bool stopped) {
        for (const Row& row : rows) {
            const int expected = stopped ? row.stopped : row.idle;
            if (expected < 0) continue;
            EXPECT_EQ(send(1344, row.host, 0) != 0, expected != 0)
                << row.command << (stopped ? " at a break point" : " while idle");
        }
    };
    check(false);
    // -1 is taken as a host number; 93, past the last one, is refused.
    EXPECT_NE(send(1344, static_cast<WPARAM>(-1), 0), 0);
    EXPECT_EQ(send(1344, 93, 0), 0);

    editor(1156, 0, 2);
    ASSERT_EQ(send(1433, 0, 369), 1);
    ASSERT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1292) != 0; }));
    SetForegroundWindow(frame_);
    SetFocus(child(kCodeEditor));
    Pump(300);
    EXPECT_NE(GetWindowLongW(child(kCodeEditor), GWL_STYLE) & ES_READONLY, 0);
    check(true);
    send(1433, 0, 363);
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
}

// The colours of a column near the code editor's right edge, top to bottom, as the editor paints itself into a
// device context it is handed (WM_PAINT with the context in wParam), each colour once per run.
std::vector<COLORREF> PaintedColumn(HWND editor) {
    RECT client{};
    GetClientRect(editor, &client);
    HDC screen = GetDC(editor);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageW(editor, WM_PAINT, reinterpret_cast<WPARAM>(memory), 0);
    std::vector<COLORREF> runs;
    for (int y = 0; y < client.bottom; ++y) {
        const COLORREF colour = GetPixel(memory, client.right - 30, y);
        if (runs.empty() || runs.back() != colour) runs.push_back(colour);
    }
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(editor, screen);
    return runs;
}

// The colours a host sets are the ones painted: the background, a break point's line, and the current statement,
// which wins over the break point on the same line.
TEST_F(OutsideDriverTest, TheEditorPaintsTheColoursTheHostSet) {
    const COLORREF background = 0xEEDDCC, breakLine = 0x2060A0, current = 0x30C0F0;
    const COLORREF separator = 0x808080; // the grey line under End Sub
    EXPECT_EQ(send(1315, 8, background), 0);
    EXPECT_EQ(send(1315, 6, breakLine), 0);
    EXPECT_EQ(send(1315, 5, current), 0);
    putText(L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\nEnd Sub\r\n");
    Pump(300);
    EXPECT_EQ(PaintedColumn(child(kCodeEditor)), (std::vector<COLORREF>{background, separator, background}));

    editor(1156, 0, 2); // line 3
    ASSERT_EQ(send(1433, 0, 369), 1);
    Pump(300);
    const std::vector<COLORREF> marked = PaintedColumn(child(kCodeEditor));
    EXPECT_EQ(marked, (std::vector<COLORREF>{background, breakLine, background, separator, background}));

    ASSERT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1292) != 0; }));
    Pump(300);
    EXPECT_EQ(PaintedColumn(child(kCodeEditor)),
              (std::vector<COLORREF>{background, current, background, separator, background}));
    send(1433, 0, 363);
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
}

// What the host's plain callbacks were called with.
struct CallbackLog {
    HWND frame = nullptr;
    int aboutBoxes = 0, doEvents = 0, modalOwners = 0, windows = 0;
    std::vector<int> offered; // host numbers offered to the command override
    BOOL takeCommands = FALSE;
} calls;
void CALLBACK AboutBox(HWND frame) {
    if (frame == calls.frame) ++calls.aboutBoxes;
}
void CALLBACK HostDoEvents(HWND frame) {
    if (frame == calls.frame) ++calls.doEvents;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
BOOL CALLBACK CommandOverride(HWND frame, int hostNumber, int) {
    if (frame == calls.frame) calls.offered.push_back(hostNumber);
    return calls.takeCommands;
}
void CALLBACK ModalOwner(HWND frame, HWND* owner) {
    if (frame == calls.frame && owner && *owner) ++calls.modalOwners;
}
HWND CALLBACK EngineWindow(HWND frame, HWND* window, BOOL) {
    if (frame == calls.frame && window && *window == frame) ++calls.windows;
    return window ? *window : frame;
}

// The plain callbacks a host installs by message, each reached by what calls it.
TEST_F(OutsideDriverTest, ThePlainCallbacksAreCalledForTheirPurposes) {
    calls = {};
    calls.frame = frame_;
    EXPECT_EQ(send(1328, 0, reinterpret_cast<LPARAM>(&AboutBox)), 0);
    EXPECT_EQ(send(1330, 0, reinterpret_cast<LPARAM>(&HostDoEvents)), 0);
    EXPECT_EQ(send(1340, 0, reinterpret_cast<LPARAM>(&CommandOverride)), 0);
    EXPECT_EQ(send(1333, 1, reinterpret_cast<LPARAM>(&ModalOwner)), 0);
    EXPECT_EQ(send(1333, 0, reinterpret_cast<LPARAM>(&EngineWindow)), 0);
    // A sub-index above 6 sets nothing: the window callback above stays.
    send(1333, 7, reinterpret_cast<LPARAM>(&AboutBox));

    // About (390, host number 21): offered first, then the host's about box instead of the frame's.
    EXPECT_EQ(send(1433, 0, 390), 1);
    Pump(300);
    EXPECT_EQ(calls.offered, std::vector<int>{21});
    EXPECT_EQ(calls.aboutBoxes, 1);

    // A command the host takes does not run: Select All (328, host 31) leaves the caret alone.
    putText(L"Sub Main\r\nEnd Sub\r\n");
    editor(EM_SETSEL, 3, 3);
    calls.takeCommands = TRUE;
    EXPECT_EQ(send(1433, 0, 328), 1);
    EXPECT_EQ(send(1322), 0);
    calls.takeCommands = FALSE;
    EXPECT_EQ(send(1433, 0, 328), 1);
    EXPECT_EQ(send(1322), 19);
    // Through FRM_HOSTCOMMAND the table command runs without the offer.
    calls.offered.clear();
    editor(EM_SETSEL, 3, 3);
    EXPECT_NE(send(1344, 31, 1), 0);
    EXPECT_TRUE(calls.offered.empty());
    EXPECT_EQ(send(1322), 19);

    // A message box of the frame asks for its modal owner.
    EXPECT_EQ(send(1524, 0, 581), 0);
    Pump(800);
    EXPECT_GE(calls.modalOwners, 1);

    // A script that waits for events calls the host's pump; its message box asks the engine's window.
    putText(L"Sub Main\r\n\tFor i = 1 To 3\r\n\t\tDoEvents\r\n\tNext\r\n\tMsgBox \"done\"\r\nEnd Sub\r\n");
    EXPECT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
    EXPECT_GE(calls.doEvents, 3);
    EXPECT_GE(calls.windows, 1);
}

// Step To runs to the caret line; Set Current Statement makes the caret line the next one, here a line already run.
TEST_F(OutsideDriverTest, StepToAndSetCurrentStatementMoveTheNextStatement) {
    putText(L"Sub Main\r\n\tx = 1\r\n\tx = x + 1\r\n\tx = x * 10\r\n\tDebug.Print \"x=\" & x\r\nEnd Sub\r\n");
    Pump(200);
    auto stack = [&] { return WindowText(child(kStackPane)); };
    SetFocus(child(kCodeEditor));
    editor(1156, 0, 1);
    ASSERT_EQ(send(1433, 0, 369), 1);
    ASSERT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return stack().find(L"#  2]") != std::wstring::npos; })) << stack();

    SetFocus(child(kCodeEditor));
    editor(1156, 0, 3); // line 4
    EXPECT_EQ(send(1433, 0, 368), 1);
    ASSERT_TRUE(PumpUntil([&] { return stack().find(L"#  4]") != std::wstring::npos; })) << stack();

    SetFocus(child(kCodeEditor));
    editor(1156, 0, 2); // line 3 again
    EXPECT_EQ(send(1433, 0, 374), 1);
    ASSERT_TRUE(PumpUntil([&] { return stack().find(L"#  3]") != std::wstring::npos; })) << stack();

    EXPECT_EQ(send(1433, 0, 370), 1);
    EXPECT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
    const std::wstring printed = WindowText(child(kImmediatePane));
    EXPECT_NE(printed.find(L"x=30"), std::wstring::npos) << printed; // 1, then 2, then 3 again, then 30
}

// After a run-time error and after a syntax error the error messages give the error's module, line, number and
// text; a run-time error has no place in its line, a syntax error has one.
TEST_F(OutsideDriverTest, ErrorInformationDescribesTheLastError) {
    putText(L"Sub Main\r\n\tx = 1\r\n\ty = x / 0\r\nEnd Sub\r\n");
    wchar_t name[64] = {};
    send(1290, 64, reinterpret_cast<LPARAM>(name));
    EXPECT_EQ(send(1433, 0, 361), 1);
    // The run stops at the failing statement.
    ASSERT_TRUE(PumpUntil([&] { return send(1371) != 0; }));
    EXPECT_EQ(send(1371), 10061);
    EXPECT_EQ(send(1283), 3);
    EXPECT_EQ(text(1282), name);
    EXPECT_EQ(text(1285), L"(10061) Divide by zero.");
    EXPECT_EQ(send(1284), 0);
    send(1433, 0, 363);
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));

    putText(L"Sub Main\r\n\tx = (1 +\r\nEnd Sub\r\n");
    EXPECT_EQ(send(1310), 0);
    EXPECT_NE(send(1371), 0);
    EXPECT_EQ(send(1283), 2);
    EXPECT_GT(send(1284), 0);
    EXPECT_FALSE(text(1285).empty());
}

// The module messages on the current sheet's module (an empty text names it), with their 0 = yes, 1 = no answers.
TEST_F(OutsideDriverTest, ModuleMessagesLoadQueryAndUnloadTheCurrentSheetsModule) {
    putText(L"Sub Main\r\n\tDebug.Print 1\r\nEnd Sub\r\n");
    Pump(200);
    EXPECT_EQ(sendText(1353, 0, L""), 1); // not loaded yet
    EXPECT_EQ(sendText(1345, 0, L""), 0);
    EXPECT_EQ(sendText(1353, 0, L""), 0);
    EXPECT_EQ(sendText(1359, 0, L""), 1); // loaded, not active
    EXPECT_EQ(sendText(1346, 0, L""), 0);
    EXPECT_EQ(sendText(1353, 0, L""), 1);
    EXPECT_EQ(sendText(1353, 0, L"NoSuchModule"), 1);
    EXPECT_EQ(send(1397), 0); // a macro
    EXPECT_EQ(send(1396), 0);

    // A class module: kind 3, header lines before its text, its VB_Name.
    send(1308, 0x20, 0x20);
    ASSERT_EQ(send(1433, 0, 303), 1);
    Pump(300);
    EXPECT_EQ(send(1397), 3);
    EXPECT_GT(send(1396), 0);
    wchar_t full[1024] = {};
    send(1281, 1024, reinterpret_cast<LPARAM>(full));
    const std::wstring fullText = full;
    const std::wstring editorText = text(1406);
    EXPECT_GT(fullText.size(), editorText.size());
    EXPECT_TRUE(fullText.ends_with(editorText)) << fullText;
    EXPECT_EQ(sendText(1399, 0, L"Counter"), 0);
    wchar_t vbName[64] = {};
    send(1398, 64, reinterpret_cast<LPARAM>(vbName));
    EXPECT_EQ(std::wstring(vbName), L"Counter");
    send(1281, 1024, reinterpret_cast<LPARAM>(full));
    EXPECT_NE(std::wstring(full).find(L"Counter"), std::wstring::npos) << full;
    // A code module: kind 1.
    ASSERT_EQ(send(1433, 0, 301), 1);
    Pump(300);
    EXPECT_EQ(send(1397), 1);
}

// Status texts: the host's own, and a command's, in the status bar; the recent-file and sheet commands name theirs.
TEST_F(OutsideDriverTest, StatusTextsNameTheirFilesAndSheets) {
    HWND bar = child(kStatusBar);
    EXPECT_EQ(sendText(1424, 0, L"Host says hello"), 0);
    Pump(100);
    EXPECT_EQ(WindowText(bar), L"Host says hello");
    auto commandText = [&](WPARAM id) {
        wchar_t text[256] = {};
        send(1428, id, reinterpret_cast<LPARAM>(text));
        return std::wstring(text);
    };
    EXPECT_EQ(send(1424, 308, 0), 0);
    Pump(100);
    EXPECT_EQ(WindowText(bar), commandText(308));
    EXPECT_FALSE(commandText(308).empty());
    EXPECT_EQ(commandText(308).find(L'\n'), std::wstring::npos);

    sendText(1279, 0, L"C:\\scripts\\first.ovb");
    EXPECT_TRUE(commandText(311).ends_with(L" 'C:\\scripts\\first.ovb'")) << commandText(311);
    wchar_t name[64] = {};
    send(1290, 64, reinterpret_cast<LPARAM>(name));
    const std::wstring sheet = commandText(378);
    EXPECT_EQ(sheet.back(), L'\'') << sheet;
    // An untitled sheet is named by its caption, not by its "?" name.
    EXPECT_EQ(sheet.find(L'?'), std::wstring::npos) << sheet;

    // By host number: the same texts; 93 and above are id 0.
    wchar_t byHost[256] = {};
    send(1363, 34, reinterpret_cast<LPARAM>(byHost)); // Save All
    EXPECT_EQ(std::wstring(byHost), commandText(308));
    wchar_t description[256] = {};
    EXPECT_GT(send(1364, 34, reinterpret_cast<LPARAM>(description)), 0);
    wchar_t high[256] = {L'x'};
    send(1363, 93, reinterpret_cast<LPARAM>(high));
    EXPECT_EQ(std::wstring(high), commandText(0));
}

// A frame of the host-unit style has no unit until one is handed: it keeps the values it would pass on.
TEST_F(OutsideDriverTest, AFrameWithoutAUnitKeepsWhatItWouldPassOn) {
    HWND frame = CreateWindowExW(0, L"OrvalexBasicEditor.9", L"", WS_OVERLAPPEDWINDOW | 0x8000 | 0x3, 60, 60, 640, 480,
                                 nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    ShowWindow(frame, SW_SHOWNORMAL);
    Pump(300);
    auto ask = [&](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(frame, message, wParam, lParam);
    };
    EXPECT_EQ(ask(1361), 1);
    EXPECT_EQ(ask(1538), 4);
    EXPECT_EQ(ask(1539, 0, 0x1A), 0);
    EXPECT_EQ(ask(1538), 0xA);
    // Design mode visible and event mode are kept, and setting one clears the other.
    EXPECT_EQ(ask(1267, 0, 1), 1);
    EXPECT_NE(ask(1266), 0);
    EXPECT_EQ(ask(1317, 0, 1), 1);
    EXPECT_NE(ask(1316), 0);
    EXPECT_EQ(ask(1266), 0);
    EXPECT_EQ(ask(1267, 0, 1), 1);
    EXPECT_EQ(ask(1316), 0);
    // Hidden code: kept without flag 2; flag 2 needs a unit.
    EXPECT_EQ(ask(1304, 0, reinterpret_cast<LPARAM>(L"Sub Hidden\r\nEnd Sub\r\n")), 0);
    EXPECT_EQ(ask(1304, 2, reinterpret_cast<LPARAM>(L"Sub Other\r\nEnd Sub\r\n")), 1);
    wchar_t hidden[64] = {};
    ask(1291, 64, reinterpret_cast<LPARAM>(hidden));
    EXPECT_EQ(std::wstring(hidden), L"Sub Hidden\r\nEnd Sub\r\n");
    // The version text has no version part.
    wchar_t version[64] = {};
    ask(1368, 64, reinterpret_cast<LPARAM>(version));
    EXPECT_TRUE(std::wstring(version).starts_with(L"v [")) << version;
    // State answers without a unit.
    for (UINT message : {1264u, 1292u, 1294u, 1558u, 1561u}) EXPECT_EQ(ask(message), 0) << message;
    EXPECT_EQ(ask(1557, 0, reinterpret_cast<LPARAM>(L"x.hlp")), 0);
    EXPECT_EQ(ask(1556, 0, 0), 0);
    DestroyWindow(frame);
    Pump(200);
}

// More of the code editor's table: the messages that do nothing, the line lengths around a selection, the
// statement mark, the selection rectangle, replacing, undo and redo.
TEST_F(OutsideDriverTest, TheCodeEditorAnswersTheRestOfItsTable) {
    putText(L"one\r\n\ttwo\r\nthree\r\nfour\r\nfive\r\n");
    SetFocus(child(kCodeEditor));
    Pump(100);
    for (UINT message : {EM_GETRECT, EM_SCROLL, EM_GETTHUMB, EM_FMTLINES, EM_SETTABSTOPS, EM_SETPASSWORDCHAR,
                         EM_GETPASSWORDCHAR, EM_SETMARGINS, EM_GETMARGINS, EM_POSFROMCHAR, EM_CHARFROMPOS})
        EXPECT_EQ(editor(message, 1, 0), 0) << message;
    EXPECT_EQ(editor(EM_LINESCROLL, 0, 1), 1);
    EXPECT_EQ(editor(EM_GETFIRSTVISIBLELINE), 0);

    // The characters of the selected lines outside the selection: "o" before it and "wo" after it.
    editor(EM_SETSEL, 1, 7);
    EXPECT_EQ(editor(EM_LINELENGTH, static_cast<WPARAM>(-1)), 3);
    // A missing line copies nothing.
    wchar_t line[16] = {};
    line[0] = 15;
    EXPECT_EQ(editor(EM_GETLINE, 40, reinterpret_cast<LPARAM>(line)), 0);

    // The current-statement mark puts the caret at the statement's first line, column 0.
    EXPECT_EQ(editor(1153, 0, 2), 0);
    DWORD start = 0, end = 0;
    editor(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 11u);
    EXPECT_EQ(end, 11u);
    editor(1153, 0, 99); // outside the lines: only cleared

    // The selection's rectangle spans the client width, in screen coordinates.
    editor(EM_SETSEL, 5, 12);
    RECT selected{};
    EXPECT_EQ(editor(1168, 0, reinterpret_cast<LPARAM>(&selected)), 1);
    RECT client{};
    GetClientRect(child(kCodeEditor), &client);
    POINT origin{0, 0};
    ClientToScreen(child(kCodeEditor), &origin);
    EXPECT_EQ(selected.left, origin.x);
    EXPECT_EQ(selected.right - selected.left, client.right);
    EXPECT_GT(selected.bottom, selected.top);

    // TAM_REPLACESEL, then undo and redo of it.
    editor(EM_SETSEL, 0, 3);
    EXPECT_EQ(editor(1180, 1, reinterpret_cast<LPARAM>(L"ONE")), 0);
    EXPECT_TRUE(text(1406).starts_with(L"ONE\r\n")) << text(1406);
    EXPECT_NE(editor(EM_CANUNDO), 0);
    EXPECT_EQ(editor(1161), 0);
    editor(EM_UNDO);
    EXPECT_TRUE(text(1406).starts_with(L"one\r\n")) << text(1406);
    EXPECT_NE(editor(1161), 0);
    EXPECT_EQ(editor(1162), 0);
    EXPECT_TRUE(text(1406).starts_with(L"ONE\r\n")) << text(1406);
    EXPECT_EQ(editor(1165, 0, 0), 30);
    editor(EM_EMPTYUNDOBUFFER);
    EXPECT_EQ(editor(EM_CANUNDO), 0);
}

// Quick watch at a break point: the word at the caret, " -> " and its value, in the Immediate pane.
TEST_F(OutsideDriverTest, QuickWatchShowsTheWordAtTheCaretInTheImmediatePane) {
    putText(L"Sub Main\r\n\tcount = 41\r\n\tcount = count + 1\r\nEnd Sub\r\n");
    Pump(200);
    SetFocus(child(kCodeEditor));
    editor(1156, 0, 2);
    ASSERT_EQ(send(1433, 0, 369), 1);
    ASSERT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1292) != 0; }));
    Pump(300);
    SetFocus(child(kCodeEditor));
    editor(EM_SETSEL, 13, 13); // inside "count" of line 2
    Pump(100);
    EXPECT_EQ(send(1433, 0, 371), 1);
    EXPECT_TRUE(PumpUntil([&] { return WindowText(child(kImmediatePane)).find(L"count -> 41") != std::wstring::npos; }))
        << WindowText(child(kImmediatePane));
    send(1433, 0, 363);
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
}

// The child windows have the styles they are created with (visibility, the border the new shell trades for a
// client edge, the editor's read-only bit, and the horizontal bar that a TextArea's scroll range brings, left
// aside), and the editors and panes have the client edge.
TEST_F(OutsideDriverTest, TheChildWindowsHaveTheirStyles) {
    struct Row {
        int id;
        DWORD style;
        bool clientEdge;
    };
    const Row rows[] = {
        {100, 0x40004004, false}, {101, 0x44000000, false}, {102, 0x44A000C4, true},  {103, 0x44A000C4, true},
        {104, 0x44A009C4, true},  {105, 0x44A009C4, true},  {106, 0x54B011C4, true},  {107, 0x40000000, false},
        {108, 0x44000000, false}, {109, 0x44000000, false}, {110, 0x44000001, false},
    };
    const DWORD aside = WS_VISIBLE | WS_BORDER | WS_HSCROLL;
    for (const Row& row : rows) {
        HWND window = child(row.id);
        ASSERT_NE(window, nullptr) << row.id;
        DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
        DWORD expected = row.style;
        if (row.id == kCodeEditor) style &= ~static_cast<DWORD>(ES_READONLY);
        EXPECT_EQ(style & ~aside, expected & ~aside) << row.id << std::hex << " " << style;
        const bool edge = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) != 0;
        EXPECT_EQ(edge, row.clientEdge) << row.id;
        if (row.clientEdge) EXPECT_EQ(style & WS_BORDER, 0u) << row.id;
    }
}

// A key as the keyboard gives it to the focused window, with the keys held down around it, and what it starts.
void PressKey(WORD key, std::initializer_list<BYTE> held = {}) {
    debugger_host::PressKeys(key, held);
    Pump(200);
}

// Real keys in the focused code editor: Tab and Shift+Tab on selected lines indent and outdent them, Shift+Ctrl+Y
// cuts the caret line, Ctrl+Tab goes round the sheets of a top-level frame.
TEST_F(OutsideDriverTest, KeysIndentCutLinesAndGoRoundTheSheets) {
    send(1426, 0, 2);
    send(1553, 0, 0); // no smart editing: the text stays as typed
    putText(L"a = 1\r\nb = 2\r\nc = 3\r\n");
    SetForegroundWindow(frame_);
    SetFocus(child(kCodeEditor));
    Pump(200);
    editor(EM_SETSEL, 0, 14); // lines 1 and 2, to the start of line 3
    PressKey(VK_TAB);
    EXPECT_EQ(text(1406), L"\ta = 1\r\n\tb = 2\r\nc = 3\r\n");
    PressKey(VK_TAB, {VK_SHIFT});
    EXPECT_EQ(text(1406), L"a = 1\r\nb = 2\r\nc = 3\r\n");
    editor(EM_SETSEL, 8, 8); // in line 2
    PressKey('Y', {VK_SHIFT, VK_CONTROL});
    EXPECT_EQ(text(1406), L"a = 1\r\nc = 3\r\n");
    PressKey('Z', {VK_CONTROL});
    EXPECT_EQ(text(1406), L"a = 1\r\nb = 2\r\nc = 3\r\n");

    send(1308, 0x20, 0x20);
    ASSERT_EQ(send(1433, 0, 300), 1);
    ASSERT_EQ(send(1433, 0, 300), 1);
    Pump(200);
    ASSERT_EQ(send(1347), 3);
    EXPECT_EQ(send(1349), 3);
    SetForegroundWindow(frame_);
    SetFocus(child(kCodeEditor));
    PressKey(VK_TAB, {VK_CONTROL});
    EXPECT_EQ(send(1349), 1); // round from the last to the first
    PressKey(VK_TAB, {VK_CONTROL, VK_SHIFT});
    EXPECT_EQ(send(1349), 3);
    PressKey('2', {VK_CONTROL});
    EXPECT_EQ(send(1349), 2);
}

// A key typed into the editor while it is read-only at a break point asks whether to end the run: No keeps the
// run, Yes ends it.
TEST_F(OutsideDriverTest, TypingAtABreakPointAsksToEndTheRun) {
    KillTimer(nullptr, timer_); // the answerers below answer
    timer_ = 0;
    putText(L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\nEnd Sub\r\n");
    SetForegroundWindow(frame_);
    SetFocus(child(kCodeEditor));
    editor(1156, 0, 1);
    ASSERT_EQ(send(1433, 0, 369), 1);
    ASSERT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1292) != 0; }));
    Pump(200);
    {
        debugger_host::BoxAnswerer answerer(IDNO);
        SetForegroundWindow(frame_);
        SetFocus(child(kCodeEditor));
        PressKey('Q');
        EXPECT_TRUE(PumpUntil([&] { return !answerer.texts().empty(); }));
        Pump(300);
        ASSERT_FALSE(answerer.texts().empty());
        EXPECT_NE(answerer.texts().front().find(L"Would you like to end execution so you can edit?"),
                  std::wstring::npos)
            << answerer.texts().front();
    }
    EXPECT_NE(send(1292), 0);
    EXPECT_EQ(text(1406).find(L'q'), std::wstring::npos);
    {
        debugger_host::BoxAnswerer answerer(IDYES);
        SetForegroundWindow(frame_);
        SetFocus(child(kCodeEditor));
        PressKey('Q');
        EXPECT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
        EXPECT_EQ(answerer.texts().size(), 1u);
    }
    EXPECT_EQ(text(1406).find(L'q'), std::wstring::npos); // the key only asked
}

// Module captions in and out of one buffer; the sheet text as the host puts it, fresh or modified.
TEST_F(OutsideDriverTest, CaptionsAndSheetTextsOfTheHost) {
    wchar_t name[64] = {};
    send(1290, 64, reinterpret_cast<LPARAM>(name));
    ASSERT_EQ(name[0], L'?') << name; // untitled
    wchar_t caption[64] = {};
    wcscpy_s(caption, name);
    EXPECT_EQ(send(1384, 64, reinterpret_cast<LPARAM>(caption)), 0);
    EXPECT_EQ(std::wstring(caption), L"Macro1");
    wchar_t path[64] = L"C:\\scripts\\tools.ovb";
    EXPECT_EQ(send(1384, 64, reinterpret_cast<LPARAM>(path)), 0);
    EXPECT_EQ(std::wstring(path), L"tools.ovb");

    // Put as the module text: wParam 1 leaves the sheet fresh, other values modified.
    EXPECT_EQ(sendText(1298, 1, L"Sub Main\r\nEnd Sub\r\n"), 0);
    EXPECT_EQ(text(1406), L"Sub Main\r\nEnd Sub\r\n");
    EXPECT_EQ(send(EM_GETMODIFY), 0);
    EXPECT_EQ(send(EM_SETMODIFY, 1), 0);
    EXPECT_NE(send(EM_GETMODIFY), 0);
    EXPECT_EQ(sendText(1298, 2, L"Sub Other\r\nEnd Sub\r\n"), 0);
    EXPECT_EQ(text(1406), L"Sub Other\r\nEnd Sub\r\n");
    // The VB_Name of a read-only editor stays.
    send(1321, 0, 1);
    EXPECT_EQ(sendText(1399, 0, L"Renamed"), 1);
    send(1321, 0, 0);
}

// The evaluation names the frame answers itself.
TEST_F(OutsideDriverTest, TheFramesOwnEvaluationNamesAnswerWithoutTheEngine) {
    auto evaluated = [&](const wchar_t* name) {
        EXPECT_EQ(sendText(1299, 0, name), 0);
        return text(1293); // the length asked for evaluates anew
    };
    const std::wstring menus = evaluated(L"*menus*");
    EXPECT_TRUE(menus.starts_with(L"-1,0:")) << menus.substr(0, 80); // the first item is a pop-up
    EXPECT_NE(menus.find(L'{'), std::wstring::npos);
    for (const wchar_t* name : {L"*mrudesc*", L"*sheetdesc*"}) {
        const std::wstring text = evaluated(name);
        EXPECT_FALSE(text.empty()) << name;
        EXPECT_EQ(text.find(L'<'), std::wstring::npos) << name << " " << text; // substituted
    }
    EXPECT_EQ(evaluated(L"6 * 7").substr(0, 2), L"42");

    // "*status*" shows the value as the status message.
    EXPECT_EQ(sendText(1299, 0, L"*status*"), 0);
    EXPECT_EQ(sendText(1306, 0, L"from the host"), 0);
    Pump(100);
    EXPECT_EQ(WindowText(child(kStatusBar)), L"from the host");
    // Any other name is assigned in the engine: here a variable of a run stopped at a break point.
    putText(L"Sub Main\r\n\tx = 1\r\n\tDebug.Print \"x=\" & x\r\nEnd Sub\r\n");
    editor(1156, 0, 2);
    ASSERT_EQ(send(1433, 0, 369), 1);
    ASSERT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1292) != 0; }));
    Pump(200); // the command states follow the pause in the idle pass
    EXPECT_EQ(sendText(1299, 0, L"x"), 0);
    EXPECT_EQ(sendText(1306, 0, L"41 + 1"), 0);
    EXPECT_EQ(evaluated(L"x").substr(0, 2), L"42");
    EXPECT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
    EXPECT_NE(WindowText(child(kImmediatePane)).find(L"x=42"), std::wstring::npos);
}

// Replies handed in by the host as texts of its own debugger connection (FRM_DEBUGGERTEXT with the frame's own
// id -3): each row of the reply table does its part to the panes and marks.
TEST_F(OutsideDriverTest, RepliesHandedInByTheHostReachTheirHandlers) {
    send(1308, 0x10, 0x10); // the pane area stays up: the Immediate pane is visible
    putText(L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\n\tx = 3\r\nEnd Sub\r\n");
    Pump(300);
    wchar_t name[64] = {};
    send(1290, 64, reinterpret_cast<LPARAM>(name));
    const std::wstring sheet = name;
    auto reply = [&](const std::wstring& text, WPARAM id = static_cast<WPARAM>(-3)) {
        const LRESULT answer = send(1560, id, reinterpret_cast<LPARAM>(text.c_str()));
        Pump(200);
        return answer;
    };
    auto marks = [&] {
        VARIANT lines{};
        lines.vt = VT_ARRAY | VT_I4;
        lines.parray = SafeArrayCreateVector(VT_I4, 0, 8);
        send(1385, 0, reinterpret_cast<LPARAM>(&lines));
        std::vector<long> found;
        for (LONG index = 0; index < 8; ++index) {
            long line = 0;
            SafeArrayGetElement(lines.parray, &index, &line);
            if (line > 0) found.push_back(line);
        }
        VariantClear(&lines);
        return found;
    };
    HWND immediate = child(kImmediatePane), watch = child(kWatchPane);
    ASSERT_TRUE(IsWindowVisible(immediate));

    // In plain local mode only the frame's own id is taken.
    EXPECT_EQ(reply(L"!notify_debugclear", static_cast<WPARAM>(-2)), 1);

    reply(L"!break \"" + sheet + L"\"\r\nLineNum=2\r\nOnOff=1");
    EXPECT_EQ(marks(), std::vector<long>{2});
    reply(L"!BREAKS \"" + sheet + L"\"\r\n" + sheet + L"|3|4\r\n" + sheet + L"|2"); // the last line has no CR LF
    EXPECT_EQ(marks(), (std::vector<long>{3, 4}));
    reply(L"!break \"" + sheet + L"\"\r\nLineNum=0\r\nOnOff=0"); // line 0 clears them all
    EXPECT_TRUE(marks().empty());

    reply(L"!watch\r\n1: a -> 5\r\n1: b -> 6\r\n");
    EXPECT_EQ(WindowText(watch), L"1: a -> 5\r\n1: b -> 6\r\n");

    SetWindowTextW(immediate, L"start\r\n");
    SendMessageW(immediate, EM_SETSEL, 7, 7);
    reply(L"!getq\r\nExpr=a\r\nDesc=\r\nValue=5");
    EXPECT_NE(WindowText(immediate).find(L"a -> 5"), std::wstring::npos) << WindowText(immediate);

    // Held while queued, released by "!queued" without an argument.
    reply(L"!queued true");
    reply(L"!notify_debugclear");
    EXPECT_FALSE(WindowText(immediate).empty());
    reply(L"!queued");
    EXPECT_EQ(WindowText(immediate), L"");

    // A field value's \r\n arrives as a line break.
    SetWindowTextW(immediate, L"");
    reply(L"!get\r\nDesc=\r\nValue=one\\r\\ntwo");
    EXPECT_NE(WindowText(immediate).find(L"one\r\ntwo"), std::wstring::npos) << WindowText(immediate);
}

// The enabled and greyed states that a host menu with the given commands gets from FRM_UPDATEMENU, as "+361 -362".
std::wstring MenuStates(HWND frame, std::initializer_list<UINT> commands) {
    HMENU menu = CreatePopupMenu();
    for (UINT id : commands) AppendMenuW(menu, MF_STRING, id, L"item");
    SendMessageW(frame, 1432, reinterpret_cast<WPARAM>(menu), 0);
    std::wstring states;
    for (UINT id : commands) {
        if (!states.empty()) states += L' ';
        states += ((GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) ? L"-" : L"+") + std::to_wstring(id);
    }
    DestroyMenu(menu);
    return states;
}

// The caption the title bar shows (the frame's own WM_GETTEXT answers with the module text).
std::wstring TitleBar(HWND window) {
    wchar_t text[256] = {};
    InternalGetWindowText(window, text, 256);
    return text;
}

// A host that sends a command at once after the run stopped, before any message is pumped, has it checked against
// the stop the frame already knows about: the DoEvents before the Stop let an idle pass see the run going, and
// that pass is not what the next command is checked against. Each row starts a run that stops at the Stop.
TEST_F(OutsideDriverTest, CommandsSentAtOnceAfterAStopFollowTheStop) {
    putText(L"Sub Main\r\n\tDoEvents\r\n\tStop\r\n\tx = 1\r\n\tx = 2\r\nEnd Sub\r\n");
    Pump(300);
    struct Row {
        LPARAM command;
        const char* name;
        LRESULT answer;   // of FRM_RUNCOMMAND
        bool stillPaused; // afterwards
    };
    const Row rows[] = {
        {361, "Start", 1, false},    {365, "Step Into", 1, true}, {366, "Step Over", 1, true},
        {367, "Step Out", 1, false}, {362, "Pause", 0, true},     {363, "End", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(send(1433, 0, 361), 1);
        ASSERT_NE(send(1292), 0); // stopped, as the engine says at once
        EXPECT_EQ(send(1433, 0, row.command), row.answer);
        EXPECT_EQ(send(1292) != 0, row.stillPaused);
        if (send(1294)) send(1433, 0, 363);
        ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
        Pump(200);
    }

    // F5 handed to the frame at once, as a host that passes its keys on does.
    ASSERT_EQ(send(1433, 0, 361), 1);
    send(WM_KEYDOWN, VK_F5, 0);
    EXPECT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
    if (send(1294)) send(1433, 0, 363);
    Pump(200);

    // A host menu updated at once, and the commands after an End sent at once.
    ASSERT_EQ(send(1433, 0, 361), 1);
    EXPECT_EQ(MenuStates(frame_, {361, 362, 363, 365, 367, 375}), L"+361 -362 +363 +365 +367 +375");
    ASSERT_EQ(send(1433, 0, 363), 1);
    ASSERT_EQ(send(1294), 0);
    EXPECT_EQ(MenuStates(frame_, {361, 362, 363, 365, 367, 375}), L"+361 -362 -363 +365 -367 -375");
    EXPECT_EQ(send(1433, 0, 363), 0); // End again
    EXPECT_EQ(send(1433, 0, 367), 0); // Step Out
}

// The caption a child frame answers with WM_GETTEXT at once after an edit, a stop and an end: what the frame
// already knows, not what the last idle pass saw.
TEST_F(OutsideDriverTest, AChildFramesCaptionFollowsEditsAndTheRunAtOnce) {
    HWND parent = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 600, 400, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(parent, nullptr);
    HWND frame = CreateWindowExW(0, L"OrvalexBasicEditor.9", nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 500, 300, parent,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(frame, nullptr);
    const wchar_t* script = L"Sub Main\r\n\tDoEvents\r\n\tStop\r\n\tx = 1\r\nEnd Sub\r\n";
    ASSERT_EQ(SendMessageW(frame, 1407, 0, reinterpret_cast<LPARAM>(script)), 0);
    Pump(300);
    EXPECT_EQ(WindowText(frame), L"Macro1 (macro) - Orvalex Basic [design]");
    ASSERT_EQ(SendMessageW(frame, 1327, 0, reinterpret_cast<LPARAM>(L"' note\r\n")), 0);
    EXPECT_EQ(WindowText(frame), L"Macro1 * (macro) - Orvalex Basic [design]"); // modified
    ASSERT_EQ(SendMessageW(frame, 1433, 0, 361), 1);
    ASSERT_NE(SendMessageW(frame, 1292, 0, 0), 0);
    EXPECT_TRUE(WindowText(frame).ends_with(L" [break]")) << WindowText(frame);
    ASSERT_EQ(SendMessageW(frame, 1433, 0, 363), 1);
    ASSERT_EQ(SendMessageW(frame, 1294, 0, 0), 0);
    EXPECT_TRUE(WindowText(frame).ends_with(L" [design]")) << WindowText(frame);
    SendMessageW(frame, 1360, 2, 0);
    DestroyWindow(parent);
    Pump(200);
}

// Right after a switch of sheets the title bar and the commands are those of the sheet now shown: Start is
// refused on a code module while idle (RunModules off) and taken on a macro.
TEST_F(OutsideDriverTest, ASheetSwitchShowsTheNewSheetsCaptionAndCommandsAtOnce) {
    send(1308, 0x20, 0x20);
    putText(L"Sub Main\r\nEnd Sub\r\n");
    ASSERT_EQ(send(1433, 0, 301), 1); // New Code Module, now current
    Pump(300);
    ASSERT_EQ(send(1347), 2);
    const std::wstring moduleTitle = TitleBar(frame_);
    EXPECT_NE(moduleTitle.find(L"(module)"), std::wstring::npos) << moduleTitle;
    EXPECT_EQ(MenuStates(frame_, {361}), L"-361");

    ASSERT_EQ(send(1350, 0, 1), 0);
    EXPECT_TRUE(TitleBar(frame_).starts_with(L"Macro1 (macro)")) << TitleBar(frame_);
    EXPECT_EQ(send(1433, 0, 361), 1);
    ASSERT_TRUE(PumpUntil([&] { return send(1294) == 0; }));
    Pump(200);

    ASSERT_EQ(send(1350, 0, 2), 0);
    EXPECT_EQ(TitleBar(frame_), moduleTitle);
    EXPECT_EQ(send(1433, 0, 361), 0);
}

// A host's edit is followed at once by the commands it allows: Save and Undo, the latter taken when sent at once.
TEST_F(OutsideDriverTest, AnEditAllowsSaveAndUndoAtOnce) {
    send(1308, 0x4, 0x4); // the file commands, so that the menu update reaches Save
    SetForegroundWindow(frame_);
    SetFocus(child(kCodeEditor));
    ASSERT_EQ(sendText(1298, 1, L"Sub Main\r\nEnd Sub\r\n"), 0);
    Pump(300);
    EXPECT_EQ(MenuStates(frame_, {306, 321}), L"-306 -321");
    ASSERT_EQ(sendText(1327, 0, L"' note\r\n"), 0);
    EXPECT_EQ(MenuStates(frame_, {306, 321}), L"+306 +321");
    Pump(300);
    ASSERT_EQ(sendText(1298, 1, L"Sub Main\r\nEnd Sub\r\n"), 0);
    Pump(300);
    ASSERT_EQ(sendText(1327, 0, L"' note\r\n"), 0);
    EXPECT_EQ(send(1433, 0, 321), 1);
    EXPECT_EQ(text(1406), L"Sub Main\r\nEnd Sub\r\n");
}

// The characters of a text as a typing user gives them to the focused editor.
void TypeChars(HWND window, const wchar_t* text) {
    for (const wchar_t* at = text; *at; ++at) SendMessageW(window, WM_CHAR, *at, 1);
    Pump(100);
}

// Enter pressed on the keyboard in a code sheet: the new line is indented, a block just opened is closed below, and
// the finished line gets its keywords in their canonical case.
TEST_F(OutsideDriverTest, EnterTypedInACodeSheetIndentsAndClosesTheBlock) {
    struct Row {
        const wchar_t* text;
        int caret;
        const wchar_t* after;
    };
    const Row rows[] = {
        {L"x = 1\r\n    for i = 1 to 3\r\n", 25, L"x = 1\r\n    For i = 1 To 3\r\n    \t\r\n    Next\r\n"},
        {L"x = 1\r\nselect case x\r\n", 20, L"x = 1\r\nSelect Case x\r\nCase \r\nEnd Select\r\n"},
        {L"x = 1\r\nif x then\r\nend if\r\n", 16, L"x = 1\r\nIf x Then\r\n\t\r\nEnd If\r\n"},
        {L"x = 1\r\nif x then\r\n\tend if\r\n", 16, L"x = 1\r\nIf x Then\r\n\t\r\nEnd If\r\n\tEnd If\r\n"},
        {L"x = 1\r\nfor i = 1 to 3\r\n", 7, L"x = 1\r\n\r\nfor i = 1 to 3\r\n"}, // column 0 only splits
        {L"y = 0\r\n\tx = 1\r\n\tif a _\r\nz = 2\r\n", 22,
         L"y = 0\r\n\tx = 1\r\n\tIf a _\r\n\t\r\nz = 2\r\n"}, // a continued statement: its indentation
        {L"x = 1\r\ns = \"if\" ' if x\r\nz = 2\r\n", 22,
         L"x = 1\r\ns = \"if\" ' if x\r\n\r\nz = 2\r\n"}, // the string and the comment stay as typed
        {L"x = 1\r\n", 5, L"x = 1\r\n"},                  // at the end of the last line: onto the end line
    };
    SetForegroundWindow(frame_);
    SetFocus(child(kCodeEditor));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.caret << " " << testing::PrintToString(std::wstring(row.text)));
        putText(row.text);
        editor(EM_SETSEL, row.caret, row.caret);
        EXPECT_EQ(GetFocus(), child(kCodeEditor));
        PressKey(VK_RETURN);
        EXPECT_EQ(text(1406), row.after);
    }
    EXPECT_EQ(send(1324), 7); // the caret stands on the end line
    // One Undo takes back all that one Enter did.
    putText(L"x = 1\r\nfor i = 1 to 3\r\n");
    editor(EM_SETSEL, 21, 21);
    PressKey(VK_RETURN);
    ASSERT_EQ(text(1406), L"x = 1\r\nFor i = 1 To 3\r\n\t\r\nNext\r\n");
    PressKey('Z', {VK_CONTROL});
    EXPECT_EQ(_wcsicmp(text(1406).c_str(), L"x = 1\r\nfor i = 1 to 3\r\n"), 0) << text(1406);
    // With tabs as spaces, the body line is indented by the tab width in blanks.
    send(1403, 0, 1);
    send(1405, 0, 4);
    putText(L"x = 1\r\nfor i = 1 to 3\r\n");
    editor(EM_SETSEL, 21, 21);
    PressKey(VK_RETURN);
    EXPECT_EQ(text(1406), L"x = 1\r\nFor i = 1 To 3\r\n    \r\nNext\r\n");
    // A line typed as "endif" becomes "End If" when it is left; with a blank after it only the blank goes.
    send(1403, 0, 0);
    putText(L"if x then\r\n\r\nx = 1\r\n");
    editor(EM_SETSEL, 11, 11);
    TypeChars(child(kCodeEditor), L"\tendif");
    PressKey(VK_DOWN);
    EXPECT_EQ(text(1406), L"If x Then\r\n\tEnd If\r\nx = 1\r\n");
    putText(L"if x then\r\n\r\nx = 1\r\n");
    editor(EM_SETSEL, 11, 11);
    TypeChars(child(kCodeEditor), L"\tendif ");
    PressKey(VK_DOWN);
    EXPECT_EQ(text(1406), L"If x Then\r\n\tendif\r\nx = 1\r\n");
    // Without smart editing Enter types a plain line break.
    send(1553, 0, 0);
    putText(L"x = 1\r\nfor i = 1 to 3\r\nz = 2\r\n");
    editor(EM_SETSEL, 21, 21);
    PressKey(VK_RETURN);
    EXPECT_EQ(text(1406), L"x = 1\r\nfor i = 1 to 3\r\n\r\nz = 2\r\n");
    KeepShot(frame_, L"smart_enter");
}

// The Indent and Outdent commands act on the whole lines of the selection and keep them selected.
TEST_F(OutsideDriverTest, IndentAndOutdentCommandsChangeWholeLines) {
    send(1553, 0, 0);
    send(1403, 0, 0);
    putText(L"a = 1\r\n  \tb = 2\r\nc = 3\r\n");
    send(1405, 0, 4);
    SetForegroundWindow(frame_);
    SetFocus(child(kCodeEditor));
    editor(EM_SETSEL, 2, 10); // from inside line 1 to inside line 2
    Pump(100);
    ASSERT_EQ(send(1433, 0, 330), 1);
    EXPECT_EQ(text(1406), L"a = 1\r\nb = 2\r\nc = 3\r\n"); // fewer blanks than the width: the tab after them goes
    DWORD start = 0, end = 0;
    editor(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_GE(end, 12u);
    ASSERT_EQ(send(1433, 0, 329), 1);
    EXPECT_EQ(text(1406), L"\ta = 1\r\n\tb = 2\r\nc = 3\r\n");
    send(1403, 0, 1);
    send(1405, 0, 3);
    editor(EM_SETSEL, 9, 10); // within one line
    Pump(100);
    ASSERT_EQ(send(1433, 0, 329), 1);
    EXPECT_EQ(text(1406), L"\ta = 1\r\n   \tb = 2\r\nc = 3\r\n");
    ASSERT_EQ(send(1433, 0, 330), 1);
    EXPECT_EQ(text(1406), L"\ta = 1\r\n\tb = 2\r\nc = 3\r\n");
    ASSERT_EQ(send(1433, 0, 330), 1);
    EXPECT_EQ(text(1406), L"\ta = 1\r\nb = 2\r\nc = 3\r\n");
}
// The New commands fill a new sheet from the template of its kind: a plain sheet holds Sub Main with the caret on
// its tab line; code, object and class modules get their hidden header ending in the module's name, caret at the top.
TEST_F(OutsideDriverTest, NewSheetsStartFromTheTemplateOfTheirKind) {
    send(1308, 0x20, 0x20);
    Pump(200);
    auto sheetName = [&] {
        wchar_t name[64] = {};
        send(1290, 64, reinterpret_cast<LPARAM>(name));
        return std::wstring(name);
    };
    auto captionOf = [&](const std::wstring& name) {
        wchar_t caption[64] = {};
        wcscpy_s(caption, name.c_str());
        send(1384, 64, reinterpret_cast<LPARAM>(caption));
        return std::wstring(caption);
    };
    const std::wstring objectHead = L"VERSION 1.0 OBJECT\r\nBEGIN\r\n  MultiUse = -1 'True\r\nEND\r\n"
                                    L"Attribute VB_PredeclaredId = True\r\n";
    const std::wstring classHead = L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1 'True\r\nEND\r\n"
                                   L"Attribute VB_PredeclaredId = False\r\n";
    const std::wstring creatable =
        L"Attribute VB_Creatable = True\r\nAttribute VB_Exposed = False\r\nAttribute VB_GlobalNameSpace = False\r\n";
    struct Row {
        LPARAM command;
        wchar_t letter;
        std::wstring head; // before the VB_Name line; null text: no header at all
        bool plain;
    };
    const Row rows[] = {
        {300, L'A', L"", true},
        {301, L'B', L"", false},
        {302, L'C', objectHead + creatable, false},
        {303, L'D', classHead + creatable, false},
    };
    // The language lines that follow the header go by the unit's language for new modules; a plain sheet gets them
    // only when that language is not the unit's default. The plain sheet tells which one this unit has.
    struct Language {
        const wchar_t* lines;
        LRESULT moduleCaretLine;
    };
    const Language languages[] = {
        {L"", 1},
        {L"'#Language \"OVB-COM\"\r\n\r\nOption Explicit\r\n\r\n", 5},
        {L"'#Language \"OVB.NET\"\r\n\r\n", 3},
    };
    const Language* language = nullptr;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        ASSERT_EQ(send(1433, 0, row.command), 1);
        Pump(200);
        const std::wstring name = sheetName();
        ASSERT_GE(name.size(), 3u);
        EXPECT_EQ(name.substr(0, 2), std::wstring(L"?") + row.letter) << name;
        const LRESULT caret = send(1324), caretLine = send(1401, 0, caret);
        const LRESULT column = caret - send(1400, 0, caretLine - 1);
        if (row.plain) {
            const std::wstring sheetText = text(1406);
            for (const Language& each : languages)
                if (each.lines[0] && sheetText.starts_with(each.lines)) language = &each;
            const std::wstring lines = language ? language->lines : L"";
            EXPECT_EQ(sheetText, lines + L"Sub Main\r\n\t\r\nEnd Sub\r\n");
            EXPECT_EQ(text(1281), sheetText);
            EXPECT_EQ(caretLine, language ? language->moduleCaretLine + 1 : 2); // the tab line
            EXPECT_EQ(column, 1);                                               // behind the tab
            if (!language) language = &languages[0];
        } else {
            EXPECT_EQ(text(1406), language->lines);
            EXPECT_EQ(text(1281), row.head + L"Attribute VB_Name = \"" + captionOf(name) + L"\"\r\n" + language->lines);
            EXPECT_EQ(caretLine, language->moduleCaretLine);
            EXPECT_EQ(column, 0);
        }
    }
    KeepShot(frame_, L"new_sheets");
}

} // namespace
