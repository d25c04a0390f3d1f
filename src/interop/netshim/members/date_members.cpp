/*
 * Builds the member tables of the date class and of the day-of-week enumeration and hands them out
 * as spans. Most rows turn the date into a 64-bit tick count, work on that integer and go back to
 * a value through DateFromTicks, so sums and checks happen on whole ticks rather than on the
 * stored date. The remainder after dividing by kTicksPerDay is the time of day, and what is left
 * without it is midnight. Templates stamp out the rows that differ by one field, unit or format
 * letter.
 */
#include "interop/netshim/format/format.h"
#include "interop/netshim/members/member.h"
#include "interop/netshim/values/calendar.h"
#include "interop/netshim/values/operators.h"

namespace {

constexpr int kMonthsPerYear = 12;
// Tick 0 is the start of the first day, so 3,652,059 whole days less one millisecond give the last
// millisecond of 31 December 9999.
constexpr std::int64_t kLatest = 3'652'059 * kTicksPerDay - kTicksPerMillisecond;

std::int64_t Ticks(const Call& call) { return TicksOfDate(call.self); }

// (ticks) or (year, month, day [, hour, minute, second [, millisecond]])
NetValue Construct(const Call& call) {
    if (call.count() == 1) return DateFromTicks(ToInt64(call[0]));
    // A call with two arguments has no day; the default keeps the read inside the span and passes
    // 0 on.
    std::int64_t ticks = TicksOfDay(call.integer(0), call.integer(1), call.integer(2, 0));
    // Ordered from large to small, because the limit of a unit is the one before it divided by
    // itself: 24 hours, 60 minutes, 60 seconds, 1000 milliseconds.
    constexpr std::int64_t kUnits[] = {kTicksPerDay, kTicksPerHour, kTicksPerMinute, kTicksPerSecond,
                                       kTicksPerMillisecond};
    // Starts at 1 since the days are already in `ticks`. The argument index is unit + 2, so the
    // hour is argument 3 and the millisecond argument 6.
    for (std::size_t unit = 1; unit < std::size(kUnits); ++unit) {
        const int count = call.integer(unit + 2, 0);
        // Asking for one thing at position `count` means 0 <= count < limit: hour 23 passes as 23
        // + 1 <= 24, and hour 24 throws.
        CheckRange(count, 1, kUnits[unit - 1] / kUnits[unit]);
        ticks += count * kUnits[unit];
    }
    return DateFromTicks(ticks);
}

// GetLocalTime and GetSystemTime have the same signature, so a reference to either serves as the
// clock. It is read once, which keeps the date and the time of day from falling on different sides
// of midnight.
std::int64_t TicksNow(decltype(GetLocalTime)& clock) {
    SYSTEMTIME now;
    clock(&now);
    return TicksOfDay(now.wYear, now.wMonth, now.wDay) + now.wHour * kTicksPerHour + now.wMinute * kTicksPerMinute +
           now.wSecond * kTicksPerSecond + now.wMilliseconds * kTicksPerMillisecond;
}

// The remainder is the time since midnight, so taking it off leaves the start of the same day.
NetValue Midnight(std::int64_t ticks) { return DateFromTicks(ticks - ticks % kTicksPerDay); }

NetValue ReadDate(const NetClass&, std::wstring_view text) {
    // The system does not know the "T" between the date and the time of the sortable form.
    std::wstring spaced(text);
    // The size of the literal counts its terminating null, hence the - 1. The result is 10, the
    // index of the "T" in "2024-05-01T10:30".
    constexpr std::size_t kDateLength = std::size(L"yyyy-MM-dd") - 1;
    if (spaced.size() > kDateLength && spaced[kDateLength] == L'T') spaced[kDateLength] = L' ';
    const Checked<VARIANT> date = ParseNumber(Bstr(spaced).get(), VT_DATE, CurrentLocale());
    // Nothing tells ParseWith to throw a FormatException and TryParseWith to answer False.
    return date.ok() ? NetValue::from(date.value) : NetValue();
}

// The field is a template argument, so each property gets a plain function whose pointer fits in a
// table row.
template <int DateParts::* Field> NetValue Part(const Call& call) { return DateParts(Ticks(call)).*Field; }

template <std::int64_t Unit> NetValue AddUnits(const Call& call) {
    // The amount is read as a double, so a fraction such as 1.5 days reaches TicksOf whole.
    return DateFromTicks(AddTicks(Ticks(call), TicksOf(ToDouble(call[0]), Unit)));
}

// A day that the month lacks becomes its last.
template <int Months> NetValue AddMonths(const Call& call) {
    const DateParts date(Ticks(call));
    // Counts months from year 0 with January as 0, so that division gives the year and the
    // remainder the month. 31 January 2024 plus one month is 24288 + 1 = 24289, which is year
    // 2024, remainder 1, so February, and day 31 becomes 29. The product is made in 64 bits
    // because twelve times a large int would overflow.
    const std::int64_t months = date.year * kMonthsPerYear + date.month - 1 + std::int64_t{Months} * call.integer(0);
    // A large argument can push the quotient beyond an int, so it is clamped before the cast.
    const auto year = static_cast<int>(std::clamp<std::int64_t>(months / kMonthsPerYear, 0, INT_MAX));
    const auto month = static_cast<int>(months % kMonthsPerYear) + 1;
    const int day = std::min(date.day, DaysInMonth(year, month));
    // TicksOfDay gives midnight of the new day; the remainder puts the old time of day back.
    return DateFromTicks(TicksOfDay(year, month, day) + Ticks(call) % kTicksPerDay);
}

template <wchar_t Letter> NetValue Formatted(const Call& call) {
    return FormatDate(Ticks(call), std::wstring(1, Letter));
}

// Constant rows run their function at each read, which is why Now, Today and UtcNow can be among
// them.
constexpr Member kDateMembers[] = {
    Property(L"Date", [](const Call& call) { return Midnight(Ticks(call)); }),
    Property(L"Day", Part<&DateParts::day>),
    Property(L"DayOfWeek",
             [](const Call& call) { return Convert(Part<&DateParts::dayOfWeek>(call), ClassOf(ClassId::DayOfWeek)); }),
    Property(L"DayOfYear", Part<&DateParts::dayOfYear>),
    Property(L"Hour", Part<&DateParts::hour>),
    Property(L"Millisecond", Part<&DateParts::millisecond>),
    Property(L"Minute", Part<&DateParts::minute>),
    Property(L"Month", Part<&DateParts::month>),
    Property(L"Second", Part<&DateParts::second>),
    Property(L"Ticks", [](const Call& call) { return Ticks(call); }),
    Property(L"TimeOfDay", [](const Call& call) { return NetValue::timeSpan(Ticks(call) % kTicksPerDay); }),
    Property(L"Year", Part<&DateParts::year>),
    Method(L"Add", 1, 1, [](const Call& call) { return ApplyDyadic(BinaryOp::Add, call.self, call[0]); }),
    Method(L"AddDays", 1, 1, AddUnits<kTicksPerDay>),
    Method(L"AddHours", 1, 1, AddUnits<kTicksPerHour>),
    Method(L"AddMilliseconds", 1, 1, AddUnits<kTicksPerMillisecond>),
    Method(L"AddMinutes", 1, 1, AddUnits<kTicksPerMinute>),
    Method(L"AddMonths", 1, 1, AddMonths<1>),
    Method(L"AddSeconds", 1, 1, AddUnits<kTicksPerSecond>),
    Method(L"AddTicks", 1, 1, [](const Call& call) { return DateFromTicks(AddTicks(Ticks(call), ToInt64(call[0]))); }),
    Method(L"AddYears", 1, 1, AddMonths<kMonthsPerYear>),
    Method(L"CompareTo", 1, 1, CompareToArgument),
    Method(L"Subtract", 1, 1, [](const Call& call) { return ApplyDyadic(BinaryOp::Sub, call.self, call[0]); }),
    Method(L"ToLongDateString", 0, 0, Formatted<L'D'>),
    Method(L"ToLongTimeString", 0, 0, Formatted<L'T'>),
    Method(L"ToOADate", 0, 0, [](const Call& call) { return call.self.data().date; }),
    Method(L"ToShortDateString", 0, 0, Formatted<L'd'>),
    Method(L"ToShortTimeString", 0, 0, Formatted<L't'>),

    Shared(kConstructor, 1, 7, Construct),
    kParse<ReadDate>,
    kTryParse<ReadDate>,
    Constant(L"MaxValue", [](const Call&) { return DateFromTicks(kLatest); }),
    Constant(L"MinValue", [](const Call&) { return DateFromTicks(0); }),
    Constant(L"Now", [](const Call&) { return DateFromTicks(TicksNow(GetLocalTime)); }),
    Constant(L"Today", [](const Call&) { return Midnight(TicksNow(GetLocalTime)); }),
    Constant(L"UtcNow", [](const Call&) { return DateFromTicks(TicksNow(GetSystemTime)); }),
    Shared(L"Compare", 2, 2, CompareArguments),
    Shared(L"DaysInMonth", 2, 2, [](const Call& call) { return DaysInMonth(call.integer(0), call.integer(1)); }),
    Shared(L"FromOADate", 1, 1,
           [](const Call& call) {
               // The number is wrapped as a VT_DATE first, because TicksOfDate works on a date
               // value. Going through ticks and back gives a result built in the same way as those
               // of the other rows.
               return DateFromTicks(TicksOfDate(NetValue::from(NumberVariant<VT_DATE>(ToDouble(call[0])))));
           }),
    Shared(L"IsLeapYear", 1, 1, [](const Call& call) { return DaysInMonth(call.integer(0), 2) == 29; }),
};

// The numbers must agree with DateParts::dayOfWeek, which the DayOfWeek property converts to this
// enumeration without any mapping.
constexpr Member kDays[] = {
    Enumerator<0>(L"Sunday"),   Enumerator<1>(L"Monday"), Enumerator<2>(L"Tuesday"),  Enumerator<3>(L"Wednesday"),
    Enumerator<4>(L"Thursday"), Enumerator<5>(L"Friday"), Enumerator<6>(L"Saturday"),
};

} // namespace

std::span<const Member> DateMembers() { return kDateMembers; }
std::span<const Member> DayOfWeekMembers() { return kDays; }
