// Word completion: which names fit the caret's context. The caret's statement is read back from the caret to the
// character that asks for a list (a ".", a blank after a keyword, an "(" or "," of a call, an "="), and the
// expression before that character decides the list, which the code model gives through the frame. A list of one
// name is inserted at once; a longer one is shown beside the caret and filtered as the user types.

#include "ide/editor/text_area.h"

#include "ide/editor/editor_services.h"
#include "ide/editor/sheet.h"
#include "ide/editor/text_area_window.h"
#include "ide/editor/text_document_kinds.h"
#include "ide/text/ident_chars.h"

#include "ovb/code_unit.h"

#include <string>

namespace ide {
namespace {

// Compared with the statement's kind only after masking it with `kKindMask`, so that bits above
// the low ten don't change the outcome.
inline constexpr std::uint16_t kImportsKind = 69;
inline constexpr std::uint16_t kKindMask = 0x3FF;
inline constexpr int kEnumConstants = 18;

bool IsBlankChar(wchar_t c) { return c == L' ' || c == L'\t'; }

// The length test comes first because the loop indexes `b` by the length of `a`. Case is folded
// one character at a time.
bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (towupper(a[i]) != towupper(b[i])) return false;
    return true;
}

// An empty `start` matches every text.
bool BeginsNoCase(std::wstring_view text, std::wstring_view start) {
    return text.size() >= start.size() && EqualsNoCase(text.substr(0, start.size()), start);
}

// A row is a name, a blank and a one-letter kind, as in "Debug H", closed by CR LF.
// `ShowCompletionList` splits on the CR LF and cuts the last two characters off each row to get
// the name.
void AddLine(std::wstring& list, std::wstring_view line) {
    list += line;
    list += L"\r\n";
}

// The last word of a text, after blanks are trimmed.
std::wstring_view LastWord(std::wstring_view text) {
    while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
    // "Dim x As  " gives "As". A text that ends in a character that can't be part of a name, such
    // as "(", gives an empty view.
    std::size_t start = text.size();
    while (start > 0 && IsIdentPart(text[start - 1])) --start;
    return text.substr(start);
}

} // namespace

// Joins the statement's lines with CR LF, which also counts as two in document positions, so a
// document position minus `start` is an index into `text`. With the lines "a = _" and "b.c" and
// the caret at character 2 of the second, `caret` is 5 + 2 + 2 = 9.
CaretStatement ReadCaretStatement(TextDocument& document) {
    CaretStatement statement;
    const auto [first, last] = document.StatementRange(document.caretLine);
    if (!first || !document.EnsureLine(last)) return statement;
    std::wstring text;
    for (int line = first; line <= last; ++line) {
        if (line > first) text += L"\r\n";
        const TextLine* record = document.Line(line);
        // Taken before the caret line's own text is appended, while `text.size()` is still the
        // offset of that line's start. The caret is kept as a display column and has to be turned
        // into a character index first.
        if (line == document.caretLine && record)
            statement.caret = text.size() + static_cast<std::size_t>(record->CharIndexOfColumn(document.caretColumn));
        if (record) text += record->Text();
    }
    statement.text = WideString(std::move(text));
    statement.start = document.LineStart(first);
    statement.firstLine = first;
    if (TextLine* record = document.Line(first)) statement.kind = record->Kind(first);
    return statement;
}

// The facts about one request, filled by `CompleteWord` and passed on as const. A step that needs
// the same request with another expression works on a copy.
struct TextArea::CompletionContext {
    CaretStatement statement;
    WideString expression; // E
    wchar_t trigger = 0;   // t
    std::size_t at = 0;    // p
    // False means a probe: `CompleteWord` then only answers whether there is something to list,
    // and opens and inserts nothing.
    bool show = false;
    bool general = false;
    bool explicitRequest = false;
    bool directive = false;
    bool imports = false;
    // The value 2 selects the .NET dialect's names. The value 0 rules out the `Return` case in
    // `AppendArgumentList`.
    int language = 1;
};

// The spelling alone is not enough: the frame must also count the word as a keyword at present.
bool TextArea::IsKeywordNamed(std::wstring_view word, std::wstring_view keyword) {
    return EqualsNoCase(word, keyword) && frame->isKeyword(word);
}

// The .NET names below the expression; only sheets of the .NET dialect have any.
void TextArea::AppendNetNames(const CompletionContext& context, std::wstring_view word, std::wstring& list) {
    if (context.language != 2) return;
    const std::wstring_view prefix = context.expression.View();
    // An Imports statement is tested first, so the word before the expression has no say there.
    if (context.imports) {
        frame->appendInsightList(*sheet, InsightList::NetNames, 1, prefix, list);
    } else if (EqualsNoCase(word, L"New")) {
        frame->appendInsightList(*sheet, InsightList::NetNames, 258, prefix, list);
    } else if (EqualsNoCase(word, L"As")) {
        frame->appendInsightList(*sheet, InsightList::NetNames, 2, prefix, list);
    } else {
        frame->appendInsightList(*sheet, InsightList::NetNames, 2, prefix, list);
        frame->appendInsightList(*sheet, InsightList::NetNames, 259, prefix, list);
    }
}

// Tries the sources in a fixed order and stops at the first that applies: .NET names for an
// Imports statement, a library's list, the members of a typed path, the names path, the built-in
// `Debug` rows, and at last the .NET names.
void TextArea::AppendMemberList(const CompletionContext& context, std::wstring& list) {
    const WideString& e = context.expression;
    const WideString& s = context.statement.text;
    // The word before the expression.
    std::size_t exprStart = context.at;
    {
        std::size_t wordOffset = 0, exprOffset = 0;
        // Called again for its offsets, to find where the expression begins. In "Dim x As Foo."
        // the point is at 12; an expression offset of 3 gives a start of 9, and the last word
        // before that is "As". The `std::min` keeps the unsigned subtraction from wrapping.
        s.ExpressionBefore(context.at, &wordOffset, &exprOffset);
        exprStart = context.at - std::min(exprOffset, context.at);
    }
    const std::wstring_view word = LastWord(s.View().substr(0, exprStart));
    if (context.imports && context.language == 2) {
        AppendNetNames(context, word, list);
        return;
    }
    const int libraryMode = EqualsNoCase(word, L"As") ? 1 : EqualsNoCase(word, L"New") ? 2 : 0;
    // "." is the placeholder `CompleteWord` sets when nothing stands before the point, so it is no
    // name to look up in the libraries.
    if (!e.IsEmpty() && e.View() != L"." && frame->appendLibraryList(*sheet, e.View(), libraryMode, list)) {
        AppendNetNames(context, word, list);
        return;
    }
    const MemberPath path = frame->resolveMemberPath(*sheet, e.View());
    if (path.typed) {
        if (path.valueHasConstants) {
            AppendNetNames(context, word, list);
        } else {
            const bool events = IsKeywordNamed(word, L"AddHandler") || IsKeywordNamed(word, L"RemoveHandler");
            frame->appendMembers(*sheet, e.View(), true, events ? 1 : 0, list);
        }
    } else if (path.names) {
        if (path.typeHasConstants && path.declaration.IsEmpty())
            frame->appendMembers(*sheet, e.View(), false, 0, list);
        else if (context.language == 2)
            frame->appendMembers(*sheet, e.View(), false, 2, list);
    } else if (IsKeywordNamed(e.View(), L"Debug")) {
        // Reached only when the path resolved neither as typed nor as names, so a `Debug` that the
        // frame can resolve goes before these two rows.
        AddLine(list, L"Clear A");
        AddLine(list, L"Print A");
    } else {
        AppendNetNames(context, word, list);
    }
}

void TextArea::AppendGeneralList(std::wstring& list) {
    for (const wchar_t* line : {L"Debug H", L"False E", L"True E", L"vbNullChar E", L"vbUTF16BOM E"})
        AddLine(list, line);
    // The parameter tip is closed along with this list, so code that depends on the tip has to
    // look at it before calling here.
    frame->appendInsightList(*sheet, InsightList::Names, 0, {}, list);
    HideParamTip();
}

void TextArea::AppendArgumentList(const CompletionContext& context, std::wstring& list) {
    // Must run before `tipWindow` is tested, since it brings the tip up to date with the caret and
    // may change whether there is one.
    UpdateParamTip(true);
    if (!tipWindow) {
        // Passing false for `argumentsAllowed` keeps `AppendKeywordList` from calling back into
        // this method, which would otherwise recurse without end.
        AppendKeywordList(context, list, false);
        return;
    }
    const int index = ParamTipIndex(*this);
    // An index equal to `parameterCount` is let through on purpose: it stands for the result type,
    // handled in the else branch below.
    if (index < 0 || index > parameterCount) return;
    WideString type;
    if (index < parameterCount) {
        std::size_t from = 0;
        // `parameterTypes` holds one type per CR LF line, so index 2 skips two breaks. If the
        // breaks run out first, there is no type for this index and nothing is listed.
        for (int i = 0; i < index && from != kNoIndex; ++i) {
            from = parameterTypes.Find(L"\r\n", from);
            if (from != kNoIndex) from += 2;
        }
        if (from == kNoIndex) return;
        const std::size_t end = parameterTypes.Find(L"\r\n", from);
        type = parameterTypes.Mid(from, end == kNoIndex ? kNoIndex : end - from);
    } else {
        WideString trimmed = context.statement.text;
        trimmed.TrimLeft();
        const std::size_t firstEnd = trimmed.SkipName(0);
        const std::wstring_view first = trimmed.View().substr(0, firstEnd == kNoIndex ? trimmed.Length() : firstEnd);
        const bool afterReturn = context.language != 0 && IsKeywordNamed(first, L"Return");
        // The result type counts only for a value after "=" or in a `Return` statement.
        if (context.trigger != L'=' && !afterReturn) return;
        type = resultType;
    }
    // A type row such as "Long = 5" is cut to "Long", so that the frame is asked about the type
    // name alone.
    if (const std::size_t equals = type.Find(L" = "); equals != kNoIndex) type.Truncate(equals);

    bool resolved = false, isObject = false;
    if (type == L"Boolean") {
        AddLine(list, L"False E");
        AddLine(list, L"True E");
        resolved = true;
    } else if (!type.IsEmpty()) {
        const TypeFacts facts = frame->resolveType(*sheet, type.View());
        resolved = facts.resolved;
        isObject = facts.resolved && facts.isObject;
        // A resolved type with neither an object nor constants ends the search here, so even a
        // general request gets no list for it.
        if (facts.resolved && !facts.isObject && !facts.hasConstants) return;
        if (facts.resolved && facts.hasConstants) {
            // `argumentStart` is a document position. With a statement start of 100 and an
            // argument start of 112, `from` is 12, and a trigger at 15 makes `typed` the three
            // characters from 12 to 14.
            const std::size_t from =
                static_cast<std::size_t>(std::max<std::int64_t>(argumentStart - context.statement.start, 0));
            // The length is forced to 0 when `at` lies before `from`. That can happen after a
            // comma, for which `CompleteWord` moves `at` back to the opening parenthesis.
            WideString typed = context.statement.text.Mid(from, context.at > from ? context.at - from : 0);
            typed.Trim();
            const std::wstring_view last = LastWord(typed.View());
            const wchar_t end = typed.IsEmpty() ? 0 : typed.View().back();
            // Constants are offered only where an operand can begin: nothing typed yet, after "+",
            // "-", `Or` or `Not`, or directly on "(" or ",". After a finished operand and a blank
            // they are not.
            if (typed.IsEmpty() || end == L'+' || end == L'-' || EqualsNoCase(last, L"Or") ||
                EqualsNoCase(last, L"Not") || context.trigger == L'(' || context.trigger == L',')
                frame->appendTypeMembers(*sheet, type.View(), kEnumConstants, list);
        }
    }
    // The general list is a last resort: it needs a general request, an empty list so far and a
    // type that is not an object.
    if (!isObject && (!resolved || list.empty()) && context.general && list.empty()) AppendGeneralList(list);
    if (isObject || list.empty()) {
        // Indexes count from 0: the type is the first argument of `GetType` but the second of
        // `CType`, `DirectCast` and `TryCast`.
        if (index == 0 && EqualsNoCase(callName.View(), L"GetType"))
            frame->appendInsightList(*sheet, InsightList::TypeNames, 0, {}, list);
        else if (index == 1 && EqualsNoCase(callName.View(), L"CType"))
            frame->appendInsightList(*sheet, InsightList::TypeNames, 0, {}, list);
        else if (index == 1 &&
                 (EqualsNoCase(callName.View(), L"DirectCast") || EqualsNoCase(callName.View(), L"TryCast")))
            frame->appendInsightList(*sheet, InsightList::TypeNames, 1, {}, list);
    }
}

// The rows of the context table that depend on the expression alone. False when a test already knows the answer.
bool TextArea::AppendKeywordList(const CompletionContext& context, std::wstring& list, bool argumentsAllowed) {
    const std::wstring_view e = context.expression.View();
    const bool netImports = context.imports && context.language == 2;
    // Adds the .NET names after a keyword's own list in an Imports statement. Emptying the
    // expression on a copy asks for names from the top and leaves the caller's context as it was.
    const auto importsTail = [&] {
        if (!netImports) return;
        CompletionContext members = context;
        members.expression = WideString();
        AppendMemberList(members, list);
    };
    // `As` and `New` are matched by spelling alone, while the words below must also be keywords to
    // the frame.
    if (EqualsNoCase(e, L"As")) {
        AddLine(list, L"New G");
        frame->appendInsightList(*sheet, InsightList::TypeNames, 0, {}, list);
    } else if (EqualsNoCase(e, L"New")) {
        frame->appendInsightList(*sheet, InsightList::TypeNames, 2, {}, list);
    } else if (IsKeywordNamed(e, L"RaiseEvent")) {
        frame->appendInsightList(*sheet, InsightList::SheetWords, 0, {}, list);
    } else if (IsKeywordNamed(e, L"AddressOf")) {
        // `Is` lists types only as part of a `TypeOf` test; otherwise it falls through to the
        // branches below.
        frame->appendInsightList(*sheet, InsightList::SheetMembers, 0, {}, list);
    } else if (IsKeywordNamed(e, L"Is") && TypeOfStands(context.statement.text)) {
        frame->appendInsightList(*sheet, InsightList::TypeNames, 1, {}, list);
    } else if (IsKeywordNamed(e, L"Imports")) {
        frame->appendInsightList(*sheet, InsightList::NetNames, 1, {}, list);
    } else if (IsKeywordNamed(e, L"Exit")) {
        frame->appendInsightList(*sheet, InsightList::ExitTargets, document->caretLine, {}, list);
    } else if (IsKeywordNamed(e, L"Of")) {
        frame->appendInsightList(*sheet, InsightList::TypeNames, 1, {}, list);
    } else if (netImports) {
        if (tipWindow && argumentsAllowed) {
            AppendArgumentList(context, list);
        } else {
            CompletionContext members = context;
            members.expression = WideString();
            AppendMemberList(members, list);
        }
        // Returns before `importsTail`, which would append the same .NET names a second time.
        return true;
    } else if (context.general) {
        AppendGeneralList(list);
        return true;
    } else {
        if (tipWindow && argumentsAllowed) AppendArgumentList(context, list);
        return true;
    }
    importsTail();
    return true;
}

// "TypeOf" stands outside strings with a blank or tab on each side.
bool TextArea::TypeOfStands(const WideString& statement) {
    const std::wstring_view text = statement.View();
    bool inString = false;
    for (std::size_t i = 0; i + 6 <= text.size(); ++i) {
        // A doubled quote inside a string flips the flag twice and so leaves it unchanged.
        if (text[i] == L'"') inString = !inString;
        if (inString || !EqualsNoCase(text.substr(i, 6), L"TYPEOF")) continue;
        // A character is required on both sides, so "If TypeOf x" matches at index 3, but a
        // `TypeOf` at the very start or end of the text does not.
        if (i > 0 && IsBlankChar(text[i - 1]) && i + 6 < text.size() && IsBlankChar(text[i + 6])) return true;
    }
    return false;
}

void TextArea::AppendDirectiveList(const CompletionContext& context, const WideString& typed, std::wstring& list) {
    // Only in the declarations part, and only after a comment mark.
    if (!frame->comboName(true).IsEmpty()) return;
    const WideString& s = context.statement.text;
    const std::size_t hash = s.FindChar(L'#');
    if (hash == kNoIndex) return;
    std::size_t before = hash;
    while (before > 0 && IsBlankChar(s.CharAt(before - 1))) --before;
    if (before == 0 || s.CharAt(before - 1) != L'\'') return;
    bool matched = false;
    for (const wchar_t* candidate : {L"#HelpFile ", L"#Uses ", L"#Language "}) {
        const std::wstring_view c(candidate);
        // `typed` begins with "#", as the candidates do, so "#us" matches "#Uses ". One match is
        // enough to offer all the rows; narrowing them is left to the list.
        if (!BeginsNoCase(c, typed.View())) continue;
        // While the user is just typing, the directive word must still be incomplete and the caret
        // must not stand before the statement's end.
        if (!context.show && (typed.Length() >= c.size() || context.statement.caret < s.Length())) continue;
        matched = true;
    }
    if (!matched) return;
    AddLine(list, L"HelpFile \" P");
    AddLine(list, L"Uses \" P");
    _CodeUnit* unit = frame->unit();
    // Without a code unit both answers are 0, and neither Language row is offered.
    const LONGLONG newLanguage = unit ? CU_Special(unit, OVB_SPECIAL_GET_APP_LANGUAGE, 0) : 0;
    const LONGLONG dotNet = unit ? CU_Special(unit, OVB_SPECIAL_GET_NET_AVAILABLE, 0) : 0;
    if (newLanguage != 0 && frame->isKeyword(L"OVB-COM")) AddLine(list, L"Language \"OVB-COM\" P");
    if (newLanguage != 0 && frame->isKeyword(L"OVB.NET") && dotNet) AddLine(list, L"Language \"OVB.NET\" P");
}

// With `show` false the result says whether there is something to list. With `show` true it says
// whether a list window was opened, so it is false after a single name was inserted. In "x =
// foo.ba" with the caret at the end, an explicit request walks back from 9 to the point at 7 and
// lists the members of "foo".
bool TextArea::CompleteWord(bool show, bool general) {
    if (!listObject || !document || !sheet) return false;
    document->ScrollCaretIntoView(ScrollMode::Minimal);
    CompletionContext context;
    context.statement = ReadCaretStatement(*document);
    const WideString& s = context.statement.text;
    const std::size_t o = context.statement.caret;
    // The character just before the caret, which is the one just typed when completion runs during
    // typing.
    std::ptrdiff_t p = static_cast<std::ptrdiff_t>(o) - 1;
    context.general = general;
    context.explicitRequest = show;
    context.language = frame->insightLanguage();
    context.imports = (context.statement.kind & kKindMask) == kImportsKind;
    context.show = show;

    WideString typedWord; // in directive mode: from "#" to the statement's end
    // Where the quote state is not 0, completion goes on only for a statement that begins with
    // "'#", a directive.
    if (s.QuoteStateAt(o) != 0) {
        WideString trimmed = s;
        trimmed.TrimLeft();
        if (!trimmed.View().starts_with(L"'#")) return false;
        const std::size_t hash = s.FindChar(L'#');
        // A caret at or before the "#" is moved to just behind it. With the "#" at 1 and the caret
        // at 0 it goes two columns to the right.
        if (o <= hash)
            document->MoveCaret(document->caretLine, document->caretColumn + static_cast<Column>(hash + 1 - o), false,
                                false, ScrollMode::Minimal);
        p = static_cast<std::ptrdiff_t>(hash);
        context.directive = true;
        typedWord = s.Mid(hash);
        typedWord.TrimRight();
    }

    if (show && !context.directive) {
        // With the caret inside or in front of a word, the walk back starts on the character at
        // the caret, then passes the whole word to its left.
        if (s.IsIdentPartAt(o)) p = static_cast<std::ptrdiff_t>(o);
        while (p >= 0 && s.IsIdentPartAt(static_cast<std::size_t>(p))) --p;
        if (p >= 0 && s.CharAt(static_cast<std::size_t>(p)) != L'.') {
            std::ptrdiff_t q = p - 1;
            while (q >= 0 && IsBlankChar(s.CharAt(static_cast<std::size_t>(q)))) --q;
            // Blanks are skipped only if they lead to one of these four characters. In "Foo(a, b"
            // the trigger becomes the comma, whereas in "Dim x As " it stays the blank, with "As"
            // as the expression before it.
            if (q >= 0) {
                const wchar_t before = s.CharAt(static_cast<std::size_t>(q));
                if (before == L'(' || before == L',' || before == L'.' || before == L'=') p = q;
            }
        }
    }
    // Nothing stands before the word at the caret, so no character can decide the list; this ends
    // explicit requests too.
    if (p < 0) return false;
    context.at = static_cast<std::size_t>(p);
    wchar_t t = context.directive ? L'#' : s.CharAt(context.at);
    if (t == L',') {
        if (s.ParenDepthAt(context.at) > 0) {
            const std::size_t open = s.FindOpeningParen(context.at);
            // Only `at` moves, so that the expression read below is the called name, while the
            // trigger stays a comma. In "Foo(a, b" `at` goes from 5 to 3 and the expression is
            // "Foo".
            if (open != kNoIndex) context.at = open;
        } else if (!show) {
            return false;
        }
    } else if (t == L'.') {
        context.explicitRequest = false;
    } else if (!IsBlankChar(t) && t != L'#' && t != L'(' && t != L'=' && !show) {
        return false;
    }
    context.trigger = t;
    context.expression = s.ExpressionBefore(context.at).ReduceExpression();
    // Keeps a point with nothing before it from being turned away by the empty test below.
    if (t == L'.' && context.expression.IsEmpty()) context.expression = L".";
    // While typing, an empty expression is accepted only with the parameter tip open and a trigger
    // that can begin an argument or value.
    if (!context.explicitRequest && !context.directive && context.expression.IsEmpty()) {
        const bool argumentTrigger = IsBlankChar(t) || t == L'=' || t == L'(' || t == L',';
        if (!tipWindow || !argumentTrigger) return false;
    }

    std::wstring list;
    if (t == L'#') {
        AppendDirectiveList(context, typedWord, list);
    } else if (t == L'(' || t == L',') {
        AppendArgumentList(context, list);
    } else if (t == L'.') {
        AppendMemberList(context, list);
    } else if (t == L'=') {
        if (context.imports) {
            CompletionContext members = context;
            members.expression = WideString();
            AppendMemberList(members, list);
        } else if (general || assignmentMode) {
            AppendArgumentList(context, list);
        }
    } else {
        // A probe after `As` or `New` is answered without asking the frame for the type names.
        if (!show &&
            (EqualsNoCase(context.expression.View(), L"As") || EqualsNoCase(context.expression.View(), L"New")))
            return true;
        AppendKeywordList(context, list, true);
    }

    if (list.empty()) return false;
    if (!show) return true;
    return ShowCompletionList(context, list);
}

// The names are views into `list`, so `list` must stay alive and unchanged until this method
// returns.
bool TextArea::ShowCompletionList(const CompletionContext& context, const std::wstring& list) {
    HideList();
    // The names, without their kind letters.
    std::vector<std::wstring_view> names;
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(L"\r\n", start);
        if (end == std::wstring::npos) end = list.size();
        std::wstring_view line(list.data() + start, end - start);
        // Drops the blank and the kind letter, so "True E" becomes "True"; rows too short to have
        // both are skipped.
        if (line.size() >= 2) names.push_back(line.substr(0, line.size() - 2));
        start = end + 2;
    }
    if (names.empty()) return false;
    const int line = document->caretLine;
    const TextLine* record = document->Line(line);
    const WideString expanded = record ? record->ExpandedText() : WideString();
    // A single name replaces the range around the caret at once. The answer is false because no
    // list window is open afterwards.
    if (names.size() == 1) {
        const auto [from, to] = AcceptedItemRange(*this, expanded, document->caretColumn);
        document->SetSelection(line, from, line, to);
        document->ReplaceSelection(names.front(), true, false, ScrollMode::Minimal);
        return false;
    }

    // Starts from the first name up to its last point and shortens that until every name begins
    // with it. "System.IO.File" and "System.Net" give "System."; a first name without a point
    // gives an empty prefix.
    std::wstring_view prefix = names.front();
    const std::size_t dot = prefix.rfind(L'.');
    prefix = dot == std::wstring_view::npos ? std::wstring_view() : prefix.substr(0, dot + 1);
    for (std::wstring_view name : names)
        while (!prefix.empty() && !name.starts_with(prefix)) prefix.remove_suffix(1);

    const HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    Reposition();
    // The list starts at the name that ends where the typed word ends.
    Column wordEnd = document->caretColumn;
    const auto length = static_cast<Column>(expanded.Length());
    while (wordEnd < length && IsIdentPart(expanded.CharAt(static_cast<std::size_t>(wordEnd)))) ++wordEnd;
    if (context.directive) {
        // A directive's text counts from behind the "#" to the end of the line, blanks and quotes
        // included, and not just the word at the caret.
        const std::size_t hash = expanded.FindChar(L'#');
        listColumn = hash == kNoIndex ? document->caretColumn : static_cast<Column>(hash) + 1;
        wordEnd = length;
    } else {
        // The caret may stand beyond the end of the line, so the column is clamped before it is
        // used as an index. In "foo.bar" with the caret at 6, the list column is 4, the word ends
        // at 7 and `typed` is "bar".
        listColumn = std::min(document->caretColumn, length);
        while (listColumn > 0 && IsIdentPart(expanded.CharAt(static_cast<std::size_t>(listColumn) - 1))) --listColumn;
    }
    listDirectiveMode = context.directive;
    WideString typed = expanded.Mid(static_cast<std::size_t>(listColumn),
                                    static_cast<std::size_t>(std::max<Column>(wordEnd - listColumn, 0)));
    listAfterUsesQuote = false;
    if (context.directive && BeginsNoCase(typed.View(), L"Uses \"")) {
        WideString trimmed = context.statement.text;
        trimmed.Trim();
        // With a file name already there, as in "'#Uses "a.inc"", the selection text is cut to
        // "Uses "" so that it can still match the Uses row.
        if (trimmed.Length() >= 11) {
            listAfterUsesQuote = true;
            typed = L"Uses \"";
        }
    }
    listWindow = ShowAutoFill(*this, list);
    SetCursor(previous);
    if (!listWindow) return false;
    MoveParamTip(); // a tip that the list would cover goes above the line
    // The common prefix is set only when there is no typed text to select by.
    if (!typed.IsEmpty())
        PutListSelectedText(*this, typed.View());
    else
        commonPrefix = WideString(prefix);
    return true;
}

} // namespace ide
