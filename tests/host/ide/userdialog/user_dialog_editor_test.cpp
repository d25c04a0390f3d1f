// The UserDialog editor opened on a code editor as the frame opens it, and from a frame's Edit UserDialog command,
// driven by a script of steps that a timer runs inside its modal loop; message boxes are answered from a list. Every
// wait has a limit.
#include "support/message_pump.h"
#include "host/dialogs/test_user.h"
#include "host/ide/editor/textarea/editor_window.h"
#include "host/support/test_host.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

// Control id that marks the editor among the thread's windows: Tick takes a window that has this
// child as the editor, and IsMessageBox rules such a window out. The view that holds the items is
// its first child.
constexpr int kDialogArea = 150;
constexpr int kPalette = 171;
// Sent to the palette with a tool's command id as WPARAM; a reply other than 0 means the tool is
// enabled.
constexpr UINT kToolbarIsEnabled = 1025;
constexpr UINT kOkButtonTool = 411;

// What the editor dialog is given by its opener.
struct EditorArgs {
    // An EditorArgs goes to the dialog procedure as a raw pointer in the LPARAM of
    // DialogBoxParamW, so order and types of its fields must match what the procedure reads. The
    // compiler cannot check this. The test leaves the frame null when it opens the editor without
    // one.
    void* frame;
    HWND owner;
    HWND codeEditor;
};

using Step = std::function<bool(HWND editor)>; // true when done

// Lives on the stack of the test, and its steps capture the test's locals by reference. That works
// because RunEditor returns after the dialog has closed and has cleared the global pointer by
// then.
struct Session {
    // Run in order, one per timer tick at the most. A step that gives false is called again at the
    // next tick, which is how a script waits for a window to appear or go.
    std::vector<Step> steps;
    std::size_t next = 0;
    // When the list is empty, Tick answers with IDCANCEL, so an unexpected box does not block the
    // run but still shows up in the list of messages.
    std::deque<int> answers;            // buttons pressed in message boxes, in order
    std::vector<std::wstring> messages; // the texts of the message boxes seen
    // A GetTickCount value in milliseconds, set by RunEditor. It covers the whole script, not a
    // single step.
    DWORD deadline = 0;
    bool timedOut = false;
    HWND editor = nullptr;
};
// A timer callback gets no user pointer, so Tick reaches the running script through this global.
// It is null except while RunEditor has the editor open.
Session* session = nullptr;

std::vector<HWND> ThreadWindows() {
    std::vector<HWND> windows;
    // EnumThreadWindows reports top-level windows and no children. The lambda captures nothing, as
    // it must to convert to a plain callback, so the vector travels through the LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM list) {
            // Hidden windows are left out, so a pane that was merely hidden on closing does not
            // count as open.
            if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

bool IsMessageBox(HWND window) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    // The standard dialog class #32770 is shared by message boxes, the editor and its panes, so
    // the class alone does not decide. A message box keeps its text in control 0xFFFF; static
    // labels of other dialogs may carry that id too, hence the three exclusions: 150 for the
    // editor, 130 for the property pane and 160 for the grid settings.
    return std::wstring(className) == L"#32770" && GetDlgItem(window, 0xFFFF) && !GetDlgItem(window, kDialogArea) &&
           !GetDlgItem(window, 130) && !GetDlgItem(window, 160);
}

// Called from whichever message loop is running, be it that of the editor, a pane or a message
// box. One call does one thing: it answers a box, ends a late script or runs a step.
void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!session) return;
    // Message boxes come before the steps: while one is up the editor waits inside it, and a step
    // run now would act on a blocked editor.
    for (HWND window : ThreadWindows()) {
        if (!IsMessageBox(window)) continue;
        session->messages.push_back(TextOf(GetDlgItem(window, 0xFFFF)));
        int answer = IDCANCEL;
        if (!session->answers.empty()) {
            answer = session->answers.front();
            session->answers.pop_front();
        }
        // Posted, so the box handles the button in its own loop after this callback has returned.
        // Posted messages are fetched ahead of WM_TIMER, so the answer is handled before the next
        // tick and one box is not recorded twice.
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(window, answer)));
        return;
    }
    HWND editor = nullptr;
    for (HWND window : ThreadWindows())
        if (GetDlgItem(window, kDialogArea)) editor = window;
    // Before the editor is up, and after it has closed, there is nothing to run a step on.
    if (!editor) return;
    session->editor = editor;
    if (GetTickCount() > session->deadline) {
        session->timedOut = true;
        // Ends the modal loop from outside. IDABORT comes back as the result of DialogBoxParamW,
        // and RunEditor reports the timeout together with the index of the step that was stuck.
        EndDialog(editor, IDABORT);
        return;
    }
    // The index goes up after the step has returned. A step that itself entered a modal loop would
    // be started again by the ticks inside that loop, so commands that open a pane are posted and
    // not sent.
    if (session->next < session->steps.size() && session->steps[session->next](editor)) ++session->next;
}

// Opens the editor on the code editor's caret and runs the steps; the last step should close it.
INT_PTR RunEditor(EditorWindow& code, Session& script) {
    using Proc = INT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);
    // GetModuleHandleW does not load anything: the library must already be in the process.
    HMODULE module = GetModuleHandleW(L"ovb9_64.dll");
    // The cast goes by way of void* because FARPROC and Proc are unrelated function types, and
    // some compilers warn about a direct conversion.
    const auto procedure = reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, "DlgEditProc")));
    // The ASSERT macros need a function that returns void, so the check is an EXPECT followed by a
    // return of -1.
    EXPECT_NE(procedure, nullptr);
    if (!procedure) return -1;
    EditorArgs args{nullptr, code.host(), code.editor()};
    script.deadline = GetTickCount() + 15000;
    // Set before the timer starts, since a tick without a session does nothing.
    session = &script;
    // With no window, the timer's ticks go to the thread's queue and are dispatched by any modal
    // loop on this thread. Windows picks the id, so the returned value is needed to stop it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 60, Tick);
    // Does not return until the editor has closed; until then the script runs from the timer
    // inside this call.
    const INT_PTR result =
        DialogBoxParamW(module, MAKEINTRESOURCEW(110), code.host(), procedure, reinterpret_cast<LPARAM>(&args));
    // Timer first, then the pointer: a tick already in the queue finds null and leaves, and the
    // global does not keep the address of a Session that is about to go out of scope.
    KillTimer(nullptr, timer);
    session = nullptr;
    EXPECT_FALSE(script.timedOut) << "the script ran out of time at step " << script.next;
    code.pump();
    return result;
}

// A frame whose code editor holds the block; the editor is opened by the frame's Edit UserDialog command.
class FrameCode {
public:
    // If the window cannot be created both handles stay null. RunEditor checks the editor handle
    // and gives -1 in that case.
    FrameCode() {
        frame_ = QE_CreateOverlappedWindow(20, 20, 700, 500);
        if (!frame_) return;
        ShowWindow(frame_, SW_SHOWNORMAL);
        editor_ = GetDlgItem(frame_, EditorWindow::kEditorId);
        pump();
    }
    ~FrameCode() {
        // The frame may have been destroyed already, so the handle is tested first. The messages
        // left by the destruction are handled before the next test starts.
        if (IsWindow(frame_)) DestroyWindow(frame_);
        pump();
    }
    // The object owns the frame window; a copy would destroy it twice.
    FrameCode(const FrameCode&) = delete;
    FrameCode& operator=(const FrameCode&) = delete;

    HWND frame() const { return frame_; }
    HWND editor() const { return editor_; }
    // The names send, setText, text, select and pump are the ones the test templates also call on
    // an EditorWindow, so one template body serves both ways of opening. Renaming one here breaks
    // the templates.
    LRESULT send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW(editor_, message, wParam, lParam);
    }
    void setText(const wchar_t* text) const {
        // The text goes to the frame, while text() reads it back from the code editor control
        // inside it.
        SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        pump();
    }
    std::wstring text() const {
        // One character more than the reported length, for the terminating null. The reported
        // length may be larger than the real one, so the string is cut at the first null
        // afterwards.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(editor_)) + 1, L'\0');
        GetWindowTextW(editor_, text.data(), static_cast<int>(text.size()));
        text.resize(wcslen(text.c_str()));
        return text;
    }
    // Equal values place the caret without selecting anything, which is how the tests choose the
    // line the editor opens on.
    void select(DWORD anchor, DWORD caret) const { send(EM_SETSEL, anchor, caret); }
    static void pump() { PumpWaitingMessages(); }

private:
    HWND frame_ = nullptr;
    HWND editor_ = nullptr;
};

// Runs the frame's command 337 with the focus in its code editor, as the toolbar button would. The dialog's result
// does not come back through the frame: gives -2.
INT_PTR RunEditor(FrameCode& code, Session& script) {
    EXPECT_NE(code.editor(), nullptr);
    if (!code.editor()) return -1;
    // The window must be in front and the code editor focused before the command is sent; the
    // messages this causes are handled first.
    SetForegroundWindow(code.frame());
    SetFocus(code.editor());
    code.pump();
    script.deadline = GetTickCount() + 15000;
    session = &script;
    const UINT_PTR timer = SetTimer(nullptr, 0, 60, Tick);
    // This call has to last as long as the editor is open, because the timer is stopped right
    // behind it. A posted command would end the script before it began.
    SendMessageW(code.frame(), RegisterWindowMessageW(L"OrvalexToolbar.9"), 337, -1);
    KillTimer(nullptr, timer);
    session = nullptr;
    EXPECT_FALSE(script.timedOut) << "the script ran out of time at step " << script.next;
    code.pump();
    // No real dialog result, so the templates take a flag, bare, and compare the result only when
    // the editor was opened directly.
    return -2;
}

// Two levels down: the dialog area's first child is the view, and the view's children are the item
// frames. Drawing with a tool is done by mouse messages to the view.
HWND DialogView(HWND editor) { return GetWindow(GetDlgItem(editor, kDialogArea), GW_CHILD); }

// The item frames in item order.
std::vector<HWND> ItemFrames(HWND editor) {
    std::vector<HWND> frames;
    // Walks the children from the top of the Z order down, so the indices used by the tests rely
    // on the frames being stacked in item order. Waiting for a certain number of frames also tells
    // a script that the block has been read.
    for (HWND child = GetWindow(DialogView(editor), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) frames.push_back(child);
    return frames;
}

void ToolbarCommand(HWND editor, int id) {
    // Sent, so the command has been carried out when this returns and a step can look at its
    // effect at once. Commands that open a pane are posted by the steps instead.
    SendMessageW(editor, RegisterWindowMessageW(L"OrvalexToolbar.9"), static_cast<WPARAM>(id), -1);
}

// A press, an optional drag and a release at points of a window's client area.
void Drag(HWND window, POINT from, POINT to) {
    // Points are client coordinates of the given window, and the real cursor stays where it is.
    // With from equal to to, the whole sequence is a plain click.
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(from.x, from.y));
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    // The way is split in two, so the window sees the pointer travel before it arrives. A drag of
    // (-40,-30) passes through (-20,-15) relative to the start.
    const POINT middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
}

std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    // Gives one entry more than there are line ends: "a\r\n" becomes "a" and an empty string, and
    // an empty text gives one empty string. Tests that count lines include that last empty entry.
    for (;;) {
        const std::size_t end = text.find(L"\r\n", start);
        lines.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) break;
        // Skips both characters of the line end. The new start may equal the length of the text,
        // which substr accepts and answers with an empty string.
        start = end + 2;
    }
    return lines;
}

// With OVB_HOLD_EDITOR set (milliseconds), a step that keeps the editor open so that it can be looked at.
Step HoldForLooking() {
    // The start time lives in the lambda, which is therefore mutable; 0 means the clock has not
    // started. Without the variable the step is done at its first call.
    return [start = DWORD{0}](HWND) mutable {
        const char* hold = getenv("OVB_HOLD_EDITOR");
        if (!hold) return true;
        if (!start) start = GetTickCount();
        // The script's 15 seconds go on during the hold, because Tick checks the deadline before
        // it calls a step. A hold longer than what is left of them ends as a timeout.
        return GetTickCount() - start > static_cast<DWORD>(atoi(hold));
    };
}

// A suite of its own, since googletest does not allow TEST and TEST_F in the same suite. The tests
// here need the set-up of HostTest; those in IdeUserDialogEditor do without it.
class IdeUserDialogEditorRun : public HostTest {};

// One click with the OKButton tool outside any block, then Save and Exit; gives the program with a line that says
// the dialog closed.
template <class Code> std::wstring DrawOneOkButton(Code& code, bool bare) {
    code.setText(L"Sub Main\r\n\r\nEnd Sub");
    // Line numbers in edit messages count from 0, so 1 is the empty line between Sub Main and End
    // Sub. The caret there is outside any block, which makes the editor start a new dialog.
    const LRESULT line2 = code.send(EM_LINEINDEX, 1);
    code.select(static_cast<DWORD>(line2), static_cast<DWORD>(line2));
    Session script;
    bool toolDisabled = false;
    bool toolEnabledBefore = false;
    script.steps = {
        [&](HWND editor) {
            // Read before the tool is used, so that the later disabled state is known to come from
            // the drawn button and not from the start.
            toolEnabledBefore = SendMessageW(GetDlgItem(editor, kPalette), kToolbarIsEnabled, kOkButtonTool, 0) != 0;
            ToolbarCommand(editor, kOkButtonTool);
            // Pixels in the view, not dialog units. The place in the saved line is therefore
            // checked against the grid and not against fixed numbers.
            const POINT at{46, 33};
            Drag(DialogView(editor), at, at);
            return true;
        },
        HoldForLooking(),
        [&](HWND editor) {
            // Both the palette and the frame count are read before the save, because the save
            // closes the editor and destroys these windows.
            toolDisabled = SendMessageW(GetDlgItem(editor, kPalette), kToolbarIsEnabled, kOkButtonTool, 0) == 0;
            EXPECT_EQ(ItemFrames(editor).size(), 1u);
            ToolbarCommand(editor, 461);
            return true;
        },
    };
    const INT_PTR result = RunEditor(code, script);
    if (bare) EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(toolEnabledBefore);
    EXPECT_TRUE(toolDisabled) << "the OKButton tool is disabled while the OK button exists";
    EXPECT_TRUE(script.messages.empty());
    const std::vector<std::wstring> lines = SplitLines(code.text());
    EXPECT_GE(lines.size(), 8u) << testing::PrintToString(code.text());
    // The function returns a string, so ASSERT cannot be used; leaving here keeps the indices up
    // to 7 below in range. The caller sees an empty program.
    if (lines.size() < 8) return {};
    EXPECT_EQ(lines[0], L"Sub Main");
    // 400,203 is the size a new dialog gets, and the %GRID comment keeps the grid with the block:
    // 10 across and 7 down, the two divisors used below.
    EXPECT_EQ(lines[1], L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1");
    std::wsmatch match;
    EXPECT_TRUE(std::regex_match(lines[2], match, std::wregex(L"\t\tOKButton (\\d+),(\\d+),90,21"))) << lines[2];
    // The whole match and two groups make 3. After a failed match the size is 0, and stoi is not
    // called on empty strings.
    if (match.size() == 3) {
        EXPECT_EQ(std::stoi(match[1].str()) % 10, 0) << "x on the grid";
        EXPECT_EQ(std::stoi(match[2].str()) % 7, 0) << "y on the grid";
        EXPECT_GT(std::stoi(match[1].str()), 0);
    }
    EXPECT_EQ(lines[3], L"\tEnd Dialog");
    // As the editor was opened outside a block, the save also writes the declaration and the
    // statement that shows the dialog. That is what makes the program runnable as it stands.
    EXPECT_EQ(lines[4], L"\tDim dlg As UserDialog");
    EXPECT_EQ(lines[5], L"\tDialog dlg");
    EXPECT_EQ(lines[6], L"");
    EXPECT_EQ(lines[7], L"End Sub");

    std::wstring program = code.text();
    // Put in front of the last End Sub, so the line is printed after the dialog statement has
    // returned: the output proves that the dialog has closed.
    program.insert(program.rfind(L"End Sub"), L"\tDebug.Print \"closed\"\r\n");
    return program;
}

// Presses the OK button of the dialog a script shows, while it lives.
class OkPresser {
public:
    OkPresser() {
        // The timer callback has no access to the object, so the flag is static and has to be
        // reset for each use. Two of these at the same time would share it.
        pressed = false;
        timer_ = SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR, DWORD) {
            for (HWND window : ThreadWindows()) {
                // The shown dialog may sit inside an outer window. A child of the dialog class is
                // tried first, then the window itself.
                HWND inner = FindWindowExW(window, nullptr, L"#32770", nullptr);
                HWND dialog = inner ? inner : window;
                if (HWND ok = GetDlgItem(dialog, IDOK); ok && !pressed) {
                    // Set before the press, so a tick that arrives while the press is still being
                    // handled does not press a second time.
                    pressed = true;
                    Notify(dialog, IDOK);
                }
            }
        });
    }
    ~OkPresser() { KillTimer(nullptr, timer_); }
    OkPresser(const OkPresser&) = delete;
    OkPresser& operator=(const OkPresser&) = delete;
    static inline bool pressed = false;

private:
    UINT_PTR timer_;
};

TEST_F(IdeUserDialogEditorRun, ANewDialogWithOneOkButtonIsSavedIntoTheCodeAndRuns) {
    EditorWindow code;
    const std::wstring program = DrawOneOkButton(code, true);
    // The saved dialog compiles and shows; its OK button closes it.
    TestHost host;
    // Must exist before the run starts: run does not return until the program has ended, and the
    // program waits for the dialog to be closed.
    const OkPresser presser;
    EXPECT_EQ(host.run(program), L"closed\n");
    EXPECT_TRUE(OkPresser::pressed) << "the dialog was shown";
}

// The print callback gets a window and a text but no pointer of the caller's, so the output is
// collected in a global that the test clears first.
std::vector<std::wstring> printed;
void CALLBACK RecordPrint(HWND, const wchar_t* text) { printed.emplace_back(text); }

TEST_F(IdeUserDialogEditorRun, FromTheFrameANewDialogIsSavedIntoItsModuleAndRuns) {
    FrameCode code;
    const std::wstring program = DrawOneOkButton(code, false);
    // Stops here when DrawOneOkButton gave up early; otherwise an empty module would be run below.
    ASSERT_FALSE(program.empty());
    code.setText(program.c_str());
    printed.clear();
    // Registered before the run, since output is delivered while the program runs.
    SendMessageW(code.frame(), FRM_SETDEBUGPRINTCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordPrint));
    {
        const OkPresser presser;
        // Command 361 runs the module in the frame. The presser is in its own scope, so its timer
        // stops before the output is checked.
        SendMessageW(code.frame(), FRM_RUNCOMMAND, 0, 361);
        code.pump();
        EXPECT_TRUE(OkPresser::pressed) << "the dialog was shown";
    }
    ASSERT_FALSE(printed.empty());
    // Compares the 6 letters of "closed" and leaves open what the callback appends to them, such
    // as a line end.
    EXPECT_EQ(printed.front().substr(0, 6), L"closed");
}

// Twelve lines, 0 to 11, of which five show as items: the two option buttons, the text box, the
// label and the push button. The OptionGroup line has no frame, and neither have the comment and
// the Text whose x is the name x0 instead of a number. Those lines must survive a save untouched.
// The tests use the line numbers 1, 3 and 9 and the frame index 4, so a line added here shifts
// them.
const wchar_t kGroupedBlock[] = L"Sub Main\r\n"
                                L"\tBegin Dialog UserDialog 400,203,\"Test\" ' %GRID:10,7,1,1\r\n"
                                L"\t\tOptionGroup .choice\r\n"
                                L"\t\t\tOptionButton 10,7,90,14,\"One\",.one\r\n"
                                L"\t\t\tOptionButton 10,21,90,14,\"Two\",.two\r\n"
                                L"\t\tTextBox 120,7,90,21,.pwd,-1\r\n"
                                L"\t\t' a comment line\r\n"
                                L"\t\tText x0,42,90,14,\"Computed\"\r\n"
                                L"\t\tText 10,63,90,14,\"Label\",.lbl_\r\n"
                                L"\t\tPushButton 200,140,90,21,\"Go\",.go\r\n"
                                L"\tEnd Dialog\r\n"
                                L"End Sub";

template <class Code> void DragOneItem(Code& code, bool bare) {
    const std::wstring original = kGroupedBlock;
    code.setText(original.c_str());
    const LRESULT line3 = code.send(EM_LINEINDEX, 3);
    code.select(static_cast<DWORD>(line3), static_cast<DWORD>(line3));
    Session script;
    script.answers = {IDYES}; // the skeleton
    // Filled by one step and used by later ones, so it lives outside the lambdas, which capture it
    // by reference.
    HWND pane = nullptr;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 5; }, // the block is read at the first paint
        [&](HWND editor) {
            HWND push = ItemFrames(editor)[4];
            RECT r{};
            GetClientRect(push, &r);
            const POINT from{r.right / 2, r.bottom / 2};
            // Up and to the left, so both numbers must become smaller. How many units 40 and 30
            // pixels make depends on the scale and the grid, so the test compares with 200 and 140
            // and does not expect exact values.
            Drag(push, from, {from.x - 40, from.y - 30});
            return true;
        },
        HoldForLooking(),
        [&](HWND editor) {
            // The dialog's function is named in the property pane.
            SendMessageW(editor, WM_COMMAND, 459, 0); // select next from the button: the dialog
            // Posted because the property pane runs its own loop: sent, the command would keep
            // this step from returning until the pane had closed, and the ticks inside would start
            // the step again.
            PostMessageW(editor, WM_COMMAND, 450, 0);
            return true;
        },
        [&](HWND) {
            for (HWND window : ThreadWindows())
                if (GetDlgItem(window, 138)) pane = window;
            // Not there yet: try again at the next tick.
            if (!pane) return false;
            SetDlgItemTextW(pane, 138, L"MyFunc");
            // Posted for the same reason: the pane closes in its own loop, after this step has
            // returned.
            PostMessageW(pane, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&](HWND editor) {
            // The pane counts as closed when it is either destroyed or hidden. Saving earlier
            // could miss the function name typed into it.
            if (IsWindow(pane) && IsWindowVisible(pane)) return false;
            ToolbarCommand(editor, 461);
            return true;
        },
    };
    const INT_PTR result = RunEditor(code, script);
    if (bare) EXPECT_EQ(result, IDOK);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0], L"Create the skeleton dialog function?");
    const std::vector<std::wstring> before = SplitLines(original);
    const std::vector<std::wstring> after = SplitLines(code.text());
    // Needed before the loop, which indexes the new lines by the old count. The save may add
    // lines, as the skeleton function comes on top, but must not drop one.
    ASSERT_GE(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (i == 1) {
            EXPECT_EQ(after[i], L"\tBegin Dialog UserDialog 400,203,\"Test\",.MyFunc ' %GRID:10,7,1,1");
        } else if (i == 9) {
            std::wsmatch match;
            ASSERT_TRUE(
                std::regex_match(after[i], match, std::wregex(L"\t\tPushButton (\\d+),(\\d+),90,21,\"Go\",\\.go")))
                << after[i];
            EXPECT_LT(std::stoi(match[1].str()), 200);
            EXPECT_LT(std::stoi(match[2].str()), 140);
        } else {
            // Character for character, including the comment and the Text with the computed
            // position, which the editor cannot show.
            EXPECT_EQ(after[i], before[i]) << "line " << i + 1;
        }
    }
    const std::wstring text = code.text();
    EXPECT_NE(text.find(L"Private Function MyFunc(DlgItem$, Action%, SuppValue?) As Boolean"), std::wstring::npos);
    EXPECT_NE(text.find(L"End Select\r\nEnd Function"), std::wstring::npos);
}

TEST(IdeUserDialogEditor, DraggingOneItemChangesOnlyItsNumbers) {
    EditorWindow code;
    DragOneItem(code, true);
}

TEST_F(IdeUserDialogEditorRun, FromTheFrameDraggingOneItemChangesOnlyItsNumbers) {
    FrameCode code;
    DragOneItem(code, false);
}

// Keys as the dialog area gets them while it has the focus; Shift is held through the keyboard state.
void PressKey(HWND editor, UINT key, bool shift = false) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    // The high bit, 0x80, means the key is down. The state belongs to this thread, which is also
    // the editor's, so its handler sees Shift as held.
    state[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(state);
    // Sent, not posted: the handler must run while the changed keyboard state is in force, as
    // Shift is released right after.
    SendMessageW(GetDlgItem(editor, kDialogArea), WM_KEYDOWN, key, 0);
    state[VK_SHIFT] = 0;
    SetKeyboardState(state);
}

std::wstring StatusText(HWND editor) {
    wchar_t buffer[512] = {};
    // Control 107 describes the selected item as its control number, a colon and its code line.
    // OptionGroup lines count too, so the first option button of kGroupedBlock is control 2.
    GetWindowTextW(GetDlgItem(editor, 107), buffer, 512);
    return buffer;
}

TEST(IdeUserDialogEditor, KeysWalkTheItemsAndEscapeLeavesOnTheSelectedLine) {
    EditorWindow code;
    code.setText(kGroupedBlock);
    // Index 1 is the Begin Dialog line, so the dialog itself is selected when the editor opens and
    // Home has somewhere to go.
    const LRESULT line2 = code.send(EM_LINEINDEX, 1);
    code.select(static_cast<DWORD>(line2), static_cast<DWORD>(line2));
    Session script;
    std::vector<std::wstring> seen;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 5; },
        [&](HWND editor) {
            const std::pair<UINT, bool> keys[] = {{VK_HOME, false}, {VK_RIGHT, false}, {VK_RIGHT, false},
                                                  {VK_TAB, false},  {VK_TAB, true},    {VK_END, false}};
            for (const auto& [key, shift] : keys) {
                PressKey(editor, key, shift);
                // Read after every key, so a failure shows at which key the walk went wrong and
                // not just where it ended.
                seen.push_back(StatusText(editor));
            }
            // Leaves the editor. As nothing was changed there is no question, and the result is
            // IDOK.
            PressKey(editor, VK_ESCAPE);
            return true;
        },
    };
    EXPECT_EQ(RunEditor(code, script), IDOK);
    const std::vector<std::wstring> expected = {
        L"2: OptionButton 10,7,90,14,\"One\",.one",    // Home: the first item; its OptionGroup line is control 1
        L"3: OptionButton 10,21,90,14,\"Two\",.two",   // Right: the next button of the group
        L"3: OptionButton 10,21,90,14,\"Two\",.two",   // Right: the group ends here
        L"4: TextBox 120,7,90,21,.pwd,-1",             // Tab: the next control
        L"2: OptionButton 10,7,90,14,\"One\",.one",    // Shift+Tab: the group's first button
        L"6: [1] PushButton 200,140,90,21,\"Go\",.go", // End
    };
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(script.messages.empty()) << "nothing changed, so nothing is asked";
    // With -1, EM_LINEFROMCHAR gives the line of the caret. 9, counted from 0, is the PushButton
    // line that End selected.
    EXPECT_EQ(code.send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 9) << "the caret is on the PushButton line";
}

template <class Code> void OpenWithoutEndDialog(Code& code, bool bare) {
    const std::wstring original = L"Sub Main\r\n"
                                  L"\tBegin Dialog UserDialog 400,203\r\n"
                                  L"\t\tOKButton 10,7,90,21\r\n"
                                  L"End Sub";
    code.setText(original.c_str());
    // The text as the control gives it back, so a change made by storing it is not taken for one
    // made by the editor.
    const std::wstring stored = code.text();
    const LRESULT line3 = code.send(EM_LINEINDEX, 2);
    code.select(static_cast<DWORD>(line3), static_cast<DWORD>(line3));
    Session script;
    script.answers = {IDOK};
    // A step that is never done. If the editor stayed open after the message, the deadline would
    // end it and the run would fail as timed out.
    script.steps = {[](HWND) { return false; }}; // the editor must close by itself
    const INT_PTR result = RunEditor(code, script);
    // The refusal reads as a cancel to the opener.
    if (bare) EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_NE(script.messages[0].find(L"no End Dialog line"), std::wstring::npos);
    EXPECT_EQ(code.text(), stored) << "the module is unchanged";
}

TEST(IdeUserDialogEditor, ABlockWithoutEndDialogCannotBeOpened) {
    EditorWindow code;
    OpenWithoutEndDialog(code, true);
}

TEST_F(IdeUserDialogEditorRun, FromTheFrameABlockWithoutEndDialogCannotBeOpened) {
    FrameCode code;
    OpenWithoutEndDialog(code, false);
}

TEST(IdeUserDialogEditor, CutKeepsTheItemWhenTheClipboardCannotBeWritten) {
    EditorWindow code;
    code.setText(L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                 L"\t\t' about the button\r\n"
                 L"\t\tPushButton 10,7,90,21,\"Go\",.go\r\n"
                 L"\tEnd Dialog\r\n");
    const LRESULT line3 = code.send(EM_LINEINDEX, 2);
    code.select(static_cast<DWORD>(line3), static_cast<DWORD>(line3));
    Session script;
    script.answers = {IDYES}; // save
    std::size_t afterBlockedCut = 0, afterCut = 0;
    std::wstring clipboard;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 1; },
        [&](HWND editor) {
            // The selected item is the button on the caret line. Another window holds the clipboard open.
            EXPECT_TRUE(OpenClipboard(code.host()));
            // Command 453 cuts the selected item. It is sent while the clipboard is still held, so
            // its copy has to fail, and the frame count right after shows whether the item was
            // kept.
            SendMessageW(editor, WM_COMMAND, 453, 0);
            // Must come before the second cut, which is the same command with the clipboard free.
            // The two counts, 1 and then 0, differ by nothing but this.
            CloseClipboard();
            afterBlockedCut = ItemFrames(editor).size();
            SendMessageW(editor, WM_COMMAND, 453, 0);
            afterCut = ItemFrames(editor).size();
            clipboard = ClipboardText();
            // Closing with IDCANCEL asks whether to save, because the cut changed the dialog. The
            // question is answered with the IDYES above.
            PostMessageW(editor, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    };
    RunEditor(code, script);
    EXPECT_EQ(afterBlockedCut, 1u) << "a failed copy deletes nothing";
    EXPECT_EQ(afterCut, 0u);
    // The item's code without its indentation and with a line end. The comment line above it is
    // not taken along.
    EXPECT_EQ(clipboard, L"PushButton 10,7,90,21,\"Go\",.go\r\n");
    ASSERT_EQ(script.messages.size(), 1u) << "the cut made the dialog differ from the code";
    EXPECT_EQ(script.messages[0], L"Save UserDialog changes?");
    EXPECT_EQ(SplitLines(code.text()), (std::vector<std::wstring>{L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1",
                                                                  L"\t\t' about the button", L"\tEnd Dialog", L""}))
        << "the comment in front of the cut item stays";
}

TEST(IdeUserDialogEditor, APasteIsSavedAfterTheSelectedItem) {
    EditorWindow code;
    code.setText(L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                 L"\t\tPushButton 10,7,90,21,\"Go\",.go\r\n"
                 L"\tEnd Dialog\r\n");
    // The first line has 49 characters and a line end, so position 60 falls inside the PushButton
    // line and that item is selected. Changing the first line's length moves this.
    code.select(60, 60);
    Session script;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 1; },
        [&](HWND editor) {
            // The same button again, and a text split over two lines; the first line ends in a bare line feed.
            SetClipboard(L"PushButton 10,7,90,21,\"Go\",.go\nText 10,40, _\r\n90,14,\"Pasted\",.p\r\n");
            // Command 455 pastes. It is sent, so the count in the next line already includes the
            // two pasted items: 1 + 2 = 3.
            SendMessageW(editor, WM_COMMAND, 455, 0);
            EXPECT_EQ(ItemFrames(editor).size(), 3u);
            ToolbarCommand(editor, 461);
            return true;
        },
    };
    EXPECT_EQ(RunEditor(code, script), IDOK);
    const std::vector<std::wstring> lines = SplitLines(code.text());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[1], L"\t\tPushButton 10,7,90,21,\"Go\",.go");
    // The copy would lie exactly on the original at 10,7, so it moves by one grid step of 10 and 7
    // to 20,14. As .go is taken, it becomes .go2.
    EXPECT_EQ(lines[2], L"\t\tPushButton 20,14,90,21,\"Go\",.go2") << "moved off the original, and renamed";
    // Its two lines are joined into one. It keeps 10,40 although 40 is no multiple of 7, so a
    // paste does not snap to the grid.
    EXPECT_EQ(lines[3], L"\t\tText 10,40,90,14,\"Pasted\",.p");
    EXPECT_EQ(lines[4], L"\tEnd Dialog");
}

TEST(IdeUserDialogEditor, AChangedGridIsAChangeOfTheBlock) {
    EditorWindow code;
    code.setText(L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                 L"\t\tPushButton 10,7,90,21,\"Go\",.go\r\n"
                 L"\tEnd Dialog\r\n");
    code.select(0, 0);
    Session script;
    HWND grid = nullptr;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 1; },
        [&](HWND editor) {
            // Opens the grid settings, which have their own loop, hence posted. The step after
            // this waits for the window with control 162.
            PostMessageW(editor, WM_COMMAND, 460, 0);
            return true;
        },
        [&](HWND) {
            for (HWND window : ThreadWindows())
                if (GetDlgItem(window, 162)) grid = window;
            if (!grid) return false;
            // Control 162 holds the first grid number, and check box 160 belongs to the third:
            // 10,7,1,1 becomes 20,7,0,1, and the second and fourth stay.
            SetDlgItemTextW(grid, 162, L"20");
            CheckDlgButton(grid, 160, BST_UNCHECKED);
            return true;
        },
        HoldForLooking(),
        [&](HWND) {
            PostMessageW(grid, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&](HWND editor) {
            // Saves once the settings window has been destroyed, so the new grid has been taken
            // over by then.
            if (IsWindow(grid)) return false;
            ToolbarCommand(editor, 461);
            return true;
        },
    };
    EXPECT_EQ(RunEditor(code, script), IDOK);
    EXPECT_EQ(SplitLines(code.text())[0], L"\tBegin Dialog UserDialog 400,203 ' %GRID:20,7,0,1");
}

HWND PropertyPane() {
    // Two ids are asked for, so that another window that happens to have one of them is not taken
    // for the pane. Gives null while the pane is not visible, which the steps use to wait.
    for (HWND window : ThreadWindows())
        if (GetDlgItem(window, 130) && GetDlgItem(window, 144)) return window;
    return nullptr;
}

// A step that lets time pass, so that the next press is no second half of a double click.
Step Pause(DWORD milliseconds) {
    // Each call of Pause makes a lambda with its own start time, so a script may hold several. The
    // clock starts at the step's first tick, not when the list is built.
    return [milliseconds, start = DWORD{0}](HWND) mutable {
        if (!start) start = GetTickCount();
        return GetTickCount() - start > milliseconds;
    };
}

// A press, a move of some pixels and a release inside an item, at its middle.
void PressAndMove(HWND item, int dx) {
    RECT r{};
    // The client area starts at 0,0, so half of right and bottom is the middle. With dx 0 this is
    // a click that moves nothing.
    GetClientRect(item, &r);
    const POINT from{r.right / 2, r.bottom / 2};
    Drag(item, from, {from.x + dx, from.y});
}

constexpr DWORD kNoDoubleClick = 700; // more than the double-click time of 550 ms

TEST(IdeUserDialogEditor, TheMouseMovesAnItemFromThreePixelsOnAndADoubleClickOpensThePane) {
    EditorWindow code;
    // Without snapping, so that a move of a few pixels shows in the numbers.
    code.setText(L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,0\r\n"
                 L"\t\tPushButton 200,140,90,21,\"Go\",.go\r\n"
                 L"\t\tOKButton 10,7,90,21\r\n"
                 L"\tEnd Dialog\r\n");
    code.select(0, 0);
    Session script;
    script.answers = {IDCANCEL, IDNO}; // the first close is cancelled, the second drops the changes
    std::wstring afterTwo, afterThree, afterDelete;
    bool okToolBefore = true, okToolAfter = false, paneOpened = false, openAfterCancel = false;
    HWND pane = nullptr;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 2; },
        [&](HWND editor) {
            // Also the press that selects the button, so the status line shows its numbers
            // afterwards.
            PressAndMove(ItemFrames(editor)[0], 2);
            afterTwo = StatusText(editor);
            return true;
        },
        Pause(kNoDoubleClick),
        [&](HWND editor) {
            PressAndMove(ItemFrames(editor)[0], 3);
            afterThree = StatusText(editor);
            return true;
        },
        Pause(kNoDoubleClick),
        [&](HWND editor) {
            // The button is selected: two quick presses on it are a double click.
            const HWND push = ItemFrames(editor)[0];
            // Both presses are in one step: a tick between them would add 60 ms and more. They do
            // not move, so no drag comes in between.
            PressAndMove(push, 0);
            PressAndMove(push, 0);
            return true;
        },
        [&](HWND) {
            pane = PropertyPane();
            if (!pane) return false;
            paneOpened = true;
            PostMessageW(pane, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&](HWND editor) {
            if (IsWindow(pane) && IsWindowVisible(pane)) return false;
            // With the OK button gone its tool comes back.
            okToolBefore = SendMessageW(GetDlgItem(editor, kPalette), kToolbarIsEnabled, kOkButtonTool, 0) != 0;
            // Frame 1 is the OK button. Delete works on the selected item, so it has to be
            // selected first.
            PressAndMove(ItemFrames(editor)[1], 0); // selects it: no double click
            PressKey(editor, VK_DELETE);
            afterDelete = StatusText(editor);
            okToolAfter = SendMessageW(GetDlgItem(editor, kPalette), kToolbarIsEnabled, kOkButtonTool, 0) != 0;
            // First attempt to close. The question gets IDCANCEL from the list, and the editor
            // must still be there for the next step.
            PostMessageW(editor, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
        [&](HWND editor) {
            // The text is recorded when the box is answered, so an entry here means that the first
            // question is over.
            if (script.messages.empty()) return false;
            openAfterCancel = IsWindow(editor) && IsWindowVisible(editor);
            PostMessageW(editor, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    };
    EXPECT_EQ(RunEditor(code, script), IDCANCEL);
    EXPECT_EQ(afterTwo, L"1: [1] PushButton 200,140,90,21,\"Go\",.go") << "two pixels do not move it";
    EXPECT_NE(afterThree.find(L"PushButton "), std::wstring::npos);
    // The new x depends on the screen scale, so the check is merely that 200,140 is no longer
    // there.
    EXPECT_EQ(afterThree.find(L"PushButton 200,140,"), std::wstring::npos) << "three pixels do: " << afterThree;
    EXPECT_TRUE(paneOpened) << "a double click on the selected item opens the property pane";
    EXPECT_FALSE(okToolBefore);
    EXPECT_TRUE(okToolAfter) << "deleting the OK button enables its tool again";
    EXPECT_NE(afterDelete.find(L"PushButton"), std::wstring::npos) << "the item before it is selected";
    EXPECT_EQ(script.messages, (std::vector<std::wstring>{L"Save UserDialog changes?", L"Save UserDialog changes?"}));
    EXPECT_TRUE(openAfterCancel) << "Cancel keeps the editor open";
    EXPECT_EQ(code.text(), L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,0\r\n"
                           L"\t\tPushButton 200,140,90,21,\"Go\",.go\r\n"
                           L"\t\tOKButton 10,7,90,21\r\n"
                           L"\tEnd Dialog\r\n")
        << "No leaves the code as it was";
}

// Shift+Tab from the dialog goes to the last control: when that is an option group, to its first button.
TEST(IdeUserDialogEditor, ShiftTabFromTheDialogSelectsTheLastControlsFirstItem) {
    EditorWindow code;
    code.setText(L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                 L"\t\tPushButton 10,7,90,21,\"Go\",.go\r\n"
                 L"\t\tOptionGroup .choice\r\n"
                 L"\t\t\tOptionButton 10,35,90,14,\"One\",.one\r\n"
                 L"\t\t\tOptionButton 10,49,90,14,\"Two\",.two\r\n"
                 L"\tEnd Dialog\r\n");
    code.select(0, 0);
    Session script;
    std::vector<std::wstring> seen;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 3; },
        [&](HWND editor) {
            // The caret was on the Begin Dialog line, so the dialog is selected. The controls
            // number 1 for the push button, 2 for the OptionGroup line, and 3 and 4 for its
            // buttons, which is why the status starts with 3.
            PressKey(editor, VK_TAB, true); // from the dialog
            seen.push_back(StatusText(editor));
            PressKey(editor, VK_TAB, true); // from the group's first button
            seen.push_back(StatusText(editor));
            PressKey(editor, VK_ESCAPE);
            return true;
        },
    };
    EXPECT_EQ(RunEditor(code, script), IDOK);
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"3: OptionButton 10,35,90,14,\"One\",.one",
                                               L"1: [1] PushButton 10,7,90,21,\"Go\",.go"}));
}

// A push button drawn while the first button of an option group is selected goes after the whole group.
TEST(IdeUserDialogEditor, AnItemDrawnInAnOptionGroupGoesAfterTheGroup) {
    EditorWindow code;
    code.setText(L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                 L"\t\tOptionGroup .choice\r\n"
                 L"\t\t\tOptionButton 10,7,90,14,\"One\",.one\r\n"
                 L"\t\t\tOptionButton 10,21,90,14,\"Two\",.two\r\n"
                 L"\tEnd Dialog\r\n");
    const LRESULT line3 = code.send(EM_LINEINDEX, 2);
    code.select(static_cast<DWORD>(line3), static_cast<DWORD>(line3)); // the first button is selected
    Session script;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 2; },
        [&](HWND editor) {
            // Picks the push button tool; the click that follows on the view places the item. The
            // save in the same step writes the result.
            ToolbarCommand(editor, 410);
            const POINT at{200, 120};
            Drag(DialogView(editor), at, at);
            ToolbarCommand(editor, 461);
            return true;
        },
    };
    EXPECT_EQ(RunEditor(code, script), IDOK);
    const std::vector<std::wstring> lines = SplitLines(code.text());
    // Five lines of the block, one new line, and the empty entry behind the last line end make 7.
    ASSERT_EQ(lines.size(), 7u) << testing::PrintToString(code.text());
    EXPECT_EQ(lines[1], L"\t\tOptionGroup .choice");
    EXPECT_EQ(lines[2], L"\t\t\tOptionButton 10,7,90,14,\"One\",.one");
    EXPECT_EQ(lines[3], L"\t\t\tOptionButton 10,21,90,14,\"Two\",.two");
    // Two tabs, the 10 letters of the keyword and a space are 13 characters. The indentation
    // matters here: three tabs would put the item inside the group.
    EXPECT_EQ(lines[4].substr(0, 13), L"\t\tPushButton ") << lines[4];
    EXPECT_EQ(lines[5], L"\tEnd Dialog");
}

// The application quitting while the property pane is open ends the editor too: the pane's loop passes the quit on.
TEST(IdeUserDialogEditor, AQuitWhileThePaneIsOpenEndsTheEditor) {
    EditorWindow code;
    code.setText(L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                 L"\t\tPushButton 10,7,90,21,\"Go\",.go\r\n"
                 L"\tEnd Dialog\r\n");
    code.select(0, 0);
    Session script;
    bool paneSeen = false, openAfterQuit = false;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 1; },
        [&](HWND editor) {
            PostMessageW(editor, WM_COMMAND, 450, 0);
            return true;
        },
        [&](HWND) {
            if (!PropertyPane()) return false;
            paneSeen = true;
            // Puts a quit into the queue that the pane's loop fetches first. That loop has to post
            // it again, or the editor's loop around it never learns of it.
            PostQuitMessage(7);
            return true;
        },
        Pause(300),
        [&](HWND editor) {
            // When the quit is passed on, the editor's loop ends during the pause and this step
            // does not run. When it is not, the step closes both windows itself, so the test fails
            // at once and not at the deadline.
            openAfterQuit = true; // only reached while the editor is still up
            if (HWND pane = PropertyPane()) PostMessageW(pane, WM_COMMAND, IDOK, 0);
            PostMessageW(editor, WM_COMMAND, IDCANCEL, 0);
            return true;
        },
    };
    RunEditor(code, script);
    EXPECT_TRUE(paneSeen);
    EXPECT_FALSE(openAfterQuit) << "the quit was swallowed by the pane's loop";
}

// The caret goes back to the line of the item selected when the editor closes, below continued and kept lines.
TEST(IdeUserDialogEditor, EscapeLeavesTheCaretOnTheItemsOwnLine) {
    EditorWindow code;
    // Lines counted from 0: 0 and 1 are the continued Begin Dialog, 2 the group, 3 the comment, 4
    // the option button, 5 and 6 the continued Text, and 7 the PushButton. The items are fewer
    // than the lines, so the caret cannot be found by counting items.
    code.setText(L"\tBegin Dialog UserDialog 400,203, _\r\n"
                 L"\t\t\"Long\" ' %GRID:10,7,1,1\r\n"
                 L"\t\tOptionGroup .choice\r\n"
                 L"\t\t' the first choice\r\n"
                 L"\t\t\tOptionButton 10,7,90,14,\"One\",.one\r\n"
                 L"\t\tText 10,30, _\r\n"
                 L"\t\t\t90,14,\"Two lines\"\r\n"
                 L"\t\tPushButton 10,50,90,21,\"Go\",.go\r\n"
                 L"\tEnd Dialog\r\n");
    code.select(0, 0);
    Session script;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 3; },
        [&](HWND editor) {
            // End selects the last item, the PushButton, and Escape then closes with the caret on
            // its line.
            PressKey(editor, VK_END);
            PressKey(editor, VK_ESCAPE);
            return true;
        },
    };
    EXPECT_EQ(RunEditor(code, script), IDOK);
    EXPECT_TRUE(script.messages.empty());
    EXPECT_EQ(code.send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 7) << "the caret is on the PushButton line";
}

// Clearing Centered in the property pane opens Left and Top, and the dialog is saved with its position.
TEST(IdeUserDialogEditor, ADialogNoLongerCentredTakesThePositionTypedInThePane) {
    EditorWindow code;
    code.setText(L"\tBegin Dialog UserDialog 400,203,\"Placed\" ' %GRID:10,7,1,1\r\n"
                 L"\t\tPushButton 10,7,90,21,\"Go\",.go\r\n"
                 L"\tEnd Dialog\r\n");
    code.select(0, 0);
    Session script;
    HWND pane = nullptr;
    bool leftEnabledBefore = true, leftEnabledAfter = false;
    std::wstring title;
    script.steps = {
        [&](HWND editor) { return ItemFrames(editor).size() == 1; },
        [&](HWND editor) {
            PostMessageW(editor, WM_COMMAND, 450, 0); // the dialog is selected
            return true;
        },
        [&](HWND) {
            pane = PropertyPane();
            if (!pane) return false;
            title = TextOf(pane);
            leftEnabledBefore = IsWindowEnabled(GetDlgItem(pane, 130)) != 0;
            // BM_CLICK is sent, so the pane has handled the change of the check box when the call
            // returns, and the state of Left can be read in the next line.
            SendMessageW(GetDlgItem(pane, 141), BM_CLICK, 0, 0);
            leftEnabledAfter = IsWindowEnabled(GetDlgItem(pane, 130)) != 0;
            // Typed after the click, since the fields are disabled while the dialog is centred. 20
            // goes to Left and 30 to Top; they appear in front of the size as 20,30,400,203.
            SetDlgItemTextW(pane, 130, L"20");
            SetDlgItemTextW(pane, 131, L"30");
            return true;
        },
        HoldForLooking(),
        [&](HWND) {
            PostMessageW(pane, WM_COMMAND, IDOK, 0);
            return true;
        },
        [&](HWND editor) {
            if (IsWindow(pane) && IsWindowVisible(pane)) return false;
            ToolbarCommand(editor, 461);
            return true;
        },
    };
    EXPECT_EQ(RunEditor(code, script), IDOK);
    EXPECT_EQ(title, L"Edit UserDialog Properties");
    EXPECT_FALSE(leftEnabledBefore) << "a centred dialog has no position";
    EXPECT_TRUE(leftEnabledAfter);
    EXPECT_EQ(SplitLines(code.text())[0], L"\tBegin Dialog UserDialog 20,30,400,203,\"Placed\" ' %GRID:10,7,1,1");
}

TEST(IdeUserDialogEditor, ItsWindowClassesAndProceduresAreThere) {
    const HMODULE module = GetModuleHandleW(L"ovb9_64.dll");
    ASSERT_NE(module, nullptr);
    // These names must be exported from the library. RunEditor itself finds DlgEditProc by name in
    // the same way, so a missing export would break the direct opening too.
    for (const char* name :
         {"FindReplaceHook",  "AbortFunc",        "AbortDlgProc",        "ReferencesDlgProc", "ListWindowProc",
          "DlgEditProc",      "PropDlgProc",      "GridSettingsDlgProc", "GrabWindowProc",    "DialogWindowProc",
          "SelectWindowProc", "SubclassWndProc0", "SubclassWndProc1",    "SubclassWndProc2",  "SubclassWndProc3",
          "SubclassWndProc4", "SubclassWndProc5", "SubclassWndProc6",    "SubclassWndProc7",  "SubclassWndProc8",
          "SubclassWndProc9"})
        EXPECT_NE(GetProcAddress(module, name), nullptr) << name;
    for (const wchar_t* name : {L"OV_QE_Grab.9", L"OV_QE_DialogView.9", L"OV_QE_Select.9"}) {
        // GetClassInfoExW needs the size member filled in. The classes are looked up under the
        // library's own instance, and this test opens no editor to have them registered.
        WNDCLASSEXW info{sizeof(info)};
        EXPECT_TRUE(GetClassInfoExW(module, name, &info)) << testing::PrintToString(std::wstring(name));
    }
}

} // namespace

namespace {

// Items drawn one after another with their tools are named by their keyword and the first free number; option
// buttons drawn in a row share a group, and one drawn after another kind of item opens the next group.
TEST(IdeUserDialogEditor, NewItemsTakeTheNextFreeNameAndOptionButtonsTheirGroup) {
    constexpr int kTextBoxTool = 403;
    constexpr int kOptionButtonTool = 406;
    constexpr int kPushButtonTool = 410;
    EditorWindow code;
    code.setText(L"Sub Main\r\n\r\nEnd Sub");
    const LRESULT line2 = code.send(EM_LINEINDEX, 1);
    code.select(static_cast<DWORD>(line2), static_cast<DWORD>(line2));
    // Drawn in this order, which decides the names: two text boxes, two option buttons, a push
    // button and a third option button. The push button in between ends the first group.
    const struct {
        int tool;
        POINT at;
    } drawn[] = {{kTextBoxTool, {46, 33}},       {kTextBoxTool, {46, 80}},     {kOptionButtonTool, {46, 127}},
                 {kOptionButtonTool, {46, 174}}, {kPushButtonTool, {230, 33}}, {kOptionButtonTool, {230, 80}}};
    Session script;
    for (const auto& item : drawn)
        script.steps.push_back([item](HWND editor) {
            ToolbarCommand(editor, item.tool);
            Drag(DialogView(editor), item.at, item.at);
            return true;
        });
    script.steps.push_back(HoldForLooking());
    script.steps.push_back([](HWND editor) {
        // Six frames for eight lines of code, because the two OptionGroup lines have none.
        EXPECT_EQ(ItemFrames(editor).size(), 6u);
        ToolbarCommand(editor, 461); // Save and Exit
        return true;
    });
    EXPECT_EQ(RunEditor(code, script), IDOK);
    EXPECT_TRUE(script.messages.empty());
    const std::vector<std::wstring> lines = SplitLines(code.text());
    // Numbers are counted per keyword and run on across groups: the button in Group2 is
    // OptionButton3, not 1. Positions are matched as digits only, and the dots are escaped since
    // these are regular expressions.
    const wchar_t* const expected[] = {
        L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1",
        L"\t\tTextBox \\d+,\\d+,90,21,\\.TextBox1",
        L"\t\tTextBox \\d+,\\d+,90,21,\\.TextBox2",
        L"\t\tOptionGroup \\.Group1",
        L"\t\t\tOptionButton \\d+,\\d+,90,14,\"OptionButton1\",\\.OptionButton1",
        L"\t\t\tOptionButton \\d+,\\d+,90,14,\"OptionButton2\",\\.OptionButton2",
        L"\t\tPushButton \\d+,\\d+,90,21,\"PushButton1\",\\.PushButton1",
        L"\t\tOptionGroup \\.Group2",
        L"\t\t\tOptionButton \\d+,\\d+,90,14,\"OptionButton3\",\\.OptionButton3",
        L"\tEnd Dialog",
    };
    ASSERT_GE(lines.size(), std::size(expected) + 1) << testing::PrintToString(code.text());
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_TRUE(std::regex_match(lines[i + 1], std::wregex(expected[i]))) << testing::PrintToString(lines[i + 1]);
}

} // namespace
