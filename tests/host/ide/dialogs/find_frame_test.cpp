// Find, Find Again, Replace and Font on a frame, reached as a person reaches them: Ctrl+F, F3 and Ctrl+R typed into
// the code editor, the common dialogs answered by a timer on the frame's thread, message boxes read and closed the same
// way. Every wait has a time limit.
#include "host/support/test_host.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kCodeEditor = 106;
constexpr int kFindField = 1152;
constexpr int kReplaceField = 1153;
constexpr int kReplaceButton = 0x400;
constexpr int kReplaceAllButton = 0x401;
constexpr int kMessageText = 0xFFFF;

// The visible dialog of this thread that has the control, or null.
HWND VisibleDialogWith(int control, int without = 0) {
    struct Search {
        int control, without;
        HWND found;
    } search{control, without, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            wchar_t name[16] = {};
            GetClassNameW(window, name, 16);
            if (std::wstring(name) != L"#32770" || !IsWindowVisible(window) || !GetDlgItem(window, s.control) ||
                (s.without && GetDlgItem(window, s.without)))
                return TRUE;
            s.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::wstring ItemText(HWND dialog, int id) {
    wchar_t text[512] = {};
    GetDlgItemTextW(dialog, id, text, 512);
    return text;
}

// Steps run one after the other from a thread timer, inside whatever loop the thread is in; each returns true when
// it is done.
class Person {
public:
    using Step = std::function<bool()>;
    explicit Person(std::vector<Step> steps) : steps_(std::move(steps)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 40, &Person::Tick);
    }
    ~Person() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;
    bool done() const { return next_ == steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        Person* person = current_;
        if (!person || person->busy_ || person->done()) return;
        person->busy_ = true;
        if (person->steps_[person->next_]()) ++person->next_;
        person->busy_ = false;
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    UINT_PTR timer_ = 0;
    bool busy_ = false;
    static inline Person* current_ = nullptr;
};

void PressKey(WORD key, BYTE modifier = 0) {
    if (modifier) keybd_event(modifier, 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
    if (modifier) keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
}

class FindFrameTest : public HostTest {
protected:
    FindFrameTest() {
        frame_ = QE_CreateOverlappedWindow(20, 20, 700, 500);
        if (!frame_) return;
        ShowWindow(frame_, SW_SHOWNORMAL);
        editor_ = GetDlgItem(frame_, kCodeEditor);
        Pump(200);
    }
    ~FindFrameTest() override {
        if (IsWindow(frame_)) DestroyWindow(frame_);
        Pump(100);
    }
    void SetUp() override { ASSERT_NE(editor_, nullptr); }

    // Dispatches for the time given, or until `until` holds (at most thirty seconds: a loaded machine is slow to
    // answer keys and dialogs).
    static bool Pump(DWORD milliseconds, const std::function<bool()>& until = nullptr) {
        const ULONGLONG end = GetTickCount64() + (until ? 30000 : milliseconds);
        MSG message;
        while (GetTickCount64() < end) {
            if (until && until()) return true;
            if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            } else {
                Sleep(5);
            }
        }
        return !until || until();
    }
    void Load(const std::wstring& text) {
        SendMessageW(frame_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        Pump(100);
    }
    std::wstring Text() const {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(editor_)) + 1, L'\0');
        GetWindowTextW(editor_, text.data(), static_cast<int>(text.size()));
        text.resize(wcslen(text.c_str()));
        return text;
    }
    void Select(std::size_t from, std::size_t to) const { SendMessageW(editor_, EM_SETSEL, from, to); }
    std::pair<std::size_t, std::size_t> Selection() const {
        DWORD from = 0, to = 0;
        SendMessageW(editor_, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        return {from, to};
    }
    // A key typed into the code editor, and the work it starts, until `until` holds.
    bool Type(WORD key, BYTE modifier, const std::function<bool()>& until) {
        SetForegroundWindow(frame_);
        SetFocus(editor_);
        Pump(50);
        PressKey(key, modifier);
        return Pump(0, until);
    }

    // Steps of the person at the dialogs.
    static Person::Step Read(int field, std::wstring& into) {
        return [field, &into] {
            HWND dialog = VisibleDialogWith(kFindField);
            if (!dialog) return false;
            into = ItemText(dialog, field);
            return true;
        };
    }
    static Person::Step Fill(int field, std::wstring value) {
        return [field, value] {
            HWND dialog = VisibleDialogWith(kFindField);
            if (!dialog) return false;
            SetDlgItemTextW(dialog, field, value.c_str());
            return true;
        };
    }
    static Person::Step Press(int button) {
        return [button] {
            HWND dialog = VisibleDialogWith(kFindField);
            if (!dialog || !IsWindowEnabled(GetDlgItem(dialog, button))) return false;
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
            return true;
        };
    }
    static Person::Step Answer(std::wstring& into) {
        return [&into] {
            HWND box = VisibleDialogWith(kMessageText, kFindField);
            if (!box) return false;
            into = ItemText(box, kMessageText);
            PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        };
    }

    HWND frame_ = nullptr;
    HWND editor_ = nullptr;
};

const std::wstring kModule = L"Sub Main\r\n\tCounter = 1\r\n\tCounter = Counter + 1\r\nEnd Sub\r\n";

TEST_F(FindFrameTest, CtrlFTakesTheWordAtTheCaretAndF3GoesOnToTheEnd) {
    Load(kModule);
    const std::size_t first = kModule.find(L"Counter");
    const std::size_t second = kModule.find(L"Counter", first + 1);
    const std::size_t third = kModule.find(L"Counter", second + 1);
    Select(first + 3, first + 3);

    std::wstring offered;
    {
        Person person({Read(kFindField, offered), Press(IDOK)});
        EXPECT_TRUE(Type('F', VK_CONTROL, [&] { return person.done() && !VisibleDialogWith(kFindField); }));
    }
    EXPECT_EQ(offered, L"Counter");
    EXPECT_EQ(Selection(), std::make_pair(second, second + 7)) << "the Find dialog closes on the next occurrence";

    // F3 with the caret at the start of an occurrence and nothing selected finds that one.
    Select(second, second);
    EXPECT_TRUE(Type(VK_F3, 0, [&] { return Selection() == std::make_pair(second, second + 7); }));
    EXPECT_TRUE(Type(VK_F3, 0, [&] { return Selection() == std::make_pair(third, third + 7); }));

    // There is no wrapping: the next F3 says so, and the selection stays.
    std::wstring message;
    {
        Person person({Answer(message)});
        EXPECT_TRUE(Type(VK_F3, 0, [&] { return person.done() && !VisibleDialogWith(kMessageText); }));
    }
    EXPECT_EQ(message, L"Search string not found.");
    EXPECT_EQ(Selection(), std::make_pair(third, third + 7));
    EXPECT_EQ(Text(), kModule);
}

TEST_F(FindFrameTest, CtrlRReplacesOnlyWhatWasAsked) {
    Load(kModule);
    // Replace All with a longer text, in a selection: only the selected lines change, and one undo takes it back.
    const std::size_t from = kModule.find(L"\tCounter = Counter");
    const std::size_t to = kModule.find(L"End Sub");
    Select(from, to);
    {
        Person person({Fill(kFindField, L"counter"), Fill(kReplaceField, L"LongerName"), Press(kReplaceAllButton)});
        EXPECT_TRUE(Type('R', VK_CONTROL, [&] { return person.done() && !VisibleDialogWith(kFindField); }));
    }
    EXPECT_EQ(Text(), L"Sub Main\r\n\tCounter = 1\r\n\tLongerName = LongerName + 1\r\nEnd Sub\r\n");
    EXPECT_TRUE(Type('Z', VK_CONTROL, [&] { return Text() == kModule; })) << "undone in one step";

    // Replace on a selection that only begins with the find text replaces nothing and selects the occurrence.
    const std::size_t line = kModule.find(L"Counter = 1");
    Select(line, line + 11);
    bool selectedOccurrence = false;
    {
        Person person({Fill(kFindField, L"Counter"), Fill(kReplaceField, L"X"), Press(kReplaceButton),
                       [&] {
                           selectedOccurrence = Selection() == std::make_pair(line, line + 7);
                           return selectedOccurrence || !VisibleDialogWith(kFindField);
                       },
                       Press(IDCANCEL)});
        EXPECT_TRUE(Type('R', VK_CONTROL, [&] { return person.done() && !VisibleDialogWith(kFindField); }));
    }
    EXPECT_TRUE(selectedOccurrence);
    EXPECT_EQ(Text(), kModule) << "a selection that is no occurrence is not replaced";
}

// The Find dialog's own options: Match case holds, Up finds the occurrence that ends at the caret and then the one
// before, there is no whole-word box, and activating another window closes the dialog.
TEST_F(FindFrameTest, MatchCaseAndUpHoldAndAnotherWindowClosesTheDialog) {
    constexpr int kWholeWordBox = 0x410;
    constexpr int kMatchCaseBox = 0x411;
    constexpr int kUpButton = 0x420;
    const auto click = [](int id) -> Person::Step {
        return [id] {
            HWND dialog = VisibleDialogWith(kFindField);
            if (!dialog) return false;
            SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
            return true;
        };
    };
    Load(kModule);
    const std::size_t first = kModule.find(L"Counter");
    const std::size_t second = kModule.find(L"Counter", first + 1);
    const std::size_t third = kModule.find(L"Counter", second + 1);

    Select(0, 0);
    std::wstring message;
    bool wholeWordShown = true;
    {
        Person person({[&] {
                           HWND dialog = VisibleDialogWith(kFindField);
                           if (!dialog) return false;
                           wholeWordShown = IsWindowVisible(GetDlgItem(dialog, kWholeWordBox)) != FALSE;
                           return true;
                       },
                       click(kMatchCaseBox), Fill(kFindField, L"counter"), Press(IDOK), Answer(message),
                       Press(IDCANCEL)});
        EXPECT_TRUE(Type('F', VK_CONTROL, [&] { return person.done() && !VisibleDialogWith(kFindField); }));
    }
    EXPECT_FALSE(wholeWordShown);
    EXPECT_EQ(message, L"Search string not found.") << "no occurrence in that case";
    EXPECT_EQ(Selection(), std::make_pair(std::size_t{0}, std::size_t{0}));

    // Upward from the caret right after an occurrence finds that one; with it selected, the one before.
    Select(third + 7, third + 7);
    {
        Person person({click(kMatchCaseBox), Fill(kFindField, L"Counter"), click(kUpButton), Press(IDOK)});
        EXPECT_TRUE(Type('F', VK_CONTROL, [&] { return person.done() && !VisibleDialogWith(kFindField); }));
    }
    EXPECT_EQ(Selection(), std::make_pair(third, third + 7));
    {
        Person person({click(kUpButton), Press(IDOK)});
        EXPECT_TRUE(Type('F', VK_CONTROL, [&] { return person.done() && !VisibleDialogWith(kFindField); }));
    }
    EXPECT_EQ(Selection(), std::make_pair(second, second + 7)) << "the selected occurrence is passed over";

    HWND other = nullptr;
    {
        Person person({[&] {
            if (!VisibleDialogWith(kFindField)) return false;
            other = CreateWindowExW(0, L"Static", L"Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 500, 500, 200, 100,
                                    nullptr, nullptr, nullptr, nullptr);
            SetForegroundWindow(other);
            return true;
        }});
        EXPECT_TRUE(Type('F', VK_CONTROL, [&] { return person.done() && !VisibleDialogWith(kFindField); }))
            << "the dialog closes when another window is activated";
    }
    if (other) DestroyWindow(other);
    EXPECT_EQ(Text(), kModule);
}

std::vector<unsigned short> fontNotices;
void CALLBACK RecordFontNotice(HWND, unsigned short code) { fontNotices.push_back(code); }

// The Font command's dialog, answered as a person would: an italic style at 20 points. The editor takes the size
// but writes upright, and the host hears of the change.
TEST_F(FindFrameTest, TheFontDialogSetsTheEditorsFontUpright) {
    constexpr UINT kFontCommand = 349;
    constexpr int kStyleBox = 0x471;
    constexpr int kSizeBox = 0x472;
    fontNotices.clear();
    SendMessageW(frame_, FRM_SETNOTIFYCALLBACK, 0, reinterpret_cast<LPARAM>(&RecordFontNotice));
    Load(kModule);
    std::wstring style;
    {
        Person person({[&] {
            HWND dialog = VisibleDialogWith(kStyleBox);
            if (!dialog) return false;
            HWND styles = GetDlgItem(dialog, kStyleBox);
            if (SendMessageW(styles, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Italic")) ==
                CB_ERR)
                return false;
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kStyleBox, CBN_SELCHANGE), reinterpret_cast<LPARAM>(styles));
            HWND sizes = GetDlgItem(dialog, kSizeBox);
            SetWindowTextW(sizes, L"20");
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kSizeBox, CBN_EDITCHANGE), reinterpret_cast<LPARAM>(sizes));
            style = ItemText(dialog, kStyleBox);
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return true;
        }});
        PostMessageW(frame_, WM_COMMAND, kFontCommand, 0);
        EXPECT_TRUE(Pump(0, [&] { return person.done() && !VisibleDialogWith(kStyleBox); }));
    }
    EXPECT_EQ(style, L"Italic");
    LOGFONTW font{};
    ASSERT_NE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(editor_, WM_GETFONT, 0, 0)), sizeof font, &font), 0);
    HDC screen = GetDC(nullptr);
    const int height = -MulDiv(20, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    EXPECT_NEAR(font.lfHeight, height, 1);
    EXPECT_FALSE(font.lfItalic);
    EXPECT_FALSE(font.lfUnderline);
    EXPECT_FALSE(font.lfStrikeOut);
    EXPECT_EQ(font.lfCharSet, 0);
    EXPECT_NE(std::find(fontNotices.begin(), fontNotices.end(), 16), fontNotices.end()) << "the host is told";
    EXPECT_EQ(Text(), kModule);
    SendMessageW(frame_, FRM_SETNOTIFYCALLBACK, 0, 0);
}

} // namespace
