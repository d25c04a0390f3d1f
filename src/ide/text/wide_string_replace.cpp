// Replacing texts and characters in a WideString, in place.
#include "ide/text/wide_string.h"

#include <new>

namespace ide {

namespace {

constexpr wchar_t kReplaceQuote = L'"';

// Which units of a text lie in code: outside strings and, with dates, outside #...# date literals.
class CodeScanner {
public:
    explicit CodeScanner(bool dates) : dates_(dates) {}
    // Whether the unit lies in code, and then steps past it.
    bool Step(wchar_t unit) {
        const bool code = !inString_ && !inDate_;
        if (unit == kReplaceQuote && !inDate_) inString_ = !inString_;
        if (dates_ && unit == L'#' && !inString_) inDate_ = !inDate_;
        return code;
    }

private:
    bool dates_;
    bool inString_ = false;
    bool inDate_ = false;
};

} // namespace

void WideString::Replace(TextRef oldText, TextRef newText) {
    const std::wstring_view from = oldText.view();
    const std::wstring_view to = newText.view();
    if (from.empty() || text_.empty()) return;
    if (from.size() == to.size()) {
        for (std::size_t at = text_.find(from); at != std::wstring::npos; at = text_.find(from, at + to.size())) {
            text_.replace(at, to.size(), to);
        }
        return;
    }
    const std::size_t count = CountText(from);
    if (count == 0) return;
    std::wstring replaced;
    try {
        replaced.reserve(text_.size() - count * from.size() + count * to.size());
        std::size_t piece = 0;
        for (std::size_t at = text_.find(from); at != std::wstring::npos; at = text_.find(from, piece)) {
            replaced.append(View().substr(piece, at - piece)).append(to);
            piece = at + from.size();
        }
        replaced.append(View().substr(piece));
    } catch (const std::bad_alloc&) {
        return Release();
    }
    if (replaced.empty()) return Release();
    text_.swap(replaced);
}

void WideString::ReplaceFirst(TextRef oldText, TextRef newText) {
    if (oldText.empty()) return;
    const std::size_t at = text_.find(oldText.view());
    if (at == std::wstring::npos) return;
    try {
        text_.replace(at, oldText.size(), newText.view());
    } catch (const std::bad_alloc&) {
        return Release();
    }
    if (text_.empty()) Release();
}

void WideString::ReplaceOutsideQuotes(TextRef oldText, TextRef newText) {
    const std::wstring_view from = oldText.view();
    if (from.empty() || text_.empty()) return;
    std::wstring replaced;
    try {
        bool inString = false;
        for (std::size_t i = 0; i < text_.size();) {
            if (!inString && View().substr(i).starts_with(from)) {
                for (const wchar_t unit : from) inString ^= unit == kReplaceQuote;
                replaced.append(newText.view());
                i += from.size();
                continue;
            }
            if (text_[i] == kReplaceQuote) inString = !inString;
            replaced += text_[i++];
        }
    } catch (const std::bad_alloc&) {
        return Release();
    }
    if (replaced.empty()) return Release();
    text_.swap(replaced);
}

// A NUL written into the text ends it there, as it would end a NUL-terminated text.
void WideString::ReplaceChar(wchar_t a, wchar_t b) {
    if (a == L'\0') return;
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (text_[i] != a) continue;
        if (b == L'\0') return Truncate(i);
        text_[i] = b;
    }
}

void WideString::ReplaceCharOutsideQuotes(wchar_t a, wchar_t b) {
    if (a == L'\0') return;
    CodeScanner scanner(false);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (!scanner.Step(text_[i]) || text_[i] != a) continue;
        if (b == L'\0') return Truncate(i);
        text_[i] = b;
    }
}

void WideString::ReplaceCharInCode(wchar_t a, wchar_t b) {
    if (a == L'\0') return;
    CodeScanner scanner(true);
    for (std::size_t i = 0; i < text_.size(); ++i) {
        if (!scanner.Step(text_[i]) || text_[i] != a) continue;
        if (b == L'\0') return Truncate(i);
        text_[i] = b;
    }
}

} // namespace ide
