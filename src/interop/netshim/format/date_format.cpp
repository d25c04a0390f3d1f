/*
 * Turns a count of ticks into the text of a date or a time span. FormatDate first settles the
 * pattern: an empty format or a single letter goes through StandardPattern, and a longer one is
 * used as it is. It then walks the pattern from the left, taking quoted text off first and handing
 * each run of equal characters to Field. FormatTimeSpan writes sign and days itself and sends the
 * rest through the same walk as if it were a time of day. Month and day names, separators and
 * several standard patterns come from LocaleText, so the result depends on the locale.
 */
#include "interop/netshim/format/format.h"
#include "interop/netshim/values/calendar.h"
#include "interop/netshim/values/net_exception.h"
#include "interop/netshim/values/texts.h"

namespace {

constexpr int kFractionDigits = 7;
constexpr int kDaysPerWeek = 7;
constexpr int kNoon = 12;

std::wstring Figures(std::uint64_t number, std::size_t least) {
    return Padded(std::to_wstring(number), static_cast<std::int64_t>(least), L'0');
}

// What a format of one letter stands for.
std::wstring StandardPattern(wchar_t letter) {
    const auto both = [](wchar_t date, wchar_t time) { return StandardPattern(date) + L' ' + StandardPattern(time); };
    switch (letter) {
    case L'd': return LocaleText(LOCALE_SSHORTDATE);
    case L'D': return LocaleText(LOCALE_SLONGDATE);
    case L't': return LocaleText(LOCALE_SSHORTTIME);
    case L'T': return LocaleText(LOCALE_STIMEFORMAT);
    case L'f': return both(L'D', L't');
    case L'F': return both(L'D', L'T');
    case L'g': return both(L'd', L't');
    case L'G': return both(L'd', L'T');
    case L'm':
    case L'M': return L"MMMM dd";
    case L'y':
    case L'Y': return LocaleText(LOCALE_SYEARMONTH);
    case L'o':
    // The colons are quoted because Field replaces a bare one with the separator of the locale.
    // The dashes and the T need no quotes, as Field writes characters it doesn't know unchanged.
    case L'O': return L"yyyy-MM-ddTHH':'mm':'ss.fffffff";
    case L'r':
    case L'R': return L"ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case L's': return L"yyyy-MM-ddTHH':'mm':'ss";
    case L'u': return L"yyyy-MM-dd HH':'mm':'ssZ";
    default:
        Throw(ClassId::FormatException, L"The format '" + std::wstring(1, letter) + L"' does not apply to a date.");
    }
}

// One or two letters give the number, three the short name and four the whole one.
std::wstring NumberOrName(int number, std::size_t count, LCTYPE shortName, LCTYPE wholeName) {
    // Month 5 gives "5" for one letter and "05" for two. Five or more letters give the whole name,
    // like four.
    return count <= 2 ? Figures(number, count) : LocaleText(count == 3 ? shortName : wholeName);
}

// What a run of `count` equal characters stands for.
std::wstring Field(wchar_t letter, std::size_t count, std::int64_t ticks) {
    const DateParts date(ticks);
    const std::size_t figures = std::min<std::size_t>(count, 2);
    // The locale constants for day names begin with Monday, while dayOfWeek begins with Sunday as
    // 0. So 0 becomes 6 and 1 becomes 0.
    const int sinceMonday = (date.dayOfWeek + kDaysPerWeek - 1) % kDaysPerWeek;
    // Padding to seven figures comes before the cut, so that leading zeros count: 50,000 ticks are
    // "0050000", and "fff" shows "005". The rest is cut off, not rounded, and more than seven
    // letters still give seven figures.
    const auto fraction = [&] { return Figures(ticks % kTicksPerSecond, kFractionDigits).substr(0, count); };
    switch (letter) {
    case L'y': return Figures(count <= 2 ? date.year % 100 : date.year, count);
    case L'M':
        return NumberOrName(date.month, count, LOCALE_SABBREVMONTHNAME1 + date.month - 1,
                            LOCALE_SMONTHNAME1 + date.month - 1);
    case L'd':
        return NumberOrName(date.day, count, LOCALE_SABBREVDAYNAME1 + sinceMonday, LOCALE_SDAYNAME1 + sinceMonday);
    case L'H': return Figures(date.hour, figures);
    // Maps 0 to 12, 12 to 12 and 13 to 1, so a twelve-hour clock shows no zero.
    case L'h': return Figures((date.hour + kNoon - 1) % kNoon + 1, figures);
    case L'm': return Figures(date.minute, figures);
    case L's': return Figures(date.second, figures);
    case L'f': return fraction();
    case L'F': return std::wstring(TrimEnd(fraction(), L"0"));
    case L't':
        return LocaleText(date.hour < kNoon ? LOCALE_S1159 : LOCALE_S2359)
            .substr(0, count == 1 ? 1 : std::wstring::npos);
    case L':': return LocaleText(LOCALE_STIME);
    case L'/': return LocaleText(LOCALE_SDATE);
    // The percent sign adds nothing to the text, but makes a format longer than one letter: "%d"
    // is the plain day number, whereas "d" is the short date.
    case L'%': return {};
    default: return std::wstring(count, letter);
    }
}

} // namespace

std::wstring FormatDate(std::int64_t ticks, std::wstring_view format) {
    const std::wstring pattern =
        format.size() > 1 ? std::wstring(format) : StandardPattern(format.empty() ? L'G' : format[0]);
    std::wstring text;
    // `rest` looks into `pattern`, which therefore has to stay alive and unchanged during the
    // walk. Both branches take at least one character, so the loop ends.
    for (std::wstring_view rest = pattern; !rest.empty();) {
        if (const auto literal = TakeQuoted(rest)) {
            text += *literal;
            continue;
        }
        // A run that reaches the end of the pattern makes the search answer npos, which the
        // minimum turns into the length of what is left.
        const std::size_t count = std::min(rest.find_first_not_of(rest.front()), rest.size());
        text += Field(rest.front(), count, ticks);
        rest.remove_prefix(count);
    }
    return text;
}

// [-] [days "."] hh ":" mm ":" ss ["." fffffff]
std::wstring FormatTimeSpan(std::int64_t ticks) {
    // The negation is done unsigned because the lowest 64-bit value has no positive counterpart.
    const std::uint64_t length = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : ticks;
    std::wstring text = ticks < 0 ? L"-" : L"";
    if (length >= kTicksPerDay) text += std::to_wstring(length / kTicksPerDay) + L'.';
    const std::wstring_view pattern = length % kTicksPerSecond ? L"HH':'mm':'ss.fffffff" : L"HH':'mm':'ss";
    // What is left is less than a day, so the hours stay between 0 and 23. One day and two hours
    // give "1." here and "02:00:00" from FormatDate.
    return text + FormatDate(static_cast<std::int64_t>(length % kTicksPerDay), pattern);
}
