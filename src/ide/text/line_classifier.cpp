#include "ide/text/line_classifier.h"

#include "ide/text/ident_chars.h"

#include <array>
#include <span>

namespace ide {

namespace {

// A keyword in both spellings, for `MatchWord`: any mixture of the two cases matches.
struct Keyword {
    std::array<wchar_t, 12> upper{};
    std::array<wchar_t, 12> lower{};
    std::size_t length = 0;

    consteval Keyword(const wchar_t* word) {
        for (; word[length]; ++length) {
            const wchar_t unit = word[length];
            upper[length] = unit >= L'a' && unit <= L'z' ? static_cast<wchar_t>(unit - L'a' + L'A') : unit;
            lower[length] = unit >= L'A' && unit <= L'Z' ? static_cast<wchar_t>(unit - L'A' + L'a') : unit;
        }
    }
    bool At(const wchar_t* text) const { return MatchWord(text, 0, upper.data(), lower.data()); }
};

// What a statement word asks of the words in front of it.
enum class Needs : std::uint8_t {
    Anything,
    NoModifier, // no End, Private, Public or Friend
    NotEnd,
    NoAccess, // no Private, Public or Friend
};

// What else a statement word looks at.
enum class Extra : std::uint8_t {
    None,
    Property,    // the word Property must follow, after blanks
    OnlyComment, // only blanks, a comment or nothing may follow
    ThenScan,    // If: a block unless a statement follows Then
    OpenParen,   // Set: the accessor has a parameter list; without one the line is no block
};

struct ClassifierRow {
    Keyword word;
    Needs needs;
    Extra extra;
    // The result with End in front, with Private, with Public or Friend, and otherwise; 0 where the row has no such
    // case, so that the next one applies.
    LineKind onEnd;
    LineKind onPrivate;
    LineKind onPublic;
    LineKind otherwise;
    // Procedure headers go on to look for an As clause; every other row returns its value as it stands.
    bool toAsClause;
};

// clang-format off
constexpr ClassifierRow kRows[] = {
    // word                 needs               extra               End      Private  Public   otherwise  As
    {L"Attribute",          Needs::NoModifier,  Extra::None,        0,       0,       0,       70,        false},
    {L"Case",               Needs::NoModifier,  Extra::None,        0,       0,       0,       0x1016,    false},
    {L"Catch",              Needs::NoModifier,  Extra::None,        0,       0,       0,       0xD019,    false},
    {L"Class",              Needs::Anything,    Extra::None,        0x060C,  0,       0x2A0C,  0x0A0C,    false},
    {L"Const",              Needs::NotEnd,      Extra::None,        0,       0,       0xE000,  0xC000,    false},
    {L"Declare",            Needs::NotEnd,      Extra::None,        0,       0x0CC0,  0,       0x2CC0,    false},
    {L"Delegate",           Needs::NotEnd,      Extra::None,        0,       0x0D41,  0,       0x2D41,    false},
    {L"Do",                 Needs::NoModifier,  Extra::None,        0,       0,       0,       0x0801,    false},
    {L"Else",               Needs::NoModifier,  Extra::None,        0,       0,       0,       0x1017,    false},
    {L"ElseIf",             Needs::NoModifier,  Extra::None,        0,       0,       0,       0x1018,    false},
    {L"Enum",               Needs::Anything,    Extra::None,        0x0509,  0,       0x2909,  0x0909,    false},
    {L"Event",              Needs::NotEnd,      Extra::None,        0,       0,       0x2CC2,  0x0CC2,    false},
    {L"Finally",            Needs::NoModifier,  Extra::None,        0,       0,       0,       0x101A,    false},
    {L"For",                Needs::NoAccess,    Extra::None,        0,       0,       0,       0xC803,    false},
    {L"Function",           Needs::Anything,    Extra::None,        0x048F,  0xC88F,  0,       0xE88F,    true},
    {L"Get",                Needs::NoAccess,    Extra::OnlyComment, 0x0414,  0,       0,       0x0814,    false},
    {L"If",                 Needs::NoAccess,    Extra::ThenScan,    0x0402,  0,       0,       0x0802,    false},
    {L"Imports",            Needs::NoModifier,  Extra::None,        0,       0,       0,       69,        false},
    {L"Interface",          Needs::Anything,    Extra::None,        0x060D,  0,       0x2A0D,  0x0A0D,    false},
    {L"Loop",               Needs::NoModifier,  Extra::None,        0,       0,       0,       0x0401,    false},
    {L"Module",             Needs::Anything,    Extra::None,        0x060E,  0,       0x2A0E,  0x0A0E,    false},
    {L"Next",               Needs::NoModifier,  Extra::None,        0,       0,       0,       0x0403,    false},
    {L"Property",           Needs::Anything,    Extra::None,        0x0490,  0xC890,  0,       0xE890,    true},
    {L"ReadOnly",           Needs::Anything,    Extra::Property,    0,       0xC891,  0,       0xE891,    true},
    {L"Select",             Needs::NoAccess,    Extra::None,        0x0404,  0,       0,       0x0804,    false},
    {L"Set",                Needs::NoAccess,    Extra::OpenParen,   0x0415,  0,       0,       0x0815,    false},
    {L"Structure",          Needs::Anything,    Extra::None,        0x050A,  0,       0x290A,  0x090A,    false},
    {L"Sub",                Needs::Anything,    Extra::None,        0x0492,  0xC892,  0,       0xE892,    true},
    {L"Try",                Needs::NoAccess,    Extra::None,        0x0405,  0,       0,       0x0805,    false},
    {L"Type",               Needs::Anything,    Extra::None,        0x050B,  0,       0x290B,  0x090B,    false},
    {L"Using",              Needs::NoAccess,    Extra::None,        0x0406,  0,       0,       0xC806,    false},
    {L"Wend",               Needs::NoModifier,  Extra::None,        0,       0,       0,       0x0407,    false},
    {L"While",              Needs::NoAccess,    Extra::None,        0x0407,  0,       0,       0x0807,    false},
    {L"With",               Needs::NoAccess,    Extra::None,        0x0408,  0,       0,       0x0808,    false},
    {L"WriteOnly",          Needs::Anything,    Extra::Property,    0,       0xC893,  0,       0xE893,    true},
};
// clang-format on

constexpr Keyword kDim = L"Dim", kGlobal = L"Global", kReDim = L"ReDim", kStatic = L"Static";
constexpr Keyword kEnd = L"End", kPrivate = L"Private", kPublic = L"Public", kFriend = L"Friend";
constexpr Keyword kDefault = L"Default", kProperty = L"Property", kThen = L"Then", kRem = L"Rem";
constexpr Keyword kHelpFile = L"HelpFile", kLanguage = L"Language", kUses = L"Uses", kReference = L"Reference";

enum class Access : int { None = 0, Private = -1, Public = 1, Friend = 2 };

const wchar_t* SkipLineBlanks(const wchar_t* at) {
    while (IsBlankOrTab(*at)) ++at;
    return at;
}

bool IsLineBreak(wchar_t unit) { return unit == L'\0' || unit == L'\r' || unit == L'\n'; }

// Past an attribute list `<...>` and the blanks after it; null when the line ends first. Inside [brackets] a '>'
// belongs to the name.
const wchar_t* SkipAttributes(const wchar_t* at) {
    bool inString = false;
    bool inBracket = false;
    for (++at; !IsLineBreak(*at); ++at) {
        if (*at == L'"') inString = !inString;
        if (inString) continue;
        if (*at == L'[') inBracket = true;
        if (*at == L']') inBracket = false;
        if (*at == L'>' && !inBracket) return SkipLineBlanks(at + 1);
    }
    return nullptr;
}

LineKind DirectiveKind(const wchar_t* at) {
    if (at[1] != L'#') return 0;
    at = SkipLineBlanks(at + 2);
    if (kHelpFile.At(at) || kLanguage.At(at) || kUses.At(at)) return line_kind::kModuleDirective;
    if (kReference.At(at)) return line_kind::kReferenceDirective;
    return 0;
}

// A single-line If has a statement after its Then. The scan ends with the line; strings and [bracketed] names are
// passed over, and a Then must stand on its own, not end a longer name.
LineKind IfKind(const wchar_t* afterIf) {
    constexpr LineKind kBlockIf = 0x0802;
    for (const wchar_t* at = afterIf; !IsLineBreak(*at); ++at) {
        if (*at == L'"') {
            while (!IsLineBreak(at[1]) && at[1] != L'"') ++at;
            if (IsLineBreak(at[1])) break;
            ++at;
            continue;
        }
        if (*at == L'[') {
            while (!IsLineBreak(at[1]) && at[1] != L']') ++at;
            continue;
        }
        if (at > afterIf && IsIdentPart(at[-1])) continue;
        if (kThen.At(at)) return IsBlankOrCommentLine(at + kThen.length) ? kBlockIf : 0;
    }
    return kBlockIf;
}

// An As clause anywhere on the line: a blank, "As" and a blank.
bool HasAsClause(const wchar_t* statement) {
    if (IsLineBreak(statement[0]) || IsLineBreak(statement[1])) return false;
    for (const wchar_t* at = statement + 2; !IsLineBreak(*at); ++at) {
        if (*at != L's' && *at != L'S') continue;
        if (IsBlankOrTab(at[-2]) && (at[-1] == L'A' || at[-1] == L'a') && IsBlankOrTab(at[1])) return true;
        // The next candidate cannot be the unit after this one, which would need an 'A' here.
        if (IsLineBreak(at[1])) break;
        ++at;
    }
    return false;
}

struct Modifiers {
    bool end = false;
    Access access = Access::None;
    bool any() const { return end || access != Access::None; }
};

bool Satisfies(Needs needs, const Modifiers& modifiers) {
    switch (needs) {
    case Needs::Anything: return true;
    case Needs::NoModifier: return !modifiers.any();
    case Needs::NotEnd: return !modifiers.end;
    case Needs::NoAccess: return modifiers.access == Access::None;
    }
    return false;
}

LineKind RowResult(const ClassifierRow& row, const Modifiers& modifiers) {
    if (modifiers.end && row.onEnd != 0) return row.onEnd;
    if (modifiers.access == Access::Private && row.onPrivate != 0) return row.onPrivate;
    if ((modifiers.access == Access::Public || modifiers.access == Access::Friend) && row.onPublic != 0) {
        return row.onPublic;
    }
    return row.otherwise;
}

struct StatementResult {
    LineKind kind = 0;
    bool final = false; // returned as it stands, without the As clause
};

StatementResult ClassifyStatement(const wchar_t* word, const Modifiers& modifiers) {
    for (const ClassifierRow& row : kRows) {
        if (!row.word.At(word)) continue;
        if (!Satisfies(row.needs, modifiers)) return {};
        const wchar_t* after = SkipLineBlanks(word + row.word.length);
        switch (row.extra) {
        case Extra::None: break;
        case Extra::Property:
            if (!kProperty.At(after)) return {};
            break;
        case Extra::OnlyComment:
            if (!IsBlankOrCommentLine(after)) return {};
            break;
        case Extra::ThenScan:
            if (modifiers.end) return {row.onEnd, true};
            return {IfKind(word + row.word.length), true};
        case Extra::OpenParen:
            if (modifiers.end) return {row.onEnd, true};
            if (*after != L'(') return {};
            break;
        }
        return {RowResult(row, modifiers), !row.toAsClause};
    }
    return {};
}

} // namespace

const std::array<std::wstring_view, kBlockKindCount> BlockEndTable = {
    L"Loop",
    L"End If",
    L"Next",
    L"End Select",
    L"End Try",
    L"End Using",
    L"Wend",
    L"End With",
    L"End Enum\r\n",
    L"End Structure\r\n",
    L"End Type\r\n",
    L"End Class\r\n",
    L"End Interface\r\n",
    L"End Module\r\n",
    L"End Function\r\n",
    L"End Property\r\n",
    L"End Property\r\n",
    L"End Sub\r\n",
    L"End Property\r\n",
    L"End Get",
    L"End Set",
};

std::wstring_view BlockEndText(LineStatement statement) {
    const auto kind = static_cast<std::size_t>(statement);
    return kind >= 1 && kind <= kBlockKindCount ? BlockEndTable[kind - 1] : std::wstring_view();
}

LineKind LineClassifier(const wchar_t* line) {
    if (!line || !*line) return 0;
    const wchar_t* at = SkipLineBlanks(line);
    if (*at == L'<') {
        at = SkipAttributes(at);
        if (!at) return 0;
    }
    if (*at == L'\'') return DirectiveKind(at);
    if (kDim.At(at) || kGlobal.At(at) || kReDim.At(at) || kStatic.At(at)) return 0xC000;

    Modifiers modifiers;
    if (kEnd.At(at)) {
        modifiers.end = true;
        at = SkipLineBlanks(at + kEnd.length);
    } else if (kPrivate.At(at)) {
        modifiers.access = Access::Private;
        at = SkipLineBlanks(at + kPrivate.length);
    } else if (kPublic.At(at)) {
        modifiers.access = Access::Public;
        at = SkipLineBlanks(at + kPublic.length);
    } else if (kFriend.At(at)) {
        modifiers.access = Access::Friend;
        at = SkipLineBlanks(at + kFriend.length);
    }
    if (kDefault.At(at)) at = SkipLineBlanks(at + kDefault.length);

    const StatementResult statement = ClassifyStatement(at, modifiers);
    if (statement.final) return statement.kind;
    LineKind kind = statement.kind;
    if (HasAsClause(at)) kind |= line_kind::kTypedNames;
    const bool isPublic = modifiers.access == Access::Public || modifiers.access == Access::Friend;
    if (isPublic && kind == 0) return line_kind::kPublic | line_kind::kTypedNames;
    return kind;
}

bool StartsWithEnd(const wchar_t* text) { return text && kEnd.At(SkipLineBlanks(text)); }

bool IsBlankOrCommentLine(const wchar_t* text) {
    if (!text) return true;
    const wchar_t* at = SkipLineBlanks(text);
    return IsLineBreak(*at) || *at == L'\'' || kRem.At(at);
}

bool StartsWithRem(const wchar_t* text) { return text && kRem.At(text); }

} // namespace ide
