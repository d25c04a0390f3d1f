// The code model over real type information: the system's OLE library and the engine's own module types.
#include "ide/insight/code_model.h"
#include "ide/text/ident_chars.h"

#include "base/bstr.h"
#include "base/com_ptr.h"
#include "base/type_desc.h"

#include "ovb/code_unit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace std::literals;

namespace {

// {BEF6E003-A874-101A-8BBA-00AA00300CAB}: the Font dispatch interface of the OLE library.
constexpr GUID kFontInterface = {0xBEF6E003, 0xA874, 0x101A, {0x8B, 0xBA, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

ComPtr<ITypeLib> OleLibrary() {
    ComPtr<ITypeLib> library;
    LoadTypeLibEx(L"stdole2.tlb", REGKIND_NONE, library.put());
    return library;
}

ComPtr<ITypeInfo> TypeNamed(ITypeLib& library, const wchar_t* name) {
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

std::wstring NameOf(ITypeInfo* type) {
    Bstr name;
    if (type) type->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr);
    return name.str();
}

class OleCodeModel : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
    void SetUp() override {
        library = OleLibrary();
        ASSERT_TRUE(library);
        list.AddDefaultEntry();
        entry = new (list.Allocate(sizeof(ide::LibraryEntry))) ide::LibraryEntry(list, L"stdole", library.get());
    }
    ide::SymbolRecord* Add(const wchar_t* typeName, const wchar_t* recordName = nullptr) {
        const ComPtr<ITypeInfo> type = TypeNamed(*library, typeName);
        EXPECT_TRUE(type) << typeName;
        return entry->AddRecord(recordName ? recordName : typeName, nullptr, type.get(), 1, 0, nullptr);
    }

    ComPtr<ITypeLib> library;
    ide::LibraryList list{nullptr, nullptr, L"frame"};
    ide::LibraryEntry* entry = nullptr;
};

TEST(CodeItemLines, ReadNameAndKindLetter) {
    const struct {
        const wchar_t* line;
        const wchar_t* name;
        ide::ItemKind kind;
    } cases[] = {
        {L"Range H", L"Range", ide::ItemKind::Class},
        {L"Sheet1 X", L"Sheet1", ide::ItemKind::Other},
        {L"ab", L"ab", ide::ItemKind::Other},
        {L"Colors F", L"Colors", ide::ItemKind::Enum},
        {L"Point J", L"Point", ide::ItemKind::Record},
        {L"System M", L"System", ide::ItemKind::Namespace},
        {L"Globals P", L"Globals", ide::ItemKind::Global},
        {L"a F", L"a", ide::ItemKind::Enum},
        {L"aF", L"aF", ide::ItemKind::Other},
    };
    for (const auto& c : cases) {
        ide::CodeItem item;
        item.SetFromListLine(c.line);
        EXPECT_EQ(item.name.View(), std::wstring_view(c.name)) << c.line;
        EXPECT_EQ(item.kind, c.kind) << c.line;
        EXPECT_EQ(item.record, nullptr);
    }
}

TEST(CodeItemLines, NameOnlyItemsAnswerFromNameAndKind) {
    ide::CodeItem item;
    item.SetFromListLine(L"System.Text. M");
    EXPECT_TRUE(item.IsNamespace());
    EXPECT_TRUE(item.HasName(L"system.text."));
    item.SetFromListLine(L"System.Text.Encoder H");
    EXPECT_TRUE(item.HasName(L"encoder"));
    EXPECT_FALSE(item.HasName(L"Text"));
    EXPECT_FALSE(item.IsNamespace());
    ide::CodeItem other;
    other.name = L"system.text.ENCODER";
    EXPECT_TRUE(item.Equals(other));
    item.SetFromListLine(L"Colors F");
    EXPECT_TRUE(item.HasConstantMembers());
    item.Reset();
    EXPECT_TRUE(item.IsEmpty());
    EXPECT_FALSE(item.HasConstantMembers());
}

TEST(CodeModelTexts, HexNumbersAndQualifiedNames) {
    const std::pair<const wchar_t*, std::uint32_t> numbers[] = {
        {L"1A", 26}, {L"1G", 16}, {L"", 0}, {L"ff", 255}, {L"00000007", 7}, {L"FFFFFFFF", 0xFFFFFFFF}};
    for (const auto& [text, value] : numbers) EXPECT_EQ(ide::ParseHexNumber(text), value) << text;
    EXPECT_EQ(ide::ParseHexNumber(nullptr), 0u);

    const struct {
        const wchar_t *left, *right, *joined;
    } joins[] = {
        {L"Lib.", L"Type", L"Lib.Type"}, {L"a", L"(1)", L"a(1)"}, {L"", L"x", L"x"}, {L"x", L"", L"x"},
        {L"a", L"!b", L"a!b"},           {L"a", L"b", L"a.b"},
    };
    for (const auto& c : joins) EXPECT_EQ(ide::JoinQualified(c.left, c.right).View(), c.joined) << c.left;
}

TEST_F(OleCodeModel, DefaultInterfacesAndAliases) {
    const ComPtr<ITypeInfo> font = TypeNamed(*library, L"StdFont");
    ASSERT_TRUE(font);
    EXPECT_EQ(ide::DefaultInterfaceGuid(font.get()), kFontInterface);
    EXPECT_EQ(ide::DefaultInterfaceGuid(nullptr), IID_IDispatch);
    const ComPtr<ITypeInfo> dispatch = TypeNamed(*library, L"Font");
    EXPECT_EQ(ide::DefaultInterfaceGuid(dispatch.get()), kFontInterface);
    EXPECT_NE(ide::LibraryGuid(library.get()), GUID{});
    EXPECT_EQ(ide::LibraryGuid(nullptr), GUID{});

    VARTYPE aliasType = 99;
    EXPECT_EQ(ide::ResolveTypeAlias(TypeNamed(*library, L"OLE_COLOR").get(), &aliasType), nullptr);
    EXPECT_EQ(aliasType, VT_UI4);
    const ComPtr<ITypeInfo> fontDisp =
        ComPtr<ITypeInfo>::adopt(ide::ResolveTypeAlias(TypeNamed(*library, L"IFontDisp").get(), &aliasType));
    EXPECT_EQ(NameOf(fontDisp.get()), L"Font");
    EXPECT_EQ(aliasType, 0);
    const ComPtr<ITypeInfo> same = ComPtr<ITypeInfo>::adopt(ide::ResolveTypeAlias(dispatch.get(), nullptr));
    EXPECT_EQ(same.get(), dispatch.get());
    EXPECT_EQ(ide::ResolveTypeAlias(nullptr, &aliasType), nullptr);
}

TEST_F(OleCodeModel, RecordsTakeTheirKindFromTheType) {
    const ide::SymbolRecord* font = Add(L"StdFont");
    const ide::SymbolRecord* color = Add(L"OLE_COLOR");
    const ide::SymbolRecord* constants = Add(L"LoadPictureConstants");
    const ide::SymbolRecord* hidden = Add(L"Font", L"_Font");
    const ide::SymbolRecord* global = Add(L"Font", L"Fonts ");
    ASSERT_TRUE(font && color && constants && hidden && global);

    EXPECT_EQ(font->kind, ide::SymbolKind::Class);
    EXPECT_EQ(font->creatable, 1u);
    EXPECT_STREQ(font->kindSuffix, L" H");
    EXPECT_EQ(font->everywhere, 1u); // no custom data
    EXPECT_EQ(font->line, 0u);
    EXPECT_EQ(font->displayText.View(), L"StdFont");

    EXPECT_EQ(color->kind, ide::SymbolKind::Alias);
    EXPECT_STREQ(color->kindSuffix, L" G");
    EXPECT_EQ(color->constantMembers, 1u);
    EXPECT_EQ(color->everywhere, 0u);

    EXPECT_EQ(constants->kind, ide::SymbolKind::Enum);
    EXPECT_EQ(constants->constantMembers, 1u);
    EXPECT_EQ(constants->global, 1u);

    EXPECT_EQ(hidden->hidden, 1u);
    EXPECT_EQ(global->kind, ide::SymbolKind::Global);
    EXPECT_EQ(global->global, 1u);
    EXPECT_EQ(global->kindSuffix, nullptr);

    EXPECT_EQ(font->QualifiedName().View(), L"stdole.StdFont");
    EXPECT_EQ(list.FindRecordByGuid(kFontInterface), font);
    EXPECT_EQ(list.FindEntryByLibGuid(ide::LibraryGuid(library.get())), entry);
    EXPECT_EQ(entry->ReferenceLine().View(), L"'#Reference {00020430-0000-0000-C000-000000000046}#2.0#0#");
}

TEST_F(OleCodeModel, AliasesAndDuplicatesAreLinked) {
    ide::SymbolRecord* plain = Add(L"Font", L"Xl");
    ide::SymbolRecord* space = Add(L"Font", L"Xl.");
    Add(L"StdFont");
    Add(L"StdFont", L"stdfont"); // the same type, name and qualifier: dropped
    entry->LinkAliases();

    int fonts = 0;
    for (const ide::SymbolRecord* record = entry->first; record; record = record->next)
        fonts += record->name.CompareNoCase(L"StdFont") == 0;
    EXPECT_EQ(fonts, 1);
    EXPECT_EQ(space->kind, ide::SymbolKind::Namespace);
    EXPECT_EQ(plain->hidden, 1u);
    EXPECT_EQ(plain->aliasTarget, space);
    EXPECT_EQ(entry->firstVisible, space);

    // A hidden record with an alias target is found as its target, and listed by its own name.
    EXPECT_EQ(entry->FindRecord(nullptr, L"XL", false).record, space);
    EXPECT_EQ(entry->FindRecord(nullptr, L"stdFONT", false).record->name.View(), L"StdFont");
    EXPECT_TRUE(entry->FindRecord(nullptr, L"Missing", false).IsEmpty());
    ide::StringBuilder lines;
    entry->AppendRecordLines(lines, 0, false);
    EXPECT_EQ(lines.View(), L"Xl H\r\nStdFont H\r\n");
}

TEST_F(OleCodeModel, RecordLinesFollowTheMode) {
    Add(L"StdFont");
    Add(L"Font");
    Add(L"OLE_COLOR");
    Add(L"LoadPictureConstants");
    entry->LinkAliases();
    const std::pair<int, std::wstring_view> modes[] = {
        {0, L"StdFont H\r\nFont H\r\nOLE_COLOR G\r\nLoadPictureConstants F\r\n"},
        {1, L"StdFont H\r\nFont H\r\n"},
        {2, L"StdFont H\r\n"},
    };
    for (const auto& [mode, expected] : modes) {
        ide::StringBuilder lines;
        entry->AppendRecordLines(lines, mode, false);
        EXPECT_EQ(lines.View(), expected) << mode;
    }
    ide::StringBuilder name;
    entry->AppendNameLine(name);
    list.first->AppendNameLine(name); // not named: nothing
    EXPECT_EQ(name.View(), L"stdole N\r\n");
}

TEST_F(OleCodeModel, MemberLinesHaveTheirLetters) {
    ide::SymbolRecord* font = Add(L"Font");
    ide::SymbolRecord* picture = Add(L"Picture");
    ide::SymbolRecord* constants = Add(L"LoadPictureConstants");
    ide::StringBuilder fontLines, constantLines, pictureLines, methods;
    font->MemberListText(fontLines, 0);
    constants->MemberListText(constantLines, 0);
    picture->MemberListText(pictureLines, 0);
    picture->MemberListText(methods, -1);
    // Name is the default member (id 0): C; the other properties B.
    EXPECT_NE(fontLines.View().find(L"Name C\r\n"), std::wstring_view::npos) << fontLines.Text();
    EXPECT_NE(fontLines.View().find(L"Size B\r\n"), std::wstring_view::npos) << fontLines.Text();
    EXPECT_EQ(constantLines.View(), L"Default E\r\nMonochrome E\r\nVgaColor E\r\nColor E\r\n");
    EXPECT_NE(pictureLines.View().find(L"Render A\r\n"), std::wstring_view::npos) << pictureLines.Text();
    EXPECT_EQ(methods.View(), L"Render A\r\n");
}

TEST_F(OleCodeModel, MemberTextsGiveNumberHiddenFlagAndDeclaration) {
    ide::SymbolRecord* font = Add(L"Font");
    const wchar_t* cursor = nullptr;
    Bstr text;
    std::uint32_t number = 99;
    bool hidden = true;
    const wchar_t* first = font->MemberPrototype(0, cursor, text, number, hidden);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(number, 0u);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(std::wstring_view(first).starts_with(L"Name As String")) << first;
    EXPECT_EQ(font->MemberPrototype(1000, cursor, text, number, hidden), nullptr);

    ide::CodeItem yielded;
    ide::WideString prototype;
    EXPECT_TRUE(font->ResolveMember(L"Size", yielded, &prototype, true, 0));
    EXPECT_TRUE(prototype.View().starts_with(L"Size As ")) << prototype.Text();
    EXPECT_FALSE(font->ResolveMember(L"NoSuchMember", yielded, &prototype, true, 0));
    EXPECT_TRUE(yielded.IsEmpty());

    // The members of a type of constants must be named and not called.
    ide::SymbolRecord* constants = Add(L"LoadPictureConstants");
    EXPECT_TRUE(constants->ResolveMember(L"Color", yielded, &prototype, true, 0));
    EXPECT_EQ(prototype.View().find(L"[Const]"), std::wstring_view::npos) << prototype.Text();
    EXPECT_FALSE(constants->ResolveMember(L"Color*", yielded, &prototype, true, 0));
    EXPECT_FALSE(constants->ResolveMember(L"", yielded, &prototype, true, 0));
}

TEST(BlockPool, AllocatesFromBlocksOfAThousandBytes) {
    ide::BlockPool pool;
    EXPECT_NE(pool.Allocate(600), nullptr);
    EXPECT_EQ(pool.BlockCount(), 1u);
    EXPECT_NE(pool.Allocate(400), nullptr); // fits: 1,000 in all
    EXPECT_EQ(pool.BlockCount(), 1u);
    EXPECT_NE(pool.Allocate(16), nullptr);
    EXPECT_EQ(pool.BlockCount(), 2u);
    EXPECT_EQ(pool.Allocate(1001), nullptr);
    pool.Free();
    EXPECT_EQ(pool.BlockCount(), 0u);
}

} // namespace
