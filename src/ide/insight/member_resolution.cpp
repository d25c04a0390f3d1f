// What a member of a record is declared as, and what it yields: one step along an access chain.
#include "ide/insight/code_model.h"

#include "ide/editor/sheet.h"
#include "ide/frame/editor_frame.h"
#include "ide/frame/frame_window.h"
#include "ide/insight/frame_lookups.h"

#include "ovb/automation/type_queries.h"
#include "ovb/code_unit.h"

namespace ide {
namespace {

constexpr std::size_t kMemberIdPrefix = 11; // "0x", eight digits, ':'

bool EndsWith(const WideString& text, std::wstring_view tail) { return text.View().ends_with(tail); }

// The declared type of a declaration: the word after its last " As " outside parentheses and strings.
WideString AsTypeOf(const WideString& declaration) {
    // In "Item(Index As Long) As Range" the first " As " lies at depth 1 and is passed over, so
    // the second one counts and gives "Range". The word ends at a blank, '(', '=' or CR, which
    // drops an array's parentheses and any following declaration. No match gives an empty name.
    std::size_t found = kNoIndex;
    for (std::size_t at = declaration.FindOutsideQuotes(L" As "); at != kNoIndex;
         at = declaration.FindOutsideQuotes(L" As ", at + 1)) {
        if (declaration.ParenDepthAt(at) == 0) found = at;
    }
    if (found == kNoIndex) return WideString();
    const std::size_t start = declaration.SkipBlanks(found + 4);
    std::size_t end = declaration.FindAnyOf(L" (=\r", start);
    if (end == kNoIndex) end = declaration.Length();
    return declaration.Mid(start, end - start);
}

// The name after the last blank, before the parenthesised group that ends the text.
WideString ResultTypeName(const WideString& declaration) {
    // "List() As Long()" loses its final group and gives "Long". A text without a blank is
    // returned whole.
    std::size_t end = declaration.Length();
    if (WideStrLastChar(declaration) == L')') {
        const std::size_t open = declaration.FindOpeningParen(end - 1);
        if (open != kNoIndex) end = open;
    }
    const WideString head = declaration.Left(end);
    const std::size_t blank = head.ReverseFindChar(L' ');
    return blank == kNoIndex ? head : head.Mid(blank + 1);
}

// Looks the type name up with this record as the scope. The result is emptied first, so a missing
// frame or an empty name leaves an empty item.
void ResolveInContext(SymbolRecord& record, CodeItem& out, TextRef typeName) {
    EditorFrame* frame = record.entry->list->frame;
    CodeItem scope(frame);
    scope.SetRecord(&record);
    out = CodeItem(frame);
    if (!frame || typeName.empty()) return;
    ResolveSymbol(*frame, out, record.entry->list->sheet, typeName, &scope);
}

} // namespace

// Finds the declaration of a member, checks that it can be used the way the text asks, and
// resolves the type it yields. One '*' at the end of the text says the member is called, two say
// that its result is called again. A mode other than 0 skips private members of a source record.
// True means the member was found and fits; out may still be empty, as when no type is declared.
bool SymbolRecord::ResolveMember(TextRef memberText, CodeItem& out, WideString* prototype, bool call, int mode) {
    EditorFrame* frame = entry->list->frame;
    if (prototype) *prototype = WideString();
    // The failures of this method leave through here, so that out does not keep what an earlier
    // step put in it.
    const auto fail = [&] {
        out = CodeItem(frame);
        return false;
    };
    if (!IsDefinedInSource() && !resolvedType) return fail();

    WideString member(memberText.view());
    bool called = false, doubly = false;
    // The stars go before the name is looked at: "Item**" becomes "Item" with called and doubly
    // set, and "*" alone becomes an empty name, which stands for the default member.
    if (WideStrLastChar(member) == L'*') {
        called = true;
        member.DropLast();
        if (WideStrLastChar(member) == L'*') {
            doubly = true;
            member.DropLast();
        }
    }
    const std::size_t qualifierLength = qualifier ? WideStrLen(qualifier) : 0;
    if (qualifierLength) {
        // The last character of the qualifier is not part of the member text: a qualifier of 4
        // characters must match on its first 3, in either case, and those 3 are cut off.
        const std::size_t prefix = qualifierLength - 1;
        if (member.Length() < prefix || member.CompareNoCaseN(qualifier, prefix) != 0) return fail();
        member.Erase(0, prefix);
    }

    // Only a named member is indexed through the default member of what it yields: a default member reached that
    // way is not indexed again, or two types whose default properties yield each other would never end.
    const bool memberGiven = !member.IsEmpty();
    WideString declaration;
    bool constant = false;
    if (!IsDefinedInSource()) {
        std::wstring scratch;
        // A record of constants has no default member and its members take no arguments, so an
        // empty name, a call or an unknown name ends here.
        if (constantMembers &&
            (member.IsEmpty() || called || OA_GetTypeDispatchIDW(resolvedType, member.Text()) == DISPID_UNKNOWN))
            return fail();
        // Id 0 is the default member of an Automation type, so an empty name is replaced by that
        // member's real name before the description is asked for.
        if (member.IsEmpty()) member = WideString(Bstr::adopt(OA_GetDispatchNameW(resolvedType, 0)).view());
        const ComPtr<ITypeComp> binder = ComPtr<ITypeComp>::adopt(OA_GetComp(resolvedType));
        const bool netNames = frame && FrameSpecial(*frame, OVB_SPECIAL_GET_SHORT_NET_ENUM_NAMES, 0) != 0;
        const Bstr text =
            Bstr::adopt(OA_GetCompDescW(binder.get(), member.Text(), static_cast<UINT>(InsightLanguage(frame)),
                                        netNames, AdjustTypeNameOf, frame ? frame->windows.frame : nullptr));
        // A text no longer than the prefix holds no declaration. The test also keeps substr within
        // range.
        if (text.length() <= kMemberIdPrefix) return fail();
        declaration = WideString(text.view().substr(kMemberIdPrefix));
        if (IsLanguageObject() && (!frame || !frame->isKeyword(member.View()))) return fail();
        constant = declaration.Find(kConstantMark) != kNoIndex;
    } else {
        std::uint32_t memberLine = 0;
        // Source records have no default member to fall back on, so an empty name fails.
        if (member.IsEmpty() || !FindMemberDeclarations(member, declaration, memberLine, mode != 0)) return fail();
        constant = declaration.Find(kConstantMark) != kNoIndex;
    }

    bool resolve = true, index = false;
    if (!constant) {
        std::size_t end = kNoIndex;
        bool toPrototype = false;
        // An '=' outside quotes separates the two forms handled below. The part before it is the
        // declaration proper, and the characters at both ends of the part after it decide how the
        // member may be used.
        const std::size_t eq = declaration.FindCharOutsideQuotes(L'=');
        std::size_t n = declaration.SkipName(0);
        if (n == kNoIndex) n = declaration.Length();
        if (eq == kNoIndex) {
            // Brings argument lists without parentheses into the common form, so that the tests
            // below see one shape: "Add Item, Key" becomes "Add(Item, Key)" and "Clear" becomes
            // "Clear()".
            if (declaration.CharAt(n) != L'(') {
                if (declaration.CharAt(n) == L' ')
                    declaration.SetCharAt(L'(', n);
                else
                    declaration.Insert(L"(", n);
                declaration.Append(L")");
            }
            const bool hasArgs = declaration.Mid(n, 2) != L"()";
            end = declaration.FindCharOutsideQuotes(L')', n);
            // A ')' at the very end means that nothing follows the arguments, so there is no
            // result type. kNoIndex stands for that from here on.
            if (end != kNoIndex && end + 1 == declaration.Length()) end = kNoIndex;
            if (WideStrLastChar(declaration) == L')') {
                if (end == kNoIndex) {
                    // With arguments and no result, the call is complete and goes straight to the
                    // prototype. With no arguments and no result, a call has nothing to act on and
                    // fails.
                    if (hasArgs)
                        toPrototype = true;
                    else if (called)
                        resolve = false;
                } else if (called && !hasArgs) {
                    // "List() As Long()" takes no arguments but yields an array, so one call picks
                    // an element. Setting doubly makes the step below take off the final "()"; a
                    // second call on such a member is refused.
                    if (doubly) resolve = false;
                    doubly = true;
                }
            } else if (called && !hasArgs) {
                // "GetRange() As Range" takes no arguments, so those of the call belong to the
                // default member of the Range it yields.
                index = true;
            }
        } else {
            // Both characters must be read before the text is cut at the '='.
            const wchar_t after = declaration.CharAt(eq + 1);
            const wchar_t last = WideStrLastChar(declaration);
            declaration.Truncate(eq);
            end = eq;
            const std::size_t open = declaration.FindCharOutsideQuotes(L'(');
            const std::size_t close = open == kNoIndex ? kNoIndex : declaration.FindClosingParen(open);
            // The call uses up the first parenthesised group: "Item(Index) As Range" becomes "Item
            // As Range". Clearing called keeps the call from being applied once more to the
            // result.
            if (open != kNoIndex && close != kNoIndex && called) {
                declaration.Erase(open, close - open + 1);
                end -= close - open + 1;
                called = false;
            }
            const bool plain = declaration.FindChar(L'(') == kNoIndex && (last == L'<' || last == L'>');
            if (after == L'<' && last != L'>') {
                if (called && !plain) resolve = false;
                toPrototype = true;
            } else if (called && WideStrLastChar(declaration) != L')' &&
                       (declaration.FindChar(L'(') == kNoIndex || (!plain && declaration.Find(L"(...") == kNoIndex))) {
                // The member has no group that could take the arguments, so they go to the default
                // member of what it yields: "Cells As Range" called is looked up as Cells and then
                // indexed.
                index = true;
            }
        }
        if (!toPrototype) {
            if (end != kNoIndex && resolve) {
                // A final "()" marks an array result. It must be there when the result is called
                // again, and must not be there for a member used without a call; either mismatch
                // fails.
                if (doubly || !call) {
                    const bool hadFinal = EndsWith(declaration, L"()");
                    if (hadFinal) declaration.Truncate(declaration.Length() - 2);
                    if ((doubly && !hadFinal) || (hadFinal && !doubly)) resolve = false;
                }
                // This result serves the indexing step just below. For the other paths out is
                // filled again at the end from the " As " type.
                if (resolve) ResolveInContext(*this, out, ResultTypeName(declaration));
            }
            if (index) {
                // Without the memberGiven test, default members that yield each other would
                // recurse without end. An empty out means there is no type to index.
                if (!memberGiven || out.IsEmpty()) return fail();
                return ResolveCodeItem(out, L"*", out, prototype, true, 0);
            }
        }
    }

    if (!resolve) return fail();
    if (prototype) {
        if (constant) {
            // Only the first declaration is shown for a constant. The mark keeps its first
            // character and loses the rest.
            WideString text = declaration.Left(declaration.Find(L"\r\n"));
            const std::size_t eq = text.Find(kConstantMark);
            if (eq != kNoIndex) text.Erase(eq + 1, kConstantMark.size() - 1);
            *prototype = text;
        } else {
            WideString text = declaration;
            text.ReplaceCharInCode(L':', L'=');
            WideString libraryPrefix;
            // The blank before the library name belongs to the search text, so the prefix goes
            // only where a word begins, and the blank is put back.
            libraryPrefix.AssignConcat3(L" ", kCodeUnitLibraryName, L".");
            text.Replace(libraryPrefix, L" ");
            // The prefix was cut from the member text above, so it is restored here to show the
            // name as the user writes it.
            if (qualifier && WideStrLen(qualifier) > 1)
                text.Insert(std::wstring_view(qualifier, WideStrLen(qualifier) - 1), 0);
            *prototype = text;
        }
    }
    WideString typed = declaration;
    if (constant) {
        // The value of a constant is cut off before the type is searched for, so that its text is
        // not read as part of the declaration.
        const std::size_t eq = typed.Find(kConstantMark);
        if (eq != kNoIndex) typed.Truncate(eq);
    }
    ResolveInContext(*this, out, AsTypeOf(typed));
    return true;
}

namespace {

constexpr long kNetPrototype = 0x404, kNetPrototypeStatic = 0x504, kNetPrototypeEvents = 0x604;

// An empty answer counts as not known, which is what makes ResolveNetMember try again without the
// star.
bool AskNetNames(EditorFrame& frame, long code, const WideString& query, WideString& answer) {
    StringBuilder builder;
    GetMacroNetNames(frame, builder, code, query, false, nullptr);
    answer = builder.Detach();
    return !answer.IsEmpty();
}

// Asks for the prototype with a query of the type's name, '|' and the member, for example
// "System.String|Length". When the query ends in '*' and has no answer, it is asked again without
// the star; the type that yields is then indexed through its default member.
bool ResolveNetMember(const CodeItem& item, TextRef member, CodeItem& out, WideString* prototype, bool call, int mode) {
    EditorFrame* frame = item.owner;
    if (!frame) return false;
    const long code = mode == 1 ? kNetPrototypeEvents : mode == 2 ? kNetPrototypeStatic : kNetPrototype;
    WideString query;
    query.AssignConcat3(item.name, L"|", member);
    WideString answer;
    bool indexed = false;
    if (!AskNetNames(*frame, code, query, answer)) {
        if (WideStrLastChar(query) != L'*') return false;
        query.DropLast();
        // A query that now ends in '|' names no member. Stopping here also ends the recursion,
        // which comes back with "*" as the member.
        if (WideStrLastChar(query) == L'|' || !AskNetNames(*frame, code, query, answer)) return false;
        indexed = true;
    }
    const std::size_t lineEnd = answer.Find(L"\r\n");
    // An answer may have several lines; the first one serves as the prototype and gives the type.
    WideString text = lineEnd == kNoIndex ? answer : answer.Left(lineEnd);
    out = CodeItem(frame);
    // The type is the word after the last blank: "Length As Integer" gives "Integer". A text that
    // ends in ')' names no type there, and out stays empty.
    if (WideStrLastChar(text) != L')') {
        const std::size_t blank = text.ReverseFindChar(L' ');
        ResolveSymbol(*frame, out, nullptr, blank == kNoIndex ? text : text.Mid(blank + 1), nullptr);
    }
    if (!indexed) {
        if (prototype) *prototype = text;
        return true;
    }
    // The prototype of the first step is not the one asked for, so it is cleared and the indexing
    // step fills it.
    if (prototype) *prototype = WideString();
    if (out.IsEmpty()) return false;
    const CodeItem yielded = out;
    return ResolveCodeItem(yielded, L"*", out, prototype, call, 0);
}

} // namespace

// The entry point for one step along a chain: a record resolves its own members, an item with just
// a name is asked of .NET, and an item with neither fails. ResolveMember and ResolveNetMember call
// back here to index what a member yields.
bool ResolveCodeItem(const CodeItem& item, TextRef member, CodeItem& out, WideString* prototype, bool call, int mode) {
    const CodeItem from = item; // `out` may be `item`
    const WideString memberText(member.view());
    if (from.record) return from.record->ResolveMember(memberText, out, prototype, call, mode);
    if (!from.name.IsEmpty()) return ResolveNetMember(from, memberText, out, prototype, call, mode);
    out = CodeItem(from.owner);
    if (prototype) *prototype = WideString();
    return false;
}

} // namespace ide
