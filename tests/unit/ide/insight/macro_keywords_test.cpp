// The words and types that running modules lend: the frame's macro keyword set and its third library list.
#include "unit/ide/insight/sheet_model_fixture.h"

#include "ide/editor/smart_edit.h"
#include "ide/frame/frame_parts.h"
#include "ide/insight/frame_insight.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/code_unit.h"

#include <fstream>

using namespace std::literals;

namespace insight_test {
namespace {

// Checks that modules loaded into the frame's code unit lend their words to the editor and their
// types to the library lookup. TempModule writes a module to the temporary folder, CU_LoadW loads
// it, and the frame's runningModules text names the modules that count. LoadMacroKeywords then
// builds both the word set and the running library list from that text, and DropMacroKeywords
// discards both. The first test sets the text by hand, and the second relies on the frame adding
// the module when it is loaded.
std::wstring TempModule(const wchar_t* name, std::wstring_view text) {
    wchar_t folder[MAX_PATH] = {};
    // The folder comes back with a closing backslash, so the file name can be appended directly.
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + name;
    std::ofstream file(path.c_str(), std::ios::binary);
    // Each unit is cut to one byte, so module texts given here must be plain ASCII. Binary mode
    // writes the \r\n pairs as they stand.
    for (wchar_t unit : text) file.put(static_cast<char>(unit));
    return path;
}

class MacroKeywordsTest : public SheetModelTest {
protected:
    // The list of modules is emptied before the words are dropped, so that a later request finds
    // nothing to rebuild from. Both steps reach through frame and so come before the base class's
    // teardown.
    void TearDown() override {
        frame->insight.runningModules = ide::WideString();
        ide::DropMacroKeywords(*frame);
        SheetModelTest::TearDown();
    }
    // Searches only the first entry of the running list and compares names exactly, with case and
    // closing characters: "Widget" and "Widget." are different records. A list that is absent or
    // empty gives null.
    const ide::SymbolRecord* Record(std::wstring_view name) const {
        const ide::LibraryList* list = frame->insight.libraries[static_cast<std::size_t>(ide::FrameLibrary::Running)];
        if (!list || !list->first) return nullptr;
        for (const ide::SymbolRecord* record = list->first->first; record; record = record->next)
            if (record->name.View() == name) return record;
        return nullptr;
    }
    // Asks the engine's own type information whether the class has a predeclared instance. A
    // module without type information counts as not predeclared. The flag is read before
    // ReleaseTypeAttr, since the attributes are not valid after it.
    static bool Predeclared(_CodeUnit* unit, const std::wstring& module) {
        const ComPtr<IUnknown> object = ComPtr<IUnknown>::adopt(CU_ExtensionTypeExW(unit, module.c_str(), -1));
        const ComPtr<ITypeInfo> type = object ? object.as<ITypeInfo>() : nullptr;
        TYPEATTR* attributes = nullptr;
        if (!type || FAILED(type->GetTypeAttr(&attributes))) return false;
        const bool predeclared = (attributes->wTypeFlags & TYPEFLAG_FPREDECLID) != 0;
        type->ReleaseTypeAttr(attributes);
        return predeclared;
    }
};

TEST_F(MacroKeywordsTest, RunningModulesLendTheirNamesAndTypes) {
    _CodeUnit* unit = frame->link.unit;
    // The class takes its name from the VB_Name attribute, so it is Widget and not lent_widget.
    const std::wstring widget =
        TempModule(L"lent_widget.cls", L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
                                       L"Attribute VB_Name = \"Widget\"\r\nPublic Sub Spin()\r\nEnd Sub\r\n");
    const std::wstring helper = TempModule(L"lent_helper.bas", L"Public Function Twice(a)\r\n"
                                                               L"\tTwice = 2 * a\r\nEnd Function\r\n");
    ASSERT_TRUE(CU_LoadW(unit, widget.c_str())) << Bstr::adopt(CU_ErrorDescW(unit)).str();
    ASSERT_TRUE(CU_LoadW(unit, helper.c_str())) << Bstr::adopt(CU_ErrorDescW(unit)).str();
    // Each module's type, as the engine gives it: a class under its name, a plain module without one.
    ASSERT_EQ(Bstr::adopt(CU_ExtensionTypeNameExW(unit, widget.c_str(), -1)).str(), L"Widget");
    ASSERT_TRUE(Bstr::adopt(CU_ExtensionTypeNameExW(unit, helper.c_str(), -1)).view().empty());
    const ComPtr<IUnknown> helperType = ComPtr<IUnknown>::adopt(CU_ExtensionTypeExW(unit, helper.c_str(), -1));
    ASSERT_TRUE(helperType && helperType.as<ITypeInfo>()) << "a plain module has type information too";

    // A module the engine does not know lends nothing.
    frame->insight.runningModules =
        ide::WideString(L"\"" + widget + L"\"\r\"" + helper + L"\"\r\"C:\\nowhere\\none.bas\"\r");
    ide::LoadMacroKeywords(*frame);
    const ide::WordSet* words = frame->insight.extensionNames;
    ASSERT_NE(words, nullptr);
    // A class lends its name and its members after a ".".
    EXPECT_STREQ(words->Find(L"widget"), L"Widget");
    EXPECT_STREQ(words->Find(L".spin"), L".Spin");
    EXPECT_STREQ(words->Find(L"TWICE"), L"Twice");

    const ide::SymbolRecord* widgetRecord = Record(L"Widget");
    ASSERT_NE(widgetRecord, nullptr);
    // The expected value is taken from the engine, so the check holds whether or not the class is
    // predeclared: the second record, "Widget.", must exist exactly when the flag is set.
    EXPECT_EQ(Record(L"Widget.") != nullptr, Predeclared(unit, widget)) << "a predeclared type is also a namespace";
    const std::wstring caption = Bstr::adopt(CU_MacroCaptionW(unit, helper.c_str())).str();
    // A plain module has no type name, so its record is named by the caption in parentheses with a
    // space after it.
    const ide::SymbolRecord* helperRecord = Record(L"(" + caption + L") ");
    ASSERT_NE(helperRecord, nullptr) << caption;
    EXPECT_TRUE(helperRecord->HasGlobalMembers()) << "its members need no qualifier";
    ide::CodeItem twice(frame);
    ide::WideString prototype;
    // Record returns pointers to const and ResolveMember is not a const method, hence the cast.
    // Twice is resolved directly on the module's record, and its prototype must start with the
    // name and an opening parenthesis.
    EXPECT_TRUE(const_cast<ide::SymbolRecord*>(helperRecord)->ResolveMember(L"Twice", twice, &prototype, true, 0));
    EXPECT_TRUE(prototype.View().starts_with(L"Twice(")) << prototype.Text();

    // Dropped when the running modules change, and built again on the next request.
    ide::DropMacroKeywords(*frame);
    EXPECT_EQ(frame->insight.extensionNames, nullptr);
    EXPECT_EQ(Record(L"Widget"), nullptr);
    // Only the class is listed now. The helper is still loaded in the unit, yet its word and
    // record must be gone, so the list decides what is lent and not the unit.
    frame->insight.runningModules = ide::WideString(L"\"" + widget + L"\"\r");
    ide::LoadMacroKeywords(*frame);
    ASSERT_NE(frame->insight.extensionNames, nullptr);
    EXPECT_EQ(frame->insight.extensionNames->Find(L"Twice"), nullptr);
    EXPECT_NE(Record(L"Widget"), nullptr);
    EXPECT_EQ(Record(L"(" + caption + L") "), nullptr);
}

// The editor corrects and colours the words of running modules after the keyword categories, before the names the
// procedure declares, and draws them as plain text.
TEST_F(MacroKeywordsTest, TheEditorCorrectsTheWordsOfRunningModules) {
    _CodeUnit* unit = frame->link.unit;
    const std::wstring helper = TempModule(L"lent_speller.bas", L"Public Function Twice(a)\r\n"
                                                                L"\tTwice = 2 * a\r\nEnd Function\r\n");
    const wchar_t* const text = L"Sub Main\r\n\tx = twice(1)\r\nEnd Sub\r\n";
    Load(text);
    ASSERT_NE(sheet->document->Line(2), nullptr);
    EXPECT_EQ(sheet->document->Line(2)->CorrectedText().Str(), L"\tx = twice(1)") << "no module lends the word";

    // The frame hears the module begin and adds it to its running modules.
    ASSERT_TRUE(CU_LoadW(unit, helper.c_str())) << Bstr::adopt(CU_ErrorDescW(unit)).str();
    ASSERT_NE(frame->insight.runningModules.View().find(helper), std::wstring_view::npos);
    // The same text is set again before the line is read, so the check does not rest on a line
    // made before the module was loaded.
    sheet->document->SetText(text);
    ASSERT_NE(sheet->document->Line(2), nullptr);
    EXPECT_EQ(sheet->document->Line(2)->CorrectedText().Str(), L"\tx = Twice(1)");
    const ide::KeywordSets sets(*sheet->document);
    const std::wstring upper = L"TWICE";
    std::size_t length = 0;
    // Lookup takes the word in capitals with its hash and length, and HashWord supplies both. For
    // TWICE the length is 5, and the found word is compared over those 5 characters.
    const std::size_t hash = ide::WordSet::HashWord(upper.c_str(), &length);
    const ide::KeywordSets::Found found = sets.Lookup(upper.c_str(), length, hash);
    ASSERT_NE(found.word, nullptr);
    EXPECT_EQ(std::wstring(found.word, length), L"Twice");
    EXPECT_EQ(found.colour, ide::ColourSlot::Text) << "the words of running modules are drawn as plain text";
}

} // namespace
} // namespace insight_test
