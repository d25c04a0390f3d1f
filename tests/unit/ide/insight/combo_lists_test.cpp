// The object and procedure lists: their entries for the general part and for a class module's own object, and how
// they follow the caret.
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/frame_insight.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ComboListsTest : public testing::Test {
protected:
    ComboListsTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
    }
    ~ComboListsTest() override {
        if (window_) DestroyWindow(window_);
    }
    bool Ready() const {
        return frame_ && frame_->sheets.current && frame_->windows.editor && frame_->windows.objectCombo &&
               frame_->windows.procedureCombo;
    }
    void Load(std::wstring_view text, ide::ModuleKind kind) {
        ide::Sheet& sheet = *frame_->sheets.current;
        ide::SetSheetText(sheet, false, L"Class1", text);
        sheet.moduleKind = kind;
    }
    static std::vector<std::wstring> Entries(HWND combo) {
        std::vector<std::wstring> entries;
        const auto count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            wchar_t text[256] = {};
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            entries.emplace_back(text);
        }
        return entries;
    }
    static std::wstring Selected(HWND combo) {
        const auto index = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
        if (index < 0) return L"<none>";
        wchar_t text[256] = {};
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
        return text;
    }
    static bool Contains(const std::vector<std::wstring>& entries, const wchar_t* text) {
        for (const std::wstring& entry : entries)
            if (entry == text) return true;
        return false;
    }
    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

TEST_F(ComboListsTest, TheCaretSelectsTheGeneralPartOrItsProcedure) {
    ASSERT_TRUE(Ready());
    Load(L"Dim x\r\nSub Main()\r\n  x = 1\r\nEnd Sub\r\nDim y\r\nFunction Twice(a)\r\nEnd Function\r\n",
         ide::ModuleKind::Module);
    frame_->refreshCombos();
    HWND objects = frame_->windows.objectCombo, procedures = frame_->windows.procedureCombo;
    const auto entries = Entries(procedures);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), L"(declarations)");
    EXPECT_TRUE(Contains(entries, L"Main"));
    EXPECT_TRUE(Contains(entries, L"Twice"));

    const struct {
        int line;
        const wchar_t* procedure;
    } cases[] = {{1, L"(declarations)"}, {2, L"Main"},  {3, L"Main"},          {4, L"Main"},
                 {5, L"(declarations)"}, {7, L"Twice"}, {1, L"(declarations)"}};
    for (const auto& c : cases) {
        ide::TextAreaSetCaret(frame_->windows.editor, c.line, 0, ide::ScrollMode::None);
        ide::SyncListsToCaret(*frame_, false);
        EXPECT_EQ(Selected(objects), L"(General)") << c.line;
        EXPECT_EQ(Selected(procedures), c.procedure) << c.line;
    }
    // The placeholders read as empty.
    EXPECT_TRUE(ide::ComboSelectionText(*frame_, objects, -1).IsEmpty());
    EXPECT_TRUE(ide::ComboSelectionText(*frame_, procedures, -1).IsEmpty());
}

// The procedure found last is where the next search begins; once its header has moved up, the search reads the
// whole text again.
TEST_F(ComboListsTest, TheCaretIsFollowedAfterTheLinesAboveItsProcedureGo) {
    ASSERT_TRUE(Ready());
    Load(L"Dim a\r\nDim b\r\nDim c\r\nSub Main()\r\n\tx = 1\r\n\tx = 2\r\n\tx = 3\r\n\tx = 4\r\n\tx = 5\r\n"
         L"End Sub\r\n",
         ide::ModuleKind::Module);
    frame_->refreshCombos();
    HWND editor = frame_->windows.editor, procedures = frame_->windows.procedureCombo;
    ide::TextAreaSetCaret(editor, 5, 0, ide::ScrollMode::None);
    ide::SyncListsToCaret(*frame_, false);
    ASSERT_EQ(Selected(procedures), L"Main");

    // The three declarations go: Main now starts on line 1, and line 6 lies in its body.
    ide::TextAreaSetSel(editor, ide::TextAreaLineIndex(editor, 1), ide::TextAreaLineIndex(editor, 4),
                        ide::ScrollMode::None);
    ide::TextAreaReplaceSel(editor, L"", ide::ScrollMode::None);
    ASSERT_EQ(ide::TextAreaGetLine(editor, 1).Str(), L"Sub Main()");
    ide::TextAreaSetCaret(editor, 6, 0, ide::ScrollMode::None);
    ide::SyncListsToCaret(*frame_, false);
    EXPECT_EQ(Selected(procedures), L"Main");
    ide::TextAreaSetCaret(editor, 7, 0, ide::ScrollMode::None);
    ide::SyncListsToCaret(*frame_, false);
    EXPECT_EQ(Selected(procedures), L"Main");
}

TEST_F(ComboListsTest, AClassModulesOwnObjectListsInitializeAndTerminate) {
    ASSERT_TRUE(Ready());
    Load(L"Private Sub Class_Initialize()\r\nEnd Sub\r\n", ide::ModuleKind::Class);
    frame_->refreshCombos();
    HWND objects = frame_->windows.objectCombo, procedures = frame_->windows.procedureCombo;
    const auto entries = Entries(objects);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front(), L"(General)");
    EXPECT_TRUE(Contains(entries, L"Class"));

    ide::TextAreaSetCaret(frame_->windows.editor, 2, 0, ide::ScrollMode::None);
    ide::SyncListsToCaret(*frame_, true);
    EXPECT_EQ(Selected(objects), L"Class");
    const auto events = Entries(procedures);
    EXPECT_TRUE(Contains(events, L"Initialize"));
    EXPECT_TRUE(Contains(events, L"Terminate"));
    EXPECT_FALSE(Contains(events, L"(declarations)"));
    EXPECT_EQ(Selected(procedures), L"Initialize");
    // The implemented handler is marked, the missing one not.
    const auto initialize =
        SendMessageW(procedures, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Initialize"));
    const auto terminate =
        SendMessageW(procedures, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(L"Terminate"));
    EXPECT_EQ(SendMessageW(procedures, CB_GETITEMDATA, static_cast<WPARAM>(initialize), 0), 1);
    EXPECT_EQ(SendMessageW(procedures, CB_GETITEMDATA, static_cast<WPARAM>(terminate), 0), 0);
}

} // namespace
