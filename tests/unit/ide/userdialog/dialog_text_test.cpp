/*
 * Checks that a Begin Dialog block read from code into a UserDialogEditor can be written back
 * without disturbing what was not changed. The code is split into lines, FindDialogBlock places
 * the block around a caret line counted from 1, ReadDialogBlock turns the lines it understands
 * into items and keeps the others as text, and WriteDialogBlock joins both again. Finding comes
 * before reading, since it sets the line the block starts on. Other tests take single steps alone:
 * one item statement, the Begin Dialog line, continued lines, line offsets and the function
 * skeleton.
 */
#include "ide/text/ident_chars.h"
#include "ide/text/tokenizer.h"
#include "ide/userdialog/dialog_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::literals;
using ide::WideString;

namespace {

class IdeUserDialogText : public testing::Test {
protected:
    // The table is state shared by the whole process, so one build before the first test serves
    // every test of the suite, including the one in the second namespace block.
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
};

std::vector<WideString> LinesOf(std::wstring_view text) {
    std::vector<WideString> lines;
    std::size_t start = 0;
    // A start equal to the size is let in on purpose: it is reached after a closing line break,
    // finds no further break and adds no empty last line. Blank lines in between are kept, so a,
    // two line breaks and b give three lines.
    while (start <= text.size()) {
        const std::size_t end = text.find(L"\r\n", start);
        if (end == std::wstring_view::npos) {
            if (start < text.size()) lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Reads the block around the caret line of the code; the editor then holds it.
bool ReadBlock(ide::UserDialogEditor& editor, std::wstring_view code, int caretLine) {
    const std::vector<WideString> lines = LinesOf(code);
    // Finding sets the first line and selects the dialog; reading goes on from there and may move
    // the selection to the item on the caret line. The result is false when no End Dialog is
    // found.
    ide::FindDialogBlock(editor, lines, caretLine);
    return ide::ReadDialogBlock(editor, lines, caretLine);
}

std::wstring Written(ide::UserDialogEditor& editor) { return ide::WriteDialogBlock(editor).Str(); }

TEST_F(IdeUserDialogText, AnUnchangedBlockIsWrittenBackAsItWasRead) {
    const std::wstring block = L"\tBegin Dialog UserDialog 400,203,\"Settings\",.DlgFunc ' main %GRID:10,7,1,1\r\n"
                               L"\t\tText 10,7,90,14,\"Name:\",.lbl_\r\n"
                               L"\t\t' the password\r\n"
                               L"\t\tTextBox 100,7,90,21,.pwd,-1\r\n"
                               L"\t\tOptionGroup .choice\r\n"
                               L"\t\t\tOptionButton 10,35,90,14,\"One\",.one\r\n"
                               L"\t\t\tOptionButton 10,49,90,14,\"Two\",.two\r\n"
                               L"\t\tText x0,70,90,14,\"Computed\"\r\n"
                               L"\t\tComboBox 10,90,90,70,items(),.combo,2\r\n"
                               L"\t\tOKButton 300,170,90,21\r\n"
                               L"\t\t' before the end\r\n"
                               L"\tEnd Dialog ' done\r\n";
    const std::wstring code = L"Sub Main\r\n" + block + L"End Sub\r\n";
    ide::UserDialogEditor editor;
    ASSERT_TRUE(ReadBlock(editor, code, 5));
    EXPECT_EQ(editor.blockFirstLine, 2);
    EXPECT_EQ(editor.blockLastLine, 13);
    ASSERT_EQ(editor.items.size(), 6u); // the expression line is kept, not an item
    EXPECT_EQ(editor.selected, editor.items[1].get()) << "the item on the caret line is selected";
    EXPECT_EQ(editor.items[1]->option, ide::kTextBoxPassword);
    EXPECT_EQ(editor.items[2]->optionGroup, L"choice"sv);
    EXPECT_EQ(editor.items[4]->option, ide::kStyleSorted);
    EXPECT_EQ(editor.okCount, 1);
    EXPECT_EQ(editor.dialog->functionName, L"DlgFunc"sv);
    // The %GRID part is split off from the comment and put back by the writer, so it must not be
    // left in here.
    EXPECT_EQ(editor.dialog->comment, L" main"sv);
    EXPECT_EQ(editor.endComment, L" done"sv);
    EXPECT_FALSE(editor.dirty);
    // The comment before End Dialog has no item after it to hang on to, and still has to come back
    // in its place.
    EXPECT_EQ(Written(editor), block);
}

TEST_F(IdeUserDialogText, MovingOneItemChangesOnlyItsLine) {
    const std::wstring code = L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                              L"  text   10, 7 ,90,14,\"A\"   ' odd spelling\r\n"
                              L"\t\tPushButton 10,30,90,21,\"Go\",.go\r\n"
                              L"\tEnd Dialog\r\n";
    ide::UserDialogEditor editor;
    ASSERT_TRUE(ReadBlock(editor, code, 1));
    // Only a changed item gets newly built text. The first line shows this: its lower-case keyword
    // and odd blanks would be lost if it were built anew as well.
    editor.items[1]->SetRect({20, 40, 90, 21});
    EXPECT_EQ(Written(editor), L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                               L"  text   10, 7 ,90,14,\"A\"   ' odd spelling\r\n"
                               L"\t\tPushButton 20,40,90,21,\"Go\",.go\r\n"
                               L"\tEnd Dialog\r\n"s);
    // Now the first item changes too. Its line gets two tabs, the keyword's usual spelling and a
    // single blank before the comment.
    editor.items[0]->SetRect({10, 14, 90, 14});
    EXPECT_NE(Written(editor).find(L"\r\n\t\tText 10,14,90,14,\"A\" ' odd spelling\r\n\t\tPushButton"),
              std::wstring::npos)
        << "a changed item is written in the normalized form";
}

TEST_F(IdeUserDialogText, ItemLinesAreItemsOnlyWhenWhollyUnderstood) {
    struct Case {
        const wchar_t* line;
        const wchar_t* written; // nullptr: the line is not an item
    };
    // A line becomes an item only if all of it fits: four plain integers, then the parts that kind
    // of item takes. A caption may be an expression such as caption$ or "a" & b, but a position
    // such as 10+5 or x0 is refused. Options are normalized on writing: 5 on a TextBox comes out
    // as 1 while -1 stays, and 1 on a ComboBox is left out. An option of 7 on a Text or Picture
    // refuses the whole line.
    const Case cases[] = {
        {L"Text 10,10,90,14,\"Hi\",.lbl_", L"Text 10,10,90,14,\"Hi\",.lbl_"},
        {L"text 10,10,90,14,\"Say \"\"hi\"\"\",.t,2 ' c", L"Text 10,10,90,14,\"Say \"\"hi\"\"\",.t,2 ' c"},
        {L"Text 10,10,90,14,caption$", L"Text 10,10,90,14,caption$"},
        {L"Text 10,10,90,14,\"a\" & b,.f", L"Text 10,10,90,14,\"a\" & b,.f"},
        {L"PushButton 10,10,90,21,\"\"", L"PushButton 10,10,90,21,\"\""},
        {L"TextBox 10,10,90,21,.t,-1", L"TextBox 10,10,90,21,.t,-1"},
        {L"TextBox 10,10,90,21,.t,5", L"TextBox 10,10,90,21,.t,1"},
        {L"ComboBox 10,10,90,70,a(),.c,2", L"ComboBox 10,10,90,70,a(),.c,2"},
        {L"ComboBox 10,10,90,70,a(),.c,1", L"ComboBox 10,10,90,70,a(),.c"},
        {L"DropListBox 10,10,90,70,a(),.d,3", L"DropListBox 10,10,90,70,a(),.d,3"},
        {L"MultiListBox 10,10,90,70,a(),.m,1", L"MultiListBox 10,10,90,70,a(),.m,1"},
        {L"Picture 10,10,110,70,\"pic.bmp\",3,.p", L"Picture 10,10,110,70,\"pic.bmp\",3,.p"},
        {L"CancelButton -5,10,90,21", L"CancelButton -5,10,90,21"},
        {L"Text x0,10,90,14,\"a\"", nullptr},
        {L"Text 10+5,10,90,14,\"a\"", nullptr},
        {L"Text 10,10,90,14", nullptr},
        {L"Text 10,10,90,14,\"a\" \"b\"", nullptr},
        {L"Text 10,10,90,14,\"a\",.f,1 extra", nullptr},
        {L"Text 10,10,90,14,\"a\",.f,7", nullptr},
        {L"Picture 10,10,110,70,\"pic.bmp\",7", nullptr},
        {L"ListBox 10,10,90,70,a", nullptr},
        {L"OKButton 10,10,90,21,\"OK\"", nullptr},
        {L"Dim x As Integer", nullptr},
    };
    for (const Case& c : cases) {
        // A fresh editor for each case keeps counts such as okCount from reaching the next one,
        // where a second OK button would be refused.
        ide::UserDialogEditor editor;
        const auto item = ide::MakeItemFromStatement(editor, c.line);
        if (!c.written) {
            EXPECT_EQ(item, nullptr) << c.line;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.line;
        // The comment text brings its own blank and apostrophe and is empty when there is no
        // comment, so plain joining gives the whole line.
        const std::wstring text = item->GetStatementText(editor).Str() + item->GetCommentText().Str();
        EXPECT_EQ(text, c.written) << c.line;
    }
}

TEST_F(IdeUserDialogText, OnlyEndDialogEndsTheBlock) {
    const std::wstring code = L"Sub Main\r\n"
                              L"\tBegin Dialog UserDialog 400,203\r\n"
                              L"\t\tOKButton 10,10,90,21\r\n"
                              L"End Sub\r\n";
    ide::UserDialogEditor editor;
    // End Sub does not stand in for End Dialog. Without a known last line, writing could replace
    // code that is not part of the dialog, so the block is marked and writing is refused.
    EXPECT_FALSE(ReadBlock(editor, code, 3));
    EXPECT_TRUE(editor.notEditable);
    EXPECT_FALSE(ide::CanWriteDialogBlock(editor));

    ide::UserDialogEditor atEnd;
    // Running out of lines fails in the same way as running into End Sub.
    EXPECT_FALSE(ReadBlock(atEnd, L"\tBegin Dialog UserDialog 400,203\r\n\t\tOKButton 10,10,90,21\r\n", 2));
    EXPECT_FALSE(ide::CanWriteDialogBlock(atEnd));
}

TEST_F(IdeUserDialogText, ContinuationsJoinOnlyOnABlankUnderscoreInCode) {
    struct Case {
        const wchar_t* line;
        bool continues;
    };
    // The underscore continues a line only at its end, after a blank and outside strings and
    // comments. In lbl_ it is part of the name, in the second case part of the comment, in the
    // third inside an open string, and a lone underscore has no blank before it.
    const Case cases[] = {
        {L"\t\tText 10,10,90,14,\"a\",.lbl_", false},
        {L"\t\tText 10,10,90,14,\"a\" ' note _", false},
        {L"\t\tText 10,10,90,14,\"a _", false},
        {L"\t\tText 10,10, _", true},
        {L"_", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ide::LineContinues(c.line), c.continues) << c.line;

    const std::wstring code = L"\tBegin Dialog UserDialog 400,203\r\n"
                              L"\t\tText 10,10,90,14,\"a\",.lbl_\r\n"
                              L"\t\tText 10,30,90,14,\"b\" ' ends in _\r\n"
                              L"\t\tText 10,50, _\r\n"
                              L"\t\t\t90,14,\"c\"\r\n"
                              L"\tEnd Dialog\r\n";
    ide::UserDialogEditor editor;
    ASSERT_TRUE(ReadBlock(editor, code, 1));
    // Had lbl_ or the comment's underscore joined two lines, the Text that follows would be
    // swallowed and fewer than three items would be left.
    ASSERT_EQ(editor.items.size(), 3u);
    EXPECT_EQ(editor.items[0]->fieldName, L"lbl_"sv);
    EXPECT_EQ(editor.items[2]->caption, L"c"sv);
    // The position stands on the first half of the continued line and the caption on the second,
    // so the two checks together show that the halves were joined.
    EXPECT_EQ(editor.items[2]->y, 50);
    const std::wstring written = Written(editor);
    EXPECT_NE(written.find(L"\t\tText 10,50, _\r\n\t\t\t90,14,\"c\"\r\n"), std::wstring::npos) << "kept as read";
}

TEST_F(IdeUserDialogText, KeptLinesStayWhereTheyStood) {
    const std::wstring code = L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n"
                              L"\t\tOKButton 10,10,90,21\r\n"
                              L"\t\tOKButton 10,40,90,21\r\n"
                              L"\t\tOptionGroup .lonely\r\n"
                              L"\t\tOptionGroup .g ' the choice\r\n"
                              L"\t\t' about the first option\r\n"
                              L"\t\t\tOptionButton 10,70,90,14,\"A\",.a\r\n"
                              L"\r\n"
                              L"\tEnd Dialog\r\n";
    ide::UserDialogEditor editor;
    ASSERT_TRUE(ReadBlock(editor, code, 1));
    ASSERT_EQ(editor.items.size(), 2u) << "a second OK button is no item";
    EXPECT_EQ(editor.items[1]->optionGroup, L"g"sv);
    // The second OK button, the group without buttons and the blank line before End Dialog belong
    // to no item, yet each must return to its place.
    EXPECT_EQ(Written(editor), code);
    // Renaming the group writes a new OptionGroup line, and the comment under the old one stays under it.
    editor.items[1]->optionGroup = L"h";
    const std::wstring renamed = Written(editor);
    EXPECT_NE(renamed.find(L"\t\tOptionGroup .h\r\n\t\t' about the first option\r\n\t\t\tOptionButton"),
              std::wstring::npos)
        << renamed;
}

TEST_F(IdeUserDialogText, TheBeginDialogLine) {
    struct Case {
        const wchar_t* line;
        const wchar_t* written;
        bool expressions;
    };
    // Two numbers are a size, four are a position and a size. Without a %GRID part the editor's
    // 10,7,1,1 is written; a given one is also read in lower case and held to the grid limits, so
    // 60 becomes 50. A title such as title$ is kept as text and does not set hasExpressions, which
    // is about the numbers.
    const Case cases[] = {
        {L"Begin Dialog UserDialog 400,203", L"Begin Dialog UserDialog 400,203 ' %GRID:10,7,1,1", false},
        {L"Begin Dialog MyDlg 20,30,400,203,\"Title\",.Func ' c %grid:5,60,0,1",
         L"Begin Dialog MyDlg 20,30,400,203,\"Title\",.Func ' c %GRID:5,50,0,1", false},
        {L"Begin Dialog UserDialog 400,203,title$,\"second\"",
         L"Begin Dialog UserDialog 400,203,title$,\"second\" ' %GRID:10,7,1,1", false},
        {L"Begin Dialog UserDialog 400,h * 2,\"T\"", nullptr, true},
        {L"Begin Dialog UserDialog w,203", nullptr, true},
    };
    for (const Case& c : cases) {
        ide::UserDialogEditor editor;
        // Parsing succeeds even when a size is computed, and hasExpressions then tells the caller
        // so. Such cases have a null written text because their line is not compared.
        ASSERT_TRUE(editor.dialog->ParseBeginLine(editor, c.line)) << c.line;
        EXPECT_EQ(editor.dialog->hasExpressions, c.expressions) << c.line;
        if (c.written) EXPECT_EQ(editor.dialog->BeginLineText(editor), std::wstring_view(c.written)) << c.line;
    }
}

TEST_F(IdeUserDialogText, ABeginLineWithExpressionsIsKeptOrRefused) {
    const std::wstring code = L"\tBegin Dialog UserDialog 400,h,\"T\"\r\n"
                              L"\t\tOKButton 10,10,90,21\r\n"
                              L"\tEnd Dialog\r\n";
    ide::UserDialogEditor editor;
    ASSERT_TRUE(ReadBlock(editor, code, 2));
    EXPECT_TRUE(editor.dialog->hasExpressions);
    editor.items[0]->SetRect({20, 10, 90, 21});
    // Moving an item leaves the dialog's own values alone, so the Begin Dialog line can be kept
    // word for word and writing stays possible.
    ASSERT_TRUE(ide::CanWriteDialogBlock(editor));
    EXPECT_EQ(Written(editor), L"\tBegin Dialog UserDialog 400,h,\"T\"\r\n"
                               L"\t\tOKButton 20,10,90,21\r\n"
                               L"\tEnd Dialog\r\n"s);
    // The width is a plain 400 in the text, but changing it would mean building the whole line
    // anew, and the height h has no number to put there.
    editor.dialog->width = 300;
    EXPECT_FALSE(ide::CanWriteDialogBlock(editor)) << "the changed size cannot be written into the expression";

    // A size given by an expression is shown at a new dialog's size, not as nothing at all.
    const std::pair<const wchar_t*, ide::ItemRect> sizes[] = {
        {L"\tBegin Dialog UserDialog w,h\r\n", {0, 0, 400, 200}},
        {L"\tBegin Dialog UserDialog 10,20,300,h\r\n", {0, 0, 300, 200}},
    };
    for (const auto& [line, rect] : sizes) {
        ide::UserDialogEditor sized;
        ASSERT_TRUE(ReadBlock(sized, std::wstring(line) + L"\tEnd Dialog\r\n", 1));
        EXPECT_TRUE(sized.dialog->hasExpressions);
        // Each size falls back on its own: w,h gives 400 by 200, while 300,h keeps its 300. The
        // position 10,20 does not show, as the rectangle starts at 0,0.
        EXPECT_EQ(sized.dialog->Rect(), rect) << testing::PrintToString(std::wstring(line));
    }
}

// A Begin Dialog line pasted over the dialog: what the new line leaves out is gone.
TEST_F(IdeUserDialogText, ABeginLineReadAgainKeepsNothingOfTheOldOne) {
    ide::UserDialogEditor editor;
    ide::DialogGrab& dialog = *editor.dialog;
    // Title, second string, function and comment are all given here, so any of them that outlived
    // the next reading would show up in the written line.
    ASSERT_TRUE(dialog.ParseBeginLine(editor, L"Begin Dialog MyDialog 400,203,\"Old\",\"more\",.OldFunc ' note"));
    EXPECT_EQ(dialog.functionName, L"OldFunc"sv);
    ASSERT_TRUE(dialog.ParseBeginLine(editor, L"Begin Dialog UserDialog 300,100"));
    EXPECT_EQ(dialog.BeginLineText(editor).Str(), L"Begin Dialog UserDialog 300,100 ' %GRID:10,7,1,1");
    // The new line names no function, so this goes back to 0.
    EXPECT_EQ(dialog.functionInText, 0u);
}

TEST_F(IdeUserDialogText, FindingTheBlock) {
    const std::wstring code = L"Sub Main\r\n"                          //
                              L"\tBegin Dialog UserDialog 300,100\r\n" // 2
                              L"\t\tText 10,10,90,14,\"a\"\r\n"        // 3
                              L"\tEnd Dialog\r\n"                      // 4
                              L"\tDim dlg As UserDialog\r\n"           // 5
                              L"End Sub\r\n";                          // 6
    const std::vector<WideString> lines = LinesOf(code);
    struct Case {
        int caret;
        int first;
        int last; // before the rest of the block is read
    };
    const Case cases[] = {{2, 2, 2}, {3, 2, 2}, {4, 2, 2}, {5, 5, 4}, {6, 6, 5}, {1, 1, 0}};
    for (const Case& c : cases) {
        ide::UserDialogEditor editor;
        ide::FindDialogBlock(editor, lines, c.caret);
        EXPECT_EQ(editor.blockFirstLine, c.first) << c.caret;
        EXPECT_EQ(editor.blockLastLine, c.last) << c.caret;
        EXPECT_EQ(editor.selected, editor.dialog.get());
    }
    ide::UserDialogEditor fresh;
    // The grid must be set before the search, because finding no block gives the dialog its size
    // there: of 400 by 200, the 200 is 28.6 steps of 7, rounded to 29 steps or 203.
    fresh.SetGrid(10, 7);
    ide::FindDialogBlock(fresh, lines, 5);
    EXPECT_EQ(fresh.dialog->Rect(), (ide::ItemRect{0, 0, 400, 203})) << "a new dialog is snapped to the grid";
    // No block has been read here, and the writer still gives a complete one, indented by one tab.
    EXPECT_EQ(Written(fresh), L"\tBegin Dialog UserDialog 400,203 ' %GRID:10,7,1,1\r\n\tEnd Dialog\r\n"s);
}

TEST_F(IdeUserDialogText, TheSkeletonNamesItsFunction) {
    const std::wstring skeleton = ide::DialogFunctionSkeleton(L"MyFunc", false).Str();
    EXPECT_EQ(skeleton.substr(0, 2), L"\r\n"s);
    EXPECT_NE(skeleton.find(L"Private Function MyFunc(DlgItem$, Action%, SuppValue?) As Boolean\r\n"),
              std::wstring::npos);
    EXPECT_NE(skeleton.find(L"\t\tRem MyFunc = True ' Prevent button press"), std::wstring::npos);
    EXPECT_NE(skeleton.find(L"\tEnd Select\r\nEnd Function\r\n"), std::wstring::npos);
    // The name is needed in several places, at least the heading and the Rem line, so no
    // placeholder may be left over.
    EXPECT_EQ(skeleton.find(L"<NAME>"), std::wstring::npos);
    // The second argument changes the type mark of SuppValue from ? to &.
    EXPECT_NE(ide::DialogFunctionSkeleton(L"F", true).Str().find(L", SuppValue&)"), std::wstring::npos);
}

} // namespace

namespace {

// Closing the editor puts the caret on the selected item's own line: continued lines, kept lines and the OptionGroup
// line in front of an item all move it down.
TEST_F(IdeUserDialogText, AnItemsLineCountsEveryLineInFrontOfIt) {
    const std::wstring code = L"\tBegin Dialog UserDialog 400,203, _\r\n"
                              L"\t\t\"Long\" ' %GRID:10,7,1,1\r\n"
                              L"\t\tOptionGroup .choice\r\n"
                              L"\t\t' the first choice\r\n"
                              L"\t\t\tOptionButton 10,7,90,14,\"One\",.one\r\n"
                              L"\t\tText 10,30, _\r\n"
                              L"\t\t\t90,14,\"Two lines\"\r\n"
                              L"\t\t' before the button\r\n"
                              L"\t\tPushButton 10,50,90,21,\"Go\",.go\r\n"
                              L"\tEnd Dialog\r\n";
    ide::UserDialogEditor editor;
    ASSERT_TRUE(ReadBlock(editor, code, 1));
    ASSERT_EQ(editor.items.size(), 3u);
    const int expected[] = {4, 5, 8}; // lines from 0 on the Begin Dialog line
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ide::DialogItemLineOffset(editor, editor.items[i].get()), expected[i]) << "item " << i;
    EXPECT_EQ(ide::DialogItemLineOffset(editor, editor.dialog.get()), 0);
    // A moved item is written on one line: the items after it move up.
    editor.items[1]->x = 20;
    EXPECT_EQ(ide::DialogItemLineOffset(editor, editor.items[2].get()), 7);
}

} // namespace
