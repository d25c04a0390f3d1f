// An editor frame as a host opens and drives it: its children, its layout and split, its settings messages, and
// which keys it claims.
#include "support/message_pump.h"
#include "host/support/test_host.h"

#include "ovb/automation/about.h"
#include "ovb/automation/language.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

class FrameWindowTest : public HostTest {
protected:
    FrameWindowTest() {
        frame_ = QE_CreateOverlappedWindow(10, 10, 800, 600);
        if (frame_) {
            ShowWindow(frame_, SW_SHOWNORMAL);
            Pump();
        }
    }
    ~FrameWindowTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump();
    }

    // Until the queue is empty, for at most two seconds.
    static void Pump() { PumpWaitingMessages(); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(frame_, message, wParam, lParam);
    }
    std::wstring Text(UINT message) const {
        wchar_t buffer[256] = {};
        Send(message, 256, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    RECT ChildRect(int id) const {
        RECT rect{};
        GetWindowRect(GetDlgItem(frame_, id), &rect);
        MapWindowPoints(nullptr, frame_, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    bool Visible(int id) const { return IsWindowVisible(GetDlgItem(frame_, id)) != FALSE; }

    HWND frame_ = nullptr;
};

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

TEST_F(FrameWindowTest, OpensWithItsChildrenLaidOutTopToBottom) {
    ASSERT_NE(frame_, nullptr);
    const struct {
        int id;
        const wchar_t* className;
    } children[] = {
        {100, L"OrvalexToolbar.9"},
        {101, L"OrvalexTabbar.9"},
        {102, L"OrvalexTextArea.9"},
        {103, L"OrvalexTextArea.9"},
        {104, L"Edit"},
        {105, L"Edit"},
        {106, L"OrvalexTextArea.9"},
        {107, L"OrvalexStatusbar.9"},
        {108, L"OrvalexSheetTabs.9"},
        {109, L"OrvalexFancyCombobox.9"},
        {110, L"OrvalexFancyCombobox.9"},
    };
    for (const auto& c : children) {
        HWND child = GetDlgItem(frame_, c.id);
        ASSERT_NE(child, nullptr) << c.id;
        EXPECT_EQ(_wcsicmp(ClassOf(child).c_str(), c.className), 0) << c.id << " " << ClassOf(child);
    }
    const LONG style = GetWindowLongW(frame_, GWL_STYLE);
    EXPECT_EQ(style & 0x4003, 0x4003);
    EXPECT_EQ(style & 0x0400, 0); // not a debugging host

    // Nothing runs and the split feature is off: no panes; the toolbar, the editor and the status bar stack up.
    EXPECT_FALSE(Visible(102));
    const RECT toolbar = ChildRect(100), editor = ChildRect(106), status = ChildRect(107);
    RECT client{};
    GetClientRect(frame_, &client);
    EXPECT_EQ(toolbar.top, 0);
    EXPECT_LE(toolbar.bottom, editor.top);
    EXPECT_LE(editor.bottom, status.top);
    EXPECT_GE(status.bottom, client.bottom);
    EXPECT_GT(editor.bottom - editor.top, 300);
    // The toolbar stands one pixel shorter than it asks; the status bar overhangs by two.
    EXPECT_EQ(Send(FRM_GETTOOLBARHEIGHT), toolbar.bottom - toolbar.top + 1);
    EXPECT_EQ(Send(FRM_GETSTATUSHEIGHT), status.bottom - status.top - 2);
}

TEST_F(FrameWindowTest, SplitsAThirdForThePanesUntilAPositionIsSet) {
    ASSERT_NE(frame_, nullptr);
    Send(FRM_SETFEATURES, OVB_FEATURE_SPLIT, OVB_FEATURE_SPLIT);
    Pump();
    ASSERT_TRUE(Visible(102));
    EXPECT_TRUE(Visible(101));
    EXPECT_FALSE(Visible(103)); // Watch and Stack only while a module runs

    const RECT pane = ChildRect(102), status = ChildRect(107), editor = ChildRect(106);
    const int available = status.top - pane.top;
    EXPECT_EQ(pane.bottom - pane.top, available / 3);
    EXPECT_EQ(static_cast<int>(Send(FRM_GETSPLIT)), -(pane.top + available / 3 + 1));
    EXPECT_GT(editor.top, pane.bottom);

    // A position sticks; one that leaves less than 60 pixels below is cut back.
    Send(FRM_SETSPLIT, 0, pane.top + 101);
    Pump();
    EXPECT_EQ(ChildRect(102).bottom - ChildRect(102).top, 100);
    EXPECT_EQ(static_cast<int>(Send(FRM_GETSPLIT)), pane.top + 101);
    Send(FRM_SETSPLIT, 0, status.top);
    Pump();
    EXPECT_EQ(ChildRect(102).bottom - ChildRect(102).top, available - 60);
    // A position too close to the top still gives the panes 40 pixels.
    Send(FRM_SETSPLIT, 0, pane.top + 5);
    Pump();
    EXPECT_EQ(ChildRect(102).bottom - ChildRect(102).top, 40);
}

TEST_F(FrameWindowTest, KeepsTheSettingsAHostHandsIt) {
    ASSERT_NE(frame_, nullptr);
    const struct {
        UINT set;
        LPARAM value;
        UINT get;
        LRESULT expected;
    } numbers[] = {
        {FRM_SETRECENTCOUNT, 12, FRM_GETRECENTCOUNT, 9},
        {FRM_SETRECENTCOUNT, -3, FRM_GETRECENTCOUNT, 0},
        {FRM_SETTABWIDTH, 8, FRM_GETTABWIDTH, 8},
        {FRM_SETTABWIDTH, 9, FRM_GETTABWIDTH, 8},
        {FRM_SETERRORLIMIT, 0, FRM_GETERRORLIMIT, 1},
        {FRM_SETERRORLIMIT, 5, FRM_GETERRORLIMIT, 5},
        {FRM_SETLISTMODE, 2, FRM_GETLISTMODE, 2},
        {FRM_SETLISTMODE, 3, FRM_GETLISTMODE, 2},
        {FRM_SETSPLIT, -7, FRM_GETSPLIT, 0},
    };
    for (const auto& n : numbers) {
        Send(n.set, 0, n.value);
        EXPECT_EQ(Send(n.get), n.expected) << n.set << " " << n.value;
    }
    EXPECT_EQ(Send(FRM_SETTABWIDTH, 0, 9), 1);

    // Colours: twelve slots, the defaults first.
    EXPECT_EQ(Send(FRM_GETCOLOR, 0), 0xFF0000);
    EXPECT_EQ(Send(FRM_GETCOLOR, 7), static_cast<LRESULT>(0x80000008));
    EXPECT_EQ(Send(FRM_SETCOLOR, 12, 0x123456), 1);
    EXPECT_EQ(Send(FRM_GETCOLOR, 12), 0);
    EXPECT_EQ(Send(FRM_SETCOLOR, 3, 0x123456), 0);
    EXPECT_EQ(Send(FRM_GETCOLOR, 3), 0x123456);

    // Texts, with their defaults.
    EXPECT_EQ(Text(FRM_GETEXTNAME), L"App.");
    EXPECT_EQ(Text(FRM_GETCAPTION), L"Orvalex Basic");
    EXPECT_EQ(Text(FRM_GETOBJECTSPEC), L"Object.obm|Object");
    Send(FRM_SETOBJECTSPEC, 0, reinterpret_cast<LPARAM>(L"Sheet.osh|Spreadsheet"));
    EXPECT_EQ(Text(FRM_GETOBJECTSPEC), L"Sheet.osh|Spreadsheet");
    Send(FRM_SETDEFAULTPATTERN, 0, reinterpret_cast<LPARAM>(L""));
    EXPECT_EQ(Text(FRM_GETDEFAULTPATTERN), L"ovb");
    Send(FRM_SETHOSTTEXT, 0, reinterpret_cast<LPARAM>(L"kept"));
    EXPECT_EQ(Text(FRM_GETHOSTTEXT), L"kept");
    // A null buffer asks the length.
    EXPECT_EQ(Send(FRM_GETHOSTTEXT, 0, 0), 4);
    EXPECT_EQ(Send(FRM_HASNOUNIT), 0);

    // Engine modes: these answer 1 when done, the module questions 0 for true.
    EXPECT_EQ(Send(FRM_SETDESIGNMODEVISIBLE, 0, 1), 1);
    EXPECT_EQ(Send(FRM_GETDESIGNMODEVISIBLE), 1);
    EXPECT_EQ(Send(FRM_SETDESIGNMODEVISIBLE, 0, 0), 1);
    EXPECT_EQ(Send(FRM_GETDESIGNMODEVISIBLE), 0);
    EXPECT_EQ(Send(FRM_ISMODULE, 0, reinterpret_cast<LPARAM>(L"NoSuchModule")), 1);
    EXPECT_EQ(Send(FRM_ISMODULEACTIVE, 0, reinterpret_cast<LPARAM>(L"NoSuchModule")), 1);
    EXPECT_EQ(Send(FRM_ISRUNNING), 0);
    EXPECT_EQ(Send(FRM_ISBUSY), 0);

    // The evaluation name "*project*" switches the host's sheets.
    Send(FRM_SETEVALNAME, 0, reinterpret_cast<LPARAM>(L"*project*"));
    EXPECT_EQ(Text(FRM_GETEVALNAME), L"*project*");
    Send(FRM_SETEVALVALUE, 0, reinterpret_cast<LPARAM>(L"1"));
    EXPECT_NE(GetWindowLongW(frame_, GWL_STYLE) & OVB_FEATURE_HOSTSHEETS, 0);
    Send(FRM_SETEVALVALUE, 0, reinterpret_cast<LPARAM>(L"0"));
    EXPECT_EQ(GetWindowLongW(frame_, GWL_STYLE) & OVB_FEATURE_HOSTSHEETS, 0);
}

TEST_F(FrameWindowTest, ClaimsOnlyTheEditingKeysWhenAskedAsAnEmbeddedFrame) {
    ASSERT_NE(frame_, nullptr);
    const struct {
        WPARAM key;
        LRESULT claimed;
    } keys[] = {
        {0x200 | 'C', 1},       {0x200 | 'Z', 1}, {0x100 | VK_INSERT, 1},
        {0x400 | VK_BACK, 1},   {VK_F5, 0},       {0x200 | 'N', 0},
        {VK_ESCAPE, 0},         {'A', 0},         {0x200 | 0x100 | 'Y', 1},
        {0x200 | VK_CANCEL, 1}, {0x200 | 'R', 0},
    };
    for (const auto& k : keys) EXPECT_EQ(Send(FRM_ISACCELERATOR, k.key), k.claimed) << std::hex << k.key;
}

TEST_F(FrameWindowTest, ATopLevelFrameTakesItsWindowTextAsTheModuleText) {
    ASSERT_NE(frame_, nullptr);
    const wchar_t module[] = L"Sub Main\r\n\tDebug.Print 1\r\nEnd Sub\r\n";
    EXPECT_EQ(SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(module)), 0);
    wchar_t text[128] = {};
    EXPECT_EQ(SendMessageW(frame_, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(wcslen(module)));
    SendMessageW(frame_, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, module);
    EXPECT_STREQ(Text(FRM_GETEDITORTEXT).c_str(), module);

    // With the caption base the window text is the caption.
    HWND captioned = CreateWindowExW(0, L"OrvalexBasicEditor.9", L"My App", 0x00CF4103, 20, 20, 500, 400, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_NE(captioned, nullptr);
    SendMessageW(captioned, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    EXPECT_NE(std::wstring(text).find(L"My App"), std::wstring::npos) << text;
    SendMessageW(captioned, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Other App"));
    SendMessageW(captioned, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    EXPECT_NE(std::wstring(text).find(L"Other App"), std::wstring::npos) << text;
    DestroyWindow(captioned);
}

TEST_F(FrameWindowTest, DraggingTheSplitterMovesThePanesEdge) {
    ASSERT_NE(frame_, nullptr);
    Send(FRM_SETFEATURES, OVB_FEATURE_SPLIT, OVB_FEATURE_SPLIT);
    Pump();
    const RECT pane = ChildRect(102);
    ASSERT_LT(pane.bottom, ChildRect(106).top);
    const int x = 200, y = pane.bottom;
    Send(FRM_CLICKAT, x, y);
    Pump(); // the drag begins when its posted start arrives
    Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + 30));
    Send(WM_LBUTTONUP, 0, MAKELPARAM(x, y + 30));
    Pump();
    EXPECT_EQ(ChildRect(102).bottom - ChildRect(102).top, pane.bottom - pane.top + 30);
    EXPECT_GT(Send(FRM_GETSPLIT), 0); // no longer automatic
}

TEST_F(FrameWindowTest, ClosesFromInsideItsOwnMessages) {
    ASSERT_NE(frame_, nullptr);
    // The close runs inside the frame's window procedure, which outlives the window.
    EXPECT_EQ(Send(FRM_CLOSECONTROL, 1), 0);
    Pump();
    EXPECT_FALSE(IsWindow(frame_));

    HWND second = QE_CreateOverlappedWindow(10, 10, 400, 300);
    ASSERT_NE(second, nullptr);
    SendMessageW(second, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(second));
}

TEST_F(FrameWindowTest, TakesAndGivesBreakPointsAsArraysOfLines) {
    ASSERT_NE(frame_, nullptr);
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nA\r\nB\r\nC\r\nEnd Sub\r\n"));
    SAFEARRAY* given = SafeArrayCreateVector(VT_I4, 0, 3);
    LONG* lines = nullptr;
    SafeArrayAccessData(given, reinterpret_cast<void**>(&lines));
    lines[0] = 2;
    lines[1] = 0; // not a line: ignored
    lines[2] = 4;
    SafeArrayUnaccessData(given);
    VARIANT in{};
    in.vt = VT_ARRAY | VT_I4;
    in.parray = given;
    EXPECT_EQ(Send(FRM_SETBREAKS, 0, reinterpret_cast<LPARAM>(&in)), 0);
    VariantClear(&in);

    // Read back into a VARIANT that refers to an array of 16-bit integers.
    SAFEARRAY* taken = SafeArrayCreateVector(VT_I2, 0, 0);
    VARIANT out{};
    out.vt = VT_ARRAY | VT_I2 | VT_BYREF;
    out.pparray = &taken;
    EXPECT_EQ(Send(FRM_GETBREAKS, 0, reinterpret_cast<LPARAM>(&out)), 0);
    ASSERT_EQ(taken->rgsabound[0].cElements, 2u);
    SHORT* read = nullptr;
    SafeArrayAccessData(taken, reinterpret_cast<void**>(&read));
    EXPECT_EQ(read[0], 2);
    EXPECT_EQ(read[1], 4);
    SafeArrayUnaccessData(taken);
    SafeArrayDestroy(taken);

    VARIANT text{};
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"2");
    EXPECT_EQ(Send(FRM_GETBREAKS, 0, reinterpret_cast<LPARAM>(&text)), 1); // no array
    EXPECT_EQ(Send(FRM_GETBREAKS, 1, reinterpret_cast<LPARAM>(&text)), 0); // wParam 1 clears it
    EXPECT_EQ(text.vt, VT_EMPTY);
}

// The commands the frame posts itself as the toolbar message, taken from the queue before they run.
std::vector<WPARAM> TakeToolbarCommands(HWND frame) {
    const UINT toolbarMessage = RegisterWindowMessageW(L"OrvalexToolbar.9");
    std::vector<WPARAM> commands;
    MSG message;
    while (PeekMessageW(&message, frame, toolbarMessage, toolbarMessage, PM_REMOVE))
        if (message.lParam == -1) commands.push_back(message.wParam);
    return commands;
}

void PressKey(WORD key, BYTE modifier = 0) {
    if (modifier) keybd_event(modifier, 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
    if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
}

// Keystrokes reach the queue through the display server; wait for them, with a time limit.
void PumpKeys(HWND frame, std::vector<WPARAM>& commands) {
    const ULONGLONG end = GetTickCount64() + 1500;
    MSG message;
    while (GetTickCount64() < end) {
        for (WPARAM command : TakeToolbarCommands(frame)) commands.push_back(command);
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            Sleep(10);
        }
    }
}

TEST_F(FrameWindowTest, KeysInTheEditorPostTheirCommandsOnce) {
    ASSERT_NE(frame_, nullptr);
    SetForegroundWindow(frame_);
    SetFocus(GetDlgItem(frame_, 106));
    Pump();
    ASSERT_EQ(GetFocus(), GetDlgItem(frame_, 106));

    std::vector<WPARAM> commands;
    PressKey(VK_F1);
    PumpKeys(frame_, commands);
    EXPECT_EQ(commands, std::vector<WPARAM>{389});

    commands.clear();
    PressKey(VK_F1, VK_CONTROL);
    PumpKeys(frame_, commands);
    EXPECT_TRUE(commands.empty());

    // F5 as a key of the top-level frame.
    commands.clear();
    PressKey(VK_F5);
    PumpKeys(frame_, commands);
    EXPECT_EQ(commands, std::vector<WPARAM>{361});

    // Alt+Backspace is Undo, once: its system character is swallowed. Undo is enabled once there is a step to undo.
    PressKey('X');
    PumpKeys(frame_, commands);
    commands.clear();
    PressKey(VK_BACK, VK_MENU);
    PumpKeys(frame_, commands);
    EXPECT_EQ(commands, std::vector<WPARAM>{321});
}

TEST_F(FrameWindowTest, FeaturesShowTheirButtonsAndOneModifiedSheetKeepsTheSheetTabs) {
    ASSERT_NE(frame_, nullptr);
    HWND toolbar = GetDlgItem(frame_, 100);
    const UINT isShown = 1027;
    auto shown = [&](int id) { return SendMessageW(toolbar, isShown, id, 0) != 0; };
    EXPECT_FALSE(shown(323));
    EXPECT_FALSE(shown(304));
    Send(FRM_SETFEATURES, OVB_FEATURE_EDITBUTTONS | OVB_FEATURE_FILECOMMANDS,
         OVB_FEATURE_EDITBUTTONS | OVB_FEATURE_FILECOMMANDS);
    for (int id : {323, 324, 325, 321, 322, 299, 304, 306, 309}) EXPECT_TRUE(shown(id)) << id;
    EXPECT_FALSE(shown(308)); // Save All also needs several sheets
    EXPECT_FALSE(shown(297));
    Send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, OVB_FEATURE_SHEETTABS);
    EXPECT_TRUE(shown(308));
    Pump();
    EXPECT_TRUE(Visible(108));
    // Only the bits of the mask change.
    const LONG before = GetWindowLongW(frame_, GWL_STYLE) | OVB_FEATURE_CAPTIONBASE;
    SetWindowLongW(frame_, GWL_STYLE, before);
    Send(FRM_SETFEATURES, 0xFFFF, 0);
    const LONG after = GetWindowLongW(frame_, GWL_STYLE);
    EXPECT_EQ(after & ~OVB_FEATURE_MASK, before & ~OVB_FEATURE_MASK);
    EXPECT_EQ(after & OVB_FEATURE_MASK, 0);
    SetWindowLongW(frame_, GWL_STYLE, after & ~OVB_FEATURE_CAPTIONBASE);

    // The tabs go once the sheets close to one that is not modified. Without the file commands nothing asks to keep
    // a modified sheet, so even one with changes closes and the template takes its place.
    Send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, OVB_FEATURE_SHEETTABS);
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n"));
    SendMessageW(frame_, EM_SETMODIFY, 1, 0);
    EXPECT_EQ(SendMessageW(frame_, EM_GETMODIFY, 0, 0), 1);
    Send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, 0);
    EXPECT_EQ(GetWindowLongW(frame_, GWL_STYLE) & OVB_FEATURE_SHEETTABS, 0);
    EXPECT_EQ(SendMessageW(frame_, EM_GETMODIFY, 0, 0), 0);
}

TEST_F(FrameWindowTest, AnswersAsAnEditControlAndAsTheEditorsOwner) {
    ASSERT_NE(frame_, nullptr);
    HLOCAL given = LocalAlloc(LMEM_MOVEABLE, 64 * sizeof(wchar_t));
    wcscpy(static_cast<wchar_t*>(LocalLock(given)), L"Sub Main\r\nEnd Sub\r\n");
    LocalUnlock(given);
    SendMessageW(frame_, EM_SETHANDLE, reinterpret_cast<WPARAM>(given), 0); // the frame keeps it
    EXPECT_EQ(Text(FRM_GETEDITORTEXT), L"Sub Main\r\nEnd Sub\r\n");
    auto taken = reinterpret_cast<HLOCAL>(SendMessageW(frame_, EM_GETHANDLE, 0, 0));
    ASSERT_NE(taken, nullptr);
    EXPECT_STREQ(static_cast<const wchar_t*>(LocalLock(taken)), L"Sub Main\r\nEnd Sub\r\n");
    LocalUnlock(taken);

    // The selection, counted in characters with CR LF as two.
    Send(FRM_SETCARETPOS, 0, 4);
    Send(FRM_SELECTCHARS, 0, 4);
    EXPECT_EQ(Send(FRM_GETSELSTART), 4);
    EXPECT_EQ(Send(FRM_GETSELLENGTH), 4);
    EXPECT_EQ(Text(FRM_GETSELTEXT), L"Main");
    EXPECT_EQ(Send(FRM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"Test")), 0);
    EXPECT_EQ(Send(FRM_LINEOFCHAR, 0, 12), 2);
    EXPECT_EQ(Send(FRM_LINEINDEX, 0, 1), 10);

    // A click the host passes on lands in the code editor where it points: at the top, on the first line.
    Send(FRM_SETCARETPOS, 0, 19);
    EXPECT_EQ(Send(FRM_LINEOFCHAR, 0, Send(FRM_GETSELSTART)), 3);
    const RECT editor = ChildRect(106);
    Send(FRM_CLICKAT, editor.left + 40, editor.top + 5);
    EXPECT_EQ(Send(FRM_LINEOFCHAR, 0, Send(FRM_GETSELSTART)), 1);

    // Read-only: the editor refuses the host's edits.
    Send(FRM_SETREADONLY, 0, 1);
    EXPECT_EQ(Send(FRM_ISREADONLYMODE), 1);
    EXPECT_EQ(Send(FRM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"x")), 1);
    EXPECT_EQ(Send(FRM_SETEDITORTEXT, 0, reinterpret_cast<LPARAM>(L"x")), 1);
    EXPECT_EQ(Text(FRM_GETEDITORTEXT), L"Sub Test\r\nEnd Sub\r\n");
    Send(FRM_SETREADONLY, 0, 0);
    EXPECT_EQ(Send(FRM_ISREADONLYMODE), 0);
    EXPECT_EQ(Send(FRM_SETEDITORTEXT, 0, reinterpret_cast<LPARAM>(L"x")), 0);
}

TEST_F(FrameWindowTest, ReportsItsVersionsAndSheetChoices) {
    ASSERT_NE(frame_, nullptr);
    EXPECT_EQ(Text(FRM_GETVERSION), std::wstring(OA_VersionW()));
    const std::wstring version = Text(FRM_GETVERSIONTEXT);
    ASSERT_GE(version.size(), 7u);
    EXPECT_EQ(version.front(), L'v');
    const std::size_t open = version.find(L" [");
    ASSERT_NE(open, std::wstring::npos) << version;
    EXPECT_EQ(version.substr(open + 2).size(), 4u) << version; // three hex digits and "]"
    EXPECT_EQ(version.back(), L']');
    EXPECT_EQ(version.find(L'/'), std::wstring::npos) << version;

    // Without several sheets only sheet 1 can be chosen, and the choice is not kept.
    EXPECT_EQ(Send(FRM_SELECTSHEET, 0, 1), 1);
    EXPECT_EQ(Send(FRM_SELECTSHEET, 0, 2), 0);
    EXPECT_EQ(Send(FRM_GETSHEETCOUNT), 0);
    Send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, OVB_FEATURE_SHEETTABS);
    EXPECT_EQ(Send(FRM_GETSHEETCOUNT), 1);
    EXPECT_EQ(Send(FRM_SELECTSHEET, 0, 1), 1);
    EXPECT_EQ(Send(FRM_SELECTSHEET, 0, 2), 0);
    EXPECT_EQ(Send(FRM_SELECTSHEET, 0, 0), 1);
}

TEST_F(FrameWindowTest, TheCloseBoxOfAFrameWithASinkLeavesItToTheSink) {
    ASSERT_NE(frame_, nullptr);
    CLSID dictionary{};
    ASSERT_EQ(CLSIDFromProgID(L"Scripting.Dictionary", &dictionary), S_OK);
    ComPtr<IDispatch> sink;
    ASSERT_EQ(CoCreateInstance(dictionary, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, sink.putVoid()), S_OK);
    Send(FRM_SETSINK, 0, reinterpret_cast<LPARAM>(sink.get()));
    EXPECT_EQ(Send(WM_CLOSE), 1);
    Pump();
    EXPECT_TRUE(IsWindow(frame_)); // the sink did not ask to minimise
    EXPECT_FALSE(IsIconic(frame_));
    // A host that asks the frame itself closes it.
    EXPECT_EQ(Send(FRM_CLOSECONTROL, 2), 0);
    EXPECT_EQ(Send(FRM_HASNOUNIT), 1);
    EXPECT_EQ(Send(FRM_QUERYCLOSE), 0);
    Pump();
    EXPECT_FALSE(IsWindow(frame_));
}

TEST_F(FrameWindowTest, TheFocusGoesBackToThePaneThatHadItUntilThePaneHides) {
    ASSERT_NE(frame_, nullptr);
    Send(FRM_SETFEATURES, OVB_FEATURE_SPLIT, OVB_FEATURE_SPLIT);
    SetForegroundWindow(frame_);
    Pump();
    HWND immediate = GetDlgItem(frame_, 102), editor = GetDlgItem(frame_, 106);
    ASSERT_TRUE(IsWindowVisible(immediate));
    SetFocus(immediate);
    Pump();
    EXPECT_EQ(GetFocus(), immediate);
    SetFocus(frame_);
    Pump();
    EXPECT_EQ(GetFocus(), immediate);

    Send(FRM_SETFEATURES, OVB_FEATURE_SPLIT, 0);
    Pump();
    EXPECT_FALSE(IsWindowVisible(immediate));
    EXPECT_EQ(GetFocus(), editor);
    SetFocus(frame_);
    Pump();
    EXPECT_EQ(GetFocus(), editor);
}

TEST_F(HostTest, AFrameWhoseHostSuppliesTheUnitWaitsForIt) {
    HWND frame = CreateWindowExW(0, L"OrvalexBasicEditor.9", nullptr, 0x00CF8003, 10, 10, 500, 400, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(SendMessageW(frame, FRM_HASNOUNIT, 0, 0), 1);
    EXPECT_EQ(SendMessageW(frame, FRM_GETCODEUNIT, 0, 0), 0);
    EXPECT_EQ(SendMessageW(frame, FRM_RUNTHIS, 0, reinterpret_cast<LPARAM>(L"Sub Main\nEnd Sub")), 1);

    // Without a unit the frame keeps design mode visible and event mode, and setting one clears the other.
    const struct {
        UINT set;
        LPARAM on;
        LRESULT designModeVisible, eventMode;
    } modes[] = {
        {FRM_SETEVENTMODE, 1, 0, 1}, {FRM_SETDESIGNMODEVISIBLE, 1, 1, 0}, {FRM_SETEVENTMODE, 1, 0, 1},
        {FRM_SETEVENTMODE, 0, 0, 0}, {FRM_SETDESIGNMODEVISIBLE, 1, 1, 0}, {FRM_SETDESIGNMODEVISIBLE, 0, 0, 0},
    };
    for (const auto& mode : modes) {
        EXPECT_EQ(SendMessageW(frame, mode.set, 0, mode.on), 1);
        EXPECT_EQ(SendMessageW(frame, FRM_GETDESIGNMODEVISIBLE, 0, 0), mode.designModeVisible) << mode.set;
        EXPECT_EQ(SendMessageW(frame, FRM_GETEVENTMODE, 0, 0), mode.eventMode) << mode.set;
    }

    TestHost host;
    SendMessageW(frame, FRM_SETCODEUNIT, 0, reinterpret_cast<LPARAM>(host.unit()));
    EXPECT_EQ(SendMessageW(frame, FRM_HASNOUNIT, 0, 0), 0);
    auto* given = reinterpret_cast<_CodeUnit*>(SendMessageW(frame, FRM_GETCODEUNIT, 0, 0));
    EXPECT_EQ(given, host.unit());
    if (given) given->Release();
    // The unit kept its own callback, which hears the script.
    EXPECT_EQ(SendMessageW(frame, FRM_RUNTHIS, 0, reinterpret_cast<LPARAM>(L"Debug.Print \"forty-two\"")), 0);
    EXPECT_EQ(host->output, L"forty-two\n");

    // Another unit replaces it; the frame lets go of the first.
    SendMessageW(frame, FRM_SETCODEUNIT, 0, 0);
    EXPECT_EQ(SendMessageW(frame, FRM_HASNOUNIT, 0, 0), 1);
    DestroyWindow(frame);
    EXPECT_EQ(host.run(L"Sub Main\nDebug.Print \"still here\"\nEnd Sub"), L"still here\n");
}

// The language lock belongs to a thread; a thread of its own starts with it free, whatever earlier tests left here.
TEST_F(HostTest, TheLanguageStaysWhileAFrameLives) {
    std::thread([] {
        constexpr LANGID kEnglish = 0x409;
        HWND frame = QE_CreateOverlappedWindow(10, 10, 400, 300);
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(OV_NlsSetLangID(kEnglish));
        DestroyWindow(frame);
        EXPECT_TRUE(OV_NlsSetLangID(kEnglish));
        // A host takes the same lock.
        OV_NlsLock(1);
        EXPECT_FALSE(OV_NlsSetLangID(kEnglish));
        OV_NlsLock(0);
        EXPECT_TRUE(OV_NlsSetLangID(OA_LANGUAGE_UNSET));
        OV_QE200_DebugLink();
    }).join();
}

} // namespace

namespace {

// A flat toolbar takes the mouse while it rests over a button, to see it leave; typing goes on meanwhile.
TEST_F(FrameWindowTest, KeysStillReachTheEditorWhileTheMouseRestsOnTheToolbar) {
    ASSERT_NE(frame_, nullptr);
    SetForegroundWindow(frame_);
    HWND editor = GetDlgItem(frame_, 106);
    SetFocus(editor);
    Pump();
    RECT toolbar{};
    GetWindowRect(GetDlgItem(frame_, 100), &toolbar);
    SetCursorPos(toolbar.left + 12, (toolbar.top + toolbar.bottom) / 2);
    for (int wait = 0; wait < 200 && GetCapture() != GetDlgItem(frame_, 100); ++wait) {
        Sleep(10);
        Pump();
    }
    ASSERT_EQ(GetCapture(), GetDlgItem(frame_, 100)) << "the toolbar tracks the resting mouse";

    const LRESULT before = GetWindowTextLengthW(editor);
    std::vector<WPARAM> commands;
    PressKey('Q');
    PumpKeys(frame_, commands);
    EXPECT_EQ(GetWindowTextLengthW(editor), before + 1) << "the typed letter went into the code";
    SetCursorPos(0, 0);
    PumpKeys(frame_, commands);
}

} // namespace
