// The members browser's panes, on a dialog window with the browser's controls and the OLE library's types.
#include "ide/insight/members_browser.h"

#include "ide/controls/combo_list.h"
#include "ide/controls/wnd.h"
#include "unit/ide/insight/sheet_model_fixture.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include <string>
#include <vector>

using namespace std::literals;

namespace insight_test {
namespace {

// Runs the members browser's functions against a bare dialog window that has controls with the
// browser's ids. Those functions get the dialog handle and find their BrowserState through the
// window's DWLP_USER slot, so the fixture stores it there before any of them is called. Tests fill
// the panes, call one function and read the panes, the state or the returned text. Real types come
// from stdole2.tlb, where OleType finds them by name, giving null when there is none, and Add
// records them under a name the test chooses.
ComPtr<ITypeInfo> OleType(ITypeLib& library, const wchar_t* name) {
    for (UINT i = 0; i < library.GetTypeInfoCount(); ++i) {
        ComPtr<ITypeInfo> type;
        Bstr typeName;
        if (SUCCEEDED(library.GetTypeInfo(i, type.put())) &&
            SUCCEEDED(type->GetDocumentation(MEMBERID_NIL, typeName.put(), nullptr, nullptr, nullptr)) &&
            typeName.view() == name)
            return type;
    }
    return nullptr;
}

class MembersBrowserTest : public SheetModelTest {
protected:
    void SetUp() override {
        SheetModelTest::SetUp();
        // A failed ASSERT in the base SetUp returns only from that method. This check keeps the
        // rest from running on a fixture that is only half set up.
        ASSERT_FALSE(HasFatalFailure());
        LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, library.put());
        ASSERT_TRUE(library);
        state = std::make_unique<ide::BrowserState>(frame, L"", false, L"", true);
        // The system's dialog class is used because its windows reserve the DWLP_USER slot that is
        // filled below.
        dialog =
            CreateWindowExW(0, L"#32770", L"browser", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(dialog, nullptr);
        SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state.get()));
        namespace b = ide::browser;
        for (int id : {b::kLibrary, b::kDataType}) Child(L"COMBOBOX", id, CBS_DROPDOWNLIST);
        for (int id : {b::kMembers, b::kParameters}) Child(L"LISTBOX", id, 0);
        for (int id : {b::kKindLabel, b::kMemberName, b::kValueText, b::kHelpString}) Child(L"STATIC", id, 0);
        Child(L"EDIT", b::kPath, ES_READONLY);
        for (int id : {b::kPaste, b::kBack, b::kMemberHelp}) Child(L"BUTTON", id, 0);
        entry = new (state->list.Allocate(sizeof(ide::LibraryEntry)))
            ide::LibraryEntry(state->list, L"stdole", library.get());
    }
    // The dialog goes first, because it holds a plain pointer to the state.
    void TearDown() override {
        if (dialog) DestroyWindow(dialog);
        state.reset();
        SheetModelTest::TearDown();
    }
    // For a child window the menu argument carries the control id, which is how GetDlgItem finds
    // it later. The controls are never made visible: their text, lines and enabled state can be
    // read all the same.
    void Child(const wchar_t* className, int id, DWORD style) {
        CreateWindowExW(0, className, L"", WS_CHILD | style, 0, 0, 100, 100, dialog,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. The type name
    // picks the type in the library, and the record name may differ from it.
    ide::SymbolRecord* Add(ide::LibraryEntry& into, const wchar_t* typeName, const wchar_t* recordName) {
        const ComPtr<ITypeInfo> type = OleType(*library, typeName);
        EXPECT_TRUE(type) << typeName;
        return into.AddRecord(recordName, nullptr, type.get(), 1, 0, nullptr);
    }
    HWND Item(int id) const { return GetDlgItem(dialog, id); }
    void SetText(int id, const wchar_t* text) const { SetWindowTextW(Item(id), text); }
    std::wstring Text(int id) const { return ide::Wnd{dialog}.GetDlgItemText(id).Str(); }
    void SetLines(int id, const std::vector<std::wstring>& lines) const {
        ide::ListResetContent(Item(id));
        for (const std::wstring& line : lines) ide::ListAddString(Item(id), line.c_str(), 0);
    }
    // Shows a member of a type: its list line selected, its name and kind in the panes.
    void ShowMember(ide::SymbolRecord* type, const wchar_t* kind, const wchar_t* name, std::uint32_t id) {
        // The browsed type, the selected line, the kind and the name are set first, and
        // BrowserShowMember comes last to work out the path and buttons from them.
        state->browsedType.SetRecord(type);
        SetLines(ide::browser::kMembers, {std::wstring(name) + L"\tAs Boolean"});
        ide::ListSetCurSel(Item(ide::browser::kMembers), 0);
        SetText(ide::browser::kKindLabel, kind);
        SetText(ide::browser::kMemberName, name);
        ide::BrowserShowMember(dialog, id, ide::CodeItem(frame));
    }

    ComPtr<ITypeLib> library;
    std::unique_ptr<ide::BrowserState> state;
    HWND dialog = nullptr;
    ide::LibraryEntry* entry = nullptr;
};

TEST_F(MembersBrowserTest, CallTextFollowsTheKindAndTheParameterLines) {
    struct Case {
        const wchar_t* kind;
        std::vector<std::wstring> parameters;
        const wchar_t* type;
        bool assignment;
        std::wstring_view expected;
    };
    // A required parameter becomes "_" and its name, an optional one becomes its name and ":=_",
    // and a ParamArray becomes "...". ByVal, ByRef and the types are dropped. The assignment flag
    // decides only for "Property:", where true gives " = _Long" and false gives nothing. "Property
    // Let:" gives that text even with false, "Property Get:" gives none even with true, and a
    // Const ignores its parameter lines.
    const Case cases[] = {
        {L"Function:", {L"What As Variant", L"Optional After As Variant"}, L"Range", false, L"(_What, After:=_)"},
        {L"Function:", {L"What", L"Optional After"}, L"Range", true, L"(_What, After:=_)"},
        {L"Property Let:", {}, L"Long", false, L" = _Long"},
        {L"Property Get:", {}, L"Long", true, L""},
        {L"Property:", {}, L"Long", true, L" = _Long"},
        {L"Property:", {}, L"Long", false, L""},
        {L"Sub:", {L"ByRef Target As Range"}, L"", false, L"(_Target)"},
        {L"Sub:", {L"Optional ByVal Count As Long"}, L"", false, L"(Count:=_)"},
        {L"Sub:", {L"Name As String", L"ParamArray Rest() As Variant"}, L"", false, L"(_Name, ...)"},
        {L"Sub:", {}, L"", true, L""},
        {L"Const:", {L"What"}, L"Long", true, L""},
    };
    for (const Case& c : cases) {
        SetText(ide::browser::kKindLabel, c.kind);
        SetText(ide::browser::kValueText, c.type);
        SetLines(ide::browser::kParameters, c.parameters);
        EXPECT_EQ(ide::BrowserCallText(dialog, c.assignment).View(), c.expected) << c.kind << L" " << c.assignment;
    }
}

TEST_F(MembersBrowserTest, FindMemberTriesTheNameThenTheNameWithAColon) {
    // The name must match up to the tab. Count is not taken for Counter on the first line but
    // found as "Count:" on the second, and Cou, which only begins some of the names, gives -1.
    SetLines(ide::browser::kMembers, {L"Counter\tAs Long", L"Count:\tLong", L"Item\t(Index As Long)"});
    EXPECT_EQ(ide::BrowserFindMember(dialog, L"Count"), 1);
    EXPECT_EQ(ide::BrowserFindMember(dialog, L"Item"), 2);
    EXPECT_EQ(ide::BrowserFindMember(dialog, L"Counter"), 0);
    EXPECT_EQ(ide::BrowserFindMember(dialog, L"Cou"), -1);
}

TEST_F(MembersBrowserTest, PathPlacesAnObjectBeforeMembersOfTypesThatAreNotGlobal) {
    // Both records describe the same OLE type. The space at the end of the second name is what
    // makes that record global, as the two asserts confirm.
    ide::SymbolRecord* font = Add(*entry, L"Font", L"Font");
    ide::SymbolRecord* fonts = Add(*entry, L"Font", L"Fonts ");
    ASSERT_TRUE(font && fonts);
    ASSERT_FALSE(font->global);
    ASSERT_TRUE(fonts->global);

    ShowMember(font, L"Property:", L"Bold", 3);
    // The "_" stands for an object the user has to supply. Back is disabled because no step has
    // been visited yet.
    EXPECT_EQ(Text(ide::browser::kPath), L"_.Bold");
    EXPECT_TRUE(IsWindowEnabled(Item(ide::browser::kPaste)));
    EXPECT_FALSE(IsWindowEnabled(Item(ide::browser::kBack)));

    ShowMember(fonts, L"Property:", L"Bold", 3);
    EXPECT_EQ(Text(ide::browser::kPath), L"Bold");

    // A step from a global type into a member's type starts the path with that member.
    ide::BrowserVisit step(frame);
    // A visit keeps the type that was left and the member that led out of it. Here Parent of the
    // global type leads to Font, so the path needs no "_" in front, although Font itself is not
    // global.
    step.item.SetRecord(fonts);
    step.part = L"Parent";
    state->visits.push_back(step);
    ShowMember(font, L"Property:", L"Bold", 3);
    EXPECT_EQ(Text(ide::browser::kPath), L"Parent.Bold");
    EXPECT_TRUE(IsWindowEnabled(Item(ide::browser::kBack)));

    // From a type that is not global, the path starts at an object expression.
    state->visits.front().item.SetRecord(font);
    ShowMember(font, L"Property:", L"Bold", 3);
    EXPECT_EQ(Text(ide::browser::kPath), L"_.Parent.Bold");

    // Nothing selected and nothing visited: no path, nothing to paste.
    state->visits.clear();
    state->browsedType.SetRecord(font);
    // An index of -1 removes the selection from the list box.
    ide::ListSetCurSel(Item(ide::browser::kMembers), static_cast<WPARAM>(-1));
    ide::BrowserShowMember(dialog, 0xFFFFFFFF, ide::CodeItem(frame));
    EXPECT_EQ(Text(ide::browser::kPath), L"");
    EXPECT_FALSE(IsWindowEnabled(Item(ide::browser::kPaste)));
}

TEST_F(MembersBrowserTest, TheDefaultMemberOfALibraryTypeIsUsedWithoutItsName) {
    ide::SymbolRecord* font = Add(*entry, L"Font", L"Fonts ");
    ASSERT_TRUE(font);
    // Member id 0 marks the default member, so its name may be left out and comes back empty. The
    // same id on a Const, further down, keeps the name, as does Bold with id 3.
    ShowMember(font, L"Property:", L"Name", 0);
    EXPECT_EQ(ide::BrowserMemberName(dialog).View(), L"");
    // Without a help file there is nothing to open, so the help button must be disabled.
    ASSERT_TRUE(state->helpFile.IsEmpty());
    EXPECT_FALSE(IsWindowEnabled(Item(ide::browser::kMemberHelp)));

    ShowMember(font, L"Const:", L"Name", 0);
    EXPECT_EQ(ide::BrowserMemberName(dialog).View(), L"Name");
    ShowMember(font, L"Property:", L"Bold", 3);
    EXPECT_EQ(ide::BrowserMemberName(dialog).View(), L"Bold");
}

TEST_F(MembersBrowserTest, ATypeTwoLibrariesShareIsListedOnce) {
    // A second entry over the same type library stands in for two libraries that share a type.
    // Font from either is then one and the same type, reached through two records.
    auto* other = new (state->list.Allocate(sizeof(ide::LibraryEntry)))
        ide::LibraryEntry(state->list, L"stdole copy", library.get());
    ide::SymbolRecord* first = Add(*entry, L"Font", L"Font");
    ide::SymbolRecord* second = Add(*other, L"Font", L"Font");
    ide::SymbolRecord* picture = Add(*other, L"Picture", L"Font");
    ASSERT_TRUE(first && second && picture);
    // The second call adds nothing, because both the text and the type are already listed.
    ide::BrowserAddClass(*first, dialog);
    ide::BrowserAddClass(*second, dialog);
    EXPECT_EQ(ide::ComboGetCount(Item(ide::browser::kDataType)), 1);
    // The same text for another type is kept.
    ide::BrowserAddClass(*picture, dialog);
    EXPECT_EQ(ide::ComboGetCount(Item(ide::browser::kDataType)), 2);
}

TEST_F(MembersBrowserTest, SelectingALibraryFillsTheDataTypesOnlyWhenItChanged) {
    ide::SymbolRecord* font = Add(*entry, L"Font", L"Font");
    ide::SymbolRecord* color = Add(*entry, L"OLE_COLOR", L"OLE_COLOR");
    ASSERT_TRUE(font && color);
    // The library box is filled first, since selecting a library also sets the selection in this
    // box.
    state->list.FillCombo(Item(ide::browser::kLibrary));
    const HWND types = Item(ide::browser::kDataType);

    ide::BrowserSelectLibrary(dialog, entry, L"", true);
    EXPECT_EQ(state->selectedEntry, entry);
    EXPECT_EQ(state->selectedName, L"stdole");
    EXPECT_EQ(ide::ComboGetCurSel(Item(ide::browser::kLibrary)), ide::BrowserFindLibrary(dialog, L"STDOLE"));
    ASSERT_EQ(ide::ComboGetCount(types), 2);
    EXPECT_EQ(ide::BrowserClassItem(dialog, 0).record, font);
    // Two types are listed, at 0 and 1, so index 2 is past the end and gives an empty item.
    EXPECT_TRUE(ide::BrowserClassItem(dialog, 2).IsEmpty());

    // Emptying the box by hand makes a refill visible. With the last argument true, choosing the
    // same library again leaves the box at 0 lines; with false it is filled again and holds 2.
    ide::ComboResetContent(types);
    ide::BrowserSelectLibrary(dialog, entry, L"", true);
    EXPECT_EQ(ide::ComboGetCount(types), 0);
    ide::BrowserSelectLibrary(dialog, entry, L"", false);
    EXPECT_EQ(ide::ComboGetCount(types), 2);
}

} // namespace
} // namespace insight_test
