/*
 * Turns a routine's declaration into the text of its parameter tip, and finds a named parameter's
 * place in that text. ShapePrototype cuts the parameter list at its top-level commas and has each
 * part rewritten while its full type is set aside. It then treats the result type, the default
 * type and the blanks in that order, each step working on the text the previous one left.
 * NamedParameterIndex reads that shown form, square brackets included. Quotes are tracked while
 * the list is cut, so a comma or bracket in a default string does not end a parameter.
 */
#include "ide/editor/prototype_shape.h"

#include "ide/text/ident_chars.h"

#include <string>

namespace ide {
namespace {

constexpr std::wstring_view kAsClause = L" As ";

bool StartsWithNoCase(std::wstring_view text, std::wstring_view start) {
    if (text.size() < start.size()) return false;
    for (std::size_t i = 0; i < start.size(); ++i)
        if (towupper(text[i]) != towupper(start[i])) return false;
    return true;
}

// `from` must lie outside a string. `to` limits where a match may start, not where it ends. A
// doubled quote flips the state twice and so leaves it right.
std::size_t FindOutsideStrings(std::wstring_view text, std::wstring_view wanted, std::size_t from = 0,
                               std::size_t to = std::wstring_view::npos) {
    bool inString = false;
    to = std::min(to, text.size());
    for (std::size_t i = from; i < to; ++i) {
        if (text[i] == L'"') inString = !inString;
        if (!inString && text.substr(i, wanted.size()) == wanted) return i;
    }
    return std::wstring_view::npos;
}

// One parameter as the tip shows it; its full type goes to the type lines.
std::wstring ShapeParameter(std::wstring_view parameter, bool dotNet, std::wstring& types) {
    std::size_t lead = 0;
    while (lead < parameter.size() && parameter[lead] == L' ') ++lead;
    std::wstring shown(parameter.substr(0, lead));
    std::wstring body(parameter.substr(lead));
    const bool optional = body.starts_with(L"Optional ");
    if (optional) body.erase(0, 9);
    const std::size_t as = FindOutsideStrings(body, kAsClause);
    if (as != std::wstring::npos) {
        const std::size_t typeStart = as + kAsClause.size();
        std::size_t typeEnd = body.find_first_of(L" ,)", typeStart);
        if (typeEnd == std::wstring::npos) typeEnd = body.size();
        types.append(body, typeStart, typeEnd - typeStart);
        // The full type is already stored when its qualifier goes: x As Lib.Kind = 1.5 stores
        // Lib.Kind and shows x As Kind = 1.5. The dot has to lie before typeEnd, or the one in a
        // default of 1.5 could be taken for a qualifier.
        const std::size_t dot = body.find(L'.', typeStart);
        if (!dotNet && dot != std::wstring::npos && dot < typeEnd) body.erase(typeStart, dot + 1 - typeStart);
    }
    // Written for a parameter without a type too, so that line n belongs to parameter n.
    types += L"\r\n";
    if (optional) body = L"[" + body + L"]";
    return shown + body;
}

} // namespace

ShapedPrototype ShapePrototype(std::wstring_view declaration, bool dotNet) {
    ShapedPrototype shape;
    const std::wstring_view text = declaration;
    std::wstring shown, types;
    const std::size_t open = FindOutsideStrings(text, L"(");
    std::size_t listEnd = std::wstring::npos; // the list's ")" in the shown text
    std::size_t body = open == std::wstring::npos ? open : open + 1;
    while (body != std::wstring::npos && body < text.size() && text[body] == L' ') ++body;
    // An empty list, with or without blanks in it, is treated like no list; both leave
    // parameterCount at 0.
    if (body != std::wstring::npos && body < text.size() && text[body] != L')') {
        shown.assign(text.substr(0, open + 1));
        std::size_t i = open + 1;
        while (i <= text.size()) {
            std::size_t j = i;
            int depth = 0;
            bool inString = false;
            for (; j < text.size(); ++j) {
                const wchar_t c = text[j];
                if (c == L'"') inString = !inString;
                if (inString) continue;
                if (c == L'(') ++depth;
                // Only a bracket at depth 0 closes the list. In a() As Long, b the inner pair
                // takes the depth to 1 and back to 0, and the comma then ends the parameter.
                if (c == L')' && depth-- == 0) break;
                if (c == L',' && depth == 0) break;
            }
            shown += ShapeParameter(text.substr(i, j - i), dotNet, types);
            ++shape.parameterCount;
            // The text ended before the list was closed: listEnd stays unset, and no result type
            // is taken below.
            if (j >= text.size()) {
                i = text.size();
                break;
            }
            shown += text[j];
            i = j + 1;
            if (text[j] == L')') {
                listEnd = shown.size() - 1;
                break;
            }
        }
        shown.append(text.substr(std::min(i, text.size())));
    } else {
        shown.assign(text);
        const std::size_t equals = FindOutsideStrings(shown, L"=");
        // Drops the type in front of a value: Const X As Long = 5 becomes Const X = 5. The blank
        // before the equals sign is kept.
        if (!dotNet && equals != std::wstring::npos && (open == std::wstring::npos || equals < open)) {
            const std::size_t as = FindOutsideStrings(shown, kAsClause, 0, equals);
            if (as != std::wstring::npos) {
                const std::size_t cut = equals > 0 && shown[equals - 1] == L' ' ? equals - 1 : equals;
                if (cut > as) shown.erase(as, cut - as);
            }
        }
    }

    // The result type follows the last blank after the parameter list, or after the first " As " without one.
    std::size_t lastBlank = std::wstring::npos;
    bool inString = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == L'"') inString = !inString;
        if (!inString && shown[i] == L' ') lastBlank = i;
    }
    bool takeResult = false;
    if (lastBlank != std::wstring::npos) {
        if (shape.parameterCount > 0) {
            takeResult = listEnd != std::wstring::npos && lastBlank > listEnd;
        } else {
            const std::size_t as = FindOutsideStrings(shown, kAsClause);
            // In Foo() As Long the clause starts at 5 and the last blank, at 8, is the one that
            // ends it, so Long is the result type.
            takeResult = as != std::wstring::npos && lastBlank >= as + kAsClause.size() - 1;
        }
    }
    if (takeResult) {
        shape.resultType = WideString(std::wstring_view(shown).substr(lastBlank + 1));
        const std::size_t dot = shown.find(L'.', lastBlank + 1);
        if (!dotNet && dot != std::wstring::npos) shown.erase(lastBlank + 1, dot - lastBlank);
    }

    const std::wstring_view untyped = dotNet ? L" As Object]" : L" As Variant]";
    // The closing bracket in the pattern limits this to optional parameters without a default
    // value: [b As Variant] becomes [b]. parameterTypes still has the type.
    for (std::size_t at; (at = shown.find(untyped)) != std::wstring::npos;) shown.replace(at, untyped.size(), L"]");
    shape.shown = WideString(std::move(shown));
    // Comes after the searches above, which rely on the blanks.
    shape.shown.CompactStatement();
    shape.parameterTypes = WideString(std::move(types));
    return shape;
}

int NamedParameterIndex(std::wstring_view shown, std::wstring_view name) {
    std::wstring text;
    bool inString = false;
    for (wchar_t c : shown) {
        if (c == L'"') inString = !inString;
        // Without the square brackets an optional parameter starts with its name like any other.
        if (!inString && (c == L'[' || c == L']')) continue;
        text += c;
    }
    std::size_t i = text.find(L'(');
    if (i == std::wstring::npos) return -1;
    ++i;
    for (int index = 0; i < text.size(); ++index) {
        while (i < text.size() && text[i] == L' ') ++i;
        const std::wstring_view rest = std::wstring_view(text).substr(i);
        if (StartsWithNoCase(rest, L"ParamArray ")) return -1;
        if (StartsWithNoCase(rest, L"ByVal ") || StartsWithNoCase(rest, L"ByRef ")) i += 6;
        std::size_t end = i;
        while (end < text.size() && IsIdentPart(text[end])) ++end;
        // The lengths must agree, or ab would match a parameter abc. For the name b in Foo(a, [b])
        // the result is 1.
        if (end > i && end - i == name.size() && StartsWithNoCase(std::wstring_view(text).substr(i), name))
            return index;
        // On to the next parameter at depth 0.
        int depth = 0;
        inString = false;
        for (; end < text.size(); ++end) {
            const wchar_t c = text[end];
            if (c == L'"') inString = !inString;
            if (inString) continue;
            if (c == L'(') ++depth;
            if (c == L')' && depth-- == 0) return -1;
            if (c == L',' && depth == 0) break;
        }
        i = end + 1;
    }
    return -1;
}

} // namespace ide
