#include "document_fixture.h"

#include "ide/frame/deferred_update.h"
#include "ide/text/line_classifier.h"

#include <oleauto.h>

#include <algorithm>

using namespace std::literals;
using ide::FindLinesRecord;
using ide::ScrollMode;
using ide::TextDocument;

namespace document_test {
namespace {

class DocumentMarks : public DocumentTest {};

struct Statement {
    int first;
    int last;
    std::wstring text;
    friend bool operator==(const Statement&, const Statement&) = default;
};

void PrintTo(const Statement& s, std::ostream* out) {
    *out << s.first << ".." << s.last << " " << testing::PrintToString(s.text);
}

// Runs a walk and collects what it reports; `stopAfter` statements, then the callback answers 0.
std::vector<Statement> Walk(TextDocument& document, int start, std::uint16_t mask, int* result = nullptr,
                            int stopAfter = 1000) {
    struct Context {
        std::vector<Statement> statements;
        int stopAfter;
    } context{{}, stopAfter};
    FindLinesRecord record;
    record.context = &context;
    record.mask = mask;
    record.callback = [](FindLinesRecord* r) {
        auto& c = *static_cast<Context*>(r->context);
        c.statements.push_back({r->firstLine, r->lastLine, std::wstring(r->text, static_cast<std::size_t>(r->length))});
        return static_cast<int>(c.statements.size()) < c.stopAfter ? 1 : 0;
    };
    const int ran = document.FindLines(record, start);
    if (result) *result = ran;
    return context.statements;
}

TEST_F(DocumentMarks, BreakPointsAreCountedListedAndSent) {
    Sheet& sheet = Load(L"a\r\nb\r\nc\r\nd\r\ne");
    TextDocument& document = *sheet.document;
    document.SetBreakpoint(2, 0);
    document.SetBreakpoint(2, 0);
    EXPECT_FALSE(document.HasBreakpoint(2));
    EXPECT_EQ(document.breakPoints, 0);
    for (int line : {4, 2, 5}) document.SetBreakpoint(line, 1);
    document.SetBreakpoint(5, 1);
    document.SetBreakpoint(9, 1);
    document.SetBreakpoint(1, -1);
    EXPECT_EQ(document.breakPoints, 3);

    SHORT shorts[3] = {};
    EXPECT_EQ(document.ListBreakpoints(shorts, VT_I2, 3), 3);
    EXPECT_EQ(std::vector<SHORT>(shorts, shorts + 3), (std::vector<SHORT>{2, 4, 5}));
    LONG longs[2] = {};
    EXPECT_EQ(document.ListBreakpoints(longs, VT_I4, 2), 2);
    EXPECT_EQ(longs[1], 4);
    VARIANT variants[3];
    for (VARIANT& v : variants) {
        VariantInit(&v);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocString(L"cleared first");
    }
    EXPECT_EQ(document.ListBreakpoints(variants, VT_VARIANT, 3), 3);
    EXPECT_EQ(variants[2].vt, VT_I4);
    EXPECT_EQ(variants[2].lVal, 5);

    // The engine refuses line 4: it loses its mark, and the others go through.
    services.refusedLines = {4};
    EXPECT_EQ(document.SendBreakpoints(), 0);
    EXPECT_EQ(services.toggled, (std::vector<int>{2, 4, 5}));
    EXPECT_FALSE(document.HasBreakpoint(4));
    EXPECT_EQ(document.breakPoints, 2);

    // A deleted line takes its break point with it.
    document.SetCaret(2, -2, ScrollMode::None);
    document.ReplaceSelection(nullptr, true, false, ScrollMode::None);
    EXPECT_EQ(document.breakPoints, 1);
    EXPECT_TRUE(document.HasBreakpoint(4));
    EXPECT_EQ(document.ListBreakpoints(longs, VT_I4, 2), 1);
    EXPECT_EQ(longs[0], 4);
    document.ClearBreakpoints();
    EXPECT_FALSE(document.HasBreakpoint(4));
    EXPECT_EQ(document.breakPoints, 0);
}

TEST_F(DocumentMarks, HighlightsCoverWholeStatements) {
    TextDocument& document = *Load(L"a = 1\r\nb = f(1, _\r\n  2, _\r\n  3)\r\nc = 3").document;
    EXPECT_EQ(document.StatementRange(3), std::make_pair(2, 4));
    EXPECT_EQ(document.StatementRange(1), std::make_pair(1, 1));

    document.MarkStatement(4);
    EXPECT_EQ(std::make_pair(document.statementFirst, document.statementLast), std::make_pair(2, 4));
    EXPECT_EQ(document.caretLine, 2);
    EXPECT_EQ(document.caretColumn, 0);
    document.MarkStatement(9);
    EXPECT_EQ(document.statementFirst, 0);

    document.MarkErrorStatement(3);
    EXPECT_EQ(std::make_pair(document.errorFirst, document.errorLast), std::make_pair(2, 4));
    // An edit elsewhere keeps it; an edit inside the statement clears it.
    document.MoveCaret(5, 0, false, false, ScrollMode::None);
    Type(document, L"x");
    EXPECT_EQ(document.errorFirst, 2);
    document.MoveCaret(3, 0, false, false, ScrollMode::None);
    Type(document, L"x");
    EXPECT_EQ(document.errorFirst, 0);
}

TEST_F(DocumentMarks, WalksReportWholeStatements) {
    TextDocument& document =
        *Load(L"Dim a\r\nSub S(x, _\r\n  y)\r\n  b = 1\r\nEnd Sub\r\nFunction F()\r\nEnd Function").document;
    // Backward from the caret inside a continued statement: that statement once, with all its lines.
    document.MoveCaret(2, 3, false, false, ScrollMode::None);
    int result = -1;
    EXPECT_EQ(Walk(document, 1, 0, &result), (std::vector<Statement>{{2, 3, L"Sub S(x, _\r\n  y)"}, {1, 1, L"Dim a"}}));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Walk(document, 5, 0, &result).empty()) << "the caret's statement ends before line 5";

    // Forward over procedure ends only: lines that do not begin with End stay unclassified.
    TextDocument& fresh = *Load(document.GetText().View()).document;
    EXPECT_EQ(Walk(fresh, 0, 0x480, &result), (std::vector<Statement>{{5, 5, L"End Sub"}, {7, 7, L"End Function"}}));
    EXPECT_EQ(fresh.Line(4)->kind, ide::kUnclassified);
    EXPECT_EQ(fresh.Line(5)->kind, 0x0492);

    // Forward over the first lines only, and a callback that stops at once.
    EXPECT_EQ(Walk(document, -2, 0).size(), 2u);
    EXPECT_EQ(Walk(document, 0, 0, &result, 1).size(), 1u);
    EXPECT_EQ(result, 0);

    // A statement with an edited line is joined into a copy.
    document.Line(3)->SetText(L"  z)");
    EXPECT_EQ(Walk(document, 0, 0x880)[0], (Statement{2, 3, L"Sub S(x, _\r\n  z)"}));
}

TEST_F(DocumentMarks, TheDeclarationsEndBeforeTheFirstProcedure) {
    struct Case {
        std::wstring_view text;
        int end;
    };
    const Case cases[] = {
        {L"Sub Main\r\nEnd Sub", 0},
        {L"Dim a\r\n' about Main\r\n\r\nRem more\r\nSub Main\r\nEnd Sub", 1},
        {L"Option Explicit\r\n'#Uses \"x.bas\"\r\nSub Main\r\nEnd Sub", 2},
        {L"Dim a\r\n'#Uses \"x.bas\"\r\n' note\r\nSub Main\r\nEnd Sub", 2},
        {L"Dim a\r\nDim b", 2},
        {L"' only a comment", 0},
    };
    for (const Case& c : cases) {
        Sheet& sheet = Load(c.text);
        EXPECT_EQ(sheet.document->DeclarationsEnd(), c.end) << testing::PrintToString(std::wstring(c.text));
        EXPECT_EQ(sheet.declarationsEnd, c.end);
    }
    // An edit at or before the first procedure forgets it.
    Sheet& sheet = Load(L"Dim a\r\n\r\nSub Main\r\nEnd Sub");
    TextDocument& document = *sheet.document;
    EXPECT_EQ(document.DeclarationsEnd(), 1);
    document.MoveCaret(2, 0, false, false, ScrollMode::None);
    document.ReplaceSelection(L"Dim b\r\n"sv, true, false, ScrollMode::None);
    EXPECT_EQ(sheet.declarationsEnd, 0);
    EXPECT_EQ(document.DeclarationsEnd(), 2);
}

TEST_F(DocumentMarks, ReferenceLinesMoveIntoTheBlockOnce) {
    Sheet& sheet = Load(L"'#Reference {A}\r\nDim a\r\n'#Reference {A}\r\n'#Reference {B}\r\nSub Main\r\nEnd Sub");
    TextDocument& document = *sheet.document;
    document.MoveCaret(2, 0, false, false, ScrollMode::None);
    Type(document, L"x");
    ASSERT_TRUE(ide::SheetCanUndo(sheet, true));
    const ide::WideString block = document.TakeReferenceLines(L"'#Reference {B}\r\n'#Language \"OVB-COM\"\r\n");
    EXPECT_EQ(block.View(), L"'#Language \"OVB-COM\"\r\n'#Reference {A}\r\n'#Reference {B}\r\n"sv);
    EXPECT_EQ(Text(document), L"xDim a\r\nSub Main\r\nEnd Sub\r\n");
    // The undo records counted the lines that went.
    EXPECT_FALSE(ide::SheetCanUndo(sheet, true));
}

TEST_F(DocumentMarks, HelpIdsComeFromTheProceduresAttributeLine) {
    struct Case {
        std::wstring_view attribute;
        bool found;
        long id;
    };
    const Case cases[] = {
        {L"Attribute Main.VB_HelpId = &H1F", true, 31},       {L"Attribute Main.vb_helpid=&h1f  ", true, 31},
        {L"Attribute Main.VB_HelpId = &H1FZ", false, 0},      {L"Attribute Main.VB_HelpId = 1234", true, 1234},
        {L"Attribute Main.VB_Description = \"x\"", false, 0},
    };
    for (const Case& c : cases) {
        const std::wstring text = L"Sub Main()\r\n" + std::wstring(c.attribute) + L"\r\nEnd Sub\r\n";
        long id = 0;
        EXPECT_EQ(Load(text).document->FindHelpId(1, id), c.found) << testing::PrintToString(text);
        EXPECT_EQ(id, c.id);
    }
    // The search ends with the procedure.
    long id = 0;
    EXPECT_FALSE(Load(L"Sub A()\r\nEnd Sub\r\nAttribute B.VB_HelpId = 5\r\nx").document->FindHelpId(1, id));
}

TEST_F(DocumentMarks, LineKindsReachTheFrameOnceAnEditIsOver) {
    Sheet& sheet = Load(L"Sub Main\r\nEnd Sub");
    services.current = &sheet;
    TextDocument& document = *sheet.document;
    document.MoveCaret(1, 0, false, false, ScrollMode::None);
    services.marks.clear();
    document.ReplaceSelection(L"'#Reference {X}\r\nDim a As Long\r\n"sv, true, false, ScrollMode::None);
    // Both kinds were collected during the edit and handed over together.
    ASSERT_EQ(services.marks.size(), 1u);
    const std::uint32_t bits = services.marks[0];
    EXPECT_TRUE(bits & ide::deferred::ReferenceLines);
    EXPECT_TRUE(bits & ide::deferred::SymbolPass);
    EXPECT_TRUE(bits & ide::deferred::ProcedureNames);

    // On the line being typed, the kind waits until the line is left.
    document.MoveCaret(3, 0, false, false, ScrollMode::None);
    services.marks.clear();
    Type(document, L"Dim b As Long");
    const auto marked = [&] {
        return std::any_of(services.marks.begin(), services.marks.end(),
                           [](std::uint32_t b) { return (b & ide::deferred::ProcedureNames) != 0; });
    };
    EXPECT_EQ(document.editLine, 3);
    EXPECT_EQ(document.editLineKind, 0xC000);
    EXPECT_FALSE(marked());
    document.MoveCaret(1, 0, false, false, ScrollMode::None);
    EXPECT_EQ(document.editLine, 0);
    EXPECT_TRUE(marked());
}

} // namespace
} // namespace document_test
