/*
 * Splits a format into its sections and finds its kind and clock in one pass, then picks the
 * section that suits a value and leaves the writing to the formatter of that kind. The sections
 * are views into the caller's format, which must outlive the result. The two Take functions
 * consume from the front of the view they are given, and leave it alone when nothing matches.
 */
#include "builtins/format/user_format.h"

#include "engine/core/names.h"

#include <cmath>

namespace {

// The sections of a number format; a text format has the second for the empty text.
enum Section : std::size_t { kPositive, kNegative, kZero, kNull, kEmptyText = 1 };

// An "E" or a "T" is a letter like any other, unless it begins an exponent or the time of day ("ttttt"), which more
// telling characters decide anyway.
FormatKind KindToldBy(std::wstring_view rest) {
    // `rest` must not be empty.
    const auto isOneOf = [upper = OV_UpperCase(rest.front())](std::wstring_view set) {
        return set.find(upper) != set.npos;
    };
    if (isOneOf(L"#0.")) return FormatKind::Number;
    if (isOneOf(L"@&<>!")) return FormatKind::Text;
    if (isOneOf(L"T")) return OV_StartsWithNoCase(rest, kTimeOfDay) ? FormatKind::Date : FormatKind::Undecided;
    return isOneOf(L"CDWMQYHNS") ? FormatKind::Date : FormatKind::Undecided;
}

// The length of the section that `text` begins with.
Checked<std::size_t> OV_FormatScanSection(std::wstring_view text, FormatKind& kind, Clock& clock) {
    std::wstring_view rest = text;
    while (!rest.empty() && rest.front() != L';') {
        // This comes before the literal is taken, since TakeLiteral accepts a missing closing
        // quote and would swallow the rest of the format.
        if (rest.front() == L'"' && rest.find(L'"', 1) == rest.npos) return Error::InvalidArgument;
        // Literals go first, so a semicolon in one does not end the section and its letters do not
        // tell the kind.
        if (TakeLiteral(rest)) continue;
        if (kind == FormatKind::Undecided) kind = KindToldBy(rest);
        // In a number or text format the marker is plain letters. Elsewhere it settles the kind by
        // itself, as no character of it is telling to KindToldBy.
        if ((kind == FormatKind::Undecided || kind == FormatKind::Date) && TakeHalfDayMarker(rest)) {
            kind = FormatKind::Date;
            clock = Clock::Hours12;
        } else {
            rest.remove_prefix(1);
        }
    }
    return text.size() - rest.size();
}

} // namespace

Checked<UserFormat> UserFormat::scan(std::wstring_view format) {
    UserFormat result;
    // Kind and clock carry over from section to section. "#,##0.00;(0)" gives "#,##0.00", "(0)"
    // and two empty sections, because an exhausted format scans as length 0.
    for (std::wstring_view& section : result.sections) {
        const Checked<std::size_t> length = OV_FormatScanSection(format, result.kind, result.clock);
        if (!length.ok()) return length.error;
        section = format.substr(0, length.value);
        format.remove_prefix(std::min(length.value + 1, format.size()));
    }
    if (result.kind == FormatKind::Undecided) result.kind = FormatKind::Number;
    return result;
}

Checked<std::wstring> UserFormat::number(std::optional<double> value, LCID locale) const {
    if (!value) return OV_FormatNumber(0, sections[kNull], locale);
    const std::wstring_view own = sections[*value == 0 ? kZero : *value < 0 ? kNegative : kPositive];
    // With "0.00" alone, -5 falls back to the first section and keeps its sign; with "0.00;(0)"
    // the second section gets 5.
    if (own.empty()) return OV_FormatNumber(*value, sections[kPositive], locale);
    return OV_FormatNumber(std::abs(*value), own, locale);
}

std::wstring UserFormat::text(std::wstring_view value, LCID locale) const {
    const std::wstring_view section = value.empty() ? sections[kEmptyText] : sections.front();
    return section.empty() ? std::wstring() : OV_FormatText(value, section, locale);
}

Checked<std::wstring> UserFormat::date(DATE value, LCID locale, WeekRules weeks) const {
    return OV_FormatDate(value, sections.front(), clock, locale, weeks);
}

std::optional<std::wstring_view> TakeLiteral(std::wstring_view& rest, wchar_t quote) {
    if (!rest.starts_with(L'\\') && !rest.starts_with(quote)) return std::nullopt;
    const bool quoted = rest.front() == quote;
    rest.remove_prefix(1);
    const std::wstring_view literal = rest.substr(0, quoted ? rest.find(quote) : 1);
    // The extra one is the closing quote: `"ab"c` answers ab and leaves c. A backslash at the very
    // end answers an empty literal.
    rest.remove_prefix(std::min(literal.size() + quoted, rest.size()));
    return literal;
}

std::optional<HalfDayMarker> TakeHalfDayMarker(std::wstring_view& rest) {
    constexpr std::pair<std::wstring_view, HalfDayMarker> kMarkers[] = {
        {L"A/P", HalfDayMarker::Letter}, {L"AMPM", HalfDayMarker::Locale}, {L"AM/PM", HalfDayMarker::English}};
    if (rest.empty() || OV_UpperCase(rest.front()) != L'A') return std::nullopt;
    for (const auto& [spelling, marker] : kMarkers) {
        // No spelling is the beginning of another, so their order does not matter.
        if (!OV_StartsWithNoCase(rest, spelling)) continue;
        rest.remove_prefix(spelling.size());
        return marker;
    }
    return std::nullopt;
}

std::wstring LocaleText(LCID locale, LCTYPE item) {
    wchar_t text[128];
    return GetLocaleInfoW(locale, item, text, std::size(text)) ? text : L"";
}
