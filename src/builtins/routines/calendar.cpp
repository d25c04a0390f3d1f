/*
 * Takes dates apart into day counts, calendar fields and clock units, and puts them together again
 * from those. Splitting goes through DayOf and ClockOf, which round alike, so that day and time
 * agree near midnight. Adding months rebuilds the day and puts the time back on, while smaller
 * units are added as fractions of a day. Differences are built up from larger units to smaller
 * ones. Nothing here keeps state.
 */
#include "builtins/routines/calendar.h"

#include "engine/values/pure/civil_calendar.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMonthsPerYear = 12;
constexpr int kMonthsPerQuarter = 3;
constexpr int kDaysPerWeek = 7;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
constexpr int kSecondsPerDay = kMinutesPerDay * kSecondsPerMinute;
constexpr double kHalfSecond = 0.5 / kSecondsPerDay;

// Whatever is too large, or no number, becomes a count that is still far outside the range of dates.
std::int64_t Truncate(double number) {
    constexpr double kFar = 1e9;
    // A NaN fails the comparison and so becomes far as well; converting it, or a number beyond 64
    // bits, to an integer would be undefined.
    return static_cast<std::int64_t>(std::fabs(number) < kFar ? number : std::copysign(kFar, number));
}

// Gives 0 to `divisor` - 1 also for negative numbers, where % alone gives a negative remainder: -1
// over 7 gives 6. The divisor must be positive.
constexpr std::int64_t FloorMod(std::int64_t number, int divisor) { return (number % divisor + divisor) % divisor; }

// Floor, not truncation, keeps the days before day 0 right: -1.75 is in day -2.
std::int64_t DayOf(double date) { return Truncate(std::floor(date + kHalfSecond)); }

// The whole units of a day that have passed.
int ClockOf(double date, int unitsPerDay) {
    // The same shift as in DayOf: 23:59:59.6 is 0:00:00 here and belongs to the next day there.
    const double rounded = date + kHalfSecond;
    return static_cast<int>(Truncate((rounded - std::floor(rounded)) * unitsPerDay));
}

struct CalendarDay {
    explicit CalendarDay(double date) {
        const std::int64_t count = DayOf(date);
        const CivilDate civil = CivilFromDays(count);
        year = static_cast<int>(civil.year);
        month = civil.month;
        day = civil.day;
        dayOfYear = static_cast<int>(count - DaysFromCivil(civil.year, 1, 1)) + 1;
    }

    int year;
    int month;
    int day;
    int dayOfYear;
};

// The day of the year, from 0, on which week 1 begins; negative when it begins in December. `firstJanuary` is the
// weekday of 1 January, counted from Sunday.
int FirstWeekStart(int firstJanuary, int firstDay, FirstWeek firstWeek) {
    constexpr int kFewestDays = 4;
    // With weeks from Sunday and 1 January a Wednesday (4), three days lie before it. Four remain,
    // so FourDays starts at -3, while FullWeek moves on to day 4.
    const int before = static_cast<int>(FloorMod(firstJanuary - firstDay, kDaysPerWeek)); // in the year before
    const bool tooShort = firstWeek == FirstWeek::FourDays ? kDaysPerWeek - before < kFewestDays
                                                           : firstWeek == FirstWeek::FullWeek && before > 0;
    return tooShort ? kDaysPerWeek - before : -before;
}

double AddMonths(std::int64_t months, double date) {
    const CalendarDay from(date);
    // Measured from the rounded day, so this is slightly negative in the last half second before
    // midnight, and the sum still comes out right.
    const double timeOfDay = date - static_cast<double>(DayOf(date));
    return MakeDate(from.year, from.month + months, from.day, ExtraDays::Clamp) + timeOfDay;
}

// Expects `from` not to be after `to`, because the divisions below cut towards zero.
std::int64_t CountForwards(Interval interval, double from, double to) {
    const auto change = [=](Interval part) -> std::int64_t { return DatePartOf(part, to) - DatePartOf(part, from); };
    const auto count = [=](Interval larger) { return CountForwards(larger, from, to); };
    switch (interval) {
    case Interval::Year: return change(Interval::Year);
    case Interval::Quarter: return 4 * change(Interval::Year) + change(Interval::Month) / kMonthsPerQuarter;
    case Interval::Month: return kMonthsPerYear * change(Interval::Year) + change(Interval::Month);
    case Interval::DayOfYear:
    case Interval::Day: return DayOf(to) - DayOf(from);
    // Full spans of seven days, unlike Week, which counts the Sundays passed.
    case Interval::Weekday: return count(Interval::Day) / kDaysPerWeek;
    // Counting from the Sunday on or before `from`: Saturday to the next day is (1 + 7 - 1) / 7 =
    // 1, Sunday to Saturday is (6 + 1 - 1) / 7 = 0.
    case Interval::Week: return (count(Interval::Day) + WeekdayOfDay(DayOf(from)) - 1) / kDaysPerWeek;
    // The change may be negative and corrects the days: 23:00 to 1:00 is 24 + (1 - 23) = 2 hours.
    case Interval::Hour: return count(Interval::Day) * kHoursPerDay + change(Interval::Hour);
    case Interval::Minute: return count(Interval::Hour) * kMinutesPerHour + change(Interval::Minute);
    case Interval::Second: break;
    }
    return count(Interval::Minute) * kSecondsPerMinute + change(Interval::Second);
}

} // namespace

std::optional<Interval> ParseInterval(std::wstring_view text) {
    // In the order of Interval, since the index becomes the enumerator.
    constexpr std::wstring_view kNames[] = {L"yyyy", L"q", L"m", L"y", L"d", L"w", L"ww", L"h", L"n", L"s"};
    const auto matches = [](wchar_t given, wchar_t lower) { return given == lower || given == lower - L'a' + L'A'; };
    for (size_t i = 0; i < std::size(kNames); ++i) {
        if (std::ranges::equal(text, kNames[i], matches)) return static_cast<Interval>(i);
    }
    return {};
}

int DatePartOf(Interval part, double date) {
    switch (part) {
    case Interval::Year: return CalendarDay(date).year;
    case Interval::Quarter: return (CalendarDay(date).month - 1) / kMonthsPerQuarter + 1;
    case Interval::Month: return CalendarDay(date).month;
    case Interval::DayOfYear: return CalendarDay(date).dayOfYear;
    case Interval::Day: return CalendarDay(date).day;
    case Interval::Weekday: return WeekdayOfDay(DayOf(date));
    case Interval::Week: return WeekOfYear(date, 1, FirstWeek::FirstJanuary);
    case Interval::Hour: return ClockOf(date, kHoursPerDay);
    case Interval::Minute: return ClockOf(date, kMinutesPerDay) % kMinutesPerHour;
    case Interval::Second: break;
    }
    return ClockOf(date, kSecondsPerDay) % kSecondsPerMinute;
}

int WeekdayFrom(double date, int firstDay) {
    // With weeks from Monday (2), a Sunday (1) gives FloorMod(-1, 7) + 1 = 7.
    return static_cast<int>(FloorMod(WeekdayOfDay(DayOf(date)) - firstDay, kDaysPerWeek)) + 1;
}

int WeekOfYear(double date, int firstDay, FirstWeek firstWeek) {
    const CalendarDay calendar(date);
    const int day = calendar.dayOfYear - 1;
    const std::int64_t firstJanuary = DayOf(date) - day;
    int start = FirstWeekStart(WeekdayOfDay(firstJanuary), firstDay, firstWeek);
    // Days before the first week belong to the last week of the year before.
    if (day < start) {
        const int lengthBefore = IsLeapYear(calendar.year - 1) ? 366 : 365;
        // Subtracting the length expresses last year's start in days from this 1 January. Take
        // weeks from Monday with FourDays and a Friday 1 January after a common year: `start` is
        // 3, then -3 - 365 = -368, and day 0 is in week 368 / 7 + 1 = 53.
        start = FirstWeekStart(WeekdayOfDay(firstJanuary - lengthBefore), firstDay, firstWeek) - lengthBefore;
    }
    return (day - start) / kDaysPerWeek + 1;
}

double MakeDate(std::int64_t year, std::int64_t month, int day, ExtraDays extraDays) {
    // Month 14 becomes month 2 of the next year, month 0 becomes December of the year before. The
    // division below is exact.
    const int monthOfYear = static_cast<int>(FloorMod(month - 1, kMonthsPerYear)) + 1;
    year += (month - monthOfYear) / kMonthsPerYear;
    if (extraDays == ExtraDays::Clamp) day = std::clamp(day, 1, MonthLength(year, monthOfYear));
    // Counting from the first of the month lets an excess day carry: day 31 of April is 1 May, day
    // 0 the last of the month before.
    return static_cast<double>(DaysFromCivil(year, monthOfYear, 1) + day - 1);
}

double MakeTime(double hours, double minutes, double seconds) {
    return (hours * (kMinutesPerHour * kSecondsPerMinute) + minutes * kSecondsPerMinute + seconds) / kSecondsPerDay;
}

double AddInterval(Interval interval, double number, double date) {
    switch (interval) {
    // Cut before multiplying, so 1.9 years add 12 months.
    case Interval::Year: return AddMonths(Truncate(number) * kMonthsPerYear, date);
    case Interval::Quarter: return AddMonths(Truncate(number * kMonthsPerQuarter), date);
    case Interval::Month: return AddMonths(Truncate(number), date);
    case Interval::DayOfYear:
    case Interval::Day:
    case Interval::Weekday: return date + number;
    case Interval::Week: return date + number * kDaysPerWeek;
    case Interval::Hour: return date + MakeTime(number, 0, 0);
    case Interval::Minute: return date + MakeTime(0, number, 0);
    case Interval::Second: break;
    }
    return date + MakeTime(0, 0, number);
}

std::int64_t CountIntervals(Interval interval, double from, double to) {
    // The swap keeps CountForwards to its precondition, and makes the count the exact negative of
    // the reverse one.
    return to < from ? -CountForwards(interval, to, from) : CountForwards(interval, from, to);
}
