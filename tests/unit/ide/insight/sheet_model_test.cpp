// A sheet's code model read from its text: declaration lines, names, Def types, blocks and lookups.
#include "unit/ide/insight/sheet_model_fixture.h"

#include "ide/insight/frame_lookups.h"

using namespace std::literals;

namespace insight_test {
namespace {

using ide::ModuleKind;

// Loads Basic source into a real sheet and compares the code model built from it with the text,
// names and records expected. Load resets the sheet's symbols, sets the text and builds the model
// again, so a test may load a sheet several times. The first tests read what the model stores:
// declaration lines, name sets and block records. The later ones look names up, following a
// declaration to the record of its type and from one sheet to those it uses. Tests with several
// sheets call ForgetUses after loading them, because a '#Uses line may have been resolved before
// the sheet it names had its text.
std::wstring Text(const ide::WideString& text) { return std::wstring(text.View()); }

TEST_F(SheetModelTest, ProceduresBecomeDeclarationLines) {
    Load(L"Function Foo%(a$, Optional b)\r\nEnd Function\r\n"
         L"Private Sub Tidy()\r\nEnd Sub\r\n"
         L"Sub Paint(x As Long, Optional y = 3)\r\nEnd Sub\r\n"
         L"Property Get Size() As Long\r\nEnd Property\r\n"
         L"Property Let Size(ByVal n As Long)\r\nEnd Property\r\n"
         L"Property Set Owner(o As Object)\r\nEnd Property\r\n"
         L"Declare Function GetTickCount Lib \"kernel32\" () As Long\r\n"
         L"Declare Sub Sleep Lib \"kernel32\" Alias \"Sleep\" (ByVal ms As Long)\r\n");
    // A leading underscore is put there by Declarations for a private line. Type suffixes are
    // spelled out, so a$ becomes "a As String", and an untyped parameter becomes Variant. A Sub
    // loses its parentheses. "=>" marks a property that is read and "=<" one that is written; the
    // value parameter of Let or Set leaves the list and gives the property its type. Lib and Alias
    // are dropped.
    const std::vector<std::wstring> expected = {
        L"Foo(a As String, Optional b As Variant) As Integer",
        L"_Tidy",
        L"Paint x As Long, Optional y As Variant : 3",
        L"Size() As Long=>",
        L"Size() As Long=<",
        L"Owner() As Object=<",
        L"GetTickCount() As Long",
        L"Sleep(ByVal ms As Long)",
    };
    EXPECT_EQ(Declarations(*sheet), expected);
    // Each name goes into one of two sets by its access; a procedure without an access word, like
    // Foo, counts as public.
    EXPECT_TRUE(Has(sheet->privateNames, L"Tidy"));
    EXPECT_FALSE(Has(sheet->publicNames, L"Tidy"));
    EXPECT_TRUE(Has(sheet->publicNames, L"Foo"));
    EXPECT_TRUE(Has(sheet->publicNames, L"GetTickCount"));
    EXPECT_EQ(ModuleRecord(*sheet)->kind, ide::SymbolKind::Global);
    // A macro module without a name of its own has a single blank as its record's name, not an
    // empty string.
    EXPECT_EQ(ModuleRecord(*sheet)->name.View(), L" "sv);
}

TEST_F(SheetModelTest, NormalizedDeclarationsSpellTheirTypes) {
    const struct {
        const wchar_t *text, *normalized;
    } cases[] = {
        {L"Foo%(a$, b", L"Foo(a As String, b As Variant) As Integer"},
        {L"Bar", L"Bar()"},
        {L"Bar&", L"Bar() As Long"},
        {L"Baz(ByVal s As String, Optional n% = 2) ' note", L"Baz(ByVal s As String, Optional n As Integer = 2)"},
        {L"Q(a", L"Q(a As Variant)"},
        {L"R(\"a", L"R(\"a\" As Variant)"},
    };
    // Unfinished text is completed: "Q(a" gets its type and its closing parenthesis, and an open
    // string gets its quote. A trailing comment is cut off. A suffix on the name becomes the
    // result type, while a bare name like Bar gets parentheses and no type.
    for (const auto& c : cases) EXPECT_EQ(Text(ide::NormalizeDeclaration(c.text, *sheet)), c.normalized) << c.text;
}

TEST_F(SheetModelTest, DefStatementsGiveDefaultTypes) {
    Load(L"DefInt A-C\r\nDefLng B, X\r\nDim bx, ab, xy, zz\r\nConst K = 5\r\n");
    // Both Def statements cover B, and the earlier one keeps it: b is Integer from "DefInt A-C",
    // not Long from "DefLng B, X".
    EXPECT_EQ(Text(ide::DefaultTypeClause(*sheet, L'b', 0)), L" As Integer");
    EXPECT_EQ(Text(ide::DefaultTypeClause(*sheet, L'x', 0)), L" As Long");
    EXPECT_EQ(Text(ide::DefaultTypeClause(*sheet, L'z', 0)), L" As Variant");
    // A type suffix wins over the default of the letter.
    EXPECT_EQ(Text(ide::DefaultTypeClause(*sheet, L'z', L'$')), L" As String");
    EXPECT_EQ(Text(ide::DefaultTypeClause(*sheet, L'z', L'?')), L" As PortInt");
    // The first letter of each name picks the type: bx and ab fall under DefInt, xy under DefLng,
    // and zz under neither. A variable's line repeats its type after "NewValue", while a
    // constant's line holds its value after "[Const]". Dim and Const at module level are private
    // here, hence the underscores.
    const std::vector<std::wstring> expected = {
        L"_bx As Integer=NewValue As Integer",
        L"_ab As Integer=NewValue As Integer",
        L"_xy As Long=NewValue As Long",
        L"_zz As Variant=NewValue As Variant",
        L"_K As Variant=[Const]5",
    };
    EXPECT_EQ(Declarations(*sheet), expected);

    // The language is handed over as a number, as the text has no directive line. With 2 an
    // untyped name defaults to Object where it was Variant before.
    Load(L"Dim o\r\n", ModuleKind::Macro, 2);
    EXPECT_EQ(Text(ide::DefaultTypeClause(*sheet, L'o', 0)), L" As Object");
    EXPECT_EQ(Declarations(*sheet), std::vector<std::wstring>{L"_o As Object=NewValue As Object"});
}

TEST_F(SheetModelTest, EnumsTypesAndDelegatesBecomeRecords) {
    Load(L"Enum Shade\r\n  A\r\n  B = 2 + 3\r\n  C\r\nEnd Enum\r\n"
         L"Private Type Point\r\n  X As Long\r\n  Tag\r\n  Cells(3) As Integer\r\nEnd Type\r\n"
         L"Delegate Function Compare(a As Long, b As Long) As Integer\r\n"
         L"Dim p As Point\r\n"
         L"Delegate Function Count&(items)\r\nPrivate Delegate Sub Notify(ByVal n As Long)\r\n");
    // Each block has a record of its own in the sheet's module list, beside the module's record,
    // and is found there by name.
    ide::SymbolRecord* shade = BlockRecord(*sheet, L"Shade");
    ide::SymbolRecord* point = BlockRecord(*sheet, L"Point");
    ide::SymbolRecord* compare = BlockRecord(*sheet, L"Compare");
    ASSERT_TRUE(shade && point && compare);
    // The engine computes B, so C follows it.
    EXPECT_EQ(Text(shade->declarations),
              L"\r\n2:A As Long=[Const]0\r\n3:B As Long=[Const]2 + 3\r\n4:C As Long=[Const]6\r\n");
    EXPECT_EQ(shade->kind, ide::SymbolKind::Enum);
    EXPECT_EQ(Text(point->declarations), L"\r\n7:X As Long=NewValue As Long\r\n8:Tag As Variant=NewValue As Variant\r\n"
                                         L"9:Cells(3) As Integer=NewValue As Integer\r\n");
    EXPECT_EQ(point->isPublic, 0u);
    EXPECT_EQ(point->kind, ide::SymbolKind::Record);
    // A delegate's record has one member, Invoke, with the delegate's own signature.
    EXPECT_EQ(Text(compare->declarations), L"\r\n11:Invoke(a As Long, b As Long) As Integer\r\n");
    // A suffix of the delegate's name is its result type; a Sub delegate loses its parentheses.
    ide::SymbolRecord* count = BlockRecord(*sheet, L"Count");
    ide::SymbolRecord* notify = BlockRecord(*sheet, L"Notify");
    ASSERT_TRUE(count && notify);
    EXPECT_EQ(Text(count->declarations), L"\r\n13:Invoke(items As Variant) As Long\r\n");
    // The underscore marks the private access of the delegate, which its Invoke line takes over.
    EXPECT_EQ(Text(notify->declarations), L"\r\n14:_Invoke ByVal n As Long\r\n");
    EXPECT_TRUE(Has(sheet->publicNames, L"Shade"));
    EXPECT_TRUE(Has(sheet->publicNames, L"Point")); // whatever its access

    ide::StringBuilder lines;
    // The member list has the line format of the auto-complete list: a name, a blank, a letter and
    // CR LF. Members of an Enum carry E and fields of a Type carry B.
    shade->MemberListText(lines, 0);
    EXPECT_EQ(lines.View(), L"A E\r\nB E\r\nC E\r\n");
    // Emptied so that the second list is compared on its own.
    lines.Reset();
    point->MemberListText(lines, 0);
    EXPECT_EQ(lines.View(), L"X B\r\nTag B\r\nCells B\r\n");
}

TEST_F(SheetModelTest, ClassModulesListPublicNamesTwiceAndPrivateMembersAtHome) {
    // The header comes before Load, because building the model names the module's record after it.
    ide::SplitModuleHeader(*sheet, L"Attribute VB_Name = \"Widget\"\r\n");
    Load(L"Public Function Width() As Long\r\nEnd Function\r\nPrivate Sub Tidy()\r\nEnd Sub\r\n"
         L"Public Event Moved(ByVal x As Long)\r\nPublic Count As Long\r\nPrivate Enum Mode\r\n  Off\r\nEnd Enum\r\n",
         ModuleKind::Class);
    // A public member of a class module stands in the set both bare and with a dot before it.
    EXPECT_TRUE(Has(sheet->publicNames, L"Width"));
    EXPECT_TRUE(Has(sheet->publicNames, L".Width"));
    EXPECT_TRUE(Has(sheet->publicNames, L".Count"));
    // The module, its events and its types are no members: each stands once.
    for (const wchar_t* name : {L"Widget", L"Moved", L"Mode"}) {
        EXPECT_TRUE(Has(sheet->publicNames, name)) << name;
        EXPECT_FALSE(Has(sheet->publicNames, (L"."s + name).c_str())) << name;
    }
    ide::SymbolRecord* module = ModuleRecord(*sheet);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->kind, ide::SymbolKind::Class);
    EXPECT_EQ(Text(module->name), L"Widget");
    // Events are kept apart from the numbered declarations, one per line and without a number.
    EXPECT_EQ(Text(module->events), L"Moved(ByVal x As Long)\r\n");

    ide::StringBuilder words;
    sheet->moduleList->AppendNameWords(words);
    EXPECT_EQ(words.View(), L"Moved D\r\n");
    // The search ignores case, and the line comes back without its CR LF.
    EXPECT_EQ(Text(sheet->moduleList->FindNameLine(L"moved")), L"Moved(ByVal x As Long)");
    // After RaiseEvent the list offers the event's name, which accepting it inserts.
    ide::StringBuilder raised;
    ide::AppendSheetWords(*sheet, raised);
    EXPECT_EQ(raised.View(), L"Moved D\r\n");

    ide::StringBuilder home;
    // The class's sheet is the current one here, so private members are listed as well.
    module->MemberListText(home, 0);
    // The checks search for single lines, so neither the order of the list nor its other members
    // matter to this test.
    EXPECT_NE(home.View().find(L"Tidy A\r\n"), std::wstring_view::npos) << home.Text();
    EXPECT_NE(home.View().find(L"Width A\r\n"), std::wstring_view::npos) << home.Text();
    EXPECT_NE(home.View().find(L"Count B\r\n"), std::wstring_view::npos) << home.Text();

    // Me is the module itself.
    ide::CodeItem me(frame);
    // Looking up Me yields the module's own record and a declaration made up from the module's
    // name.
    ide::WideString declaration;
    ide::FindDeclaration(*sheet, me, L"Me", declaration, nullptr);
    EXPECT_EQ(me.record, module);
    EXPECT_EQ(Text(declaration), L"Me As Widget");

    // The module's name is the header's, read as the header writer writes it.
    ide::SplitModuleHeader(*sheet, L"Attribute VB_Name = \"Wid\"\"get\"\r\n");
    EXPECT_EQ(Text(ide::SheetModuleName(*sheet, nullptr)), L"Wid\"get");

    // From another sheet the class's private members stay out of the list.
    ide::Sheet& other = NewSheet(L"C:\\other.bas");
    // Which members MemberListText offers depends on the frame's current sheet, so moving it away
    // from the class is what hides Tidy. Width is public and stays.
    frame->sheets.current = &other;
    ide::StringBuilder away;
    module->MemberListText(away, 0);
    EXPECT_EQ(away.View().find(L"Tidy"), std::wstring_view::npos) << away.Text();
    EXPECT_NE(away.View().find(L"Width A\r\n"), std::wstring_view::npos) << away.Text();
    // Set back while the other sheet still exists: TearDown destroys the extra sheets first, and
    // the frame should not have one of them as its current sheet then.
    frame->sheets.current = sheet;
}

TEST_F(SheetModelTest, MembersResolveToPrototypesAndTypes) {
    Load(L"Type Point\r\n  X As Long\r\nEnd Type\r\n"
         L"Dim p As Point\r\n"
         L"Function Foo%(a$, Optional b)\r\nEnd Function\r\n"
         L"Function Origin() As Point\r\nEnd Function\r\n"
         L"Sub Main()\r\n  Dim q As Point\r\n  q.X = 1\r\n  Dim i As Point\r\n  For i = 1 To 2\r\n  Next\r\n"
         L"  For Each pt As Point In points\r\n  Next\r\nEnd Sub\r\n");
    ide::SymbolRecord* module = ModuleRecord(*sheet);
    ide::CodeItem yielded(frame);
    ide::WideString prototype;
    ASSERT_TRUE(module->ResolveMember(L"Foo*", yielded, &prototype, true, 0));
    EXPECT_EQ(Text(prototype), L"Foo(a As String, Optional b As Variant) As Integer");

    // A function's result type is what the next member is looked up in.
    ASSERT_TRUE(module->ResolveMember(L"Origin", yielded, &prototype, true, 0));
    ASSERT_NE(yielded.record, nullptr);
    EXPECT_EQ(Text(yielded.record->name), L"Point");
    ide::CodeItem member(frame);
    // Second step of a chain such as Origin().X: the search runs in the Point record that the
    // first step yielded. Y is no field of Point, so the same step fails for it.
    ASSERT_TRUE(ide::ResolveCodeItem(yielded, L"X", member, &prototype, true, 0));
    EXPECT_EQ(Text(prototype), L"X As Long");
    EXPECT_FALSE(ide::ResolveCodeItem(yielded, L"Y", member, &prototype, true, 0));

    // A name the module declares is found as a member of the module's record.
    ide::CodeItem owner(frame), type(frame);
    ide::WideString text;
    // Three answers come from one lookup: owner is the record that declares the name, text is its
    // declaration and type is the record of its type. For a name found nowhere the returned text
    // is empty.
    ide::LookupSheetMember(*sheet, owner, nullptr, L"Origin", text, type, false);
    EXPECT_EQ(owner.record, module);
    EXPECT_EQ(Text(text), L"Origin() As Point");
    ASSERT_NE(type.record, nullptr);
    EXPECT_EQ(Text(type.record->name), L"Point");
    EXPECT_TRUE(ide::LookupSheetMember(*sheet, owner, nullptr, L"Missing", text, type, false).IsEmpty());

    // A module-level variable, and a local one at the caret.
    ide::CodeItem found(frame);
    ide::WideString declaration;
    // The record found is that of the variable's type, not of the module that declares it. The
    // text is the module's stored line with its underscore and NewValue part; a local variable
    // further down gives a plain "q As Point".
    ide::FindDeclaration(*sheet, found, L"p", declaration, nullptr);
    ASSERT_NE(found.record, nullptr);
    EXPECT_EQ(Text(found.record->name), L"Point");
    EXPECT_EQ(Text(declaration), L"_p As Point=NewValue As Point");
    // The frame keeps the names the procedure at the caret declares.
    frame->insight.localNames = new ide::WordSet(L"q ");
    // The caret goes below "Dim q" inside Main, so that the declaration lies before it.
    sheet->document->MoveCaret(11, 3, false, false, ide::ScrollMode::None);
    ide::FindDeclaration(*sheet, found, L"q", declaration, nullptr);
    ASSERT_NE(found.record, nullptr);
    EXPECT_EQ(Text(declaration), L"q As Point");
    // For declares a name only with an As clause.
    frame->insight.localNames = (delete frame->insight.localNames, new ide::WordSet(L"q i pt "));
    // The caret now stands below both loops, so for i the search passes "For i = 1 To 2" on its
    // way to the Dim. That For has no As clause and is skipped; "For Each pt As Point" has one and
    // declares pt.
    sheet->document->MoveCaret(17, 3, false, false, ide::ScrollMode::None);
    ide::FindDeclaration(*sheet, found, L"pt", declaration, nullptr);
    EXPECT_EQ(Text(declaration), L"pt As Point");
    ide::FindDeclaration(*sheet, found, L"i", declaration, nullptr);
    EXPECT_EQ(Text(declaration), L"i As Point"); // not the For nearer the caret
    // A name that is declared nowhere clears both results, so nothing is left over from the lookup
    // of i before it.
    ide::FindDeclaration(*sheet, found, L"nothing", declaration, nullptr);
    EXPECT_TRUE(found.IsEmpty());
    EXPECT_TRUE(declaration.IsEmpty());
}

// Only the first sheet names the second in a '#Uses line; resolving either sheet's uses links both.
TEST_F(SheetModelTest, UsesAreResolvedBothWays) {
    ide::Sheet& named = NewSheet(L"C:\\named.bas");
    ide::Sheet& naming = NewSheet(L"C:\\naming.bas");
    Load(named, L"Public Sub Helper()\r\nEnd Sub\r\n");
    // The line gives the file name without a folder, and it still leads to the sheet called
    // C:\named.bas.
    Load(naming, L"'#Uses \"named.bas\"\r\nSub Main()\r\nEnd Sub\r\n");
    Load(L"Sub Other()\r\nEnd Sub\r\n");
    ForgetUses();
    // The sheet named.bas has no '#Uses line of its own, so its link can come only from the line
    // in naming.bas. It is resolved first, before naming.bas has been asked.
    ide::ResolveSheetUses(named);
    EXPECT_EQ(named.usedSheets, std::vector<ide::Sheet*>{&naming}) << "the sheet that uses it";
    ide::ResolveSheetUses(naming);
    EXPECT_EQ(naming.usedSheets, std::vector<ide::Sheet*>{&named}) << "the sheet its line names";
    // A sheet that names no other and is named by none stays without links, though it is in the
    // same frame.
    ide::ResolveSheetUses(*sheet);
    EXPECT_TRUE(sheet->usedSheets.empty());
}

TEST_F(SheetModelTest, LookupsGoOneUsedSheetDeep) {
    ide::Sheet& used = NewSheet(L"C:\\used.bas");
    ide::Sheet& distant = NewSheet(L"C:\\far.bas");
    Load(used, L"'#Uses \"C:\\far.bas\"\r\nPublic Type Near\r\n  A As Long\r\nEnd Type\r\n");
    Load(distant, L"Public Type Remote\r\n  B As Long\r\nEnd Type\r\n");
    // The sheets form a chain: this one uses used.bas, which uses far.bas. Near is one step away
    // and Remote two.
    Load(L"'#Uses \"C:\\used.bas\"\r\nDim x As Long\r\n");
    ForgetUses();

    ide::CodeItem item(frame);
    // Typed in lower case, the name still finds the record spelled Near.
    ide::LookupSheetName(*sheet, item, nullptr, L"near", false);
    ASSERT_NE(item.record, nullptr);
    EXPECT_EQ(Text(item.record->name), L"Near");
    EXPECT_TRUE(ide::LookupSheetName(*sheet, item, nullptr, L"Remote", false).IsEmpty());
    ide::CodeItem fromUsed(frame);
    // The same name is now looked up in used.bas itself, with that sheet's module as the starting
    // item. From there Remote is one step away, so it is found.
    fromUsed.SetRecord(ModuleRecord(used));
    EXPECT_FALSE(ide::LookupSheetName(used, item, &fromUsed, L"Remote", false).IsEmpty());

    // A member of a used sheet's module is found from the sheet; one of a sheet it uses in turn is not.
    Load(used, L"Public Type Near\r\n  A As Long\r\nEnd Type\r\nFunction Nearest() As Near\r\nEnd Function\r\n");
    Load(distant, L"Function Farthest() As Long\r\nEnd Function\r\n");
    ide::CodeItem owner(frame), type(frame);
    ide::WideString text;
    ide::LookupSheetMember(*sheet, owner, nullptr, L"Nearest", text, type, false);
    // The owner is the module of the sheet that declares the function, not that of the sheet where
    // the search began.
    EXPECT_EQ(owner.record, ModuleRecord(used));
    EXPECT_EQ(Text(text), L"Nearest() As Near");
    ASSERT_NE(type.record, nullptr);
    EXPECT_EQ(Text(type.record->name), L"Near");
    EXPECT_TRUE(ide::LookupSheetMember(*sheet, owner, nullptr, L"Farthest", text, type, false).IsEmpty());

    ide::StringBuilder completion;
    // Completion offers the public type of the used sheet in the list's line format, and nothing
    // from far.bas.
    ide::AppendSheetCompletion(*sheet, completion, false, false);
    EXPECT_NE(completion.View().find(L"Near J\r\n"), std::wstring_view::npos) << completion.Text();
    EXPECT_EQ(completion.View().find(L"Remote"), std::wstring_view::npos) << completion.Text();
}

TEST_F(SheetModelTest, TheModelIsBuiltOnceUntilReset) {
    Load(L"Dim a As Long\r\n");
    const ide::WordSet* names = sheet->privateNames;
    // A second build without a reset does nothing: the set is still the same object, so pointers
    // to it remain valid.
    ide::BuildSheetSymbols(*sheet);
    EXPECT_EQ(sheet->privateNames, names);
    sheet->document->SetText(L"Dim b As Long\r\n");
    // New text alone does not replace the names; the reset frees them and leaves null, which lets
    // the next build read the text again.
    ide::ResetSheetSymbols(*sheet);
    EXPECT_EQ(sheet->privateNames, nullptr);
    ide::BuildSheetSymbols(*sheet);
    EXPECT_TRUE(Has(sheet->privateNames, L"b"));
    int count = 0;
    // The count comes back through the reference argument, and the order is fixed: private names
    // first, then public ones.
    ide::WordSet** sets = ide::SheetWordSets(*sheet, count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(sets[0], sheet->privateNames);
    EXPECT_EQ(sets[1], sheet->publicNames);
}

} // namespace
} // namespace insight_test
