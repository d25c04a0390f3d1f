/*
 * Checks how items drawn in the dialog editor are named, grouped, counted, ordered and snapped,
 * without reading any dialog text. Tests that need an editor make their own, and AddNew puts an
 * item at the end of its list and initializes it. Names and groups depend on what was added
 * before, so the order of the calls within a test is part of its expected values.
 */
#include "ide/text/ident_chars.h"
#include "ide/userdialog/user_dialog_editor.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::literals;
using ide::WideString;

namespace {

class IdeUserDialogItems : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
};

// Adds a new item of a tool at the end, as drawing one does.
ide::Grab& AddNew(ide::UserDialogEditor& editor, int tool) {
    // The tool must be one that MakeDialogItem can build: for OptionGroup or Select it returns
    // null, and there would be no item to initialize. The returned reference stays good when more
    // items are added, because the list holds pointers and only those move as it grows.
    editor.items.push_back(ide::MakeDialogItem(tool));
    ide::Grab& item = *editor.items.back();
    ide::InitNewItem(editor, item, true);
    return item;
}

TEST_F(IdeUserDialogItems, NamesAndNumbers) {
    struct Case {
        const wchar_t* text;
        const wchar_t* incremented;
        const wchar_t* cleaned;
    };
    // A name without a trailing number gets 2, Name9 carries over to Name10, and a trailing 0 also
    // becomes 2. Cleaning drops leading digits and characters such as the dash and the blank, but
    // leaves a bracketed name whole.
    const Case cases[] = {
        {L"Name", L"Name2", L"Name"}, {L"Name1", L"Name2", L"Name1"},  {L"Name9", L"Name10", L"Name9"},
        {L"1abc", L"1abc2", L"abc"},  {L"[a b]", L"[a b]2", L"[a b]"}, {L"a-b c", L"a-b c2", L"abc"},
        {L"x0", L"x2", L"x0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ide::IncrementTrailingNumber(c.text), std::wstring_view(c.incremented)) << c.text;
        EXPECT_EQ(ide::CleanIdentifier(c.text), std::wstring_view(c.cleaned)) << c.text;
    }
    EXPECT_EQ(ide::DialogItemCommandId(L"okbutton"), ide::tool::OkButton);
    EXPECT_EQ(ide::DialogItemCommandId(L"OptionGroup"), ide::tool::OptionGroup);
    EXPECT_EQ(ide::DialogItemCommandId(L"Dialog"), 0);
    // A group is no item of its own: its name is held in the optionGroup of its buttons.
    EXPECT_EQ(ide::MakeDialogItem(ide::tool::OptionGroup), nullptr);
    EXPECT_EQ(ide::MakeDialogItem(ide::tool::Select), nullptr);
}

TEST_F(IdeUserDialogItems, NewItemsTakeUniqueNamesAndGroups) {
    ide::UserDialogEditor editor;
    EXPECT_EQ(AddNew(editor, ide::tool::TextBox).fieldName, L"TextBox1"sv);
    ide::Grab& second = AddNew(editor, ide::tool::TextBox);
    EXPECT_EQ(second.fieldName, L"TextBox2"sv);
    AddNew(editor, ide::tool::TextBox);
    EXPECT_EQ(AddNew(editor, ide::tool::TextBox).fieldName, L"TextBox4"sv);

    ide::Grab& push = AddNew(editor, ide::tool::PushButton);
    EXPECT_EQ(push.fieldName, L"PushButton1"sv);
    EXPECT_EQ(push.caption, L"PushButton1"sv);
    EXPECT_EQ(AddNew(editor, ide::tool::OptionButton).optionGroup, L"Group1"sv);
    EXPECT_EQ(AddNew(editor, ide::tool::OptionButton).optionGroup, L"Group1"sv) << "joins the group before it";
    AddNew(editor, ide::tool::PushButton);
    // The push button just added ends the run of option buttons, so this one opens a new group.
    EXPECT_EQ(AddNew(editor, ide::tool::OptionButton).optionGroup, L"Group2"sv);
    EXPECT_EQ(AddNew(editor, ide::tool::ListBox).listArray, L"ListArray"sv);

    ide::Grab& ok = AddNew(editor, ide::tool::OkButton);
    EXPECT_TRUE(ok.fieldName.IsEmpty());
    EXPECT_EQ(editor.okCount, 1);
    ide::ForgetItem(editor, ok);
    EXPECT_EQ(editor.okCount, 0);

    // A pasted copy lands on the original's place: it moves off by one grid step and takes a new name.
    ide::Grab& copy = AddNew(editor, ide::tool::Text);
    copy.SetRect(editor.items[0]->Rect());
    copy.fieldName = L"TextBox1";
    copy.caption = L"TextBox1";
    // TextBox1 to TextBox4 are taken, so the number rises to 5. The caption equals the field name
    // here and changes with it.
    ide::MakeFieldNameUnique(editor, copy);
    ide::OffsetOverlappingItem(editor, copy);
    EXPECT_EQ(copy.fieldName, L"TextBox5"sv);
    EXPECT_EQ(copy.caption, L"TextBox5"sv);
    EXPECT_EQ(copy.Rect(), (ide::ItemRect{editor.gridX, editor.gridY, 0, 0}));
}

TEST_F(IdeUserDialogItems, OrderIndexesAndStatusText) {
    ide::UserDialogEditor editor;
    ide::Grab& push = AddNew(editor, ide::tool::PushButton);
    ide::Grab& a = AddNew(editor, ide::tool::OptionButton);
    ide::Grab& b = AddNew(editor, ide::tool::OptionButton);
    ide::Grab& push2 = AddNew(editor, ide::tool::PushButton);
    a.keptLineCount = 2;
    EXPECT_EQ(ide::DialogItemIndex(editor, &push, false), 1);
    EXPECT_EQ(ide::DialogItemIndex(editor, &a, false), 3) << "the OptionGroup line counts";
    EXPECT_EQ(ide::DialogItemIndex(editor, &b, false), 4);
    // The last argument adds kept lines: the two counted on item a raise 4 to 6.
    EXPECT_EQ(ide::DialogItemIndex(editor, &b, true), 6);
    EXPECT_EQ(ide::PushButtonNumber(editor, &push2), 2);
    EXPECT_EQ(ide::PushButtonNumber(editor, &a), -2);
    push2.SetRect({10, 20, 90, 21});
    // The text starts with the index without kept lines, 5 and not 7, then the push button number
    // in brackets.
    EXPECT_EQ(ide::ItemStatusText(editor, &push2, true),
              L"5: [2] PushButton 10,20,90,21,\"PushButton2\",.PushButton2"sv);
    EXPECT_EQ(ide::NextDialogItem(editor, &b), &push2);
    EXPECT_EQ(ide::PreviousDialogItem(editor, &push), nullptr);
    EXPECT_EQ(ide::NextDialogItem(editor, editor.dialog.get()), nullptr);
}

TEST_F(IdeUserDialogItems, SnappingRoundsHalvesUp) {
    ide::UserDialogEditor editor;
    editor.SetGrid(10, 7);
    EXPECT_EQ(editor.Snap(14, editor.gridX), 10);
    // 11 is 4 past 7 but only 3 short of 14, so it goes up.
    EXPECT_EQ(editor.Snap(11, editor.gridY), 14);
    EXPECT_EQ(editor.Snap(15, editor.gridX), 20);
    editor.snap = false;
    EXPECT_EQ(editor.Snap(14, editor.gridX), 14);
    editor.SetGrid(1, 99);
    EXPECT_EQ(editor.gridX, ide::kMinGrid);
    EXPECT_EQ(editor.gridY, ide::kMaxGrid);
}

} // namespace
