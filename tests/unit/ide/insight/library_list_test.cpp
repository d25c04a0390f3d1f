// Library lists filled from the engine: the host's extension types, and the engine's own module types with the custom
// data that tells where they are seen.
#include "unit/ide/insight/sheet_model_fixture.h"

#include "base/bstr.h"
#include "base/com_ptr.h"

#include "ovb/automation/type_queries.h"
#include "ovb/code_insight.h"
#include "ovb/code_unit.h"

#include <fstream>

using namespace std::literals;

namespace insight_test {
namespace {

// Gives a null pointer when the ProgID is not registered or the object cannot be created, so
// callers assert the result before they use it.
ComPtr<IDispatch> Create(const wchar_t* progId) {
    CLSID id{};
    ComPtr<IDispatch> object;
    if (SUCCEEDED(CLSIDFromProgID(progId, &id)))
        CoCreateInstance(id, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, reinterpret_cast<void**>(object.put()));
    return object;
}

// Writes the text to the temp folder and returns the full path, which the caller must delete.
// GetTempPathW ends its result with a backslash, so the name is simply appended. The stream closes
// on return, which leaves the file complete before the engine opens it.
std::wstring TempModule(const wchar_t* name, std::wstring_view text) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = std::wstring(folder) + name;
    std::ofstream file(path.c_str(), std::ios::binary);
    // Each unit is cut to one byte, so the text must be plain ASCII. Binary mode keeps the "\r\n"
    // pairs as given.
    for (wchar_t unit : text) file.put(static_cast<char>(unit));
    return path;
}

// The dispatch interface of the engine's language object.
constexpr GUID kBasicObject = {0xB20ABCE2, 0x3858, 0x11D6, {0x8F, 0x7F, 0x00, 0x00, 0x86, 0x1E, 0xF0, 0x1D}};

class LibraryListTest : public SheetModelTest {};

// Follows one list through its life: a build with named entries only, a full build, lookups by
// entry, by qualified name and by bare name, and then a change of the list's name.
TEST_F(LibraryListTest, BuildsEntriesFromTheExtensionTypes) {
    const ComPtr<IDispatch> dictionary = Create(L"Scripting.Dictionary");
    ASSERT_TRUE(dictionary);
    // The extension has to be added before the list is built, because the Scripting entry comes
    // from it.
    ASSERT_TRUE(CU_AddExtensionW(frame->link.unit, L"{}", dictionary.get()));

    ide::LibraryList list(frame, nullptr, nullptr);
    list.Build(true); // named only, and the list has no name: the default entry alone
    ASSERT_NE(list.first, nullptr);
    EXPECT_EQ(list.first->next, nullptr);
    // The list is emptied between the two builds, so that the entries checked next come from the
    // full build alone.
    list.Clear();
    list.Build(false);
    // The library is found although its name is written here in lower case. A null name, as below,
    // gives the first entry, which is the default one.
    ide::LibraryEntry* scripting = list.FindEntry(nullptr, L"scripting");
    ASSERT_NE(scripting, nullptr);
    EXPECT_EQ(list.FindEntry(nullptr, nullptr), list.first);

    // FindItem takes the library and the type together, "Scripting.Dictionary", while Lookup
    // further down finds "IOMode" by its bare name. An unknown type gives an empty item.
    const ide::CodeItem dictionaryItem = list.FindItem(nullptr, L"Scripting.Dictionary", 0);
    ASSERT_NE(dictionaryItem.record, nullptr);
    EXPECT_EQ(dictionaryItem.record->entry, scripting);
    EXPECT_EQ(dictionaryItem.record->tag, 1u);
    EXPECT_EQ(dictionaryItem.record->kind, ide::SymbolKind::Class);
    EXPECT_EQ(dictionaryItem.QualifiedName().View(), L"Scripting.Dictionary"sv);
    const ide::CodeItem mode = list.Lookup(nullptr, L"IOMode");
    ASSERT_NE(mode.record, nullptr);
    EXPECT_EQ(mode.record->tag, 0u); // "~": not creatable
    EXPECT_EQ(mode.record->kind, ide::SymbolKind::Enum);
    EXPECT_TRUE(list.FindItem(nullptr, L"Scripting.NoSuchType", 0).IsEmpty());

    ide::StringBuilder names;
    list.ListLibraryNames(names, nullptr);
    // Only the named library is listed; the default entry adds no line.
    EXPECT_EQ(names.View(), L"Scripting N\r\n");

    // A member's declaration, from the type's own binder.
    frame->insight.libraries[0] = &list;
    // ResolveMember takes the item to fill and, by pointer, a string for the declaration. The
    // check looks only at the start, "Exists(", and leaves the parameter text open.
    ide::CodeItem yielded(frame);
    ide::WideString prototype;
    EXPECT_TRUE(dictionaryItem.record->ResolveMember(L"Exists", yielded, &prototype, true, 0));
    EXPECT_TRUE(prototype.View().starts_with(L"Exists(")) << prototype.Text();
    // The frame holds a plain pointer to this local list, so the slot must be cleared before the
    // list is destroyed at the end of the test. The checks in between are EXPECTs, which do not
    // return early and skip this line.
    frame->insight.libraries[0] = nullptr;

    // A new name empties the list for the next build; the same name keeps it. A module the engine does not know
    // has no extension types of its own.
    list.SetName(L"");
    // The list was created without a name, so the empty string counts as the same name and the
    // entries stay.
    EXPECT_NE(list.FindEntry(nullptr, L"Scripting"), nullptr);
    list.SetName(L"C:\\unknown.bas");
    EXPECT_FALSE(list.HasEntries());
    EXPECT_EQ(list.name.View(), L"C:\\unknown.bas"sv);
    list.Build(false);
    ASSERT_NE(list.first, nullptr);
    EXPECT_EQ(list.first->next, nullptr);
    list.SetName(L"C:\\UNKNOWN.bas");
    EXPECT_FALSE(list.HasEntries());
}

// A type name gets its library in front only if one of the frame's lists knows that library, so
// the same call is made before and after the list is put into a slot.
TEST_F(LibraryListTest, TypeNamesGetTheNameOfALibraryTheFrameKnows) {
    const ComPtr<IDispatch> dictionary = Create(L"Scripting.Dictionary");
    ASSERT_TRUE(dictionary);
    ASSERT_TRUE(CU_AddExtensionW(frame->link.unit, L"{}", dictionary.get()));
    ide::LibraryList list(frame, nullptr, nullptr);
    list.Build(false);
    ide::LibraryEntry* scripting = list.FindEntry(nullptr, L"Scripting");
    ASSERT_NE(scripting, nullptr);

    // The name is passed by address and may be replaced by a longer string, so views of it are
    // taken afresh after each call and it is freed once, at the end.
    BSTR name = SysAllocString(L"IOMode");
    AdjustTypeName(scripting->library, &name, frame->windows.frame);
    EXPECT_EQ(std::wstring_view(name), L"IOMode"sv); // the frame's lists do not know it yet
    frame->insight.libraries[1] = &list;
    AdjustTypeName(scripting->library, &name, frame->windows.frame);
    EXPECT_EQ(std::wstring_view(name), L"Scripting.IOMode"sv);
    // A window that is no frame leaves the name as the previous call made it, with a single
    // "Scripting." in front.
    AdjustTypeName(scripting->library, &name, GetDesktopWindow());
    EXPECT_EQ(std::wstring_view(name), L"Scripting.IOMode"sv);
    frame->insight.libraries[1] = nullptr;
    SysFreeString(name);
}

// Loads a class module that names a second module in a '#Uses line, then checks the record built
// from its type: where it is seen, its qualified name and its members. The engine's own library
// then serves for comparison.
TEST_F(LibraryListTest, ModuleTypesCarryWhereTheyAreSeen) {
    // The used module is written first, because its path goes into the '#Uses line of the class
    // module.
    const std::wstring used = TempModule(L"insight_used.bas", L"Public Sub Helper()\r\nEnd Sub\r\n");
    const std::wstring path =
        TempModule(L"insight_widget.cls", L"VERSION 1.0 CLASS\r\nBEGIN\r\n  MultiUse = -1\r\nEND\r\n"
                                          L"Attribute VB_Name = \"Widget\"\r\n'#Uses \"" +
                                              used + L"\"\r\nPublic Sub Move()\r\nEnd Sub\r\n");
    _CodeUnit* unit = frame->link.unit;
    ASSERT_TRUE(CU_LoadW(unit, path.c_str())) << Bstr::adopt(CU_ErrorDescW(unit)).str();
    // The call hands over a reference that adopt takes without adding another. It comes as
    // IUnknown, so the type information is asked for separately, and a null type leaves info null
    // for the assertion below.
    const ComPtr<IUnknown> type = ComPtr<IUnknown>::adopt(CU_ExtensionTypeExW(unit, path.c_str(), -1));
    const ComPtr<ITypeInfo> info = type ? type.as<ITypeInfo>() : nullptr;
    ASSERT_TRUE(info);

    ide::LibraryList list(frame, nullptr, L"host");
    list.AddDefaultEntry();
    // The record goes into the default entry, which exists only after AddDefaultEntry; otherwise
    // list.first could not be relied on here.
    ide::SymbolRecord* widget = list.first->AddRecord(L"Widget", nullptr, info.get(), 1, 0, nullptr);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->everywhere, 1u); // loaded
    EXPECT_EQ(widget->visibleIn.CompareNoCase(path), 0) << widget->visibleIn.Text();
    EXPECT_NE(widget->visibleList.View().find(L"insight_used.bas"), std::wstring_view::npos)
        << widget->visibleList.Text();
    // The list of modules has a line feed even at its very start.
    EXPECT_EQ(widget->visibleList.FirstChar(), L'\n');
    EXPECT_EQ(widget->QualifiedName().View(), L"Widget.Widget"sv); // the module's library, then the type
    EXPECT_FALSE(widget->IsLanguageObject());

    // The engine's own library keeps bare names; its language object is known by its interface.
    const ComPtr<ITypeLib> own = ComPtr<ITypeLib>::adopt(OA_LoadLib(nullptr));
    ASSERT_TRUE(own);
    ComPtr<ITypeInfo> basic;
    ASSERT_EQ(own->GetTypeInfoOfGuid(kBasicObject, basic.put()), S_OK);
    // The qualified name comes from the type and not from the name passed in: "Basic " goes in,
    // and "BasicObject" comes out.
    ide::SymbolRecord* language = list.first->AddRecord(L"Basic ", nullptr, basic.get(), 1, 0, nullptr);
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->IsLanguageObject());
    EXPECT_EQ(language->QualifiedName().View(), L"BasicObject"sv);
    // The built-in routines are its members, so that they get parameter tips.
    EXPECT_NE(OA_GetTypeDispatchIDW(basic.get(), L"MsgBox"), DISPID_UNKNOWN);
    // The vb constants are Enums of the same library: records whose members are constants.
    ComPtr<ITypeInfo> styles;
    MEMBERID id = 0;
    // For FindName the count is both input and output: going in it is the room in the two arrays,
    // here a single element each, and coming back it is the number of matches. The name is a
    // writable array because the parameter is not const.
    USHORT count = 1;
    wchar_t name[] = L"VbMsgBoxStyle";
    ASSERT_EQ(own->FindName(name, 0, styles.put(), &id, &count), S_OK);
    ASSERT_EQ(count, 1);
    ide::SymbolRecord* constants = list.first->AddRecord(L"VbMsgBoxStyle", nullptr, styles.get(), 1, 0, nullptr);
    ASSERT_NE(constants, nullptr);
    ide::StringBuilder styleLines;
    constants->MemberListText(styleLines, 0);
    // A member line is the name, a blank, a kind letter and a line break; searching for the whole
    // line keeps a longer name from matching by its end.
    EXPECT_NE(styleLines.View().find(L"vbOKOnly E\r\n"), std::wstring_view::npos) << styleLines.Text();

    ide::StringBuilder members;
    widget->MemberListText(members, 0);
    EXPECT_NE(members.View().find(L"Move A\r\n"), std::wstring_view::npos) << members.Text();
    // The engine's type gives no binder of its own; the declaration comes through the automation layer's.
    ide::CodeItem yielded(frame);
    ide::WideString prototype;
    EXPECT_TRUE(widget->ResolveMember(L"Move", yielded, &prototype, true, 0));
    EXPECT_EQ(prototype.View(), L"Move()"sv);
    // The module is unloaded while its file still exists, and the two files are deleted after
    // that.
    CU_UnloadW(unit, path.c_str());
    DeleteFileW(path.c_str());
    DeleteFileW(used.c_str());
}

} // namespace
} // namespace insight_test

namespace insight_test {
namespace {

// The flags are built up from the mode's bits on a base of 0x3: 0x10 adds 0x800, 0x20 adds 0x400,
// 1 adds 0x200 and 2 adds 0x100. Mode 0x31 therefore gives 0x3 + 0x800 + 0x400 + 0x200 = 0xE03,
// while -1 counts like 0.
TEST_F(LibraryListTest, NetNameRequestsTakeTheirFlagsFromTheMode) {
    ide::LibraryList list(frame, nullptr, nullptr);
    list.AddDefaultEntry();
    Load(L"Enum Color\r\nRed\r\nEnd Enum\r\n");
    ide::CodeItem color(frame);
    // The record belongs to the Enum block of the sheet, so the text has to be loaded before it
    // can be looked up.
    color.SetRecord(BlockRecord(*sheet, L"Color"));
    ASSERT_NE(color.record, nullptr);
    const std::pair<int, long> modes[] = {
        {-1, 0x3}, {0, 0x3}, {0x10, 0x803}, {0x20, 0x403}, {0x30, 0xC03}, {1, 0x203}, {2, 0x103}, {0x31, 0xE03},
    };
    for (const auto& [mode, flags] : modes) {
        ide::WideString name;
        EXPECT_EQ(ide::NetNamesRequest(*frame, color, mode, name), flags) << mode;
        EXPECT_EQ(name.View(), L"Color");
    }
    // A name nothing resolves ends the request.
    ide::CodeItem unknown(frame);
    // This item has a name but no record, so the request must resolve the name itself; it fails
    // and returns 0, a value that no mode above gives.
    unknown.name = L"No.Such.Name";
    ide::WideString name;
    EXPECT_EQ(ide::NetNamesRequest(*frame, unknown, 0, name), 0);
}

TEST_F(LibraryListTest, WithoutANetRuntimeNetNamesAnswerNothing) {
    // The answers below are empty only without a runtime, so its absence is asserted first.
    ASSERT_EQ(CU_Special(frame->link.unit, OVB_SPECIAL_GET_NET_AVAILABLE, 0), 0);
    Load(L"Dim s\r\n", ide::ModuleKind::Macro, 2);
    ide::CodeItem builder(frame);
    // The item is filled from a line as the name lists write it, a name and a kind letter, so it
    // names a .NET type without any record behind it.
    builder.SetFromListLine(L"System.Text.StringBuilder H");
    ide::CodeItem out(frame);
    ide::WideString prototype = L"kept?";
    EXPECT_FALSE(ide::ResolveCodeItem(builder, L"Append*", out, &prototype, true, 0));
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_TRUE(builder.EventsText().IsEmpty());
}

// The mode 0x11 puts the Enum's name before each member, "Color.Red", and mode 0 lists the bare
// "Red". The vb constants stay bare even with 0x11.
TEST_F(LibraryListTest, NetListsQualifyMembersExceptVbConstants) {
    Load(L"Enum Color\r\nRed\r\nBlue\r\nEnd Enum\r\n", ide::ModuleKind::Macro, 2);
    ide::SymbolRecord* color = BlockRecord(*sheet, L"Color");
    ASSERT_NE(color, nullptr);
    ide::StringBuilder qualified, bare;
    color->MemberListText(qualified, 0x11);
    color->MemberListText(bare, 0);
    EXPECT_EQ(qualified.View(), L"Color.Red E\r\nColor.Blue E\r\n");
    EXPECT_EQ(bare.View(), L"Red E\r\nBlue E\r\n");

    const ComPtr<ITypeLib> own = ComPtr<ITypeLib>::adopt(OA_LoadLib(nullptr));
    ComPtr<ITypeInfo> styles;
    MEMBERID id = 0;
    USHORT count = 1;
    wchar_t name[] = L"VbMsgBoxStyle";
    ASSERT_EQ(own->FindName(name, 0, styles.put(), &id, &count), S_OK);
    ide::LibraryList list(frame, nullptr, nullptr);
    list.AddDefaultEntry();
    ide::SymbolRecord* vb = list.first->AddRecord(L"VbMsgBoxStyle", nullptr, styles.get(), 1, 1, nullptr);
    ide::StringBuilder vbLines;
    vb->MemberListText(vbLines, 0x11);
    // The comparison is case-sensitive, so a qualified line, which would begin with
    // "VbMsgBoxStyle.", fails it; only a bare constant such as vbOKOnly passes.
    EXPECT_TRUE(vbLines.View().starts_with(L"vb")) << vbLines.Text();
}

} // namespace
} // namespace insight_test
