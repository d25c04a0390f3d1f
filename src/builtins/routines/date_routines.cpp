/*
 * Connects the script's date functions to the calendar: each routine converts its arguments, lets
 * the calendar compute, and stores a result. A failed conversion is noted in the unit and does not
 * stop the routine, so code that stores after converting looks at unit.failed() first where that
 * matters. Null dates are answered with Null before any conversion in the routines that split,
 * move or compare dates.
 */
#include "builtins/routines/date_routines.h"

#include "builtins/routines/calendar.h"
#include "engine/core/errors.h"
#include "engine/exec/core/code_imp.h"
#include "engine/values/runtime/coercions.h"
#include "engine/values/stack_helpers.h"
#include "ovb/automation/language.h"

#include <cmath>

namespace {

SYSTEMTIME LocalTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return now;
}

DATE DateOf(OV_Value& value) {
    // A value that is a Date already skips the conversion.
    return value.gettypeid() == TypeId::Date ? value.getdate() : OV_VariantToDate(value.getvariant());
}

void StoreDate(OV_CodeImp& unit, double days, OV_Value& result) {
    // Asked twice: the first time for errors from converting the arguments, the second for a count
    // of days that OV_DoubleToDate refuses.
    if (unit.failed()) return;
    const DATE date = OV_DoubleToDate(days);
    if (!unit.failed()) result.setdate(date);
}

void StorePart(OV_CodeImp& unit, Interval part, OV_Value& date, OV_Value& result) {
    if (date.isnull(unit)) return result.setnull();
    const int number = DatePartOf(part, DateOf(date));
    // The width of the result depends on the unit's mode. The largest part is a year, which fits
    // 16 bits for any Date.
    unit.isnet() ? result.setint32(number) : result.setint16(static_cast<std::int16_t>(number));
}

// The first argument of DatePart, DateAdd and DateDiff; nothing after an error.
std::optional<Interval> IntervalArgument(BuiltinCall& call) {
    const std::optional<Interval> interval = ParseInterval(ValueText(call[0], StrMode::Plain).view());
    if (!interval) OV_RaiseError(Error::InvalidArgument);
    return interval;
}

// The system decides which century two digits mean.
int FullYear(int year) {
    constexpr int kLastTwoDigitYear = 99;
    if (year < 0 || year > kLastTwoDigitYear) return year;
    // Day and month are both 1, so it does not matter which of them the locale puts first. Years
    // below 0 or above 99 never get here.
    return DatePartOf(Interval::Year, OV_VariantToDate(Variant(L"1/1/" + std::to_wstring(year))));
}

// The name at `index` of a series of the locale's, abbreviated when the second argument says so.
void StoreLocalName(BuiltinCall& call, LCTYPE firstFull, LCTYPE firstAbbreviated, int index) {
    const bool abbreviated = call.given(1) && call[1].getbool();
    // Zeroed, so a failed lookup stores an empty text.
    std::array<wchar_t, 80> name{}; // the longest that the system allows
    // Adding `index` relies on the system numbering the names of a series consecutively.
    GetLocaleInfoW(OA_NlsGetThreadLocale(), (abbreviated ? firstAbbreviated : firstFull) + index, name.data(),
                   static_cast<int>(name.size()));
    OV_SetValueText(call.result(), name.data());
}

} // namespace

// The clock

void OV_BuiltinNow(OV_CodeImp&, OV_Value*, OV_Value& result) { result.setdate(OV_SystemTimeToDate(LocalTime())); }

void OV_BuiltinDate(OV_CodeImp&, OV_Value*, OV_Value& result) {
    const SYSTEMTIME now = LocalTime();
    // Built from the date fields alone, so there is no time of day in it.
    result.setdate(MakeDate(now.wYear, now.wMonth, now.wDay));
}

void OV_BuiltinTime(OV_CodeImp&, OV_Value*, OV_Value& result) {
    SYSTEMTIME now = LocalTime();
    // 30 December 1899 is day 0, which leaves just the fraction.
    now.wYear = 1899;
    now.wMonth = 12;
    now.wDay = 30;
    result.setdate(OV_SystemTimeToDate(now));
}

// A Single would round the day's last milliseconds up to midnight.
void OV_BuiltinTimer(OV_CodeImp&, OV_Value*, OV_Value& result) {
    constexpr float kMidnight = 24 * 60 * 60;
    const SYSTEMTIME now = LocalTime();
    const auto seconds = static_cast<float>((now.wHour * 60 + now.wMinute) * 60 + now.wSecond);
    // Near midnight a Single moves in steps of 1/128, so the largest answer is 86399.9921875.
    result.setsng(std::min(seconds + static_cast<float>(now.wMilliseconds) / 1000, std::nextafter(kMidnight, 0.0F)));
}

// Building dates

// DateSerial(year, month, day)
void OV_BuiltinDateSerial(BuiltinCall& call) {
    // Month and day may be out of range and carry: (2024, 14, 0) is the day before 1 February
    // 2025, 31 January.
    StoreDate(call.unit, MakeDate(FullYear(call[0].getint16()), call[1].getint16(), call[2].getint16()), call.result());
}

// TimeSerial(hour, minute, second) does not carry.
void OV_BuiltinTimeSerial(BuiltinCall& call) {
    // Unsigned, so that a negative part turns large and fails the upper bound too: -1 becomes
    // 65535.
    const auto part = [&call](int index) { return static_cast<std::uint16_t>(call[index].getint16()); };
    if (part(0) >= 24 || part(1) >= 60 || part(2) >= 60) return OV_RaiseError(Error::InvalidArgument);
    call.result().setdate(MakeTime(part(0), part(1), part(2)));
}

void OV_BuiltinDateValue(OV_CodeImp&, OV_Value* argument, OV_Value& result) {
    // Floor matches the linear scale below zero: -1.75 splits into day -2 and, in TimeValue, 0.25.
    result.setdate(std::floor(DateOf(*argument)));
}

void OV_BuiltinTimeValue(OV_CodeImp&, OV_Value* argument, OV_Value& result) {
    const DATE date = DateOf(*argument);
    result.setdate(date - std::floor(date));
}

// Taking them apart

void OV_BuiltinYear(OV_CodeImp& unit, OV_Value* date, OV_Value& result) {
    StorePart(unit, Interval::Year, *date, result);
}
void OV_BuiltinMonth(OV_CodeImp& unit, OV_Value* date, OV_Value& result) {
    StorePart(unit, Interval::Month, *date, result);
}
void OV_BuiltinDay(OV_CodeImp& unit, OV_Value* date, OV_Value& result) {
    StorePart(unit, Interval::Day, *date, result);
}
void OV_BuiltinWeekday(OV_CodeImp& unit, OV_Value* date, OV_Value& result) {
    // Counted from Sunday as 1, whatever the locale.
    StorePart(unit, Interval::Weekday, *date, result);
}
void OV_BuiltinHour(OV_CodeImp& unit, OV_Value* date, OV_Value& result) {
    StorePart(unit, Interval::Hour, *date, result);
}
void OV_BuiltinMinute(OV_CodeImp& unit, OV_Value* date, OV_Value& result) {
    StorePart(unit, Interval::Minute, *date, result);
}
void OV_BuiltinSecond(OV_CodeImp& unit, OV_Value* date, OV_Value& result) {
    StorePart(unit, Interval::Second, *date, result);
}

// DatePart(interval, date)
void OV_BuiltinDatePart(BuiltinCall& call) {
    if (const auto interval = IntervalArgument(call)) StorePart(call.unit, *interval, call[1], call.result());
}

// Intervals

// DateAdd(interval, number, date)
void OV_BuiltinDateAdd(BuiltinCall& call) {
    const auto interval = IntervalArgument(call);
    if (!interval) return;
    // The interval has been checked by now, so a bad one is an error even when the date is Null.
    if (call[2].isnull(call.unit)) return call.result().setnull();
    StoreDate(call.unit, AddInterval(*interval, call[1].getdbl(), DateOf(call[2])), call.result());
}

// DateDiff(interval, from, to)
void OV_BuiltinDateDiff(BuiltinCall& call) {
    const auto interval = IntervalArgument(call);
    if (!interval) return;
    if (call[1].isnull(call.unit) || call[2].isnull(call.unit)) return call.result().setnull();
    // Converted in a statement of its own, which fixes the order; C++ leaves the order of a call's
    // arguments open.
    const DATE from = DateOf(call[1]);
    const std::int64_t count = CountIntervals(*interval, from, DateOf(call[2]));
    if (call.unit.failed()) return;
    if (call.unit.isnet()) return call.result().setint64(count);
    // Seconds outgrow 32 bits after some 68 years. The 64-bit result above needs no such check.
    if (!std::in_range<std::int32_t>(count)) return OV_RaiseError(Error::Overflow);
    call.result().setint32(static_cast<std::int32_t>(count));
}

// Names

// MonthName(month [, abbreviated])
void OV_BuiltinMonthName(BuiltinCall& call) {
    const int month = call[0].getint16();
    if (month < 1 || month > 12) return OV_RaiseError(Error::InvalidArgument);
    // The series begins at index 0 with January.
    StoreLocalName(call, LOCALE_SMONTHNAME1, LOCALE_SABBREVMONTHNAME1, month - 1);
}

// WeekdayName(weekday [, abbreviated]). Basic begins with Sunday, the system with Monday.
void OV_BuiltinWeekdayName(BuiltinCall& call) {
    const int weekday = call[0].getint16();
    if (weekday < 1 || weekday > 7) return OV_RaiseError(Error::InvalidArgument);
    // Sunday, 1, becomes index 6 and Monday, 2, becomes index 0.
    StoreLocalName(call, LOCALE_SDAYNAME1, LOCALE_SABBREVDAYNAME1, (weekday + 5) % 7);
}
