// The symbol pass of a code sheet: three walks over its statements that give its code model.
#include "ide/insight/sheet_code_model.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/deferred_update.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/sheet_declarations.h"
#include "ide/text/line_classifier.h"
#include "ide/text/tokenizer.h"
#include "ide/text/word_set.h"

#include "ovb/code_unit.h"

#include <charconv>
#include <unordered_map>

namespace ide {
namespace {

// Line kinds, less their access and block bits.
constexpr std::uint16_t kEventKind = 0xC2;
constexpr std::uint16_t kDelegateKind = line_kind::kTypeBlock | line_kind::kDeclaration | 1;
// Also covers the procedure and statement bits, so a comparison with kDelegateKind fails when one
// of those is set where it should not be.
constexpr std::uint16_t kDelegateMask = kDelegateKind | line_kind::kProcedure | line_kind::kStatementMask;

bool IsNet(const Sheet& sheet) { return SheetLanguage(sheet) == kNetLanguage; }

// Enum values that only the engine computes, by expression text.
std::unordered_map<std::wstring, std::int32_t>& EnumValueCache() {
    // Shared by all sheets and kept until the process ends.
    static std::unordered_map<std::wstring, std::int32_t> cache;
    return cache;
}

std::int32_t EnumValue(const Sheet& sheet, const WideString& expression) {
    if (expression.IsEmpty()) return 0;
    std::int32_t value = 0;
    const std::wstring_view text = expression.View();
    // Plain integers are read here without the engine. "3-1" passes this test too, but parsing
    // stops at the second character, so it goes on to the engine, as does a number too large for
    // 32 bits.
    if (text.find_first_not_of(L"0123456789-") == std::wstring_view::npos) {
        const std::string digits(text.begin(), text.end());
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (parsed.ec == std::errc() && parsed.ptr == digits.data() + digits.size()) return value;
    }
    auto& cache = EnumValueCache();
    if (const auto found = cache.find(expression.Str()); found != cache.end()) return found->second;
    _CodeUnit* unit = sheet.frame ? sheet.frame->unit() : nullptr;
    // This 0 is not cached, so the expression is asked for again next time.
    if (!unit || sheet.frame->isRemote()) return 0;
    WideString request;
    request.AssignConcat(L"{Simple}", expression);
    const Bstr answer = Bstr::adopt(CU_EvaluateW(unit, request.Text(), 0));
    if (answer.empty()) return 0; // asked again once the engine can tell
    value = WideString(answer.view()).ToInt();
    cache.emplace(expression.Str(), value);
    return value;
}

// The text of a statement, cut at its comment, with its blanks compacted.
WideString StatementText(const FindLinesRecord& record) {
    WideString text(std::wstring_view(record.text, static_cast<std::size_t>(record.length)));
    text.CompactStatement();
    text.CutStatement();
    // Cutting a comment can leave a blank behind, and later steps test the last character for a
    // closing parenthesis.
    text.TrimRight();
    return text;
}

// Past a string literal (or a word) and the blanks after it.
std::size_t SkipLiteral(const WideString& text, std::size_t at) {
    // For "k32" in quotes, followed by a blank and a parenthesis, the quote closes at 4 and the
    // result is 6, the parenthesis. An unclosed string runs to the end of the text.
    if (text.CharAt(at) == L'"') {
        const std::size_t close = text.FindChar(L'"', at + 1);
        at = close == kNoIndex ? text.Length() : close + 1;
    } else {
        while (at < text.Length() && !IsBlankOrTab(text.CharAt(at)) && text.CharAt(at) != L'(') ++at;
    }
    return text.SkipBlanks(at);
}

// Every '=' outside strings becomes ':', so that default values read apart from property markers.
void MarkDefaults(WideString& text) { text.ReplaceCharOutsideQuotes(L'=', L':'); }

// A Sub's text loses its parentheses: "Foo(a As Long)" reads "Foo a As Long".
void DropSubParentheses(WideString& text) {
    const std::size_t open = text.FindChar(L'(');
    if (open == kNoIndex) return;
    text.SetCharAt(L' ', open);
    // Only the outer pair goes: "Foo(a() As Long)" keeps the parentheses of the array.
    if (WideStrLastChar(text) == L')') text.DropLast();
    text.CompactStatement();
}

// Builds the records and word lists of one sheet, for a single Run. The first walk records Enum,
// Type, Structure and Delegate blocks and fills the Def table, the second the module's variables
// and constants, the third its events and procedures. Block records go into the module list as
// they are completed, while the module's own lines gather in module_ until the end.
class SymbolPass {
public:
    explicit SymbolPass(Sheet& sheet) : sheet_(sheet), net_(IsNet(sheet)) {}

    void Run();

private:
    static int BlockLine(FindLinesRecord* record) {
        static_cast<SymbolPass*>(record->context)->OnBlockStatement(*record);
        return 1;
    }
    static int DeclarationLine(FindLinesRecord* record) {
        static_cast<SymbolPass*>(record->context)->OnDeclaration(*record);
        return 1;
    }
    static int ProcedureLine(FindLinesRecord* record) {
        static_cast<SymbolPass*>(record->context)->OnProcedure(*record);
        return 1;
    }

    // While the walk runs, mask_ points at the mask of the live record, so a callback can change
    // which lines come next. The record is local, so the pointer is cleared afterwards.
    void Walk(int (*callback)(FindLinesRecord*), std::uint16_t mask) {
        FindLinesRecord record;
        record.context = this;
        record.callback = callback;
        record.mask = mask;
        mask_ = &record.mask;
        sheet_.document->FindLines(record, 0);
        mask_ = nullptr;
    }

    // A public member of a class or object module is also reached as ".name"; the names of types, events and
    // of the module itself are not members.
    void AddName(bool isPublic, const WideString& name, bool member = true) {
        StringBuilder& names = isPublic ? publicNames_ : privateNames_;
        names.Append(name);
        names.AppendChar(L' ');
        if (isPublic && classLike_ && member) {
            names.AppendChar(L'.');
            names.Append(name);
            names.AppendChar(L' ');
        }
    }

    // Does nothing when no block is open, so it can be called at any block line and once more at
    // the end of the walk.
    void CloseBlock() {
        if (!block_) return;
        sheet_.moduleList->first->AddRecord(nullptr, nullptr, nullptr, 0, 0, block_.get());
        block_.reset();
    }

    void OnBlockStatement(const FindLinesRecord& record);
    void OnBlockMember(const WideString& statement, int line);
    void OnDeclaration(const FindLinesRecord& record);
    void OnProcedure(const FindLinesRecord& record);

    Sheet& sheet_;
    const bool net_;
    bool classLike_ = false;
    std::uint16_t* mask_ = nullptr;
    // The Enum, Type or Structure being read, or null between blocks.
    std::unique_ptr<SymbolTextRecord> block_;
    int blockKind_ = 0; // 1 Enum, 2 Type, 3 Structure
    // The value of the last Enum member; -1 makes the first one 0.
    std::int32_t enumCounter_ = -1;
    int procedureDepth_ = 0;
    SymbolTextRecord module_;
    // Both lists are names separated by blanks, from which the word sets are made.
    StringBuilder privateNames_;
    StringBuilder publicNames_;
};

// Whether a statement begins with the letters "Def", the start of every Def keyword.
bool MayBeDefStatement(const FindLinesRecord& record) {
    const wchar_t* text = record.text;
    const wchar_t* end = text + record.length;
    while (text < end && IsBlankOrTab(*text)) ++text;
    // Setting bit 0x20 makes ASCII letters lower case. Other words with the same start pass as
    // well; DefKeywordIndex makes the real decision.
    return end - text > 3 && (text[0] | 0x20) == L'd' && (text[1] | 0x20) == L'e' && (text[2] | 0x20) == L'f';
}

void SymbolPass::OnBlockStatement(const FindLinesRecord& record) {
    const std::uint16_t kind = record.kind;
    // Most statements are none of a block's lines, its members or a Def statement: they cost no copy.
    if (!(kind & line_kind::kTypeBlock) && !block_ && (net_ || !MayBeDefStatement(record))) return;
    const WideString statement = StatementText(record);
    // A start or end line closes the block that is open, so one without its End line is still
    // recorded when the next begins. A Delegate is a single statement and leaves the open block
    // alone.
    if ((kind & line_kind::kTypeBlock) && (kind & kDelegateMask) != kDelegateKind) {
        CloseBlock();
        if ((kind & walk_kind::kTypeBlockEnd) == walk_kind::kTypeBlockEnd) return;
    }
    std::size_t at = 0;
    if (!net_) {
        const std::uint16_t index = DefKeywordIndex(WordAt(statement, at));
        if (index) {
            // Reads letters and ranges: "DefInt A-C, X" fills A to C, moves past the comma and
            // then fills X to X.
            while (at < statement.Length()) {
                const wchar_t from = statement.CharAt(at);
                wchar_t to = from;
                at = statement.SkipBlanks(at + 1);
                if (statement.CharAt(at) == L'-') {
                    at = statement.SkipBlanks(at + 1);
                    to = statement.CharAt(at);
                    at = statement.SkipBlanks(at + 1);
                }
                FillDefTypeRange(sheet_, from, to, index);
                if (statement.CharAt(at) != L',') break;
                at = statement.SkipBlanks(at + 1);
            }
            return;
        }
        // The test has moved past the first word, so reading starts again.
        at = 0;
    }
    if ((kind & walk_kind::kTypeBlockStart) == walk_kind::kTypeBlockStart) {
        bool isPublic = true;
        if (AcceptWord(statement, at, L"Private"))
            isPublic = false;
        else
            AcceptWord(statement, at, L"Public");
        bool isDelegate = false, isFunction = false;
        if (AcceptWord(statement, at, L"Delegate")) {
            isDelegate = true;
            if (AcceptWord(statement, at, L"Function"))
                isFunction = true;
            else
                AcceptWord(statement, at, L"Sub");
        } else if (AcceptWord(statement, at, L"Enum")) {
            blockKind_ = 1;
        } else if (AcceptWord(statement, at, L"Type")) {
            blockKind_ = 2;
        } else if (AcceptWord(statement, at, L"Structure")) {
            blockKind_ = 3;
        } else {
            return;
        }
        // Kept because a Delegate needs the text right after its name.
        const std::size_t nameStart = at;
        WideString name = WordAt(statement, at);
        if (name.FirstChar() == L'[') return;
        // A block whose name is not typed yet is still opened, so that its members are not lost.
        if (name.IsEmpty()) name = L"?";
        AddName(true, name, false);
        auto symbols = std::make_unique<SymbolTextRecord>();
        symbols->line = static_cast<std::uint32_t>(record.firstLine);
        symbols->isPublic = isPublic ? 1 : 0;
        // 0 marks an Enum, 1 the other kinds.
        symbols->kind = blockKind_ == 1 && !isDelegate ? 0 : 1;
        symbols->name = name;
        enumCounter_ = -1;
        if (!isDelegate) {
            // The members follow as statements of their own and are added until the block is
            // closed.
            block_ = std::move(symbols);
            return;
        }
        // The rest keeps a type suffix of the name, which gives a Function delegate its result type.
        const std::size_t rest = statement.SkipName(nameStart);
        // A Delegate becomes a record with one member: "(a As Long) As Long" after the name gives
        // "Invoke(a As Long) As Long". A Sub loses the parentheses, and a Function that ends with
        // its parameter list gets the default type for the first letter of its name.
        WideString text;
        text.AssignConcat(L"Invoke", rest == kNoIndex ? WideString() : statement.Mid(rest));
        text = NormalizeDeclaration(text, sheet_);
        MarkDefaults(text);
        if (!isFunction)
            DropSubParentheses(text);
        else if (WideStrLastChar(text) == L')')
            text.Append(DefaultTypeClause(sheet_, name.FirstChar(), 0));
        // A leading underscore marks a private entry, here and for procedures.
        if (!isPublic) text.Insert(L"_", 0);
        AppendNumberedLine(*symbols, record.firstLine, text);
        sheet_.moduleList->first->AddRecord(nullptr, nullptr, nullptr, 0, 0, symbols.get());
        blockKind_ = 0;
        return;
    }
    // Blank and comment lines are no members; they would otherwise advance the Enum counter.
    if (block_ && !statement.IsEmpty() && !IsBlankOrCommentLine(statement.Text()))
        OnBlockMember(statement, record.firstLine);
}

// Writes the lines of one member into the open block. In an Enum, "A", "B = 5" and "C" give the
// constants 0, 5 and 6: a member without a value takes the counter plus one, and a written value
// resets the counter.
void SymbolPass::OnBlockMember(const WideString& statement, int line) {
    WideString member = statement;
    if (blockKind_ == 1) {
        const std::size_t eq = member.FindCharOutsideQuotes(L'=');
        WideString text;
        if (eq == kNoIndex) {
            member.Trim();
            ++enumCounter_;
            text = member;
            text.Append(L" As Long=[Const]");
            StringBuilder number;
            number.AppendNumber(enumCounter_);
            text.Append(number.View());
        } else {
            WideString name = member.Left(eq);
            WideString expression = member.Mid(eq + 1);
            name.Trim();
            expression.Trim();
            enumCounter_ = EnumValue(sheet_, expression);
            // The line keeps the expression as written; its computed value only feeds the counter.
            text.AssignConcat3(name, L" As Long=[Const]", expression);
        }
        AppendNumberedLine(*block_, line, text);
        return;
    }
    std::size_t at = 0;
    // Only Structure members can start with an access word, which is skipped and not recorded.
    if (blockKind_ == 3 && !AcceptWord(member, at, L"Private") && !AcceptWord(member, at, L"Dim"))
        AcceptWord(member, at, L"Public");
    for (const DeclaredName& declared : ReadDeclaredNames(member, at, false)) {
        WideString text = declared.name;
        text.Append(declared.bounds);
        // "a(3)" without a type becomes "a(3) As Variant=NewValue As Variant".
        const WideString clause = declared.asClause.IsEmpty() ? WideString(L" As Variant") : declared.asClause;
        text.Append(clause);
        text.Append(L"=NewValue");
        text.Append(clause);
        AppendNumberedLine(*block_, line, text);
    }
}

// Takes the module-level variables and constants. Procedure lines only move the depth, so locals
// are left out, and an end without a header cannot take the depth below 0.
void SymbolPass::OnDeclaration(const FindLinesRecord& record) {
    const std::uint16_t kind = record.kind;
    if (kind & line_kind::kProcedure) {
        if (walk_kind::IsProcedureHeader(kind)) ++procedureDepth_;
        if (walk_kind::IsProcedureEnd(kind) && procedureDepth_ > 0) --procedureDepth_;
        return;
    }
    if (procedureDepth_ > 0 || !(kind & line_kind::kTypedNames)) return;
    const WideString statement = StatementText(record);
    std::size_t at = 0;
    bool isPublic = false, known = false;
    if (AcceptWord(statement, at, L"Private") || AcceptWord(statement, at, L"Dim"))
        known = true;
    else if (AcceptWord(statement, at, L"Public") || AcceptWord(statement, at, L"Global"))
        known = isPublic = true;
    const bool constant = AcceptWord(statement, at, L"Const");
    // Without an access word or Const the statement is no module-level declaration. A bare Const
    // counts as private.
    if (!known && !constant) return;
    if (!known && constant) isPublic = false;
    for (const DeclaredName& declared : ReadDeclaredNames(statement, at, constant)) {
        if (declared.name.FirstChar() == L'[') continue;
        AddName(isPublic, declared.name);
        AppendNumberedLine(module_, record.firstLine,
                           DeclarationText(sheet_, declared, true, constant, !isPublic, true));
    }
}

// Takes events and procedure headers. After a header the mask asks for procedure ends only, so the
// body is passed over, and the first end switches it back to headers.
void SymbolPass::OnProcedure(const FindLinesRecord& record) {
    const std::uint16_t kind = record.kind;
    if (*mask_ == walk_kind::kProcedureEnd) {
        if (kind & line_kind::kEndsBlock) *mask_ = walk_kind::kProcedureStart;
        return;
    }
    // An event has no block to start, so it is recognised by the low byte of its kind.
    const bool isEvent = (kind & 0xFF) == kEventKind;
    if (!(kind & line_kind::kStartsBlock) && !isEvent) return;
    const WideString statement = StatementText(record);
    Tokenizer tokens;
    tokens.Init(statement, kNoIndex, TokenizerMode::Blanks);
    if (isEvent) {
        tokens.Accept(L"Public");
        if (!tokens.Accept(L"Event")) return;
        const WideString name = tokens.Token();
        if (name.IsEmpty()) return;
        // An event is not reachable as ".name", so it goes in without the member form.
        AddName(true, name, false);
        WideString rest = statement.Mid(tokens.TokenStart());
        rest.TrimLeft();
        AppendEventLine(module_, NormalizeDeclaration(rest, sheet_));
        return;
    }
    bool isPublic = true, isDeclare = false;
    ProcedureKind procedure = ProcedureKind::Sub;
    WideString display = ParseProcedureHeader(tokens, net_, &isPublic, &procedure, &isDeclare);
    if (display.IsEmpty()) return;
    WideString rest = statement.Mid(tokens.TokenStart());
    rest.TrimLeft();
    // The display text can carry an addition from " [" on, which is not part of the name.
    const std::size_t bracket = display.Find(L" [");
    const WideString name = bracket == kNoIndex ? display : display.Left(bracket);
    // Removes the Lib and Alias parts, of no use in a prototype: the name, a Lib and an Alias
    // string and "(f As Long) As Long" leave the name directly followed by the parentheses.
    if (isDeclare) {
        std::size_t after = rest.SkipName(0);
        if (after == kNoIndex) after = rest.Length();
        // A character right after the name that is neither a blank nor a parenthesis is a type
        // suffix and stays with it.
        if (after < rest.Length() && !IsBlankOrTab(rest.CharAt(after)) && rest.CharAt(after) != L'(') ++after;
        WideString head = rest.Left(after);
        std::size_t at = after;
        at = rest.SkipBlanks(at);
        if (AcceptWord(rest, at, L"Lib")) at = SkipLiteral(rest, at);
        if (AcceptWord(rest, at, L"Alias")) at = SkipLiteral(rest, at);
        head.Append(rest.Mid(at));
        rest = head;
    }
    WideString text = NormalizeDeclaration(rest, sheet_);
    // Must come before the property markers are added below, since those contain '=' themselves.
    MarkDefaults(text);
    const bool isFunction = procedure == ProcedureKind::Function || procedure == ProcedureKind::PropertyGet;
    // A text that ends in a closing parenthesis is taken to have no written result type.
    if (isFunction && WideStrLastChar(text) == L')') text.Append(DefaultTypeClause(sheet_, name.FirstChar(), 0));
    // The last parameter of a Let or Set is the assigned value, so its type becomes the
    // property's: "P(i As Long, v As String)" turns into "P(i As Long) As String", and "P(v As
    // String)" into "P() As String".
    if (procedure == ProcedureKind::PropertyLet || procedure == ProcedureKind::PropertySet) {
        const std::size_t open = text.FindChar(L'(');
        const std::size_t close = open == kNoIndex ? kNoIndex : text.FindClosingParen(open);
        if (close != kNoIndex) {
            std::size_t comma = kNoIndex;
            for (std::size_t i = open + 1; i < close; ++i) {
                // Runs to the end to keep the last comma. Commas in nested parentheses or in
                // strings do not separate parameters.
                if (text.CharAt(i) == L',' && text.ParenDepthAt(i) == 1 && text.QuoteStateAt(i) == 0) comma = i;
            }
            const std::size_t valueStart = comma == kNoIndex ? open + 1 : comma + 1;
            WideString value = text.Mid(valueStart, close - valueStart);
            value.Trim();
            const std::size_t as = value.Find(L" As ");
            const WideString clause = as == kNoIndex ? DefaultTypeClause(sheet_, value.FirstChar(), 0) : value.Mid(as);
            text.Erase(comma == kNoIndex ? open + 1 : comma, close - (comma == kNoIndex ? open + 1 : comma));
            text.Append(clause);
        }
    }
    if (procedure == ProcedureKind::Sub && !isDeclare) DropSubParentheses(text);
    AddName(isPublic, name);
    // "=>" marks a property that is read and "=<" one that is assigned.
    if (procedure == ProcedureKind::PropertyGet)
        text.Append(L"=>");
    else if (procedure == ProcedureKind::PropertyLet || procedure == ProcedureKind::PropertySet)
        text.Append(L"=<");
    if (!isPublic) text.Insert(L"_", 0);
    AppendNumberedLine(module_, record.firstLine, text);
    // A Declare has no body and no End line; waiting for one would lose the procedures that follow
    // it.
    if (!isDeclare) *mask_ = walk_kind::kProcedureEnd; // skip the body
}

void SymbolPass::Run() {
    const ModuleKind moduleKind = sheet_.moduleKind;
    classLike_ = moduleKind == ModuleKind::ObjectModule || moduleKind == ModuleKind::Class;
    // Goes first because the default types used by the later walks depend on the Def statements
    // read here. The mask 0 lets the members of blocks through, which have no kind of their own to
    // ask for.
    Walk(BlockLine, 0);
    // Records a block that is still open at the end of the text.
    CloseBlock();
    if (classLike_) {
        module_.kind = moduleKind == ModuleKind::ObjectModule ? 4 : 3;
        module_.name = SheetModuleName(sheet_, nullptr);
        if (module_.name.IsEmpty()) module_.name = L"?";
        AddName(true, module_.name, false);
    } else {
        module_.kind = 5;
        // The blank name tells FindDeclaration that Me has no type of its own in this module.
        module_.name = L" ";
        WideString caption;
        if (_CodeUnit* unit = sheet_.frame->unit(); unit && !sheet_.frame->isRemote())
            caption = WideString(Bstr::adopt(CU_MacroCaptionW(unit, sheet_.name.Text())).view());
        // Without a caption from the engine the file name is shown: "C:\Macros\Test.bas" gives
        // "(Test.bas)".
        if (caption.IsEmpty()) {
            const std::size_t slash = sheet_.name.ReverseFindAnyOf(L"\\/");
            caption = slash == kNoIndex ? sheet_.name : sheet_.name.Mid(slash + 1);
        }
        module_.displayName.AssignConcat3(L"(", caption, L")");
    }
    Walk(DeclarationLine, line_kind::kTypedNames | line_kind::kProcedure);
    Walk(ProcedureLine, walk_kind::kProcedureStart);
    // The module record is added after the blocks, since SheetModuleRecord and ContextOf take the
    // last record of the default entry to be the module.
    sheet_.moduleList->first->AddRecord(nullptr, nullptr, nullptr, 0, 0, &module_);
    // A set privateNames also tells BuildSheetSymbols that the sheet is done, so it is created
    // only after the walks. The sheet owns both sets until ResetSheetSymbols deletes them.
    sheet_.privateNames = new WordSet(privateNames_.View());
    sheet_.publicNames = new WordSet(publicNames_.View());
}

} // namespace

EditorFrame* FrameOfSheet(const Sheet& sheet) {
    return sheet.frame ? EditorFrame::Of(sheet.frame->frameWindow()) : nullptr;
}

// Safe to call before any lookup: it returns at once when the symbols exist, when the sheet is no
// code sheet, or when a scan of it is already running.
void BuildSheetSymbols(Sheet& sheet) {
    if (sheet.sheetKind != SheetKind::Code || !sheet.document || sheet.directiveScanRunning ||
        sheet.symbolPassRunning || sheet.privateNames || !sheet.moduleList)
        return;
    ScanSheetDirectives(sheet);
    // Work done below can ask for this sheet's symbols again; the flag makes such calls return
    // instead of starting a second pass.
    sheet.symbolPassRunning = true;
    sheet.document->DeclarationsEnd();
    // The pass adds its records to the first entry, which must therefore exist.
    if (!sheet.moduleList->first) sheet.moduleList->AddDefaultEntry();
    if (sheet.referencesList && !sheet.referencesList->HasEntries()) sheet.referencesList->Build(false);
    SymbolPass(sheet).Run();
    int count = 0;
    // Called for its effect of refilling the sheet's list of sets; the count is not needed.
    SheetWordSets(sheet, count);
    if (IsCurrentSheet(sheet)) sheet.frame->markDeferredUpdate(deferred::Repaint);
    sheet.symbolPassRunning = false;
}

// Drops the result of the pass, so that the next BuildSheetSymbols runs in full. Without private
// names nothing was built and nothing is done.
void ResetSheetSymbols(Sheet& sheet) {
    if (!sheet.privateNames) return;
    std::fill(std::begin(sheet.defTypeTable), std::end(sheet.defTypeTable), std::uint16_t{0});
    if (sheet.moduleList) {
        sheet.moduleList->Clear();
        sheet.moduleList->AddDefaultEntry();
    }
    delete sheet.privateNames;
    delete sheet.publicNames;
    sheet.privateNames = sheet.publicNames = nullptr;
    // The list holds plain pointers to the sets just deleted.
    sheet.wordSets.clear();
}

void CreateSheetLists(Sheet& sheet) {
    EditorFrame* frame = FrameOfSheet(sheet);
    if (!sheet.moduleList) {
        sheet.moduleList = new LibraryList(frame, &sheet, nullptr);
        sheet.moduleList->AddDefaultEntry();
    }
    if (!sheet.referencesList) sheet.referencesList = new LibraryList(frame, &sheet, nullptr);
}

void FreeSheetLists(Sheet& sheet) {
    delete sheet.moduleList;
    delete sheet.referencesList;
    // The lookups skip null lists, so the sheet can still be asked afterwards.
    sheet.moduleList = sheet.referencesList = nullptr;
}

void SetSheetLibraryWords(Sheet& sheet, WordSet* words) {
    sheet.libraryWords = words;
    // New words are only stored. Null also drops the references and the symbols, which are built
    // again on the next request.
    if (words) return;
    if (sheet.referencesList) sheet.referencesList->Clear();
    ResetSheetSymbols(sheet);
    if (IsCurrentSheet(sheet)) sheet.frame->refreshCombos();
}

// The array holds the private set, the public set and then the public set of each used sheet, with
// null for a missing one, so entry i + 2 belongs to used sheet i. It stays valid until the list is
// next changed; before the symbols are built the result is null and the count 0.
WordSet** SheetWordSets(Sheet& sheet, int& count) {
    count = 0;
    if (!sheet.privateNames) return nullptr;
    ResolveSheetUses(sheet);
    sheet.wordSets.clear();
    sheet.wordSets.push_back(sheet.privateNames);
    sheet.wordSets.push_back(sheet.publicNames);
    for (Sheet* used : sheet.usedSheets) sheet.wordSets.push_back(used ? used->publicNames : nullptr);
    count = static_cast<int>(sheet.wordSets.size());
    return sheet.wordSets.data();
}

SymbolRecord* SheetModuleRecord(Sheet& sheet) {
    BuildSheetSymbols(sheet);
    return sheet.moduleList ? sheet.moduleList->DefaultLastRecord() : nullptr;
}

} // namespace ide
