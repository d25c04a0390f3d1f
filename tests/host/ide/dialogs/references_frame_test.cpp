// The References dialog of a frame, opened from its Edit References command and answered from a second thread as a
// person would: a click in an entry's box checks it, OK or Cancel closes the dialog. What the dialog writes is read
// back through the frame's full module text, and a run of the module shows that the engine took the new reference.
#include "support/message_pump.h"
#include "host/support/test_host.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kComList = 130;
constexpr int kUpButton = 131;
constexpr int kDownButton = 132;
constexpr int kBrowseButton = 133;
constexpr int kFileNameCombo = 0x47C; // the Open dialog's file name
constexpr int kMessageText = 0xFFFF;
constexpr int kEditReferences = 338;
constexpr int kStartResume = 361;
// The same identifier twice: the text form goes into the expected reference line, the binary form
// into the unregistration. They must be changed together.
constexpr const wchar_t* kProbeGuidText = L"{5D0C7A10-61B4-4E0B-9C57-2F1A8E6B3C00}";
constexpr GUID kProbeGuid = {0x5D0C7A10, 0x61B4, 0x4E0B, {0x9C, 0x57, 0x2F, 0x1A, 0x8E, 0x6B, 0x3C, 0x00}};

// The test library the build makes beside the test programs' folder.
std::wstring ProbeLibraryPath() {
    wchar_t exe[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    std::wstring path = exe;
    // Cuts the program's name and then its folder: C:\out\host\t.exe becomes C:\out\host, then
    // C:\out, and the library is looked for at C:\out\tests\probe.tlb.
    path.resize(path.rfind(L'\\'));
    path.resize(path.rfind(L'\\'));
    return path + L"\\tests\\probe.tlb";
}

// The thread's visible dialog that has the control.
HWND VisibleDialogOf(DWORD thread, int control = kComList) {
    // The enumeration callback has no captures, so the wanted control and the result travel
    // through its LPARAM.
    struct Search {
        int control;
        HWND found;
    } search{control, nullptr};
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) || !GetDlgItem(window, s.control))
                return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring ItemText(HWND list, int index) {
    // An index that is not in the list gives a negative length and so an empty text. The buffer
    // has one character more for the terminator, which the last resize removes.
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The print callback gets no pointer to the fixture, so its output is collected in a global that
// the constructor and Run clear.
std::vector<std::wstring> printed;
void CALLBACK RecordPrint(HWND, const wchar_t* text) { printed.emplace_back(text); }

class ReferencesFrameTest : public HostTest {
protected:
    ReferencesFrameTest() {
        printed.clear();
        frame_ = QE_CreateOverlappedWindow(20, 20, 700, 500);
        if (frame_) {
            ShowWindow(frame_, SW_SHOWNORMAL);
            SendMessageW(frame_, FRM_SETDEBUGPRINTCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordPrint));
            Pump();
        }
        path_ = ProbeLibraryPath();
        ComPtr<ITypeLib> library;
        // REGKIND_NONE loads the file without registering it; the explicit call then registers it,
        // and its result decides whether SetUp lets the test run and whether the destructor has
        // anything to undo.
        if (SUCCEEDED(LoadTypeLibEx(path_.c_str(), REGKIND_NONE, library.put())))
            registered_ = SUCCEEDED(RegisterTypeLib(library.get(), path_.data(), nullptr));
    }
    ~ReferencesFrameTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump();
        // The registration is kept by the system and would outlast the test program. The version
        // 1.0, the locale and the platform must be those of the library, or a different entry is
        // looked for.
        if (registered_) UnRegisterTypeLib(kProbeGuid, 1, 0, 0, SYS_WIN64);
    }
    void SetUp() override {
        ASSERT_NE(frame_, nullptr);
        ASSERT_TRUE(registered_) << "the test library could not be registered";
    }

    static void Pump() { PumpWaitingMessages(); }
    std::wstring FullText() const {
        // The first call, without a buffer, asks for the length; the second passes the capacity
        // including the terminator, and the text is then cut at the terminator.
        const LRESULT length = SendMessageW(frame_, FRM_GETSHEETFULLTEXT, 0, 0);
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(frame_, FRM_GETSHEETFULLTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        text.resize(wcslen(text.c_str()));
        return text;
    }
    std::wstring EditorText() const {
        const HWND editor = GetDlgItem(frame_, 106);
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(editor)) + 1, L'\0');
        GetWindowTextW(editor, text.data(), static_cast<int>(text.size()));
        text.resize(wcslen(text.c_str()));
        return text;
    }

    // The Edit References command as the menu sends it, while a second thread checks the test library's entry when
    // asked and presses `button`. Gives the list's display texts, one a line.
    std::wstring RunDialog(int button, bool checkProbe, const std::vector<std::wstring>& browse = {}) {
        // Taken here because inside the second thread the same call would give that thread's own
        // number, and the dialog belongs to this one.
        const DWORD thread = GetCurrentThreadId();
        std::atomic<bool> returned = false;
        std::atomic<bool> answered = false;
        // Filled by the second thread without a lock, like arrows_ and browseMessages_. That holds
        // because this thread is inside the command meanwhile and the tests read them only after
        // the join.
        std::wstring seen;
        std::thread person([&] {
            HWND dialog = nullptr;
            // Filling the list loads every registered library, which takes a while on a busy machine.
            for (int tries = 0; tries < 4800 && !dialog && !returned; ++tries) {
                // 4800 tries of 25 ms make a limit of two minutes; the wait ends early once the
                // command has returned without a dialog.
                Sleep(25);
                dialog = VisibleDialogOf(thread);
            }
            if (!dialog) return;
            arrows_ = true;
            // This button hides the parameter of the same name, which is the one pressed at the
            // end. One missing picture makes arrows_ false for both.
            for (const int button : {kUpButton, kDownButton})
                arrows_ = arrows_ && SendMessageW(GetDlgItem(dialog, button), BM_GETIMAGE, IMAGE_BITMAP, 0) != 0;
            const HWND list = GetDlgItem(dialog, kComList);
            // Messages sent from here are handled on the dialog's thread by its modal loop, and
            // each send waits for its answer.
            const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
            int probe = -1;
            for (int i = 0; i < count; ++i) {
                const std::wstring text = ItemText(list, i);
                seen += text + L"\n";
                // An entry shows the path followed by the version, as in "probe.tlb (1.0)", so
                // only the path's length is compared, without regard to case.
                if (_wcsnicmp(text.c_str(), path_.c_str(), path_.size()) == 0) probe = i;
            }
            // Browsing may change the list, while probe was found before it. Calls that click the
            // entry therefore pass no files to browse.
            for (const std::wstring& file : browse) Browse(thread, dialog, file);
            if (checkProbe && probe >= 0) {
                // Scrolls the entry into view first, so that its rectangle lies inside the list
                // where a click can reach it.
                SendMessageW(list, LB_SETTOPINDEX, probe, 0);
                RECT item{};
                SendMessageW(list, LB_GETITEMRECT, probe, reinterpret_cast<LPARAM>(&item));
                // Two pixels in from the entry's left and top edges, which falls on its box: an
                // entry whose top is at 32 is clicked at (2, 34).
                const LPARAM at = MAKELPARAM(2, item.top + 2);
                // The click toggles the box, so the same step checks an entry that is not
                // referenced and unchecks one that is.
                SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
                SendMessageW(list, WM_LBUTTONUP, 0, at);
            }
            Sleep(100);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
            answered = true;
        });
        // Blocks in the dialog's loop until the dialog is closed, which is why the answers must
        // come from another thread.
        SendMessageW(frame_, WM_COMMAND, MAKEWPARAM(kEditReferences, 0), 0);
        // Must be set before the join; otherwise a dialog that never opened would keep the second
        // thread polling to its full limit.
        returned = true;
        person.join();
        EXPECT_TRUE(answered.load()) << "the dialog did not open";
        Pump();
        return seen;
    }
    // Browse, a file name typed into the Open dialog, and its OK; a message box that follows is read and closed.
    void Browse(DWORD thread, HWND references, const std::wstring& file) {
        // Posted, not sent: the Open dialog is modal, and a send would hold this thread until
        // somebody closed the very dialog it has to answer.
        PostMessageW(references, WM_COMMAND, MAKEWPARAM(kBrowseButton, BN_CLICKED), 0);
        HWND open = nullptr;
        for (int tries = 0; tries < 400 && !open; ++tries) {
            Sleep(25);
            open = VisibleDialogOf(thread, kFileNameCombo);
        }
        if (!open) return;
        SetDlgItemTextW(open, kFileNameCombo, file.c_str());
        PostMessageW(open, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // Waits up to ten seconds for the Open dialog to go away, so that it is not still up when
        // the message box is looked for.
        for (int tries = 0; tries < 400 && IsWindow(open) && IsWindowVisible(open); ++tries) Sleep(25);
        // An accepted file brings no message box, so its absence is normal: after 20 tries of 25
        // ms, half a second, the file counts as taken and nothing is recorded.
        for (int tries = 0; tries < 20; ++tries) {
            Sleep(25);
            if (HWND box = VisibleDialogOf(thread, kMessageText)) {
                wchar_t text[256] = {};
                GetDlgItemTextW(box, kMessageText, text, 256);
                browseMessages_.push_back(text);
                PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                // The box must be gone before returning, or the next file's Browse command would
                // be posted while it is still open.
                for (int wait = 0; wait < 200 && IsWindow(box); ++wait) Sleep(25);
                return;
            }
        }
    }
    // Runs the module and joins what it printed into one string. Output of an earlier run is
    // dropped first, so a test can compare the runs before and after the dialog.
    std::wstring Run() {
        printed.clear();
        SendMessageW(frame_, FRM_RUNCOMMAND, 0, kStartResume);
        Pump();
        std::wstring all;
        for (const std::wstring& line : printed) all += line;
        return all;
    }
    // The line the dialog is expected to write, line end included. Tests compare it as part of the
    // full text, so each field and separator counts.
    std::wstring ProbeLine() const {
        return L"'#Reference " + std::wstring(kProbeGuidText) + L"#1.0#0#" + path_ + L"#Probe Library#ProbeLib\r\n";
    }

    HWND frame_ = nullptr;
    std::wstring path_;
    bool registered_ = false;
    bool arrows_ = false; // the Up and Down buttons showed pictures
    std::vector<std::wstring> browseMessages_;
};

// Prints 0 while both names are unknown and 3 once the test library supplies them, so the first
// printed character tells whether the engine has the reference.
const std::wstring kCode = L"Sub Main\r\n\tDebug.Print CStr(Shade_Dark + Light)\r\nEnd Sub\r\n";
// A project reference and a library that is not there: lines the dialog cannot show.
const std::wstring kUnshown = L"'#Reference *Other>C:\\proj.obm\r\n"
                              L"'#Reference {99999999-0000-0000-0000-000000000001}#1.0#0#C:\\gone.tlb#Gone\r\n";

// Each opening of the dialog loads every registered library, so a test opens it once.
TEST_F(ReferencesFrameTest, CheckingTheTestLibraryReferencesItForTheModuleAndTheEngine) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCode.c_str()));
    Pump();
    // Only the first character is compared, which leaves out whatever follows the number; if
    // nothing was printed, the result is empty and the check fails without throwing.
    EXPECT_EQ(Run().substr(0, 1), L"0") << "without the reference the names are empty variables";

    const std::wstring listed = RunDialog(IDOK, true);
    EXPECT_NE(listed.find(path_ + L" (1.0)"), std::wstring::npos) << "the registered test library is not listed";
    EXPECT_EQ(FullText(), ProbeLine() + kCode);
    EXPECT_EQ(EditorText(), kCode) << "the reference line is not part of the editor's text";
    EXPECT_EQ(Run().substr(0, 1), L"3") << "the library's constants are known to the script";
}

TEST_F(ReferencesFrameTest, CancelChangesNothing) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((kUnshown + kCode).c_str()));
    Pump();
    // Makes sure that the frame kept the lines before the dialog opens; without this the
    // comparison after Cancel would prove nothing.
    ASSERT_EQ(FullText(), kUnshown + kCode);
    // The entry is clicked before Cancel, so there is a change to throw away.
    RunDialog(IDCANCEL, true);
    EXPECT_EQ(FullText(), kUnshown + kCode);
    EXPECT_TRUE(arrows_) << "the priority buttons show arrows";
}

TEST_F(ReferencesFrameTest, LinesTheDialogCannotShowSurviveInTheirOrder) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((kUnshown + kCode).c_str()));
    Pump();
    RunDialog(IDOK, true);
    // The new line goes after the reference lines already there and before the code.
    EXPECT_EQ(FullText(), kUnshown + ProbeLine() + kCode);
    EXPECT_EQ(EditorText(), kCode);
}

TEST_F(ReferencesFrameTest, OkWithNothingChangedWritesTheSameLines) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((kUnshown + ProbeLine() + kCode).c_str()));
    Pump();
    const std::wstring listed = RunDialog(IDOK, false);
    // The text up to the first line break is the first entry of the list.
    EXPECT_EQ(listed.substr(0, listed.find(L'\n')), path_ + L" (1.0)") << "the module's own line stands first";
    EXPECT_EQ(FullText(), kUnshown + ProbeLine() + kCode);
}

// The engine supplies the module's own library too, once the module's lines took effect; the entry stays the
// module's to change.
TEST_F(ReferencesFrameTest, UncheckingTheModulesOwnLineRemovesItForTheEngineToo) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>((ProbeLine() + kCode).c_str()));
    Pump();
    EXPECT_EQ(Run().substr(0, 1), L"3");
    // The module's line makes the entry start out checked, so the click here unchecks it.
    RunDialog(IDOK, true);
    EXPECT_EQ(FullText(), kCode);
    EXPECT_EQ(Run().substr(0, 1), L"0");
}

TEST_F(ReferencesFrameTest, BrowseAddsALibraryFileAndRefusesAFileThatIsNone) {
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCode.c_str()));
    Pump();
    // No entry is clicked, so the reference can come only from Browse. The refused file goes
    // first, which also shows that Browse still works after a refusal.
    RunDialog(IDOK, false, {L"C:\\windows\\win.ini", path_});
    ASSERT_EQ(browseMessages_.size(), 1u) << "only the file without a library is refused";
    // "Bad reference" and its line break are 15 characters, so the code is expected to start at
    // index 15.
    EXPECT_EQ(browseMessages_[0].substr(0, 15), L"Bad reference\r\n");
    EXPECT_EQ(browseMessages_[0].substr(15, 2), L"0x") << "with the failure's code";
    EXPECT_EQ(FullText(), ProbeLine() + kCode);
}

// The host keeps a project's module "C:\P.obm>"; the frame reads and writes it through the host's callbacks.
constexpr std::wstring_view kProject = L"C:\\P.obm>";
// The project's text as the host stores it, and a log of the writes; globals because the callbacks
// are plain functions.
std::wstring projectText;
std::vector<std::pair<std::wstring, std::wstring>> written;
// With a null buffer it only reports the length, without the terminator. With a buffer it copies
// the terminator too, so the caller needs room for one character more than the length. Other names
// give 0.
long CALLBACK ReadProject(HWND, const wchar_t* name, wchar_t* buffer) {
    if (std::wstring_view(name) != kProject) return 0;
    if (buffer) wcscpy(buffer, projectText.c_str());
    return static_cast<long>(projectText.size());
}
// Logs writes to other names as well, so a count of one also proves that nothing but the project
// was written.
BOOL CALLBACK WriteProject(HWND, const wchar_t* name, const wchar_t* text) {
    written.emplace_back(name, text);
    if (std::wstring_view(name) == kProject) projectText = text;
    return TRUE;
}

TEST_F(ReferencesFrameTest, AModuleOfAProjectEditsTheProjectsReferences) {
    // Drops the first line of kUnshown, the project reference, and keeps the one for the library
    // that is not there.
    const std::wstring gone = kUnshown.substr(kUnshown.find(L"\r\n") + 2);
    projectText = L"' the project's own comment\r\n" + gone + L"Sub Helper\r\nEnd Sub\r\n";
    written.clear();
    SendMessageW(frame_, FRM_SETREADMODULECALLBACK, 0, reinterpret_cast<LPARAM>(&ReadProject));
    SendMessageW(frame_, FRM_SETWRITEMODULECALLBACK, 0, reinterpret_cast<LPARAM>(&WriteProject));
    SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(kCode.c_str()));
    // The name begins with kProject but is not equal to it, so ReadProject has no text for the
    // module itself, only for its project.
    ASSERT_EQ(SendMessageW(frame_, FRM_OPENMODULE, 0, reinterpret_cast<LPARAM>(L"C:\\P.obm>Mod")), 0);
    Pump();

    RunDialog(IDOK, true);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, kProject);
    // The comment stays on top, the existing reference keeps its place, and the new one lands
    // between it and the project's code.
    EXPECT_EQ(written[0].second,
              L"' the project's own comment\r\n" + gone + ProbeLine() + L"Sub Helper\r\nEnd Sub\r\n");
    EXPECT_EQ(FullText(), kCode) << "the sheet's own lines stay as they were";
}

} // namespace
