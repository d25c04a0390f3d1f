// The types a declaration spells out: Def statements, type suffixes and the As clauses they stand for.
#include "ide/insight/sheet_code_model.h"

#include "ide/editor/sheet.h"
#include "ide/insight/code_model.h"
#include "ide/insight/sheet_declarations.h"
#include "ide/text/ident_chars.h"

namespace ide {
namespace {

// Turns suffix characters and Def statements into written-out As clauses, all from one table.
// DefKeywordIndex gives a keyword's row number, FillDefTypeRange stores such a number in the
// sheet's defTypeTable for a span of letters, and DefaultTypeClause reads it back by a name's
// first letter. Def statements therefore have to be recorded before the declarations that depend
// on them are normalized. NormalizeDeclaration calls DefaultTypeClause first for suffixes, then
// for a parameter still without a clause.
struct TypeRow {
    const wchar_t* defKeyword;
    const wchar_t* clause;
    wchar_t suffix;
};
// By Def-table index; 0 and 1 have no Def keyword.
constexpr TypeRow kTypeRows[] = {
    {nullptr, L" As Variant", 0},      {nullptr, nullptr, 0},
    {L"DefBool", L" As Boolean", 0},   {L"DefByte", L" As Byte", 0},
    {L"DefInt", L" As Integer", L'%'}, {L"DefLng", L" As Long", L'&'},
    {L"DefSng", L" As Single", L'!'},  {L"DefDbl", L" As Double", L'#'},
    {L"DefDate", L" As Date", 0},      {L"DefCur", L" As Currency", L'@'},
    {L"DefStr", L" As String", L'$'},  {L"DefObj", L" As Object", 0},
    {L"DefVar", L" As Variant", 0},
};
constexpr const wchar_t* kPortIntClause = L" As PortInt";

bool IsNetSheet(const Sheet& sheet) { return SheetLanguage(sheet) == kNetLanguage; }

wchar_t UpperLetter(wchar_t unit) { return unit >= L'a' && unit <= L'z' ? static_cast<wchar_t>(unit - 32) : unit; }

} // namespace

std::uint16_t DefKeywordIndex(TextRef word) {
    // Starts at 2 because the first two rows hold a null keyword. The 0 returned for other words
    // is also the letter table's mark for a letter without a Def type.
    for (std::size_t index = 2; index < std::size(kTypeRows); ++index) {
        if (WideString(word.view()).CompareNoCase(kTypeRows[index].defKeyword) == 0)
            return static_cast<std::uint16_t>(index);
    }
    return 0;
}

WideString DefaultTypeClause(const Sheet& sheet, wchar_t first, wchar_t suffix) {
    if (suffix == L'?') return kPortIntClause;
    for (const TypeRow& row : kTypeRows) {
        // Rows without a suffix store 0, so without the first test a call with no suffix would
        // match row 0 and never reach the letter.
        if (suffix && row.suffix == suffix) return row.clause;
    }
    const wchar_t upper = UpperLetter(first);
    const std::uint16_t index = upper < 128 ? sheet.defTypeTable[upper] : 0;
    // Row 1 has a null clause and 0 means unset, so both fall through to the language's default.
    if (index >= 2 && index < std::size(kTypeRows)) return kTypeRows[index].clause;
    return IsNetSheet(sheet) ? L" As Object" : L" As Variant";
}

// The first Def statement to claim a letter keeps it: once DefInt A-C has stored 4 in slots 65 to
// 67, DefStr A-Z stores 10 only from D on. A reversed range changes nothing.
void FillDefTypeRange(Sheet& sheet, wchar_t firstLetter, wchar_t lastLetter, std::uint16_t index) {
    const wchar_t from = UpperLetter(firstLetter), to = UpperLetter(lastLetter);
    for (wchar_t letter = from; letter <= to && letter < 256; ++letter) {
        if (sheet.defTypeTable[letter] == 0) sheet.defTypeTable[letter] = index;
    }
}

// Foo%(a&, b$) becomes Foo(a As Long, b As String) As Integer: the clause for % is held back until
// the list is closed.
WideString NormalizeDeclaration(TextRef source, const Sheet& sheet) {
    WideString text(source.view());
    text.CutStatement();
    text.CompactStatement();
    std::size_t n = text.SkipName(0);
    if (n == 0 || text.IsEmpty()) {
        text.Append(L"()");
    } else {
        if (n == kNoIndex) n = text.Length();
        // Steps over the name's own suffix, so that Foo% becomes Foo%() and the suffix still
        // stands before the list.
        if (n < text.Length() && std::wstring_view(L"%&!#$@?,=").find(text.CharAt(n)) != std::wstring_view::npos &&
            text.CharAt(n) != L',' && text.CharAt(n) != L'=')
            ++n;
        if (text.CharAt(n) != L'(') text.Insert(L"()", n);
    }
    // Type suffixes become As clauses: in the parameter list at their place, before it as the result type.
    std::size_t firstParen = text.FindChar(L'(');
    WideString resultClause;
    bool inString = false;
    for (std::size_t i = 0; i < text.Length(); ++i) {
        const wchar_t at = text.CharAt(i);
        if (at == L'"') inString = !inString;
        if (inString) continue;
        // Skips the default value, so the suffix in n = 5& stays part of the number.
        if (at == L'=') {
            while (i + 1 < text.Length() && text.CharAt(i + 1) != L',' && text.CharAt(i + 1) != L')') ++i;
            continue;
        }
        if (std::wstring_view(L"%?&!#$@").find(at) == std::wstring_view::npos || i == 0 ||
            !IsIdentPart(text.CharAt(i - 1)))
            continue;
        const WideString clause = DefaultTypeClause(sheet, 0, at);
        text.Erase(i, 1);
        if (i < firstParen) {
            resultClause = clause;
            // The erase moved the parenthesis and the next character one place left. i is at least
            // 1 here, so stepping back cannot wrap.
            --firstParen;
            --i;
        } else {
            text.Insert(clause, i);
            i += clause.Length() - 1;
        }
    }
    const std::size_t open = text.FindChar(L'(');
    // An open string has to be closed first, because the count below ignores parentheses inside
    // quotes.
    if (open != kNoIndex && text.CountChar(L'"', open) % 2 == 1) text.Append(L"\"");
    while (text.CountCharOutsideQuotes(L'(') > text.CountCharOutsideQuotes(L')')) text.Append(L")");
    text.Append(resultClause);
    // Parameters without an As clause get the one their first character calls for.
    const std::size_t listOpen = text.FindChar(L'(');
    const std::size_t listClose = listOpen == kNoIndex ? kNoIndex : text.FindClosingParen(listOpen);
    if (listClose != kNoIndex && listClose > listOpen + 1) {
        std::size_t start = listOpen + 1;
        while (start < listClose) {
            std::size_t end = start;
            int depth = 0;
            bool quoted = false;
            for (; end < listClose; ++end) {
                const wchar_t at = text.CharAt(end);
                if (at == L'"') quoted = !quoted;
                if (quoted) continue;
                if (at == L'(')
                    ++depth;
                else if (at == L')')
                    --depth;
                else if (at == L',' && depth == 0)
                    break;
            }
            WideString parameter = text.Mid(start, end - start);
            if (parameter.FindOutsideQuotes(L" As ") == kNoIndex) {
                std::size_t nameAt = 0;
                // Moves nameAt past the modifiers; otherwise the O of Optional would choose the
                // type instead of the name's letter.
                for (const wchar_t* word : {L"Optional", L"ParamArray", L"ByVal", L"ByRef"})
                    AcceptWord(parameter, nameAt, word);
                AcceptWord(parameter, nameAt, L"ByVal");
                AcceptWord(parameter, nameAt, L"ByRef");
                const WideString clause = DefaultTypeClause(sheet, parameter.CharAt(nameAt), 0);
                // The clause belongs before the default value and the blanks in front of it: with
                // DefInt covering N, Optional n = 5 becomes Optional n As Integer = 5.
                std::size_t insertAt = parameter.FindCharOutsideQuotes(L'=');
                if (insertAt == kNoIndex) insertAt = parameter.Length();
                while (insertAt > 0 && parameter.CharAt(insertAt - 1) == L' ') --insertAt;
                text.Insert(clause, start + insertAt);
                end += clause.Length();
            }
            start = end + 1;
            const std::size_t close = text.FindClosingParen(listOpen);
            if (close == kNoIndex || start >= close) break;
        }
    }
    text.CompactStatement();
    return text;
}

} // namespace ide
