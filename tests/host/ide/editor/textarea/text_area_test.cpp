// The code editor window as a host drives it: its EDIT and private messages, the keys and characters a user types,
// the clipboard, undo, and how few messages a burst of edits leaves in the queue.
#include "host/ide/editor/textarea/editor_window.h"
#include "host/support/test_host.h"
#include "ide/editor/text_area_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

namespace tam = ide::tam;

class TextAreaTest : public HostTest {
protected:
    // Tests name lines from 1 and the message counts from 0. The answer is a position in the whole
    // text, breaks included.
    LRESULT lineIndex(int line) const { return window.send(EM_LINEINDEX, static_cast<WPARAM>(line - 1)); }
    DWORD caret() const { return window.selection().second; }

    EditorWindow window;
};

TEST_F(TextAreaTest, TheTextAlwaysEndsInALineBreakAndTypingOnTheEndLineAddsALine) {
    window.setText(L"x");
    EXPECT_EQ(window.text(), L"x\r\n");
    EXPECT_EQ(window.lineCount(), 1);

    // A position of -1 stands for the end of the text, here 3: the x and the two characters of its
    // break.
    window.select(static_cast<DWORD>(-1), static_cast<DWORD>(-1));
    EXPECT_EQ(window.selection(), std::make_pair(DWORD{3}, DWORD{3}));
    window.typeAsUser(L"a");
    EXPECT_EQ(window.text(), L"x\r\na\r\n");
    EXPECT_EQ(window.lineCount(), 2);
    EXPECT_EQ(window.send(WM_GETTEXTLENGTH), 6);

    window.setText(L"Sub Main\r\n");
    window.select(5, 1);
    EXPECT_EQ(window.selection(), std::make_pair(DWORD{5}, DWORD{1}));
    // Without pointers the answer is packed, the anchor in the low word and the caret in the high
    // word, which works for positions this small.
    EXPECT_EQ(window.send(EM_GETSEL), MAKELONG(5, 1));
    // Widths 9 and 0 are answered with 1 and leave 4, answered with 0, as the contrast.
    EXPECT_EQ(window.send(tam::SetTabs, 0, 9), 1);
    EXPECT_EQ(window.send(tam::SetTabs, 0, 0), 1);
    EXPECT_EQ(window.send(tam::SetTabs, 0, 4), 0);

    window.setText(L"");
    EXPECT_EQ(window.lineCount(), 0);
    EXPECT_EQ(window.text(), L"");
}

TEST_F(TextAreaTest, LinesArePositionsOfTheWholeTextAndLinesCountFromZeroInTheEditMessages) {
    window.setText(L"Sub Main\r\n\tx = 1\r\n' note\r\nEnd Sub\r\nlast\r\n");
    const LRESULT length = window.send(WM_GETTEXTLENGTH);
    EXPECT_EQ(window.lineCount(), 5);
    EXPECT_EQ(lineIndex(2), 10);
    EXPECT_EQ(lineIndex(99), length);
    // Position 12 lies in the second line, which is 1 when counted from 0; a position past the
    // text gives 5, the end line behind the five lines.
    EXPECT_EQ(window.send(EM_LINEFROMCHAR, 12), 1);
    EXPECT_EQ(window.send(EM_LINEFROMCHAR, 9999), 5);
    // This message takes a character position, not a line. The line around 12 has 6 characters,
    // counting its tab but not its break.
    EXPECT_EQ(window.send(EM_LINELENGTH, 12), 6);

    // Column -2 selects the line with its break; -1 its text, the caret at its start.
    window.send(tam::SetCaret, static_cast<WORD>(-2), 3);
    EXPECT_EQ(window.selectedText(), L"End Sub\r\n");
    window.send(tam::SetCaret, static_cast<WORD>(-1), 3);
    EXPECT_EQ(window.selectedText(), L"End Sub");
    EXPECT_EQ(caret(), static_cast<DWORD>(lineIndex(4)));

    // From line 2, column 3 to the start of line 5: the last line does not count.
    window.send(tam::SetSel, lineIndex(2) + 3, lineIndex(5));
    DWORD last = 0;
    EXPECT_EQ(window.send(tam::GetSelLines, 0, reinterpret_cast<LPARAM>(&last)), 1);
    EXPECT_EQ(last, 3u);
    // Without a buffer the message answers only the length, here 35 - 13 = 22.
    EXPECT_EQ(window.send(tam::GetSelText), lineIndex(5) - lineIndex(2) - 3);
    EXPECT_EQ(window.send(tam::HasSel), 1);

    // A backward selection keeps its order.
    window.select(8, 2);
    EXPECT_EQ(window.selection(), std::make_pair(DWORD{8}, DWORD{2}));

    // Line 0 of TAM_GETLINE and line -1 of EM_GETLINE are the caret's.
    window.send(tam::SetCaret, 2, 3);
    // The first unit tells the editor how many characters fit; the text then overwrites it. The
    // strings below are built from the returned count.
    wchar_t buffer[64] = {64};
    const LRESULT copied = window.send(tam::GetLine, 0, reinterpret_cast<LPARAM>(buffer));
    EXPECT_EQ(std::wstring(buffer, copied), L"End Sub");
    wchar_t edit[64] = {64};
    const LRESULT editCopied = window.send(EM_GETLINE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(edit));
    EXPECT_EQ(std::wstring(edit, editCopied), L"End Sub");
    wchar_t first[64] = {64};
    // Lines count from 1 in this message, unlike EM_GETLINE. The send runs before the string's
    // constructor reads the buffer, since arguments are evaluated before the call.
    EXPECT_EQ(std::wstring(first, window.send(tam::GetLine, 1, reinterpret_cast<LPARAM>(first))), L"Sub Main");

    // A code sheet keeps no text limit.
    window.send(EM_LIMITTEXT, 10);
    // The limit of 10 set just before has no effect on the answer.
    EXPECT_EQ(window.send(EM_GETLIMITTEXT), 2000000000);
}

TEST_F(TextAreaTest, TypingWithinALineIsOneUndoStepAndTheChainKeepsTwentySteps) {
    window.setText(L"a\r\nb\r\n");
    window.select(1, 1);
    window.type(L"xyz");
    EXPECT_EQ(window.text(), L"axyz\r\nb\r\n");
    EXPECT_EQ(window.send(EM_UNDO), 1);
    EXPECT_EQ(window.text(), L"a\r\nb\r\n");
    // The three characters went in one undo, and the text set at the start is no step that could
    // be taken back.
    EXPECT_EQ(window.send(EM_CANUNDO), 0);
    EXPECT_EQ(window.send(tam::CanRedo), 1);

    std::wstring lines;
    for (int n = 1; n <= 25; ++n) lines += L"line" + std::to_wstring(n) + L"\r\n";
    window.setText(lines.c_str());
    for (int n = 1; n <= 25; ++n) {
        // Moving to another line before each character keeps the edits from joining into one step.
        window.send(tam::SetCaret, 0, n - 1);
        window.type(L"#");
    }
    int undone = 0;
    // Only an undo that changes the text is counted, so a step without visible effect would not
    // pass as one of the twenty. The limit of 30 ends the loop if the chain never runs out.
    for (std::wstring before = window.text(); window.send(EM_CANUNDO) && undone < 30; before = window.text()) {
        window.send(EM_UNDO);
        if (window.text() != before) ++undone;
    }
    EXPECT_EQ(undone, 20);
    EXPECT_EQ(window.line(5), L"#line5");
    EXPECT_EQ(window.line(6), L"line6");
}

TEST_F(TextAreaTest, UndoToBeforeASaveIsModifiedAndRedoToTheSavedTextIsNot) {
    window.setText(L"text\r\n");
    EXPECT_EQ(window.send(EM_GETMODIFY), 0);
    window.select(4, 4);
    window.type(L"!");
    EXPECT_EQ(window.send(EM_GETMODIFY), 1);
    // Clearing the flag is how a host reports a save; the editor takes the present text as the
    // saved one. Undo leaves that point and sets the flag, redo returns to it and clears it.
    window.send(EM_SETMODIFY, 0);
    window.send(EM_UNDO);
    EXPECT_EQ(window.text(), L"text\r\n");
    EXPECT_EQ(window.send(EM_GETMODIFY), 1);
    window.send(tam::Redo);
    EXPECT_EQ(window.text(), L"text!\r\n");
    EXPECT_EQ(window.send(EM_GETMODIFY), 0);
}

TEST_F(TextAreaTest, HomeTogglesBetweenTheIndentationAndTheLineStart) {
    window.setText(L"    abc\r\n");
    // Four spaces and three letters: the indentation ends at 4 and the line at 7. Home goes to 4
    // first, then switches between 0 and 4.
    window.select(7, 7);
    window.key(VK_HOME);
    EXPECT_EQ(caret(), 4u);
    window.key(VK_HOME);
    EXPECT_EQ(caret(), 0u);
    window.key(VK_HOME);
    EXPECT_EQ(caret(), 4u);
    window.key(VK_END);
    EXPECT_EQ(caret(), 7u);
}

TEST_F(TextAreaTest, BackspaceAtTheEndOfTheIndentationGoesBackToTheTabStop) {
    window.setText(L"      x\r\n");
    // Six spaces are one and a half tab stops of four, so the first Backspace removes two and the
    // second the remaining four.
    window.select(6, 6);
    window.key(VK_BACK);
    EXPECT_EQ(window.text(), L"    x\r\n");
    window.key(VK_BACK);
    EXPECT_EQ(window.text(), L"x\r\n");
    // Elsewhere one character goes; the last line, empty now, becomes the end line again.
    window.select(1, 1);
    window.key(VK_BACK);
    // The break goes together with the last character; the text does not stay as an empty line.
    EXPECT_EQ(window.text(), L"");
    EXPECT_EQ(window.lineCount(), 0);
}

TEST_F(TextAreaTest, ShiftEndOnASelectionEndingAtALineStartExtendsToTheLineBefore) {
    window.setText(L"one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
    // The caret stands at 23, the start of "five", so no character of that line is selected. End
    // therefore stops at 21, behind "four", and not at the end of "five".
    window.select(static_cast<DWORD>(lineIndex(2)), static_cast<DWORD>(lineIndex(5)));
    window.key(VK_END, kShift);
    EXPECT_EQ(window.selection(),
              std::make_pair(static_cast<DWORD>(lineIndex(2)), static_cast<DWORD>(lineIndex(4) + 4)));
    // Left without Shift drops the selection and steps on from the caret, 21 to 20; it does not
    // jump to the selection's start at 5.
    window.key(VK_LEFT);
    EXPECT_EQ(window.send(tam::HasSel), 0);
    EXPECT_EQ(caret(), static_cast<DWORD>(lineIndex(4) + 3));
}

TEST_F(TextAreaTest, CopyWithoutASelectionTakesTheCaretLineAndCutThenRemovesNothing) {
    window.setText(L"one\r\ntwo\r\n");
    window.select(6, 6);
    // Known content shows whether the next message really wrote to the clipboard. It is set again
    // before the cut, which would otherwise pass on what the copy left there.
    SetClipboard(L"old");
    window.send(WM_COPY);
    EXPECT_EQ(ClipboardText(), L"two\r\n");
    SetClipboard(L"old");
    window.send(WM_CUT);
    EXPECT_EQ(ClipboardText(), L"two\r\n");
    EXPECT_EQ(window.text(), L"one\r\ntwo\r\n");
}

TEST_F(TextAreaTest, ACutThatCannotReachTheClipboardDeletesNothing) {
    window.setText(L"one two\r\n");
    window.select(0, 3);
    // A second window is needed because the clipboard can be open for one window at a time: while
    // this one holds it, the editor's attempt to open it fails.
    const WindowHandle other(CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(OpenClipboard(other.get()));
    window.send(WM_CUT);
    CloseClipboard();
    EXPECT_EQ(window.text(), L"one two\r\n");

    // The failed cut also kept the selection, so the same message now works without selecting
    // again.
    window.send(WM_CUT);
    EXPECT_EQ(window.text(), L" two\r\n");
    EXPECT_EQ(ClipboardText(), L"one");
    window.select(0, 0);
    window.send(WM_PASTE);
    EXPECT_EQ(window.text(), L"one two\r\n");
}

TEST_F(TextAreaTest, CtrlDeleteClearsTheSelectionAndShiftDeleteCutsIt) {
    window.setText(L"abcdef\r\n");
    // Ctrl with Delete must leave this text in place, which tells it apart from the cut that
    // follows.
    SetClipboard(L"kept");
    window.select(0, 2);
    window.key(VK_DELETE, kCtrl);
    EXPECT_EQ(window.text(), L"cdef\r\n");
    EXPECT_EQ(ClipboardText(), L"kept");
    window.select(0, 2);
    window.key(VK_DELETE, kShift);
    EXPECT_EQ(window.text(), L"ef\r\n");
    EXPECT_EQ(ClipboardText(), L"cd");
    window.select(0, 0);
    window.key(VK_INSERT, kShift);
    EXPECT_EQ(window.text(), L"cdef\r\n");
}

TEST_F(TextAreaTest, OverwriteModeReplacesTheCharacterUnderTheCaretButInsertsATab) {
    window.setText(L"abc\r\n");
    window.select(0, 0);
    // Insert without modifiers switches overwriting on, and the second press below switches it off
    // again. Z replaces the a, the tab pushes the b along, and Y is inserted once the mode is off.
    window.key(VK_INSERT);
    window.type(L"Z");
    EXPECT_EQ(window.text(), L"Zbc\r\n");
    window.type(L"\t");
    EXPECT_EQ(window.text(), L"Z\tbc\r\n");
    window.key(VK_INSERT);
    window.type(L"Y");
    EXPECT_EQ(window.text(), L"Z\tYbc\r\n");
}

TEST_F(TextAreaTest, AReadOnlyEditorRefusesChangesButCopies) {
    window.setText(L"fixed\r\n");
    window.send(EM_SETREADONLY, 1);
    // The state also has to show in the window style, where other code can read it as with a
    // standard edit control.
    EXPECT_TRUE(GetWindowLongW(window.editor(), GWL_STYLE) & ES_READONLY);
    window.select(0, 5);
    window.type(L"x");
    window.key(VK_DELETE);
    window.key(VK_RETURN);
    window.send(WM_CUT);
    EXPECT_EQ(window.text(), L"fixed\r\n");
    SetClipboard(L"");
    window.send(WM_COPY);
    EXPECT_EQ(ClipboardText(), L"fixed");
    window.send(EM_SETREADONLY, 0);
    // The refused edits left the selection of all five letters in place, so the first accepted
    // character replaces them.
    window.type(L"x");
    EXPECT_EQ(window.text(), L"x\r\n");
}

TEST_F(TextAreaTest, ABurstOfEditsLeavesOneRefreshAndOneChangeNoticeQueued) {
    window.setText(L"");
    // Empties the queue of what creating the window and setting the text have posted, so that the
    // counts below belong to the burst alone.
    window.pump();
    const int noticesBefore = window.changeNotices();
    for (int n = 0; n < 2000; ++n) window.send(tam::ReplaceSel, 1, reinterpret_cast<LPARAM>(L"printed line\r\n"));
    // Posted after the burst, so its index among the drained messages is the number of messages
    // the burst left ahead of it. One message for each edit would put it behind 2000.
    PostMessageW(window.editor(), WM_KEYDOWN, VK_ESCAPE, 1);
    const std::vector<MSG> queued = window.drain();
    const auto escape = std::ranges::find_if(queued, [](const MSG& m) { return m.message == WM_KEYDOWN; });
    ASSERT_NE(escape, queued.end());
    EXPECT_LT(escape - queued.begin(), 100) << "a yield that handles 100 messages reaches the key";
    const auto refreshes = std::ranges::count_if(
        queued, [&](const MSG& m) { return m.hwnd == window.editor() && m.message == tam::Refresh; });
    const auto notices = std::ranges::count_if(queued, [&](const MSG& m) {
        return m.hwnd == window.host() && m.message == WM_COMMAND && HIWORD(m.wParam) == EN_CHANGE;
    });
    EXPECT_EQ(refreshes, 1);
    // No queued notice is accepted too, since the host may get it while the refresh is handled.
    // The count after the pump shows that one did arrive.
    EXPECT_LE(notices, 1);
    window.pump();
    EXPECT_GE(window.changeNotices(), noticesBefore + 1);
    EXPECT_EQ(window.lineCount(), 2000);
}

TEST_F(TextAreaTest, TheEditorAnswersItsFontAndDialogCode) {
    // The class's procedure is the exported one.
    const FARPROC exported = GetProcAddress(GetModuleHandleW(L"ovb9_64.dll"), "TextAreaWindowProc");
    ASSERT_NE(exported, nullptr);
    EXPECT_EQ(GetClassLongPtrW(window.editor(), GCLP_WNDPROC), reinterpret_cast<LONG_PTR>(exported));
    // A null font selects the system's fixed font, and the editor then reports that font rather
    // than null.
    window.send(WM_SETFONT, 0, 1);
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(window.send(WM_GETFONT)), GetStockObject(SYSTEM_FIXED_FONT));
    // Stock fonts belong to the system, so the test has nothing to delete.
    const HGDIOBJ font = GetStockObject(ANSI_FIXED_FONT);
    window.send(WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(window.send(WM_GETFONT)), font);
    EXPECT_EQ(window.send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS);
    // Without pop-up objects the editor offers no code insight.
    EXPECT_EQ(window.send(tam::HasInsight, 0), 0);
    EXPECT_EQ(window.send(tam::HasInsight, 1), 0);
    // Messages the editor does not answer go to the default.
    EXPECT_EQ(window.send(EM_GETLINECOUNT + 5), 0);
}

} // namespace

namespace {

// One key press: the selection before it, the key with its modifiers, and the selection and text
// expected after it. Breaks count as two characters but are crossed in one step, so Right goes
// from 10 to 12 and Delete at 17 joins two lines. Down from 3 keeps the column and lands on 12 + 3
// = 15.
struct KeyCase {
    DWORD anchor, caret;
    UINT key;
    unsigned modifiers;
    DWORD wantAnchor, wantCaret;
    const wchar_t* wantText; // null: unchanged
};

// "alpha beta" starts at 0, "gamma" at 12, "delta" at 19; the end line at 26.
constexpr KeyCase kKeyCases[] = {
    {0, 0, VK_END, kCtrl, 26, 26, nullptr},
    {20, 20, VK_HOME, kCtrl, 0, 0, nullptr},
    {20, 20, VK_HOME, kCtrl | kShift, 20, 0, nullptr},
    {0, 0, VK_RIGHT, kCtrl, 6, 6, nullptr},
    {9, 9, VK_LEFT, kCtrl, 6, 6, nullptr},
    {10, 10, VK_RIGHT, kNoModifier, 12, 12, nullptr},
    {12, 12, VK_LEFT, kNoModifier, 10, 10, nullptr},
    {12, 12, VK_LEFT, kShift, 12, 10, nullptr},
    {3, 3, VK_DOWN, kNoModifier, 15, 15, nullptr},
    {21, 21, VK_UP, kNoModifier, 14, 14, nullptr},
    {10, 10, VK_BACK, kCtrl, 6, 6, L"alpha \r\ngamma\r\ndelta\r\n"},
    {14, 14, VK_DELETE, kNoModifier, 14, 14, L"alpha beta\r\ngama\r\ndelta\r\n"},
    {17, 17, VK_DELETE, kNoModifier, 17, 17, L"alpha beta\r\ngammadelta\r\n"},
};

class TextAreaKeys : public HostTest {
protected:
    EditorWindow window;
};

TEST_F(TextAreaKeys, KeysMoveAndEditByTheirTable) {
    const wchar_t* text = L"alpha beta\r\ngamma\r\ndelta\r\n";
    for (const KeyCase& c : kKeyCases) {
        // Each case starts from the full text, so an edit in one row does not shift the positions
        // of the next.
        window.setText(text);
        window.select(c.anchor, c.caret);
        window.key(c.key, c.modifiers);
        EXPECT_EQ(window.selection(), std::make_pair(c.wantAnchor, c.wantCaret))
            << "key " << c.key << " from " << c.caret;
        EXPECT_EQ(window.text(), c.wantText ? c.wantText : text) << "key " << c.key << " from " << c.caret;
    }
}

TEST_F(TextAreaKeys, PageDownMovesTheViewAndTheCaretTogether) {
    std::wstring lines;
    for (int n = 1; n <= 100; ++n) lines += L"row " + std::to_wstring(n) + L"\r\n";
    window.setText(lines.c_str());
    // The editor posts its refresh to itself, so the queue is emptied before a key is sent and
    // again before the view is read.
    window.pump();
    window.key(VK_NEXT);
    window.pump();
    const LRESULT top = window.send(EM_GETFIRSTVISIBLELINE);
    // How many lines a page has depends on the font and the window's height, so the test asks only
    // for some movement.
    EXPECT_GT(top, 0);
    EXPECT_EQ(window.send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), top);
    window.key(VK_PRIOR);
    window.pump();
    EXPECT_EQ(window.send(EM_GETFIRSTVISIBLELINE), 0);
    EXPECT_EQ(window.send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 0);
    // Ctrl with Down scrolls one line and leaves the caret.
    window.key(VK_DOWN, kCtrl);
    window.pump();
    EXPECT_EQ(window.send(EM_GETFIRSTVISIBLELINE), 1);
    EXPECT_EQ(window.send(EM_LINEFROMCHAR, static_cast<WPARAM>(-1)), 0);
}

} // namespace
