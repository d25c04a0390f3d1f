#include "ide/text/tokenizer.h"

#include "ide/text/ident_chars.h"

#include <algorithm>

namespace ide {

namespace {

constexpr wchar_t kTokenQuote = L'"';

bool IsSeparator(wchar_t unit, TokenizerMode mode) {
    if (IsBlankOrTab(unit)) return true;
    if (mode != TokenizerMode::Separators) return false;
    return unit == L',' || unit == L'$' || unit == L'(' || unit == L')';
}

bool IsLineEnd(wchar_t unit) { return unit == L'\r' || unit == L'\0'; }

} // namespace

void Tokenizer::Init(TextRef text, std::size_t n, TokenizerMode mode) {
    text_ = WideString(text.view().substr(0, n));
    mode_ = mode;
    position_ = tokenStart_ = lineStart_ = 0;
    Next();
}

void Tokenizer::Next() {
    tokenStart_ = position_;
    SkipSeparators();
    ReadToken();
}

void Tokenizer::SkipSeparators() {
    for (;;) {
        const wchar_t at = text_.CharAt(position_);
        if (IsSeparator(at, mode_)) {
            ++position_;
        } else if (at == L'_' && text_.CharAt(position_ + 1) == L'\r' && text_.CharAt(position_ + 2) == L'\n') {
            position_ += 3;
        } else {
            break;
        }
    }
    const bool comment = text_.CharAt(position_) == L'\'' || MatchWord(text_.Text(), position_, L"REM", L"rem");
    if (mode_ == TokenizerMode::CutComments && position_ < text_.Length() && comment) text_.Truncate(position_);
}

std::size_t Tokenizer::TokenEnd(std::size_t start) const {
    const std::size_t length = text_.Length();
    const auto lineEnd = [&](std::size_t from) {
        while (from < length && text_.CharAt(from) != L'\r') ++from;
        return from;
    };
    const auto runOf = [&](std::size_t from, bool (*belongs)(wchar_t)) {
        while (from < length && belongs(text_.CharAt(from))) ++from;
        return from;
    };
    const wchar_t at = text_.CharAt(start);
    if (IsLineEnd(at)) return start;
    if (at == L'-' && text_.IsDigitAt(start + 1)) return runOf(start + 1, IsDecimalDigit);
    if (IsDecimalDigit(at)) return runOf(start, IsDecimalDigit);
    if (at == L':') return text_.CharAt(start + 1) == L'=' ? start + 2 : start + 1;
    if (IsIdentStart(at) || at == L'_') return runOf(start + 1, IsIdentPart);
    if (at == L'[') {
        const std::size_t end = lineEnd(start);
        const std::size_t close = text_.FindChar(L']', start);
        return close < end ? close + 1 : end;
    }
    if (at == L'\'') return lineEnd(start);
    return start + 1;
}

void Tokenizer::ReadToken() {
    tokenBegin_ = position_;
    if (text_.CharAt(position_) != kTokenQuote) {
        const std::size_t end = TokenEnd(position_);
        token_ = text_.Mid(position_, end - position_);
        position_ = end;
        return;
    }
    // A string: the opening quote and the raw contents, doubled quotes kept; the closing quote is passed over.
    std::size_t end = position_ + 1;
    for (; end < text_.Length() && text_.CharAt(end) != L'\r'; ++end) {
        if (text_.CharAt(end) != kTokenQuote) continue;
        if (text_.CharAt(end + 1) != kTokenQuote) break;
        ++end;
    }
    token_ = text_.Mid(position_, end - position_);
    position_ = text_.CharAt(end) == kTokenQuote ? end + 1 : end;
}

WideString Tokenizer::Take() {
    WideString taken = token_;
    Next();
    return taken;
}

std::int32_t Tokenizer::TakeInt() { return Take().ToInt(); }

bool Tokenizer::Accept(TextRef word) {
    if (token_.CompareNoCase(word) != 0) return false;
    Next();
    return true;
}

bool Tokenizer::AtComment() const { return token_.FirstChar() == L'\'' || token_.CompareNoCase(L"Rem") == 0; }

bool Tokenizer::NextLine() {
    const std::size_t cr = text_.FindChar(L'\r', position_);
    position_ = cr == kNoIndex ? text_.Length() : cr + 1;
    if (text_.CharAt(position_) == L'\n') ++position_;
    tokenStart_ = lineStart_ = position_;
    if (position_ >= text_.Length()) {
        token_ = WideString();
        tokenBegin_ = position_;
        return false;
    }
    SkipSeparators();
    ReadToken();
    return true;
}

bool Tokenizer::SkipLines(std::int64_t n) {
    if (n < 0) return false;
    for (; n > 0; --n) {
        if (!NextLine()) return false;
    }
    return true;
}

WideString Tokenizer::TakeLine() {
    const std::size_t cr = text_.FindChar(L'\r', lineStart_);
    WideString line = text_.Mid(lineStart_, cr == kNoIndex ? kNoIndex : cr - lineStart_);
    NextLine();
    return line;
}

WideString Tokenizer::TakeArgument(bool* isString) {
    // The argument begins with the current token, or after it when that is the comma in front.
    std::size_t start = token_ == std::wstring_view(L",") ? tokenBegin_ + 1 : tokenBegin_;
    start = std::min(start, text_.Length());
    while (text_.IsBlankAt(start)) ++start;

    bool inString = false;
    bool inBracket = false;
    bool onlyStrings = true;
    int depth = 0;
    std::size_t end = start;
    for (; end < text_.Length(); ++end) {
        const wchar_t at = text_.CharAt(end);
        if (at == L'\r') break;
        if (at == kTokenQuote) {
            inString = !inString;
            continue;
        }
        if (inString) continue;
        if (!inBracket && depth == 0 && (at == L',' || at == L'\'')) break;
        if (!IsBlankOrTab(at)) onlyStrings = false;
        if (at == L'[') inBracket = true;
        if (at == L']') inBracket = false;
        if (!inBracket && at == L'(') ++depth;
        if (!inBracket && at == L')') --depth;
    }
    std::size_t last = end;
    while (last > start && text_.IsBlankAt(last - 1)) --last;
    WideString argument = text_.Mid(start, last - start);

    position_ = end;
    Next();
    if (onlyStrings) argument.Unquote();
    if (isString) *isString = onlyStrings;
    return argument;
}

void Tokenizer::ReplaceToken(TextRef newText) {
    const WideString replacement(newText.view());
    const std::size_t oldLength = std::min(token_.Length(), text_.Length() - std::min(tokenBegin_, text_.Length()));
    text_.Erase(tokenBegin_, oldLength);
    text_.Insert(replacement, tokenBegin_);
    position_ = position_ - oldLength + replacement.Length();
    token_ = replacement;
}

void Tokenizer::SkipParenthesised() {
    if (token_ != std::wstring_view(L"(")) return;
    int depth = 0;
    while (HasToken() && !AtComment()) {
        if (token_ == std::wstring_view(L"(")) ++depth;
        const bool closes = token_ == std::wstring_view(L")") && --depth == 0;
        Next();
        if (closes) return;
    }
}

void Tokenizer::SkipTo(TextRef word) {
    while (HasToken() && !AtComment()) {
        if (Accept(word)) return;
        if (token_ == std::wstring_view(L"(")) {
            SkipParenthesised();
        } else {
            Next();
        }
    }
}

void Tokenizer::SkipRepeated(TextRef word) {
    while (HasToken() && token_.CompareNoCase(word) == 0) {
        Next();
        SkipParenthesised();
    }
}

WideString Tokenizer::CommentText() {
    if (token_.FirstChar() == L'\'') return token_.Mid(1);
    if (token_.CompareNoCase(L"Rem") != 0) return {};
    const std::size_t start = tokenBegin_ + token_.Length();
    Next();
    // To the end of the line, as a comment that starts with an apostrophe reads.
    const std::size_t cr = text_.FindChar(L'\r', start);
    return text_.Mid(start, cr == kNoIndex ? kNoIndex : cr - start);
}

} // namespace ide
