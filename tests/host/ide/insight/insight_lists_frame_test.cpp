// Code insight in a real frame, typed as a user types: "." after a variable lists the members of its type, "(" shows
// the prototype of the call with the current argument marked, an enumeration argument offers its constants and
// "Exit " the blocks around the caret. The frame's internal queries ">AutoCompletion" and ">ParameterInfo" read back
// what the pop-ups show.
#include "host/support/test_host.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include "ovb/automation/language.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kCodeEditor = 106;
constexpr WPARAM kFileCommandsAndTabs = 0x4 | 0x20;
constexpr WPARAM kDebuggerTextCallback = 6;
constexpr WPARAM kInternalQueryId = static_cast<WPARAM>(-3);

// A class module with a public variable, a Sub, a Function of a type only the host knows, a property with Get and
// Let, and private members.
constexpr char kShapeClass[] = "VERSION 1.0 CLASS\r\n"
                               "BEGIN\r\n"
                               "  MultiUse = -1 'True\r\n"
                               "END\r\n"
                               "Attribute VB_Name = \"Shape\"\r\n"
                               "Public Name As String\r\n"
                               "Private secret As Long\r\n"
                               "Public Sub Draw()\r\n"
                               "End Sub\r\n"
                               "Public Function Child() As Object\r\n"
                               "End Function\r\n"
                               "Private Sub Hidden()\r\n"
                               "End Sub\r\n"
                               "Public Property Get Size() As Long\r\n"
                               "End Property\r\n"
                               "Public Property Let Size(v As Long)\r\n"
                               "End Property\r\n";

constexpr char kMainModule[] = "'#Reference {00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE Automation\r\n"
                               "'#Uses \"shape.cls\"\r\n"
                               "Type Point\r\n"
                               "\tY As Long\r\n"
                               "\tX As Long\r\n"
                               "End Type\r\n"
                               "Type Person\r\n"
                               "\tName As String\r\n"
                               "End Type\r\n"
                               "Enum Colour\r\n"
                               "\tRed\r\n"
                               "\tGreen\r\n"
                               "\tBlue\r\n"
                               "End Enum\r\n"
                               "Function Foo%(a$, Optional b)\r\n"
                               "End Function\r\n"
                               "Function Paint(c As Colour) As Long\r\n"
                               "End Function\r\n"
                               "Sub Main\r\n"
                               "\tDim p As Point\r\n"
                               "\tDim s As Shape\r\n"
                               "\tDim f As stdole.Font\r\n"
                               "\tDim obj As Person\r\n"
                               "\tFor i = 1 To 3\r\n"
                               "\t\t\r\n"
                               "\tNext\r\n"
                               "End Sub\r\n";
// The line (from 1, as the editor shows the code) inside the For loop, where the tests type.
constexpr int kTypingLine = 24;

std::vector<std::wstring> debuggerTexts;
void CALLBACK RecordDebuggerText(HWND, const wchar_t* text, long) { debuggerTexts.emplace_back(text); }

class InsightListsFrameTest : public HostTest {
protected:
    InsightListsFrameTest() {
        debuggerTexts.clear();
        frame_ = QE_CreateOverlappedWindow(10, 10, 900, 650);
        if (!frame_) return;
        SendMessageW(frame_, FRM_SETFEATURES, kFileCommandsAndTabs, kFileCommandsAndTabs);
        SendMessageW(frame_, FRM_SETWINDOWCALLBACK, kDebuggerTextCallback,
                     reinterpret_cast<LPARAM>(&RecordDebuggerText));
        ShowWindow(frame_, SW_SHOWNORMAL);
        editor_ = GetDlgItem(frame_, kCodeEditor);
        Settle();
        WriteBytes(folder_.path() + L"\\shape.cls", kShapeClass);
        WriteBytes(folder_.path() + L"\\main.ovb", kMainModule);
        Open(L"shape.cls");
        Open(L"main.ovb");
        const std::wstring main = folder_.path() + L"\\main.ovb";
        const LRESULT number = SendMessageW(frame_, FRM_FINDSHEET, 0, reinterpret_cast<LPARAM>(main.c_str()));
        opened_ &= number > 0 && SendMessageW(frame_, FRM_SHOWSHEET, 0, number) == 0;
        Settle();
    }
    ~InsightListsFrameTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Settle();
    }

    void Open(const wchar_t* name) {
        const std::wstring path = folder_.path() + L"\\" + name;
        opened_ &= SendMessageW(frame_, FRM_SAVEOPEN, 1, reinterpret_cast<LPARAM>(path.c_str())) == 0;
        Settle();
    }

    // Pumps until the queue has stayed empty for a moment (the pop-ups come from posted commands).
    static void Settle() {
        const ULONGLONG end = GetTickCount64() + 3000;
        int quiet = 0;
        while (GetTickCount64() < end && quiet < 8) {
            MSG message;
            if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                quiet = 0;
                TranslateMessage(&message);
                DispatchMessageW(&message);
            } else {
                ++quiet;
                Sleep(10);
            }
        }
    }

    static void Press(std::vector<INPUT>& inputs, WORD key, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    // Real keystrokes to the focused code editor, one character after the other: Tab as its key, every other
    // character as the keyboard's character input.
    void Type(std::wstring_view text) const {
        SetForegroundWindow(frame_);
        SetFocus(editor_);
        for (wchar_t c : text) {
            std::vector<INPUT> inputs;
            if (c == L'\t') {
                Press(inputs, VK_TAB, false);
                Press(inputs, VK_TAB, true);
            } else {
                for (const DWORD flags : {DWORD{KEYEVENTF_UNICODE}, DWORD{KEYEVENTF_UNICODE | KEYEVENTF_KEYUP}}) {
                    INPUT input{};
                    input.type = INPUT_KEYBOARD;
                    input.ki.wScan = c;
                    input.ki.dwFlags = flags;
                    inputs.push_back(input);
                }
            }
            SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
            Settle();
        }
    }
    void CtrlSpace() const {
        SetForegroundWindow(frame_);
        SetFocus(editor_);
        std::vector<INPUT> inputs;
        Press(inputs, VK_CONTROL, false);
        Press(inputs, VK_SPACE, false);
        Press(inputs, VK_SPACE, true);
        Press(inputs, VK_CONTROL, true);
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        Settle();
    }

    // The caret at the end of a line of the editor (from 1), with the line's text replaced.
    void StartLine(int line, const wchar_t* text) const {
        const LRESULT start = SendMessageW(editor_, EM_LINEINDEX, static_cast<WPARAM>(line - 1), 0);
        const LRESULT length = SendMessageW(editor_, EM_LINELENGTH, static_cast<WPARAM>(start), 0);
        SendMessageW(editor_, EM_SETSEL, static_cast<WPARAM>(start), start + length);
        SendMessageW(editor_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
        Settle();
    }
    std::wstring Line(int line) const {
        wchar_t buffer[512] = {};
        buffer[0] = static_cast<wchar_t>(std::size(buffer));
        const LRESULT copied =
            SendMessageW(editor_, EM_GETLINE, static_cast<WPARAM>(line - 1), reinterpret_cast<LPARAM>(buffer));
        return std::wstring(buffer, static_cast<std::size_t>(copied));
    }

    // The code editor's pop-up windows that are shown.
    static std::vector<HWND> ShownPopups() {
        std::vector<HWND> found;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM result) {
                wchar_t name[64] = {};
                GetClassNameW(window, name, 64);
                if (std::wstring_view(name) == L"OrvalexCodePopup.9" && IsWindowVisible(window))
                    reinterpret_cast<std::vector<HWND>*>(result)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }

    // What the frame answers to an internal query about the pop-ups.
    std::wstring Query(const wchar_t* name) const {
        debuggerTexts.clear();
        const std::wstring text = std::wstring(L">") + name;
        EXPECT_EQ(SendMessageW(frame_, FRM_DEBUGGERTEXT, kInternalQueryId, reinterpret_cast<LPARAM>(text.c_str())), 0);
        for (const std::wstring& answer : debuggerTexts)
            if (answer.starts_with(L"<")) return answer;
        return L"(no answer)";
    }
    // The answer of ">AutoCompletion" for a list of entries and the selected one.
    static std::wstring Completion(int selected, std::initializer_list<const wchar_t*> entries) {
        std::wstring answer = L"<AutoCompletion\r\nSelected=" + std::to_wstring(selected) + L"\r\n";
        int index = 0;
        for (const wchar_t* entry : entries) answer += std::to_wstring(index++) + L"=\"" + entry + L"\"\r\n";
        return answer;
    }
    static std::wstring Parameters(int index, const wchar_t* prototype) {
        return L"<ParameterInfo\r\nIndex=" + std::to_wstring(index) + L"\r\nData=\"" + prototype + L"\"\r\n";
    }

    ScratchFolder folder_;
    HWND frame_ = nullptr;
    HWND editor_ = nullptr;
    bool opened_ = true;
};

TEST_F(InsightListsFrameTest, NothingShownAnswersWithTheNameAlone) {
    ASSERT_TRUE(opened_);
    EXPECT_EQ(Query(L"AutoCompletion"), L"<AutoCompletion\r\n");
    EXPECT_EQ(Query(L"ParameterInfo"), L"<ParameterInfo\r\n");
    EXPECT_EQ(Query(L"Other"), L"<Other\r\n");
}

TEST_F(InsightListsFrameTest, DotListsTheMembersOfTheTypeSortedOnceAndPublicOnlyAndTabInsertsTheChosenOne) {
    ASSERT_TRUE(opened_);
    ASSERT_EQ(Line(kTypingLine), L"\t\t");
    const struct {
        const wchar_t* line; // what stands on the line before the typing
        const wchar_t* typed;
        std::wstring members;
        const wchar_t* prefix; // typed after the list opened
        int selected;
        const wchar_t* accepted; // the line after Tab
    } cases[] = {
        {L"\t\t", L"p.", Completion(-1, {L"X B", L"Y B"}), L"y", 1, L"\t\tp.Y"},
        // A class of a sheet that this one uses: Get and Let of Size once, no Private member.
        {L"\t\t", L"s.", Completion(-1, {L"Child A", L"Draw A", L"Name B", L"Size B"}), L"na", 2, L"\t\ts.Name"},
        // A class of a referenced type library; the property with member id 0 has its own letter.
        {L"\t\t", L"f.",
         Completion(-1, {L"Bold B", L"Charset B", L"Italic B", L"Name C", L"Size B", L"Strikethrough B", L"Underline B",
                         L"Weight B"}),
         L"st", 5, L"\t\tf.Strikethrough"},
        // Inside With the object is the With expression.
        {L"\t\tWith p\r\n\t\t\t", L".", Completion(-1, {L"X B", L"Y B"}), L"x", 0, L"\t\t\t.X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        StartLine(kTypingLine, c.line);
        const int line = kTypingLine + (std::wstring_view(c.line).find(L'\n') == std::wstring_view::npos ? 0 : 1);
        Type(c.typed);
        EXPECT_EQ(Query(L"AutoCompletion"), c.members);
        Type(c.prefix);
        const std::wstring answer = Query(L"AutoCompletion");
        EXPECT_TRUE(answer.starts_with(L"<AutoCompletion\r\nSelected=" + std::to_wstring(c.selected) + L"\r\n"))
            << answer;
        Type(L"\t");
        EXPECT_EQ(Line(line), c.accepted);
        EXPECT_EQ(Query(L"AutoCompletion"), L"<AutoCompletion\r\n") << "Tab closes the list";
        if (line != kTypingLine) StartLine(line, L"");
        StartLine(kTypingLine, L"\t\t");
    }
}

TEST_F(InsightListsFrameTest, OpeningParenthesisShowsThePrototypeAndCommaMovesToTheNextArgument) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\t");
    Type(L"x = Foo(");
    EXPECT_EQ(Query(L"ParameterInfo"), Parameters(0, L"Foo(a As String, [b]) As Integer"));
    Type(L"\"z\",");
    EXPECT_EQ(Query(L"ParameterInfo"), Parameters(1, L"Foo(a As String, [b]) As Integer"));
    Type(L")");
    EXPECT_EQ(Query(L"ParameterInfo"), L"<ParameterInfo\r\n") << "the closing parenthesis ends the tip";
}

TEST_F(InsightListsFrameTest, ABuiltInRoutineShowsItsPrototypeFromTheLanguagesTypeInformation) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\t");
    Type(L"MsgBox(");
    const std::wstring answer = Query(L"ParameterInfo");
    EXPECT_TRUE(answer.starts_with(L"<ParameterInfo\r\nIndex=0\r\nData=\"MsgBox(")) << answer;
}

TEST_F(InsightListsFrameTest, AnEnumerationArgumentOffersItsConstants) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\t");
    Type(L"x = Paint(");
    EXPECT_EQ(Query(L"ParameterInfo"), Parameters(0, L"Paint(c As Colour) As Long"));
    EXPECT_EQ(Query(L"AutoCompletion"), Completion(-1, {L"Blue E", L"Green E", L"Red E"}));
    // The list opens below the line; the tip makes way above it.
    const std::vector<HWND> shown = ShownPopups();
    ASSERT_EQ(shown.size(), 2u);
    const bool firstIsList = FindWindowExW(shown[0], nullptr, L"ListBox", nullptr) != nullptr;
    RECT list{}, tip{};
    GetWindowRect(shown[firstIsList ? 0 : 1], &list);
    GetWindowRect(shown[firstIsList ? 1 : 0], &tip);
    EXPECT_LE(tip.bottom, list.top);
    Type(L"gr\t");
    EXPECT_EQ(Line(kTypingLine), L"\t\tx = Paint(Green");
}

TEST_F(InsightListsFrameTest, ExitOffersTheBlocksAroundTheCaret) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\t");
    Type(L"Exit ");
    EXPECT_EQ(Query(L"AutoCompletion"), Completion(-1, {L"All G", L"For G", L"Sub G"}));
}

TEST_F(InsightListsFrameTest, CtrlSpaceWithOneMatchCompletesTheNameInPlace) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\tobj.Na");
    CtrlSpace();
    EXPECT_EQ(Line(kTypingLine), L"\t\tobj.Name");
    EXPECT_EQ(Query(L"AutoCompletion"), L"<AutoCompletion\r\n") << "one name is inserted without a list";
}

// Lines of a ">AutoCompletion" answer, without their index and quotes.
std::vector<std::wstring> Entries(const std::wstring& answer) {
    std::vector<std::wstring> entries;
    for (std::size_t at = answer.find(L"=\""); at != std::wstring::npos; at = answer.find(L"=\"", at + 1)) {
        const std::size_t end = answer.find(L"\"\r\n", at + 2);
        if (end == std::wstring::npos) break;
        entries.push_back(answer.substr(at + 2, end - at - 2));
        at = end;
    }
    return entries;
}

bool Holds(const std::vector<std::wstring>& entries, const wchar_t* entry) {
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

TEST_F(InsightListsFrameTest, AStatementStartOffersEveryNameTheModuleSeesAndTheProceduresLocals) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\t");
    CtrlSpace();
    const std::vector<std::wstring> entries = Entries(Query(L"AutoCompletion"));
    // Built-in routines, the sheet's procedures and types, the used class, an enumeration's constants, the locals.
    for (const wchar_t* entry : {L"MsgBox A", L"Foo A", L"Main A", L"Point J", L"Person J", L"Shape H", L"Red E",
                                 L"p B", L"s B", L"obj B", L"Debug H", L"True E"})
        EXPECT_TRUE(Holds(entries, entry)) << entry;
    EXPECT_FALSE(Holds(entries, L"X B")) << "a Type's members are no names of their own";
}

TEST_F(InsightListsFrameTest, ALibraryNameAfterAsListsItsTypes) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\tDim z As stdole");
    Type(L".");
    const std::vector<std::wstring> entries = Entries(Query(L"AutoCompletion"));
    for (const wchar_t* entry : {L"Font H", L"StdFont H", L"OLE_TRISTATE F", L"OLE_COLOR G", L"GUID J"})
        EXPECT_TRUE(Holds(entries, entry)) << entry;
    EXPECT_FALSE(Holds(entries, L"IUnknown H")) << "restricted types are not offered";
}

TEST_F(InsightListsFrameTest, ALibraryQualifiedEnumerationListsItsConstants) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\tx = stdole.OLE_TRISTATE");
    Type(L".");
    EXPECT_EQ(Query(L"AutoCompletion"), Completion(-1, {L"Checked E", L"Gray E", L"Unchecked E"}));
}

// The Immediate pane runs "$" and a Query command; the frame adds the answers of its own editor commands.
TEST_F(InsightListsFrameTest, AnImmediateQueryGetsTheEditorsAnswers) {
    ASSERT_TRUE(opened_);
    constexpr int kImmediate = 102;
    const HWND immediate = GetDlgItem(frame_, kImmediate);
    ASSERT_NE(immediate, nullptr);
    SendMessageW(immediate, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"$GetEditorInfo"));
    SendMessageW(immediate, EM_SETSEL, 14, 14);
    // The pane is hidden while nothing runs: Enter goes to it as its messages.
    SendMessageW(immediate, WM_KEYDOWN, VK_RETURN, 1);
    SendMessageW(immediate, WM_CHAR, L'\r', 1);
    SendMessageW(immediate, WM_KEYUP, VK_RETURN, static_cast<LPARAM>(0xC0000001));
    Settle();
    std::wstring text(4096, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(immediate, text.data(), 4096)));
    EXPECT_NE(text.find(L"Editor=Macro"), std::wstring::npos) << text;
    EXPECT_NE(text.find(L"CaretLine="), std::wstring::npos) << text;
}

// A key of the keyboard (not a character) to the focused code editor.
void Key(HWND frame, HWND editor, WORD key) {
    SetForegroundWindow(frame);
    SetFocus(editor);
    INPUT inputs[2] = {};
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
    }
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

// The keys a person uses on a shown list: arrows choose, Enter, a blank or punctuation accepts, Backspace past the
// start of the member or Left closes it; inside a comment or a string "." offers nothing.
TEST_F(InsightListsFrameTest, TheListIsChosenFromAndClosedByTheKeysAroundIt) {
    ASSERT_TRUE(opened_);
    const struct {
        const wchar_t* typed;   // after "p." opened the list of X and Y
        std::vector<WORD> keys; // then these keys
        const wchar_t* line;    // the typing line afterwards
        bool listShown;
    } cases[] = {
        {L"", {VK_DOWN, VK_DOWN}, L"\t\tp.", true},
        {L"", {VK_DOWN, VK_DOWN, VK_RETURN}, L"\t\tp.Y", false},
        {L"x=", {}, L"\t\tp.X=", false},
        {L"y ", {}, L"\t\tp.Y ", false},
        {L"y)", {}, L"\t\tp.Y)", false},
        {L"", {VK_BACK}, L"\t\tp", false},
        {L"x", {VK_LEFT}, L"\t\tp.x", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        StartLine(kTypingLine, L"\t\t");
        Type(L"p.");
        ASSERT_EQ(Query(L"AutoCompletion"), Completion(-1, {L"X B", L"Y B"}));
        Type(c.typed);
        for (WORD key : c.keys) {
            Key(frame_, editor_, key);
            Settle();
        }
        EXPECT_EQ(Line(kTypingLine), c.line);
        const std::wstring answer = Query(L"AutoCompletion");
        if (c.listShown)
            EXPECT_EQ(answer, Completion(1, {L"X B", L"Y B"})) << "two steps down choose the second member";
        else
            EXPECT_EQ(answer, L"<AutoCompletion\r\n");
        if (Line(kTypingLine + 1) != L"\tNext") StartLine(kTypingLine + 1, L""); // the Enter's new line
    }
    for (const wchar_t* line : {L"\t\t' p", L"\t\tx = \"p", L"\t\tx = 1 ' p"}) {
        SCOPED_TRACE(testing::Message() << "line of " << std::wstring_view(line).size() << " characters");
        StartLine(kTypingLine, line);
        Type(L".");
        EXPECT_EQ(Query(L"AutoCompletion"), L"<AutoCompletion\r\n");
        EXPECT_TRUE(ShownPopups().empty());
    }
}

// Escape closes the list first and the tip with a second press; moving the focus away closes both; a named argument
// marks its parameter wherever it stands, and an inner call's ")" gives the tip back to the outer call.
TEST_F(InsightListsFrameTest, TheTipFollowsTheArgumentsAndEscapeAndFocusCloseThePopups) {
    ASSERT_TRUE(opened_);
    StartLine(kTypingLine, L"\t\t");
    Type(L"x = Paint(");
    ASSERT_EQ(ShownPopups().size(), 2u);
    Key(frame_, editor_, VK_ESCAPE);
    Settle();
    EXPECT_EQ(Query(L"AutoCompletion"), L"<AutoCompletion\r\n");
    EXPECT_EQ(Query(L"ParameterInfo"), Parameters(0, L"Paint(c As Colour) As Long"));
    EXPECT_EQ(ShownPopups().size(), 1u);
    Key(frame_, editor_, VK_ESCAPE);
    Settle();
    EXPECT_EQ(Query(L"ParameterInfo"), L"<ParameterInfo\r\n");
    EXPECT_TRUE(ShownPopups().empty());

    StartLine(kTypingLine, L"\t\t");
    Type(L"x = Paint(");
    ASSERT_EQ(ShownPopups().size(), 2u);
    SetFocus(frame_);
    Settle();
    EXPECT_EQ(Query(L"AutoCompletion"), L"<AutoCompletion\r\n");
    EXPECT_EQ(Query(L"ParameterInfo"), L"<ParameterInfo\r\n");
    EXPECT_TRUE(ShownPopups().empty()) << "focus loss closes the list and the tip";

    const wchar_t* const foo = L"Foo(a As String, [b]) As Integer";
    StartLine(kTypingLine, L"\t\t");
    Type(L"x = Foo(b:=");
    EXPECT_EQ(Query(L"ParameterInfo"), Parameters(1, foo));
    StartLine(kTypingLine, L"\t\t");
    Type(L"x = Foo(Len(\"a\")");
    EXPECT_EQ(Query(L"ParameterInfo"), Parameters(0, foo)) << "the inner call's ) leaves the outer tip";
    Type(L",");
    EXPECT_EQ(Query(L"ParameterInfo"), Parameters(1, foo));
}

struct MemberTypeCall {
    std::wstring item, declaration, type;
};
std::vector<MemberTypeCall> memberTypeCalls;
void CALLBACK MapMemberType(HWND, const wchar_t* item, const wchar_t* declaration, wchar_t* type, int size) {
    memberTypeCalls.push_back({item, declaration, type});
    if (std::wstring_view(declaration) == L"Child() As Object")
        wcsncpy(type, L"stdole.Font", static_cast<size_t>(size));
}

TEST_F(InsightListsFrameTest, TheHostMayNameTheTypeOfAMemberThatGivesAnObject) {
    ASSERT_TRUE(opened_);
    constexpr WPARAM kMemberTypeCallback = 4;
    memberTypeCalls.clear();
    SendMessageW(frame_, FRM_SETWINDOWCALLBACK, kMemberTypeCallback, reinterpret_cast<LPARAM>(&MapMemberType));
    StartLine(kTypingLine, L"\t\t");
    Type(L"s.Child.");
    const std::vector<std::wstring> entries = Entries(Query(L"AutoCompletion"));
    EXPECT_TRUE(Holds(entries, L"Bold B"));
    EXPECT_TRUE(Holds(entries, L"Name C"));
    ASSERT_FALSE(memberTypeCalls.empty());
    EXPECT_EQ(memberTypeCalls.back().item, L"Shape");
    EXPECT_EQ(memberTypeCalls.back().declaration, L"Child() As Object");
    EXPECT_EQ(memberTypeCalls.back().type, L"Object");
    SendMessageW(frame_, FRM_SETWINDOWCALLBACK, kMemberTypeCallback, 0);
}

} // namespace

namespace {

// The members browser, opened by its command with the caret on a referenced library's class, and worked from a
// second thread as a person would: choosing a member, reading its panes, pasting its path.
constexpr WPARAM kBrowseObject = 373;
constexpr int kBrowserMembers = 111;
constexpr int kBrowserDispatchLabel = 117;
constexpr int kBrowserDispatchId = 118;
constexpr int kBrowserPath = 120;

std::wstring DialogText(HWND dialog, int id) {
    wchar_t text[512] = {};
    GetDlgItemTextW(dialog, id, text, 512);
    return text;
}

TEST_F(InsightListsFrameTest, BrowseObjectListsAReferencedClassOnceEachAndPastesTheMembersPath) {
    ASSERT_TRUE(opened_);
    constexpr int kDimLine = 21; // "\tDim f As stdole.Font"
    ASSERT_EQ(Line(kDimLine), L"\tDim f As stdole.Font");
    StartLine(kTypingLine, L"\t\tFont");
    SetForegroundWindow(frame_);
    SetFocus(editor_);
    const LRESULT start = SendMessageW(editor_, EM_LINEINDEX, kTypingLine - 1, 0);
    SendMessageW(editor_, EM_SETSEL, static_cast<WPARAM>(start + 2), start + 6); // "Font" selected
    Settle();

    std::vector<std::wstring> members;
    std::wstring label, id, path;
    bool found = false;
    const BOOL ignored = OA_IgnoreDialogsGet();
    OA_IgnoreDialogsSet(FALSE);
    std::thread driver([&] {
        HWND dialog = nullptr;
        for (int i = 0; i < 200 && !dialog; ++i) {
            dialog = FindWindowW(nullptr, L"ActiveX Automation Members");
            if (!dialog || !IsWindowVisible(dialog)) {
                dialog = nullptr;
                Sleep(50);
            }
        }
        if (!dialog) return;
        const HWND list = GetDlgItem(dialog, kBrowserMembers);
        const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            std::wstring line(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)), L'\0');
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
            members.push_back(line.substr(0, line.find_first_of(L"\t:")));
            if (!found && line.starts_with(L"Bold\t")) {
                found = true;
                SendMessageW(list, LB_SETCURSEL, i, 0);
                SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kBrowserMembers, LBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(list));
            }
        }
        label = DialogText(dialog, kBrowserDispatchLabel);
        id = DialogText(dialog, kBrowserDispatchId);
        path = DialogText(dialog, kBrowserPath);
        SendMessageW(dialog, WM_COMMAND, found ? IDOK : IDCANCEL, 0);
    });
    SendMessageW(frame_, WM_COMMAND, kBrowseObject, 0);
    driver.join();
    OA_IgnoreDialogsSet(ignored);
    Settle();

    // Each property of the Font class (its Get and Put parts) once, in the library's order of names.
    EXPECT_EQ(members, (std::vector<std::wstring>{L"Bold", L"Charset", L"Italic", L"Name", L"Size", L"Strikethrough",
                                                  L"Underline", L"Weight"}));
    ASSERT_TRUE(found);
    EXPECT_EQ(label, L"Dispatch ID:");
    EXPECT_EQ(id, L"0x00000003"); // Bold's DISPID in the OLE library's Font
    ASSERT_TRUE(path.ends_with(L".Bold")) << path;
    EXPECT_EQ(Line(kTypingLine), L"\t\t" + path) << "Paste replaced the selection with the path";
}

} // namespace
