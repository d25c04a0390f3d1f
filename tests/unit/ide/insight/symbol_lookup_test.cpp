// What a name and a dotted path of the current sheet stand for, the host's say on an object's type, and the frame's
// library lists, which stay as they are while nothing changed.
#include "unit/ide/insight/sheet_model_fixture.h"

#include "ide/frame/host_sink.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"

namespace insight_test {
namespace {

std::wstring Text(const ide::WideString& text) { return std::wstring(text.View()); }

constexpr wchar_t kModule[] = L"Type Point\r\n"
                              L"\tX As Long\r\n"
                              L"End Type\r\n"
                              L"Enum Colour\r\n"
                              L"\tRed\r\n"
                              L"End Enum\r\n"
                              L"Public Origin As Point\r\n"
                              L"Sub Main\r\n"
                              L"\tDim p As Point\r\n"
                              L"\t\r\n"
                              L"End Sub\r\n";

class SymbolLookupTest : public SheetModelTest {
protected:
    void SetUp() override {
        SheetModelTest::SetUp();
        Load(kModule);
        sheet->document->MoveCaret(10, 1, false, false, ide::ScrollMode::None);
        ide::RebuildSheetNameSet(*frame, *sheet, false);
    }
    struct Path {
        bool resolved;
        std::wstring out, declaration, yielded;
    };
    Path Resolve(const wchar_t* expression) {
        ide::CodeItem out(frame), yielded(frame);
        ide::WideString declaration;
        const bool resolved = ide::ResolveMemberPath(*frame, out, declaration, yielded, expression);
        return {resolved, Text(out.Name()), Text(declaration), Text(yielded.Name())};
    }
};

TEST_F(SymbolLookupTest, DottedPathsResolvePartByPart) {
    const struct {
        const wchar_t* expression;
        bool resolved;
        const wchar_t* out;         // what the last part belongs to, or the item the path names
        const wchar_t* declaration; // of the last part
        const wchar_t* yielded;     // its type
    } cases[] = {
        {L"p", true, L" ", L"p As Point", L"Point"}, // a local variable of the module
        {L"p.X", true, L"Point", L"X As Long", L""}, // a member of its type
        {L"Origin.X", true, L"Point", L"X As Long", L""},
        {L"Colour", true, L"Colour", L"", L""},    // a type named alone
        {L"p.Nothing", false, L"Point", L"", L""}, // no such member
        {L"Colour.Red", false, L"", L"", L""},     // only the .NET dialect goes on after a type
        {L"", false, L"", L"", L""},
        {L".X", false, L"", L"", L""}, // no With holds the caret
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const Path path = Resolve(c.expression);
        EXPECT_EQ(path.resolved, c.resolved);
        if (!c.resolved) continue;
        EXPECT_EQ(path.out, c.out);
        EXPECT_EQ(path.declaration, c.declaration);
        EXPECT_EQ(path.yielded, c.yielded);
    }
}

TEST_F(SymbolLookupTest, AnotherSheetIsAskedForItsMembersOnlyNotForTheLocalsAtItsCaret) {
    ide::Sheet& other = NewSheet(L"C:\\other.bas");
    Load(other, L"Public Count As Long\r\nSub Work\r\n\tDim hidden As Long\r\n\t\r\nEnd Sub\r\n");
    other.document->MoveCaret(4, 1, false, false, ide::ScrollMode::None);
    // Asked in the other sheet's own context: the sheet is the one that owns the context's record.
    ide::CodeItem context(frame);
    context.SetRecord(ModuleRecord(other));
    ide::CodeItem out(frame), yielded(frame);
    ide::WideString declaration;
    ide::LookupSymbolItem(*frame, out, &context, L"hidden", declaration, yielded, nullptr);
    EXPECT_TRUE(declaration.IsEmpty());
    ide::LookupSymbolItem(*frame, out, &context, L"Count", declaration, yielded, nullptr);
    EXPECT_EQ(Text(declaration), L"Count As Long");
    EXPECT_EQ(out.record, ModuleRecord(other));
    // From the current sheet, which does not use it, the other sheet's members are not seen.
    ide::LookupSymbolItem(*frame, out, nullptr, L"Count", declaration, yielded, &other);
    EXPECT_TRUE(declaration.IsEmpty());
}

std::vector<std::wstring> hostCalls;
void CALLBACK RecordMemberType(HWND, const wchar_t*, const wchar_t* declaration, wchar_t* type, int) {
    hostCalls.emplace_back(declaration);
    type[0] = L'\0';
}

TEST_F(SymbolLookupTest, TheHostIsAskedOnlyAboutAnObjectOrAResolvedType) {
    hostCalls.clear();
    frame->host.callbacks[static_cast<std::size_t>(ide::HostPurpose::MemberType) - 1] =
        reinterpret_cast<void*>(&RecordMemberType);
    ide::CodeItem item(frame), none(frame), point(frame);
    item.SetRecord(ModuleRecord(*sheet));
    ide::ResolveSymbol(*frame, point, sheet, L"Point", nullptr);
    ASSERT_NE(point.record, nullptr);
    const struct {
        const wchar_t* declaration;
        const ide::CodeItem* yielded;
        bool asked;
    } cases[] = {
        {L"Child", &none, false},            // no blank: no type to map
        {L"Count As Long", &none, false},    // a type that is no object and did not resolve
        {L"Child() As Object", &none, true}, // an object
        {L"Where As Point", &point, true},   // a resolved type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declaration);
        hostCalls.clear();
        ide::WideString declaration(c.declaration);
        ide::CodeItem yielded = *c.yielded;
        ide::MapObjectTypeThroughHost(*frame, item, declaration, yielded);
        EXPECT_EQ(hostCalls.size(), c.asked ? 1u : 0u);
        // An empty answer changes nothing.
        EXPECT_EQ(Text(declaration), c.declaration);
    }
    hostCalls.clear();
    ide::WideString declaration(L"Child() As Object");
    ide::CodeItem yielded(frame);
    ide::MapObjectTypeThroughHost(*frame, none, declaration, yielded);
    EXPECT_TRUE(hostCalls.empty()) << "nothing is asked for an empty item";
    frame->host.callbacks[static_cast<std::size_t>(ide::HostPurpose::MemberType) - 1] = nullptr;
}

TEST_F(SymbolLookupTest, TheFrameListsAreBuiltOnceAndAgainAfterTheyWereEmptied) {
    ide::RefreshCodeInsight(*frame);
    for (ide::LibraryList* list : frame->insight.libraries) {
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->HasEntries());
    }
    ide::LibraryList& globals = *frame->insight.libraries[0];
    const ide::LibraryEntry* first = globals.first;
    ide::RefreshCodeInsight(*frame);
    EXPECT_EQ(globals.first, first) << "nothing changed, nothing rebuilt";
    ide::ClearFrameLibraries(*frame, false);
    EXPECT_FALSE(globals.HasEntries());
    ide::RefreshCodeInsight(*frame);
    EXPECT_TRUE(globals.HasEntries());
    // A sheet of a project has that project's globals.
    sheet->name = ide::WideString(L"proj>m");
    ide::RefreshCodeInsight(*frame);
    EXPECT_EQ(Text(globals.name), L"proj>");
}

} // namespace
} // namespace insight_test
