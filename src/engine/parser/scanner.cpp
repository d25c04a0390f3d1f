// Lines, look-ahead and the accept vocabulary. The tokens themselves are cut in scanner_tokens.cpp.
#include "engine/parser/scanner.h"

#include "engine/core/names.h"
#include "engine/parser/char_class.h"

#include <algorithm>

namespace {

constexpr bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

} // namespace

void Scanner::scan(std::wstring_view text) {
    source_ = text.substr(0, text.find(L'\0'));
    lineStarts_.clear();
    restart();
}

void Scanner::restart() {
    at_.afterToken = 0;
    beginline(0, 1);
}

void Scanner::beginline(size_t position, int line) {
    at_.scan = at_.scanLineStart = position;
    at_.scanLine = line;
    at_.type = Token::EndOfLine;
    at_.inComment = false;
    lineisbad_ = false;
    skipblanks();
    fetchtoken();
}

bool Scanner::skip(wchar_t expected) {
    if (peek() != expected) return false;
    ++at_.scan;
    return true;
}

void Scanner::skiplinebreak() {
    skip(L'\r');
    skip(L'\n');
    ++at_.scanLine;
    at_.scanLineStart = at_.scan;
}

// A "_" continues the line only between a blank (not a tab) and the line break.
void Scanner::skipblanks() {
    for (;;) {
        while (IsBlank(peek())) ++at_.scan;
        if (peek() != L'_' || !IsLineBreak(peek(1)) || at_.scan == 0 || source_[at_.scan - 1] != L' ') return;
        ++at_.scan;
        skiplinebreak();
    }
}

// Queries

bool Scanner::isword(std::wstring_view word) const { return isword() && OV_SameName(tokentext(), word); }

bool Scanner::isplainname() const { return isidentifier() && at_.afterToken != L'(' && at_.afterToken != L'.'; }

bool Scanner::atend() const { return (at(Token::EndOfLine) && peek() == 0) || exhausted(); }

bool Scanner::isvalididentifier(std::wstring_view text) {
    return !text.empty() && OV_CharClass(text.front()).startsName &&
           std::all_of(text.begin(), text.end(), [](wchar_t c) { return OV_CharClass(c).continuesName; });
}

bool Scanner::lookingat(std::wstring_view text) const { return source().substr(at_.scan).starts_with(text); }

// Whether `word` stands there, followed by a blank.
bool Scanner::wordAt(size_t position, std::wstring_view word) const {
    return OV_StartsWithNoCase(source().substr(position), word) && IsBlank(source_[position + word.size()]);
}

bool Scanner::lookingatasornew() const { return wordAt(at_.scan, L"As") || wordAt(at_.scan, L"New"); }

bool Scanner::lookingatof() const {
    if (peek() != L'(') return peek() == L'.';
    size_t position = at_.scan + 1;
    while (IsBlank(source_[position])) ++position;
    return wordAt(position, L"Of");
}

std::wstring_view Scanner::lineFrom(size_t start) const {
    const std::wstring_view rest = source().substr(start);
    return rest.substr(0, rest.find_first_of(L"\r\n"));
}

std::wstring Scanner::linetextwithhere() const {
    std::wstring line(linetext());
    return line.insert(std::min<size_t>(offset(), line.size()), L"<here>");
}

// Accepting

bool Scanner::accept(Token token) {
    if (!at(token)) return false;
    fetchtoken();
    return true;
}

Token Scanner::acceptoneof(std::initializer_list<Token> tokens) {
    for (Token token : tokens) {
        if (accept(token)) return token;
    }
    return Token::EndOfLine;
}

bool Scanner::acceptadjacentdot() { return atadjacentdot() && accept(Token::Dot); }

void Scanner::skipparens() {
    for (int depth = 1; depth > 0 && !at(Token::EndOfLine) && !at(Token::Comment); fetchtoken()) {
        if (at(Token::LeftParen)) ++depth;
        if (at(Token::RightParen)) --depth;
    }
}

// Lines

bool Scanner::nextline() {
    expectendofline();
    if (IsLineBreak(peek())) skiplinebreak();
    beginline(at_.scan, at_.scanLine);
    return !atend();
}

void Scanner::expectendofline() {
    if (at(Token::EndOfLine)) return;
    report(Error::UnexpectedText);
    skipline();
}

void Scanner::skipline() {
    while (!EndsLine(peek())) ++at_.scan;
    fetchtoken();
}

void Scanner::skiptocomment() {
    if (at_.inComment) return skipline();

    const auto atRem = [this] {
        return at_.scan > 0 && !OV_CharClass(source_[at_.scan - 1]).continuesName &&
               OV_StartsWithNoCase(source().substr(at_.scan), L"Rem") && (IsBlank(peek(3)) || EndsLine(peek(3)));
    };
    wchar_t closing = 0; // of the string or bracketed name that is open
    while (!EndsLine(peek())) {
        const wchar_t c = peek();
        if (closing) {
            if (c == closing) closing = 0;
        } else if (c == L'\'' || atRem()) {
            break;
        } else if (c == L'[' || c == L'"') {
            closing = c == L'[' ? L']' : c;
        }
        ++at_.scan;
        if (!closing) skipblanks();
    }
    skipline();
}

void Scanner::skiptoline(int line) {
    if (line == at_.line) return;
    if (lineStarts_.empty()) {
        lineStarts_.push_back(0);
        for (size_t i = 0; i < source_.size(); ++i) {
            if (source_[i] == L'\n' || (source_[i] == L'\r' && source_[i + 1] != L'\n')) lineStarts_.push_back(i + 1);
        }
    }
    const int lastLine = static_cast<int>(lineStarts_.size());
    const int target = std::clamp(line, 1, lastLine);
    beginline(lineStarts_[target - 1], target);
    if (line > lastLine) skipline();
}

bool Scanner::enterdirective() {
    if (!at(Token::Comment) || at_.afterToken != L'#') return false;
    at_.scan = at_.tokenStart + 2;
    fetchtoken();
    return true;
}
