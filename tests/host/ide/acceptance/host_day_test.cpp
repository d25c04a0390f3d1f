// A host's day with the IDE, told only through what a host has: the exports, the frame's messages, its sink and
// callbacks, and keys typed into its windows. It opens frames, hands them module text and files, edits, runs to a
// break point, steps, evaluates, saves in each encoding, closes through its close query, and sends messages with
// arguments that are wrong.
#include "host/ide/debugger/host_objects.h"

#include "base/com_ptr.h"
#include "host/support/recording_callback.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"
#include "ovb/interfaces.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>
#include <string>
#include <vector>

namespace {

using debugger_host::Pump;
using debugger_host::PumpUntil;
using debugger_host::ShownDialog;
using debugger_host::TestDispatch;
using debugger_host::WindowText;

constexpr int kImmediate = 102;
constexpr int kStack = 104;
constexpr int kEditor = 106;
constexpr int kSheetTabs = 108;

const wchar_t* const kCounting = L"Sub Main\r\n\tx = 1\r\n\tx = x + 1\r\n\tDebug.Print \"x=\" & x\r\nEnd Sub\r\n";

std::vector<unsigned short> notified;
void CALLBACK RecordNotify(HWND, unsigned short code) { notified.push_back(code); }

// The texts of a dialog's items, each followed by "|".
std::wstring DialogTexts(HWND dialog) {
    std::wstring texts;
    EnumChildWindows(
        dialog,
        [](HWND item, LPARAM result) -> BOOL {
            wchar_t itemText[512] = {};
            GetWindowTextW(item, itemText, 512);
            *reinterpret_cast<std::wstring*>(result) += std::wstring(itemText) + L"|";
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

int boxesAnswered = 0;
std::wstring lastBox; // the texts of the last dialog answered
// Answers the first dialog of this thread that is up, so that nothing waits for a person.
void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR, DWORD) {
    HWND box = ShownDialog();
    if (!box) return;
    ++boxesAnswered;
    lastBox = DialogTexts(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

std::wstring TempFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
}

std::string FileBytes(const std::wstring& path) {
    std::ifstream in(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

VARIANT Integer(long value) {
    VARIANT result{};
    result.vt = VT_I4;
    result.lVal = value;
    return result;
}

// One frame as QE_CreateOverlappedWindow opens it, shown, with a sink of the host's own that answers every member
// with an empty value unless the test says otherwise.
class HostDayTest : public testing::Test, protected debugger_host::FrameMessages {
protected:
    HostDayTest() {
        OleInitialize(nullptr);
        notified.clear();
        boxesAnswered = 0;
        timer_ = SetTimer(nullptr, 0, 200, AnswerDialog);
        // The mouse rests outside the frames, whatever a test before left it doing.
        SetCursorPos(1200, 1000);
        Pump(100);
        frame_ = open(20, 20);
    }
    ~HostDayTest() override {
        for (HWND frame : frames_)
            if (IsWindow(frame)) {
                SendMessageW(frame, FRM_CLOSECONTROL, 2, 0);
                DestroyWindow(frame);
            }
        Pump(300);
        for (TestDispatch* sink : sinks_) sink->Release();
        KillTimer(nullptr, timer_);
        OleUninitialize();
    }
    void SetUp() override { ASSERT_NE(frame_, nullptr); }

    HWND open(int x, int y) {
        HWND frame = QE_CreateOverlappedWindow(x, y, 800, 600);
        if (!frame) return nullptr;
        frames_.push_back(frame);
        ShowWindow(frame, SW_SHOWNORMAL);
        SetForegroundWindow(frame); // as a person's click would make it the active window
        Pump(500);
        return frame;
    }
    TestDispatch* sinkFor(HWND frame) {
        auto* sink = new TestDispatch;
        sink->answer = [this](DISPID member, const DISPPARAMS&) { return answerOf(member); };
        sinks_.push_back(sink);
        SendMessageW(frame, FRM_SETSINK, 0, reinterpret_cast<LPARAM>(sink));
        return sink;
    }
    VARIANT answerOf(DISPID member) const {
        const auto found = answers_.find(member);
        return found == answers_.end() ? VARIANT{} : found->second;
    }

    ComPtr<_CodeUnit> unit(HWND frame = nullptr) const {
        return ComPtr<_CodeUnit>::adopt(
            reinterpret_cast<_CodeUnit*>(SendMessageW(frame ? frame : frame_, FRM_GETCODEUNIT, 0, 0)));
    }
    HWND child(int id, HWND frame = nullptr) const { return GetDlgItem(frame ? frame : frame_, id); }
    // The title bar's text: WM_GETTEXT of a frame without the caption-base feature answers with the module text.
    std::wstring caption(HWND frame = nullptr) const {
        wchar_t title[512] = {};
        InternalGetWindowText(frame ? frame : frame_, title, 512);
        return title;
    }

    // Keys typed into the focused code editor, as the keyboard delivers them.
    void type(const std::wstring& keys) const {
        HWND editor = child(kEditor);
        SetFocus(editor);
        for (wchar_t key : keys) {
            const UINT virtualKey = key == L'\r' ? VK_RETURN : LOBYTE(VkKeyScanW(key));
            // The pump's TranslateMessage makes the character, as it does for a key of the keyboard.
            const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
            PostMessageW(editor, WM_KEYDOWN, virtualKey, 1 | scan);
            PostMessageW(editor, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001) | scan);
            Pump(200);
        }
    }
    // A line typed into the Immediate pane and entered.
    void immediateLine(const wchar_t* line, HWND frame = nullptr) const {
        HWND pane = child(kImmediate, frame);
        const LRESULT end = GetWindowTextLengthW(pane);
        SendMessageW(pane, EM_SETSEL, end, end);
        SendMessageW(pane, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(line));
        SendMessageW(pane, WM_KEYDOWN, VK_RETURN, 0);
    }
    // Puts a break mark on an editor line (1-based), as a click on the margin would.
    void breakAt(long line) const {
        SAFEARRAY* lines = SafeArrayCreateVector(VT_I4, 0, 1);
        LONG index = 0;
        SafeArrayPutElement(lines, &index, &line);
        VARIANT given{};
        given.vt = VT_ARRAY | VT_I4;
        given.parray = lines;
        EXPECT_EQ(send(FRM_SETBREAKS, 0, reinterpret_cast<LPARAM>(&given)), 0);
        VariantClear(&given);
    }
    // Runs the current sheet to its break point: "run" returns with the module stopped.
    void runToBreak(HWND frame = nullptr) const {
        frame = frame ? frame : frame_;
        SendMessageW(frame, FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
        EXPECT_TRUE(PumpUntil([&] { return SendMessageW(frame, FRM_ISPAUSED, 0, 0) != 0; }));
        Pump(300);
    }

    std::vector<HWND> frames_;
    std::vector<TestDispatch*> sinks_;
    std::map<DISPID, VARIANT> answers_;
    UINT_PTR timer_ = 0;
};

TEST_F(HostDayTest, OpensAsTheExportPromises) {
    wchar_t name[64] = {};
    GetClassNameW(frame_, name, 64);
    EXPECT_STREQ(name, L"OrvalexBasicEditor.9");
    const DWORD style = static_cast<DWORD>(GetWindowLongW(frame_, GWL_STYLE));
    EXPECT_EQ(style & 0xFFFF, 0x4003u); // toolbar, status bar, embedded; not a debugging host
    EXPECT_EQ(style & 0x00CF0000, 0x00CF0000u);
    EXPECT_NE(style & WS_CLIPCHILDREN, 0u);
    EXPECT_EQ(GetParent(frame_), nullptr);

    EXPECT_EQ(send(FRM_HASNOUNIT), 0);
    EXPECT_TRUE(unit());
    EXPECT_EQ(caption(), L"Macro1 (macro) - Orvalex Basic [design]");
    EXPECT_EQ(text(FRM_GETCAPTION), L"Orvalex Basic");
    EXPECT_EQ(text(FRM_GETSHEETNAME), L"?A1");
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 0); // one sheet only, so none are counted
    EXPECT_EQ(text(FRM_GETEXTNAME), L"App.");
    EXPECT_EQ(text(FRM_GETMACROWORD), L"Macro");
    EXPECT_EQ(text(FRM_GETOBJECTSPEC), L"Object.obm|Object");
    EXPECT_EQ(send(FRM_GETDESIGNMODE), 1);
    EXPECT_EQ(send(FRM_ISRUNNING), 0);
    EXPECT_EQ(send(FRM_ISPAUSED), 0);
    EXPECT_EQ(send(FRM_ISBUSY), 0);
    EXPECT_EQ(send(FRM_GETERRORLIMIT), 1);
    EXPECT_EQ(send(FRM_GETLISTMODE), 0);
    EXPECT_EQ(send(FRM_GETTABWIDTH), 4);
    EXPECT_EQ(send(FRM_GETSMARTEDIT), 1);
    EXPECT_EQ(send(FRM_GETRECENTCOUNT), 4);
    EXPECT_EQ(send(FRM_GETCOLOR, 0), 0xFF0000);
    EXPECT_EQ(send(FRM_GETCOLOR, 11), 0x000080);

    const std::wstring version = text(FRM_GETVERSIONTEXT);
    ASSERT_GE(version.size(), 7u);
    EXPECT_EQ(version.front(), L'v');
    EXPECT_EQ(version.substr(version.size() - 6, 2), L" [");
    EXPECT_EQ(version.back(), L']');
}

TEST_F(HostDayTest, TheModuleTextGoesInAndComesOutEveryWay) {
    EXPECT_EQ(SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting)), 0);
    Pump();
    const std::wstring module(kCounting);
    EXPECT_EQ(caption(), L"Macro1 (macro) - Orvalex Basic [design]"); // the window text stays the caption
    EXPECT_EQ(SendMessageW(frame_, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(module.size()));
    std::wstring got(module.size() + 1, L'\0');
    SendMessageW(frame_, WM_GETTEXT, got.size(), reinterpret_cast<LPARAM>(got.data()));
    EXPECT_EQ(got.c_str(), module);
    EXPECT_EQ(text(FRM_GETEDITORTEXT), module);
    EXPECT_NE(text(FRM_GETSHEETFULLTEXT).find(module), std::wstring::npos);

    // A short buffer gets a cut text with its NUL, and the number of characters copied.
    wchar_t shortBuffer[4] = {L'#', L'#', L'#', L'#'};
    EXPECT_EQ(send(FRM_GETEDITORTEXT, 4, reinterpret_cast<LPARAM>(shortBuffer)), 3);
    EXPECT_EQ(std::wstring(shortBuffer), L"Sub");

    EXPECT_EQ(send(FRM_LINEOFCHAR, 0, 0), 1);
    EXPECT_EQ(send(FRM_LINEOFCHAR, 0, 10), 2); // "Sub Main" and CR LF come first
    EXPECT_EQ(send(EM_GETMODIFY), 0);

    // The selection, as a host that treats the frame as an edit control reads and changes it.
    send(FRM_SETCARETPOS, 0, 10);
    EXPECT_EQ(send(FRM_GETSELSTART), 10);
    EXPECT_EQ(send(FRM_GETSELLENGTH), 0);
    send(FRM_SELECTCHARS, 0, 5);
    EXPECT_EQ(send(FRM_GETSELLENGTH), 5);
    EXPECT_EQ(text(FRM_GETSELTEXT), L"\tx = ");
    EXPECT_EQ(sendText(FRM_REPLACESEL, 0, L"\ty = "), 0);
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT).substr(10, 6), L"\ty = 1");
    EXPECT_NE(send(EM_GETMODIFY), 0);
    EXPECT_NE(send(EM_CANUNDO), 0);
    EXPECT_EQ(caption(), L"Macro1 * (macro) - Orvalex Basic [design]");
    send(EM_SETMODIFY, 0);
    EXPECT_EQ(send(EM_GETMODIFY), 0);

    // A read-only frame refuses edits from the host.
    EXPECT_EQ(send(FRM_SETREADONLY, 0, 1), 0);
    EXPECT_EQ(send(FRM_ISREADONLYMODE), 1);
    EXPECT_EQ(sendText(FRM_REPLACESEL, 0, L"no"), 1);
    EXPECT_EQ(sendText(FRM_SETEDITORTEXT, 0, L"no"), 1);
    send(FRM_SETREADONLY, 0, 0);
    EXPECT_EQ(sendText(FRM_SETEDITORTEXT, 0, L"Sub Main\r\nEnd Sub\r\n"), 0);
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Main\r\nEnd Sub\r\n");

    // EM_GETHANDLE hands a copy in local memory.
    HLOCAL handle = reinterpret_cast<HLOCAL>(send(EM_GETHANDLE));
    ASSERT_NE(handle, nullptr);
    const auto* copy = static_cast<const wchar_t*>(LocalLock(handle));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(std::wstring(copy), L"Sub Main\r\nEnd Sub\r\n");
    LocalUnlock(handle);
}

TEST_F(HostDayTest, TypedKeysEditTheSheetAndCorrectKeywordCase) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n\r\nEnd Sub\r\n"));
    Pump();
    HWND editor = child(kEditor);
    const LRESULT second = SendMessageW(editor, EM_LINEINDEX, 1, 0);
    SendMessageW(editor, EM_SETSEL, second, second);
    type(L"dim y\r");
    Pump();
    const std::wstring now = text(FRM_GETEDITORTEXT);
    EXPECT_NE(now.find(L"Dim y\r\n"), std::wstring::npos) << now;
    EXPECT_NE(send(EM_GETMODIFY), 0);
    EXPECT_EQ(caption(), L"Macro1 * (macro) - Orvalex Basic [design]");
    EXPECT_EQ(SendMessageW(frame_, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(now.size()));

    // The mouse rests on a toolbar button, which holds the capture to see it leave: typing still goes to the editor.
    HWND toolbar = child(100);
    RECT bar{};
    GetWindowRect(toolbar, &bar);
    for (int x = bar.left + 4; x < bar.left + 300 && GetCapture() != toolbar; x += 6) {
        SetCursorPos(x, (bar.top + bar.bottom) / 2);
        Pump(30);
    }
    ASSERT_EQ(GetCapture(), toolbar);
    type(L"z");
    EXPECT_NE(text(FRM_GETEDITORTEXT).find(L"z"), std::wstring::npos) << text(FRM_GETEDITORTEXT);
    SetCursorPos(1200, 1000);
    Pump(100);
}

TEST_F(HostDayTest, RunsToABreakPointStepsEvaluatesAndResumes) {
    TestDispatch* sink = sinkFor(frame_);
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    breakAt(3);
    runToBreak();
    ASSERT_EQ(send(FRM_ISPAUSED), 1);
    EXPECT_EQ(send(FRM_ISRUNNING), 1);
    EXPECT_EQ(send(FRM_ISBUSY), 1);
    EXPECT_EQ(caption(), L"Macro1 (macro) - Orvalex Basic [break]");
    EXPECT_NE(send(FRM_HOSTCOMMAND, OVB_HOST_End, 0), 0); // End is available now
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kStack)).starts_with(L"1: ["); })) << WindowText(child(kStack));
    EXPECT_NE(WindowText(child(kStack)).find(L"#  3]"), std::wstring::npos) << WindowText(child(kStack));
    EXPECT_TRUE(IsWindowVisible(child(kImmediate)));

    immediateLine(L"?x");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"?x\r\n1") != std::wstring::npos; }))
        << WindowText(child(kImmediate));

    // The host's own evaluation: a zero size evaluates and gives the length, a buffer then reads the kept value.
    sendText(FRM_SETEVALNAME, 0, L"x * 10");
    EXPECT_EQ(text(FRM_GETEVALNAME), L"x * 10");
    const LRESULT length = send(FRM_EVALUATE, 0, 0);
    wchar_t value[16] = {};
    EXPECT_EQ(send(FRM_EVALUATE, 16, reinterpret_cast<LPARAM>(value)), length);
    const std::wstring first = value; // the engine's text of the value, e.g. with a type mark
    EXPECT_TRUE(first.starts_with(L"10")) << first;
    if (const char* pause = std::getenv("OVB_DAY_PAUSE_MS")) // time for a screenshot
        PumpUntil([] { return false; }, std::atoi(pause));

    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StepOver);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kStack)).find(L"#  4]") != std::wstring::npos; }))
        << WindowText(child(kStack));
    immediateLine(L"?x");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"?x\r\n2") != std::wstring::npos; }))
        << WindowText(child(kImmediate));
    send(FRM_EVALUATE, 16, reinterpret_cast<LPARAM>(value));
    EXPECT_EQ(std::wstring(value), first); // kept from the last evaluation, though x changed
    send(FRM_EVALUATE, 0, 0);
    send(FRM_EVALUATE, 16, reinterpret_cast<LPARAM>(value));
    EXPECT_TRUE(std::wstring(value).starts_with(L"20")) << value;

    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));
    Pump(300);
    EXPECT_EQ(caption(), L"Macro1 (macro) - Orvalex Basic [design]");
    EXPECT_EQ(send(FRM_HOSTCOMMAND, OVB_HOST_End, 0), 0);
    ASSERT_EQ(sink->callsOf(OVB_SINK_DEBUGPRINT), 1);
    for (const auto& call : sink->calls)
        if (call.member == OVB_SINK_DEBUGPRINT) EXPECT_EQ(call.texts.at(0).substr(0, 3), L"x=2");
    EXPECT_NE(WindowText(child(kImmediate)).find(L"x=2"), std::wstring::npos);
    EXPECT_GT(sink->callsOf(OVB_SINK_NOTIFY), 0);
}

TEST_F(HostDayTest, TheHostDecidesCommandsStatusTextsAndTheClose) {
    TestDispatch* sink = sinkFor(frame_);
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();

    // The host takes Start/Resume: the frame does not run.
    answers_[OVB_SINK_COMMAND] = VARIANT{};
    answers_[OVB_SINK_COMMAND].vt = VT_BOOL;
    answers_[OVB_SINK_COMMAND].boolVal = VARIANT_TRUE;
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    Pump();
    ASSERT_EQ(sink->callsOf(OVB_SINK_COMMAND), 1);
    EXPECT_EQ(sink->calls.back().texts.at(0), std::to_wstring(OVB_HOST_StartResume));
    EXPECT_EQ(sink->callsOf(OVB_SINK_DEBUGPRINT), 0);
    // Commands the frame never runs are not offered either.
    EXPECT_EQ(send(FRM_RUNCOMMAND, 0, OVB_COMMAND_Project), 0);
    EXPECT_EQ(sink->callsOf(OVB_SINK_COMMAND), 1);
    answers_.erase(OVB_SINK_COMMAND);

    // A status text is the host's to show.
    sendText(FRM_STATUSTEXT, 0, L"Ready for the day");
    ASSERT_EQ(sink->callsOf(OVB_SINK_STATUSMESSAGE), 1);
    for (const auto& call : sink->calls)
        if (call.member == OVB_SINK_STATUSMESSAGE) EXPECT_EQ(call.texts.at(0), L"Ready for the day");

    // The close box asks the sink: false keeps the frame as it is, true minimises it; it never closes.
    answers_[OVB_SINK_CLOSEFRAME] = VARIANT{};
    answers_[OVB_SINK_CLOSEFRAME].vt = VT_BOOL;
    answers_[OVB_SINK_CLOSEFRAME].boolVal = VARIANT_FALSE;
    EXPECT_EQ(send(WM_CLOSE), 1);
    Pump();
    EXPECT_EQ(sink->callsOf(OVB_SINK_CLOSEFRAME), 1);
    EXPECT_TRUE(IsWindow(frame_));
    EXPECT_FALSE(IsIconic(frame_));
    answers_[OVB_SINK_CLOSEFRAME].boolVal = VARIANT_TRUE;
    send(FRM_QUERYCLOSE, 0, 1);
    Pump();
    EXPECT_EQ(sink->callsOf(OVB_SINK_CLOSEFRAME), 2);
    EXPECT_TRUE(IsWindow(frame_));
    EXPECT_TRUE(IsIconic(frame_));
}

TEST_F(HostDayTest, TheCloseQueryKeepsOrLetsGoOfEachSheet) {
    TestDispatch* sink = sinkFor(frame_);
    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS | OVB_FEATURE_FILECOMMANDS,
         OVB_FEATURE_SHEETTABS | OVB_FEATURE_FILECOMMANDS);
    Pump();
    EXPECT_TRUE(IsWindowVisible(child(kSheetTabs)));
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_NewCodeModule);
    Pump();
    ASSERT_EQ(send(FRM_GETSHEETCOUNT), 2);
    EXPECT_EQ(send(FRM_GETSHEETNUMBER), 2);
    EXPECT_EQ(text(FRM_GETSHEETNAME), L"?B1");
    EXPECT_EQ(send(FRM_GETMODULEKIND), 1);
    EXPECT_EQ(sendText(FRM_FINDSHEET, 0, L"?b1"), 2);
    EXPECT_EQ(sendText(FRM_FINDSHEET, 0, L"?A1"), 1);
    type(L"x");
    ASSERT_NE(send(EM_GETMODIFY), 0);
    EXPECT_GT(sink->callsOf(OVB_SINK_SHEETEVENT), 0);

    // The sheet message reads the selected sheet once, then the current one again.
    EXPECT_EQ(send(FRM_SELECTSHEET, 0, 1), 1);
    wchar_t chosen[16] = {};
    EXPECT_EQ(send(FRM_GETSHEETNAME, 16, reinterpret_cast<LPARAM>(chosen)), 3);
    EXPECT_STREQ(chosen, L"?A1");
    EXPECT_EQ(text(FRM_GETSHEETNAME), L"?B1");

    // -1 from the host keeps a sheet, so the frame stays; 0 lets them all go without a question.
    answers_[OVB_SINK_CLOSEQUERY] = Integer(-1);
    EXPECT_EQ(send(FRM_QUERYCLOSE, 0, 1), 1);
    Pump();
    EXPECT_TRUE(IsWindow(frame_));
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 2);
    EXPECT_GT(sink->callsOf(OVB_SINK_CLOSEQUERY), 0);
    EXPECT_EQ(sink->callsOf(OVB_SINK_CLOSEFRAME), 0);

    answers_[OVB_SINK_CLOSEQUERY] = Integer(0);
    send(FRM_QUERYCLOSE, 0, 1);
    Pump();
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 1);
    EXPECT_EQ(send(EM_GETMODIFY), 0);
    EXPECT_TRUE(IsWindow(frame_)); // the sink did not let the frame close
    EXPECT_EQ(sink->callsOf(OVB_SINK_CLOSEFRAME), 1);

    // Without a sink the same query closes the frame, with no question for the fresh sheet left.
    send(FRM_CLOSECONTROL, 2);
    answers_.clear();
    send(FRM_QUERYCLOSE, 0, 1);
    Pump();
    EXPECT_FALSE(IsWindow(frame_));
    EXPECT_EQ(boxesAnswered, 0);
}

TEST_F(HostDayTest, SavesInEachEncodingAndOpensTheFilesAgain) {
    const std::wstring module = L"Sub Main\r\n\tDebug.Print \"\u00e9t\u00e9\"\r\nEnd Sub\r\n";
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(module.c_str()));
    Pump();
    const std::wstring whole = text(FRM_GETSHEETFULLTEXT);
    ASSERT_NE(whole.find(module), std::wstring::npos);

    std::string utf8;
    for (wchar_t c : whole) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    std::string utf16;
    for (wchar_t c : whole) {
        utf16 += static_cast<char>(c & 0xFF);
        utf16 += static_cast<char>(c >> 8);
    }
    std::string ansi;
    for (wchar_t c : whole) ansi += static_cast<char>(c); // Latin-1 characters only: the same in code page 1252
    const struct {
        long encoding;
        const wchar_t* feature;
        const wchar_t* file;
        std::string bytes;
    } cases[] = {
        {2, L"$Feature StoreUTF-8 1", L"ovb_day_utf8.bas", "\xEF\xBB\xBF" + utf8},
        {1, L"$Feature StoreUTF-16 1", L"ovb_day_utf16.bas", "\xFF\xFE" + utf16},
        {0, L"$Feature StoreANSI 1", L"ovb_day_ansi.bas", ansi},
    };
    const ComPtr<_CodeUnit> code = unit();
    for (const auto& c : cases) {
        const std::wstring path = TempFile(c.file);
        DeleteFileW(path.c_str());
        EXPECT_NE(CU_AddExtensionW(code.get(), c.feature, nullptr), 0);
        send(EM_SETMODIFY, 1);
        EXPECT_EQ(sendText(FRM_SAVEOPEN, 0, path.c_str()), 0) << c.encoding;
        EXPECT_EQ(FileBytes(path), c.bytes) << c.encoding;
        EXPECT_EQ(send(EM_GETMODIFY), 0) << c.encoding;
    }
    EXPECT_NE(CU_AddExtensionW(code.get(), L"$Feature StoreANSI 1", nullptr), 0);

    // Each file opens again with the same text, whatever its mark; the sheet takes the file's name.
    for (const auto& c : cases) {
        const std::wstring path = TempFile(c.file);
        SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n"));
        send(EM_SETMODIFY, 0);
        EXPECT_EQ(sendText(FRM_SAVEOPEN, 1, path.c_str()), 0) << c.encoding;
        Pump();
        EXPECT_EQ(text(FRM_GETEDITORTEXT), module) << c.encoding;
        EXPECT_EQ(send(EM_GETMODIFY), 0) << c.encoding;
        DeleteFileW(path.c_str());
    }
    EXPECT_EQ(sendText(FRM_SAVEOPEN, 1, TempFile(L"ovb_day_missing.bas").c_str()), 1);
}

TEST_F(HostDayTest, OpensModulesByNameIntoSheets) {
    const std::wstring path = TempFile(L"ovb_day_tools.bas");
    {
        std::ofstream out(path.c_str(), std::ios::binary);
        out << "Sub Main\r\n\tDebug.Print \"tools\"\r\nEnd Sub\r\n";
    }
    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS | OVB_FEATURE_FILECOMMANDS,
         OVB_FEATURE_SHEETTABS | OVB_FEATURE_FILECOMMANDS);
    Pump();
    EXPECT_EQ(sendText(FRM_OPENMODULE, 0, path.c_str()), 0);
    Pump();
    // The fresh untitled sheet is reused.
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 1);
    EXPECT_EQ(_wcsicmp(text(FRM_GETSHEETNAME).c_str(), path.c_str()), 0) << text(FRM_GETSHEETNAME);
    EXPECT_EQ(sendText(FRM_FINDSHEET, 0, path.c_str()), 1);
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Main\r\n\tDebug.Print \"tools\"\r\nEnd Sub\r\n");
    EXPECT_EQ(caption(), L"ovb_day_tools.bas (macro) - Orvalex Basic [design]");
    // Opening it again finds the open sheet.
    EXPECT_EQ(sendText(FRM_OPENMODULE, 0, path.c_str()), 0);
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 1);
    EXPECT_EQ(sendText(FRM_OPENMODULE, 0, L""), 1);
    EXPECT_EQ(sendText(FRM_OPENMODULE, 0, TempFile(L"ovb_day_missing.bas").c_str()), 1);

    // Run from the file's sheet: the print comes to this frame's Immediate pane.
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"tools") != std::wstring::npos; }));
    DeleteFileW(path.c_str());
}

TEST_F(HostDayTest, SeveralFramesKeepToThemselves) {
    HWND second = open(100, 100);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(unit(second).get(), unit().get());
    SendMessageW(frame_, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Sub Main\r\n\tDebug.Print \"first\"\r\nEnd Sub\r\n"));
    SendMessageW(second, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Sub Main\r\n\tDebug.Print \"second\"\r\nEnd Sub\r\n"));
    send(FRM_SETNOTIFYCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordNotify));
    Pump();
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    SendMessageW(second, FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    ASSERT_TRUE(PumpUntil([&] {
        return WindowText(child(kImmediate)).find(L"first") != std::wstring::npos &&
               WindowText(child(kImmediate, second)).find(L"second") != std::wstring::npos;
    }));
    EXPECT_EQ(WindowText(child(kImmediate)).find(L"second"), std::wstring::npos);
    EXPECT_EQ(WindowText(child(kImmediate, second)).find(L"first"), std::wstring::npos);
    EXPECT_FALSE(notified.empty());

    // One paused, the other runs to its end meanwhile.
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    breakAt(2);
    runToBreak();
    ASSERT_EQ(send(FRM_ISPAUSED), 1);
    SendMessageW(second, FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    Pump();
    EXPECT_EQ(SendMessageW(second, FRM_ISRUNNING, 0, 0), 0);
    EXPECT_EQ(caption(second), L"Macro1 (macro) - Orvalex Basic [design]");
    EXPECT_EQ(caption(), L"Macro1 (macro) - Orvalex Basic [break]");
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_End);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));
}

TEST_F(HostDayTest, AFrameDestroyedWhilePausedLetsItsUnitGo) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    breakAt(3);
    runToBreak();
    ASSERT_EQ(send(FRM_ISPAUSED), 1);
    ComPtr<_CodeUnit> code = unit();
    ASSERT_TRUE(code);
    EXPECT_TRUE(CU_Running(code.get()));

    // The unit was busy, so the frame says it could not be closed cleanly, naming itself by its caption.
    DestroyWindow(frame_);
    Pump(500);
    EXPECT_FALSE(IsWindow(frame_));
    EXPECT_EQ(boxesAnswered, 1);
    EXPECT_EQ(lastBox.find(L"Sub Main"), std::wstring::npos) << lastBox;
    EXPECT_NE(lastBox.find(L"Macro1 (macro) - Orvalex Basic [break]"), std::wstring::npos) << lastBox;
    EXPECT_FALSE(CU_Running(code.get()));
    code.reset();

    // Closed by the host while paused: the run is ended first, then the frame goes without a word.
    boxesAnswered = 0;
    HWND other = open(60, 60);
    ASSERT_NE(other, nullptr);
    frame_ = other;
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    breakAt(2);
    runToBreak();
    ASSERT_EQ(send(FRM_ISPAUSED), 1);
    send(WM_CLOSE);
    Pump(500);
    EXPECT_FALSE(IsWindow(other));
    EXPECT_EQ(boxesAnswered, 0) << lastBox;
}

// Messages sent with wrong arguments answer as the frame's message table says, and the host goes on.
TEST_F(HostDayTest, WrongArgumentsAreAnsweredNotFollowed) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n"));
    Pump();
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT expected;
    } cases[] = {
        // text out with no buffer gives the length
        {FRM_GETEDITORTEXT, 50, 0, 19},
        {FRM_GETSHEETNAME, 10, 0, 3},
        {FRM_GETCAPTION, 0, 0, 13},
        {FRM_GETRECENTFILE, 64, 0, 0},
        // indexes out of range
        {FRM_SETCOLOR, 12, 0x123456, 1},
        {FRM_GETCOLOR, 12, 0, 0},
        {FRM_SETTABWIDTH, 0, 9, 1},
        // sheets that are not there (without sheet tabs only the current one counts)
        {FRM_SELECTSHEET, 0, 5, 0},
        {FRM_SELECTSHEET, 0, 0, 1},
        {FRM_SHOWSHEET, 0, 5, 1},
        {FRM_CLOSESHEET, 0, 5, 1},
        {FRM_FINDSHEET, 0, 0, 0},
        // names and files that are empty or missing
        {FRM_OPENMODULE, 0, 0, 1},
        {FRM_SAVEOPEN, 1, 0, 1},
        {FRM_ISMODULE, 0, 0, 1},
        {FRM_ISMODULEACTIVE, 0, 0, 1},
        // sub-indexes and flags out of range
        {FRM_ADDEXTENSION, 2, 0, 1},
        {FRM_PROJECT, 7, 0, 1},
        {FRM_SHOWERROR, 2, 0, 0},
        {FRM_SETEXTENSION, 0, 0, 0},
        {FRM_GETBREAKS, 0, 0, 1},
        {FRM_SETBREAKS, 0, 0, 1},
        // commands that do not exist or are never run
        {FRM_RUNCOMMAND, 0, 250, 0},
        {FRM_RUNCOMMAND, 0, OVB_COMMAND_More, 0},
        {FRM_RUNCOMMAND, 0, 5000, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(send(c.message, c.wParam, c.lParam), c.expected) << c.message << " " << c.wParam << " " << c.lParam;

    // Values that are ignored leave the setting as it was.
    send(FRM_SETLISTMODE, 0, 7);
    EXPECT_EQ(send(FRM_GETLISTMODE), 0);
    EXPECT_EQ(send(FRM_GETTABWIDTH), 4);
    EXPECT_EQ(send(FRM_GETCOLOR, 0), 0xFF0000);
    send(FRM_SETWINDOWCALLBACK, 7, reinterpret_cast<LPARAM>(&RecordNotify));

    // A break list of the wrong type is refused.
    VARIANT wrong{};
    wrong.vt = VT_BSTR;
    wrong.bstrVal = SysAllocString(L"2");
    EXPECT_EQ(send(FRM_GETBREAKS, 0, reinterpret_cast<LPARAM>(&wrong)), 1);
    EXPECT_EQ(send(FRM_SETBREAKS, 0, reinterpret_cast<LPARAM>(&wrong)), 1);
    VariantClear(&wrong);

    // Positions beyond the text are clamped to it.
    send(FRM_SETCARETPOS, 0, 99999);
    EXPECT_EQ(send(FRM_GETSELSTART), 19);
    send(FRM_SELECTCHARS, 0, 99999);
    EXPECT_EQ(send(FRM_GETSELLENGTH), 0);
    EXPECT_EQ(send(FRM_LINEOFCHAR, 0, 99999), 3);

    // Texts in given as null are empty texts.
    EXPECT_EQ(send(FRM_SETCAPTION, 0, 0), 0);
    EXPECT_EQ(text(FRM_GETCAPTION), L"Orvalex Basic"); // the default again
    send(FRM_SETEXTNAME, 0, 0);
    send(FRM_SETHOSTTEXT, 0, 0);
    EXPECT_EQ(text(FRM_GETHOSTTEXT), L"");
    send(FRM_STATUSTEXT, 0, 0);
    send(FRM_SETQUERYTEXT, 0, 0);
    if (auto* answer = reinterpret_cast<IDispatch*>(send(FRM_QUERY, 0, 0))) answer->Release();
    EXPECT_EQ(send(FRM_GETMODULECAPTION, 0, 0), 0);
    EXPECT_TRUE(IsWindow(frame_));
}

TEST_F(HostDayTest, TheThreadsLibInfoNamesAndDecoratesItsFrames) {
    HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
    QE_SetLibInfoW(L"DayHost", icon, icon, icon);
    QE_SetLibInfoW(L"DayHost", icon, icon, icon);
    HWND frame = open(80, 80);
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(SendMessageW(frame, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(frame, WM_GETICON, ICON_SMALL, 0), 0);
    // The frame's icons are its own copies: the host did not set any through the frame.
    EXPECT_EQ(SendMessageW(frame, FRM_GETICONLARGE, 0, 0), 0);
    QE_SetLibInfoW(L"", nullptr, nullptr, nullptr);
    QE_SetLibInfoW(nullptr, nullptr, nullptr, nullptr);
    QE_SetLibInfoW(nullptr, nullptr, nullptr, nullptr); // one more than there were: nothing happens
    SendMessageW(frame, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(frame));
}

} // namespace

namespace {

// A key pressed in a pane, with Shift or Ctrl held down as the keyboard state says.
void PressKey(HWND window, UINT key, bool shift = false, bool ctrl = false) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
    SendMessageW(window, WM_KEYDOWN, key, 1 | scan);
    SendMessageW(window, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001) | scan);
    state[VK_SHIFT] = state[VK_CONTROL] = 0;
    SetKeyboardState(state);
}

std::vector<long> BreakLines(HWND frame) {
    SAFEARRAY* lines = SafeArrayCreateVector(VT_I4, 0, 0);
    VARIANT out{};
    out.vt = VT_ARRAY | VT_I4 | VT_BYREF;
    out.pparray = &lines;
    std::vector<long> result;
    if (SendMessageW(frame, FRM_GETBREAKS, 0, reinterpret_cast<LPARAM>(&out)) == 0) {
        for (LONG i = 0; i < static_cast<LONG>(lines->rgsabound[0].cElements); ++i) {
            long line = 0;
            SafeArrayGetElement(lines, &i, &line);
            result.push_back(line);
        }
    }
    SafeArrayDestroy(lines);
    return result;
}

UINT MenuState(HWND frame, UINT command) {
    SendMessageW(frame, WM_INITMENU, reinterpret_cast<WPARAM>(GetMenu(frame)), 0);
    return GetMenuState(GetMenu(frame), command, MF_BYCOMMAND);
}

TEST_F(HostDayTest, AnEmbeddedFrameLeavesTheDebugKeysToTheEditor) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    HWND editor = child(kEditor);
    SetFocus(editor);
    const LRESULT third = SendMessageW(editor, EM_LINEINDEX, 2, 0);
    SendMessageW(editor, EM_SETSEL, third, third);
    EXPECT_EQ(send(FRM_ISACCELERATOR, VK_F9), 0); // the frame opened embedded
    PressKey(editor, VK_F9);
    Pump();
    EXPECT_TRUE(BreakLines(frame_).empty());
    // The editing keys work in every frame: Ctrl+Z undoes a typed character.
    type(L"q");
    ASSERT_NE(text(FRM_GETEDITORTEXT).find(L"q"), std::wstring::npos);
    PressKey(editor, 'Z', false, true);
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT), kCounting);
}

TEST_F(HostDayTest, ATopLevelFrameRunsAndStepsByItsKeys) {
    send(FRM_SETFRAMEKIND, 0, 2);
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    HWND editor = child(kEditor);
    SetFocus(editor);
    const LRESULT third = SendMessageW(editor, EM_LINEINDEX, 2, 0);
    SendMessageW(editor, EM_SETSEL, third, third);
    PressKey(editor, VK_F9);
    Pump();
    EXPECT_EQ(BreakLines(frame_), std::vector<long>{3});

    EXPECT_NE(MenuState(frame_, OVB_COMMAND_StartResume) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(MenuState(frame_, OVB_COMMAND_End) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));

    PressKey(editor, VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISPAUSED) != 0; }));
    Pump(300);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kStack)).find(L"#  3]") != std::wstring::npos; }))
        << WindowText(child(kStack));
    EXPECT_EQ(MenuState(frame_, OVB_COMMAND_End) & MF_GRAYED, 0u);

    PressKey(editor, VK_F8, true); // Shift+F8: step over
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kStack)).find(L"#  4]") != std::wstring::npos; }))
        << WindowText(child(kStack));

    // The End command through the menu, as a click on it sends it.
    SendMessageW(frame_, WM_COMMAND, OVB_COMMAND_End, 0);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));
    Pump(300);
    EXPECT_EQ(caption(), L"Macro1 (macro) - Orvalex Basic [design]");
    EXPECT_EQ(WindowText(child(kImmediate)).find(L"x=2"), std::wstring::npos); // ended before the print
}

TEST_F(HostDayTest, TheMenuDescriptionGivesHostNumbersKeysAndGlyphs) {
    const std::wstring menus = text(FRM_GETMENUDESCRIPTION);
    ASSERT_FALSE(menus.empty());
    EXPECT_TRUE(menus.starts_with(L"-1,0:")) << menus.substr(0, 40);
    // Start/Resume: host number 6, F5, the thirteenth glyph of the toolbar list.
    EXPECT_NE(menus.find(L"6,116,12:"), std::wstring::npos) << menus;
    // End: host number 8, no key, glyph 14.
    EXPECT_NE(menus.find(L"8,0,14:"), std::wstring::npos) << menus;
    int depth = 0;
    for (wchar_t c : menus) {
        depth += c == L'{' ? 1 : c == L'}' ? -1 : 0;
        EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

} // namespace

namespace {

std::wstring dialogAnswer;
std::vector<BOOL> dialogsAsked; // the open flag of each
BOOL CALLBACK AnswerFileDialog(HWND, BOOL open, wchar_t* buffer, int size) {
    dialogsAsked.push_back(open);
    wcsncpy(buffer, dialogAnswer.c_str(), static_cast<std::size_t>(size) - 1);
    buffer[size - 1] = L'\0';
    return TRUE;
}
std::vector<short> closeQueries;
BOOL CALLBACK LetEverySheetGo(HWND, short sheet, int* answer, void*) {
    closeQueries.push_back(sheet);
    if (sheet < 0) return FALSE; // a sheet event
    *answer = 0;
    return TRUE;
}
std::vector<std::pair<std::wstring, BOOL>> statusTexts;
void CALLBACK RecordStatus(HWND, const wchar_t* text, BOOL beep) { statusTexts.emplace_back(text ? text : L"", beep); }

// A host with callbacks and no sink: it answers the file dialogs, the close queries and shows the status texts.
TEST_F(HostDayTest, ACallbackHostSavesAsAndOpensThroughItsOwnDialogs) {
    dialogsAsked.clear();
    closeQueries.clear();
    statusTexts.clear();
    send(FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS, OVB_FEATURE_FILECOMMANDS);
    send(FRM_SETFILEDIALOGCALLBACK, 0, reinterpret_cast<LPARAM>(&AnswerFileDialog));
    send(FRM_SETCLOSEQUERYCALLBACK, 0, reinterpret_cast<LPARAM>(&LetEverySheetGo));
    send(FRM_SETSTATUSCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordStatus));
    Pump();

    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    send(EM_SETMODIFY, 1);
    const std::wstring saved = TempFile(L"ovb_day_saved.bas");
    DeleteFileW(saved.c_str());
    dialogAnswer = saved;
    EXPECT_NE(send(FRM_RUNCOMMAND, 0, OVB_COMMAND_SaveAs), 0); // Save As
    Pump();
    ASSERT_EQ(dialogsAsked, std::vector<BOOL>{FALSE});
    EXPECT_NE(FileBytes(saved).find("x = x + 1"), std::string::npos);
    EXPECT_EQ(_wcsicmp(text(FRM_GETSHEETNAME).c_str(), saved.c_str()), 0) << text(FRM_GETSHEETNAME);
    EXPECT_EQ(send(EM_GETMODIFY), 0);
    EXPECT_EQ(_wcsicmp(text(FRM_GETRECENTFILE).c_str(), saved.c_str()), 0) << text(FRM_GETRECENTFILE);
    EXPECT_EQ(caption(), L"ovb_day_saved.bas (macro) - Orvalex Basic [design]");

    const std::wstring other = TempFile(L"ovb_day_other.bas");
    {
        std::ofstream out(other.c_str(), std::ios::binary);
        out << "Sub Main\r\n\tDebug.Print \"other\"\r\nEnd Sub\r\n";
    }
    dialogAnswer = other;
    EXPECT_NE(send(FRM_RUNCOMMAND, 0, OVB_COMMAND_Open), 0); // Open
    Pump();
    EXPECT_EQ(dialogsAsked, (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Main\r\n\tDebug.Print \"other\"\r\nEnd Sub\r\n");
    EXPECT_EQ(_wcsicmp(text(FRM_GETRECENTFILE).c_str(), other.c_str()), 0);
    wchar_t second[MAX_PATH] = {};
    send(FRM_GETRECENTFILE + 1, MAX_PATH, reinterpret_cast<LPARAM>(second));
    EXPECT_EQ(_wcsicmp(second, saved.c_str()), 0) << second;
    // The host was asked before the saved sheet gave way.
    EXPECT_NE(std::find(closeQueries.begin(), closeQueries.end(), 1), closeQueries.end());

    // A cancelled dialog changes nothing.
    dialogAnswer.clear();
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_Open);
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Main\r\n\tDebug.Print \"other\"\r\nEnd Sub\r\n");

    send(FRM_STATUSTEXT, 0, reinterpret_cast<LPARAM>(L"Saved the day"));
    ASSERT_FALSE(statusTexts.empty());
    EXPECT_EQ(statusTexts.back().first, L"Saved the day");
    EXPECT_FALSE(statusTexts.back().second);
    DeleteFileW(saved.c_str());
    DeleteFileW(other.c_str());
}

TEST_F(HostDayTest, ARunTimeErrorIsTheHostsFirstAndThenMarksItsLine) {
    TestDispatch* sink = sinkFor(frame_);
    SendMessageW(frame_, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Sub Main\r\n\tx = 1\r\n\tx = x / 0\r\n\tDebug.Print x\r\nEnd Sub\r\n"));
    Pump();
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_GETERRORLINENUM) != 0; }));
    Pump(300);
    bool offered = false;
    for (const auto& call : sink->calls)
        if (call.member == OVB_SINK_COMMAND && call.texts.at(0) == std::to_wstring(OVB_HOST_RUNTIMEERROR))
            offered = true;
    EXPECT_TRUE(offered);
    EXPECT_EQ(text(FRM_GETERRORMODULE), L"?A1");
    EXPECT_EQ(send(FRM_GETERRORLINENUM), 3);
    EXPECT_NE(send(FRM_GETERRORNUMBER), 0);
    EXPECT_FALSE(text(FRM_GETERRORDESC).empty());
    EXPECT_EQ(send(FRM_LINEOFCHAR, 0, send(FRM_GETSELSTART)), 3);            // the caret went to the line
    EXPECT_EQ(WindowText(child(kImmediate)).find(L"1"), std::wstring::npos); // nothing printed
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_End);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));

    // An error the host reports without information, and one it aborted.
    EXPECT_EQ(send(FRM_SHOWERROR, 0, 0), 0);
    Pump(300);
    EXPECT_TRUE(PumpUntil([] { return boxesAnswered > 0; }, 1000));
    EXPECT_NE(lastBox.find(L"Error condition reported, but no error information provided."), std::wstring::npos)
        << lastBox;
    EXCEPINFO aborted{};
    aborted.scode = E_ABORT;
    boxesAnswered = 0;
    EXPECT_EQ(send(FRM_SHOWERROR, 0, reinterpret_cast<LPARAM>(&aborted)), 1);
    Pump(500);
    EXPECT_EQ(boxesAnswered, 0);
}

// A frame of the class made by the host itself, with the feature that the host hands it the code unit.
TEST_F(HostDayTest, AFrameWithoutAUnitAnswersUntilOneIsHanded) {
    HWND frame = CreateWindowExW(0, L"OrvalexBasicEditor.9", L"", WS_OVERLAPPEDWINDOW | OVB_FEATURE_HOSTUNIT | 3, 50,
                                 50, 700, 500, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    frames_.push_back(frame);
    ShowWindow(frame, SW_SHOWNORMAL);
    Pump();
    auto sendTo = [&](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        return SendMessageW(frame, message, wParam, lParam);
    };
    EXPECT_EQ(sendTo(FRM_HASNOUNIT), 1);
    EXPECT_EQ(sendTo(FRM_GETCODEUNIT), 0);
    const auto run = reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n");
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT expected;
    } cases[] = {
        {FRM_RUNTHIS, 0, run, 1},
        {FRM_RUNFILE, 0, reinterpret_cast<LPARAM>(L"x.bas"), 1},
        {FRM_SYNTAXCHECK, 0, 0, 0},
        {FRM_GETMODULE, 0, 0, 0},
        {FRM_SETDESIGNMODE, 0, 1, 1},
        {FRM_ADDEXTENSION, 0, 0, 1},
        {FRM_REMOVEEXTENSION, 0, 0, 0},
        {FRM_PROJECT, 1, run, 1},
        {FRM_SHOWERROR, 0, 0, 0},
        {FRM_CREATEHANDLERS, 0, 0, 0},
        {FRM_ISDEBUGGERATTACHED, 0, 0, 0},
        {FRM_ISBUSY, 0, 0, 0},
        {FRM_FIRE, 0, 1, 0},
        {FRM_GETUNITSETTING, 0, 0, 4},
        {FRM_SETHIDDENCODE, 0, reinterpret_cast<LPARAM>(L"Sub Hidden\r\nEnd Sub\r\n"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(sendTo(c.message, c.wParam, c.lParam), c.expected) << c.message;
    EXPECT_EQ(text(FRM_GETHIDDENCODE, frame), L"Sub Hidden\r\nEnd Sub\r\n");

    _CodeUnit* handed = CU_CreateCodeUnitExW(L"DayHost", nullptr);
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(sendTo(FRM_SETCODEUNIT, 0, reinterpret_cast<LPARAM>(handed)), 0);
    EXPECT_EQ(sendTo(FRM_HASNOUNIT), 0);
    ComPtr<_CodeUnit> held = unit(frame);
    EXPECT_EQ(held.get(), handed);
    // The engine speaks to the callback of the unit's owner: the frame made none for a unit it did not make.
    ComPtr<RecordingCallback> heard = MakeComObject<RecordingCallback>(handed);
    CU_SetCallBack(handed, heard.get());
    SendMessageW(frame, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Sub Main\r\n\tDebug.Print \"handed\"\r\nEnd Sub\r\n"));
    Pump();
    // It reads the module through that callback too, so the host serves the sheet's text.
    heard->modules[text(FRM_GETSHEETNAME, frame)] = text(FRM_GETEDITORTEXT, frame);
    EXPECT_NE(sendTo(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume), 0);
    EXPECT_TRUE(PumpUntil([&] { return heard->output == L"handed\n"; })) << heard->output;
    EXPECT_EQ(sendTo(FRM_ISRUNNING), 0);
    CU_SetCallBack(handed, nullptr);
    heard.reset();
    held.reset();
    sendTo(FRM_CLOSECONTROL, 2);
    DestroyWindow(frame);
    Pump();
    handed->Release();
}

} // namespace

namespace {

std::vector<BOOL> designModesAsked;
BOOL CALLBACK AllowDesignMode(HWND, BOOL designMode) {
    designModesAsked.push_back(designMode);
    return TRUE;
}

TEST_F(HostDayTest, TheCaptionFollowsTheBaseTheSheetAndTheState) {
    designModesAsked.clear();
    notified.clear();
    send(FRM_SETNOTIFYCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordNotify));
    EXPECT_EQ(sendText(FRM_SETCAPTION, 0, L"My App"), 0);
    Pump();
    EXPECT_NE(std::find(notified.begin(), notified.end(), OVB_FRAME_NOTIFY_CAPTION), notified.end());
    EXPECT_EQ(text(FRM_GETCAPTION), L"My App");
    EXPECT_EQ(caption(), L"Macro1 (macro) - My App [design]");
    // Design mode changes only when the host allows it.
    EXPECT_EQ(send(FRM_SETDESIGNMODE, 0, 0), 1);
    EXPECT_EQ(send(FRM_GETDESIGNMODE), 1);
    send(FRM_SETWINDOWCALLBACK, 2, reinterpret_cast<LPARAM>(&AllowDesignMode));
    EXPECT_EQ(send(FRM_SETDESIGNMODE, 0, 0), 0);
    Pump();
    EXPECT_EQ(send(FRM_GETDESIGNMODE), 0);
    EXPECT_EQ(designModesAsked, std::vector<BOOL>{FALSE});
    EXPECT_EQ(caption(), L"Macro1 (macro) - My App");

    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, OVB_FEATURE_SHEETTABS);
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_NewCodeModule);
    Pump();
    send(EM_SETMODIFY, 1);
    Pump();
    EXPECT_EQ(caption(), L"Module1 * (module) - My App");
    EXPECT_EQ(send(FRM_SETDESIGNMODE, 0, 1), 0);
    Pump();
    EXPECT_EQ(caption(), L"Module1 * (module) - My App [design]");
    EXPECT_EQ(send(FRM_SHOWSHEET, 0, 1), 0);
    Pump();
    EXPECT_EQ(caption(), L"Macro1 (macro) - My App [design]");
}

TEST_F(HostDayTest, NewSheetsAreNumberedAndTheNumbersComeBack) {
    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, OVB_FEATURE_SHEETTABS);
    for (int i = 0; i < 2; ++i) send(FRM_RUNCOMMAND, 0, OVB_COMMAND_New);
    Pump();
    ASSERT_EQ(send(FRM_GETSHEETCOUNT), 3);
    EXPECT_EQ(text(FRM_GETSHEETNAME), L"?A3");
    EXPECT_EQ(send(FRM_CLOSESHEET, 0, 0), 0); // the current one, the third
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 2);
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_New);
    EXPECT_EQ(text(FRM_GETSHEETNAME), L"?A3");
    EXPECT_EQ(send(FRM_CLOSESHEET, 0, 2), 0); // the second: its number is not the last given
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_New);
    EXPECT_EQ(text(FRM_GETSHEETNAME), L"?A4");
    // The only sheet is refilled, not closed.
    EXPECT_EQ(send(FRM_CLOSESHEET, 0, 3), 0);
    EXPECT_EQ(send(FRM_CLOSESHEET, 0, 2), 0);
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 1);
    send(FRM_SETEDITORTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n\tx = 1\r\nEnd Sub\r\n"));
    EXPECT_EQ(send(FRM_CLOSESHEET, 0, 1), 0);
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 1);
    EXPECT_EQ(text(FRM_GETEDITORTEXT).find(L"x = 1"), std::wstring::npos);
}

TEST_F(HostDayTest, TurningSheetTabsOffAsksTheHostAboutEverySheet) {
    sinkFor(frame_);
    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, OVB_FEATURE_SHEETTABS);
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_NewCodeModule);
    Pump();
    answers_[OVB_SINK_CLOSEQUERY] = Integer(1);
    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, 0);
    Pump();
    EXPECT_NE(GetWindowLongW(frame_, GWL_STYLE) & OVB_FEATURE_SHEETTABS, 0);
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 2);
    answers_[OVB_SINK_CLOSEQUERY] = Integer(0);
    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, 0);
    Pump();
    EXPECT_EQ(GetWindowLongW(frame_, GWL_STYLE) & OVB_FEATURE_SHEETTABS, 0);
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 0);
    EXPECT_FALSE(IsWindowVisible(child(kSheetTabs)));
}

TEST_F(HostDayTest, TheImmediatePaneAssignsAndTheHostRunsTextAndCommands) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    breakAt(3);
    EXPECT_NE(send(FRM_HOSTCOMMAND, OVB_HOST_StartResume, 1), 0); // run through its host number
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISPAUSED) != 0; }));
    Pump(300);
    immediateLine(L"x = 41");
    Pump(300);
    immediateLine(L"?x + 1");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"?x + 1\r\n42") != std::wstring::npos; }))
        << WindowText(child(kImmediate));
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));
    EXPECT_NE(WindowText(child(kImmediate)).find(L"x=42"), std::wstring::npos) << WindowText(child(kImmediate));

    EXPECT_EQ(sendText(FRM_RUNTHIS, 0, L"Sub Main\r\n\tDebug.Print \"this \" & (6 * 7)\r\nEnd Sub\r\n"), 0);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"this 42") != std::wstring::npos; }));

    const std::wstring path = TempFile(L"ovb day args.bas");
    {
        std::ofstream out(path.c_str(), std::ios::binary);
        out << "Sub Main\r\n\tDebug.Print \"args=\" & Command\r\nEnd Sub\r\n";
    }
    EXPECT_EQ(sendText(FRM_RUNFILE, 0, (L"\"" + path + L"\" one two").c_str()), 0);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"args=one two") != std::wstring::npos; }))
        << WindowText(child(kImmediate));
    DeleteFileW(path.c_str());
    EXPECT_EQ(send(FRM_SYNTAXCHECK), 1);
    // The module is checked and unloaded again: the host may edit at once.
    EXPECT_EQ(send(FRM_SETEDITORTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n\tx = (1\r\nEnd Sub\r\n")), 0);
    EXPECT_EQ(send(FRM_SYNTAXCHECK), 0);
}

LRESULT CALLBACK PlainHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window, message, wParam, lParam);
}

// A frame as a child of the host's own window: its window text is its caption base.
TEST_F(HostDayTest, AChildFrameKeepsItsCaptionAsItsText) {
    WNDCLASSW host{};
    host.lpfnWndProc = PlainHost;
    host.hInstance = GetModuleHandleW(nullptr);
    host.lpszClassName = L"OvbDayHostWindow";
    RegisterClassW(&host);
    HWND parent = CreateWindowExW(0, L"OvbDayHostWindow", L"Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 820, 620,
                                  nullptr, nullptr, host.hInstance, nullptr);
    ASSERT_NE(parent, nullptr);
    HWND frame = CreateWindowExW(0, L"OrvalexBasicEditor.9", L"Host caption", WS_CHILD | WS_VISIBLE | 3, 0, 0, 800, 580,
                                 parent, nullptr, nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    Pump();
    EXPECT_EQ(GetMenu(parent), nullptr);
    EXPECT_EQ(text(FRM_GETCAPTION, frame), L"Host caption");
    EXPECT_EQ(WindowText(frame), L"Macro1 (macro) - Host caption [design]");
    EXPECT_EQ(SendMessageW(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Other")), 1);
    Pump();
    EXPECT_EQ(text(FRM_GETCAPTION, frame), L"Other");
    EXPECT_EQ(WindowText(frame), L"Macro1 (macro) - Other [design]");
    EXPECT_NE(text(FRM_GETEDITORTEXT, frame).find(L"Sub Main"), std::wstring::npos);
    EXPECT_EQ(SendMessageW(frame, FRM_SETEXTENSION, 0, reinterpret_cast<LPARAM>(frame)), 1); // refused in a child

    SendMessageW(frame, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Other")); // nothing changes
    SendMessageW(frame, FRM_SETEDITORTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Sub Main\r\n\tDebug.Print \"child\"\r\nEnd Sub\r\n"));
    SendMessageW(frame, FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    EXPECT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate, frame)).find(L"child") != std::wstring::npos; }));
    DestroyWindow(parent);
    Pump();
    EXPECT_FALSE(IsWindow(frame));
    UnregisterClassW(L"OvbDayHostWindow", host.hInstance);
}

} // namespace

namespace {

HWND breaksFrame = nullptr;
int beginsSeen = 0;
LRESULT setBreaksAnswer = -1;
// At the start of a module the host hands the frame the break points it keeps for it.
void CALLBACK BreakAtModuleBegin(HWND, unsigned short code) {
    notified.push_back(code);
    if (code != 9) return; // MacroBegin
    ++beginsSeen;
    SAFEARRAY* lines = SafeArrayCreateVector(VT_VARIANT, 0, 1);
    LONG index = 0;
    VARIANT line = Integer(4);
    SafeArrayPutElement(lines, &index, &line);
    VARIANT given{};
    given.vt = VT_ARRAY | VT_VARIANT;
    given.parray = lines;
    setBreaksAnswer = SendMessageW(breaksFrame, FRM_SETBREAKS, 0, reinterpret_cast<LPARAM>(&given));
    VariantClear(&given);
}

TEST_F(HostDayTest, TheHostSetsBreakPointsWhenTheModuleBegins) {
    breaksFrame = frame_;
    beginsSeen = 0;
    send(FRM_SETNOTIFYCALLBACK, 0, reinterpret_cast<LPARAM>(&BreakAtModuleBegin));
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    breakAt(3); // replaced by the host's list when the module begins
    runToBreak();
    ASSERT_EQ(send(FRM_ISPAUSED), 1);
    EXPECT_EQ(beginsSeen, 1);
    EXPECT_EQ(setBreaksAnswer, 0);
    EXPECT_NE(WindowText(child(kStack)).find(L"#  4]"), std::wstring::npos) << WindowText(child(kStack));
    EXPECT_EQ(BreakLines(frame_), std::vector<long>{4});

    // A watch on the selected word, read at every stop.
    HWND editor = child(kEditor);
    const LRESULT second = SendMessageW(editor, EM_LINEINDEX, 1, 0);
    SendMessageW(editor, EM_SETSEL, second + 1, second + 2); // the "x" of "x = 1"
    SetFocus(editor);
    Pump();
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_WatchExpression);
    HWND watch = child(103);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(watch).find(L"x") != std::wstring::npos; }));
    ASSERT_TRUE(PumpUntil([&] { return WindowText(watch).find(L"2") != std::wstring::npos; })) << WindowText(watch);
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_End);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));
    breaksFrame = nullptr;
}

TEST_F(HostDayTest, TheFrameHoldsTheSinkUntilItIsCleared) {
    auto* sink = new TestDispatch;
    sink->answer = [](DISPID, const DISPPARAMS&) { return VARIANT{}; };
    EXPECT_EQ(send(FRM_SETSINK, 0, reinterpret_cast<LPARAM>(sink)), 0);
    EXPECT_EQ(sink->references(), 2u);
    auto* other = new TestDispatch;
    send(FRM_SETSINK, 0, reinterpret_cast<LPARAM>(other));
    EXPECT_EQ(sink->references(), 1u); // the old sink is let go
    EXPECT_EQ(other->references(), 2u);
    send(FRM_CLOSECONTROL, 2);
    EXPECT_EQ(other->references(), 1u);
    sink->Release();
    other->Release();
}

TEST_F(HostDayTest, TheFrameTakesItsTextFromAHandleAndDroppedFiles) {
    const wchar_t module[] = L"Sub Main\r\n\tDebug.Print \"handle\"\r\nEnd Sub\r\n";
    HLOCAL handle = LocalAlloc(LMEM_MOVEABLE, sizeof(module));
    memcpy(LocalLock(handle), module, sizeof(module));
    LocalUnlock(handle);
    send(EM_SETHANDLE, reinterpret_cast<WPARAM>(handle));
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT), module);

    const std::wstring path = TempFile(L"ovb_day_dropped.bas");
    {
        std::ofstream out(path.c_str(), std::ios::binary);
        out << "Sub Main\r\n\tDebug.Print \"dropped\"\r\nEnd Sub\r\n";
    }
    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS | OVB_FEATURE_FILECOMMANDS,
         OVB_FEATURE_SHEETTABS | OVB_FEATURE_FILECOMMANDS);
    Pump();
    const std::size_t bytes = sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t);
    HGLOBAL drop = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto* files = static_cast<DROPFILES*>(GlobalLock(drop));
    files->pFiles = sizeof(DROPFILES);
    files->fWide = TRUE;
    memcpy(reinterpret_cast<BYTE*>(files) + sizeof(DROPFILES), path.c_str(), path.size() * sizeof(wchar_t));
    GlobalUnlock(drop);
    send(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
    Pump();
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 2);
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Main\r\n\tDebug.Print \"dropped\"\r\nEnd Sub\r\n");
    EXPECT_EQ(_wcsicmp(text(FRM_GETSHEETNAME).c_str(), path.c_str()), 0) << text(FRM_GETSHEETNAME);
    DeleteFileW(path.c_str());
}

} // namespace

namespace {

TEST_F(HostDayTest, HostNumbersAnswerForTheirCommands) {
    const struct {
        unsigned hostNumber;
        LRESULT checked;
    } checks[] = {
        {OVB_HOST_ToggleToolbar, 1},    {OVB_HOST_ToggleStatusBar, 1}, {OVB_HOST_ToggleSplit, 0},
        {OVB_HOST_TabWidth4, 1},        {OVB_HOST_TabWidth1, 0},       {OVB_HOST_TabAsSpaces, 0},
        {OVB_HOST_ToggleDesignMode, 1},
    };
    for (const auto& c : checks)
        EXPECT_EQ(send(FRM_GETCOMMANDCHECKED, c.hostNumber) != 0, c.checked != 0) << c.hostNumber;
    send(FRM_SETFEATURES, OVB_FEATURE_TOOLBAR, 0);
    send(FRM_SETTABWIDTH, 0, 2);
    Pump();
    EXPECT_EQ(send(FRM_GETCOMMANDCHECKED, OVB_HOST_ToggleToolbar), 0);
    EXPECT_FALSE(IsWindowVisible(child(100)));
    EXPECT_EQ(send(FRM_GETCOMMANDCHECKED, OVB_HOST_TabWidth2), 1);
    EXPECT_EQ(send(FRM_GETCOMMANDCHECKED, OVB_HOST_TabWidth4), 0);

    // Without the run flag a host number tells whether its command is available.
    EXPECT_NE(send(FRM_HOSTCOMMAND, OVB_HOST_StartResume, 0), 0);
    EXPECT_EQ(send(FRM_HOSTCOMMAND, OVB_HOST_End, 0), 0);
    EXPECT_NE(send(FRM_HOSTCOMMAND, OVB_HOST_BRINGTOFRONT, 0), 0); // bring to front: always available

    // Which keys the frame claims: the editing keys always, the debugging keys of an embedded frame never.
    EXPECT_NE(send(FRM_ISACCELERATOR, 0x200 | 'Z'), 0);
    EXPECT_EQ(send(FRM_ISACCELERATOR, VK_F5), 0);
    send(FRM_SETFRAMEKIND, 0, 2);
    EXPECT_EQ(send(FRM_ISACCELERATOR, VK_F5), 0); // asking makes the frame embedded again

    // A module's caption: the untitled name's, a path's file name.
    wchar_t buffer[4096] = L"?A1";
    EXPECT_EQ(send(FRM_GETMODULECAPTION, 4096, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_STREQ(buffer, L"Macro1");
    wcscpy(buffer, L"C:\\work\\tools.bas");
    send(FRM_GETMODULECAPTION, 4096, reinterpret_cast<LPARAM>(buffer));
    EXPECT_STREQ(buffer, L"tools.bas");

    // The combo lists and the module-properties button come with list mode 2.
    send(FRM_SETLISTMODE, 0, 2);
    Pump();
    EXPECT_EQ(send(FRM_GETLISTMODE), 2);
    EXPECT_TRUE(IsWindowVisible(child(109)));
    EXPECT_TRUE(IsWindowVisible(child(110)));
    EXPECT_EQ(send(FRM_GETCOMMANDCHECKED, 0xFFFF), send(FRM_GETCOMMANDCHECKED, 0)); // unknown numbers use id 0

    HMENU popup = reinterpret_cast<HMENU>(send(FRM_LOADPOPUPMENU));
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(GetMenuItemCount(popup), 0);
    DestroyMenu(popup);
    EXPECT_NE(send(FRM_LOADACCELERATORS), 0);
}

} // namespace

namespace {

// Null pointers and numbers out of range where a host might slip: each is answered, and the frame lives on.
TEST_F(HostDayTest, NullPointersAndStrayNumbersDoNotBringTheHostDown) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } strays[] = {
        {FRM_CREATEHANDLERS, 0, 0},
        {FRM_CREATEHANDLER, 0, 0},
        {FRM_SHOWERROR, 1, 0},
        {FRM_SWAPCALLBACKS, 0, 0},
        {FRM_GETCOMMANDCAPTION, 6, 0},
        {FRM_GETCOMMANDDESCRIPTION, 6, 0},
        {FRM_GETCOMMANDTEXT, 361, 0},
        {FRM_GETCOMMANDCAPTION, 0xFFFF, 0},
        {FRM_GETCOMMANDTEXT, 0xFFFF, 0},
        {FRM_SETICONLARGE, 0, 0x1234},
        {FRM_SETICONSMALL, 0, 0x1234},
        {FRM_SETICONSMALL2, 0, 0x1234},
        {FRM_SETEDITORFONT, 0, 0},
        {FRM_UPDATEMENU, 0, 0},
        {FRM_PRUNEMENU, 0, 0},
        {FRM_CLICKAT, 0xFFFF, 0xFFFF},
        {FRM_BEGINSPLITDRAG, 5, 0},
        {FRM_SELECTSHEET, 0, -1},
        {FRM_SHOWSHEET, 0, -1},
        {FRM_CLOSESHEET, 0, -1},
        {FRM_SETCOLOR, static_cast<WPARAM>(-1), 0},
        {FRM_GETCOLOR, static_cast<WPARAM>(-1), 0},
        {FRM_EDITEVENT, 0, 0},
        {FRM_EDITEVENT, 1, 0},
        {FRM_DEBUGGERTEXT, static_cast<WPARAM>(-3), 0},
        {FRM_REMOTEATTACH, 0, 0}, // detaching what is not attached
        {FRM_PROJECT, 3, 0},
        {FRM_PROJECT, 2, 0},
        {FRM_SETEVALVALUE, 0, 0},
        {FRM_SETOBJECTSPEC, 0, 0},
        {FRM_SETBLOCKEDKEYWORDS, 0, 0},
        {FRM_SETHIDDENCODE, 3, 0},
        {FRM_GETMODULE, 1, 0},
        {FRM_LOADMODULE, 0, 0},
        {FRM_UNLOADMODULE, 0, 0},
        {FRM_SETVBNAME, 0, 0},
        {FRM_GETVBNAME, 0, 0},
        {FRM_SETINSTANCING, 0, 99},
        {FRM_SETSHEETTEXT, 2, 0},
        {FRM_GETSHEETFULLTEXT, 0, 0},
        {FRM_FIRE, 0, -1},
        {FRM_SPECIAL11, 0, 0},
        {FRM_STATUSTEXT, 99999, 0},
        {FRM_MESSAGEBOX, 0, 99999},
        {FRM_ADDRECENTFILE, 0, 0},
        {FRM_SETOPENFOLDER, 0, 0},
        {FRM_SETHELPFILE, 0, 0},
        {FRM_SETSPLIT, 0, -50},
        {FRM_SETMARGIN, 0, -5},
        {FRM_SETFRAMEKIND, 0, 9},
        {FRM_SETFEATURES, 0xFFFFFFFF, 0},
        {FRM_SETFEATURES, 0xFFFFFFFF, 0xFFFF},
        {FRM_SETFEATURES, 0xFFFFFFFF, 0x4003},
        {EM_SETHANDLE, 0, 0},
        {EM_GETLINE, 0, 0},
        {WM_GETTEXT, 0, 0},
        {WM_GETTEXT, 5, 0},
        {WM_SETTEXT, 0, 0},
    };
    for (const auto& c : strays) {
        const LRESULT answer = SendMessageW(frame_, c.message, c.wParam, c.lParam);
        // The fire-control object is the host's to release.
        if (c.message == FRM_FIRE && answer) reinterpret_cast<IDispatch*>(answer)->Release();
        Pump(200);
        ASSERT_TRUE(IsWindow(frame_)) << c.message;
    }
    // The frame still works afterwards.
    SendMessageW(frame_, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Sub Main\r\n\tDebug.Print \"still\"\r\nEnd Sub\r\n"));
    Pump();
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    EXPECT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"still") != std::wstring::npos; }));

    // Without its code unit the frame answers as it must and closes cleanly.
    EXPECT_EQ(send(FRM_SETCODEUNIT, 0, 0), 0);
    EXPECT_EQ(send(FRM_HASNOUNIT), 1);
    EXPECT_EQ(sendText(FRM_RUNTHIS, 0, L"Sub Main\r\nEnd Sub\r\n"), 1);
    EXPECT_EQ(send(FRM_SYNTAXCHECK), 0);
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    Pump();
    send(WM_CLOSE);
    Pump();
    EXPECT_FALSE(IsWindow(frame_));
}

} // namespace

namespace {

HWND doomedFrame = nullptr;
int printsSeen = 0;
void CALLBACK DestroyOnThirdPrint(HWND frame, const wchar_t*) {
    if (++printsSeen == 3 && frame == doomedFrame) DestroyWindow(frame);
}
HWND pausedFrame = nullptr;
void CALLBACK PauseFromTimer(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    SendMessageW(pausedFrame, FRM_SETPAUSED, 0, 1);
}

// The host destroys the frame from inside a callback while the script runs in the frame's own window procedure.
TEST_F(HostDayTest, AFrameDestroyedByItsHostInTheMiddleOfARun) {
    doomedFrame = frame_;
    printsSeen = 0;
    send(FRM_SETDEBUGPRINTCALLBACK, 0, reinterpret_cast<LPARAM>(&DestroyOnThirdPrint));
    SendMessageW(frame_, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(
                     L"Sub Main\r\n\tDo\r\n\t\tDebug.Print \"on\"\r\n\t\tDoEvents\r\n\tLoop\r\nEnd Sub\r\n"));
    Pump();
    ComPtr<_CodeUnit> code = unit();
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    Pump(500);
    EXPECT_FALSE(IsWindow(frame_));
    EXPECT_GE(printsSeen, 3);
    EXPECT_FALSE(CU_Running(code.get()));
    doomedFrame = nullptr;
}

TEST_F(HostDayTest, TheHostPausesARunAndEndsIt) {
    pausedFrame = frame_;
    SendMessageW(frame_, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Sub Main\r\n\tDo\r\n\t\tDoEvents\r\n\tLoop\r\nEnd Sub\r\n"));
    Pump();
    SetTimer(nullptr, 0, 300, PauseFromTimer);
    const UINT_PTR guard = SetTimer(nullptr, 0, 8000, [](HWND, UINT, UINT_PTR t, DWORD) {
        KillTimer(nullptr, t);
        SendMessageW(pausedFrame, FRM_SETRUNNING, 0, 0);
    });
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume); // returns once paused
    KillTimer(nullptr, guard);
    EXPECT_EQ(send(FRM_ISPAUSED), 1);
    EXPECT_EQ(send(FRM_ISRUNNING), 1);
    Pump(300);
    EXPECT_EQ(caption(), L"Macro1 (macro) - Orvalex Basic [break]");
    EXPECT_EQ(send(FRM_SETRUNNING, 0, 0), 0);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));
    Pump(300);
    EXPECT_EQ(caption(), L"Macro1 (macro) - Orvalex Basic [design]");
    pausedFrame = nullptr;
}

} // namespace

namespace {

TEST_F(HostDayTest, RecentFilesOpenOrLeaveTheList) {
    const std::wstring present = TempFile(L"ovb_day_recent.bas");
    {
        std::ofstream out(present.c_str(), std::ios::binary);
        out << "Sub Main\r\n\tDebug.Print \"recent\"\r\nEnd Sub\r\n";
    }
    const std::wstring missing = TempFile(L"ovb_day_gone.bas");
    DeleteFileW(missing.c_str());
    send(FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS | OVB_FEATURE_SHEETTABS,
         OVB_FEATURE_FILECOMMANDS | OVB_FEATURE_SHEETTABS);
    notified.clear();
    send(FRM_SETNOTIFYCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordNotify));
    sendText(FRM_ADDRECENTFILE, 0, present.c_str());
    sendText(FRM_ADDRECENTFILE, 0, missing.c_str());
    Pump();
    EXPECT_NE(std::find(notified.begin(), notified.end(), OVB_FRAME_NOTIFY_RECENTFILES), notified.end());
    EXPECT_EQ(text(FRM_GETRECENTFILE), missing);

    // The missing one cannot be opened and leaves the list (the frame says so in a box, answered here).
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_Recent1);
    Pump(500);
    EXPECT_EQ(text(FRM_GETRECENTFILE), present);
    EXPECT_EQ(boxesAnswered, 1) << lastBox;
    EXPECT_NE(lastBox.find(L"Can't open macro/module file."), std::wstring::npos) << lastBox;
    // The present one opens and stays first.
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_Recent1);
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Main\r\n\tDebug.Print \"recent\"\r\nEnd Sub\r\n");
    EXPECT_EQ(text(FRM_GETRECENTFILE), present);

    // A second sheet may not be written under the name of the open one.
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_New);
    Pump();
    ASSERT_EQ(send(FRM_GETSHEETCOUNT), 2);
    EXPECT_EQ(sendText(FRM_SAVEOPEN, 0, present.c_str()), 1);
    EXPECT_EQ(FileBytes(present), "Sub Main\r\n\tDebug.Print \"recent\"\r\nEnd Sub\r\n");
    DeleteFileW(present.c_str());
}

} // namespace

namespace {

const wchar_t* const kNested = L"Sub Main\r\n\tDim a\r\n\ta = 7\r\n\tInner\r\nEnd Sub\r\n"
                               L"Sub Inner\r\n\tDim b\r\n\tb = 3\r\n\tDebug.Print b\r\nEnd Sub\r\n";

TEST_F(HostDayTest, TheStackPaneListsTheCallsAndChoosesTheLevelToEvaluate) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kNested));
    Pump();
    breakAt(9);
    runToBreak();
    ASSERT_EQ(send(FRM_ISPAUSED), 1);
    HWND stack = child(kStack);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(stack).find(L"2: [") != std::wstring::npos; })) << WindowText(stack);
    const std::wstring calls = WindowText(stack);
    EXPECT_TRUE(calls.starts_with(L"1: [Macro1#  4] ")) << calls;
    EXPECT_NE(calls.find(L"\r\n2: [Macro1#  9] "), std::wstring::npos) << calls;

    immediateLine(L"?b");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"?b\r\n3") != std::wstring::npos; }))
        << WindowText(child(kImmediate));

    // A click on the outer call shows its line and evaluates there.
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_Stack); // the Stack pane on top
    Pump();
    SendMessageW(stack, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageW(stack, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    Pump();
    immediateLine(L"?a");
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"?a\r\n7") != std::wstring::npos; }))
        << WindowText(child(kImmediate));

    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_End);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));
}

} // namespace

namespace {

// The host's extension object: its members are the script's, and it takes over five of the frame's callbacks.
TEST_F(HostDayTest, TheHostExtensionServesTheScriptAndTheCallbacks) {
    TestDispatch* sink = sinkFor(frame_);
    auto* extension = new TestDispatch;
    extension->names = {{L"_Notify", 1}, {L"Greet", 2}, {L"CallBackHelp", 3}};
    extension->answer = [](DISPID member, const DISPPARAMS&) {
        VARIANT value{};
        if (member == 3) {
            value.vt = VT_BOOL;
            value.boolVal = VARIANT_TRUE;
        }
        return value;
    };
    EXPECT_EQ(send(FRM_SETEXTENSION, 0, reinterpret_cast<LPARAM>(extension)), 0);
    EXPECT_EQ(sink->references(), 1u); // the sink was let go
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n\tGreet \"day\"\r\nEnd Sub\r\n"));
    Pump();
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    ASSERT_TRUE(PumpUntil([&] { return extension->callsOf(2) == 1; })) << extension->calls.size();
    for (const auto& call : extension->calls)
        if (call.member == 2) EXPECT_EQ(call.texts, std::vector<std::wstring>{L"day"});
    Pump(300);
    EXPECT_GT(extension->callsOf(1), 0); // the engine's notifications
    EXPECT_EQ(sink->callsOf(OVB_SINK_NOTIFY), 0);
    EXPECT_TRUE(CallBack_Help(frame_, L"Greet"));
    EXPECT_EQ(extension->callsOf(3), 1);
    send(FRM_CLOSECONTROL, 2);
    extension->Release();
}

} // namespace

namespace {

VARIANT Text(const wchar_t* text) {
    VARIANT value{};
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    return value;
}

// A host that keeps its modules itself: it serves and stores their text and names their captions.
TEST_F(HostDayTest, AHostKeepsItsOwnModules) {
    auto* sink = new TestDispatch;
    sinks_.push_back(sink);
    std::wstring stored;
    sink->answer = [&](DISPID member, const DISPPARAMS& arguments) {
        VARIANT value{};
        switch (member) {
        case OVB_SINK_READMODULE: return Text(L"Sub Main\r\n\tDebug.Print \"kept\"\r\nEnd Sub\r\n");
        case OVB_SINK_MODULECAPTION:
            if (arguments.rgvarg[0].vt == VT_BSTR && std::wstring(arguments.rgvarg[0].bstrVal) == L"*Report")
                return Text(L"Report");
            return value;
        case OVB_SINK_WRITEMODULE:
            stored = arguments.rgvarg[0].vt == VT_BSTR ? arguments.rgvarg[0].bstrVal : L"?";
            value.vt = VT_BOOL;
            value.boolVal = VARIANT_TRUE;
            return value;
        default: return value;
        }
    };
    send(FRM_SETSINK, 0, reinterpret_cast<LPARAM>(sink));
    send(FRM_SETFEATURES, OVB_FEATURE_HOSTSHEETS, OVB_FEATURE_HOSTSHEETS);
    Pump();
    EXPECT_EQ(sendText(FRM_OPENMODULE, 0, L"*Report"), 0);
    Pump();
    // Under the host's sheet management the module opens into a sheet of its own, which the host then shows.
    EXPECT_EQ(send(FRM_GETSHEETCOUNT), 2);
    const LRESULT report = sendText(FRM_FINDSHEET, 0, L"*report");
    EXPECT_EQ(report, 2);
    EXPECT_EQ(send(FRM_SHOWSHEET, 0, report), 0);
    Pump();
    EXPECT_EQ(send(FRM_GETSHEETNUMBER), report);
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Main\r\n\tDebug.Print \"kept\"\r\nEnd Sub\r\n");
    EXPECT_GT(sink->callsOf(OVB_SINK_READMODULE), 0);
    EXPECT_EQ(caption(), L"Report (macro)"); // the module part alone

    send(FRM_SETCARETPOS, 0, 0);
    EXPECT_EQ(sendText(FRM_REPLACESEL, 0, L"' kept by the host\r\n"), 0);
    EXPECT_NE(send(EM_GETMODIFY), 0);
    EXPECT_EQ(sendText(FRM_SAVEOPEN, 0, L"*Report"), 0);
    EXPECT_EQ(sink->callsOf(OVB_SINK_WRITEMODULE), 1);
    EXPECT_NE(stored.find(L"' kept by the host\r\nSub Main"), std::wstring::npos) << stored;
    EXPECT_EQ(send(EM_GETMODIFY), 0);

    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
    EXPECT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"kept") != std::wstring::npos; }));
    send(FRM_CLOSECONTROL, 2);
}

} // namespace

namespace {

TEST_F(HostDayTest, AClassModuleKeepsItsHeaderOutOfTheEditor) {
    const std::wstring header =
        L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1  'True\r\nEND\r\nAttribute VB_Name = \"Counter\"\r\n";
    const std::wstring code = L"Option Explicit\r\nPublic Count As Long\r\n";
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((header + code).c_str()));
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT), code);
    EXPECT_EQ(text(FRM_GETSHEETFULLTEXT), header + code);
    EXPECT_EQ(send(FRM_GETMODULEKIND), 3);
    EXPECT_EQ(send(FRM_GETSHEETFIRSTLINE), 5);
    EXPECT_EQ(text(FRM_GETVBNAME), L"Counter");
    EXPECT_EQ(sendText(FRM_SETVBNAME, 0, L"Tally"), 0);
    EXPECT_EQ(text(FRM_GETVBNAME), L"Tally");
    EXPECT_NE(text(FRM_GETSHEETFULLTEXT).find(L"Attribute VB_Name = \"Tally\""), std::wstring::npos)
        << text(FRM_GETSHEETFULLTEXT);
    EXPECT_EQ(text(FRM_GETEDITORTEXT), code);
    EXPECT_EQ(send(FRM_SETINSTANCING, 0, 2), 0);
    EXPECT_EQ(send(FRM_GETINSTANCING), 2);

    // The same through the sheet-text message: the header is the sheet's, not the editor's.
    EXPECT_EQ(sendText(FRM_SETSHEETTEXT, 1, (header + code).c_str()), 0);
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT), code);
    EXPECT_EQ(text(FRM_GETVBNAME), L"Counter");
    EXPECT_EQ(send(FRM_GETMODULEKIND), 3);

    // A code module: one Attribute line in front.
    SendMessageW(frame_, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Attribute VB_Name = \"Tools\"\r\nSub Helper\r\nEnd Sub\r\n"));
    Pump();
    EXPECT_EQ(send(FRM_GETMODULEKIND), 1);
    EXPECT_EQ(send(FRM_GETSHEETFIRSTLINE), 1);
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Helper\r\nEnd Sub\r\n");
    EXPECT_EQ(text(FRM_GETVBNAME), L"Tools");
    EXPECT_EQ(send(FRM_GETINSTANCING), 0);
}

} // namespace

namespace {

std::wstring ClipboardText() {
    std::wstring result;
    if (!OpenClipboard(nullptr)) return result;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* text = static_cast<const wchar_t*>(GlobalLock(data))) result = text;
        GlobalUnlock(data);
    }
    CloseClipboard();
    return result;
}

// The frame as an edit control: the clipboard messages and undo go to the focused editor, redo is a command.
TEST_F(HostDayTest, ClipboardUndoAndRedoWorkThroughTheFrame) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    SetFocus(child(kEditor));
    send(FRM_SETCARETPOS, 0, 10);
    send(FRM_SELECTCHARS, 0, 6);
    ASSERT_EQ(text(FRM_GETSELTEXT), L"\tx = 1");
    send(WM_COPY);
    EXPECT_EQ(ClipboardText(), L"\tx = 1");
    send(WM_CUT);
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT).substr(10, 2), L"\r\n");
    EXPECT_NE(send(EM_CANUNDO), 0);
    send(WM_UNDO);
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT), kCounting);
    send(FRM_RUNCOMMAND, 0, OVB_COMMAND_Redo); // Redo
    Pump();
    EXPECT_EQ(text(FRM_GETEDITORTEXT).substr(10, 2), L"\r\n");
    send(FRM_SETCARETPOS, 0, 0);
    send(WM_PASTE);
    Pump();
    EXPECT_TRUE(text(FRM_GETEDITORTEXT).starts_with(L"\tx = 1Sub Main")) << text(FRM_GETEDITORTEXT);
}

} // namespace

namespace {

std::vector<std::wstring> helpAsked;
BOOL CALLBACK RecordHelp(HWND, const wchar_t* text) {
    helpAsked.emplace_back(text ? text : L"");
    return TRUE;
}

// F1 in the editor asks for help on the word at the caret, and the host shows it.
TEST_F(HostDayTest, F1AsksTheHostForHelpOnTheWordAtTheCaret) {
    helpAsked.clear();
    send(FRM_SETHELPCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordHelp));
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    Pump();
    HWND editor = child(kEditor);
    SetFocus(editor);
    Pump();
    const LRESULT fourth = SendMessageW(editor, EM_LINEINDEX, 3, 0);
    SendMessageW(editor, EM_SETSEL, fourth + 8, fourth + 8); // inside "Print"
    // A key of the keyboard, which the thread's keyboard hook sees.
    SetForegroundWindow(frame_);
    SetFocus(editor);
    Pump();
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = VK_F1;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    EXPECT_TRUE(PumpUntil([] { return !helpAsked.empty(); }, 2000));
    ASSERT_FALSE(helpAsked.empty());
    EXPECT_NE(helpAsked.front().find(L"Print"), std::wstring::npos) << helpAsked.front();
    EXPECT_EQ(boxesAnswered, 0) << lastBox;
}

} // namespace

namespace {

std::wstring questionAsked;
// Answers the frame's save question with No.
void CALLBACK AnswerNo(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) || !GetDlgItem(window, IDNO)) return TRUE;
            questionAsked = DialogTexts(window);
            PostMessageW(window, WM_COMMAND, IDNO, 0);
            return FALSE;
        },
        0);
}

// With the file commands the frame itself asks before it closes a modified sheet; No lets it go unsaved.
TEST_F(HostDayTest, ClosingAsksToSaveTheModifiedSheet) {
    questionAsked.clear();
    send(FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS, OVB_FEATURE_FILECOMMANDS);
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
    send(EM_SETMODIFY, 1);
    Pump();
    KillTimer(nullptr, timer_); // this question is answered No, not OK
    const UINT_PTR answerer = SetTimer(nullptr, 0, 150, AnswerNo);
    send(WM_CLOSE);
    Pump(500);
    KillTimer(nullptr, answerer);
    timer_ = SetTimer(nullptr, 0, 200, AnswerDialog);
    EXPECT_NE(questionAsked.find(L"Would you like to save the changes made in 'Macro1'?"), std::wstring::npos)
        << questionAsked;
    EXPECT_NE(questionAsked.find(L"Cancel"), std::wstring::npos) << questionAsked;
    EXPECT_FALSE(IsWindow(frame_));
}

} // namespace

namespace {

// Texts of the shapes a careless host hands in: empty, very long, with tabs, with a CR that no LF follows, and with
// characters outside the basic plane (surrogate pairs).
std::vector<std::wstring> AwkwardTexts() {
    std::wstring longText(100000, L'a');
    for (std::size_t at = 97; at < longText.size(); at += 98) longText[at] = L' ';
    return {L"", longText, L"one\ttwo\t\tthree", L"abc\rdef\r", L"\U0001F600 face \U00010348\U0001F600"};
}

TEST_F(HostDayTest, TextSettingsKeepTextsOfEveryShape) {
    const struct {
        UINT set, get;
    } pairs[] = {
        {FRM_SETCAPTION, FRM_GETCAPTION},
        {FRM_SETEXTNAME, FRM_GETEXTNAME},
        {FRM_SETFILEFILTER, FRM_GETFILEFILTER},
        {FRM_SETDEFAULTPATTERN, FRM_GETDEFAULTPATTERN},
        {FRM_SETHOSTTEXT, FRM_GETHOSTTEXT},
        {FRM_SETMACROWORD, FRM_GETMACROWORD},
        {FRM_SETBLOCKEDKEYWORDS, FRM_GETBLOCKEDKEYWORDS},
        {FRM_SETOPENFOLDER, FRM_GETOPENFOLDER},
    };
    for (const std::wstring& given : AwkwardTexts()) {
        for (const auto& pair : pairs) {
            sendText(pair.set, 0, given.c_str());
            Pump(50);
            ASSERT_TRUE(IsWindow(frame_)) << pair.set;
            // The caption base is kept to a length a title bar can show.
            if (!given.empty() && pair.set == FRM_SETCAPTION)
                EXPECT_EQ(given.find(text(pair.get)), 0u) << given.size();
            else if (!given.empty())
                EXPECT_EQ(text(pair.get), given) << pair.set << " " << given.size();
            // A buffer too small for the text takes its head, terminated.
            wchar_t small[4] = {L'x', L'x', L'x', L'x'};
            const LRESULT copied = SendMessageW(frame_, pair.get, 3, reinterpret_cast<LPARAM>(small));
            EXPECT_LE(copied, 2) << pair.get;
            EXPECT_EQ(small[copied], L'\0') << pair.get;
            EXPECT_EQ(small[3], L'x') << pair.get;
        }
        for (UINT message : {FRM_STATUSTEXT, FRM_SETQUERYTEXT, FRM_SETOBJECTSPEC, FRM_SETEVALNAME, FRM_SETHELPFILE}) {
            sendText(message, 0, given.c_str());
            Pump(50);
            ASSERT_TRUE(IsWindow(frame_)) << message;
        }
    }
    // The caption is composed from the last base, and typing still edits.
    sendText(FRM_SETCAPTION, 0, L"After");
    Pump();
    EXPECT_EQ(caption(), L"Macro1 (macro) - After [design]");
    type(L"x");
    EXPECT_NE(text(FRM_GETEDITORTEXT).find(L'x'), std::wstring::npos);
}

TEST_F(HostDayTest, ModuleTextsOfEveryShapeGoInAndComeBack) {
    for (const std::wstring& given : AwkwardTexts()) {
        const std::wstring stored = given.empty() ? L"" : given + L"\r\n";
        for (UINT message : {static_cast<UINT>(FRM_SETEDITORTEXT), static_cast<UINT>(WM_SETTEXT)}) {
            EXPECT_EQ(sendText(message, 0, given.c_str()), 0) << message;
            Pump(200);
            ASSERT_TRUE(IsWindow(frame_));
            EXPECT_EQ(text(FRM_GETEDITORTEXT), stored) << message << " " << given.size();
        }
        sendText(FRM_SETSHEETTEXT, 1, given.c_str());
        Pump(200);
        EXPECT_EQ(text(FRM_GETEDITORTEXT), stored) << given.size();
        // The caret walks the whole text, a selection takes it, and a replacement puts it back.
        send(FRM_SETCARETPOS, 0, 0);
        send(FRM_SELECTCHARS, 0, static_cast<LPARAM>(stored.size()));
        EXPECT_EQ(send(FRM_GETSELLENGTH), static_cast<LRESULT>(stored.size()));
        EXPECT_EQ(text(FRM_GETSELTEXT), stored);
        EXPECT_EQ(sendText(FRM_REPLACESEL, 0, given.c_str()), 0);
        Pump(200);
        EXPECT_EQ(text(FRM_GETEDITORTEXT), stored);
        for (const wchar_t* name : {L"", given.c_str()}) {
            for (UINT message : {FRM_FINDSHEET, FRM_ISMODULE, FRM_ISMODULEACTIVE, FRM_SETVBNAME, FRM_GETMODULECAPTION,
                                 FRM_ADDRECENTFILE, FRM_SYNTAXCHECK, FRM_SETHIDDENCODE}) {
                std::wstring buffer(name);
                buffer.resize(std::max<std::size_t>(buffer.size() + 1, 300));
                send(message, 0, reinterpret_cast<LPARAM>(buffer.data()));
                Pump(50);
                ASSERT_TRUE(IsWindow(frame_)) << message;
            }
        }
        // A keystroke at the end of each shape still edits, and the caption still follows the sheet.
        send(FRM_SETCARETPOS, 0, 0x7FFFFFFF);
        type(L"z");
        EXPECT_NE(text(FRM_GETEDITORTEXT).find(L'z'), std::wstring::npos)
            << given.size() << " " << text(FRM_GETEDITORTEXT);
        send(EM_SETMODIFY, 1);
        Pump();
        EXPECT_NE(caption().find(L" * "), std::wstring::npos);
    }
}

} // namespace

namespace {

// Messages that take the ground from under a paused run: each is sent at a break point, and afterwards the run can
// be ended, the module edited and run again.
TEST_F(HostDayTest, MessagesThatPullAwayAPausedRunLeaveTheFrameWorking) {
    const struct {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    } pulls[] = {
        {FRM_SETEDITORTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n")},
        {WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n")},
        {FRM_SETSHEETTEXT, 1, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n")},
        {FRM_CLOSESHEET, 0, 0},
        {FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, OVB_FEATURE_SHEETTABS},
        {FRM_SETDESIGNMODEVISIBLE, 0, 1},
        {FRM_SETEVENTMODE, 0, 1},
        {FRM_REMOVEEXTENSION, 0, 0},
        {FRM_SETBLOCKEDKEYWORDS, 0, reinterpret_cast<LPARAM>(L"Print")},
        {FRM_SETCOLOR, 1, 0xFFFFFF},
        {FRM_PROJECT, 0, 0},
        {FRM_UNLOADMODULE, 0, 0},
        {FRM_SETRUNNING, 0, 0},
        {FRM_SETPAUSED, 0, 0},
        {FRM_SETHIDDENCODE, 0, reinterpret_cast<LPARAM>(L"Sub Hidden\r\nEnd Sub\r\n")},
        {FRM_RUNTHIS, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\nEnd Sub\r\n")},
        {FRM_SYNTAXCHECK, 0, 0},
        {FRM_SETREADONLY, 0, 1},
        {FRM_SETTABWIDTH, 0, 2},
        {FRM_CLOSECONTROL, 0, 0},
        {FRM_SETCODEUNIT, 0, 0},
    };
    for (const auto& pull : pulls) {
        send(FRM_SETREADONLY, 0, 0);
        SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCounting));
        Pump(300);
        breakAt(3);
        runToBreak();
        ASSERT_EQ(send(FRM_ISPAUSED), 1) << pull.message;
        SendMessageW(frame_, pull.message, pull.wParam, pull.lParam);
        Pump(300);
        ASSERT_TRUE(IsWindow(frame_)) << pull.message;
        // Event mode keeps a module running for its events; it goes off again before the run is ended.
        send(FRM_SETEVENTMODE, 0, 0);
        send(FRM_SETDESIGNMODEVISIBLE, 0, 0);
        send(FRM_RUNCOMMAND, 0, OVB_COMMAND_End);
        EXPECT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; })) << pull.message;
        Pump(200);
        if (pull.message == FRM_SETCODEUNIT) { // the last case gives the unit away
            EXPECT_EQ(send(FRM_HASNOUNIT), 1);
            break;
        }
        // The frame still edits and runs.
        send(FRM_SETREADONLY, 0, 0);
        SendMessageW(frame_, WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(L"Sub Main\r\n\tDebug.Print \"again\"\r\nEnd Sub\r\n"));
        Pump(300);
        send(FRM_RUNCOMMAND, 0, OVB_COMMAND_StartResume);
        EXPECT_TRUE(PumpUntil([&] { return WindowText(child(kImmediate)).find(L"again") != std::wstring::npos; }))
            << pull.message;
        SendMessageW(child(kImmediate), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
        send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, 0);
        Pump(200);
    }
}

// The exports that take a frame window answer for any window, a destroyed one and none at all.
TEST_F(HostDayTest, TheCallBackExportsAnswerForWindowsThatAreNoFrames) {
    HWND plain =
        CreateWindowExW(0, L"STATIC", L"plain", WS_OVERLAPPED, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND gone = QE_CreateOverlappedWindow(40, 40, 300, 200);
    ASSERT_TRUE(plain && gone);
    DestroyWindow(gone);
    Pump(300);
    for (HWND window :
         {static_cast<HWND>(nullptr), plain, gone, child(kEditor), child(kImmediate), child(kSheetTabs), frame_}) {
        EXPECT_FALSE(CallBack_Help(window, nullptr));
        EXPECT_FALSE(CallBack_Help(window, L"Print"));
        CallBack_Notify(window, 0xFFFF);
        EXPECT_EQ(CallBack_WindowHandle(window), window);
        CallBack_DoEvents(window);
        CallBack_AboutBox(window == frame_ ? nullptr : window);
        Pump(100);
    }
    DestroyWindow(plain);

    // The thread's host information with names and icons of every shape, then none.
    for (const std::wstring& name : AwkwardTexts()) {
        QE_SetLibInfoW(name.c_str(), reinterpret_cast<HICON>(0x1234), nullptr, nullptr);
        QE_SetLibInfoExW(name.c_str(), nullptr, nullptr, nullptr, nullptr);
        QE_SetLibInfoA(nullptr, nullptr, nullptr, nullptr);
        QE_SetLibInfoExA("", nullptr, nullptr, nullptr, nullptr);
    }
    QE_SetLibInfoW(nullptr, nullptr, nullptr, nullptr); // one more than there were
    for (const auto& size : {std::pair{0, 0}, std::pair{-50, -50}, std::pair{CW_USEDEFAULT, CW_USEDEFAULT}}) {
        HWND frame = QE_CreateOverlappedWindow(size.first, size.first, size.second, size.second);
        ASSERT_NE(frame, nullptr);
        frames_.push_back(frame);
        sendText(FRM_SETCAPTION, 0, L"Small");
        EXPECT_EQ(text(FRM_GETCAPTION, frame), L"Orvalex Basic");
        SendMessageW(frame, WM_CLOSE, 0, 0);
        Pump(300);
        EXPECT_FALSE(IsWindow(frame));
    }
    // The first frame works on.
    type(L"q");
    EXPECT_NE(text(FRM_GETEDITORTEXT).find(L'q'), std::wstring::npos);
}

} // namespace

namespace {

// A key as the keyboard gives it, to whichever window has the focus; from a second thread, which only waits.
void ThreadKey(WORD key, std::initializer_list<BYTE> held = {}) {
    debugger_host::PressKeys(key, held);
    Sleep(60);
}
// The same on the frame's thread, which handles what the key starts.
void Key(WORD key, std::initializer_list<BYTE> held = {}) {
    ThreadKey(key, held);
    Pump(150);
}
template <class Press> void TypeWith(const std::wstring& typed, Press press) {
    for (wchar_t letter : typed) {
        const SHORT scan = VkKeyScanW(letter);
        if (HIBYTE(scan) & 1)
            press(LOBYTE(scan), {VK_SHIFT});
        else
            press(LOBYTE(scan), {});
    }
}
void Keys(const std::wstring& typed) { TypeWith(typed, Key); }
void ThreadKeys(const std::wstring& typed) { TypeWith(typed, ThreadKey); }

// With OVB_SESSION_SHOTS naming a folder, the test waits at each named point until a file NAME.done appears there
// (at most ten seconds), so that a screenshot can be taken from outside.
void ShotPoint(const wchar_t* name) {
    const char* folder = std::getenv("OVB_SESSION_SHOTS");
    if (!folder) return;
    const std::wstring base = std::wstring(folder, folder + std::strlen(folder)) + L"\\" + name;
    std::ofstream((base + L".ready").c_str()).put('1');
    // On a thread with windows the messages are handled while it waits.
    const ULONGLONG end = GetTickCount64() + 10000;
    while (GetTickCount64() < end && GetFileAttributesW((base + L".done").c_str()) == INVALID_FILE_ATTRIBUTES) {
        Pump(30);
        Sleep(20);
    }
}

// A new user's session, by the keyboard alone: two files open, an edit undone, a replacement through the Replace
// dialog, sheets switched, a break point set with F9, a run with F5 stepped with F8, a variable watched, the run
// ended through the Run menu, a save, and the close, whose save question a second thread answers.
TEST_F(HostDayTest, ANewUsersSessionByTheKeyboard) {
    KillTimer(nullptr, timer_); // this user answers the dialogs
    timer_ = 0;
    const std::wstring first = TempFile(L"session_first.bas"), second = TempFile(L"session_second.bas");
    std::ofstream(first.c_str(), std::ios::binary)
        << "Sub Main\r\n\tx = 1\r\n\tx = x + 1\r\n\tDebug.Print x\r\nEnd Sub\r\n";
    std::ofstream(second.c_str(), std::ios::binary) << "Sub Helper\r\nEnd Sub\r\n";
    send(FRM_SETFRAMEKIND, 0, 2); // the frame's own keys, as a top-level IDE has them
    send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS | OVB_FEATURE_FILECOMMANDS,
         OVB_FEATURE_SHEETTABS | OVB_FEATURE_FILECOMMANDS);
    ASSERT_EQ(sendText(FRM_SAVEOPEN, 1, first.c_str()), 0);
    send(FRM_SELECTSHEET, 0, 0);
    ASSERT_EQ(sendText(FRM_SAVEOPEN, 1, second.c_str()), 0);
    Pump();
    ASSERT_EQ(send(FRM_GETSHEETCOUNT), 2);
    SetForegroundWindow(frame_);
    SetFocus(child(kEditor));

    // Sheet 1, its third line: typed at, then undone.
    Key('1', {VK_CONTROL});
    EXPECT_EQ(send(FRM_GETSHEETNUMBER), 1);
    EXPECT_NE(caption().find(L"session_first.bas"), std::wstring::npos) << caption();
    Key(VK_HOME, {VK_CONTROL});
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_END);
    Keys(L" * 7");
    EXPECT_NE(text(FRM_GETEDITORTEXT).find(L"x = x + 1 * 7"), std::wstring::npos) << text(FRM_GETEDITORTEXT);
    Key('Z', {VK_CONTROL});
    EXPECT_EQ(text(FRM_GETEDITORTEXT), L"Sub Main\r\n\tx = 1\r\n\tx = x + 1\r\n\tDebug.Print x\r\nEnd Sub\r\n");

    // Ctrl+R: the Replace dialog, which runs its own loop until it closes; this user's hands are a second thread
    // that waits for it, types into it and closes it with Esc.
    std::thread hands([] {
        HWND replace = nullptr;
        for (int tries = 0; tries < 200 && !replace; ++tries) {
            Sleep(50);
            EnumWindows(
                [](HWND window, LPARAM found) -> BOOL {
                    wchar_t name[16] = {};
                    GetClassNameW(window, name, 16);
                    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) || !GetDlgItem(window, 1153))
                        return TRUE;
                    *reinterpret_cast<HWND*>(found) = window;
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&replace));
        }
        if (!replace) return;
        SetForegroundWindow(replace);
        Sleep(200);
        ThreadKey(VK_HOME); // the word at the caret is offered: typed over
        ThreadKey(VK_END, {VK_SHIFT});
        ThreadKeys(L"x = 1");
        ThreadKey(VK_TAB);
        ThreadKeys(L"x = 5");
        SendMessageW(replace, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(replace, 0x401)), TRUE);
        ThreadKey(VK_SPACE); // Replace All
        Sleep(300);
        ShotPoint(L"session1_replace");
        ThreadKey(VK_ESCAPE);
    });
    Key(VK_HOME, {VK_CONTROL}); // a search without a selection runs down from the caret
    Key('R', {VK_CONTROL});
    hands.join();
    Pump(300);
    EXPECT_NE(text(FRM_GETEDITORTEXT).find(L"\tx = 5\r\n"), std::wstring::npos) << text(FRM_GETEDITORTEXT);

    // The other sheet and back.
    SetForegroundWindow(frame_);
    SetFocus(child(kEditor));
    Key('2', {VK_CONTROL});
    EXPECT_EQ(send(FRM_GETSHEETNUMBER), 2);
    EXPECT_NE(caption().find(L"session_second.bas"), std::wstring::npos) << caption();
    Key('1', {VK_CONTROL});
    EXPECT_EQ(send(FRM_GETSHEETNUMBER), 1);

    // F9 on the third line, F5 to it, F8 a step, Ctrl+F9 on x to watch it.
    Key(VK_HOME, {VK_CONTROL});
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_F9);
    EXPECT_EQ(BreakLines(frame_), std::vector<long>{3});
    Key(VK_F5);
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISPAUSED) != 0; }));
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kStack)).find(L"#  3]") != std::wstring::npos; }))
        << WindowText(child(kStack));
    SetFocus(child(kEditor));
    Key(VK_F8);
    ASSERT_TRUE(PumpUntil([&] { return WindowText(child(kStack)).find(L"#  4]") != std::wstring::npos; }))
        << WindowText(child(kStack));
    SetFocus(child(kEditor));
    Key(VK_HOME, {VK_CONTROL});
    Key(VK_DOWN);
    Key(VK_HOME);
    Key(VK_RIGHT, {VK_SHIFT});
    Key(VK_F9, {VK_CONTROL});
    EXPECT_TRUE(PumpUntil([&] { return WindowText(child(103)).find(L"6") != std::wstring::npos; }))
        << WindowText(child(103));
    ShotPoint(L"session2_paused");

    // The Run menu's End, by its letters.
    SetFocus(child(kEditor));
    // The menu runs its own loop, so the second key comes from the user's other hand, a second thread.
    std::thread choose([] {
        Sleep(700);
        ThreadKey('E');
    });
    Key('R', {VK_MENU});
    choose.join();
    ASSERT_TRUE(PumpUntil([&] { return send(FRM_ISRUNNING) == 0; }));
    EXPECT_EQ(WindowText(child(kImmediate)).find(L"6"), std::wstring::npos); // ended before the print

    // Ctrl+S writes the file; the second sheet is edited and left unsaved.
    SetFocus(child(kEditor));
    Key('S', {VK_CONTROL});
    EXPECT_EQ(FileBytes(first), "Sub Main\r\n\tx = 5\r\n\tx = x + 1\r\n\tDebug.Print x\r\nEnd Sub\r\n");
    Key('2', {VK_CONTROL});
    Key(VK_END, {VK_CONTROL});
    Keys(L"'later");
    ShotPoint(L"session3_modified");

    // Alt+F4: the save question comes, and a second thread answers No.
    debugger_host::BoxAnswerer answerer(IDNO);
    SetFocus(child(kEditor));
    Key(VK_F4, {VK_MENU});
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(frame_); }));
    ASSERT_FALSE(answerer.texts().empty());
    EXPECT_NE(answerer.texts().front().find(L"session_second.bas"), std::wstring::npos) << answerer.texts().front();
    EXPECT_EQ(FileBytes(second), "Sub Helper\r\nEnd Sub\r\n");
    DeleteFileW(first.c_str());
    DeleteFileW(second.c_str());
}

} // namespace
