// The frame's help, message boxes and small dialogs as a host meets them: boxes and the about box carry the frame's
// own name, every dialog opens the modal bracket (the frame is shown, the host hears of it) and is owned by the
// window the host names, and the caption names an object module by its own kind.
#include "host/ide/debugger/host_objects.h"
#include "host/support/test_host.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

namespace {

using debugger_host::BoxAnswerer;
using debugger_host::Pump;
using debugger_host::TestDispatch;

constexpr int kEditorHelp = 387;
constexpr int kAbout = 390;
constexpr int kEditUserDialog = 337;
constexpr long kShowFrameNumber = 32763; // the host number that lets a host bring the frame forward itself
constexpr int kUserDialogArea = 150;

VARIANT Missing() {
    VARIANT value{};
    value.vt = VT_ERROR;
    return value;
}

// The first visible dialog window of this process for which `wanted` holds.
template <class Wanted> HWND FindDialog(Wanted wanted) {
    struct Search {
        Wanted* wanted;
        HWND found;
    } search{&wanted, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (process != GetCurrentProcessId() || std::wstring(name) != L"#32770" || !IsWindowVisible(window) ||
                !(*search.wanted)(window))
                return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring Caption(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

class FrameHelpTest : public HostTest {
protected:
    FrameHelpTest() {
        frame_ = QE_CreateOverlappedWindow(20, 20, 700, 500);
        if (!frame_) return;
        ShowWindow(frame_, SW_SHOWNORMAL);
        SetForegroundWindow(frame_);
        Pump();
    }
    ~FrameHelpTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump(300);
        if (sink_) sink_->Release();
    }
    void SetUp() override { ASSERT_NE(frame_, nullptr); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(frame_, message, wParam, lParam);
    }
    std::wstring Title() const {
        wchar_t title[256] = {};
        InternalGetWindowText(frame_, title, 256);
        return title;
    }
    TestDispatch& InstallSink() {
        sink_ = new TestDispatch;
        sink_->answer = [](DISPID, const DISPPARAMS&) { return Missing(); };
        Send(FRM_SETSINK, 0, reinterpret_cast<LPARAM>(sink_));
        return *sink_;
    }
    // The numbers the sink got for one member, in order.
    std::vector<long> NumbersOf(DISPID member) const {
        std::vector<long> numbers;
        for (const auto& call : sink_->calls)
            if (call.member == member && !call.texts.empty()) numbers.push_back(std::stol(call.texts.front()));
        return numbers;
    }

    HWND frame_ = nullptr;
    TestDispatch* sink_ = nullptr;
};

TEST_F(FrameHelpTest, BoxesAndTheAboutBoxCarryTheFramesNameAndOpenTheModalBracket) {
    Send(FRM_SETCAPTION, 0, reinterpret_cast<LPARAM>(L"My App"));
    ASSERT_EQ(Title(), L"Macro1 (macro) - My App [design]");
    Send(FRM_SETHELPFILE, 0, reinterpret_cast<LPARAM>(L"Z:\\no such folder\\missing.chm"));
    InstallSink();

    std::vector<std::wstring> captions;
    {
        BoxAnswerer boxes(IDOK);
        boxes.onBox = [&] { captions.push_back(Caption(FindDialog([](HWND) { return true; }))); };
        Send(FRM_RUNCOMMAND, 0, kEditorHelp);
        Send(FRM_RUNCOMMAND, 0, kAbout);
        EXPECT_EQ(boxes.texts().front(), L"Help file 'missing.chm' not found.");
    }
    // The box is titled with the frame's name, not with the window caption and its module.
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"My App", L"About My App"}));

    // Each dialog first lets the host bring the frame forward, then the frame is shown and brought up, and at the
    // end the host hears that the dialog is gone.
    const std::vector<long> commands = NumbersOf(OVB_SINK_COMMAND);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), kShowFrameNumber), 2);
    std::vector<long> bracket;
    for (long code : NumbersOf(OVB_SINK_NOTIFY))
        if (code == 17 || code == 11 || code == 12) bracket.push_back(code);
    EXPECT_EQ(bracket, (std::vector<long>{17, 11, 12, 17, 11, 12}));
}

TEST_F(FrameHelpTest, TheUserDialogEditorIsOwnedByTheWindowTheHostNames) {
    HWND owner = CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    TestDispatch& sink = InstallSink();
    sink.answer = [&](DISPID member, const DISPPARAMS&) {
        if (member != OVB_SINK_MODALOWNER) return Missing();
        VARIANT value{};
        value.vt = VT_I8;
        value.llVal = reinterpret_cast<LONGLONG>(owner);
        return value;
    };

    // The editor is looked at and closed from inside its own loop.
    static HWND seenOwner;
    static std::atomic<bool> seen;
    seenOwner = nullptr;
    seen = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
        HWND editor = FindDialog([](HWND window) { return GetDlgItem(window, kUserDialogArea) != nullptr; });
        if (!editor || seen) return;
        seen = true;
        seenOwner = GetWindow(editor, GW_OWNER);
        EndDialog(editor, IDCANCEL);
    });
    SetFocus(GetDlgItem(frame_, 106));
    Send(FRM_RUNCOMMAND, 0, kEditUserDialog);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(seen);
    EXPECT_EQ(seenOwner, owner);
    DestroyWindow(owner);
}

TEST_F(FrameHelpTest, TheCaptionNamesAnObjectModuleByItsOwnKind) {
    Send(FRM_SETFEATURES, 0x4 | 0x20, 0x4 | 0x20);
    const ScratchFolder folder;
    const std::wstring path = folder.path() + L"\\Picker.obm";
    WriteBytes(path, "VERSION 1.0 DIALOG\r\nBEGIN\r\nEND\r\nAttribute VB_Name = \"Picker\"\r\nSub Main\r\nEnd Sub\r\n");
    ASSERT_EQ(Send(FRM_SAVEOPEN, 1, reinterpret_cast<LPARAM>(path.c_str())), 0);
    Pump();
    EXPECT_EQ(Title(), L"Picker (dialog) - Orvalex Basic [design]");
}

} // namespace

namespace {

using debugger_host::WindowText;

constexpr int kStatusBar = 107;

// A command's status text puts in the frame's words, stops at the line break and names the recent file or the
// sheet the command is about; the toolbar, the host and the menu hook show it in the status bar.
TEST_F(FrameHelpTest, StatusTextsPutInTheFramesWordsAndNameTheFileOrSheet) {
    Send(FRM_SETCAPTION, 0, reinterpret_cast<LPARAM>(L"My App"));
    Send(FRM_SETRECENTCOUNT, 4);
    Send(FRM_ADDRECENTFILE, 0, reinterpret_cast<LPARAM>(L"C:\\work\\first.bas"));
    auto commandText = [&](int id) {
        wchar_t text[256] = {};
        Send(FRM_GETCOMMANDTEXT, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(text));
        return std::wstring(text);
    };
    const struct {
        int id;
        const wchar_t* text;
    } cases[] = {
        {300, L"Create a new macro"},
        {320, L"Close My App"},
        {311, L"Open this recently used file 'C:\\work\\first.bas'"},
        {378, L"Show this sheet 'Macro1'"}, // an untitled sheet by its caption
        {379, L"Show this sheet"},          // no second sheet
    };
    for (const auto& c : cases) EXPECT_EQ(commandText(c.id), c.text) << c.id;

    HWND status = GetDlgItem(frame_, kStatusBar);
    ASSERT_NE(status, nullptr);
    const UINT toolbar = RegisterWindowMessageW(L"OrvalexToolbar.9");
    Send(toolbar, 305, 0); // the mouse rests on a button
    EXPECT_EQ(WindowText(status), L"Close the current sheet");
    wchar_t tip[80] = {};
    Send(toolbar, 300, reinterpret_cast<LPARAM>(tip));
    EXPECT_STREQ(tip, L"New");
    Send(FRM_STATUSTEXT, 320);
    EXPECT_EQ(WindowText(status), L"Close My App");
    Send(FRM_STATUSTEXT, 0, reinterpret_cast<LPARAM>(L"Ready"));
    EXPECT_EQ(WindowText(status), L"Ready");
}

} // namespace

namespace {

// Inside the menu's own loop: the status bar's text while the first item is highlighted, then the menu closes.
std::wstring statusWhileInMenu;
HWND statusBarOfMenu = nullptr;
void CALLBACK ReadStatusInMenu(HWND, UINT, UINT_PTR id, DWORD) {
    statusWhileInMenu = debugger_host::WindowText(statusBarOfMenu);
    KillTimer(nullptr, id);
    EndMenu();
}

TEST_F(FrameHelpTest, AHighlightedMenuItemShowsItsStatusText) {
    Send(FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS, OVB_FEATURE_FILECOMMANDS);
    Pump();
    statusBarOfMenu = GetDlgItem(frame_, kStatusBar);
    statusWhileInMenu.clear();
    SetTimer(nullptr, 0, 400, ReadStatusInMenu);
    Send(WM_SYSCOMMAND, SC_KEYMENU, 'f'); // the File menu opens with its first item highlighted
    EXPECT_EQ(statusWhileInMenu, L"Create a new macro");
}

} // namespace
