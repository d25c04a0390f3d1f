// Declaration lists, read without a parser: names, suffixes, bounds and As clauses.
#include "ide/insight/sheet_declarations.h"

#include "ide/insight/sheet_code_model.h"
#include "ide/text/ident_chars.h"

namespace ide {
namespace {

constexpr std::wstring_view kSuffixes = L"%&!#$@?";

bool IsSuffix(wchar_t unit) { return unit && kSuffixes.find(unit) != std::wstring_view::npos; }

std::size_t SkipSpaces(const WideString& text, std::size_t position) {
    while (position < text.Length() && IsBlankOrTab(text.CharAt(position))) ++position;
    return position;
}

// The end of a name at the position (the position itself when none starts there).
std::size_t NameEnd(const WideString& text, std::size_t position) {
    if (position >= text.Length()) return position;
    // A bracketed name keeps both brackets; without a closing one it takes the rest of the text.
    if (text.CharAt(position) == L'[') {
        const std::size_t close = text.FindChar(L']', position);
        return close == kNoIndex ? text.Length() : close + 1;
    }
    if (!IsIdentStart(text.CharAt(position))) return position;
    std::size_t end = position;
    while (end < text.Length() && IsIdentPart(text.CharAt(end))) ++end;
    return end;
}

// The next ',' at depth zero outside strings, or the end.
std::size_t NextComma(const WideString& text, std::size_t position) {
    int depth = 0;
    bool inString = false;
    for (; position < text.Length(); ++position) {
        const wchar_t at = text.CharAt(position);
        // A doubled quote inside a string flips the flag twice, so the scan stays in the string.
        if (at == L'"') inString = !inString;
        if (inString) continue;
        if (at == L'(')
            ++depth;
        else if (at == L')')
            --depth;
        else if (at == L',' && depth <= 0)
            return position;
        else if (at == L'\'')
            return text.Length();
    }
    return text.Length();
}

} // namespace

// Moves the position past the word and the blanks around it. When no name starts there the word is
// empty, and only the blanks are skipped.
WideString WordAt(const WideString& text, std::size_t& position) {
    position = SkipSpaces(text, position);
    const std::size_t end = NameEnd(text, position);
    WideString word = text.Mid(position, end - position);
    position = SkipSpaces(text, end);
    return word;
}

bool AcceptWord(const WideString& text, std::size_t& position, std::wstring_view word) {
    // Works on a copy, so a failed match leaves the caller's position where it was, blanks
    // included.
    std::size_t at = position;
    if (WordAt(text, at).CompareNoCase(word) != 0) return false;
    position = at;
    return true;
}

// Reads one name per round, then jumps behind the next top-level comma, so unrecognised text after
// a declaration is skipped. Stops at a comment or where no name starts, returning what it has so
// far.
std::vector<DeclaredName> ReadDeclaredNames(const WideString& text, std::size_t start, bool constants) {
    std::vector<DeclaredName> names;
    std::size_t position = start;
    while (position < text.Length()) {
        position = SkipSpaces(text, position);
        if (text.CharAt(position) == L'\'') break;
        AcceptWord(text, position, L"WithEvents");
        DeclaredName declared;
        const std::size_t end = NameEnd(text, position);
        if (end == position) break;
        declared.name = text.Mid(position, end - position);
        position = end;
        // The suffix is kept apart from the name; DeclarationText needs it only when there is no
        // As clause.
        if (IsSuffix(text.CharAt(position))) declared.suffix = text.CharAt(position++);
        if (text.CharAt(position) == L'(') {
            const std::size_t close = text.FindClosingParen(position);
            // An unclosed parenthesis makes the bounds run to the end of the text.
            const std::size_t stop = close == kNoIndex ? text.Length() - 1 : close;
            declared.bounds = text.Mid(position, stop - position + 1);
            // A name without parentheses has empty bounds, so the two cases stay distinct.
            if (declared.bounds == L"()") declared.bounds = L"(...)";
            position = stop + 1;
        }
        // The position moves on only once "As" is found; otherwise the comma search starts right
        // after the name and bounds.
        std::size_t at = position;
        if (AcceptWord(text, at, L"As")) {
            declared.isNew = AcceptWord(text, at, L"New");
            const std::size_t typeStart = at;
            std::size_t typeEnd = at;
            // Takes a dotted name part by part: for "Lib.Item" the first round stops at the dot,
            // steps over it, and the second reaches the end.
            while (typeEnd < text.Length()) {
                const std::size_t nameEnd = NameEnd(text, typeEnd);
                if (nameEnd == typeEnd) break;
                typeEnd = nameEnd;
                if (text.CharAt(typeEnd) != L'.') break;
                ++typeEnd;
            }
            // Type arguments belong to the type name, commas included, so "(Of A, B)" is taken
            // whole up to its matching parenthesis.
            if (text.Mid(typeEnd, 4).CompareNoCase(L"(Of ") == 0) {
                const std::size_t close = text.FindClosingParen(typeEnd);
                typeEnd = close == kNoIndex ? text.Length() : close + 1;
            }
            declared.typeName = text.Mid(typeStart, typeEnd - typeStart);
            declared.asClause.AssignConcat3(L" As ", declared.isNew ? L"New " : L"", declared.typeName);
            position = typeEnd;
        }
        const std::size_t next = NextComma(text, position);
        if (constants) {
            const std::size_t eq = text.FindCharOutsideQuotes(L'=', position);
            // The "=" must come before this item's comma. In "A, B = 2" the search for A finds the
            // "=" at 5, but its comma is at 1, so A gets no value.
            if (eq != kNoIndex && eq < next) {
                declared.value = text.Mid(eq + 1, next - eq - 1);
                declared.value.Trim();
            }
        }
        names.push_back(std::move(declared));
        position = next + 1;
    }
    return names;
}

// Builds the symbol text from name, bounds and As clause; module-level names also get a tail after
// "=". A private constant A of type Long with value 2 becomes "_A As Long=[Const]2", and a public
// variable B of that type "B As Long=NewValue As Long".
WideString DeclarationText(const Sheet& sheet, const DeclaredName& declared, bool moduleLevel, bool constant,
                           bool isPrivate, bool withDefault) {
    WideString text;
    if (moduleLevel && isPrivate) text = L"_";
    text.Append(declared.name);
    text.Append(declared.bounds);
    WideString clause = declared.asClause;
    WideString typeName = declared.typeName;
    // An explicit As clause wins over the suffix and the first letter.
    if (clause.IsEmpty() && withDefault) {
        clause = DefaultTypeClause(sheet, declared.name.FirstChar(), declared.suffix);
        // Drops the four characters of " As ", leaving the bare type name for the tail below.
        typeName = clause.Mid(4);
    }
    text.Append(clause);
    if (!moduleLevel) return text;
    if (constant) {
        text.Append(L"=[Const]");
        text.Append(declared.value);
    } else if (!typeName.IsEmpty()) {
        text.Append(L"=NewValue As ");
        text.Append(typeName);
    }
    return text;
}

} // namespace ide
