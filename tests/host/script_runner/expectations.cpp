/*
 * Turns the marked comments of a script into expectations and judges a reported error against
 * them. ParseExpectations decodes the bytes, splits them into lines and takes the first kind of
 * marker that fits each line. The runner later passes the first reported error to matches and
 * splits the printed output with the same SplitLines, so blanks at line ends count on neither
 * side.
 */
#include "host/script_runner/expectations.h"

#include "base/text_conversion.h"

#include <algorithm>
#include <cwchar>

namespace {

// A mark at the start decides the encoding and is dropped; bytes without one go through ToWide.
std::wstring Decode(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return FromUtf8(bytes.substr(3));
    const bool bigEndian = bytes.starts_with("\xFE\xFF");
    if (!bigEndian && !bytes.starts_with("\xFF\xFE")) return ToWide(bytes);
    std::wstring text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        // The flag serves as an index of 0 or 1. For FE FF 00 41 the low byte is bytes[3] and the
        // high one bytes[2], which gives "A". The loop's bound skips an odd last byte.
        text += static_cast<wchar_t>(MAKEWORD(bytes[i + bigEndian], bytes[i + !bigEndian]));
    }
    return text;
}

// The rest of the line after `marker` and one blank.
std::optional<std::wstring> TextAfter(const std::wstring& line, std::wstring_view marker) {
    const size_t position = line.find(marker);
    if (position == std::wstring::npos) return std::nullopt;
    const std::wstring rest = line.substr(position + marker.size());
    return rest.starts_with(L' ') ? rest.substr(1) : rest;
}

// [MODULE:]LINE: TEXT, or *: TEXT
ExpectedError ParsePlacedError(const std::wstring& comment) {
    const size_t placeEnd = comment.find(L": ");
    if (placeEnd == std::wstring::npos) return {.text = comment};
    const std::wstring place = comment.substr(0, placeEnd);
    const size_t colon = place.rfind(L':');
    const bool namesModule = colon != std::wstring::npos;
    return {.text = comment.substr(placeEnd + 2),
            .module = namesModule ? place.substr(0, colon) : L"",
            .lineNumber = std::wcstol(place.c_str() + (namesModule ? colon + 1 : 0), nullptr, 10)};
}

} // namespace

bool ExpectedError::matches(const ReportedError& error, const std::wstring& scriptName) const {
    const std::wstring& expectedModule = module.empty() ? scriptName : module;
    if (lineNumber != 0 && (lineNumber != error.lineNumber || expectedModule != error.module)) return false;
    const std::wstring description = SplitLines(NumberedDescription(error)).front();
    // For "(10062) Overflow." this is 7, and the full text, "(10062)" or "Overflow." will match,
    // but no shorter piece.
    const size_t numberLength = description.find(L')') + 1;
    return text == description || text == description.substr(0, numberLength) ||
           L' ' + text == description.substr(numberLength);
}

Expectations ParseExpectations(std::string_view bytes) {
    Expectations expected;
    long lineNumber = 0;
    for (const std::wstring& line : SplitLines(Decode(bytes))) {
        ++lineNumber;
        if (const auto output = TextAfter(line, L"' expect:")) {
            expected.output.push_back(*output);
        } else if (const auto error = TextAfter(line, L"' error:")) {
            // Output lines add up, but a later error marker replaces an earlier one.
            expected.error = {.text = *error, .lineNumber = lineNumber};
        } else if (const auto placedError = TextAfter(line, L"' error at ")) {
            expected.error = ParsePlacedError(*placedError);
        } else if (const auto arguments = TextAfter(line, L"' args:")) {
            expected.arguments = *arguments;
        }
    }
    return expected;
}

std::vector<std::wstring> SplitLines(std::wstring_view text) {
    std::vector<std::wstring> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find_first_of(L"\r\n"), text.size());
        const std::wstring_view line = text.substr(0, end);
        // For a line of blanks the search gives npos, and adding 1 wraps it to 0, an empty line.
        lines.emplace_back(line.substr(0, line.find_last_not_of(L' ') + 1));
        // A break at the very end adds no line: "a\n" is one line.
        text.remove_prefix(std::min(end + (text.substr(end).starts_with(L"\r\n") ? 2 : 1), text.size()));
    }
    return lines;
}

std::wstring NumberedDescription(const ReportedError& error) {
    const std::wstring number = L'(' + std::to_wstring(error.number) + L')';
    // A description that already begins with its number, in decimal or as "(&H", must not get a
    // second one.
    const bool numbered = error.description.starts_with(number) || error.description.starts_with(L"(&H");
    return numbered ? error.description : number + L' ' + error.description;
}
