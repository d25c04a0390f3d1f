// The proleptic Gregorian calendar over Date values, which count days from 30 December 1899 and have the time of day as
// their fraction. The scale is linear also below zero: -1.75 is six in the morning of day -2. A date is taken apart
// after rounding it to the second. Results may lie outside the range of the Date type; the caller checks them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class Interval { Year, Quarter, Month, DayOfYear, Day, Weekday, Week, Hour, Minute, Second };

// "yyyy", "q", "m", "y", "d", "w", "ww", "h", "n" or "s", in any case.
std::optional<Interval> ParseInterval(std::wstring_view text);

// Weekday 1 is Sunday. Weeks begin on it, and week 1 is that of 1 January.
int DatePartOf(Interval part, double date);

// Which week of a year is the first: the one that holds 1 January, the first with four days of the year, or the first
// with all seven. The numbers are those of vbFirstJan1, vbFirstFourDays and vbFirstFullWeek.
enum class FirstWeek { FirstJanuary = 1, FourDays = 2, FullWeek = 3 };

// Where weeks begin on `firstDay`, 1 (Sunday) to 7 (Saturday): the weekday counted from it, and the week of the year.
// A day before week 1 is in the last week of the year before.
int WeekdayFrom(double date, int firstDay);
int WeekOfYear(double date, int firstDay, FirstWeek firstWeek);

// What becomes of a day that its month does not have.
enum class ExtraDays { Carry, Clamp };

// Months beyond 1 to 12 carry into the year.
double MakeDate(std::int64_t year, std::int64_t month, int day, ExtraDays extraDays = ExtraDays::Carry);
double MakeTime(double hours, double minutes, double seconds);

// Years, quarters and months are added whole, and keep the time of day.
double AddInterval(Interval interval, double number, double date);
// Negative when `to` is the earlier date.
std::int64_t CountIntervals(Interval interval, double from, double to);
