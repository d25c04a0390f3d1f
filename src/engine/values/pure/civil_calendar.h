// The proleptic Gregorian calendar over a count of days, on which the Date routines and the .NET stand-in's dates are
// both built. Day 0 is 30 December 1899, the day that the Date value 0 stands for; days before it count backwards. Any
// year is allowed, also those before year 1 and after 9999, so that a caller can check a result's range itself.
#pragma once

#include <cstdint>

struct CivilDate {
    std::int64_t year;
    int month; // 1 to 12
    int day;   // 1 to 31
};

constexpr bool IsLeapYear(std::int64_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

constexpr int MonthLength(std::int64_t year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

namespace civil {

constexpr std::int64_t kDaysPerEra = 146'097; // 400 years
// Day 0 counted from 1 March of the year 0, where the eras below begin.
constexpr std::int64_t kDayZero = 693'899;

constexpr std::int64_t FloorDiv(std::int64_t number, std::int64_t divisor) {
    return (number >= 0 ? number : number - divisor + 1) / divisor;
}

} // namespace civil

// The day of a date; the month and the day must be within range.
constexpr std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Years begin on 1 March, so that the leap day is the last of its year.
    const std::int64_t marchYear = month <= 2 ? year - 1 : year;
    const std::int64_t era = civil::FloorDiv(marchYear, 400);
    const std::int64_t yearOfEra = marchYear - era * 400;
    const int monthFromMarch = month > 2 ? month - 3 : month + 9;
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * civil::kDaysPerEra + dayOfEra - civil::kDayZero;
}

constexpr CivilDate CivilFromDays(std::int64_t days) {
    const std::int64_t count = days + civil::kDayZero;
    const std::int64_t era = civil::FloorDiv(count, civil::kDaysPerEra);
    const std::int64_t dayOfEra = count - era * civil::kDaysPerEra;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// 1 is Sunday. Day 0 was a Saturday.
constexpr int WeekdayOfDay(std::int64_t days) {
    constexpr int kDaysPerWeek = 7;
    return static_cast<int>((days - 1) % kDaysPerWeek + kDaysPerWeek) % kDaysPerWeek + 1;
}

static_assert(DaysFromCivil(1899, 12, 30) == 0);
static_assert(DaysFromCivil(1900, 3, 1) == 61);
static_assert(CivilFromDays(-1).day == 29 && CivilFromDays(61).month == 3);
