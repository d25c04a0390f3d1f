#include "ide/text/wide_string.h"

#include "base/bstr.h"
#include "ide/text/ident_chars.h"
#include "ovb/automation.h"

#include <algorithm>
#include <climits>
#include <new>

namespace ide {

namespace {

constexpr wchar_t kQuote = L'"';

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The text in the thread locale's upper or lower case; empty when the mapping or its memory fails.
std::wstring MappedCase(std::wstring_view text, DWORD flags) {
    if (text.empty() || text.size() > INT_MAX) return {};
    const LCID locale = OA_NlsGetThreadLocale();
    const int length = static_cast<int>(text.size());
    const int needed = LCMapStringW(locale, flags, text.data(), length, nullptr, 0);
    if (needed <= 0) return {};
    try {
        std::wstring mapped(static_cast<std::size_t>(needed), L'\0');
        const int written = LCMapStringW(locale, flags, text.data(), length, mapped.data(), needed);
        mapped.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
        return mapped;
    } catch (const std::bad_alloc&) {
        return {};
    }
}

} // namespace

const wchar_t* TextRef::terminated(std::wstring& scratch) const {
    if (!view_.data()) return L"";
    if (terminated_) return view_.data();
    scratch.assign(view_);
    return scratch.c_str();
}

std::size_t WideStrLen(const wchar_t* text) { return text ? std::wstring_view(text).size() : 0; }

std::size_t WideStrLenN(const wchar_t* text, std::size_t n) {
    if (!text) return 0;
    std::size_t length = 0;
    while (length < n && text[length]) ++length;
    return length;
}

std::size_t WideStrCopyN(wchar_t* buffer, const wchar_t* text, std::size_t size) {
    if (!buffer || size == 0) return 0;
    const std::size_t length = WideStrLenN(text, size - 1);
    std::copy_n(text ? text : L"", length, buffer);
    buffer[length] = L'\0';
    return length;
}

wchar_t WideStrLastChar(TextRef text) { return text.empty() ? L'\0' : text.view().back(); }

bool IsWordDelimiter(wchar_t unit) {
    switch (unit) {
    case L'\0':
    case L'\t':
    case L'\r':
    case L' ':
    case L'"':
    case L'\'':
    case L'(':
    case L')': return true;
    default: return false;
    }
}

bool MatchWord(const wchar_t* text, std::size_t position, const wchar_t* upperWord, const wchar_t* lowerWord) {
    if (!text) text = L"";
    if (!upperWord || !lowerWord) upperWord = lowerWord = L"";
    const wchar_t* at = text + position;
    std::size_t i = 0;
    for (; upperWord[i]; ++i) {
        if (at[i] != upperWord[i] && at[i] != lowerWord[i]) return false;
    }
    return IsWordDelimiter(at[i]);
}

// Construction and assignment

WideString& WideString::operator=(const WideString& other) {
    if (this != &other) Store(other.text_);
    return *this;
}

void WideString::Release() { std::wstring().swap(text_); }

void WideString::Store(std::wstring_view text) {
    if (text.empty()) return Release();
    try {
        text_.assign(text);
    } catch (const std::bad_alloc&) {
        Release();
    }
}

void WideString::Assign(TextRef text) { Store(text.view()); }

void WideString::AssignN(const wchar_t* text, std::size_t n) { Store({text ? text : L"", WideStrLenN(text, n)}); }

void WideString::AssignConcat(TextRef a, TextRef b) { AssignConcat3(a, b, nullptr); }

void WideString::AssignConcat3(TextRef a, TextRef b, TextRef c) {
    try {
        std::wstring joined;
        joined.reserve(a.size() + b.size() + c.size());
        joined.append(a.view()).append(b.view()).append(c.view());
        text_.swap(joined);
    } catch (const std::bad_alloc&) {
        Release();
    }
}

void WideString::AssignRepeat(wchar_t unit, std::size_t n) {
    if (n == 0 || unit == L'\0') return Release();
    try {
        text_.assign(n, unit);
    } catch (const std::bad_alloc&) {
        Release();
    }
}

void WideString::AssignAnsi(const char* text) {
    const Bstr converted = Bstr::adopt(OA_OLESTRFromStringA(text));
    Store(converted.view());
}

void WideString::Attach(HeapText text) { Store(text ? std::wstring_view(text.get()) : std::wstring_view()); }

HeapText WideString::Detach() {
    if (text_.empty()) return nullptr;
    HeapText block(new (std::nothrow) wchar_t[text_.size() + 1]);
    if (block) std::copy_n(text_.c_str(), text_.size() + 1, block.get());
    Release();
    return block;
}

BSTR WideString::AllocBstr() const { return OA_SysAllocString(Text()); }

BSTR WideString::AllocAnsiBstr() const { return OA_AsciiFromStringW(Text()); }

// Reading

void WideString::SetCharAt(wchar_t unit, std::size_t i) {
    if (unit != L'\0' && i < text_.size()) text_[i] = unit;
}

bool WideString::IsBlankAt(std::size_t i) const { return IsBlankOrTab(CharAt(i)); }
bool WideString::IsDigitAt(std::size_t i) const { return IsDecimalDigit(CharAt(i)); }
bool WideString::IsIdentStartAt(std::size_t i) const { return IsIdentStart(CharAt(i)); }
bool WideString::IsIdentPartAt(std::size_t i) const { return IsIdentPart(CharAt(i)); }
bool WideString::IsIdentCharAt(std::size_t i) const { return i == 0 ? IsIdentStartAt(i) : IsIdentPartAt(i); }

std::int32_t WideString::ToInt() const {
    std::size_t i = SkipBlanks(0);
    if (i == kNoIndex) return 0;
    const bool negative = text_[i] == L'-';
    if (negative || text_[i] == L'+') ++i;
    // Saturates rather than wrapping, so a long run of digits never turns into a number of the other sign.
    std::int64_t value = 0;
    for (; i < text_.size() && text_[i] >= L'0' && text_[i] <= L'9'; ++i) {
        value = std::min<std::int64_t>(value * 10 + (text_[i] - L'0'), std::int64_t{INT32_MAX} + 1);
    }
    if (negative) value = -value;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

int WideString::Compare(TextRef text) const {
    std::wstring scratch;
    return lstrcmpW(Text(), text.terminated(scratch));
}

int WideString::CompareNoCase(TextRef text) const {
    std::wstring scratch;
    return OA_StrCmpi(Text(), text.terminated(scratch));
}

int WideString::CompareNoCaseN(TextRef text, std::size_t n) const {
    const std::wstring mine(View().substr(0, n));
    const std::wstring theirs(text.view().substr(0, n));
    return OA_StrCmpi(mine.c_str(), theirs.c_str());
}

bool WideString::EqualsN(TextRef text, std::size_t n) const { return View() == text.view().substr(0, n); }

// Stepping by characters

std::size_t WideString::NextIndex(std::size_t i) const {
    if (i >= text_.size() || i + 1 >= text_.size()) return kNoIndex;
    return IsHighSurrogate(text_[i]) && IsLowSurrogate(text_[i + 1]) ? i + 2 : i + 1;
}

std::size_t WideString::NextIndexSafe(std::size_t i) const {
    if (text_.empty() || i == kNoIndex || i + 1 >= text_.size()) return kNoIndex;
    return NextIndex(i);
}

std::size_t WideString::PrevIndex(std::size_t i) const {
    if (i == 0 || i == kNoIndex) return kNoIndex;
    i = std::min(i, text_.size());
    if (i >= 2 && IsHighSurrogate(text_[i - 2]) && IsLowSurrogate(text_[i - 1])) return i - 2;
    return i - 1;
}

// Sub-strings

WideString WideString::Left(std::size_t n) const { return WideString(View().substr(0, n)); }

WideString WideString::Right(std::size_t n) const {
    return n >= text_.size() ? *this : WideString(View().substr(text_.size() - n));
}

WideString WideString::Mid(std::size_t start, std::size_t count) const {
    return start >= text_.size() ? WideString() : WideString(View().substr(start, count));
}

// In-place edits

void WideString::Append(TextRef text) { AppendN(text, kNoIndex); }

void WideString::AppendN(TextRef text, std::size_t n) {
    const std::wstring_view piece = text.view().substr(0, n);
    if (piece.empty()) return;
    try {
        // The standard string copes with a piece of itself, and grows geometrically.
        text_.append(piece);
    } catch (const std::bad_alloc&) {
        Release();
    }
}

void WideString::Insert(TextRef text, std::size_t position) {
    if (text.empty()) return;
    try {
        text_.insert(std::min(position, text_.size()), text.view());
    } catch (const std::bad_alloc&) {
        Release();
    }
}

void WideString::Erase(std::size_t position, std::size_t count) {
    if (count == 0 || position >= text_.size()) return;
    text_.erase(position, count);
    if (text_.empty()) Release();
}

void WideString::Truncate(std::size_t position) {
    if (position == 0) return Release();
    if (position < text_.size()) text_.resize(position);
}

void WideString::DropLast() {
    if (!text_.empty()) Truncate(text_.size() - 1);
}

void WideString::TrimLeft() {
    const std::size_t first = SkipBlanks(0);
    if (first == kNoIndex) return Release();
    Erase(0, first);
}

void WideString::TrimRight() {
    const std::size_t last = text_.find_last_not_of(L" \t");
    Truncate(last == std::wstring::npos ? 0 : last + 1);
}

void WideString::Trim() {
    TrimRight();
    TrimLeft();
}

void WideString::Quote() {
    std::wstring quoted;
    try {
        quoted.reserve(text_.size() + 2);
        quoted += kQuote;
        for (const wchar_t unit : text_) {
            if (unit == kQuote) quoted += kQuote;
            quoted += unit;
        }
        quoted += kQuote;
    } catch (const std::bad_alloc&) {
        return Release();
    }
    text_.swap(quoted);
}

void WideString::Unquote() {
    if (FirstChar() != kQuote) return;
    std::size_t out = 0;
    for (std::size_t in = 1; in < text_.size(); ++in) {
        if (text_[in] == kQuote) {
            // A doubled quote leaves one; a lone one is dropped.
            if (in + 1 < text_.size() && text_[in + 1] == kQuote) {
                text_[out++] = kQuote;
                ++in;
            }
            continue;
        }
        text_[out++] = text_[in];
    }
    Truncate(out);
}

void WideString::MakeUpper() { text_ = MappedCase(text_, LCMAP_UPPERCASE); }

void WideString::MakeLower() { text_ = MappedCase(text_, LCMAP_LOWERCASE); }

void WideString::Capitalize() {
    if (text_.empty()) return;
    const std::size_t split = NextIndex(0) == kNoIndex ? text_.size() : NextIndex(0);
    std::wstring first = MappedCase(View().substr(0, split), LCMAP_UPPERCASE);
    try {
        first += MappedCase(View().substr(split), LCMAP_LOWERCASE);
    } catch (const std::bad_alloc&) {
        return Release();
    }
    text_.swap(first);
}

void WideString::NormalizeLineBreaks() {
    bool loneCR = false;
    for (std::size_t i = 0; i < text_.size() && !loneCR; ++i) {
        loneCR = text_[i] == L'\r' && (i + 1 == text_.size() || text_[i + 1] != L'\n');
    }
    if (loneCR) {
        Replace(L"\r", L"\r\n");
        Replace(L"\r\n\n", L"\r\n");
    }
    bool loneLF = false;
    for (std::size_t i = 0; i < text_.size() && !loneLF; ++i) {
        loneLF = text_[i] == L'\n' && (i == 0 || text_[i - 1] != L'\r');
    }
    if (loneLF) {
        Replace(L"\n", L"\r\n");
        Replace(L"\r\r\n", L"\r\n");
    }
}

} // namespace ide
