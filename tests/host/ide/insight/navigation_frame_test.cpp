// A frame as a person uses it: the procedure list follows the caret moved by keys, a class module's event handler is
// inserted on request, the "GetSymbolInfo" query tells where a called Sub is declared, and while the run is paused
// the mouse resting on a variable shows its value without running any of the module's code.
#include "host/support/test_host.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

namespace {

constexpr int kCodeEditor = 106;
constexpr int kStatusBar = 107;
constexpr int kObjectList = 109;
constexpr int kProcedureList = 110;
constexpr int kStartResume = 361;
constexpr int kImmediate = 102;
constexpr int kEnd = 363;
constexpr int kBothLists = 2;
constexpr int kNewClass = 303;

class NavigationFrameTest : public HostTest {
protected:
    NavigationFrameTest() {
        frame_ = QE_CreateOverlappedWindow(10, 10, 800, 600);
        if (frame_) {
            ShowWindow(frame_, SW_SHOWNORMAL);
            Pump();
        }
        editor_ = GetDlgItem(frame_, kCodeEditor);
    }
    ~NavigationFrameTest() override {
        if (IsWindow(frame_)) {
            if (unit() && CU_IsActive(unit().get())) Send(FRM_RUNCOMMAND, 0, kEnd);
            DestroyWindow(frame_);
        }
        Pump();
    }
    void SetUp() override {
        ASSERT_NE(frame_, nullptr);
        ASSERT_NE(editor_, nullptr);
    }

    // Messages for a while, so that keys and mouse moves coming through the display server arrive.
    static void Pump(DWORD milliseconds = 300) {
        const ULONGLONG end = GetTickCount64() + milliseconds;
        MSG message;
        while (GetTickCount64() < end) {
            if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            } else {
                Sleep(5);
            }
        }
    }
    static void PressKey(WORD key, BYTE modifier = 0) {
        if (modifier) keybd_event(modifier, 0, 0, 0);
        keybd_event(static_cast<BYTE>(key), 0, 0, 0);
        keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
        if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
        Pump(150);
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(frame_, message, wParam, lParam);
    }
    ComPtr<_CodeUnit> unit() const {
        return ComPtr<_CodeUnit>::adopt(reinterpret_cast<_CodeUnit*>(Send(FRM_GETCODEUNIT)));
    }
    void Focus() const {
        SetForegroundWindow(frame_);
        SetFocus(editor_);
        Pump();
    }
    std::wstring EditorText() const { return WindowText(editor_); }
    // 1-based, as the editor's lines count.
    int CaretLine() const { return static_cast<int>(SendMessageW(editor_, EM_LINEFROMCHAR, WPARAM(-1), 0)) + 1; }
    std::wstring Selected(int id) const {
        HWND list = GetDlgItem(frame_, id);
        const auto index = SendMessageW(list, CB_GETCURSEL, 0, 0);
        if (index < 0) return L"<none>";
        wchar_t text[256] = {};
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    std::wstring Entry(int id, int index) const {
        wchar_t text[256] = {};
        SendMessageW(GetDlgItem(frame_, id), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }

    static std::wstring WindowText(HWND window) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return text;
    }

    HWND frame_ = nullptr;
    HWND editor_ = nullptr;
};

TEST_F(NavigationFrameTest, TheProcedureListFollowsTheCaretBelowItsDeclarationsEntry) {
    Send(FRM_SETLISTMODE, 0, kBothLists);
    const wchar_t* text = L"Dim total\r\nSub Main()\r\n\ttotal = Twice(2)\r\nEnd Sub\r\n"
                          L"Function Twice(a)\r\n\tTwice = a * 2\r\nEnd Function\r\n";
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    Pump();
    ASSERT_TRUE(IsWindowVisible(GetDlgItem(frame_, kObjectList)));
    ASSERT_TRUE(IsWindowVisible(GetDlgItem(frame_, kProcedureList)));
    Focus();
    ASSERT_EQ(GetFocus(), editor_);

    PressKey(VK_HOME, VK_CONTROL);
    EXPECT_EQ(Selected(kObjectList), L"(General)");
    EXPECT_EQ(Selected(kProcedureList), L"(declarations)");
    EXPECT_EQ(Entry(kProcedureList, 0), L"(declarations)");
    EXPECT_EQ(Entry(kProcedureList, 1), L"Main") << "the first Sub comes after the declarations";

    // Down through Main into Twice, and back up to the declarations.
    const struct {
        WORD key;
        int line;
        const wchar_t* procedure;
    } steps[] = {{VK_DOWN, 2, L"Main"},  {VK_DOWN, 3, L"Main"},        {VK_DOWN, 4, L"Main"}, {VK_DOWN, 5, L"Twice"},
                 {VK_DOWN, 6, L"Twice"}, {VK_UP, 5, L"Twice"},         {VK_UP, 4, L"Main"},   {VK_UP, 3, L"Main"},
                 {VK_UP, 2, L"Main"},    {VK_UP, 1, L"(declarations)"}};
    for (const auto& step : steps) {
        PressKey(step.key);
        ASSERT_EQ(CaretLine(), step.line);
        EXPECT_EQ(Selected(kProcedureList), step.procedure) << step.line;
        EXPECT_EQ(Selected(kObjectList), L"(General)") << step.line;
    }
}

TEST_F(NavigationFrameTest, AClassModulesInitializeHandlerIsInsertedOnceAndOnlyWhenAsked) {
    // A new class module, as its template gives it.
    Send(FRM_RUNCOMMAND, 0, kNewClass);
    Pump();
    ASSERT_EQ(Send(FRM_GETMODULEKIND), 3) << "a class";
    Focus();
    const std::wstring before = EditorText();
    ASSERT_TRUE(before.ends_with(L"\r\n")) << "the last line is empty";
    int lines = 0;
    for (std::size_t at = before.find(L"\r\n"); at != std::wstring::npos; at = before.find(L"\r\n", at + 2)) ++lines;

    // Without the create flag nothing goes in, and the status says why.
    Send(FRM_EDITEVENT, 0, reinterpret_cast<LPARAM>(L"Class_Initialize"));
    Pump();
    EXPECT_EQ(EditorText(), before);
    EXPECT_EQ(WindowText(GetDlgItem(frame_, kStatusBar)), L"Procedure is not defined.");

    Send(FRM_EDITEVENT, 1, reinterpret_cast<LPARAM>(L"Class_Initialize"));
    Pump();
    EXPECT_EQ(EditorText(), before + L"Private Sub Class_Initialize()\r\n\t\r\nEnd Sub\r\n");
    EXPECT_EQ(CaretLine(), lines + 2) << "indented inside the new procedure";

    // The caret elsewhere, a second request only moves it back inside.
    PressKey(VK_HOME, VK_CONTROL);
    ASSERT_EQ(CaretLine(), 1);
    Send(FRM_EDITEVENT, 1, reinterpret_cast<LPARAM>(L"Class_Initialize"));
    Pump();
    EXPECT_EQ(CaretLine(), lines + 2);
    const std::wstring twice = EditorText();
    EXPECT_EQ(twice.find(L"Class_Initialize"), twice.rfind(L"Class_Initialize")) << "one procedure";
    EXPECT_TRUE(twice.starts_with(before + L"Private Sub Class_Initialize()\r\n")) << twice;
}

// An item of a Query result, as text.
std::wstring ResultItem(_Result& result, const wchar_t* name) {
    VARIANT key{};
    key.vt = VT_BSTR;
    key.bstrVal = SysAllocString(name);
    VARIANT value{};
    const HRESULT got = result.get_Item(key, &value);
    VariantClear(&key);
    if (FAILED(got) || value.vt == VT_EMPTY) return L"<none>";
    VARIANT text{};
    const HRESULT changed = VariantChangeType(&text, &value, VARIANT_ALPHABOOL, VT_BSTR);
    VariantClear(&value);
    if (FAILED(changed)) return L"<not text>";
    std::wstring answer(text.bstrVal, SysStringLen(text.bstrVal));
    VariantClear(&text);
    return answer;
}

TEST_F(NavigationFrameTest, GetSymbolInfoTellsWhereTheCalledSubIsDeclared) {
    const wchar_t* text = L"Sub Helper()\r\n\tDebug.Print 1\r\nEnd Sub\r\nSub Main()\r\n\tHelper\r\nEnd Sub\r\n";
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    Pump();
    Focus();
    // The caret after the call.
    PressKey(VK_HOME, VK_CONTROL);
    for (int i = 0; i < 4; ++i) PressKey(VK_DOWN);
    PressKey(VK_END);
    ASSERT_EQ(CaretLine(), 5);

    Send(FRM_SETQUERYTEXT, 0, reinterpret_cast<LPARAM>(L"GetSymbolInfo"));
    const ComPtr<IDispatch> answer = ComPtr<IDispatch>::adopt(reinterpret_cast<IDispatch*>(Send(FRM_QUERY)));
    ASSERT_TRUE(answer) << "the editor answered";
    const ComPtr<_Result> result = answer.as<_Result>();
    ASSERT_TRUE(result);
    EXPECT_EQ(ResultItem(*result, L"SymbolName"), L"Helper");
    EXPECT_EQ(ResultItem(*result, L"UserDefined"), L"True");
    const std::wstring definition = ResultItem(*result, L"Definition");
    EXPECT_TRUE(definition.starts_with(L"Helper")) << definition;
    EXPECT_EQ(ResultItem(*result, L"LineNumber"), L"1");
    wchar_t sheetName[256] = {};
    Send(FRM_GETSHEETNAME, 256, reinterpret_cast<LPARAM>(sheetName));
    EXPECT_EQ(ResultItem(*result, L"ModuleName"), sheetName);

    // Asked by name, a built-in type is no symbol of the module.
    const ComPtr<IDispatch> typeAnswer =
        ComPtr<IDispatch>::adopt(reinterpret_cast<IDispatch*>(Send(FRM_QUERY, 0, reinterpret_cast<LPARAM>(L"Long"))));
    ASSERT_TRUE(typeAnswer);
    const ComPtr<_Result> typeResult = typeAnswer.as<_Result>();
    EXPECT_EQ(ResultItem(*typeResult, L"SymbolName"), L"Long");
    EXPECT_EQ(ResultItem(*typeResult, L"UserDefined"), L"False");
    EXPECT_EQ(ResultItem(*typeResult, L"Definition"), L"<none>");
}

// The tool tip window of the code editor, and the text of its one tool; empty without a tool.
std::wstring HoverTipText(HWND editor, HWND* tipWindow = nullptr) {
    struct Search {
        HWND editor;
        HWND tip = nullptr;
    } search{editor};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) {
            auto& found = *reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (_wcsicmp(name, TOOLTIPS_CLASSW) != 0) return TRUE;
            TTTOOLINFOW tool{};
            tool.cbSize = sizeof(tool);
            tool.hwnd = found.editor;
            tool.uId = 1;
            if (!SendMessageW(window, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) return TRUE;
            found.tip = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (tipWindow) *tipWindow = search.tip;
    if (!search.tip) return {};
    wchar_t text[256] = {};
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = editor;
    tool.uId = 1;
    tool.lpszText = text;
    SendMessageW(search.tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    return text;
}

// The mouse, moved by the display server, to the middle of a character of the editor. The caret shows where the
// character stands.
void RestMouseOn(HWND editor, int line, int column) {
    const auto index = SendMessageW(editor, EM_LINEINDEX, static_cast<WPARAM>(line - 1), 0);
    SendMessageW(editor, EM_SETSEL, static_cast<WPARAM>(index + column), index + column);
    // The caret is placed when the editor next paints.
    UpdateWindow(editor);
    MSG message;
    for (const ULONGLONG end = GetTickCount64() + 200; GetTickCount64() < end;)
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    POINT point{};
    GetCaretPos(&point);
    point.x += 3;
    point.y += 6;
    ClientToScreen(editor, &point);
    // Two steps, the last onto the character, as a hand slows down.
    INPUT moves[2] = {};
    for (int i = 0; i < 2; ++i) {
        moves[i].type = INPUT_MOUSE;
        moves[i].mi.dx = MulDiv(point.x - 1 + i, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
        moves[i].mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
        moves[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    }
    SendInput(2, moves, sizeof(INPUT));
    SetCursorPos(point.x, point.y);
}

// Paused at Stop, the value of x shows when the mouse rests on it. A Property Get is never called for its tip: the
// run goes on and prints what one call gives.
TEST_F(NavigationFrameTest, PausedTheMouseRestingOnAVariableShowsItsValueAndRunsNoCode) {
    const wchar_t* text = L"Dim calls As Integer\r\n"
                          L"Property Get Side() As Integer\r\n\tcalls = calls + 1\r\n\tSide = calls\r\nEnd Property\r\n"
                          L"Sub Main()\r\n\tDim x As Integer\r\n\tx = 42\r\n\tStop\r\n"
                          L"\tDebug.Print x + Side + Side\r\nEnd Sub\r\n";
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    Pump();
    Focus();
    Send(FRM_RUNCOMMAND, 0, kStartResume);
    Pump(500);
    const ComPtr<_CodeUnit> code = unit();
    ASSERT_TRUE(CU_Paused(code.get())) << "at Stop";
    SetForegroundWindow(frame_);
    RestMouseOn(editor_, 1, 0); // the idle pass turns hovering on
    Pump(1000);

    // Line 10: a tab, "Debug.Print x + Side + Side"; x stands at column 13.
    ASSERT_EQ(SendMessageW(editor_, EM_LINELENGTH, SendMessageW(editor_, EM_LINEINDEX, 9, 0), 0), 28);
    RestMouseOn(editor_, 10, 13);
    std::wstring tip;
    HWND tipWindow = nullptr;
    for (int wait = 0; wait < 40 && !tip.starts_with(L"42"); ++wait) {
        Pump(50);
        tip = HoverTipText(editor_, &tipWindow);
    }
    EXPECT_TRUE(tip.starts_with(L"42") && tip.find_first_of(L"0123456789", 2) == std::wstring::npos) << tip;
    for (int wait = 0; wait < 40 && tipWindow && !IsWindowVisible(tipWindow); ++wait) Pump(50);
    EXPECT_TRUE(tipWindow && IsWindowVisible(tipWindow)) << "the tip shows while the mouse rests there";

    // On the property: no value, for that would take a call.
    RestMouseOn(editor_, 10, 18);
    Pump(1000);
    EXPECT_EQ(HoverTipText(editor_), L"");

    Send(FRM_RUNCOMMAND, 0, kStartResume);
    Pump(500);
    EXPECT_FALSE(CU_IsActive(code.get()));
    const std::wstring printed = WindowText(GetDlgItem(frame_, kImmediate));
    EXPECT_NE(printed.find(L"45"), std::wstring::npos) << printed << L": 42 + 1 + 2, the property called twice";
}

} // namespace
