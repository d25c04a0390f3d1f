// The scans of the procedure at the caret: the names it declares and the blocks an Exit may leave.
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_client.h"
#include "ide/editor/text_document.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/frame_insight.h"
#include "ide/text/word_set.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

// These tests scan the procedure around the caret for its declared names, the blocks an Exit may
// leave and the enclosing With expressions. The fixture opens an editor window, and Load puts a
// module text into the current sheet and the caret on a one-based line. The caret is set in the
// editor window and not passed to the scans, so it has to be placed before a scan is called. Name
// scans leave their result in the frame, where the tests read it, while the others return text.
// The indentation test at the end needs no window.
class LocalNamesTest : public testing::Test {
protected:
    LocalNamesTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
    }
    ~LocalNamesTest() override {
        if (window_) DestroyWindow(window_);
    }
    // The constructor cannot use ASSERT, which returns from its function, so each test of the
    // fixture checks first that the window brought a frame, a current sheet and an editor.
    bool Ready() const { return frame_ && frame_->sheets.current && frame_->windows.editor; }
    ide::Sheet& Load(std::wstring_view text, int caretLine) {
        ide::Sheet& sheet = *frame_->sheets.current;
        ide::SetSheetText(sheet, false, L"Module1", text);
        ide::TextAreaSetCaret(frame_->windows.editor, caretLine, 0, ide::ScrollMode::None);
        return sheet;
    }
    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

TEST_F(LocalNamesTest, TheProcedureAtTheCaretDeclaresItsParametersAndLocals) {
    ASSERT_TRUE(Ready());
    // Besides Dim, names come from parameters, Const, For Each, ReDim and Static. The expected
    // list has no f, which stands in a comment, no x, which is only assigned, no h, which is
    // second in its Const statement, and no bracketed m.
    const wchar_t* text = L"Dim moduleLevel\r\n"
                          L"Sub Main(ByVal a As Long, Optional ByRef b = 2, ParamArray rest(), c As Integer)\r\n"
                          L"  Dim d As String, e(1 To 3) As Long ' f\r\n"
                          L"  Const g = 1, h = 2\r\n"
                          L"  For Each i In rest\r\n"
                          L"  Next\r\n"
                          L"  ReDim Preserve j(5), k(2)\r\n"
                          L"  Static l\r\n"
                          L"  x = 1\r\n"
                          L"  Dim [m]\r\n"
                          L"End Sub\r\n"
                          L"Sub Other(n)\r\n"
                          L"  Dim o\r\n"
                          L"End Sub\r\n";
    ide::Sheet& sheet = Load(text, 9);
    ide::RebuildSheetNameSet(*frame_, sheet, false);
    EXPECT_EQ(frame_->insight.localNamesText.View(), L"a b rest c d e g i j k l ");
    ASSERT_NE(frame_->keywords(ide::KeywordSetId::Local), nullptr);
    // The set finds a word whatever its case: REST finds the parameter declared as rest.
    EXPECT_NE(frame_->keywords(ide::KeywordSetId::Local)->Find(L"REST"), nullptr);

    // Skipping the caret's statement leaves out what it declares.
    ide::TextAreaSetCaret(frame_->windows.editor, 3, 0, ide::ScrollMode::None);
    ide::RebuildSheetNameSet(*frame_, sheet, true);
    EXPECT_EQ(frame_->insight.localNamesText.View(), L"a b rest c g i j k l ");

    const struct {
        int line;
        const wchar_t* names;
    } cases[] = {{13, L"n o "}, {1, L""}, {11, L"a b rest c d e g i j k l "}};
    for (const auto& c : cases) {
        ide::TextAreaSetCaret(frame_->windows.editor, c.line, 0, ide::ScrollMode::None);
        ide::RebuildSheetNameSet(*frame_, sheet, false);
        EXPECT_EQ(frame_->insight.localNamesText.View(), c.names) << c.line;
    }
}

// A name the procedure comes to declare is spelt as declared on the lines in view.
TEST_F(LocalNamesTest, TheLinesInViewTakeTheCaseOfANewlyDeclaredName) {
    ASSERT_TRUE(Ready());
    ShowWindow(window_, SW_SHOWNORMAL); // the lines in view are those the shown editor has room for
    // Messages are dispatched for half a second, with short sleeps between, so that the window
    // handles what showing it sets off before the text is loaded.
    for (const ULONGLONG until = GetTickCount64() + 500; GetTickCount64() < until;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
    ide::Sheet& sheet = Load(L"Sub Main()\r\n\tx = total\r\n\tDim Other\r\nEnd Sub\r\n", 2);
    ide::RebuildSheetNameSet(*frame_, sheet, false);
    ASSERT_NE(sheet.document->Line(2), nullptr);
    // Only Other is declared so far, so total keeps the case it was typed in.
    EXPECT_EQ(sheet.document->Line(2)->CorrectedText().Str(), L"\tx = total");

    // The declaration is changed to declare Total.
    HWND editor = frame_->windows.editor;
    ide::TextAreaSetSel(editor, ide::TextAreaLineIndex(editor, 3), ide::TextAreaLineIndex(editor, 4),
                        ide::ScrollMode::None);
    ide::TextAreaReplaceSel(editor, L"\tDim Total\r\n", ide::ScrollMode::None);
    ide::RebuildSheetNameSet(*frame_, sheet, false);
    EXPECT_EQ(frame_->insight.localNamesText.View(), L"Total ");
    // Text is compared here, not CorrectedText: the rebuild has changed the line itself, although
    // the edit did not touch it.
    EXPECT_EQ(sheet.document->Line(2)->Text(), L"\tx = Total");
}

TEST_F(LocalNamesTest, ExitOffersTheOpenBlocksInnermostFirst) {
    ASSERT_TRUE(Ready());
    // The caret is on y = 1. The For is closed by its Next above the caret and is left out, and
    // the If around the caret is no target for Exit. This leaves While, Do and Function, from the
    // inside out.
    ide::Sheet& sheet = Load(L"Function F()\r\n"
                             L"  Do\r\n"
                             L"    For i = 1 To 2\r\n"
                             L"    Next\r\n"
                             L"    While x\r\n"
                             L"      If a Then\r\n"
                             L"        y = 1\r\n"
                             L"      End If\r\n"
                             L"    Wend\r\n"
                             L"  Loop\r\n"
                             L"End Function\r\n",
                             7);
    EXPECT_EQ(ide::ExitTargets(*frame_, *sheet.document).View(), L"While G\r\nDo G\r\nFunction G\r\n");
    // The list after "Exit" offers "All" first.
    std::wstring list;
    frame_->appendInsightList(sheet, ide::InsightList::ExitTargets, 7, {}, list);
    EXPECT_EQ(list, L"All G\r\nWhile G\r\nDo G\r\nFunction G\r\n");
}

TEST_F(LocalNamesTest, TheWithChainAtTheCaretJoinsDottedExpressionsOutwards) {
    ASSERT_TRUE(Ready());
    const wchar_t* text = L"Sub Main()\r\n"
                          L"  With Sheets(1) ' the first\r\n"
                          L"    With .Range(\"A1\")\r\n"
                          L"      With Other\r\n"
                          L"      End With\r\n"
                          L"      .Value = 1\r\n"
                          L"    End With\r\n"
                          L"    .Name = 2\r\n"
                          L"  End With\r\n"
                          L"  x = 3\r\n"
                          L"End Sub\r\n";
    const struct {
        int line;
        const wchar_t* chain;
    } cases[] = {{6, L"Sheets*.Range*"}, {8, L"Sheets*"}, {10, L""}, {3, L"Sheets*"}};
    // Each expression comes as its lookup chain, argument lists reduced to "*".
    for (const auto& c : cases) {
        ide::Sheet& sheet = Load(text, c.line);
        EXPECT_EQ(ide::WithExpressionAtCaret(*frame_, *sheet.document).View(), c.chain) << c.line;
    }

    // A leading "." continues the With at the caret (the members browser's expression); "." alone is the With
    // expression; outside every With it comes to nothing; any other expression stays.
    const struct {
        int line;
        const wchar_t* expression;
        const wchar_t* continued;
    } continued[] = {
        {6, L".Value", L"Sheets*.Range*.Value"}, {6, L".", L"Sheets*.Range*"},
        {8, L".Name", L"Sheets*.Name"},          {10, L".Name", L""},
        {6, L"Other.Top", L"Other.Top"},         {6, L"", L""},
    };
    for (const auto& c : continued) {
        Load(text, c.line);
        EXPECT_EQ(ide::ContinueWithExpression(*frame_, c.expression).View(), c.continued) << c.line << c.expression;
    }
}

} // namespace

namespace {

TEST(IndentTextTest, LinesMoveOneTabStop) {
    // The last argument of IndentText is a tab width of 4. Outdenting takes away at most one stop:
    // six spaces become two, two spaces followed by a tab go together because the tab ends at
    // column 4, and four spaces followed by a tab leave the tab. When indenting, the empty rest
    // after a final line break gets nothing.
    const struct {
        const wchar_t* text;
        bool indent, spaces;
        const wchar_t* result;
    } cases[] = {
        {L"a\r\n  b\r\n", true, false, L"\ta\r\n\t  b\r\n"},
        {L"a\r\nb", true, true, L"    a\r\n    b"},
        {L"      a\r\n  b\r\n\tc\r\n  \td\r\n    \te\r\n", false, true, L"  a\r\nb\r\nc\r\nd\r\n\te\r\n"},
        {L"x\r\n", false, false, L"x\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ide::IndentText(c.text, c.indent, c.spaces, 4), c.result) << c.text << c.indent << c.spaces;
}

} // namespace
