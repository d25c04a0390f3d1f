// A frame and the host that embeds it: the host takes commands by their numbers, keeps modules of its own, sees
// every status text, and hands the frame errors to show; a run-time error in a used module opens that module.
#include "host/ide/debugger/host_objects.h"
#include "host/support/test_host.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/scope_exit.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace {

using debugger_host::BoxAnswerer;
using debugger_host::Pump;
using debugger_host::PumpUntil;
using debugger_host::TestDispatch;
using debugger_host::WindowText;

constexpr GUID kProbeLibrary = {0x5D0C7A10, 0x61B4, 0x4E0B, {0x9C, 0x57, 0x2F, 0x1A, 0x8E, 0x6B, 0x3C, 0x00}};
constexpr int kPaneTabs = 101;
constexpr int kImmediate = 102;
constexpr int kEditor = 106;
constexpr int kStatusBar = 107;
constexpr int kSave = 306;
constexpr int kEnd = 363;
constexpr WPARAM kStatusBarFeature = 0x2;
constexpr WPARAM kSplitFeature = 0x10;
constexpr WPARAM kFileCommandsAndTabs = 0x4 | 0x20;

void PressKey(WORD key, BYTE modifier = 0) {
    if (modifier) keybd_event(modifier, 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
    if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
}

// Keystrokes come through the display server: handle what they bring for a while.
void PumpFor(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    MSG message;
    while (GetTickCount64() < end) {
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        } else {
            Sleep(10);
        }
    }
}

VARIANT Text(const wchar_t* text) {
    VARIANT value{};
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    return value;
}

VARIANT Boolean(bool flag) {
    VARIANT value{};
    value.vt = VT_BOOL;
    value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return value;
}

VARIANT Missing() {
    VARIANT value{};
    value.vt = VT_ERROR;
    return value;
}

// The number a sink member got first, as the frame passes it.
long FirstNumber(const DISPPARAMS& parameters) {
    if (parameters.cArgs == 0) return -1;
    VARIANT number{};
    if (FAILED(VariantChangeType(&number, &parameters.rgvarg[parameters.cArgs - 1], 0, VT_I4))) return -1;
    return number.lVal;
}

class FrameHostTest : public HostTest {
protected:
    FrameHostTest() {
        frame_ = QE_CreateOverlappedWindow(20, 20, 800, 600);
        if (!frame_) return;
        ShowWindow(frame_, SW_SHOWNORMAL);
        SetForegroundWindow(frame_);
        Pump();
    }
    ~FrameHostTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump(300);
        if (sink_) sink_->Release();
    }
    void SetUp() override { ASSERT_NE(frame_, nullptr); }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(frame_, message, wParam, lParam);
    }
    LRESULT SendText(UINT message, WPARAM wParam, const std::wstring& text) const {
        return Send(message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
    }
    std::wstring TextOut(UINT message) const {
        wchar_t text[1024] = {};
        Send(message, 1024, reinterpret_cast<LPARAM>(text));
        return text;
    }
    std::wstring Title() const {
        wchar_t title[256] = {};
        InternalGetWindowText(frame_, title, 256);
        return title;
    }
    std::wstring Status() const { return WindowText(GetDlgItem(frame_, kStatusBar)); }
    HWND Editor() const { return GetDlgItem(frame_, kEditor); }
    int CaretLine() const { return static_cast<int>(Send(FRM_LINEOFCHAR, 0, Send(FRM_GETSELSTART))); }
    TestDispatch& InstallSink() {
        sink_ = new TestDispatch;
        Send(FRM_SETSINK, 0, reinterpret_cast<LPARAM>(sink_));
        return *sink_;
    }
    void FocusEditor() const {
        SetForegroundWindow(frame_);
        SetFocus(Editor());
        Pump();
    }
    // A break point on a 1-based line of the current sheet with F9, then F5 runs to it.
    bool RunToLine(int line) const {
        const LRESULT start = SendMessageW(Editor(), EM_LINEINDEX, static_cast<WPARAM>(line - 1), 0);
        SendMessageW(Editor(), EM_SETSEL, static_cast<WPARAM>(start), start);
        FocusEditor();
        PressKey(VK_F9);
        PumpFor(300);
        PressKey(VK_F5);
        return PumpUntil([&] { return Title().ends_with(L"[break]"); });
    }
    // How many columns of the pane tab bar, as it stands on the screen, hold more than its background; `fresh`
    // has the bar paint itself anew first.
    int TabColumns(bool fresh) const {
        HWND tabs = GetDlgItem(frame_, kPaneTabs);
        if (fresh)
            RedrawWindow(tabs, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        else
            UpdateWindow(tabs);
        RECT client{};
        GetClientRect(tabs, &client);
        HDC screen = GetDC(tabs);
        HDC memory = CreateCompatibleDC(screen);
        HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
        // The bar's own colour is the commonest one of its middle row: the tabs take its left part only.
        std::map<COLORREF, int> counts;
        for (int x = 0; x < client.right; ++x) ++counts[GetPixel(memory, x, client.bottom / 2)];
        COLORREF background = 0;
        for (const auto& [colour, count] : counts)
            if (count > counts[background]) background = colour;
        int columns = 0;
        for (int x = 0; x < client.right - 4; ++x)
            for (int y = 2; y < client.bottom - 2; ++y)
                if (GetPixel(memory, x, y) != background) {
                    ++columns;
                    break;
                }
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(tabs, screen);
        return columns;
    }
    std::vector<std::wstring> SinkTexts(DISPID member) const {
        for (const auto& call : sink_->calls)
            if (call.member == member) return call.texts;
        return {};
    }

    // Opens main.bas, whose Main calls Break of the tools.bas it uses; Break runs `step`, then raises error 1001 on
    // its third line. Returns tools.bas's full name.
    std::wstring OpenMainUsingTools(const ScratchFolder& folder, const std::string& step) const {
        Send(FRM_SETFEATURES, kFileCommandsAndTabs, kFileCommandsAndTabs);
        const std::wstring main = folder.path() + L"\\main.bas";
        const std::wstring tools = folder.path() + L"\\tools.bas";
        WriteBytes(main, "'#Uses \"tools.bas\"\r\nSub Main\r\n\tBreak\r\nEnd Sub\r\n");
        WriteBytes(tools, "Sub Break\r\n" + step + "\r\n\tErr.Raise 1001, , \"Broken here\"\r\nEnd Sub\r\n");
        EXPECT_EQ(SendText(FRM_SAVEOPEN, 1, main), 0);
        Pump();
        return tools;
    }

    BoxAnswerer boxes_; // lives until the frame is gone: no box may wait for a person
    HWND frame_ = nullptr;
    TestDispatch* sink_ = nullptr;
};

TEST_F(FrameHostTest, AHostThatTakesEndKeepsThePausedModuleUntilItLetsTheFrameEndIt) {
    SetWindowTextW(frame_, L"Sub Main\r\n\tx = 1\r\n\tDebug.Print \"after\"\r\nEnd Sub\r\n");
    ASSERT_TRUE(RunToLine(3)) << Title();

    bool hostTakesEnd = true;
    TestDispatch& sink = InstallSink();
    sink.answer = [&](DISPID member, const DISPPARAMS& parameters) {
        if (member == OVB_SINK_COMMAND && FirstNumber(parameters) == 8) return Boolean(hostTakesEnd);
        return Missing();
    };
    Send(FRM_RUNCOMMAND, 0, kEnd);
    Pump();
    EXPECT_EQ(SinkTexts(OVB_SINK_COMMAND), std::vector<std::wstring>{L"8"});
    EXPECT_TRUE(Title().ends_with(L"[break]")) << Title();

    hostTakesEnd = false;
    Send(FRM_RUNCOMMAND, 0, kEnd);
    EXPECT_TRUE(PumpUntil([&] { return Title().ends_with(L"[design]"); })) << Title();
    EXPECT_EQ(WindowText(GetDlgItem(frame_, kImmediate)).find(L"after"), std::wstring::npos);
}

// At a break point the Watch and Stack panes are there, and the pane tab bar shows their tabs beside Immediate's
// without being asked to paint again; after the run they go.
TEST_F(FrameHostTest, AtABreakPointTheTabsOfTheWatchAndStackPanesAppear) {
    Send(FRM_SETFEATURES, kSplitFeature, kSplitFeature); // the Immediate pane stays in view between runs
    SetWindowTextW(frame_, L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\nEnd Sub\r\n");
    Pump();
    const int designColumns = TabColumns(true);
    ASSERT_GT(designColumns, 0);
    ASSERT_TRUE(RunToLine(2));
    Pump();
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(frame_, 103)) && IsWindowVisible(GetDlgItem(frame_, 104)));
    const int pausedColumns = TabColumns(false);
    EXPECT_EQ(pausedColumns, TabColumns(true));
    EXPECT_GT(pausedColumns, 2 * designColumns) << designColumns;
    Send(FRM_RUNCOMMAND, 0, kEnd);
    ASSERT_TRUE(PumpUntil([&] { return Title().ends_with(L"[design]"); }));
    Pump();
    EXPECT_EQ(TabColumns(false), designColumns);
}

TEST_F(FrameHostTest, AModuleOfTheHostIsReadFromItsSinkAndSavedThroughIt) {
    Send(FRM_SETFEATURES, kFileCommandsAndTabs, kFileCommandsAndTabs);
    const wchar_t* kept = L"Sub Main\r\n\tDebug.Print 5\r\nEnd Sub\r\n";
    TestDispatch& sink = InstallSink();
    sink.answer = [&](DISPID member, const DISPPARAMS&) {
        if (member == OVB_SINK_READMODULE) return Text(kept);
        if (member == OVB_SINK_WRITEMODULE) return Boolean(true);
        return Missing();
    };
    ASSERT_EQ(SendText(FRM_OPENMODULE, 0, L"*m"), 0);
    Pump();
    EXPECT_EQ(sink.callsOf(OVB_SINK_READMODULE), 1);
    EXPECT_EQ(SinkTexts(OVB_SINK_READMODULE).at(0), L"*m");
    EXPECT_EQ(TextOut(FRM_GETSHEETNAME), L"*m");
    EXPECT_EQ(WindowText(Editor()), kept);

    // Typed into, it is modified; saved, the host stores it and it is not modified any more.
    const LRESULT end = SendMessageW(Editor(), WM_GETTEXTLENGTH, 0, 0);
    SendMessageW(Editor(), EM_SETSEL, static_cast<WPARAM>(end), end);
    FocusEditor();
    PressKey('X');
    ASSERT_TRUE(PumpUntil([&] { return Send(EM_GETMODIFY) != 0; }));
    const std::wstring typed = WindowText(Editor());
    EXPECT_NE(typed.find(L'x'), std::wstring::npos) << typed;

    Send(FRM_RUNCOMMAND, 0, kSave);
    Pump();
    ASSERT_EQ(sink.callsOf(OVB_SINK_WRITEMODULE), 1);
    EXPECT_EQ(SinkTexts(OVB_SINK_WRITEMODULE), (std::vector<std::wstring>{L"*m", typed}));
    EXPECT_EQ(Send(EM_GETMODIFY), 0);
}

std::wstring statusCallbackText;
BOOL statusCallbackBeep = FALSE;
void CALLBACK RecordStatus(HWND, const wchar_t* text, BOOL beep) {
    statusCallbackText = text ? text : L"";
    statusCallbackBeep = beep;
}

TEST_F(FrameHostTest, StatusTextsStandInTheStatusBarAndAreShownInABoxOnlyWhenTheBarIsHidden) {
    // The engine's state, as the debugger tells it.
    SetWindowTextW(frame_, L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\nEnd Sub\r\n");
    ASSERT_TRUE(RunToLine(2));
    EXPECT_EQ(Status(), L"Paused.");
    Send(FRM_RUNCOMMAND, 0, kEnd);
    ASSERT_TRUE(PumpUntil([&] { return Title().ends_with(L"[design]"); }));
    EXPECT_EQ(Status(), L"Idle.");

    // Typing into a read-only module beeps its text: the bar shows it while the bar is shown...
    BoxAnswerer& answerer = boxes_;
    Send(FRM_SETREADONLY, 0, 1);
    FocusEditor();
    PressKey('X');
    PumpFor(500);
    EXPECT_EQ(Status(), L"Macro/module is read only.");
    EXPECT_TRUE(answerer.texts().empty());

    // ...a box when the bar is hidden...
    Send(FRM_SETFEATURES, kStatusBarFeature, 0);
    FocusEditor();
    PressKey('X');
    PumpFor(500);
    EXPECT_EQ(answerer.texts(), std::vector<std::wstring>{L"Macro/module is read only."});

    // ...and a host's status callback takes the place of both.
    answerer.clear();
    Send(FRM_SETSTATUSCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordStatus));
    FocusEditor();
    PressKey('X');
    PumpFor(500);
    EXPECT_TRUE(answerer.texts().empty());
    EXPECT_EQ(statusCallbackText, L"Macro/module is read only.");
    EXPECT_TRUE(statusCallbackBeep);

    // A host's status text goes into the bar, and to the sink, which wins over the callback.
    Send(FRM_SETFEATURES, kStatusBarFeature, kStatusBarFeature);
    TestDispatch& sink = InstallSink();
    sink.answer = [](DISPID, const DISPPARAMS&) { return Missing(); };
    SendText(FRM_STATUSTEXT, 0, L"Ready when you are");
    EXPECT_EQ(Status(), L"Ready when you are");
    EXPECT_EQ(SinkTexts(OVB_SINK_STATUSMESSAGE), (std::vector<std::wstring>{L"Ready when you are", L"0"}));
    EXPECT_EQ(statusCallbackText, L"Macro/module is read only.");
}

TEST_F(FrameHostTest, AnErrorRecordOfTheHostIsShownAsTheEnginesErrorsAre) {
    BoxAnswerer& answerer = boxes_;
    static std::wstring descriptionWhileShown;
    static long numberWhileShown = 0;
    answerer.onBox = [this] {
        wchar_t text[256] = {};
        SendMessageTimeoutW(frame_, FRM_GETERRORDESC, 256, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000,
                            nullptr);
        descriptionWhileShown = text;
        DWORD_PTR number = 0;
        SendMessageTimeoutW(frame_, FRM_GETERRORNUMBER, 0, 0, SMTO_ABORTIFHUNG, 2000, &number);
        numberWhileShown = static_cast<long>(number);
    };

    // No record at all, and a record of an abort, which is shown as nothing.
    EXPECT_EQ(Send(FRM_SHOWERROR, 0, 0), 0);
    EXPECT_EQ(answerer.texts(),
              std::vector<std::wstring>{L"Error condition reported, but no error information provided."});
    answerer.clear();
    EXCEPINFO aborted{};
    aborted.scode = E_ABORT;
    EXPECT_EQ(Send(FRM_SHOWERROR, 0, reinterpret_cast<LPARAM>(&aborted)), 1);
    EXPECT_TRUE(answerer.texts().empty());

    // A record without description stands for its code, and the error properties read it while it is shown.
    EXCEPINFO failed{};
    failed.scode = E_FAIL;
    EXPECT_EQ(Send(FRM_SHOWERROR, 0, reinterpret_cast<LPARAM>(&failed)), 1);
    EXPECT_EQ(answerer.texts(), std::vector<std::wstring>{L"(&H80004005) ActiveX error code = 0x80004005"});
    EXPECT_EQ(descriptionWhileShown, L"ActiveX error code = 0x80004005");
    EXPECT_EQ(numberWhileShown, static_cast<long>(E_FAIL));
    EXPECT_EQ(TextOut(FRM_GETERRORDESC), L"");

    // One that names a line of an open module marks that line and says what went wrong in the status bar.
    answerer.clear();
    SetWindowTextW(frame_, L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\nEnd Sub\r\n");
    EXCEPINFO located{};
    Bstr description(L"Call failed\r\n[?A1|Main#3] The object went away");
    located.bstrDescription = description.get();
    located.scode = E_FAIL;
    EXPECT_EQ(Send(FRM_SHOWERROR, 0, reinterpret_cast<LPARAM>(&located)), 1);
    Pump();
    EXPECT_TRUE(answerer.texts().empty());
    EXPECT_EQ(CaretLine(), 3);
    EXPECT_EQ(Status(), L"The object went away");
}

// The nearest statement that can be shown stands for an error that names no module.
TEST_F(FrameHostTest, AnErrorRecordThatNamesNoModuleIsAboutTheStatementOfThePausedModule) {
    BoxAnswerer& answerer = boxes_;
    SetWindowTextW(frame_, L"Sub Main\r\n\tx = 1\r\n\tx = 2\r\nEnd Sub\r\n");
    ASSERT_TRUE(RunToLine(2)) << Title();
    SendMessageW(Editor(), EM_SETSEL, 0, 0);
    Bstr lost(L"The connection was lost");
    EXCEPINFO unlocated{};
    unlocated.bstrDescription = lost.get();
    EXPECT_EQ(Send(FRM_SHOWERROR, 0, reinterpret_cast<LPARAM>(&unlocated)), 1);
    Pump();
    EXPECT_TRUE(answerer.texts().empty());
    EXPECT_EQ(CaretLine(), 2);
    EXPECT_EQ(Status(), L"The connection was lost");
    Send(FRM_RUNCOMMAND, 0, kEnd);
    EXPECT_TRUE(PumpUntil([&] { return Title().ends_with(L"[design]"); })) << Title();
}

// F1 on a type of a referenced library offers the library's help to the host, with the type's help context;
// a word that is no library item is offered as a help word.
TEST_F(FrameHostTest, HelpForATypeOfAReferencedLibraryGoesToTheHostAsTheLibrarysHelp) {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring library = exe;
    library.resize(library.rfind(L'\\'));
    library.resize(library.rfind(L'\\'));
    library += L"\\tests\\probe.tlb";
    ComPtr<ITypeLib> loaded;
    ASSERT_EQ(LoadTypeLibEx(library.c_str(), REGKIND_NONE, loaded.put()), S_OK);
    ASSERT_EQ(RegisterTypeLib(loaded.get(), library.data(), nullptr), S_OK);
    const ScopeExit unregister([] { UnRegisterTypeLib(kProbeLibrary, 1, 0, 0, SYS_WIN64); });

    TestDispatch& sink = InstallSink();
    sink.answer = [](DISPID member, const DISPPARAMS&) {
        return member == OVB_SINK_TYPELIBRARYHELP || member == OVB_SINK_HELP ? Boolean(true) : Missing();
    };
    const std::wstring text = L"'#Reference {5D0C7A10-61B4-4E0B-9C57-2F1A8E6B3C00}#1.0#0#" + library +
                              L"#Probe Library\r\nSub Main\r\n\tDim p As New ProbeClass\r\nEnd Sub\r\n";
    SetWindowTextW(frame_, text.c_str());
    Pump();
    const std::wstring shown = WindowText(Editor());
    const std::size_t word = shown.find(L"ProbeClass") + 3;
    SendMessageW(Editor(), EM_SETSEL, word, static_cast<LPARAM>(word));
    FocusEditor();
    PressKey(VK_F1);
    ASSERT_TRUE(PumpUntil([&] { return sink.callsOf(OVB_SINK_TYPELIBRARYHELP) + sink.callsOf(OVB_SINK_HELP) > 0; }));
    EXPECT_EQ(SinkTexts(OVB_SINK_TYPELIBRARYHELP),
              (std::vector<std::wstring>{L"{5D0C7A10-61B4-4E0B-9C57-2F1A8E6B3C00}", L"31"}));
    EXPECT_EQ(sink.callsOf(OVB_SINK_HELP), 0);

    sink.calls.clear();
    const std::size_t main = shown.find(L"Main") + 1;
    SendMessageW(Editor(), EM_SETSEL, main, static_cast<LPARAM>(main));
    PressKey(VK_F1);
    ASSERT_TRUE(PumpUntil([&] { return sink.callsOf(OVB_SINK_HELP) > 0; }));
    EXPECT_EQ(SinkTexts(OVB_SINK_HELP), std::vector<std::wstring>{L"Main"});
    EXPECT_EQ(sink.callsOf(OVB_SINK_TYPELIBRARYHELP), 0);
}

TEST_F(FrameHostTest, ARunTimeErrorInAUsedModuleThatIsNotOpenOpensItAndMarksTheLine) {
    const ScratchFolder folder;
    const std::wstring tools = OpenMainUsingTools(folder, "\tDim x");
    ASSERT_EQ(Send(FRM_GETSHEETCOUNT), 1);

    BoxAnswerer& answerer = boxes_;
    FocusEditor();
    PressKey(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return Send(FRM_GETSHEETCOUNT) == 2; }));
    Pump();
    EXPECT_EQ(TextOut(FRM_GETSHEETNAME), tools);
    EXPECT_EQ(CaretLine(), 3);
    EXPECT_EQ(Status(), L"(1001) Broken here");
    EXPECT_TRUE(answerer.texts().empty());

    EXPECT_EQ(TextOut(FRM_GETERRORMODULE), tools);
    EXPECT_EQ(Send(FRM_GETERRORLINENUM), 3);
    EXPECT_EQ(TextOut(FRM_GETERRORDESC), L"(1001) Broken here"); // the engine's description has its number
    EXPECT_EQ(Send(FRM_GETERRORNUMBER), 1001);
    Send(FRM_RUNCOMMAND, 0, kEnd);
    EXPECT_TRUE(PumpUntil([&] { return Title().ends_with(L"[design]"); })) << Title();
}

// When the module of a run-time error cannot be opened any more, the error is shown in a box, with the engine's
// description, which holds the error's number, after the module, line and statement.
TEST_F(FrameHostTest, AnErrorInAModuleThatIsGoneIsShownInABoxWithItsNumberOnce) {
    const ScratchFolder folder;
    const std::wstring toolsPath = folder.path() + L"\\tools.bas";
    const std::wstring tools =
        OpenMainUsingTools(folder, "\tKill \"" + std::string(toolsPath.begin(), toolsPath.end()) + "\"");

    FocusEditor();
    PressKey(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return !boxes_.texts().empty(); })) << Title();
    Pump();
    EXPECT_EQ(Send(FRM_GETSHEETCOUNT), 1);
    // The statement between is the engine's error line, as the engine writes it.
    const std::wstring shown = boxes_.texts().back();
    EXPECT_EQ(shown.rfind(tools + L"#3: ", 0), 0u) << shown;
    EXPECT_TRUE(shown.ends_with(L"\n(1001) Broken here")) << shown;
    EXPECT_EQ(shown.find(L"(1001)"), shown.rfind(L"(1001)")) << shown;
    Send(FRM_RUNCOMMAND, 0, kEnd);
    EXPECT_TRUE(PumpUntil([&] { return Title().ends_with(L"[design]"); })) << Title();
}

// A mark set with F9 before the first run in a class module that the started module uses stops the run on that line
// of the code below the class's hidden header; F9 again clears it, and the next F5 runs to the end.
TEST_F(FrameHostTest, AMarkInAUsedClassModuleBelowItsHiddenHeaderStopsTheRun) {
    Send(FRM_SETFEATURES, kFileCommandsAndTabs, kFileCommandsAndTabs);
    const ScratchFolder folder;
    const std::wstring main = folder.path() + L"\\main.bas";
    const std::wstring counter = folder.path() + L"\\counter.cls";
    WriteBytes(main, "'#Uses \"counter.cls\"\r\nSub Main\r\n\tDim c As New Counter\r\n\tc.Add\r\n"
                     "\tDebug.Print \"count=\" & c.Count\r\nEnd Sub\r\n");
    WriteBytes(counter, "VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1 'True\r\nEND\r\n"
                        "Attribute VB_Name = \"Counter\"\r\nAttribute VB_Creatable = True\r\n"
                        "Attribute VB_Exposed = False\r\nPublic Count As Long\r\nSub Add()\r\n"
                        "\tCount = Count + 1\r\nEnd Sub\r\n");
    ASSERT_EQ(SendText(FRM_SAVEOPEN, 1, main), 0);
    ASSERT_EQ(SendText(FRM_SAVEOPEN, 1, counter), 0);
    Pump();
    ASSERT_EQ(Send(FRM_GETSHEETCOUNT), 2);
    Send(FRM_SHOWSHEET, 0, SendText(FRM_FINDSHEET, 0, counter));
    Pump();
    ASSERT_EQ(TextOut(FRM_GETSHEETNAME), counter);
    ASSERT_EQ(WindowText(Editor()).rfind(L"Public Count As Long\r\n", 0), 0u) << WindowText(Editor());

    const LRESULT third = SendMessageW(Editor(), EM_LINEINDEX, 2, 0);
    SendMessageW(Editor(), EM_SETSEL, static_cast<WPARAM>(third), third);
    FocusEditor();
    PressKey(VK_F9);
    PumpFor(300);
    Send(FRM_SHOWSHEET, 0, SendText(FRM_FINDSHEET, 0, main));
    Pump();
    ASSERT_EQ(TextOut(FRM_GETSHEETNAME), main);
    FocusEditor();
    PressKey(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return Title().ends_with(L"[break]"); })) << Title();
    EXPECT_EQ(TextOut(FRM_GETSHEETNAME), counter);
    EXPECT_EQ(CaretLine(), 3);
    EXPECT_NE(GetWindowLongW(Editor(), GWL_STYLE) & ES_READONLY, 0);
    EXPECT_EQ(WindowText(GetDlgItem(frame_, kImmediate)).find(L"count="), std::wstring::npos);

    FocusEditor();
    PressKey(VK_F9); // the caret stands on the marked line
    PumpFor(300);
    PressKey(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return Title().ends_with(L"[design]"); })) << Title();
    EXPECT_NE(WindowText(GetDlgItem(frame_, kImmediate)).find(L"count=1"), std::wstring::npos)
        << WindowText(GetDlgItem(frame_, kImmediate));

    // The mark is gone: the next run does not stop.
    Send(FRM_SHOWSHEET, 0, SendText(FRM_FINDSHEET, 0, main));
    FocusEditor();
    PressKey(VK_F5);
    PumpFor(1000);
    EXPECT_TRUE(Title().ends_with(L"[design]")) << Title();
    const std::wstring shown = WindowText(GetDlgItem(frame_, kImmediate));
    EXPECT_NE(shown.find(L"count=1", shown.find(L"count=1") + 1), std::wstring::npos) << shown;
    EXPECT_TRUE(boxes_.texts().empty());
}

// A host's thread may end a box by a message it sends; the box can then take the frame's idle message with it.
// The frame still shows what the next edit changes: the caption and the command states.
class FrameAfterSentBoxTest : public FrameHostTest, public testing::WithParamInterface<BoxAnswerer::Press> {};

TEST_P(FrameAfterSentBoxTest, AnEditStillShowsInTheCaptionAndTheCommandStates) {
    constexpr int kEditorHelp = 387;
    constexpr int kUndo = 321;
    constexpr UINT kIsEnabled = 1025; // the toolbar's question
    Send(FRM_SETFEATURES, OVB_FEATURE_EDITBUTTONS, OVB_FEATURE_EDITBUTTONS);
    Send(FRM_SETHELPFILE, 0, reinterpret_cast<LPARAM>(L"Z:\\no such folder\\missing.chm"));
    FocusEditor();
    HWND toolbar = GetDlgItem(frame_, 100);
    ASSERT_EQ(SendMessageW(toolbar, kIsEnabled, kUndo, 0), 0);
    ASSERT_EQ(Title(), L"Macro1 (macro) - Orvalex Basic [design]");

    boxes_.press = GetParam();
    Send(FRM_RUNCOMMAND, 0, kEditorHelp);
    ASSERT_EQ(boxes_.texts(), std::vector<std::wstring>{L"Help file 'missing.chm' not found."});
    Pump();

    FocusEditor();
    PressKey('X');
    EXPECT_TRUE(PumpUntil([&] { return Title() == L"Macro1 * (macro) - Orvalex Basic [design]"; })) << Title();
    EXPECT_TRUE(PumpUntil([&] { return SendMessageW(toolbar, kIsEnabled, kUndo, 0) != 0; }));
}

INSTANTIATE_TEST_SUITE_P(Press, FrameAfterSentBoxTest,
                         testing::Values(BoxAnswerer::Press::SentCommand, BoxAnswerer::Press::SentClose),
                         [](const testing::TestParamInfo<BoxAnswerer::Press>& info) {
                             return info.param == BoxAnswerer::Press::SentCommand ? "SentCommand" : "SentClose";
                         });

} // namespace
