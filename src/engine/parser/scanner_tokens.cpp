// Cutting one token. A number is only cut here, and given the VARTYPE that its form asks for; its value is made where
// the literal is parsed.
#include "engine/parser/scanner.h"

#include "engine/core/type_id.h"
#include "engine/parser/char_class.h"
#include "engine/parser/keywords.h"

namespace {

constexpr bool IsDigit(wchar_t c) { return OV_CharClass(c).isDigit; }
constexpr bool ContinuesName(wchar_t c) { return OV_CharClass(c).continuesName; }

// Folds ASCII only: no other letter is part of a number, whatever its upper-case form.
constexpr wchar_t AsciiUpper(wchar_t c) { return c >= L'a' && c <= L'z' ? c - L'a' + L'A' : c; }

constexpr bool IsHexDigit(wchar_t c) { return IsDigit(c) || (AsciiUpper(c) >= L'A' && AsciiUpper(c) <= L'F'); }

// The type that an integer suffix asks for, or VT_EMPTY.
constexpr VARTYPE IntegerSuffixType(wchar_t upper, bool net) {
    switch (upper) {
    case L'%':
    case L'I': return net ? VT_I4 : VT_I2;
    case L'&':
    case L'L': return net ? VT_I8 : VT_I4;
    case L'?':
    case L'H': return VT_I8;
    case L'S': return VT_I2;
    default: return VT_EMPTY;
    }
}

constexpr VARTYPE FractionSuffixType(wchar_t upper, bool net) {
    switch (upper) {
    case L'!':
    case L'F': return VT_R4;
    case L'#':
    case L'R': return VT_R8;
    case L'@': return net ? VT_DECIMAL : VT_CY;
    case L'C': return VT_CY;
    case L'D': return VT_DECIMAL;
    default: return VT_EMPTY;
    }
}

constexpr bool IsHugeSuffix(wchar_t upper) { return upper == L'?' || upper == L'H'; }

} // namespace

void Scanner::fetchtoken() {
    begintoken();
    const wchar_t first = peek();
    if (EndsLine(first)) {
        at_.type = Token::EndOfLine;
        at_.afterToken = first;
        return;
    }

    const bool isMemberName = at(Token::Dot) || at(Token::Bang);
    take();
    at_.type = OV_CharClass(first).token;
    switch (at_.type) {
    case Token::OperatorStart: scanoperator(); break;
    case Token::NumberLiteral: scannumber(); break;
    case Token::StringLiteral: scanstring(); break;
    case Token::Identifier: first == L'[' ? scanbracketedname() : scanidentifier(); break;
    case Token::Dot:
        if (IsDigit(peek())) scannumber();
        break;
    default: break;
    }
    if (at(Token::Comment) || (at(Token::Rem) && !isMemberName)) at_.inComment = true;
    endtoken();
}

void Scanner::begintoken() {
    at_.text.clear();
    at_.vartype = VT_EMPTY;
    at_.lineStart = at_.scanLineStart;
    at_.line = at_.scanLine;
    at_.tokenStart = at_.scan;
    at_.afterPrevious = at_.afterToken;
}

void Scanner::endtoken() {
    at_.afterToken = peek();
    if (!at_.inComment) return skipblanks();
    while (skip(L' ') || skip(L'\t')) {
    }
}

bool Scanner::skipletter(wchar_t upper) {
    if (AsciiUpper(peek()) != upper) return false;
    ++at_.scan;
    return true;
}

// Names

void Scanner::classifyword() {
    at_.type = KeywordIndex::forlanguage(language_).lookup(at_.text);
    if (at_.type != Token::Identifier && isunreserved(at_.type)) at_.type = Token::Identifier;
}

void Scanner::scanidentifier() {
    while (hasroom() && ContinuesName(peek())) take();
    classifyword();
}

// "[" <characters> "]", where a doubled bracket stands for one. Never a keyword.
void Scanner::scanbracketedname() {
    at_.text.clear();
    while (hasroom() && !EndsLine(peek())) {
        const wchar_t c = source_[at_.scan++];
        const bool doubled = (c == L'[' || c == L']') && skip(c);
        if (c == L']' && !doubled) break;
        at_.text += c;
    }
    if (at_.text.empty()) at_.text = L"[]";
}

// Strings and dates

void Scanner::scanstring() {
    while (!EndsLine(peek())) {
        if (peek() == L'"' && peek(1) != L'"') {
            ++at_.scan;
            break;
        }
        if (!hasroom()) break;
        skip(L'"');
        take();
    }
    // A .NET Char literal ("a"c) is the string of that character.
    if (isnet() && stringtext().size() == 1 && AsciiUpper(peek()) == L'C' && !ContinuesName(peek(1))) ++at_.scan;
}

bool Scanner::scandate() {
    if (!at(Token::Pound) || at_.scan != at_.tokenStart + 1) return false;
    const std::wstring_view rest = lineFrom(at_.scan);
    const size_t length = rest.find(L'#');
    if (length > kMaxTokenLength) return false;

    at_.text = rest.substr(0, length);
    at_.type = Token::DateLiteral;
    at_.scan += length + 1;
    endtoken();
    return true;
}

// Numbers

void Scanner::refusenumber() {
    if (!at_.inComment) report(Error::TypeMismatch);
}

void Scanner::scandigits() {
    while (hasroom() && IsDigit(peek())) take();
}

// <digits> ["." <digits>] [("D" | "E") ["+" | "-"] <digits>] ["U"] [<suffix>]; the first character has been taken.
void Scanner::scannumber() {
    at_.type = Token::NumberLiteral;
    if (at_.text.front() == L'.') at_.vartype = VT_R8;
    scandigits();
    if (at_.vartype == VT_EMPTY && peek() == L'.' && hasroom()) {
        at_.vartype = VT_R8;
        take();
        scandigits();
    }

    const wchar_t letter = AsciiUpper(peek());
    if ((letter == L'D' || letter == L'E') && at_.text.size() + 2 <= kMaxTokenLength &&
        (IsDigit(peek(1)) || peek(1) == L'+' || peek(1) == L'-')) {
        at_.vartype = VT_R8;
        take();
        take();
        scandigits();
    }

    const bool isUnsigned = skipletter(L'U');
    if (isUnsigned && at_.vartype == VT_R8) refusenumber();
    scannumbersuffix(isUnsigned);
    finishinteger(isUnsigned);
}

void Scanner::scannumbersuffix(bool isUnsigned) {
    const wchar_t suffix = AsciiUpper(peek());
    bool refused = false;
    if (const VARTYPE type = IntegerSuffixType(suffix, isnet())) {
        refused = at_.vartype == VT_R8 || (IsHugeSuffix(suffix) && isnet()) ||
                  (suffix == L'S' && language_ == Language::Classic);
        at_.vartype = type;
    } else if (const VARTYPE fractionType = FractionSuffixType(suffix, isnet())) {
        refused = isUnsigned || (suffix == L'C' && isnet());
        at_.vartype = fractionType;
    } else {
        return;
    }
    ++at_.scan;
    if (refused) refusenumber();
}

// "&" ("H" | "O") <hex digits> ["U"] [<suffix>]. Octal digits are checked when the value is made.
void Scanner::scanradixnumber() {
    at_.type = Token::NumberLiteral;
    take();
    while (hasroom() && IsHexDigit(peek())) at_.text += AsciiUpper(source_[at_.scan++]);

    bool isUnsigned = skipletter(L'U');
    const wchar_t suffix = AsciiUpper(peek());
    at_.vartype = IntegerSuffixType(suffix, isnet());
    if (at_.vartype != VT_EMPTY) {
        ++at_.scan;
        if (isnet() ? IsHugeSuffix(suffix) : suffix == L'S') refusenumber();
        const bool isLetter = ContinuesName(suffix);
        isUnsigned = isLetter && (isUnsigned || isnet());
    }
    finishinteger(isUnsigned);
    if (ContinuesName(peek())) refusenumber();
}

void Scanner::finishinteger(bool isUnsigned) {
    if (at_.vartype == VT_I8 && !OV_Int64Variants) at_.vartype = VT_I4;
    if (!isUnsigned) return;
    switch (at_.vartype) {
    case VT_EMPTY: refusenumber(); break;
    case VT_I2: at_.vartype = VT_UI2; break;
    case VT_I4: at_.vartype = VT_UI4; break;
    case VT_I8: at_.vartype = VT_UI8; break;
    default: break;
    }
}

// Operators

Token Scanner::withequal(Token plain, Token compound) {
    if (peek() != L'=') return plain;
    take();
    return compound;
}

void Scanner::scanoperator() {
    const auto takeIf = [this](wchar_t c) {
        if (peek() != c) return false;
        take();
        return true;
    };
    switch (at_.text.front()) {
    case L'&': scanampersand(); break;
    case L'*': at_.type = withequal(Token::Multiply, Token::MultiplyEqual); break;
    case L'+': at_.type = withequal(Token::Plus, Token::PlusEqual); break;
    case L'-': at_.type = withequal(Token::Minus, Token::MinusEqual); break;
    case L'/': at_.type = withequal(Token::Divide, Token::DivideEqual); break;
    case L':': at_.type = withequal(Token::Colon, Token::ColonEqual); break;
    case L'\\': at_.type = withequal(Token::DivideInt, Token::DivideIntEqual); break;
    case L'^': at_.type = withequal(Token::Power, Token::PowerEqual); break;
    case L'<':
        at_.type = takeIf(L'>')   ? Token::NotEqual
                   : takeIf(L'<') ? withequal(Token::ShiftLeft, Token::ShiftLeftEqual)
                                  : withequal(Token::Less, Token::LessEqual);
        break;
    default:
        at_.type = takeIf(L'>') ? withequal(Token::ShiftRight, Token::ShiftRightEqual)
                                : withequal(Token::Greater, Token::GreaterEqual);
        break;
    }
}

// In "a&=1" the "&" is a's type character, so "&=" needs a blank before it.
void Scanner::scanampersand() {
    const wchar_t next = AsciiUpper(peek());
    if (next == L'H' || next == L'O') return scanradixnumber();
    const wchar_t before = at_.tokenStart == at_.lineStart ? L' ' : source_[at_.tokenStart - 1];
    at_.type = before == L' ' || before == L'\t' ? withequal(Token::Concat, Token::ConcatEqual) : Token::Concat;
}
