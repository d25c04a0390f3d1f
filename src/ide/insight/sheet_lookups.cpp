// Lookups in a sheet's code model: its module list, its references, then, one level deep, the sheets it uses.
#include "ide/insight/sheet_code_model.h"

#include "ide/editor/sheet.h"
#include "ide/editor/text_document.h"
#include "ide/frame/editor_frame.h"
#include "ide/insight/code_model.h"
#include "ide/insight/frame_lookups.h"
#include "ide/insight/sheet_declarations.h"
#include "ide/text/line_classifier.h"
#include "ide/text/word_set.h"

namespace ide {
namespace {

// Answers questions about names in two ways. The lookups by name or GUID search the symbol lists
// and then call themselves on the used sheets with nested set; that flag ends the recursion there,
// so two sheets that use each other cannot loop. FindDeclaration rereads the statements through
// DeclarationScan instead, because the place of a declaration relative to the caret decides which
// one counts. Visibility is judged from the context record: the scope's own record, or, with no
// scope or an empty one, the module record of the frame's current sheet. The lists are filled by
// BuildSheetSymbols, so a search that must see fresh symbols has to call it first.
const SymbolRecord* ContextOf(Sheet& sheet, const CodeItem* scope) {
    if (scope && scope->record) return scope->record;
    // A scope that holds something but has no record gives no context at all, rather than falling
    // back to the current sheet.
    if (scope && !scope->IsEmpty()) return nullptr;
    EditorFrame* frame = FrameOfSheet(sheet);
    Sheet* current = frame ? frame->sheets.current : nullptr;
    // Without a frame or a current sheet, the searched sheet serves as its own context.
    if (!current) current = &sheet;
    return current->moduleList ? current->moduleList->DefaultLastRecord() : nullptr;
}

// The module list comes first, so the sheet's own symbols win over referenced ones. The loop
// cannot be left early: a visitor that looks for one hit keeps a flag and does nothing once it is
// set.
template <class Visit> void ForEachList(Sheet& sheet, Visit visit) {
    for (LibraryList* list : {sheet.moduleList, sheet.referencesList}) {
        if (list) visit(*list);
    }
}

// The used sheets of a top call, resolved first.
const std::vector<Sheet*>& UsedSheets(Sheet& sheet) {
    // The uses must be resolved before the vector is read. Its entries can be null, so callers
    // test each one, and the reference is to the sheet's own vector, which must not change while a
    // caller loops over it.
    ResolveSheetUses(sheet);
    return sheet.usedSheets;
}

// A cheap test that spares FindDeclaration its scans when the name is in none of the three sets.
// The public names of used sheets are not among them.
bool IsNameInWordSets(Sheet& sheet, const WideString& name) {
    EditorFrame* frame = FrameOfSheet(sheet);
    for (const WordSet* set : {frame ? frame->insight.localNames : nullptr, sheet.privateNames, sheet.publicNames}) {
        if (set && set->Find(name.Text())) return true;
    }
    return false;
}

// The outcome of one scan. The flags describe the statement the name was found in and later choose
// the form of the declaration text.
struct FoundDeclaration {
    DeclaredName declared;
    bool found = false;
    bool moduleLevel = false;
    bool constant = false;
    bool isPrivate = false;
    // False both when nothing was found and when the declaration has no As clause; either case
    // sends FindDeclaration into its second pass.
    bool hasAs() const { return found && !declared.asClause.IsEmpty(); }
};

// Reads the names one statement declares and keeps the one asked for.
class DeclarationScan {
public:
    // The name is held by reference and must outlive the scan. The first pass takes a declaration
    // only from the statement under the caret, apart from ReDim inside a procedure; the second
    // pass takes any statement the walk reaches, and parameters too.
    DeclarationScan(Sheet& sheet, const WideString& name, bool firstPass)
        : sheet_(sheet), name_(name), first_(firstPass) {}

    FoundDeclaration Run() {
        TextDocument& document = *sheet_.document;
        caretLine_ = document.caretLine;
        // Decides which walk follows: inside a procedure only Local runs, otherwise only Module.
        procedureLine_ = ProcedureStart();
        FindLinesRecord record;
        record.context = this;
        record.mask = line_kind::kTypedNames;
        if (procedureLine_ > 0) {
            // The lambda captures nothing; the scan comes back through the record's context.
            record.callback = [](FindLinesRecord* r) { return static_cast<DeclarationScan*>(r->context)->Local(*r); };
            document.FindLines(record, procedureLine_);
        } else {
            // Procedure lines are asked for as well, since Module counts them to tell module level
            // from procedure bodies.
            record.mask |= line_kind::kProcedure;
            record.callback = [](FindLinesRecord* r) { return static_cast<DeclarationScan*>(r->context)->Module(*r); };
            document.FindLines(record, 0);
        }
        return result_;
    }

private:
    // The header line of the procedure that holds the caret, or 0.
    int ProcedureStart() {
        FindLinesRecord record;
        record.context = this;
        record.mask = line_kind::kProcedure;
        record.callback = [](FindLinesRecord* r) {
            auto* scan = static_cast<DeclarationScan*>(r->context);
            if (walk_kind::IsProcedureHeader(r->kind))
                scan->found_ = r->firstLine;
            else if (walk_kind::IsProcedureEnd(r->kind) && r->lastLine < scan->caretLine_)
                scan->found_ = 0;
            else
                return 1;
            return 0;
        };
        found_ = 0;
        sheet_.document->FindLines(record, 1);
        return found_;
    }

    // The first name that matches, ignoring case, is copied into the result. Returns 0 to end the
    // walk on a hit and 1 to go on, which the callbacks pass straight through.
    int Match(const std::vector<DeclaredName>& names, bool moduleLevel, bool constant, bool isPrivate) {
        for (const DeclaredName& declared : names) {
            if (declared.name.CompareNoCase(name_) != 0) continue;
            result_.declared = declared;
            result_.found = true;
            result_.moduleLevel = moduleLevel;
            result_.constant = constant;
            result_.isPrivate = isPrivate;
            return 0;
        }
        return 1;
    }

    // Handles one statement of the caret's procedure: its header gives parameters, other
    // statements give locals. The text is compacted and cut first, so that the keywords can be
    // taken one after another from position 0.
    int Local(const FindLinesRecord& record) {
        WideString statement(std::wstring_view(record.text, static_cast<std::size_t>(record.length)));
        statement.CompactStatement();
        statement.CutStatement();
        // A statement can span several lines, so the caret may be on any of them.
        const bool own = record.firstLine <= caretLine_ && caretLine_ <= record.lastLine;
        if (record.firstLine == procedureLine_) {
            // Parameters wait for the second pass, even with the caret on the header.
            if (first_) return 1;
            const std::size_t open = statement.FindChar(L'(');
            if (open == kNoIndex) return 1;
            std::vector<DeclaredName> parameters;
            std::size_t start = open + 1;
            const std::size_t close = statement.FindClosingParen(open);
            // While the closing parenthesis is still untyped, the rest of the statement serves as
            // the list.
            const WideString list = statement.Mid(start, close == kNoIndex ? kNoIndex : close - start);
            // Splits at the commas outside parentheses. For "a As Long,b$" the first comma is at
            // 9, so the next parameter starts at 10; there next becomes the length, 12, and at
            // becomes 13, which ends the loop.
            for (std::size_t at = 0; at < list.Length();) {
                std::size_t next = list.FindCharAtDepthZero(L',', at);
                if (next == kNoIndex) next = list.Length();
                WideString parameter = list.Mid(at, next - at);
                std::size_t p = 0;
                // The modifiers are taken in the order they are written, Optional before ByVal or
                // ByRef, and are not tried after ParamArray. This leaves p at the name.
                if (!AcceptWord(parameter, p, L"ParamArray")) {
                    AcceptWord(parameter, p, L"Optional");
                    if (!AcceptWord(parameter, p, L"ByVal")) AcceptWord(parameter, p, L"ByRef");
                }
                for (DeclaredName& declared : ReadDeclaredNames(parameter, p, false)) parameters.push_back(declared);
                at = next + 1;
            }
            return Match(parameters, false, false, false);
        }
        std::size_t at = 0;
        bool constant = false, typedOnly = false;
        // Tested before the caret rule below, so a ReDim counts in both passes wherever the walk
        // meets it.
        if (AcceptWord(statement, at, L"ReDim")) {
            AcceptWord(statement, at, L"Preserve");
        } else {
            // In the first pass any other statement must hold the caret.
            if (first_ && !own) return 1;
            if (AcceptWord(statement, at, L"Const")) {
                constant = true;
            } else if (AcceptWord(statement, at, L"For")) {
                // Covers both "For i As Long" and "For Each item As Object".
                AcceptWord(statement, at, L"Each");
                typedOnly = true;
            } else if (AcceptWord(statement, at, L"Catch") || AcceptWord(statement, at, L"Using")) {
                typedOnly = true;
            } else if (!AcceptWord(statement, at, L"Dim") && !AcceptWord(statement, at, L"Static")) {
                return 1;
            }
        }
        std::vector<DeclaredName> names = ReadDeclaredNames(statement, at, constant);
        // For, Catch and Using declare a name only with an As clause.
        if (typedOnly) std::erase_if(names, [](const DeclaredName& declared) { return declared.asClause.IsEmpty(); });
        return Match(names, false, constant, false);
    }

    // Handles one module-level statement. Procedure lines only move the depth, and whatever lies
    // inside a procedure is skipped; an end without a header leaves the depth at 0 instead of
    // making it negative.
    int Module(const FindLinesRecord& record) {
        const std::uint16_t kind = record.kind;
        if (kind & line_kind::kProcedure) {
            if (walk_kind::IsProcedureHeader(kind))
                ++depth_;
            else if (walk_kind::IsProcedureEnd(kind) && depth_ > 0)
                --depth_;
            return 1;
        }
        if (depth_ > 0) return 1;
        const bool own = record.firstLine <= caretLine_ && caretLine_ <= record.lastLine;
        if (first_ && !own) return 1;
        WideString statement(std::wstring_view(record.text, static_cast<std::size_t>(record.length)));
        statement.CompactStatement();
        statement.CutStatement();
        std::size_t at = 0;
        bool isPrivate = true, known = false;
        if (AcceptWord(statement, at, L"Dim") || AcceptWord(statement, at, L"Private"))
            known = true;
        else if (AcceptWord(statement, at, L"Public") || AcceptWord(statement, at, L"Global"))
            known = !(isPrivate = false);
        const bool constant = AcceptWord(statement, at, L"Const");
        // A statement with neither an access word nor Const declares nothing at module level.
        if (!known && !constant) return 1;
        // The private flag needs a written Dim or Private: "Private Const c = 1" sets it, a bare
        // "Const c = 1" does not.
        return Match(ReadDeclaredNames(statement, at, constant), true, constant, isPrivate && known);
    }

    Sheet& sheet_;
    const WideString& name_;
    const bool first_;
    int caretLine_ = 0;
    // 0 means the caret is in no procedure.
    int procedureLine_ = 0;
    // Procedures open at the line Module has reached; 0 is module level.
    int depth_ = 0;
    int found_ = 0;
    FoundDeclaration result_;
};

} // namespace

// Gives the type of a declared name in out and its declaration text. Both start empty and stay so
// when the name is unknown, when no declaration is found, or when its type does not resolve, so
// callers can test out alone.
CodeItem& FindDeclaration(Sheet& sheet, CodeItem& out, TextRef nameText, WideString& declaration,
                          const CodeItem* scope) {
    EditorFrame* frame = FrameOfSheet(sheet);
    out = CodeItem(frame);
    declaration = WideString();
    WideString name(nameText.view());
    // "total*" is looked up as "total"; a lone "*" leaves an empty name and ends the lookup.
    if (WideStrLastChar(name) == L'*') name.DropLast();
    if (name.IsEmpty() || !sheet.document) return out;
    // This creates the private and public word sets that the next test reads.
    BuildSheetSymbols(sheet);
    if (!IsNameInWordSets(sheet, name)) {
        // Me is tried only after the word sets, so a declared name that is spelled Me goes first.
        if (name.CompareNoCase(L"Me") != 0) return out;
        SymbolRecord* module = SheetModuleRecord(sheet);
        if (!module) return out;
        out.SetRecord(module);
        // A single blank is the name the symbol pass gives a module that is neither a class nor an
        // object module; it has no type to show, so Me reads as Object.
        const bool plain = module->name == L" ";
        declaration.AssignConcat(L"Me As ", plain ? WideString(L"Object") : module->name);
        if (WideStrLastChar(declaration) == L'.') declaration.DropLast();
        return out;
    }
    const FoundDeclaration first = DeclarationScan(sheet, name, true).Run();
    FoundDeclaration chosen = first;
    // A typed declaration under the caret is final. Otherwise the wider pass looks for a type:
    // with the caret on "ReDim a(5)" and "Dim a() As Long" found by that pass, the result keeps
    // the bounds of the ReDim and takes " As Long" from the Dim.
    if (!first.hasAs()) {
        const FoundDeclaration second = DeclarationScan(sheet, name, false).Run();
        if (second.found) chosen = second;
        if (first.found && second.hasAs()) {
            chosen = first;
            chosen.declared.asClause = second.declared.asClause;
            chosen.declared.typeName = second.declared.typeName;
        }
    }
    if (!chosen.found) return out;
    DeclaredName declared = chosen.declared;
    // With no type written, the first letter and the suffix decide it.
    const bool withDefault = declared.asClause.IsEmpty();
    if (withDefault) {
        declared.asClause = DefaultTypeClause(sheet, declared.name.FirstChar(), declared.suffix);
        // Drops the four characters of " As ", so " As Long" gives "Long".
        declared.typeName = declared.asClause.Mid(4);
    }
    if (frame) ResolveSymbol(*frame, out, &sheet, declared.typeName, scope);
    // The declaration text is still empty here, so an unresolved type, or a sheet without a frame,
    // reports nothing.
    if (out.IsEmpty()) return out;
    declaration = DeclarationText(sheet, declared, chosen.moduleLevel, chosen.constant, chosen.isPrivate, true);
    return out;
}

// The first visible item wins, in the order module list, references, used sheets. Used sheets are
// searched with the same scope.
CodeItem& LookupSheetName(Sheet& sheet, CodeItem& out, const CodeItem* scope, TextRef name, bool nested) {
    BuildSheetSymbols(sheet);
    out = CodeItem(FrameOfSheet(sheet));
    const SymbolRecord* context = ContextOf(sheet, scope);
    bool found = false;
    ForEachList(sheet, [&](LibraryList& list) {
        if (found) return;
        CodeItem item = list.FindItem(context, name, 0);
        if (!item.IsEmpty()) {
            out = item;
            found = true;
        }
    });
    if (found || nested) return out;
    for (Sheet* used : UsedSheets(sheet)) {
        // The nested call empties out before it searches, so a miss in one used sheet leaves
        // nothing behind for the next.
        if (used && !LookupSheetName(*used, out, scope, name, true).IsEmpty()) return out;
    }
    return out;
}

// Finds a name that can be used unqualified because a record offers its members globally. On a hit
// out is the owning record, text the member's prototype and yielded its type. On a miss text is
// empty, but yielded keeps what the caller had in it.
CodeItem& LookupSheetMember(Sheet& sheet, CodeItem& out, const CodeItem* scope, TextRef name, WideString& text,
                            CodeItem& yielded, bool nested) {
    BuildSheetSymbols(sheet);
    EditorFrame* frame = FrameOfSheet(sheet);
    out = CodeItem(frame);
    text = WideString();
    const SymbolRecord* context = ContextOf(sheet, scope);
    const int mode = nested ? 1 : 0; // private members only in the sheet itself
    bool found = false;
    ForEachList(sheet, [&](LibraryList& list) {
        for (LibraryEntry* entry = list.first; entry && !found; entry = entry->next) {
            // Visibility is checked twice, for the library entry and then for each record in it.
            if (!entry->IsVisibleIn(context)) continue;
            for (SymbolRecord* record = entry->first; record && !found; record = record->next) {
                if (!record->HasGlobalMembers() || !record->IsVisibleIn(context)) continue;
                // The members of a Type are reached through a variable only.
                if (record->IsDefinedInSource() && record->Kind() == SymbolKind::Record) continue;
                // A used sheet shares only its public records.
                if (nested && !record->isPublic) continue;
                // The type goes into a fresh item for each record, so yielded is written only on a
                // hit.
                CodeItem type(frame);
                WideString prototype;
                if (!record->ResolveMember(name, type, &prototype, true, mode)) continue;
                out.SetRecord(record);
                text = prototype;
                yielded = type;
                found = true;
            }
        }
    });
    if (found || nested) return out;
    for (Sheet* used : UsedSheets(sheet)) {
        if (used && !LookupSheetMember(*used, out, scope, name, text, yielded, true).IsEmpty()) return out;
    }
    return out;
}

// Each used sheet is searched for members and then for names before the next one is tried, so a
// name in an earlier sheet beats a member in a later one. When a name is found, text is empty,
// since the member search has cleared it.
CodeItem& LookupInUsedSheets(Sheet& sheet, CodeItem& out, const CodeItem* scope, TextRef name, WideString& text,
                             CodeItem& yielded) {
    out = CodeItem(FrameOfSheet(sheet));
    for (Sheet* used : UsedSheets(sheet)) {
        if (!used) continue;
        if (!LookupSheetMember(*used, out, scope, name, text, yielded, true).IsEmpty()) return out;
        if (!LookupSheetName(*used, out, scope, name, true).IsEmpty()) return out;
    }
    // The nested calls have remade out with the used sheet's frame; a miss must hand back an empty
    // item of this sheet's frame.
    out = CodeItem(FrameOfSheet(sheet));
    return out;
}

// Searches for a record by its GUID and returns the library entry that holds it, or null.
LibraryEntry* FindSheetLibraryByGuid(Sheet& sheet, const GUID& guid, bool nested) {
    BuildSheetSymbols(sheet);
    for (LibraryList* list : {sheet.moduleList, sheet.referencesList}) {
        if (!list) continue;
        if (SymbolRecord* record = list->FindRecordByGuid(guid)) return record->entry;
    }
    if (nested) return nullptr;
    for (Sheet* used : UsedSheets(sheet)) {
        if (LibraryEntry* entry = used ? FindSheetLibraryByGuid(*used, guid, true) : nullptr) return entry;
    }
    return nullptr;
}

// Compares the GUID of the library itself, not of a record in it. It does not build the symbols,
// so it sees the lists as they stand.
LibraryEntry* FindSheetLibraryByKey(Sheet& sheet, const GUID& libraryGuid, bool nested) {
    for (LibraryList* list : {sheet.moduleList, sheet.referencesList}) {
        if (LibraryEntry* entry = list ? list->FindEntryByLibGuid(libraryGuid) : nullptr) return entry;
    }
    if (nested) return nullptr;
    for (Sheet* used : UsedSheets(sheet)) {
        if (LibraryEntry* entry = used ? FindSheetLibraryByKey(*used, libraryGuid, true) : nullptr) return entry;
    }
    return nullptr;
}

// The first visible entry of that name wins, and an empty name finds nothing.
LibraryEntry* FindSheetLibrary(Sheet& sheet, const CodeItem* scope, TextRef name, bool nested) {
    if (name.empty()) return nullptr;
    BuildSheetSymbols(sheet);
    const SymbolRecord* context = ContextOf(sheet, scope);
    for (LibraryList* list : {sheet.moduleList, sheet.referencesList}) {
        if (LibraryEntry* entry = list ? list->FindEntry(context, name) : nullptr) return entry;
    }
    if (nested) return nullptr;
    for (Sheet* used : UsedSheets(sheet)) {
        if (LibraryEntry* entry = used ? FindSheetLibrary(*used, scope, name, true) : nullptr) return entry;
    }
    return nullptr;
}

void CollectSheetMembers(Sheet& sheet, StringBuilder& builder, const CodeItem* scope, int mode, bool nested) {
    BuildSheetSymbols(sheet);
    const SymbolRecord* context = ContextOf(sheet, scope);
    // For a used sheet the mode is raised to at least 1, which leaves out private members: 0
    // becomes 1, while 2 stays 2.
    ForEachList(sheet, [&](LibraryList& list) { list.ListNames(builder, context, nested ? std::max(mode, 1) : mode); });
    if (nested) return;
    for (Sheet* used : UsedSheets(sheet)) {
        if (used) CollectSheetMembers(*used, builder, scope, mode, true);
    }
}

void AppendSheetMembers(Sheet& sheet, StringBuilder& builder, const CodeItem* scope, int mode, bool nested) {
    BuildSheetSymbols(sheet);
    const SymbolRecord* context = ContextOf(sheet, scope);
    // Here the mode goes through unchanged and the list is told separately whether the sheet is a
    // used one.
    ForEachList(sheet, [&](LibraryList& list) { list.ListTypeNames(builder, context, mode, nested); });
    if (nested) return;
    for (Sheet* used : UsedSheets(sheet)) {
        if (used) AppendSheetMembers(*used, builder, scope, mode, true);
    }
}

// Appends completion items, each a name, a blank, a letter and a line end. A sheet without a
// document adds nothing, not even from the sheets it uses.
void AppendSheetCompletion(Sheet& sheet, StringBuilder& builder, bool noTypes, bool nested) {
    BuildSheetSymbols(sheet);
    if (!sheet.document) return;
    ForEachList(sheet, [&](LibraryList& list) {
        for (LibraryEntry* entry = list.first; entry; entry = entry->next) entry->ListNames(builder, nested ? 1 : 0);
    });
    if (sheet.moduleKind == ModuleKind::ObjectModule || sheet.moduleKind == ModuleKind::Class) {
        const WideString name = SheetModuleName(sheet, nullptr);
        if (!name.IsEmpty()) {
            builder.Append(name);
            builder.Append(L" H\r\n");
        }
    }
    if (!noTypes) {
        // The callback captures nothing, so the builder and the flag travel in this local struct,
        // which lives until the walk has returned.
        struct Context {
            StringBuilder* builder;
            bool nested;
        } context{&builder, nested};
        FindLinesRecord record;
        record.context = &context;
        record.mask = walk_kind::kTypeBlockStart;
        record.callback = [](FindLinesRecord* r) {
            // Both bits are needed: the end line of a block has the type-block bit too, but not
            // the start bit.
            if ((r->kind & walk_kind::kTypeBlockStart) != walk_kind::kTypeBlockStart) return 1;
            auto& c = *static_cast<Context*>(r->context);
            WideString statement(std::wstring_view(r->text, static_cast<std::size_t>(r->length)));
            statement.CompactStatement();
            statement.CutStatement();
            std::size_t at = 0;
            bool isPublic = true;
            if (AcceptWord(statement, at, L"Private"))
                isPublic = false;
            else
                AcceptWord(statement, at, L"Public");
            // Stays null when the statement turns out to be no Delegate, Enum, Type or Structure,
            // and the line is then skipped.
            const wchar_t* letter = nullptr;
            if (AcceptWord(statement, at, L"Delegate")) {
                if (!AcceptWord(statement, at, L"Sub")) AcceptWord(statement, at, L"Function");
                letter = L" H\r\n";
            } else if (AcceptWord(statement, at, L"Enum")) {
                letter = L" F\r\n";
            } else if (AcceptWord(statement, at, L"Type") || AcceptWord(statement, at, L"Structure")) {
                letter = L" J\r\n";
            }
            const WideString name = WordAt(statement, at);
            // A bracketed name is not offered, nor is a comment mark where the name should be.
            if (!letter || name.IsEmpty() || name.FirstChar() == L'[' || name.FirstChar() == L'\'') return 1;
            // Private types are offered in their own sheet only.
            if (!isPublic && c.nested) return 1;
            c.builder->Append(name);
            c.builder->Append(letter);
            return 1;
        };
        sheet.document->FindLines(record, 0);
    }
    if (nested) return;
    for (Sheet* used : UsedSheets(sheet)) {
        if (used) AppendSheetCompletion(*used, builder, noTypes, true);
    }
}

void FillSheetLibraryTree(Sheet& sheet, StringBuilder& builder, const CodeItem* scope, bool nested) {
    BuildSheetSymbols(sheet);
    const SymbolRecord* context = ContextOf(sheet, scope);
    ForEachList(sheet, [&](LibraryList& list) { list.ListLibraryNames(builder, context); });
    if (nested) return;
    for (Sheet* used : UsedSheets(sheet)) {
        if (used) FillSheetLibraryTree(*used, builder, scope, true);
    }
}

// The events the module declares, for RaiseEvent: a line holds an event's declaration, of which the list offers
// the name, since accepting an item inserts it.
void AppendSheetWords(Sheet& sheet, StringBuilder& builder) {
    const SymbolRecord* module = SheetModuleRecord(sheet);
    if (!module) return;
    std::wstring_view events = module->events.View();
    while (!events.empty()) {
        const std::size_t end = events.find(L"\r\n");
        // A last line without its line end is not read.
        if (end == std::wstring_view::npos) break;
        const std::wstring_view line = events.substr(0, end);
        // "Changed(n As Long)" gives "Changed"; a line with neither a blank nor a parenthesis is
        // taken whole.
        const std::wstring_view name = line.substr(0, line.find_first_of(L" ("));
        if (!name.empty()) {
            builder.Append(name);
            builder.Append(L" D\r\n");
        }
        events.remove_prefix(end + 2);
    }
}

// Returns 0 when the name is not found. With no scope given, visibility is judged from the current
// sheet.
std::uint32_t FindSheetSymbolLine(Sheet& sheet, TextRef name, TextRef member) {
    CodeItem item;
    if (LookupSheetName(sheet, item, nullptr, name, false).record) return item.record->MemberLine(member);
    return 0;
}

void FillSheetLibraryCombo(Sheet& sheet, HWND combo, bool nested) {
    BuildSheetSymbols(sheet);
    // Only the references go into the combo; the module list is left out.
    if (sheet.referencesList) sheet.referencesList->FillCombo(combo);
    if (nested) return;
    for (Sheet* used : UsedSheets(sheet)) {
        if (used) FillSheetLibraryCombo(*used, combo, true);
    }
}

} // namespace ide
