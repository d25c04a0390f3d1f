// Find, Replace, Find Again and Print on a real frame: the dialogs are driven by a timer on the frame's thread, as a
// person would answer them, and the message boxes are read back and closed the same way.
#include "ide/dialogs/find_replace.h"
#include "ide/dialogs/printing.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_parts.h"
#include "unit/ide/controls/ide_attached.h"
#include "support/metafile_texts.h"

#include "ovb/automation/language.h"
#include "ovb/ide.h"
#include "ovb/ide_windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using ide::EditorFrame;

// Steps run one after the other by a thread timer, each until it says it is done; after the time limit every
// dialog still up is closed so that the command under test returns.
class DialogDriver {
public:
    using Step = std::function<bool()>;
    // A driver must exist before the command under test is called, because that call blocks in a
    // modal loop. The thread timer's messages are dispatched by whichever loop is running, so the
    // steps go on inside the dialog's own loop.
    explicit DialogDriver(std::vector<Step> steps) : steps_(std::move(steps)) {
        // A timer procedure gets no pointer of the caller's, so the driver is found through this
        // static. Hence only one driver may live at a time, and the tests keep each in a block of
        // its own.
        current_ = this;
        started_ = GetTickCount();
        // Without a window the system picks the timer's id, and KillTimer needs exactly the id
        // returned here.
        timer_ = SetTimer(nullptr, 0, 40, &DialogDriver::Tick);
    }
    ~DialogDriver() {
        KillTimer(nullptr, timer_);
        // KillTimer does not take back a WM_TIMER that is already in the queue. A late one finds
        // null here and does nothing.
        current_ = nullptr;
    }
    // True only once each step has reported success. After the time limit no further step runs, so
    // a dialog that had to be closed by force leaves this false if steps were still open.
    bool finished() const { return next_ == steps_.size(); }

    // The message box or common dialog of this thread that is up now, other than `except`.
    static HWND TopDialog(HWND except = nullptr) {
        // The enumeration hands its callback a single LPARAM, so the window to skip and the result
        // travel together in one struct.
        struct Search {
            HWND except, found;
        } search{except, nullptr};
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND window, LPARAM data) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(data);
                // #32770 is the window class the system gives to dialogs and message boxes. A
                // longer class name is cut to fit the buffer and still cannot equal this short
                // one.
                wchar_t name[16] = {};
                GetClassNameW(window, name, 16);
                if (window != s.except && IsWindowVisible(window) && std::wstring(name) == L"#32770") {
                    s.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    static std::wstring MessageText(HWND box) {
        wchar_t text[512] = {};
        // 0xFFFF is the id of the static text in a system message box. If there is no such control
        // the buffer stays empty, and a text beyond 511 characters is cut.
        GetDlgItemTextW(box, 0xFFFF, text, 512);
        return text;
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        DialogDriver* driver = current_;
        // A step may pump messages, as answerMessage does, and so bring in another tick while
        // next_ still points at that same step. Without this check the step would be entered a
        // second time.
        if (!driver || driver->busy_) return;
        driver->busy_ = true;
        driver->step();
        driver->busy_ = false;
    }
    void step() {
        // The ten seconds count from construction and cover all the steps together. The unsigned
        // difference stays right when the tick count wraps around.
        if (GetTickCount() - started_ > 10000) {
            while (HWND open = TopDialog()) DestroyWindow(open);
            return;
        }
        // At most one step is completed per tick, and a step that returns false is called again on
        // the next one. A step should therefore change nothing until it is ready to return true.
        if (next_ < steps_.size() && steps_[next_]()) ++next_;
    }
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    UINT_PTR timer_ = 0;
    DWORD started_ = 0;
    bool busy_ = false; // a step that pumps messages sees no tick of its own
    static inline DialogDriver* current_ = nullptr;
};

class FrameDialogs : public testing::Test {
protected:
    // Fatal assertions cannot be used in a constructor, so a failed setup only leaves frame_ null.
    // That is why the tests on this fixture begin with ASSERT_NE(frame_, nullptr).
    FrameDialogs() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 700, 500);
        frame_ = EditorFrame::Of(window_);
        if (!frame_) return;
        ShowWindow(window_, SW_SHOW);
        SetForegroundWindow(window_);
        editor_ = frame_->windows.editor;
        Pump();
    }
    ~FrameDialogs() override {
        if (window_) DestroyWindow(window_);
    }
    static void Pump() {
        MSG message;
        // The loop ends when the queue is empty, or after 200 messages, so that windows which keep
        // posting cannot hold up the test.
        for (int i = 0; i < 200 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++i) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    void load(const std::wstring& text) {
        SendMessageW(editor_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        Pump();
    }
    std::wstring text() const { return ide::TextAreaGetText(editor_).Str(); }
    std::pair<ide::Position, ide::Position> selection() const { return ide::TextAreaGetSel(editor_); }
    // The find state may not exist yet, and its dialog is null while none is up. The steps ask
    // anew each time, since the dialog can be closed and opened again between two ticks.
    HWND findDialog() const { return frame_->find ? frame_->find->dialog : nullptr; }

    // Steps: fill the dialog's fields, press one of its buttons, answer a message box.
    DialogDriver::Step type(int field, std::wstring value) {
        // The value is captured by copy because the step runs long after type() has returned.
        // Until the dialog is up it returns false, which makes the driver try again.
        return [this, field, value] {
            HWND dialog = findDialog();
            if (!dialog) return false;
            SetDlgItemTextW(dialog, field, value.c_str());
            return true;
        };
    }
    DialogDriver::Step press(int button) {
        return [this, button] {
            HWND dialog = findDialog();
            if (!dialog || !IsWindowEnabled(GetDlgItem(dialog, button))) return false;
            // The click is posted, not sent. The button may bring up a message box with its own
            // loop; if it were sent, this step would still be running then, busy_ would hold off
            // the ticks, and the step that answers the box would never get its turn.
            PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
            return true;
        };
    }
    DialogDriver::Step readField(int field, std::wstring& into) {
        // The string is captured by reference, so it has to outlive the driver; the tests declare
        // it before the block that holds the driver.
        return [this, field, &into] {
            HWND dialog = findDialog();
            if (!dialog) return false;
            wchar_t value[100] = {};
            GetDlgItemTextW(dialog, field, value, 100);
            into = value;
            return true;
        };
    }
    DialogDriver::Step answerMessage(std::wstring& into) {
        return [this, &into] {
            // The Find dialog can still be up behind the box, so it is excluded and not mistaken
            // for the message.
            HWND box = DialogDriver::TopDialog(findDialog());
            if (!box) return false;
            into = DialogDriver::MessageText(box);
            // The box goes at once, and the focus the window manager then hands back to the frame arrives here, not
            // in the loop of a dialog that opens next.
            EndDialog(box, IDOK);
            // This step runs inside the box's own message loop, so the command that showed the box
            // goes on only after the step returns. Ticks that arrive while pumping here are turned
            // away by busy_.
            for (const DWORD start = GetTickCount(); GetTickCount() - start < 250;) {
                Pump();
                Sleep(10);
            }
            return true;
        };
    }

    HWND window_ = nullptr;
    EditorFrame* frame_ = nullptr;
    HWND editor_ = nullptr;
};

constexpr int kFindField = 1152, kReplaceField = 1153;
constexpr int kReplaceButton = 0x400, kReplaceAllButton = 0x401;
// Counter stands at 11, 25 and 35, the line End Sub begins at 48, and the whole text has 57
// characters. The tests below rely on there being exactly three occurrences, two of them on one
// line.
const std::wstring kModule = L"Sub Main\r\n\tCounter = 1\r\n\tCounter = Counter + 1\r\nEnd Sub\r\n";

TEST_F(FrameDialogs, FindStartsWithTheWordAtTheCaretAndFindAgainGoesOnToTheEnd) {
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    const ide::Position first = static_cast<ide::Position>(kModule.find(L"Counter"));
    // The caret goes to 14, inside the first Counter. The whole word is offered all the same, but
    // the search runs on from the caret and so finds the one at 25, not the one at 11.
    ide::TextAreaSetSel(editor_, first + 3, first + 3, ide::ScrollMode::None);
    std::wstring offered;
    {
        // Nothing is typed, so pressing the button searches for the word the dialog offered by
        // itself.
        DialogDriver driver({readField(kFindField, offered), press(IDOK)});
        EXPECT_TRUE(ide::FindCommand(*frame_));
        EXPECT_TRUE(driver.finished());
    }
    EXPECT_EQ(offered, L"Counter");
    // The Find dialog closes on success with the first occurrence after the caret selected.
    const ide::Position second = static_cast<ide::Position>(kModule.find(L"Counter", first + 1));
    const ide::Position third = static_cast<ide::Position>(kModule.find(L"Counter", second + 1));
    EXPECT_EQ(findDialog(), nullptr);
    EXPECT_EQ(selection(), std::make_pair(second, second + 7));

    EXPECT_TRUE(ide::FindAgainCommand(*frame_));
    EXPECT_EQ(selection(), std::make_pair(third, third + 7));
    std::wstring message;
    {
        // The third occurrence is selected and none follows, so the command shows a message box
        // and returns only when the driver has closed it. The selection stays at 35 to 42.
        DialogDriver driver({answerMessage(message)});
        EXPECT_TRUE(ide::FindAgainCommand(*frame_));
    }
    EXPECT_EQ(message, L"Search string not found.");
    EXPECT_EQ(selection(), std::make_pair(third, third + 7));

    // With the caret at the start of an occurrence and nothing selected, that one is found.
    frame_->find->result = ide::FindResult::Done;
    // An occurrence is passed over only when it is selected. With a bare caret at 25 the search
    // takes the one beginning right there.
    ide::TextAreaSetSel(editor_, second, second, ide::ScrollMode::None);
    EXPECT_TRUE(ide::FindAgainCommand(*frame_));
    EXPECT_EQ(selection(), std::make_pair(second, second + 7));
}

TEST_F(FrameDialogs, ReplaceAllChangesOnlyTheSelectionAndUndoesInOneStep) {
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    // The pattern includes the second Counter, so it skips the line "Counter = 1" and gives 24,
    // the tab of the following line. The selection 24 to 48 thus holds two of the three
    // occurrences.
    const ide::Position from = static_cast<ide::Position>(kModule.find(L"\tCounter = Counter"));
    const ide::Position to = static_cast<ide::Position>(kModule.find(L"End Sub"));
    ide::TextAreaSetSel(editor_, from, to, ide::ScrollMode::None);
    {
        DialogDriver driver(
            {type(kFindField, L"counter"), type(kReplaceField, L"LongerName"), press(kReplaceAllButton)});
        EXPECT_TRUE(ide::ReplaceCommand(*frame_));
        EXPECT_TRUE(driver.finished());
    }
    EXPECT_EQ(text(), L"Sub Main\r\n\tCounter = 1\r\n\tLongerName = LongerName + 1\r\nEnd Sub\r\n");
    // A single undo has to bring back both replacements; were each an undo step of its own, one
    // LongerName would be left.
    SendMessageW(editor_, WM_UNDO, 0, 0);
    Pump();
    EXPECT_EQ(text(), kModule);
}

TEST_F(FrameDialogs, ReplaceTakesOnlyASelectionThatIsAnOccurrence) {
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    const ide::Position line = static_cast<ide::Position>(kModule.find(L"Counter = 1"));
    // "Counter = 1" only begins with the find text: nothing is replaced, the occurrence in it is selected.
    ide::TextAreaSetSel(editor_, line, line + 11, ide::ScrollMode::None);
    {
        // The two steps without a dialog action only wait: the next button press must not be
        // posted before the editor shows the effect of the last one. First the selection has to
        // shrink from 11 to 22 down to 11 to 18, then the X has to appear.
        DialogDriver driver({type(kFindField, L"Counter"), type(kReplaceField, L"X"), press(kReplaceButton),
                             [this, line] { return selection() == std::make_pair(line, line + 7); },
                             press(kReplaceButton), [this] { return text().find(L"\tX = 1") != std::wstring::npos; },
                             press(IDCANCEL)});
        EXPECT_TRUE(ide::ReplaceCommand(*frame_));
        EXPECT_TRUE(driver.finished());
    }
    // The second press replaced the occurrence, which was then the whole selection, and went on to the next one.
    EXPECT_EQ(text(), L"Sub Main\r\n\tX = 1\r\n\tCounter = Counter + 1\r\nEnd Sub\r\n");
}

TEST_F(FrameDialogs, WithoutAPrinterPrintSaysSo) {
    // The test expects a machine without a printer, where CmdPrint ends in a message box instead
    // of a job.
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    ASSERT_NE(frame_->sheets.current, nullptr);
    frame_->sheets.current->name = ide::WideString(L"Macro1");
    std::wstring message;
    {
        DialogDriver driver({answerMessage(message)});
        EXPECT_TRUE(ide::CmdPrint(*frame_));
        EXPECT_TRUE(driver.finished());
    }
    // Only the first line of the message is compared word for word. Of the reason below it the
    // test asks no more than that it is there.
    EXPECT_EQ(message.substr(0, message.find(L"\r\n")), L"Cannot print 'Macro1'.");
    EXPECT_NE(message.find(L"\r\n"), std::wstring::npos);
    EXPECT_GT(message.size(), message.find(L"\r\n") + 2);
    EXPECT_EQ(text(), kModule);
    EXPECT_EQ(frame_->state.modalDepth, 0);

    // Print Setup without a printer: the system says so, nothing is chosen, and the frame leaves its modal state.
    std::wstring setupText;
    {
        DialogDriver driver({[&setupText] {
            HWND box = DialogDriver::TopDialog();
            if (!box) return false;
            setupText = DialogDriver::MessageText(box);
            // Either button id closes the box, whichever of the two it has, so both are posted.
            // The text is read first, and since it must not be empty later on, it also proves that
            // the step ran.
            PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return true;
        }});
        EXPECT_TRUE(ide::CmdPrintSetup(*frame_));
    }
    EXPECT_FALSE(setupText.empty()); // the system says there is no printer to set up
    EXPECT_EQ(frame_->settings.printDevNames, nullptr);
    EXPECT_EQ(frame_->state.modalDepth, 0);
}

} // namespace

namespace {

TEST_F(FrameDialogs, PagesCarryTheHeaderAndTheNumberedTextToTheLastLine) {
    ASSERT_NE(frame_, nullptr);
    std::wstring module;
    for (int i = 1; i <= 1200; ++i)
        module += i == 5 ? L"x = \"" + std::wstring(400, L'a') + L"\"\r\n" : L"x = " + std::to_wstring(i) + L"\r\n";
    load(module);
    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    const HDC screen = GetDC(nullptr);
    std::vector<std::vector<DrawnText>> pages;
    std::vector<bool> more;
    // The line number and character offset at which the next page begins. The offset is needed
    // because a page may end between two rows of the same wrapped line.
    std::pair<std::uint32_t, std::uint64_t> next{1, 0};
    // The limit ends the loop even if a page took no text and printing never got any further.
    for (int page = 1; page <= 200; ++page) {
        const HDC dc = CreateEnhMetaFileW(screen, nullptr, nullptr, nullptr);
        ASSERT_NE(dc, nullptr);
        // Each page gets a fresh layout that knows nothing of the page before, so from page 2 on
        // the place where the last one stopped is written into it.
        ide::PageLayout layout = ide::LayoutPage(dc, font);
        if (page > 1) {
            layout.body.firstLine = next.first;
            layout.body.characterOffset = next.second;
        }
        // PrintPage moves firstLine and characterOffset in the layout to where it stopped, and
        // returns whether text is left. Both are picked up before the layout goes out of scope.
        more.push_back(ide::PrintPage(dc, editor_, layout, ide::PageHeaderText(L"Macro1", page).View(), font));
        next = {layout.body.firstLine, layout.body.characterOffset};
        // Closing the metafile also ends its device context and hands over the recording, which
        // has to be deleted once the texts are copied out.
        const HENHMETAFILE recorded = CloseEnhMetaFile(dc);
        pages.push_back(TextsOf(recorded));
        DeleteEnhMetaFile(recorded);
        if (!more.back()) break;
    }
    ReleaseDC(nullptr, screen);
    ASSERT_GT(pages.size(), 2u);
    ASSERT_FALSE(more.back()) << "still text after 200 pages";
    for (std::size_t i = 0; i + 1 < more.size(); ++i) EXPECT_TRUE(more[i]) << i;

    for (std::size_t i = 0; i < pages.size(); ++i) {
        ASSERT_FALSE(pages[i].empty());
        EXPECT_EQ(pages[i].front().text, L"Macro1 (page #" + std::to_wstring(i + 1) + L")");
    }
    // Every line number is drawn once, right-aligned in four columns; the long line's rows after its first have none.
    std::vector<int> numbered(1201, 0);
    for (const auto& page : pages)
        for (const DrawnText& drawn : page) {
            // A number is drawn as a text of exactly four characters, such as "   7". Row ends of
            // the long line can have that length too, but contain something other than digits and
            // are dropped below.
            if (drawn.text.size() != 4 || drawn.text.find_first_not_of(L' ') == std::wstring::npos) continue;
            const std::wstring digits = drawn.text.substr(drawn.text.find_first_not_of(L' '));
            if (digits.find_first_not_of(L"0123456789") != std::wstring::npos) continue;
            const int line = std::stoi(digits);
            if (line >= 1 && line <= 1200) ++numbered[static_cast<std::size_t>(line)];
        }
    // A line lost at a page break would count 0, and one numbered again on the next page would
    // count 2.
    for (int line = 1; line <= 1200; ++line) EXPECT_EQ(numbered[static_cast<std::size_t>(line)], 1) << line;
    // All 400 letters of the long line are printed, on rows of their own under its one number; each header holds two.
    std::size_t letters = 0;
    for (const auto& page : pages)
        for (const DrawnText& drawn : page) letters += std::count(drawn.text.begin(), drawn.text.end(), L'a');
    // The short lines contain no letter a, and the header "Macro1 (page #n)" has two, so the sum
    // shows whether a letter was lost or printed twice at a wrap or page break.
    EXPECT_EQ(letters, 400 + 2 * pages.size());
    const HDC probe = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(probe, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(probe, &metrics);
    SelectObject(probe, old);
    // The screen's width in pixels over the average character width gives the columns of a page;
    // at 1920 pixels and 8 per character that is 240. The check needs a screen narrower than 400
    // such columns.
    const int pageColumns = GetDeviceCaps(probe, HORZRES) / std::max<LONG>(metrics.tmAveCharWidth, 1);
    ReleaseDC(nullptr, probe);
    EXPECT_LT(pageColumns, 400); // so the line cannot stand on one row
}

} // namespace

namespace {

// The cut applies to names of 29 characters and more: 28 are kept and three dots added, so the
// result can be 31 long, more than the name it came from. The page header, by contrast, takes the
// name uncut.
TEST(PrintJob, ANameLongerThanTwentyEightCharactersIsCutWithAnEllipsis) {
    const std::wstring forty(40, L'm');
    const struct {
        std::wstring document, job;
    } cases[] = {
        {L"Macro1", L"Macro1"},
        {std::wstring(28, L'n'), std::wstring(28, L'n')},
        {std::wstring(29, L'n'), std::wstring(28, L'n') + L"..."},
        {forty, forty.substr(0, 28) + L"..."},
    };
    for (const auto& c : cases) EXPECT_EQ(ide::PrintJobName(c.document).Str(), c.job) << c.document;
    EXPECT_EQ(ide::PageHeaderText(L"C:\\m\\a.bas", 12).Str(), L"C:\\m\\a.bas (page #12)");
}

TEST_F(FrameDialogs, TheProgressDialogNamesTheFileAndItsCancelAbortsTheJob) {
    ASSERT_NE(frame_, nullptr);
    ide::SetFrameCaption(*frame_, L"Editor Title");
    // The abort flag belongs to no frame, so a cancel from an earlier job has to be cleared before
    // AbortFunc is asked. A false answer tells the system to abandon the job, as for SP_ERROR.
    ide::ClearPrintAbort();
    EXPECT_TRUE(AbortFunc(nullptr, 0));
    EXPECT_FALSE(AbortFunc(nullptr, SP_ERROR));
    {
        const ide::PrintProgress progress(*frame_, L"C:\\work\\Macro1.bas");
        HWND dialog = progress.hwnd();
        ASSERT_NE(dialog, nullptr);
        Pump();
        wchar_t text[100] = {};
        GetDlgItemTextW(dialog, 100, text, 100);
        EXPECT_STREQ(text, L"Macro1.bas");
        // The caption is the frame's title: its own name, without the module its caption bar adds.
        GetWindowTextW(dialog, text, 100);
        EXPECT_STREQ(text, L"Editor Title");
        EXPECT_FALSE(IsWindowEnabled(window_));
        EXPECT_TRUE(AbortFunc(nullptr, 0));
        // Sending, not posting, has the cancel handled by the time the next line asks AbortFunc.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_FALSE(AbortFunc(nullptr, 0));
    }
    // The frame is disabled only as long as the progress object lives; its end must enable it
    // again, or the editor would take no more input.
    EXPECT_TRUE(IsWindowEnabled(window_));
    ide::ClearPrintAbort();
    EXPECT_TRUE(AbortFunc(nullptr, 0));
}

TEST_F(FrameDialogs, NotFoundInTheDialogSaysSoAndOpensItAgain) {
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    ide::TextAreaSetSel(editor_, 0, 0, ide::ScrollMode::None);
    std::wstring message;
    HWND first = nullptr;
    {
        // The handle of the first dialog is noted before the button is pressed. After the message
        // is answered, a dialog with another handle proves that a new one was opened, and
        // cancelling that one lets the command return.
        DialogDriver driver({type(kFindField, L"Nowhere"),
                             [this, &first] {
                                 first = findDialog();
                                 return true;
                             },
                             press(IDOK), answerMessage(message),
                             [this, &first] { return findDialog() && findDialog() != first; }, press(IDCANCEL)});
        EXPECT_TRUE(ide::FindCommand(*frame_));
        EXPECT_TRUE(driver.finished());
    }
    EXPECT_EQ(message, L"Search string not found.");
    EXPECT_EQ(findDialog(), nullptr);
    // The find state outlives its dialog, so the result can still be read after the cancel.
    EXPECT_EQ(frame_->find->result, ide::FindResult::Done);
}

TEST_F(FrameDialogs, UpwardFromTheEndFindsTheLastOccurrence) {
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    const ide::Position end = static_cast<ide::Position>(kModule.size());
    const ide::Position last = static_cast<ide::Position>(kModule.rfind(L"Counter"));
    // The caret stands at 57, behind all three occurrences, so the search upward has to stop at
    // 35, the nearest one, and select up to 42.
    ide::TextAreaSetSel(editor_, end, end, ide::ScrollMode::None);
    constexpr int kUp = 0x420;
    {
        DialogDriver driver({type(kFindField, L"counter"),
                             [this] {
                                 HWND dialog = findDialog();
                                 if (!dialog) return false;
                                 // The ids 0x420 and 0x421 form the pair of direction buttons;
                                 // checking the first one clears the other.
                                 CheckRadioButton(dialog, 0x420, 0x421, kUp);
                                 return true;
                             },
                             press(IDOK)});
        EXPECT_TRUE(ide::FindCommand(*frame_));
        EXPECT_TRUE(driver.finished());
    }
    EXPECT_EQ(selection(), std::make_pair(last, last + 7));
    EXPECT_FALSE(frame_->find->searchDown);
}

TEST_F(FrameDialogs, ActivatingAnotherWindowClosesTheDialog) {
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    HWND seen = nullptr;
    {
        DialogDriver driver({[this, &seen] {
            seen = findDialog();
            if (!seen) return false;
            // Activating the frame takes the activation from the dialog. No step presses a button,
            // so the command returns because the dialog closes by itself.
            SetActiveWindow(window_);
            return true;
        }});
        EXPECT_TRUE(ide::FindCommand(*frame_));
        EXPECT_TRUE(driver.finished());
    }
    ASSERT_NE(seen, nullptr);
    Pump();
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(findDialog(), nullptr);
}

TEST_F(FrameDialogs, WhileDialogsAreIgnoredTheCommandsShowNothing) {
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    OA_IgnoreDialogsSet(1);
    bool shown = false;
    {
        // This step never reports success, so it looks again on each tick until the driver is
        // gone, and shown keeps a single sighting. A dialog that did open would run its own loop,
        // in which these ticks are delivered.
        DialogDriver driver({[&shown] {
            shown = shown || DialogDriver::TopDialog() != nullptr;
            return false;
        }});
        EXPECT_TRUE(ide::FindCommand(*frame_));
        EXPECT_TRUE(ide::ReplaceCommand(*frame_));
        EXPECT_TRUE(ide::FindAgainCommand(*frame_));
        EXPECT_TRUE(ide::CmdPrint(*frame_));
        EXPECT_TRUE(ide::CmdPrintSetup(*frame_));
        Pump();
    }
    // The setting is not tied to a frame, so it has to be put back, or the tests after this one
    // would wait for dialogs that never open.
    OA_IgnoreDialogsSet(0);
    EXPECT_FALSE(shown);
    EXPECT_EQ(findDialog(), nullptr);
}

// The dialog goes above the selected lines when it fits there, else below them, and stays inside the work area.
TEST_F(FrameDialogs, TheDialogMovesOffTheSelectedLines) {
    ASSERT_NE(frame_, nullptr);
    load(kModule);
    ide::TextAreaSetSel(editor_, 12, 12, ide::ScrollMode::None);
    RECT lines{};
    ASSERT_NE(ide::TextAreaGetSelRect(editor_, &lines), 0);
    // A plain window of 200 by 80 serves as the dialog. It starts on top of the selected lines, so
    // it has to move even though the call does not force it.
    HWND popup = CreateWindowExW(0, L"Static", L"", WS_POPUP, lines.left + 5, lines.top, 200, 80, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(popup, nullptr);
    ide::PlaceFindDialog(popup, editor_, false);
    RECT placed{}, overlap{};
    GetWindowRect(popup, &placed);
    EXPECT_FALSE(IntersectRect(&overlap, &placed, &lines));
    EXPECT_EQ(placed.left, lines.left);
    // With the lines at 100 there is room above and the window goes to 20; with the lines at 50
    // there is not, and it goes right below them.
    EXPECT_EQ(placed.top, 80 <= lines.top ? lines.top - 80 : lines.bottom);
    EXPECT_EQ(placed.bottom - placed.top, 80);

    // Unforced, a dialog clear of the lines stays where it is.
    SetWindowPos(popup, nullptr, lines.left + 7, lines.bottom + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ide::PlaceFindDialog(popup, editor_, false);
    GetWindowRect(popup, &placed);
    EXPECT_EQ(placed.left, lines.left + 7);
    EXPECT_EQ(placed.top, lines.bottom + 40);
    // Forced placement moves the window even when it covers nothing, so its left edge returns to
    // that of the lines.
    ide::PlaceFindDialog(popup, editor_, true);
    GetWindowRect(popup, &placed);
    EXPECT_EQ(placed.left, lines.left);
    DestroyWindow(popup);
}

} // namespace
