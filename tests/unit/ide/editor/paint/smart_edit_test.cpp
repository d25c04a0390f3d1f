// Smart editing on a document as a frame would hold it: Enter indents and completes blocks, a finished line gets its
// keywords in their canonical case, and one Undo takes back all that one Enter did.
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_messages.h"
#include "ide/editor/text_document.h"
#include "unit/ide/editor/paint/editor_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ide;
using paint_test::FixtureServices;
using paint_test::FixtureSheet;

class SmartEdit : public testing::Test {
protected:
    void SetUp() override { paint_test::AttachIde(); }

    // Loads the text, puts the caret at the line's end or at a column, and presses Enter.
    std::wstring enter(const std::wstring& text, int line, Column column = -1, int language = -1) {
        sheet.sheet().language = language;
        TextDocument& document = sheet.document();
        document.SetText(text);
        const Column at = column >= 0 ? column : document.Line(line)->DisplayLength();
        document.MoveCaret(line, at, false, false, ScrollMode::None);
        document.SmartEnter(false);
        return sheet.text();
    }
    std::wstring read(int line) { return std::wstring(sheet.document().Line(line)->CorrectedText().View()); }
    std::pair<int, Column> caret() { return {sheet.document().caretLine, sheet.document().caretColumn}; }

    FixtureServices services;
    FixtureSheet sheet{services};
};

TEST_F(SmartEdit, EnterIndentsAndClosesTheBlockJustOpened) {
    struct Case {
        const wchar_t* text;
        int line;
        const wchar_t* result;
        int caretLine;
        Column caretColumn;
    };
    const Case cases[] = {
        // The line is corrected as it is left; the body is one tab in, the closing line at the opener's indentation.
        {L"Sub Main\r\n\tfor i = 1 to 3\r\nEnd Sub\r\n", 2,
         L"Sub Main\r\n\tFor i = 1 To 3\r\n\t\t\r\n\tNext\r\nEnd Sub\r\n", 3, 8},
        {L"Sub Main\r\n    For i = 1 To 3\r\nEnd Sub\r\n", 2,
         L"Sub Main\r\n    For i = 1 To 3\r\n    \t\r\n    Next\r\nEnd Sub\r\n", 3, 8},
        {L"Select Case x\r\n", 1, L"Select Case x\r\nCase \r\nEnd Select\r\n", 2, 5},
        // A matching End If at the same indentation is left alone; one further in belongs to an inner block.
        {L"Sub A\r\nIf x Then\r\nEnd If\r\nEnd Sub\r\n", 2, L"Sub A\r\nIf x Then\r\n\t\r\nEnd If\r\nEnd Sub\r\n", 3, 4},
        {L"Sub A\r\nIf x Then\r\n\tEnd If\r\nEnd Sub\r\n", 2,
         L"Sub A\r\nIf x Then\r\n\t\r\nEnd If\r\n\tEnd If\r\nEnd Sub\r\n", 3, 4},
        // A procedure is closed, with a blank line after its end, unless its End Sub comes first.
        {L"Sub A\r\n", 1, L"Sub A\r\n\t\r\nEnd Sub\r\n", 2, 4},
        {L"Sub A\r\nEnd Sub\r\n", 1, L"Sub A\r\n\t\r\nEnd Sub\r\n", 2, 4},
        {L"Sub A\r\nSub B\r\nEnd Sub\r\n", 1, L"Sub A\r\n\t\r\nEnd Sub\r\n\r\nSub B\r\nEnd Sub\r\n", 2, 4},
        // "Then" inside a name does not make a one-line If.
        {L"Sub A\r\nIf bStrengthen Then\r\nEnd Sub\r\n", 2,
         L"Sub A\r\nIf bStrengthen Then\r\n\t\r\nEnd If\r\nEnd Sub\r\n", 3, 4},
        // A one-line If opens no block.
        {L"Sub A\r\n\tIf x Then y = 1\r\nEnd Sub\r\n", 2, L"Sub A\r\n\tIf x Then y = 1\r\n\t\r\nEnd Sub\r\n", 3, 4},
        // The statement's indentation after a continued line, and no completion.
        {L"Sub A\r\n    y = 2\r\n    x = 1 + _\r\nEnd Sub\r\n", 3,
         L"Sub A\r\n    y = 2\r\n    x = 1 + _\r\n    \r\nEnd Sub\r\n", 4, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(enter(c.text, c.line), c.result) << c.text;
        EXPECT_EQ(caret(), std::make_pair(c.caretLine, c.caretColumn)) << c.text;
    }
}

TEST_F(SmartEdit, EnterInsideALineSplitsIt) {
    // At column 0 the line only moves down.
    EXPECT_EQ(enter(L"Sub A\r\nx = 1\r\nEnd Sub\r\n", 2, 0), L"Sub A\r\n\r\nx = 1\r\nEnd Sub\r\n");
    EXPECT_EQ(caret(), std::make_pair(3, Column{0}));
    // Within a line the rest keeps the indentation without its leading blanks.
    EXPECT_EQ(enter(L"Sub A\r\n\tx =   1\r\nEnd Sub\r\n", 2, 7), L"Sub A\r\n\tx =\r\n\t1\r\nEnd Sub\r\n");
    EXPECT_EQ(caret(), std::make_pair(3, Column{4}));
    // Before a procedure's header the new line starts at column 0, whatever the header's indentation.
    EXPECT_EQ(enter(L"Sub A\r\nEnd Sub\r\n\tSub B\r\nEnd Sub\r\n", 3, 4),
              L"Sub A\r\nEnd Sub\r\n\r\nSub B\r\nEnd Sub\r\n");
    EXPECT_EQ(caret(), std::make_pair(4, Column{0}));
    // Text after the caret on an opening line goes below the closing line.
    EXPECT_EQ(enter(L"Sub A\r\nFor i = 1 To 3 x\r\nEnd Sub\r\n", 2, 14),
              L"Sub A\r\nFor i = 1 To 3\r\n\t\r\nNext\r\n x\r\nEnd Sub\r\n");
}

TEST_F(SmartEdit, OneUndoTakesBackAllOfOneEnter) {
    const std::wstring text = L"Sub Main\r\n\tFor i = 1 To 3\r\nEnd Sub\r\n";
    enter(text, 2);
    ASSERT_NE(sheet.text(), text);
    SheetUndo(sheet.sheet(), true);
    EXPECT_EQ(sheet.text(), text);
    EXPECT_EQ(CountUndoSteps(sheet.sheet(), true), 0);
    SheetUndo(sheet.sheet(), false);
    EXPECT_EQ(sheet.text(), L"Sub Main\r\n\tFor i = 1 To 3\r\n\t\t\r\n\tNext\r\nEnd Sub\r\n");
}

TEST_F(SmartEdit, DotNetBlocksGetTheirSkeletons) {
    EXPECT_EQ(enter(L"Try\r\n", 1, -1, 2), L"Try\r\n\t\r\nCatch\r\nFinally\r\nEnd Try\r\n");
    EXPECT_EQ(enter(L"Sub A\r\nWhile x\r\nEnd Sub\r\n", 2, -1, 2),
              L"Sub A\r\nWhile x\r\n\t\r\nEnd While\r\nEnd Sub\r\n");
    EXPECT_EQ(enter(L"Class C\r\n\tProperty Items() As String()\r\nEnd Class\r\n", 2, -1, 2),
              L"Class C\r\n\tProperty Items() As String()\r\n\t\tGet\r\n\t\t\t\r\n\t\tEnd Get\r\n"
              L"\t\tSet(ByVal Value() As String)\r\n\t\tEnd Set\r\n\tEnd Property\r\n\r\nEnd Class\r\n");
    EXPECT_EQ(caret(), std::make_pair(4, Column{12}));
    // The other dialects have none of these blocks.
    EXPECT_EQ(enter(L"Try\r\n", 1, -1, 1), L"Try\r\n");
}

TEST_F(SmartEdit, TabsAsSpacesIndentWithBlanks) {
    sheet.document().tabsAsSpaces = true;
    EXPECT_EQ(enter(L"Sub A\r\nFor i = 1 To 3\r\nEnd Sub\r\n", 2),
              L"Sub A\r\nFor i = 1 To 3\r\n    \r\nNext\r\nEnd Sub\r\n");
    EXPECT_EQ(caret(), std::make_pair(3, Column{4}));
}

TEST_F(SmartEdit, WithoutSmartEditingEnterBreaksTheLineOnly) {
    services.smart = false;
    EXPECT_EQ(enter(L"Sub A\r\n\tfor i = 1 to 3\r\nEnd Sub\r\n", 2), L"Sub A\r\n\tfor i = 1 to 3\r\n\r\nEnd Sub\r\n");
    EXPECT_EQ(caret(), std::make_pair(3, Column{0}));
}

TEST_F(SmartEdit, PanesRunTheLineInsteadOfBreakingIt) {
    FixtureSheet immediate(services, SheetKind::Immediate);
    TextDocument& document = immediate.document();
    document.SetText(L"? 1 + 1\r\n");
    document.MoveCaret(1, 4, false, false, ScrollMode::None);
    document.SmartEnter(false);
    EXPECT_EQ(immediate.text(), L"? 1 + 1\r\n");
    EXPECT_EQ(document.caretLine, 1);
    EXPECT_EQ(document.caretColumn, 0);
    EXPECT_EQ(services.deferred, 0x2u);

    // On the end line a line break is added first, so that the pane keeps an empty line below.
    FixtureSheet watch(services, SheetKind::Watch);
    watch.document().SetText(L"a\r\n");
    watch.document().MoveCaret(2, 0, false, false, ScrollMode::None);
    services.deferred = 0;
    watch.document().SmartEnter(false);
    EXPECT_EQ(watch.text(), L"a\r\n\r\n");
    EXPECT_EQ(watch.document().caretLine, 2);
    EXPECT_EQ(services.deferred, 0x4u);
}

TEST_F(SmartEdit, BlockEndsAreFoundByNesting) {
    TextDocument& document = sheet.document();
    document.SetText(L"If a Then\r\n\tFor i = 1 To 2\r\n\tNext\r\nEnd If\r\nIf b Then\r\n\tDo\r\n\tEnd If\r\n");
    EXPECT_FALSE(document.NeedsBlockEnd(2, 0, 2));  // the For and its Next nest inside
    EXPECT_TRUE(document.NeedsBlockEnd(2, 4, 2));   // End If stands at another indentation
    EXPECT_TRUE(document.NeedsBlockEnd(6, 0, 2));   // a Do closed by End If: the blocks do not match
    EXPECT_TRUE(document.NeedsBlockEnd(8, 0, 2));   // the end of the text
    EXPECT_FALSE(document.NeedsBlockEnd(2, 0, 22)); // Case stands in the middle of a block
}

TEST_F(SmartEdit, ReadLinesGetCanonicalCaseWithoutAnEdit) {
    using paint_test::EditorWindow;
    TextDocument& document = sheet.document();
    document.SetText(L"if x then ' if\r\nend if\r\n");
    EXPECT_EQ(read(1), L"If x Then ' if");
    EXPECT_FALSE(sheet.sheet().modified);
    EXPECT_FALSE(SheetCanUndo(sheet.sheet(), true));

    // Not while the frame is remote or read-only.
    services.remote = true;
    EXPECT_EQ(read(2), L"end if");
    services.remote = false;
    services.frameReadOnly = true;
    EXPECT_EQ(read(2), L"end if");
    services.frameReadOnly = false;
    EXPECT_EQ(read(2), L"End If");

    // Names the frame learns later are corrected in the lines in view when it asks.
    const std::wstring below(L"\r\nx = total\r\n");
    std::wstring text = L"total = 1";
    for (int i = 0; i < 300; ++i) text += below;
    EditorWindow editor(services);
    ASSERT_NE(editor.area(), nullptr);
    editor.document().SetText(text);
    services.category3 = WordSet(L"Total ");
    editor.document().CorrectVisibleLines();
    EXPECT_EQ(editor.document().Line(1)->Text(), L"Total = 1");
    EXPECT_EQ(editor.document().Line(600)->Text(), L"x = total");

    // Nor in a pane.
    FixtureSheet immediate(services, SheetKind::Immediate);
    immediate.document().SetText(L"if x then\r\n");
    EXPECT_EQ(std::wstring(immediate.document().Line(1)->CorrectedText().View()), L"if x then");
}

} // namespace

namespace {

using paint_test::EditorWindow;

std::wstring LineOf(HWND area, int zeroBased) {
    wchar_t buffer[256] = {};
    buffer[0] = static_cast<wchar_t>(std::size(buffer));
    const auto length =
        SendMessageW(area, EM_GETLINE, static_cast<WPARAM>(zeroBased), reinterpret_cast<LPARAM>(buffer));
    return std::wstring(buffer, static_cast<std::size_t>(length));
}

// As typed into the window: keys and characters go through the editor's own input.
TEST(SmartEditTyped, EnterCompletesAndLeavingALineCorrectsIt) {
    FixtureServices services;
    EditorWindow editor(services);
    ASSERT_NE(editor.area(), nullptr);
    SendMessageW(editor.area(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Sub Main\r\n\r\nEnd Sub\r\n"));
    SendMessageW(editor.area(), tam::SetCaret, MAKEWPARAM(0, 0), 1);
    editor.type(L"\tfor i = 1 to 3");
    editor.pressKey(VK_RETURN);
    EXPECT_EQ(LineOf(editor.area(), 1), L"\tFor i = 1 To 3");
    EXPECT_EQ(LineOf(editor.area(), 2), L"\t\t");
    EXPECT_EQ(LineOf(editor.area(), 3), L"\tNext");
    EXPECT_EQ(editor.document().caretLine, 3);
    EXPECT_EQ(editor.document().caretColumn, 8);

    // A lone endif becomes End If once the caret leaves its line; strings and comments keep their case.
    editor.type(L"x = \"for\" ' next");
    editor.pressKey(VK_RETURN);
    editor.type(L"endif");
    editor.pressKey(VK_UP);
    EXPECT_EQ(LineOf(editor.area(), 2), L"\t\tx = \"for\" ' next");
    EXPECT_EQ(LineOf(editor.area(), 3), L"\t\tEnd If");

    // Without smart editing Enter breaks the line and nothing more.
    services.smart = false;
    SendMessageW(editor.area(), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(L"Sub Main\r\n\tfor i = 1 to 3\r\nEnd Sub\r\n"));
    SendMessageW(editor.area(), tam::SetCaret, MAKEWPARAM(15, 0), 1);
    editor.pressKey(VK_RETURN);
    EXPECT_EQ(editor.document().GetText(), L"Sub Main\r\n\tfor i = 1 to 3\r\n\r\nEnd Sub\r\n");
}

} // namespace
