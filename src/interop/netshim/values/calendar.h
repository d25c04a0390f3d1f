// Dates as ticks of 100 nanoseconds since the year 1. A Date value itself is the engine's, which is exact to the
// millisecond and begins with the year 100; day 0 of its count stands for the earliest date.
#pragma once

#include "interop/netshim/values/net_value.h"

inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

struct DateParts {
    explicit DateParts(std::int64_t ticks);

    int year, month, day;
    int hour, minute, second, millisecond;
    int dayOfWeek; // Sunday is 0
    int dayOfYear;
};

std::int64_t TicksOfDate(const NetValue& date);
// These throw for a date that does not exist.
NetValue DateFromTicks(std::int64_t ticks);
std::int64_t TicksOfDay(int year, int month, int day);
int DaysInMonth(int year, int month);

// Throws on overflow.
std::int64_t AddTicks(std::int64_t left, std::int64_t right);
std::int64_t NegateTicks(std::int64_t ticks);
// `count` units, rounded to the millisecond.
std::int64_t TicksOf(double count, std::int64_t unit);
