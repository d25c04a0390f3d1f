// How a module's text is split into the header the editor hides, the reference lines and the code; the attributes
// written back into the header; the new-module texts; '#Uses paths; and how a text is stored.
#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/frame/files.h"
#include "ide/frame/module_header.h"
#include "ide/frame/templates.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ide::ModuleKind;

// Most tests here put a module's text through SplitModuleHeader, which stores the hidden header
// and reference lines in a Sheet, notes their counts and positions, and returns the index where
// the visible code starts. SheetModuleName and SheetInstancing then read and write that stored
// header, so a split has to come before them. The template test feeds a generated module into the
// same split to show that the two agree. The remaining tests call functions from text to text, for
// paths, reference lines and encodings, and need no sheet.
class HeaderTest : public ::testing::Test {
protected:
    // The old sheet is destroyed before the new one is built; a plain assignment would build the
    // new one while the old still exists. A reference from an earlier call is dead after the next,
    // so a test must finish with one sheet before asking for another.
    ide::Sheet& Fresh() {
        sheet_.reset();
        sheet_ = std::make_unique<ide::Sheet>(services_, head_, tail_, ide::SheetKind::Code);
        return *sheet_;
    }
    // The sheet goes first, while the services and the two pointers it was built with still exist.
    ~HeaderTest() override { sheet_.reset(); }

    ide::StandaloneServices services_;
    ide::Sheet* head_ = nullptr;
    ide::Sheet* tail_ = nullptr;
    std::unique_ptr<ide::Sheet> sheet_;
};

// Seven lines: MultiUse is the third and the first Attribute the fifth, numbers that a test below
// expects. VB_GlobalNameSpace is absent on purpose of the instancing test, which counts the line
// added for it.
constexpr const wchar_t* kClassHeader = L"VERSION 1.0 CLASS\r\n"
                                        L"BEGIN\r\n"
                                        L"  MultiUse = -1 'True\r\n"
                                        L"END\r\n"
                                        L"Attribute VB_Name = \"Counter\"\r\n"
                                        L"Attribute VB_Creatable = True\r\n"
                                        L"Attribute VB_Exposed = False\r\n";

TEST_F(HeaderTest, SplitsHeaderReferencesAndCodeAsTheEngineCountsThem) {
    const struct {
        const wchar_t* text;
        ModuleKind kind;
        int headerLines;
        int referenceLines;
        const wchar_t* code; // what the editor shows
    } cases[] = {
        // A class header of seven lines and a reference line.
        {L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1 'True\r\nEND\r\nAttribute VB_Name = \"C\"\r\n"
         L"Attribute VB_Creatable = True\r\nAttribute VB_Exposed = False\r\n'#Reference {X}#1.0#0#x.tlb#X\r\n"
         L"Sub A\r\nEnd Sub\r\n",
         ModuleKind::Class, 7, 1, L"Sub A\r\nEnd Sub\r\n"},
        // Comments before VERSION belong to the header.
        {L"' kept by the host\r\n'#Uses \"b.bas\"\r\nVERSION 1.0 CLASS\r\nAttribute VB_Name = \"C\"\r\nSub A\r\n",
         ModuleKind::Class, 4, 0, L"Sub A\r\n"},
        // An object module: its VERSION line does not end in CLASS.
        {L"VERSION 1.0 FORM\r\nBEGIN\r\nEND\r\nAttribute VB_Name = \"F\"\r\nSub A\r\n", ModuleKind::ObjectModule, 4, 0,
         L"Sub A\r\n"},
        // Without VERSION only a first line naming the module is hidden.
        {L"Attribute VB_Name = \"M\"\r\nAttribute VB_Description = \"d\"\r\nSub A\r\n", ModuleKind::Module, 1, 0,
         L"Attribute VB_Description = \"d\"\r\nSub A\r\n"},
        {L"Attribute VB_Description = \"d\"\r\nSub A\r\n", ModuleKind::Macro, 0, 0,
         L"Attribute VB_Description = \"d\"\r\nSub A\r\n"},
        // Comments without VERSION stay in the code, unless reference lines follow them.
        {L"'#Language \"OVB-COM\"\r\nSub Main\r\n", ModuleKind::Macro, 0, 0, L"'#Language \"OVB-COM\"\r\nSub Main\r\n"},
        {L"'#Uses \"x.bas\"\r\n'#Reference {X}#1.0#0#x.tlb#X\r\nSub Main\r\n", ModuleKind::Macro, 1, 1,
         L"Sub Main\r\n"},
        // A reference line later in the code stays there.
        {L"Sub Main\r\n'#Reference {X}#1.0#0#x.tlb#X\r\n", ModuleKind::Macro, 0, 0,
         L"Sub Main\r\n'#Reference {X}#1.0#0#x.tlb#X\r\n"},
        // An Object line after an Attribute line ends the header.
        {L"VERSION 1.0 FORM\r\nObject = \"{1}\"\r\nAttribute VB_Name = \"F\"\r\nObject = \"{2}\"\r\n",
         ModuleKind::ObjectModule, 3, 0, L"Object = \"{2}\"\r\n"},
        // A header that runs to the end of the text leaves no code.
        {L"VERSION 1.0 CLASS\r\nBEGIN", ModuleKind::Class, 2, 0, L""},
        {L"", ModuleKind::Macro, 0, 0, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ide::Sheet& sheet = Fresh();
        const std::wstring text = c.text;
        // The result is an index into the text, just past the header and the reference lines. It
        // equals the text's length when the header runs to the end, which makes the code empty.
        const std::size_t code = ide::SplitModuleHeader(sheet, text);
        EXPECT_EQ(sheet.moduleKind, c.kind);
        EXPECT_EQ(sheet.headerLineCount, c.headerLines);
        EXPECT_EQ(sheet.referenceLineCount, c.referenceLines);
        // This is the distance between a line in the editor and the same line in the full text: in
        // the first case 7 + 1 = 8, so the editor's first line is the ninth of the module.
        EXPECT_EQ(ide::HiddenLineCount(sheet), c.headerLines + c.referenceLines);
        EXPECT_EQ(text.substr(code), c.code);
        // Nothing is lost: header, references and code give the text back.
        EXPECT_EQ(sheet.headerText.Str() + sheet.referenceText.Str() + text.substr(code), text);
    }
}

TEST_F(HeaderTest, RemembersWhereTheClassBlocksStand) {
    ide::Sheet& sheet = Fresh();
    const std::wstring text = std::wstring(kClassHeader) + L"Sub A\r\n";
    ide::SplitModuleHeader(sheet, text);
    // These positions count from 1 within the header; writing the instancing relies on knowing
    // where the lines are.
    EXPECT_EQ(sheet.multiUseLine, 3);
    EXPECT_EQ(sheet.firstAttributeLine, 5);

    ide::Sheet& form = Fresh();
    ide::SplitModuleHeader(form, L"VERSION 5.00\r\nBEGIN\r\nEND\r\nAttribute VB_Name = \"F\"\r\nSub A\r\n");
    // The VERSION line here has no word after its number, and the type is then taken to be Form.
    EXPECT_EQ(form.objectTypeWord.Str(), L"Form");
    // The same sheet is split a second time, so the word must be replaced and not kept from the
    // first text. USERDOCUMENT comes back with only its first letter as a capital.
    ide::SplitModuleHeader(form, L"VERSION 1.0 USERDOCUMENT\r\nAttribute VB_Name = \"F\"\r\nSub A\r\n");
    EXPECT_EQ(form.objectTypeWord.Str(), L"Userdocument");
    EXPECT_EQ(form.objectModuleState, 1u);
}

TEST_F(HeaderTest, ReadsAndWritesTheModuleName) {
    ide::Sheet& sheet = Fresh();
    ide::SplitModuleHeader(sheet, std::wstring(kClassHeader) + L"Sub A\r\n");
    EXPECT_EQ(ide::SheetModuleName(sheet).Str(), L"Counter");
    // The form with a second argument writes. Each quote in the name is doubled in the header
    // line, so Tally "2" is stored as "Tally ""2""".
    ide::SheetModuleName(sheet, std::wstring_view(L"Tally \"2\""));
    EXPECT_TRUE(sheet.modified);
    EXPECT_NE(sheet.headerText.Str().find(L"Attribute VB_Name = \"Tally \"\"2\"\"\"\r\n"), std::wstring::npos);
    // Drops the remembered name, so that the next read has to parse the header and undo the
    // doubled quotes.
    sheet.moduleNameCached = false;
    EXPECT_EQ(ide::SheetModuleName(sheet).Str(), L"Tally \"2\"");

    ide::Sheet& macro = Fresh();
    ide::SplitModuleHeader(macro, L"Sub Main\r\nEnd Sub\r\n");
    EXPECT_EQ(ide::SheetModuleName(macro).Str(), L"");
}

TEST_F(HeaderTest, InstancingFollowsMultiUseAndTheThreeAttributes) {
    ide::Sheet& sheet = Fresh();
    ide::SplitModuleHeader(sheet, std::wstring(kClassHeader) + L"Sub A\r\n");
    // VB_Exposed = False alone decides this: the class is multi-use and creatable and still gives
    // 0.
    EXPECT_EQ(ide::SheetInstancing(sheet), 0); // not exposed
    // Kept to show that only one line is ever added.
    const int lines = sheet.headerLineCount;

    // SingleUse: not multi-use, creatable, exposed; the missing VB_GlobalNameSpace is appended.
    EXPECT_EQ(ide::SheetInstancing(sheet, 2), 2);
    EXPECT_EQ(sheet.headerLineCount, lines + 1);
    const std::wstring header = sheet.headerText.Str();
    EXPECT_NE(header.find(L"  MultiUse = 0 'False\r\n"), std::wstring::npos);
    EXPECT_NE(header.find(L"Attribute VB_Exposed = True\r\n"), std::wstring::npos);
    EXPECT_TRUE(header.ends_with(L"Attribute VB_GlobalNameSpace = False\r\n"));
    EXPECT_EQ(ide::SheetInstancing(sheet), 2);

    const int expected[] = {0, 1, 2, 3, 4, 5};
    // Each value is written into the header and worked out again from its lines, so all six need a
    // combination of their own.
    for (int value : expected) {
        ide::SheetInstancing(sheet, value);
        EXPECT_EQ(ide::SheetInstancing(sheet), value);
    }
    // Once VB_GlobalNameSpace is there, further writes change the existing lines in place;
    // appending again would shift the hidden line count each time.
    EXPECT_EQ(sheet.headerLineCount, lines + 1);

    ide::Sheet& module = Fresh();
    ide::SplitModuleHeader(module, L"Attribute VB_Name = \"M\"\r\nSub A\r\n");
    // A plain module has no class block to hold the setting, so the write is ignored and the
    // answer is 0.
    EXPECT_EQ(ide::SheetInstancing(module, 4), 0);
}

TEST(ModuleTemplate, GivesEachKindItsTextAndCaretLine) {
    const struct {
        // The texts show the kinds: 0 is a macro, 1 a module, 2 an object module and 3 a class. A
        // macro in the default language gets no '#Language line, as with 1 and 1 in the first
        // case, but the class gets one even then.
        int kind, language, defaultLanguage;
        const wchar_t* starts;
        const wchar_t* ends;
        int caretLine, caretColumn;
    } cases[] = {
        {0, 1, 1, L"Sub Main\r\n\t\r\nEnd Sub\r\n", L"End Sub\r\n", 2, 1},
        {0, 1, 0, L"'#Language \"OVB-COM\"\r\n\r\nOption Explicit\r\n\r\nSub Main\r\n", L"End Sub\r\n", 6, 1},
        {0, 2, 0, L"'#Language \"OVB.NET\"\r\n\r\nSub Main\r\n", L"End Sub\r\n", 4, 1},
        {1, 0, 0, L"Attribute VB_Name = \"Module1\"\r\n", L"Attribute VB_Name = \"Module1\"\r\n", 1, 0},
        {3, 1, 1,
         L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1 'True\r\nEND\r\nAttribute VB_PredeclaredId = False\r\n",
         L"Attribute VB_Name = \"Module1\"\r\n'#Language \"OVB-COM\"\r\n\r\nOption Explicit\r\n\r\n", 5, 0},
        {2, 2, 1, L"VERSION 1.0 OBJECT\r\nBEGIN\r\n", L"'#Language \"OVB.NET\"\r\n\r\n", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starts);
        const ide::ModuleTemplate made =
            ide::MakeModuleTemplate(c.kind, c.language, c.defaultLanguage, L"Module1", L"Object", 1, false);
        EXPECT_TRUE(made.text.starts_with(c.starts)) << made.text;
        EXPECT_TRUE(made.text.ends_with(c.ends)) << made.text;
        EXPECT_EQ(made.caretLine, c.caretLine);
        EXPECT_EQ(made.caretColumn, c.caretColumn);
    }
}

TEST_F(HeaderTest, ATemplateHeaderIsWhatTheSplitHides) {
    const ide::ModuleTemplate made = ide::MakeModuleTemplate(3, 1, 1, L"Class1", L"Object", 1, false);
    ide::Sheet& sheet = Fresh();
    // Ties the generator to the parser: if a template gained a header line that the split does not
    // recognise, that line would show up in the code.
    const std::size_t code = ide::SplitModuleHeader(sheet, made.text);
    EXPECT_EQ(sheet.moduleKind, ModuleKind::Class);
    EXPECT_EQ(made.text.substr(code), L"'#Language \"OVB-COM\"\r\n\r\nOption Explicit\r\n\r\n");
    EXPECT_EQ(ide::SheetModuleName(sheet).Str(), L"Class1");
}

TEST(UsesPath, IsRelativeOnlyWithinACommonFolder) {
    const struct {
        const wchar_t* target;
        const wchar_t* from;
        const wchar_t* expected;
    } cases[] = {
        {L"C:\\a\\b\\x.bas", L"C:\\a\\c\\m.bas", L"..\\b\\x.bas"},
        {L"D:\\x.bas", L"C:\\a\\c\\m.bas", L"D:\\x.bas"},
        {L"C:\\x.bas", L"C:\\a\\m.bas", L"C:\\x.bas"},
        {L"C:\\a\\x.bas", L"C:\\a\\m.bas", L"x.bas"},
        {L"C:\\a\\b\\c\\x.bas", L"C:\\a\\m.bas", L"b\\c\\x.bas"},
        {L"C:\\a\\x.bas", L"C:\\a\\b\\c\\m.bas", L"..\\..\\x.bas"},
        {L"C:\\A\\x.bas", L"C:\\a\\m.bas", L"C:\\A\\x.bas"}, // case counts
    };
    // Paths are compared as text, folder by folder. For C:\a\b\x.bas seen from C:\a\c\m.bas the
    // common part is C:\a, so one step up leaves c and b\x.bas follows. A shared drive alone is
    // not enough: C:\x.bas stays whole.
    for (const auto& c : cases) EXPECT_EQ(ide::RelativeModulePath(c.target, c.from), c.expected) << c.target;
}

TEST(UsesPath, NamesAModuleBesideTheOneThatUsesIt) {
    const struct {
        const wchar_t* uses;
        const wchar_t* from;
        const wchar_t* expected;
    } cases[] = {
        {L"x.bas", L"C:\\a\\m.bas", L"C:\\a\\x.bas"},
        {L"..\\b\\x.bas", L"C:\\a\\c\\m.bas", L"C:\\a\\b\\x.bas"},
        {L"D:\\x.bas", L"C:\\a\\m.bas", L"D:\\x.bas"},
        {L"*host", L"C:\\a\\m.bas", L"*host"},
        {L"x.bas", L"?A1", L"x.bas"},
    };
    // The way back from the relative form: ..\b\x.bas used in C:\a\c\m.bas drops c and gives
    // C:\a\b\x.bas. Full paths and names starting with * pass unchanged, and so does every name
    // when the using module is unsaved, like ?A1, and has no folder.
    for (const auto& c : cases) EXPECT_EQ(ide::UsesModulePath(c.uses, c.from), c.expected) << c.uses;
}

TEST(ReferenceRewrite, ReplacesOnlyTheReferenceLines) {
    const struct {
        const wchar_t* text;
        const wchar_t* references;
        const wchar_t* expected;
    } cases[] = {
        {L"'#Language \"OVB-COM\"\r\n'#Uses \"a.bas\"\r\n'#Reference {A}\r\n' note\r\nSub Main\r\n",
         L"'#Reference {B}\r\n",
         L"'#Language \"OVB-COM\"\r\n'#Uses \"a.bas\"\r\n'#Reference {B}\r\n' note\r\nSub Main\r\n"},
        {L"'#Uses \"a.bas\"\r\nSub Main\r\n", L"'#Reference {B}\r\n",
         L"'#Uses \"a.bas\"\r\n'#Reference {B}\r\nSub Main\r\n"},
        {L"'#Reference {A}\r\n'#Reference {C}\r\nSub Main\r\n", L"", L"Sub Main\r\n"},
        {L"Sub Main\r\n", L"'#Reference {B}\r\n", L"'#Reference {B}\r\nSub Main\r\n"},
    };
    // New lines take the place of the old ones, so the comments before and after keep their order.
    // Without old lines they go after the '#Uses lines at the top, or to the very start if there
    // are none. An empty replacement just removes the old lines.
    for (const auto& c : cases) EXPECT_EQ(ide::ReplaceReferenceLines(c.text, c.references), c.expected) << c.text;
}

TEST(StoredText, HasTheMarkOfItsEncodingAndRefusesWhatAnsiCannotHold) {
    // One string serves all calls, so each must replace its content and not append to it.
    std::string bytes;
    // The number chooses the encoding: 2 is UTF-8 and 1 is UTF-16 with the low byte first, each
    // with its mark, and 0 is ANSI without one.
    ASSERT_TRUE(ide::EncodeModuleText(L"\r\n", 2, bytes));
    EXPECT_EQ(bytes, "\xEF\xBB\xBF\r\n");
    ASSERT_TRUE(ide::EncodeModuleText(L"\r\n", 1, bytes));
    // The length is given because the text contains zero bytes, at the first of which a plain
    // literal would end: two bytes of mark and two for each of the two characters make 6.
    EXPECT_EQ(bytes, std::string("\xFF\xFE\r\0\n\0", 6));
    ASSERT_TRUE(ide::EncodeModuleText(L"Sub A\r\n", 0, bytes));
    EXPECT_EQ(bytes, "Sub A\r\n");
    ASSERT_TRUE(ide::EncodeModuleText(L"\u03b1", 2, bytes));
    EXPECT_EQ(bytes, "\xEF\xBB\xBF\xCE\xB1");
    // Letters that do not fit make the call fail instead of being stored as substitutes, so a
    // caller must check the result before writing the bytes.
    EXPECT_FALSE(ide::EncodeModuleText(L"x = \"\u03b1\u03b2\u03b3\"\r\n", 0, bytes));
}

} // namespace
