// The texts and tables behind the frame's commands: the frame's words in resource strings, the window caption, the
// help keys and files, the host numbers, a menu's groups, and a frame's caption and module header as its sheet
// and its host make them.
#include "base/com_object.h"
#include "ide/editor/sheet.h"
#include "ide/frame/commands.h"
#include "ide/frame/frame_parts.h"
#include "ide/controls/window_layer.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/automation.h"
#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using ide::WideString;

// The first tests feed plain functions from case tables and compare the text, number or menu that
// comes back. Those built on FrameTextsTest open a real editor window, change its sheet, settings
// or features directly or by FRM_ messages, call the refresh or fill function, and read the result
// from the title, a menu or the message's reply. MenuOf and IdsOf turn a list of ids into a menu
// and back, with 0 for a separator in both directions, so menu cases can be written as plain
// lists. HeaderSink plays the host and counts how often it is asked. Tests that need the attached
// IDE call EnsureIdeAttached before anything else.
TEST(FrameWords, StandForTheTitleAndTheMacroWord) {
    const struct {
        const wchar_t* text;
        const wchar_t* expected;
    } cases[] = {
        {L"Create a new <macro>\nNew", L"Create a new script\nNew"},
        {L"<Macro>/module is read only.", L"Script/module is read only."},
        {L"Close <TITLE>\nExit", L"Close My App\nExit"},
        {L"<macro> and <macro>", L"script and script"},
        {L"no words", L"no words"},
        {L"<FILE> stays", L"<FILE> stays"},
    };
    // The first letter of the macro tag sets the case of the first letter put in, and the rest
    // becomes lower case: "sCRIPT" gives "script" for <macro> and "Script" for <Macro>. The title
    // goes in as it is, even for <TITLE> in capitals, and an unknown tag such as <FILE> is left
    // alone.
    for (const auto& c : cases)
        EXPECT_EQ(ide::SubstituteFrameWords(c.text, L"My App", L"sCRIPT").Str(), c.expected) << c.text;
}

TEST(Caption, PutsModuleStateBaseAndRunStateInOrder) {
    const struct {
        ide::CaptionParts parts;
        const wchar_t* expected;
    } cases[] = {
        {{L"My App", L"Module1", true, L"module", L"", false, true}, L"Module1 * (module) - My App"},
        {{L"Orvalex Basic", L"Macro1", false, L"macro", L"[design]", false, true},
         L"Macro1 (macro) - Orvalex Basic [design]"},
        {{L"Orvalex Basic", L"Macro1", false, L"macro", L"[break]", false, false},
         L"Orvalex Basic - [break] Macro1 (macro)"},
        {{L"Orvalex Basic", L"Macro1", true, L"macro", L"[run]", true, true}, L"Macro1 * (macro)"},
    };
    // The sixth part, when true, leaves the module part alone and drops both base and run state,
    // as the last case shows even with "[run]" set. Otherwise the seventh chooses the order: true
    // puts the module first and the state last, false puts the base first and the state before the
    // module. The star of a modified module stands between its name and its kind.
    for (const auto& c : cases) EXPECT_EQ(ide::JoinCaption(c.parts).Str(), c.expected);
}

TEST(TopicKeys, NameDirectivesAndPreprocessorWords) {
    EnsureIdeAttached(); // the table of name characters
    const struct {
        const wchar_t* line;
        const wchar_t* key;
    } cases[] = {
        {L"'#Uses \"lib.bas\"", L"'#Uses"},
        {L"  ' #uses x", L"'#Uses"},
        {L"'#Language \"OVB-COM\"  ", L"'#Language \"OVB-COM\""},
        {L"#If Debug Then", L"#If"},
        {L"'#Reference {x}", L""},
        {L"' a comment", L""},
        {L"MsgBox 1", L""},
    };
    // The key is a normalised form of the line, not a copy: "  ' #uses x" loses its blanks and
    // gets the capital of '#Uses. '#Uses and #If drop what follows them, while '#Language keeps
    // its quoted argument, since each language has its own topic. Lines without a topic give an
    // empty key.
    for (const auto& c : cases) EXPECT_EQ(ide::TopicKeyOfLine(c.line).Str(), c.key) << c.line;

    // The number picks the prefix, 1 for OVB-COM and 2 for OVB.NET, whatever the flag says. Only
    // with 0 does the flag count: true gives the OVB-COM prefix, false the bare word.
    EXPECT_EQ(ide::LanguageKey(L"'#Uses", 1, false).Str(), L"OVB-COM: '#Uses");
    EXPECT_EQ(ide::LanguageKey(L"Dim", 0, true).Str(), L"OVB-COM: Dim");
    EXPECT_EQ(ide::LanguageKey(L"Dim", 0, false).Str(), L"Dim");
    EXPECT_EQ(ide::LanguageKey(L"Dim", 2, true).Str(), L"OVB.NET: Dim");
}

TEST(TypeLibHelp, LooksBesideTheRegisteredLibrary) {
    const GUID guid = {0x12345678, 0x9abc, 0xdef0, {1, 2, 3, 4, 5, 6, 7, 8}};
    // Version and language are written in hexadecimal without a prefix, as the registry keeps type
    // libraries: major version 10 becomes "a" and 0x409 becomes "409". The last argument chooses
    // between win32 and win64.
    EXPECT_EQ(ide::TypeLibPathKey(guid, 10, 1, 0x409, false).Str(),
              L"TypeLib\\{12345678-9ABC-DEF0-0102-030405060708}\\a.1\\409\\win64");
    EXPECT_EQ(ide::TypeLibPathKey(guid, 1, 0, 0, true).Str(),
              L"TypeLib\\{12345678-9ABC-DEF0-0102-030405060708}\\1.0\\0\\win32");

    // Only the file name is taken from the registered help path; its folder C:\old is given up for
    // the folder in which the library was found.
    EXPECT_EQ(ide::HelpFileBesideLibrary(L"C:\\old\\lib.chm", L"D:\\libs\\lib.tlb").Str(), L"D:\\libs\\lib.chm");
    // A resource index after the library's file is not part of its folder.
    EXPECT_EQ(ide::HelpFileBesideLibrary(L"lib.chm", L"D:\\libs\\lib.dll\\2").Str(), L"D:\\libs\\lib.chm");
}

TEST(HelpFiles, AreFoundInTheLanguageFolderThenByTheirBareName) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / L"ovb_help_test";
    // An interrupted earlier run may have left its folder behind, so the search starts from a
    // known state.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / L"1031");
    {
        // An empty file is enough, because the search looks only for a file of that name. It must
        // be closed before remove_all, which cannot delete an open one.
        std::FILE* file = _wfopen((root / L"1031" / L"lib.chm").c_str(), L"wb");
        std::fclose(file);
    }
    const std::wstring named = (root / L"lib.chm").wstring();

    WideString path;
    // The language number is written in decimal as a folder beside the named file, so 1031 leads
    // to root\1031\lib.chm although root\lib.chm itself does not exist.
    EXPECT_TRUE(ide::FindHelpFile(named, 1031, L"", path));
    EXPECT_EQ(path.Str(), (root / L"1031" / L"lib.chm").wstring());
    // No folder 1033 was made, so every candidate fails. The path is filled in all the same, and a
    // caller must go by the return value and not by whether the path is empty.
    EXPECT_FALSE(ide::FindHelpFile(named, 1033, L"", path));
    EXPECT_EQ(path.Str(), L"lib.chm"); // the name tried last
    // The folder is put straight in front of the bare name, so it has to end in a backslash.
    EXPECT_FALSE(ide::FindHelpFile(L"other.chm", 1033, L"C:\\program\\", path));
    EXPECT_EQ(path.Str(), L"C:\\program\\other.chm");
    std::filesystem::remove_all(root);
}

TEST(HostNumbers, AreTheInverseOfTheCommandTable) {
    EXPECT_EQ(ide::CommandOfHostNumber(8), 363);
    EXPECT_EQ(ide::CommandOfHostNumber(0), 300);
    EXPECT_EQ(ide::CommandOfHostNumber(92), 396);
    EXPECT_EQ(ide::CommandOfHostNumber(93), 0); // none
    EXPECT_EQ(ide::HostNumberOfCommand(363), 8);
    EXPECT_EQ(ide::HostNumberOfCommand(327), -1); // Cut Line has none
    EXPECT_EQ(ide::HostNumberOfCommand(394), -1); // outside 300 to 393
    // Each number must lead to a command whose row names that same number, so two numbers sharing
    // one command would fail here. The row is used without a null check: every number below
    // kHostCommandCount needs a command that is in the table.
    for (std::uint32_t number = 0; number < ide::kHostCommandCount; ++number)
        EXPECT_EQ(ide::CommandRowOf(ide::CommandOfHostNumber(number))->hostNumber, number);
}

// The caller owns the menu and has to destroy it, since it is never attached to a window that
// would do so. All items share one text because the tests compare ids.
HMENU MenuOf(const std::vector<int>& ids) { // 0 is a separator
    HMENU menu = CreatePopupMenu();
    for (int id : ids) AppendMenuW(menu, id ? MF_STRING : MF_SEPARATOR, static_cast<UINT_PTR>(id), L"x");
    return menu;
}
std::vector<int> IdsOf(HMENU menu) {
    std::vector<int> ids;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        // The size must be filled in before the call, which otherwise fails. The type is asked for
        // along with the id because only the type tells a separator from an item.
        MENUITEMINFOW info{sizeof info, MIIM_FTYPE | MIIM_ID};
        // TRUE means by position: separators have no id of their own by which they could be found.
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        ids.push_back((info.fType & MFT_SEPARATOR) ? 0 : static_cast<int>(info.wID));
    }
    return ids;
}

TEST(MenuGroups, GoWithTheSeparatorBeforeThemOrTheOneAfterTheFirst) {
    const struct {
        std::vector<int> menu;
        int id;
        std::vector<int> left;
    } cases[] = {
        {{1, 2, 0, 3, 4, 0, 5}, 3, {1, 2, 0, 5}},    // a middle group and its separator before
        {{1, 2, 0, 3, 4, 0, 5}, 5, {1, 2, 0, 3, 4}}, // the last group runs to the end
        {{1, 2, 0, 3, 4}, 1, {3, 4}},                // the first group takes the separator after it
        {{1, 2}, 2, {}},
        {{1, 2, 0, 3}, 9, {1, 2, 0, 3}}, // not in the menu
    };
    for (const auto& c : cases) {
        HMENU menu = MenuOf(c.menu);
        // The return value tells whether the id was found; 9 is in none of the menus, and there
        // the menu must also stay unchanged.
        EXPECT_EQ(ide::DeleteMenuGroup(menu, c.id), c.id != 9);
        EXPECT_EQ(IdsOf(menu), c.left) << c.id;
        DestroyMenu(menu);
    }
}

// A host sink that answers one text member, or none.
class HeaderSink : public ComObject<IDispatch> {
public:
    // Only the pointer is kept, so the text must outlive the sink; the tests pass literals. Null
    // makes a sink that refuses every member.
    explicit HeaderSink(const wchar_t* answer) : answer_(answer) {}
    int calls = 0;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // No name is ever resolved, so the sink can be reached only by a caller that already knows the
    // member's number.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                                     UINT*) override {
        // Counted before the member is checked, so that a refused call shows up as well; the test
        // with the silent sink depends on it.
        ++calls;
        if (!answer_ || (member != 19 && member != 7)) return DISP_E_MEMBERNOTFOUND;
        V_VT(result) = VT_BSTR;
        // The string is a fresh allocation that passes to the caller with the result, as COM
        // requires of a returned BSTR.
        V_BSTR(result) = SysAllocString(answer_);
        return S_OK;
    }

private:
    const wchar_t* answer_;
};

// Gives each test its own window and frame. The frame pointer is looked up from the window and may
// be null, which a constructor cannot assert, so each test checks it first. The pointer must not
// be used once the window is gone.
class FrameTextsTest : public testing::Test {
protected:
    FrameTextsTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
    }
    ~FrameTextsTest() override {
        if (IsWindow(window_)) DestroyWindow(window_);
    }
    std::wstring Title() const {
        wchar_t title[256] = {};
        // Reads the title Windows has stored, without sending WM_GETTEXT, so the window procedure
        // has no say in the answer. Titles over 255 characters would be cut.
        InternalGetWindowText(window_, title, 256);
        return title;
    }

    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

TEST_F(FrameTextsTest, CaptionTellsTheModuleItsStateAndTheEnginesState) {
    ASSERT_NE(frame_, nullptr);
    ide::Sheet& sheet = *frame_->sheets.current;
    ide::SetSheetName(sheet, false, L"?A1", false);
    ide::RefreshCaption(*frame_);
    // The name "?A1" belongs to a sheet without a file and is shown as "Macro1", not as it stands.
    EXPECT_EQ(Title(), L"Macro1 (macro) - Orvalex Basic [design]");

    sheet.modified = true;
    // No RefreshCaption follows: the message itself has to renew the title, which then also shows
    // the star for the flag set just before.
    SendMessageW(window_, FRM_SETCAPTION, 0, reinterpret_cast<LPARAM>(L"My App"));
    EXPECT_EQ(Title(), L"Macro1 * (macro) - My App [design]");
    // A file module loses its default extension; a " - " in its name cannot pass for the separator.
    sheet.moduleKind = ide::ModuleKind::Module;
    ide::SetSheetName(sheet, false, L"C:\\work\\a - b.bas", false);
    // Set again after the naming, so the star expected below does not depend on what SetSheetName
    // does to the flag.
    sheet.modified = true;
    ide::RefreshCaption(*frame_);
    // From "C:\work\a - b.bas" the folder and ".bas" go and the hyphen is doubled, which gives "a
    // -- b".
    EXPECT_EQ(Title(), L"a -- b * (module) - My App [design]");
    // A host that manages the sheets gets the module part alone.
    SendMessageW(window_, FRM_SETFEATURES, OVB_FEATURE_HOSTSHEETS, OVB_FEATURE_HOSTSHEETS);
    ide::RefreshCaption(*frame_);
    EXPECT_EQ(Title(), L"a -- b * (module)");
}

TEST_F(FrameTextsTest, HeaderKeptByTheHostIsReplacedOnlyByAnAnswer) {
    ASSERT_NE(frame_, nullptr);
    ide::Sheet& sheet = *frame_->sheets.current;
    const std::wstring header = L"'#Uses \"a.bas\"\r\nVERSION 1.0 CLASS\r\nBEGIN\r\nEND\r\n";
    // The uses line has 14 characters and its line end 2, so VERSION starts at index 16. Whoever
    // changes the header text above must count again.
    const int offset = 16; // the uses line before VERSION
    // Puts the sheet back to the same start for each sink, because reading the header changes the
    // very fields set here.
    auto request = [&] {
        sheet.headerText = WideString(header);
        sheet.headerOffset = offset;
        sheet.objectModuleState = 3;
        sheet.headerRefreshRequested = true;
    };

    // A sink without the member: the header stays as it was, and the request is spent.
    ComPtr<HeaderSink> silent = MakeComObject<HeaderSink>(nullptr);
    ide::SetHostSink(*frame_, silent.get());
    request();
    // Reading the header is what asks the host: while the flag is set, SheetHeaderText calls the
    // sink and clears the flag even when the call fails, so a host without the member is not asked
    // on every read.
    EXPECT_EQ(ide::SheetHeaderText(*frame_, sheet).Str(), header);
    EXPECT_EQ(silent->calls, 1);
    EXPECT_FALSE(sheet.headerRefreshRequested);

    // A sink that answers: its text follows the part before VERSION.
    ComPtr<HeaderSink> answering = MakeComObject<HeaderSink>(L"VERSION 1.0 CLASS\r\nBEGIN\r\n  X = 1\r\nEND\r\n");
    ide::SetHostSink(*frame_, answering.get());
    request();
    // The first 16 characters are kept and everything from VERSION on is replaced by the answer,
    // so the uses line appears once and the old BEGIN block is gone.
    EXPECT_EQ(ide::SheetHeaderText(*frame_, sheet).Str(),
              L"'#Uses \"a.bas\"\r\nVERSION 1.0 CLASS\r\nBEGIN\r\n  X = 1\r\nEND\r\n");
    EXPECT_EQ(sheet.objectModuleState, 3u);
    // Without a request the host is not asked again.
    EXPECT_EQ(ide::SheetHeaderText(*frame_, sheet).Str(), sheet.headerText.Str());
    EXPECT_EQ(answering->calls, 1);
    // The frame lives until the fixture's destructor, longer than the sinks declared here, so it
    // has to let go of the sink first.
    ide::ClearHostSink(*frame_);
}

TEST_F(FrameTextsTest, RecentFilesAreNumberedInTheirOrderBeforeExit) {
    ASSERT_NE(frame_, nullptr);
    SendMessageW(window_, FRM_SETFEATURES, OVB_FEATURE_FILECOMMANDS, OVB_FEATURE_FILECOMMANDS);
    // The count limits which slots are looked at: 0 to 3 here. Slots 1 and 3 are empty and get no
    // entry.
    frame_->settings.recentCount = 4;
    frame_->settings.recentFiles[0] = L"C:\\m\\first.bas";
    frame_->settings.recentFiles[2] = L"C:\\m\\third.bas";
    frame_->settings.recentFiles[5] = L"C:\\m\\sixth.bas"; // beyond the count shown
    HMENU file = MenuOf({300, 304, 0, 306, 307, 0, 320});
    ide::FillRecentEntries(*frame_, file, true, false);
    // An entry's id is 311 plus its slot, so slots 0 and 2 give 311 and 313. The group goes before
    // Exit, 320, and brings a separator of its own.
    EXPECT_EQ(IdsOf(file), (std::vector<int>{300, 304, 0, 306, 307, 0, 311, 313, 0, 320}));
    wchar_t text[64] = {};
    // Position 7 is the entry 313. Its visible number counts the entries shown, hence 2, while its
    // id still names slot 2, so text and id must not be derived from each other.
    GetMenuStringW(file, 7, text, 64, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(text).substr(0, 3), L"&2 ");
    // Filled again, the old entries and their separator go first.
    frame_->settings.recentFiles[2] = L"";
    ide::FillRecentEntries(*frame_, file, true, false);
    EXPECT_EQ(IdsOf(file), (std::vector<int>{300, 304, 0, 306, 307, 0, 311, 0, 320}));
    DestroyMenu(file);
}

TEST_F(FrameTextsTest, SheetEntriesFollowTheFixedItemsUnlessTheHostManagesTheSheets) {
    ASSERT_NE(frame_, nullptr);
    SendMessageW(window_, FRM_SETFEATURES, OVB_FEATURE_SHEETTABS, OVB_FEATURE_SHEETTABS);
    HMENU window = MenuOf({376, 377, 0, 340, 0, 378, 379});
    ide::FillSheetEntries(*frame_, window, false, false);
    // The frame has one sheet, so 378 is written anew and the old 379 is removed; the five fixed
    // positions stay.
    EXPECT_EQ(IdsOf(window), (std::vector<int>{376, 377, 0, 340, 0, 378}));
    ide::FillSheetEntries(*frame_, window, false, true); // all: nine numbered entries
    // Five fixed positions and nine entries.
    EXPECT_EQ(IdsOf(window).size(), 14u);
    DestroyMenu(window);

    SendMessageW(window_, FRM_SETFEATURES, OVB_FEATURE_HOSTSHEETS, OVB_FEATURE_HOSTSHEETS);
    window = MenuOf({376, 377, 0, 340, 0});
    // Even when all entries are asked for, nothing is added, because the host keeps its own list
    // of sheets.
    ide::FillSheetEntries(*frame_, window, true, true);
    EXPECT_EQ(IdsOf(window), (std::vector<int>{376, 377, 0, 340, 0}));
    DestroyMenu(window);
}

TEST_F(FrameTextsTest, ErrorPropertiesComeFromTheEngine) {
    ASSERT_NE(frame_, nullptr);
    // The switch is on only around the run, so that the raised error does not hold up the test
    // with a message to dismiss, and it is off again before anything is checked.
    OA_IgnoreDialogsSet(1);
    CU_RunThisW(frame_->link.unit, L"Sub Main\r\n    Err.Raise 11\r\nEnd Sub\r\n");
    OA_IgnoreDialogsSet(0);
    EXPECT_EQ(SendMessageW(window_, FRM_GETERRORNUMBER, 0, 0), 11);
    // Lines count from 1, and Err.Raise stands on the second line of the text.
    EXPECT_EQ(SendMessageW(window_, FRM_GETERRORLINENUM, 0, 0), 2);
    wchar_t text[256] = {};
    EXPECT_GT(SendMessageW(window_, FRM_GETERRORDESC, 256, reinterpret_cast<LPARAM>(text)), 0);
    EXPECT_EQ(std::wstring(text).empty(), false);
    for (UINT unused : {1373u, 1374u, 1375u}) EXPECT_EQ(SendMessageW(window_, unused, 0, 0), 0);
    CU_ActionW(frame_->link.unit, L"end", -1); // out of the error halt, so that the frame can close
}

TEST(HelpLibrary, IsTheSystemsCopyEvenWithAnotherBesideTheProgram) {
    EnsureIdeAttached();
    wchar_t program[MAX_PATH] = {}, system[MAX_PATH] = {}, loaded[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    GetSystemDirectoryW(system, MAX_PATH);
    // A bare name would be looked for in the program's folder before the system folder, so a copy
    // placed there is what a plain load would pick up.
    const std::filesystem::path planted = std::filesystem::path(program).parent_path() / L"hhctrl.ocx";
    // Any real library will do under this name; it has to be loadable, or a search that tried it
    // first would fail and move on unnoticed.
    std::filesystem::copy_file(std::filesystem::path(system) / L"version.dll", planted,
                               std::filesystem::copy_options::overwrite_existing);
    HMODULE library = ide::HelpLibrary();
    // Lets the removal at the end fail without throwing.
    std::error_code ignored;
    ASSERT_NE(library, nullptr);
    GetModuleFileNameW(library, loaded, MAX_PATH);
    // Compares only the leading folder, and without regard to case, since Windows may report the
    // same path in different capitals.
    EXPECT_EQ(_wcsnicmp(loaded, system, wcslen(system)), 0) << loaded;
    std::filesystem::remove(planted, ignored);
}

} // namespace
