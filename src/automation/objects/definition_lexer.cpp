#include "automation/objects/definition_lexer.h"

#include <algorithm>

namespace {

constexpr size_t kMaxTokenLength = 31;
constexpr size_t kMaxShownLength = 200;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsHexDigit(wchar_t c) { return IsDigit(c) || (AsciiUpper(c) >= L'A' && AsciiUpper(c) <= L'F'); }
bool IsLetter(wchar_t c) { return c == L'_' || (AsciiUpper(c) >= L'A' && AsciiUpper(c) <= L'Z'); }
bool IsLetterOrDigit(wchar_t c) { return IsLetter(c) || IsDigit(c); }

size_t TokenLength(std::wstring_view text) {
    const auto run = [&](size_t start, bool (*belongs)(wchar_t)) -> size_t {
        return std::find_if_not(text.begin() + start, text.end(), belongs) - text.begin();
    };
    if (text.empty() || text[0] == L';') return 0;
    if (IsLetter(text[0])) return run(1, IsLetterOrDigit);
    if (IsSameWord(text.substr(0, 2), L"0x")) return run(2, IsHexDigit);
    return IsDigit(text[0]) ? run(1, IsDigit) : 1;
}

} // namespace

bool IsSameWord(std::wstring_view left, std::wstring_view right) {
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](wchar_t a, wchar_t b) { return AsciiUpper(a) == AsciiUpper(b); });
}

bool OaDefLexer::nextLine() {
    while (!rest_.empty()) {
        line_ = rest_.substr(0, rest_.find_first_of(L"\r\n|"));
        rest_.remove_prefix(std::min(line_.size() + 1, rest_.size()));
        position_ = 0;
        take();
        if (!atLineEnd()) return true;
    }
    return false;
}

std::wstring_view OaDefLexer::take() {
    const std::wstring_view taken = token_;
    const size_t start = std::min(line_.find_first_not_of(L" \t", position_), line_.size());
    token_ = line_.substr(start, TokenLength(line_.substr(start, kMaxTokenLength)));
    position_ = token_.empty() ? line_.size() : start + token_.size();
    return taken;
}

bool OaDefLexer::accept(std::wstring_view word) {
    if (!at(word)) return false;
    take();
    return true;
}

bool OaDefLexer::at(std::wstring_view word) const { return IsSameWord(token_, word); }

bool OaDefLexer::atIdentifier() const { return !atLineEnd() && IsLetter(token_[0]); }

bool OaDefLexer::atNumber() const { return !atLineEnd() && IsDigit(token_[0]); }

std::wstring OaDefLexer::markedLine() const {
    std::wstring line(line_.substr(0, kMaxShownLength));
    return line.insert(std::min(position_, line.size()), L"<here>");
}
