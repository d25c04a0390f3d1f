// Statements and the expressions in them, as the editor and code insight read them.
#include "ide/text/ident_chars.h"
#include "ide/text/wide_string.h"

#include <algorithm>
#include <new>

namespace ide {

namespace {

constexpr wchar_t kLiteralQuote = L'"';

// Whether the position lies inside a [bracketed] name, with more '[' than ']' outside strings before it, and where
// the last such '[' stands.
struct BracketState {
    bool inside = false;
    std::size_t lastOpen = kNoIndex;
};

// Reads the characters before p, so p must not exceed the length, and the one at p does not count:
// for `a[b]` inside is false at 1, true at 2 and 3, and false at 4.
BracketState BracketStateAt(std::wstring_view text, std::size_t p) {
    bool inString = false;
    std::ptrdiff_t open = 0;
    BracketState state;
    for (std::size_t i = 0; i < p; ++i) {
        const wchar_t at = text[i];
        if (at == kLiteralQuote) inString = !inString;
        if (inString) continue;
        if (at == L'[') {
            ++open;
            state.lastOpen = i;
        }
        if (at == L']') --open;
    }
    state.inside = open > 0;
    return state;
}

} // namespace

// Keeps the text up to the first apostrophe or CR outside a string. In `x = "it's" ' note` the
// apostrophe at 7 is inside the string, so the cut falls at 11 and the blank before it stays. A
// doubled quote flips inString twice and so leaves it as it was.
void WideString::CutStatement() {
    bool inString = false;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        const wchar_t at = text_[i];
        if (at == kLiteralQuote) inString = !inString;
        if (inString) continue;
        // A CR right after a blank and an underscore continues the statement on the next line, so
        // it must not cut.
        const bool continued = i >= 2 && text_[i - 2] == L' ' && text_[i - 1] == L'_';
        if (at == L'\'' || (at == L'\r' && !continued)) return Truncate(i);
    }
}

void WideString::CompactStatement() {
    // Continuations are joined and tabs turned into blanks first, because the loop below looks
    // only for L' '.
    Replace(L" _\r\n", L" ");
    ReplaceChar(L'\t', L' ');
    Trim();
    std::wstring compact;
    try {
        compact.reserve(text_.size());
        bool inString = false;
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const wchar_t at = text_[i];
            if (at == kLiteralQuote) inString = !inString;
            if (inString || at != L' ') {
                compact += at;
                continue;
            }
            // A run of blanks shrinks to one, or to none before '(' or ',' and after '('. So `Foo
            // ( a ,  b )` becomes `Foo(a, b )`; the blank before ')' stays.
            std::size_t end = i;
            while (end < text_.size() && text_[end] == L' ') ++end;
            const wchar_t next = end < text_.size() ? text_[end] : L'\0';
            const wchar_t before = compact.empty() ? L'\0' : compact.back();
            if (next != L'(' && next != L',' && before != L'(') compact += L' ';
            // The loop's own ++i then lands on the first character after the run.
            i = end - 1;
        }
    } catch (const std::bad_alloc&) {
        return Release();
    }
    if (compact.empty()) return Release();
    text_.swap(compact);
}

// Gives the index just past the name at position, or kNoIndex when the name reaches the end of the
// text, so callers turn kNoIndex into the length. In `Foo.Bar`, 0 gives 3 and 4 gives kNoIndex; 3,
// on the dot, gives 3 itself.
std::size_t WideString::SkipName(std::size_t position) const {
    if (position >= text_.size()) return kNoIndex;
    std::size_t end = position;
    const wchar_t at = text_[position];
    const std::size_t bracket = ReverseFindAnyOf(L"[]", position);
    const bool inBracket = bracket != kNoIndex && text_[bracket] == L'[';
    if (at == L']') {
        end = position + 1;
    } else if (at == L'[' || inBracket) {
        const std::size_t close = FindChar(L']', position + (at == L'[' ? 1 : 0));
        end = close == kNoIndex ? text_.size() : close + 1;
    } else {
        while (end < text_.size() && IsIdentPart(text_[end])) ++end;
    }
    return end >= text_.size() ? kNoIndex : end;
}

// Finds the start by looking left and the end with SkipName. For `x.[My Name]` and position 6 the
// start is the '[' at 2 and the end is 11, so the whole `[My Name]` is returned with an offset of
// 4.
WideString WideString::NameAt(std::size_t position, std::size_t* offset) const {
    const std::size_t p = std::min(position, text_.size());
    std::size_t start = p;
    const BracketState brackets = BracketStateAt(text_, p);
    if (brackets.inside) {
        start = brackets.lastOpen;
    } else if (CharAt(p) != L'[') {
        for (std::size_t previous = PrevIndex(start); previous != kNoIndex && IsIdentPart(text_[previous]);
             previous = PrevIndex(start)) {
            start = previous;
        }
    }
    const std::size_t skipped = SkipName(p);
    const std::size_t end = skipped == kNoIndex ? text_.size() : skipped;
    if (offset) *offset = p - start;
    return Mid(start, end - start);
}

// Scans left from the caret over names, dots and balanced parentheses to find where the expression
// starts, and takes its end from SkipName. For `x = Foo(1).Bar` and position 14 it stops at the
// blank at 3 and returns `Foo(1).Bar`. The offsets are distances from the caret back to a start:
// 10 for the expression, 3 for its last name.
WideString WideString::ExpressionBefore(std::size_t position, std::size_t* wordOffset, std::size_t* exprOffset) const {
    const std::size_t p = std::min(position, text_.size());
    std::size_t word = 0;
    bool wordSet = false;
    const auto result = [&](std::size_t start, std::size_t end) {
        if (exprOffset) *exprOffset = p - start;
        if (wordOffset) *wordOffset = wordSet ? word : p - start;
        return Mid(start, end - start);
    };
    const auto nameAtCaret = [&] {
        if (exprOffset) *exprOffset = 0;
        if (wordOffset) *wordOffset = 0;
        if (!IsIdentPartAt(p)) return WideString();
        const std::size_t end = SkipName(p);
        return Mid(p, end == kNoIndex ? kNoIndex : end - p);
    };
    const auto toNameEnd = [&] {
        const std::size_t end = SkipName(p);
        return end == kNoIndex ? text_.size() : end;
    };

    // Inside a string the expression is the whole literal.
    if (CountChar(kLiteralQuote, 0, p) % 2 != 0) {
        // Doubled quotes belong to the literal and are stepped over as pairs in both directions.
        // In `x = "a""b"` with position 8 the pair at 6 and 7 is passed, start becomes 4 and end
        // 10.
        std::size_t start = p;
        while (start-- > 0) {
            if (text_[start] != kLiteralQuote) continue;
            if (start > 0 && text_[start - 1] == kLiteralQuote) {
                --start;
                continue;
            }
            break;
        }
        if (start == kNoIndex) start = 0;
        std::size_t end = p;
        while (end < text_.size()) {
            if (text_[end++] != kLiteralQuote) continue;
            if (end < text_.size() && text_[end] == kLiteralQuote) {
                ++end;
                continue;
            }
            break;
        }
        wordSet = true;
        word = p - start;
        return result(start, end);
    }

    bool inBracket = BracketStateAt(text_, p).inside;
    std::size_t end = p;
    // With the caret just before a name, a scan to the left would miss that name, so it begins at
    // the name's end instead.
    if (!inBracket && IsIdentPartAt(p) && (p == 0 || !IsIdentPartAt(p - 1))) end = toNameEnd();
    if (CharAt(end) == L'.' && (end == 0 || (CharAt(end - 1) != L')' && !IsIdentPartAt(end - 1)))) {
        return result(end, toNameEnd());
    }
    if (end == 0) return nameAtCaret();

    bool inString = false;
    bool nameSeen = false;
    int depth = 0;
    for (std::size_t k = end; k-- > 0;) {
        const wchar_t at = text_[k];
        if (inString) {
            inString = at != kLiteralQuote;
            continue;
        }
        if (inBracket) {
            inBracket = at != L'[';
            // A [bracketed] name is a name like any other.
            if (!inBracket && depth == 0) nameSeen = true;
            continue;
        }
        if (at == L']') {
            inBracket = true;
            if (depth == 0) nameSeen = true;
            continue;
        }
        if (IsIdentPart(at)) {
            if (depth == 0) nameSeen = true;
            continue;
        }
        // The first character left of the name nearest the caret fixes the word's start; wordSet
        // keeps names further left from moving it.
        if (nameSeen && !wordSet) {
            word = p - (k + 1);
            wordSet = true;
        }
        bool ends = false;
        switch (at) {
        case L'&':
        case L'!':
        case L'.': break;
        case kLiteralQuote: inString = true; break;
        case L')': ++depth; break;
        case L'(':
            if (depth > 0) {
                --depth;
            } else {
                // An unmatched '(' ends the expression only after a name: `Foo(Bar` read from its
                // end gives `Bar`, while `Foo(` read from its end goes on to give `Foo(`.
                ends = nameSeen;
            }
            break;
        default: ends = depth == 0 && nameSeen; break;
        }
        if (ends) {
            const std::size_t start = SkipBlanks(k + 1);
            return result(start == kNoIndex ? text_.size() : start, toNameEnd());
        }
    }
    // The scan reached the start of the text. An unmatched ')' leaves depth above 0 and falls back
    // to the name at the caret.
    if (nameSeen && depth == 0) return result(0, toNameEnd());
    return nameAtCaret();
}

// Copies the member chain without call arguments or the names after '!', marking their places with
// '*'. `Foo(1).Bar!Baz.Qux()` becomes `Foo*.Bar*.Qux`: the filled call adds a '*', the '!' adds
// one and drops Baz up to the next dot, and the empty call adds nothing.
WideString WideString::ReduceExpression() const {
    enum class Args { None, Opened, Filled };
    std::wstring chain;
    try {
        bool inString = false;
        bool bang = false;
        bool inBracket = false;
        int depth = 0;
        Args args = Args::None;
        const auto append = [&](wchar_t unit) {
            if (depth == 0 && !bang) chain += unit;
        };
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const wchar_t at = text_[i];
            const wchar_t previous = i > 0 ? text_[i - 1] : L'\0';
            if (inString) {
                // A doubled quote keeps the string open.
                if (at == kLiteralQuote && CharAt(i + 1) == kLiteralQuote) {
                    ++i;
                } else if (at == kLiteralQuote) {
                    inString = false;
                }
                continue;
            }
            // Blanks and parentheses alone leave the state at Opened, so `Foo( )` adds no '*'.
            if (args == Args::Opened && !IsBlankOrTab(at) && at != L'(' && at != L')') args = Args::Filled;
            switch (at) {
            case L' ':
            case L'\t':
                if (inBracket) append(L' ');
                break;
            case L'!':
                if (depth != 0) break;
                if (i > 0 && (IsIdentPart(previous) || previous == L')')) append(L'*');
                bang = true;
                break;
            case L'.':
                if (depth == 0) bang = false;
                append(at);
                break;
            case L'(':
                if (++depth == 1 && i > 0 && (IsIdentPart(previous) || previous == L')')) args = Args::Opened;
                break;
            case L')':
                if (--depth == 0 && args == Args::Filled) append(L'*');
                args = Args::None;
                break;
            case L'[':
                append(at);
                inBracket = true;
                break;
            case L']':
                append(at);
                inBracket = false;
                break;
            // Of a string outside parentheses only the opening quote is written: `"ab".Len`
            // becomes `".Len`.
            case kLiteralQuote:
                append(at);
                inString = true;
                break;
            default: append(at); break;
            }
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
    return WideString(std::move(chain));
}

} // namespace ide
