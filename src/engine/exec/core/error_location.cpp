/*
 * Splits an error text into its message and the origin written behind it, and builds the numbered
 * description that a report shows. The views in a result point into the text that was passed in,
 * so that text must outlive them.
 */
#include "engine/exec/core/error_location.h"

#include "engine/core/strings.h"

namespace {

constexpr std::size_t npos = std::wstring_view::npos;
constexpr std::wstring_view kLocationStart = L"\n[";

std::wstring_view BeforeLineBreak(std::wstring_view text, std::size_t lineFeed) {
    text = text.substr(0, lineFeed);
    if (lineFeed != npos && text.ends_with(L'\r')) text.remove_suffix(1);
    return text;
}

// module "|" anything "#" number "]" blanks text
std::optional<ErrorLocation> ParseLocation(std::wstring_view text) {
    const std::size_t bar = text.find(L'|');
    // A find that starts at npos fails as well, so the single test of bracket covers all three
    // marks, and their order too.
    const std::size_t hash = text.find(L'#', bar);
    const std::size_t bracket = text.find(L']', hash);
    if (bracket == npos) return {};
    const int line = OV_WStr(text.substr(hash + 1, bracket - hash - 1)).toint();
    if (line == 0) return {};
    const std::size_t lineText = text.find_first_not_of(L' ', bracket + 1);
    return ErrorLocation{text.substr(0, bar), line, lineText == npos ? std::wstring_view() : text.substr(lineText)};
}

} // namespace

ErrorTextParts SplitErrorText(std::wstring_view text) {
    const std::size_t start = text.find(kLocationStart);
    if (start == npos) return {text, {}};
    const std::wstring_view locations = text.substr(start + kLocationStart.size());
    const auto location = ParseLocation(BeforeLineBreak(locations, locations.find(kLocationStart)));
    return {location ? BeforeLineBreak(text, start) : text, location};
}

std::wstring ErrorDescription(Error number, std::wstring_view message) {
    const auto code = static_cast<std::int32_t>(number);
    // 10062 has an empty high word and is written as (10062); 0x80004005 has not and becomes
    // (&H80004005).
    const bool decimal = HIWORD(code) == 0;
    OV_WStrBuf text;
    text.append(decimal ? L"(" : L"(&H").appendnumber(code, decimal ? 10 : 16);
    return text.append(L") ").append(message);
}
