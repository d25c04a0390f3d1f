#include "engine/exec/modules/uses_lines.h"

#include <algorithm>

#include "engine/core/names.h"

namespace {

constexpr std::wstring_view kBlanks = L" \t";

void SkipBlanks(std::wstring_view& text) { text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size())); }

bool Accept(std::wstring_view& text, std::wstring_view word) {
    if (!OV_StartsWithNoCase(text, word)) return false;
    text.remove_prefix(word.size());
    return true;
}

bool AcceptAfterBlanks(std::wstring_view& text, std::wstring_view word) {
    SkipBlanks(text);
    return Accept(text, word);
}

// The name runs to the closing quote, or to the end of the line without one.
std::wstring_view TakeName(std::wstring_view& rest) {
    if (!AcceptAfterBlanks(rest, L"\"")) return {};
    SkipBlanks(rest);
    const std::wstring_view name = rest.substr(0, rest.find(L'"'));
    rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    return name.substr(0, name.find_last_not_of(kBlanks) + 1);
}

bool IsForThisPlatform(std::wstring_view rest) {
    if (!AcceptAfterBlanks(rest, L"Only:")) return true;
    return OV_SameName(rest.substr(0, rest.find_first_of(kBlanks)), L"Win64");
}

void Scan(std::wstring_view source, std::wstring_view marker, std::wstring_view keyword, std::vector<UsesLine>& found) {
    if (source.find(marker) == std::wstring_view::npos) return;
    for (std::uint32_t number = 1; !source.empty(); ++number) {
        const std::wstring_view line = TakeLine(source);
        std::wstring_view rest = line;
        if (!AcceptAfterBlanks(rest, marker) || !AcceptAfterBlanks(rest, keyword)) continue;
        const std::wstring_view name = TakeName(rest);
        if (name.empty() || IsForThisPlatform(rest)) found.push_back({number, line, name});
    }
}

} // namespace

std::vector<UsesLine> FindUsesLines(std::wstring_view source) {
    std::vector<UsesLine> found;
    Scan(source, L"'#", L"Uses", found);
    Scan(source, L"'$", L"Include:", found);
    return found;
}

std::wstring_view TakeLine(std::wstring_view& text) {
    const std::wstring_view line = text.substr(0, text.find_first_of(L"\r\n"));
    text.remove_prefix(line.size());
    if (text.starts_with(L'\r')) text.remove_prefix(1);
    if (text.starts_with(L'\n')) text.remove_prefix(1);
    return line;
}
