// The frame's .NET services: import aliases, the imports of a sheet, generic names and the name lists of an
// engine without a .NET runtime.
#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_item.h"
#include "ide/insight/frame_insight.h"
#include "ide/insight/frame_lookups.h"
#include "unit/ide/controls/ide_attached.h"

#include "ovb/code_unit.h"
#include "ovb/ide.h"

#include <gtest/gtest.h>

namespace {

// An alias stands for a whole name or for the part before the first dot, and case does not matter:
// "io.File" has the head "io", which becomes "System.IO", and ".File" is kept. Anything else comes
// back unchanged.
TEST(FrameServicesTextTest, AliasesMapWholeNamesAndDottedHeads) {
    const wchar_t* aliases = L"IO=System.IO\r\nCol=System.Collections.Generic\r\n";
    const struct {
        const wchar_t* name;
        const wchar_t* mapped;
    } cases[] = {
        {L"IO", L"System.IO"},      {L"io.File", L"System.IO.File"}, {L"Col.List", L"System.Collections.Generic.List"},
        {L"IOX", L"IOX"}, // a longer name is no alias
        {L"IOX.File", L"IOX.File"}, {L"System.IO", L"System.IO"},    {L"", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(ide::MapAlias(aliases, c.name).View(), c.mapped) << c.name;
    EXPECT_EQ(ide::MapAlias(L"", L"IO").View(), L"IO");
}

// The split works in place: text keeps what follows the dot and head receives what precedes it. A
// dot at the very end does not split, so "a." stays whole, while a leading dot is dropped and
// leaves the head empty.
TEST(FrameServicesTextTest, QualifiedNamesSplitAtTheFirstInnerDot) {
    const struct {
        const wchar_t* text;
        const wchar_t* head;
        const wchar_t* rest;
    } cases[] = {
        {L"a.b.c", L"a", L"b.c"},
        {L"a.", L"", L"a."},
        {L"abc", L"", L"abc"},
        {L".b", L"", L"b"},
    };
    for (const auto& c : cases) {
        // The head starts as "x", so the cases that expect an empty head prove that the call
        // clears it.
        ide::WideString text(c.text), head(L"x");
        ide::SplitQualifiedName(text, head);
        EXPECT_EQ(head.View(), c.head) << c.text;
        EXPECT_EQ(text.View(), c.rest) << c.text;
    }
}

class FrameServicesTest : public testing::Test {
protected:
    FrameServicesTest() {
        EnsureIdeAttached();
        window_ = QE_CreateOverlappedWindow(0, 0, 600, 400);
        frame_ = ide::EditorFrame::Of(window_);
    }
    ~FrameServicesTest() override {
        if (window_) DestroyWindow(window_);
    }
    // Replaces the text of the frame's current sheet and marks the sheet as .NET. It dereferences
    // the current sheet at once, so a test must first assert that there is one.
    ide::Sheet& NetSheet(std::wstring_view text) {
        ide::Sheet& sheet = *frame_->sheets.current;
        ide::SetSheetText(sheet, false, L"Module1", text);
        sheet.language = OVB_LANGUAGE_NET;
        return sheet;
    }
    HWND window_ = nullptr;
    ide::EditorFrame* frame_ = nullptr;
};

// Collecting stops at the first procedure, so "Late.Name" after End Sub is in neither list. The
// alias line loses its blanks and its trailing comment and becomes "IO=System.IO"; plain imports
// keep their order.
TEST_F(FrameServicesTest, ImportsOfTheDeclarationsSectionAreKeptAsAliasAndPlainLines) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->sheets.current, nullptr);
    NetSheet(L"Imports System.Text\r\n"
             L"Imports IO = System.IO ' files\r\n"
             L"Imports System.Collections.Generic\r\n"
             L"Sub Main()\r\n"
             L"End Sub\r\n"
             L"Imports Late.Name\r\n");
    ide::CollectImports(*frame_);
    EXPECT_EQ(frame_->insight.aliasImports.View(), L"IO=System.IO\r\n");
    EXPECT_EQ(frame_->insight.plainImports.View(), L"System.Text\r\nSystem.Collections.Generic\r\n");
}

TEST_F(FrameServicesTest, WithoutADotNetRuntimeTheNameListsAreEmpty) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->link.unit, nullptr);
    ASSERT_NE(frame_->sheets.current, nullptr);
    // With a runtime the name lists would have content, so the expectations below hold only
    // without one.
    if (CU_Special(frame_->link.unit, OVB_SPECIAL_GET_NET_AVAILABLE, 0) != 0) GTEST_SKIP() << "a runtime is present";
    ide::Sheet& sheet = NetSheet(L"Imports IO = System.IO\r\nSub Main()\r\nEnd Sub\r\n");
    ide::CollectImports(*frame_);
    // Of these kinds only 2 and 0x2002 have the low byte 2. With the empty prefix they give the
    // alias line "IO I", and the remaining combinations give nothing.
    for (long kind : {0L, 2L, 5L, 128L, 129L, 4101L, 0x2001L, 0x2002L}) {
        for (const wchar_t* prefix : {L"", L"System", L"IO.File"}) {
            ide::StringBuilder builder;
            ide::GetMacroNetNames(*frame_, builder, kind, prefix, false, &sheet);
            const ide::WideString names = builder.Detach();
            // Only the sheet's own aliases answer, for a namespace list (low byte 2) without a prefix.
            EXPECT_EQ(names.View(), (kind & 0xFF) == 2 && !*prefix ? L"IO I\r\n" : L"") << kind << L" " << prefix;
        }
    }
    // A name the engine cannot resolve stays unresolved.
    ide::CodeItem item(frame_);
    ide::ResolveSymbol(*frame_, item, &sheet, L"System.Text.StringBuilder", nullptr);
    EXPECT_TRUE(item.IsEmpty());
}

// The engine's form is the name, a backtick, the number of arguments, and each argument in
// brackets inside an outer pair.
TEST_F(FrameServicesTest, GenericNamesTakeTheEnginesFormWithTheirArgumentsBracketed) {
    ASSERT_NE(frame_, nullptr);
    ASSERT_NE(frame_->sheets.current, nullptr);
    ide::Sheet& sheet = NetSheet(L"Sub Main()\r\nEnd Sub\r\n");
    // Without a runtime no argument resolves, so each stands as written.
    if (frame_->link.unit && CU_Special(frame_->link.unit, OVB_SPECIAL_GET_NET_AVAILABLE, 0) != 0)
        GTEST_SKIP() << "a runtime resolves the arguments";
    // Only commas outside inner parentheses separate arguments: "Map(Of List(Of A), B)" has two,
    // and the inner "List(Of A)" stays as written. A name whose parentheses do not balance, or
    // that has no arguments, comes back unchanged.
    const struct {
        const wchar_t* name;
        const wchar_t* engine;
    } cases[] = {
        {L"Dictionary(Of Key, Value)", L"Dictionary`2[[Key],[Value]]"},
        {L"List(Of Integer)", L"List`1[[Integer]]"},
        {L"Map(Of List(Of A), B)", L"Map`2[[List(Of A)],[B]]"},
        {L"List(Of A))", L"List(Of A))"},
        {L"List(Of (A)", L"List(Of (A)"},
        {L"List", L"List"},
    };
    for (const auto& c : cases) EXPECT_EQ(ide::GenericTypeName(*frame_, c.name, &sheet), c.engine) << c.name;
}

} // namespace
