/*
 * Converts between Date values, calendar parts and ticks, and holds the checked arithmetic on
 * ticks. The engine numbers days from its own day 0, so TicksAt and kEngineEpoch shift between
 * that count and the one from year 1. Dates that don't exist and results that don't fit end in an
 * exception.
 */
#include "interop/netshim/values/calendar.h"

#include "engine/values/pure/civil_calendar.h"
#include "interop/netshim/values/conversions.h"
#include "interop/netshim/values/net_exception.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
constexpr std::int64_t kFirstDay = DaysFromCivil(kFirstYear, 1, 1);

// `day` as the engine counts days.
constexpr std::int64_t TicksAt(std::int64_t day) { return (day - kFirstDay) * kTicksPerDay; }

constexpr std::int64_t kEngineEpoch = TicksAt(0);

[[noreturn]] void ThrowNoSuchDate() { Throw(ClassId::ArgumentOutOfRangeException, L"There is no such date."); }

} // namespace

// The ticks must not be negative: division and remainder round toward zero and would give negative
// times.
DateParts::DateParts(std::int64_t ticks) {
    const std::int64_t date = kFirstDay + ticks / kTicksPerDay;
    const CivilDate civil = CivilFromDays(date);
    year = static_cast<int>(civil.year);
    month = civil.month;
    day = civil.day;
    hour = static_cast<int>(ticks % kTicksPerDay / kTicksPerHour);
    minute = static_cast<int>(ticks % kTicksPerHour / kTicksPerMinute);
    second = static_cast<int>(ticks % kTicksPerMinute / kTicksPerSecond);
    millisecond = static_cast<int>(ticks % kTicksPerSecond / kTicksPerMillisecond);
    dayOfWeek = WeekdayOfDay(date) - 1;
    dayOfYear = static_cast<int>(date - DaysFromCivil(civil.year, 1, 1)) + 1;
}

// Before the epoch the days count backwards, but the time of day still counts forwards.
std::int64_t TicksOfDate(const NetValue& date) {
    double wholeDays = 0;
    // -1.25 splits into day -1 and time 0.25, which is 6:00 on the day before the epoch.
    const double time = std::abs(std::modf(ToNumber(date, VT_DATE).date, &wholeDays));
    return AddTicks(kEngineEpoch, AddTicks(TicksOf(wholeDays, kTicksPerDay), TicksOf(time, kTicksPerDay)));
}

NetValue DateFromTicks(std::int64_t ticks) {
    // A time on the first day of year 1 counts as a time without a date and moves to day 0, so
    // 6:00 there becomes 0.25.
    if (ticks >= 0 && ticks < kTicksPerDay) ticks += kEngineEpoch;
    constexpr int kFirstDateYear = 100;
    if (ticks < TicksAt(DaysFromCivil(kFirstDateYear, 1, 1)) || ticks >= TicksAt(DaysFromCivil(kLastYear + 1, 1, 1)))
        ThrowNoSuchDate();
    const auto wholeDays = static_cast<double>(ticks / kTicksPerDay - kEngineEpoch / kTicksPerDay);
    const double time = static_cast<double>(ticks % kTicksPerDay) / kTicksPerDay;
    // The reverse of TicksOfDate: day -1 at 6:00 must give -1.25, not -0.75.
    return NetValue::from(NumberVariant<VT_DATE>(wholeDays < 0 ? wholeDays - time : wholeDays + time));
}

std::int64_t TicksOfDay(int yearNumber, int monthNumber, int dayNumber) {
    // DaysInMonth also checks the year and month, so DaysFromCivil gets only real dates.
    if (dayNumber < 1 || dayNumber > DaysInMonth(yearNumber, monthNumber)) ThrowNoSuchDate();
    return TicksAt(DaysFromCivil(yearNumber, monthNumber, dayNumber));
}

int DaysInMonth(int yearNumber, int monthNumber) {
    if (yearNumber < kFirstYear || yearNumber > kLastYear || monthNumber < 1 || monthNumber > 12) ThrowNoSuchDate();
    return MonthLength(yearNumber, monthNumber);
}

std::int64_t AddTicks(std::int64_t left, std::int64_t right) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(left, right, &sum)) Throw(Error::Overflow);
    return sum;
}

std::int64_t NegateTicks(std::int64_t ticks) {
    // The smallest value has no positive counterpart in 64 bits.
    if (ticks == std::numeric_limits<std::int64_t>::min()) Throw(Error::Overflow);
    return -ticks;
}

std::int64_t TicksOf(double count, std::int64_t unit) {
    constexpr auto kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / kTicksPerMillisecond);
    // `unit` must be a whole number of milliseconds. Halves round away from zero, so 2.5
    // milliseconds become 3, or 30,000 ticks.
    const double whole = std::round(count * static_cast<double>(unit / kTicksPerMillisecond));
    // The negated test also catches NaN, which fails every comparison. Within the limit the
    // product below can't overflow.
    if (!(std::abs(whole) <= kLimit)) Throw(Error::Overflow);
    return static_cast<std::int64_t>(whole) * kTicksPerMillisecond;
}
