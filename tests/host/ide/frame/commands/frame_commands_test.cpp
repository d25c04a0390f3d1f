// The frame's commands as a host meets them: offered to its sink by their host numbers before they run, refused
// when disabled or never meant to run, their states, captions and tooltips, the menus tailored to the features, the
// menu description text, and help that asks the host first and reports a missing help file.
#include "base/com_object.h"
#include "host/ide/frame/open_frame.h"
#include "host/support/test_host.h"

#include "ovb/automation.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr DISPID kSinkHelp = 9;
constexpr DISPID kSinkCommand = 14;

// A host sink that writes down each call and answers the Boolean members it is told to.
class RecordingSink : public ComObject<IDispatch> {
public:
    struct Call {
        DISPID member;
        std::wstring text;
        long number = 0;
    };
    std::vector<Call> calls;
    std::map<DISPID, bool> answers;

    std::vector<long> NumbersOf(DISPID member) const {
        std::vector<long> numbers;
        for (const Call& call : calls)
            if (call.member == member) numbers.push_back(call.number);
        return numbers;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        Call call{member};
        for (UINT i = 0; params && i < params->cArgs; ++i) {
            VARIANT value;
            VariantInit(&value);
            if (SUCCEEDED(VariantChangeType(&value, &params->rgvarg[i], 0, VT_BSTR)) && value.bstrVal)
                call.text = value.bstrVal;
            if (V_VT(&params->rgvarg[i]) == VT_I4) call.number = V_I4(&params->rgvarg[i]);
            VariantClear(&value);
        }
        calls.push_back(call);
        const auto answer = answers.find(member);
        if (answer == answers.end()) return DISP_E_MEMBERNOTFOUND;
        if (result) {
            V_VT(result) = VT_BOOL;
            V_BOOL(result) = answer->second ? VARIANT_TRUE : VARIANT_FALSE;
        }
        return S_OK;
    }
};

// Counts the toolbar's enable messages on their way to it.
WNDPROC savedToolbarProc = nullptr;
int toolbarEnables = 0;
LRESULT CALLBACK CountingToolbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == 1029) ++toolbarEnables; // the toolbar's enable message
    return CallWindowProcW(savedToolbarProc, window, message, wParam, lParam);
}

// Presses the first button of the first message box that the thread shows, keeping its text.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(int button) : button_(button), thread_(GetCurrentThreadId()) {
        watcher_ = std::thread([this] { Watch(); });
    }
    ~MessageBoxAnswerer() {
        stop_ = true;
        if (watcher_.joinable()) watcher_.join();
    }
    std::wstring text() {
        stop_ = true;
        if (watcher_.joinable()) watcher_.join();
        return text_;
    }

private:
    void Watch() {
        const ULONGLONG end = GetTickCount64() + 5000;
        while (!stop_ && GetTickCount64() < end) {
            EnumThreadWindows(thread_, &MessageBoxAnswerer::Found, reinterpret_cast<LPARAM>(this));
            if (!text_.empty()) return;
            Sleep(20);
        }
    }
    static BOOL CALLBACK Found(HWND window, LPARAM self) {
        auto* me = reinterpret_cast<MessageBoxAnswerer*>(self);
        wchar_t name[32] = {};
        GetClassNameW(window, name, 32);
        if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
        HWND label = GetDlgItem(window, 0xFFFF);
        wchar_t text[512] = {};
        if (label) GetWindowTextW(label, text, 512);
        me->text_ = text[0] ? text : L"(box)";
        PostMessageW(window, WM_COMMAND, me->button_, 0);
        return FALSE;
    }

    int button_;
    DWORD thread_;
    std::atomic<bool> stop_ = false;
    std::wstring text_;
    std::thread watcher_;
};

class FrameCommandsTest : public OpenFrameTest {
protected:
    FrameCommandsTest() : OpenFrameTest(20) {}
    std::wstring Text(UINT message, WPARAM wParam) const {
        wchar_t buffer[256] = {};
        SendMessageW(frame_, message, wParam, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    std::wstring Title() const {
        wchar_t title[256] = {};
        InternalGetWindowText(frame_, title, 256);
        return title;
    }
    RecordingSink& InstallSink() {
        sink_ = MakeComObject<RecordingSink>();
        Send(FRM_SETSINK, 0, reinterpret_cast<LPARAM>(sink_.get()));
        return *sink_;
    }
    bool ToolbarEnabled(int id) const {
        return SendMessageW(GetDlgItem(frame_, 100), 1025, static_cast<WPARAM>(id), 0) != 0;
    }
    static std::vector<int> FirstIds(HMENU menu) {
        std::vector<int> ids;
        for (int i = 0; i < GetMenuItemCount(menu); ++i) {
            HMENU popup = GetSubMenu(menu, i);
            ids.push_back(popup ? static_cast<int>(GetMenuItemID(popup, 0)) : -1);
        }
        return ids;
    }

    ComPtr<RecordingSink> sink_;
};

TEST_F(FrameCommandsTest, OffersCommandsToTheHostByTheirNumbersBeforeRunningThem) {
    ASSERT_NE(frame_, nullptr);
    RecordingSink& sink = InstallSink();
    sink.answers[kSinkCommand] = true;

    // Start/Resume (361) is host number 6; a host that takes it keeps the frame's own from running.
    EXPECT_EQ(Send(FRM_RUNCOMMAND, 0, 361), 1);
    EXPECT_EQ(sink.NumbersOf(kSinkCommand), std::vector<long>{6});

    // Save is dispatched even while its bit is clear (nothing is modified); a disabled command is not offered.
    sink.calls.clear();
    Send(FRM_RUNCOMMAND, 0, 306);
    Send(FRM_RUNCOMMAND, 0, 342); // Watch: only while a module runs
    EXPECT_EQ(sink.NumbersOf(kSinkCommand), std::vector<long>{2});

    // 394 to 396 never run, not even by their ids.
    sink.calls.clear();
    for (int id : {394, 395, 396}) EXPECT_EQ(Send(FRM_RUNCOMMAND, 0, id), 0) << id;
    EXPECT_TRUE(sink.NumbersOf(kSinkCommand).empty());

    // The New button is New in list mode 0 and opens the menu of module kinds in mode 2 (host number 32766).
    Send(FRM_RUNCOMMAND, 0, 299);
    Send(FRM_SETLISTMODE, 0, 2);
    Send(FRM_RUNCOMMAND, 0, 299);
    EXPECT_EQ(sink.NumbersOf(kSinkCommand), (std::vector<long>{0, 32766}));
}

TEST_F(FrameCommandsTest, RunsItsOwnCommandsAndShowsTheirStates) {
    ASSERT_NE(frame_, nullptr);
    Pump();
    // Idle with a macro: Start is on, End and Pause's neighbours follow the engine.
    EXPECT_EQ(Send(FRM_HOSTCOMMAND, 6, 0), 1);
    EXPECT_EQ(Send(FRM_HOSTCOMMAND, 8, 0), 0);
    EXPECT_TRUE(ToolbarEnabled(361));
    EXPECT_FALSE(ToolbarEnabled(363));
    EXPECT_EQ(Send(FRM_HOSTCOMMAND, static_cast<WPARAM>(-1), 0), 1);
    EXPECT_EQ(Send(FRM_HOSTCOMMAND, 90, 0), 0);
    EXPECT_EQ(Send(FRM_HOSTCOMMAND, 32763, 0), 1);

    // Tab widths and tabs as spaces go through the code editor and come back checked.
    Send(FRM_RUNCOMMAND, 0, 352);
    EXPECT_EQ(Send(FRM_GETTABWIDTH), 3);
    EXPECT_EQ(Send(FRM_GETCOMMANDCHECKED, 68), 1); // Tab Width 3
    EXPECT_EQ(Send(FRM_GETCOMMANDCHECKED, 69), 0);
    Send(FRM_RUNCOMMAND, 0, 331);
    EXPECT_EQ(Send(FRM_GETTABSASSPACES), 1);
    EXPECT_EQ(Send(FRM_GETTABWIDTH), 3);

    // The list modes and the toolbar toggle.
    Send(FRM_RUNCOMMAND, 0, 360);
    EXPECT_EQ(Send(FRM_GETLISTMODE), 2);
    Send(FRM_RUNCOMMAND, 0, 345);
    Pump();
    EXPECT_EQ(GetWindowLongW(frame_, GWL_STYLE) & OVB_FEATURE_TOOLBAR, 0);
    EXPECT_EQ(Send(FRM_GETCOMMANDCHECKED, 59), 0);
    Send(FRM_HOSTCOMMAND, 59, 1); // run by its host number
    Pump();
    EXPECT_NE(GetWindowLongW(frame_, GWL_STYLE) & OVB_FEATURE_TOOLBAR, 0);
    EXPECT_EQ(Send(FRM_GETCOMMANDCHECKED, 59), 1);
}

TEST_F(FrameCommandsTest, TellsTheToolbarOnlyWhatChanged) {
    ASSERT_NE(frame_, nullptr);
    HWND toolbar = GetDlgItem(frame_, 100);
    savedToolbarProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(toolbar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingToolbarProc)));
    toolbarEnables = 0;
    Send(FRM_HOSTCOMMAND, 8, 0); // runs the command-state pass
    const int first = toolbarEnables;
    Send(FRM_HOSTCOMMAND, 8, 0);
    Send(FRM_HOSTCOMMAND, 8, 0);
    SetWindowLongPtrW(toolbar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(savedToolbarProc));
    // The New button is told each pass; the commands' own bits only when they change, and here nothing did.
    EXPECT_EQ(toolbarEnables - first, 2);
}

TEST_F(FrameCommandsTest, DescribesCommandsWithTheFrameWords) {
    ASSERT_NE(frame_, nullptr);
    const UINT toolbarMessage = RegisterWindowMessageW(L"OrvalexToolbar.9");
    wchar_t tip[80] = {};
    Send(toolbarMessage, 361, reinterpret_cast<LPARAM>(tip));
    EXPECT_STREQ(tip, L"Start/Resume");

    EXPECT_EQ(Text(FRM_GETCOMMANDTEXT, 361), L"Start the macro, or go on after a pause");
    Send(FRM_SETMACROWORD, 0, reinterpret_cast<LPARAM>(L"SCRIPT"));
    EXPECT_EQ(Text(FRM_GETCOMMANDTEXT, 361), L"Start the script, or go on after a pause");
    Send(FRM_SETCAPTION, 0, reinterpret_cast<LPARAM>(L"My App"));
    EXPECT_EQ(Text(FRM_GETCOMMANDTEXT, 320), L"Close My App");
    EXPECT_EQ(Text(FRM_GETCOMMANDCAPTION, 6), L"Start the script, or go on after a pause");
    EXPECT_EQ(Text(FRM_GETCOMMANDDESCRIPTION, 6), L"Start/Resume");
    const std::wstring title = Title();
    EXPECT_TRUE(title.ends_with(L" - My App [design]")) << title;
}

TEST_F(FrameCommandsTest, TailorsTheMenuBarToTheFeatures) {
    ASSERT_NE(frame_, nullptr);
    // Without file commands and sheet tabs: no File and no Window pop-up.
    HMENU bar = GetMenu(frame_);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(FirstIds(bar), (std::vector<int>{321, 340, 361, 365, 387}));

    Send(FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS | OVB_FEATURE_SHEETTABS,
         OVB_FEATURE_FILECOMMANDS | OVB_FEATURE_SHEETTABS);
    bar = GetMenu(frame_);
    EXPECT_EQ(FirstIds(bar), (std::vector<int>{300, 321, 340, 361, 365, 376, 387}));
    HMENU file = GetSubMenu(bar, 0);
    // List mode 0 drops the kinds of new modules; a frame that does not quit on close drops Exit and its separator.
    EXPECT_EQ(GetMenuItemID(file, 1), 304u);
    EXPECT_NE(GetMenuItemID(file, GetMenuItemCount(file) - 1), 320u);
    EXPECT_EQ(GetMenuState(file, 305, MF_BYCOMMAND) == 0xFFFFFFFF, false); // Close stays with sheet tabs

    // The Window pop-up keeps its five items and lists the sheets after them, the current one checked.
    HMENU window = GetSubMenu(bar, 5);
    SendMessageW(frame_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(window), 5);
    ASSERT_EQ(GetMenuItemCount(window), 6);
    EXPECT_EQ(GetMenuItemID(window, 5), 378u);
    EXPECT_NE(GetMenuState(window, 378, MF_BYCOMMAND) & MF_CHECKED, 0u);
    wchar_t entry[64] = {};
    GetMenuStringW(window, 5, entry, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(entry).substr(0, 2), L"&1");
    EXPECT_NE(std::wstring(entry).find(L"\tCtrl+1"), std::wstring::npos);

    // WM_INITMENU greys what the bits say: End is off while nothing runs, Start is on.
    SendMessageW(frame_, WM_INITMENU, reinterpret_cast<WPARAM>(bar), 0);
    EXPECT_NE(GetMenuState(bar, 363, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(GetMenuState(bar, 361, MF_BYCOMMAND) & MF_GRAYED, 0u);

    // The host's pop-up menu: Options at 3 stays, the Window pop-up goes without sheet tabs.
    Send(FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, 0);
    HMENU popup = reinterpret_cast<HMENU>(Send(FRM_LOADPOPUPMENU));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(FirstIds(popup), (std::vector<int>{300, 321, 340, 349, 361, 365, 387}));
    DestroyMenu(popup);
}

TEST_F(FrameCommandsTest, GivesItsMenusAsTextWithNumbersKeysAndGlyphs) {
    ASSERT_NE(frame_, nullptr);
    Send(FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS, OVB_FEATURE_FILECOMMANDS);
    const LRESULT length = Send(FRM_GETMENUDESCRIPTION);
    ASSERT_GT(length, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    Send(FRM_GETMENUDESCRIPTION, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));

    EXPECT_EQ(text.rfind(L"-1,0:&File{", 0), 0u) << text.substr(0, 80);
    // Start/Resume: host number 6, F5 (0x74), glyph 12 of the toolbar strip, its menu text, then its texts.
    EXPECT_NE(text.find(L"|6,116,12:&Start/Resume\tF5\nStart the macro, or go on after a pause\nStart/Resume|"),
              std::wstring::npos);
    // Find has no button but a glyph in the strip; Shift+F9 is 0x10078; a separator between groups.
    EXPECT_NE(text.find(L"|26,131142,24:&Find...\tCtrl+F\n"), std::wstring::npos);
    EXPECT_NE(text.find(L"|13,65656,"), std::wstring::npos);
    EXPECT_NE(text.find(L"|-1,0:-|"), std::wstring::npos);
    // The More... item (396) is left out without host-managed sheets, and the recent files are all listed.
    EXPECT_EQ(text.find(L"|92,"), std::wstring::npos);
    EXPECT_NE(text.find(L"|85,0:&9\n"), std::wstring::npos);
}

TEST_F(FrameCommandsTest, AsksTheHostForHelpAndReportsAMissingHelpFile) {
    ASSERT_NE(frame_, nullptr);
    Send(FRM_SETHELPFILE, 0, reinterpret_cast<LPARAM>(L"Z:\\no such folder\\missing.chm"));
    {
        MessageBoxAnswerer answer(IDOK);
        Send(FRM_RUNCOMMAND, 0, 387); // Editor Help
        EXPECT_EQ(answer.text(), L"Help file 'missing.chm' not found.");
    }

    // F1 on a word: the host's help gets the word first, and a host that shows it leaves nothing to report.
    RecordingSink& sink = InstallSink();
    sink.answers[kSinkHelp] = true;
    HWND editor = GetDlgItem(frame_, 106);
    SendMessageW(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n    MsgBox 1\r\nEnd Sub"));
    SendMessageW(editor, EM_SETSEL, 20, 20); // just after MsgBox
    SetFocus(editor);
    Pump();
    Send(FRM_RUNCOMMAND, 0, 389);
    EXPECT_EQ(sink.NumbersOf(kSinkCommand), std::vector<long>{20}); // Topic Help offered first, not taken
    std::vector<std::wstring> keys;
    for (const auto& call : sink.calls)
        if (call.member == kSinkHelp) keys.push_back(call.text);
    EXPECT_EQ(keys, std::vector<std::wstring>{L"MsgBox"});
}

} // namespace

namespace {

INT_PTR CALLBACK PlainDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST(IdeDialogResources, HoldTheControlsTheirProceduresFind) {
    const struct {
        int dialog;
        std::vector<int> controls;
    } cases[] = {
        {110, {2, 152, 153, 154, 155, 156}},
        {120, {130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 144, 145, 2}},
        {121, {160, 161, 162, 163, 1, 2}},
        {125, {130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 180, 183, 126, 1, 2}},
        {130, {109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 1, 2}},
        {140, {180, 181, 182, 1, 2}},
        {150, {200, 201, 202, 203, 1, 2}},
        {300, {100, 2}},
    };
    HMODULE module = GetModuleHandleW(L"ovb9_64.dll");
    ASSERT_NE(module, nullptr);
    for (const auto& c : cases) {
        HWND dialog = CreateDialogParamW(module, MAKEINTRESOURCEW(c.dialog), nullptr, PlainDialogProc, 0);
        ASSERT_NE(dialog, nullptr) << c.dialog;
        for (int id : c.controls) EXPECT_NE(GetDlgItem(dialog, id), nullptr) << c.dialog << ": " << id;
        DestroyWindow(dialog);
    }
}

} // namespace

namespace {

// Inside the menu's own loop: whether a menu is open, and then closes it.
bool menuWasOpen = false;
void CALLBACK LookAtMenu(HWND, UINT, UINT_PTR id, DWORD) {
    GUITHREADINFO info{sizeof info};
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    menuWasOpen = (info.flags & GUI_INMENUMODE) != 0;
    KillTimer(nullptr, id);
    EndMenu();
}

TEST_F(FrameCommandsTest, OpensItsMenuBarFromTheKeyboard) {
    ASSERT_NE(frame_, nullptr);
    Send(FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS, OVB_FEATURE_FILECOMMANDS);
    Pump();
    menuWasOpen = false;
    SetTimer(nullptr, 0, 300, LookAtMenu);
    Send(WM_SYSCOMMAND, SC_KEYMENU, 'f');
    EXPECT_TRUE(menuWasOpen);
}

TEST_F(FrameCommandsTest, ARightClickInTheEditorMovesTheCaretBeforeTheMenuOpens) {
    ASSERT_NE(frame_, nullptr);
    HWND editor = GetDlgItem(frame_, 106);
    SendMessageW(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a\r\nb\r\nc"));
    SendMessageW(editor, EM_SETSEL, 0, 0);
    Pump();
    // The middle of the second row, measured in the editor's font.
    HDC dc = GetDC(editor);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(editor, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(editor, dc);
    menuWasOpen = false;
    SetTimer(nullptr, 0, 300, LookAtMenu);
    SendMessageW(editor, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, metrics.tmHeight * 3 / 2));
    EXPECT_TRUE(menuWasOpen);
    EXPECT_EQ(SendMessageW(editor, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 1);
}

TEST(IdeWindowClasses, StayWhenASecondCopyOfTheLibraryUnloads) {
    HMODULE engine = GetModuleHandleW(L"ovb9_64.dll");
    ASSERT_NE(engine, nullptr);
    wchar_t original[MAX_PATH] = {}, folder[MAX_PATH] = {};
    GetModuleFileNameW(engine, original, MAX_PATH);
    GetTempPathW(MAX_PATH, folder);
    const std::wstring copy = std::wstring(folder) + L"ovb_class_copy.dll";
    ASSERT_TRUE(CopyFileW(original, copy.c_str(), FALSE));
    HMODULE second = LoadLibraryW(copy.c_str());
    ASSERT_NE(second, nullptr);
    FreeLibrary(second);
    DeleteFileW(copy.c_str());

    HWND frame = QE_CreateOverlappedWindow(0, 0, 400, 300);
    EXPECT_NE(frame, nullptr);
    if (frame) DestroyWindow(frame);
}

} // namespace

namespace {

TEST_F(FrameCommandsTest, AnswersAQueryWithTheEditorsOwnCommands) {
    ASSERT_NE(frame_, nullptr);
    SendMessageW(GetDlgItem(frame_, 106), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"a\r\nb\r\nc"));
    Send(FRM_SETQUERYTEXT, 0, reinterpret_cast<LPARAM>(L"GetEditorInfo"));
    auto* result = reinterpret_cast<_Result*>(Send(FRM_QUERY, 0, reinterpret_cast<LPARAM>(L"Macro")));
    ASSERT_NE(result, nullptr);
    VARIANT count;
    VariantInit(&count);
    VARIANT key;
    V_VT(&key) = VT_BSTR;
    V_BSTR(&key) = SysAllocString(L"LineCount");
    EXPECT_EQ(result->get_Item(key, &count), S_OK);
    VariantClear(&key);
    EXPECT_EQ(VariantChangeType(&count, &count, 0, VT_I4), S_OK);
    EXPECT_GE(V_I4(&count), 3);
    VariantClear(&count);
    result->Release();
}

} // namespace
