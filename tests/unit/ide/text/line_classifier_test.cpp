/*
 * Checks how single source lines are classified, along with the helpers around that: the line
 * start tests, the closing texts of blocks and the parsing of procedure headers. Most tests pass a
 * table of lines to ExpectKinds, which compares the complete code that LineClassifier returns. One
 * test feeds the closing texts back into the classifier, so the two have to stay in step. The
 * fixture builds the shared identifier table before its first test runs.
 */
#include "ide/text/ident_chars.h"
#include "ide/text/line_classifier.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::literals;
using ide::LineKind;

namespace {

class IdeTextLineClassifier : public testing::Test {
protected:
    static void SetUpTestSuite() { ide::BuildIdentCharTable(); }
};

// text may be null, which is a tested input. kind is the complete expected code, so a row fails on
// a wrong flag as well as on a wrong statement.
struct Line {
    const wchar_t* text;
    LineKind kind;
};

void ExpectKinds(std::initializer_list<Line> lines) {
    for (const Line& line : lines) {
        // The message repeats the result in hex so that it can be held against the codes in the
        // tables, and puts a printable text in place of null.
        EXPECT_EQ(ide::LineClassifier(line.text), line.kind)
            << (line.text ? line.text : L"(null)") << " gives 0x" << std::hex << ide::LineClassifier(line.text);
    }
}

// Directives ignore case and accept a blank after '#, but a blank between ' and # leaves an
// ordinary comment with code 0. The keyword must be a whole word: '#Reference gives 67,
// '#References gives 0.
TEST_F(IdeTextLineClassifier, LinesOfNoInterestAndDirectives) {
    ExpectKinds({
        {nullptr, 0},
        {L"", 0},
        {L" \t ", 0},
        {L"' comment", 0},
        {L"Rem comment", 0},
        {L"x = 1", 0},
        {L"'#Language \"OVB-COM\"", 68},
        {L"'# Uses \"lib.bas\"", 68},
        {L"'#helpfile \"x.chm\"", 68},
        {L"'#Reference {00020430-0000-0000-C000-000000000046}#2.0#0#stdole2.tlb#OLE Automation", 67},
        {L"'#References", 0},
        {L"' #Uses \"x\"", 0},
        {L"'#Other", 0},
        {L"Imports System.Text", 69},
        {L"Attribute VB_Name = \"Module1\"", 70},
    });
}

// An opening line and its closing line share the low byte: If gives 0x0802 and End If 0x0402, and
// Wend gives the same 0x0407 as End While. Lines that continue a block, such as Case and Else,
// carry 0x1000 instead. For, Catch and Using add 0xC000, the code of a plain Dim line.
TEST_F(IdeTextLineClassifier, BlocksOpenContinueAndClose) {
    ExpectKinds({
        {L"end if", 0x0402},
        {L"END IF", 0x0402},
        {L"End   If", 0x0402},
        {L"EndIf", 0},
        {L"End", 0},
        {L"Do While x", 0x0801},
        {L"Loop Until y", 0x0401},
        {L"For i = 1 To 3", 0xC803},
        {L"Next i", 0x0403},
        {L"Select Case x", 0x0804},
        {L"Case 1, 2", 0x1016},
        {L"Case Else", 0x1016},
        {L"End Select", 0x0404},
        {L"Try", 0x0805},
        {L"Catch ex As Exception", 0xD019},
        {L"Finally", 0x101A},
        {L"End Try", 0x0405},
        {L"Using r As New R", 0xC806},
        {L"End Using", 0x0406},
        {L"While x", 0x0807},
        {L"Wend", 0x0407},
        {L"End While", 0x0407},
        {L"With obj", 0x0808},
        {L"End With", 0x0408},
        {L"Else", 0x1017},
        {L"ElseIf x Then", 0x1018},
        {L"\tFor Each c In s", 0xC803},
    });
}

// An If that is complete on its line gets 0, since no End If belongs to it. A comment after Then
// is no statement, and an If without Then still opens a block. A Then inside a string or a
// bracketed name is passed over: in If [Then x] Then y the second one decides, y follows it, and
// the result is 0.
TEST_F(IdeTextLineClassifier, ASingleLineIfHasAStatementAfterThen) {
    ExpectKinds({
        {L"If x Then", 0x0802},
        {L"If x Then ' note", 0x0802},
        {L"If x Then y = 1", 0},
        {L"If x > 0", 0x0802},
        {L"if X THEN", 0x0802},
        {L"If x = \"Then y\" Then", 0x0802},
        {L"If [Then x] Then y", 0},
        {L"If (a)Then b", 0},
        // A Then that ends a longer name is no Then.
        {L"If bStrengthen Then", 0x0802},
        {L"If bStrengthen Then x = 1", 0},
        {L"If xThen Then", 0x0802},
        // The scan ends with the line, though the text given runs on.
        {L"If a\r\nIf b Then c = 1\r\n", 0x0802},
        {L"If a = \"x\r\nThen b", 0x0802},
    });
}

// Visibility shows as 0x2000: Private Sub Foo() gives 0xC892, the bare, Public and Friend forms
// 0xE892. Without a modifier Declare and Delegate count as public too, but Event does not. These
// three have no body and carry both the 0x0800 of an opening line and the 0x0400 of a closing one.
// Get is an accessor when alone or before a comment, Set when a parenthesis follows, which keeps
// Set x = y out.
TEST_F(IdeTextLineClassifier, ProceduresAndDeclarations) {
    ExpectKinds({
        {L"Sub Foo()", 0xE892},
        {L"Friend Sub Foo()", 0xE892},
        {L"Public Sub Foo()", 0xE892},
        {L"Private Sub Foo()", 0xC892},
        {L"End Sub", 0x0492},
        {L"Function F() As Long", 0xE88F},
        {L"Private Function F()", 0xC88F},
        {L"End Function", 0x048F},
        {L"Property Get P() As Long", 0xE890},
        {L"Private Property Let P(v)", 0xC890},
        {L"Public Default Property Item(i)", 0xE890},
        {L"End Property", 0x0490},
        {L"ReadOnly Property P() As Integer", 0xE891},
        {L"Private ReadOnly \t Property P", 0xC891},
        {L"WriteOnly Property P", 0xE893},
        {L"Private WriteOnly Property P", 0xC893},
        {L"ReadOnly x", 0},
        {L"Get", 0x0814},
        {L"Get ' the value", 0x0814},
        {L"Get x", 0},
        {L"End Get", 0x0414},
        {L"Set(ByVal value As Integer)", 0x0815},
        {L"Set (v)", 0x0815},
        {L"Set x = y", 0},
        {L"End Set", 0x0415},
        {L"Declare Function F Lib \"k\" () As Long", 0x2CC0},
        {L"Private Declare Sub S Lib \"k\" ()", 0x0CC0},
        {L"Public Declare Sub S Lib \"k\" ()", 0x2CC0},
        {L"Delegate Sub D()", 0x2D41},
        {L"Private Delegate Function D() As Long", 0x0D41},
        {L"Event Changed()", 0x0CC2},
        {L"Public Event Changed(x As Long)", 0x2CC2},
        {L"Friend Event Changed()", 0x2CC2},
        // Static declares a variable whatever follows, and only one word in front of a statement counts.
        {L"Static Sub S()", 0xC000},
        {L"Private Static Sub S()", 0},
    });
}

// Types without a modifier are not public, so Public or Friend turns 0x0A0C into 0x2A0C. An
// attribute list in angle brackets is stepped over first. A > inside a string or square brackets
// does not close it, and a list left open on its line gives 0.
TEST_F(IdeTextLineClassifier, TypesAndContainers) {
    ExpectKinds({
        {L"Class C", 0x0A0C},
        {L"Public Class C", 0x2A0C},
        {L"Private Class C", 0x0A0C},
        {L"End Class", 0x060C},
        {L"Interface I", 0x0A0D},
        {L"Friend Interface I", 0x2A0D},
        {L"End Interface", 0x060D},
        {L"Module M", 0x0A0E},
        {L"End Module", 0x060E},
        {L"Enum E", 0x0909},
        {L"Public Enum E", 0x2909},
        {L"End Enum", 0x0509},
        {L"Structure S", 0x090A},
        {L"End Structure", 0x050A},
        {L"Type T", 0x090B},
        {L"Public Type T", 0x290B},
        {L"End Type", 0x050B},
        {L"<Serializable()> Public Class C", 0x2A0C},
        {L"  <A(\">\"), B> Sub S()", 0xE892},
        {L"<Unclosed Sub S()", 0},
        {L"<Unclosed\r\n<A> Sub S()", 0},
        {L"<A([x>y])> Sub S()", 0xE892},
    });
}

// 0x8000 alone means that As was found as a word with something after it. The test reads plain
// text, so even a string that holds As matches. After a mere modifier As decides the code: Public
// x gives 0xA000, but Public x As Integer gives 0x8000 without the public flag. Dim and Const
// lines keep their own code.
TEST_F(IdeTextLineClassifier, VariablesAndTypedNames) {
    ExpectKinds({
        {L"Dim x As String", 0xC000},
        {L"Global g", 0xC000},
        {L"ReDim a(3)", 0xC000},
        {L"Const A = 1", 0xC000},
        {L"Private Const A = 1", 0xC000},
        {L"Public Const A = 1", 0xE000},
        {L"Friend Const A = 1", 0xE000},
        {L"End Const", 0},
        {L"x As String", 0x8000},
        {L"x\tas\tString", 0x8000},
        {L"Public x", 0xA000},
        {L"Public x As Integer", 0x8000},
        {L"Private x As Integer", 0x8000},
        {L"Private x", 0},
        {L"Public Case", 0xA000},
        {L"Public Imports", 0xA000},
        {L"Public ReadOnly x As Integer", 0x8000},
        {L"x As", 0},
        {L"Xs As y", 0x8000},
        {L"x = \"a As b\"", 0x8000},
        // The As test, like every test but the Then scan, reads no further than the line.
        {L"End Sub\r\nDim x As Long", 0x0492},
        {L"Public\r\nx As y", 0xA000},
    });
}

TEST_F(IdeTextLineClassifier, LineStartsAreRecognised) {
    const std::pair<const wchar_t*, bool> ends[] = {{L"End Sub", true}, {L"  end", true},  {L"\tEND(", true},
                                                    {L"EndIf", false},  {L"x End", false}, {nullptr, false}};
    // Blanks may stand before End, but a delimiter or the end of the text must follow it, which
    // EndIf lacks.
    for (const auto& [text, expected] : ends) EXPECT_EQ(ide::StartsWithEnd(text), expected) << text;

    // A text that begins with a line break is blank whatever the next line holds. Rem must be a
    // whole word, so Remark is code.
    const std::pair<const wchar_t*, bool> blanks[] = {
        {nullptr, true}, {L"", true},      {L" \t", true}, {L"  ' x", true},   {L"\tRem x", true},
        {L"rem", true},  {L"\r\nx", true}, {L"\nx", true}, {L"Remark", false}, {L"x ' y", false}};
    for (const auto& [text, expected] : blanks) EXPECT_EQ(ide::IsBlankOrCommentLine(text), expected) << text;

    EXPECT_TRUE(ide::StartsWithRem(L"REM note"));
    EXPECT_TRUE(ide::StartsWithRem(L"Rem"));
    EXPECT_FALSE(ide::StartsWithRem(L" Rem note")) << "Only at the very start.";
    EXPECT_FALSE(ide::StartsWithRem(L"Remove"));
    EXPECT_FALSE(ide::StartsWithRem(nullptr));
}

TEST_F(IdeTextLineClassifier, EveryBlockKindHasItsClosingText) {
    using ide::LineStatement;
    EXPECT_EQ(ide::BlockEndText(LineStatement::Do), L"Loop"sv);
    EXPECT_EQ(ide::BlockEndText(LineStatement::If), L"End If"sv);
    EXPECT_EQ(ide::BlockEndText(LineStatement::With), L"End With"sv);
    EXPECT_EQ(ide::BlockEndText(LineStatement::Enum), L"End Enum\r\n"sv);
    EXPECT_EQ(ide::BlockEndText(LineStatement::ReadOnlyProperty), L"End Property\r\n"sv);
    EXPECT_EQ(ide::BlockEndText(LineStatement::Sub), L"End Sub\r\n"sv);
    EXPECT_EQ(ide::BlockEndText(LineStatement::Get), L"End Get"sv);
    EXPECT_EQ(ide::BlockEndText(LineStatement::SetAccessor), L"End Set"sv);
    EXPECT_TRUE(ide::BlockEndText(LineStatement::Case).empty());
    EXPECT_TRUE(ide::BlockEndText(LineStatement::None).empty());

    // The closing line of each block kind classifies as that kind's end.
    for (std::size_t kind = 1; kind <= ide::kBlockKindCount; ++kind) {
        // The table starts at kind 1, hence kind - 1. The copy into a wstring provides the
        // terminated text that LineClassifier reads.
        const std::wstring closing(ide::BlockEndTable[kind - 1]);
        const LineKind closed = ide::LineClassifier(closing.c_str());
        EXPECT_NE(closed & ide::line_kind::kEndsBlock, 0) << closing;
        const bool declaration = closing.ends_with(L"\r\n");
        // Kinds 9 to 19 are declarations, whose closing text brings its own line break. The
        // classifier stops at the end of the line, so that break does not change the result above.
        EXPECT_EQ(declaration, kind >= 9 && kind <= 19) << closing;
    }
    EXPECT_EQ(ide::StatementOf(0xE892), LineStatement::Sub);
    EXPECT_EQ(ide::StatementOf(0x0402), LineStatement::If);
}

TEST_F(IdeTextLineClassifier, ProcedureHeadersGiveNameKindAndFlags) {
    using ide::ProcedureKind;
    struct Case {
        const wchar_t* header;
        // Decides how a bare Property is read. With true it is a header of its own kind; with
        // false it needs Get, Let or Set, so Property Value() gives no name.
        bool netMode;
        std::wstring_view name;
        ProcedureKind kind;
        bool isPublic;
        bool isDeclare;
    };
    // Matches no kind in the header rows, so a kind left unwritten can be told from one that was
    // set.
    constexpr auto kUntouched = static_cast<ProcedureKind>(-1);
    const Case cases[] = {
        {L"Private Declare Function Beep Lib \"k\" ()", false, L"Beep [Declare]", ProcedureKind::Function, false, true},
        {L"Declare Sub Sleep Lib \"k\" (ms As Long)", false, L"Sleep [Declare]", ProcedureKind::Sub, true, true},
        {L"Property Let Value(v)", false, L"Value [PropertyLet]", ProcedureKind::PropertyLet, true, false},
        {L"Friend Property Get Value()", false, L"Value [PropertyGet]", ProcedureKind::PropertyGet, true, false},
        {L"Property Set Value(v)", false, L"Value [PropertySet]", ProcedureKind::PropertySet, true, false},
        {L"Public Property Value() As Integer", true, L"Value", ProcedureKind::Property, true, false},
        {L"Public Default Property Item(i)", true, L"Item", ProcedureKind::Property, true, false},
        {L"ReadOnly Property Count", true, L"Count", ProcedureKind::ReadOnlyProperty, true, false},
        {L"Private WriteOnly Property Sink", true, L"Sink", ProcedureKind::WriteOnlyProperty, false, false},
        {L"<Obsolete()> Public Sub Main()", false, L"Main", ProcedureKind::Sub, true, false},
        {L"sub main", false, L"main", ProcedureKind::Sub, true, false},
        {L"Function F", false, L"F", ProcedureKind::Function, true, false},
        // No header: the name is empty and only isPublic is written.
        {L"Dim x", false, L"", kUntouched, true, false},
        {L"Private x As Long", false, L"", kUntouched, false, false},
        {L"Property Value()", false, L"", kUntouched, true, false},
        {L"ReadOnly Count", true, L"", kUntouched, true, false},
        {L"Sub", false, L"", kUntouched, true, false},
    };
    for (const Case& test : cases) {
        ide::Tokenizer tokenizer;
        tokenizer.Init(test.header);
        ProcedureKind kind = kUntouched;
        // Starting from the opposite of the expected value proves that isPublic is written even
        // where no header is found.
        bool isPublic = !test.isPublic;
        bool isDeclare = false;
        const ide::WideString name = ide::ParseProcedureHeader(tokenizer, test.netMode, &isPublic, &kind, &isDeclare);
        EXPECT_EQ(name, test.name) << test.header;
        EXPECT_EQ(kind, test.kind) << test.header;
        EXPECT_EQ(isPublic, test.isPublic) << test.header;
        EXPECT_EQ(isDeclare, test.isDeclare) << test.header;
        // After a successful parse the tokenizer still stands on the name. For Beep [Declare] the
        // token is Beep, so just the first four characters are compared.
        if (!test.name.empty()) EXPECT_EQ(test.name.substr(0, tokenizer.Token().Length()), tokenizer.Token().View());
    }
    ide::Tokenizer bare;
    bare.Init(L"Sub Main");
    EXPECT_EQ(ide::ParseProcedureHeader(bare, false), L"Main"sv) << "Every output may be left out.";
}

} // namespace
