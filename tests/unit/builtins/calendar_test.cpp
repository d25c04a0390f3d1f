#include "builtins/routines/calendar.h"

#include <gtest/gtest.h>

namespace {

using enum Interval;

double At(int year, int month, int day, int hour = 0, int minute = 0, double second = 0) {
    return MakeDate(year, month, day) + MakeTime(hour, minute, second);
}

TEST(Calendar, DayNumbers) {
    const struct {
        int year, month, day;
        double number;
    } cases[] = {{1899, 12, 30, 0},    {1900, 1, 1, 2},         {1900, 3, 1, 61},     {2000, 1, 1, 36526},
                 {100, 1, 1, -657434}, {9999, 12, 31, 2958465}, {2024, 3, 1, 45352},  {2024, 2, 30, 45352},
                 {2024, 3, 0, 45351},  {2023, 15, 1, 45352},    {2025, -9, 1, 45352}, {2024, 0, 1, 45261}};
    for (const auto& c : cases)
        EXPECT_EQ(MakeDate(c.year, c.month, c.day), c.number) << c.year << '-' << c.month << '-' << c.day;
}

TEST(Calendar, EveryDayComesBackFromItsParts) {
    for (int day = -657434; day <= 2958465; day += day < -1000 || day > 60000 ? 97 : 1)
        ASSERT_EQ(MakeDate(DatePartOf(Year, day), DatePartOf(Month, day), DatePartOf(Day, day), ExtraDays::Clamp), day);
}

TEST(Calendar, Parts) {
    const double nearlyMidnight = At(2023, 12, 31, 23, 59, 59.6);
    const struct {
        Interval part;
        double date;
        int expected;
    } cases[] = {{Weekday, 0, 7},
                 {Weekday, 2, 2},
                 {Weekday, -6, 1},
                 {Weekday, -7, 7},
                 {Quarter, At(2024, 3, 31), 1},
                 {Quarter, At(2024, 4, 1), 2},
                 {DayOfYear, At(2024, 12, 31), 366},
                 {Week, At(2024, 1, 6), 1},
                 {Week, At(2024, 1, 7), 2},
                 {Week, At(2000, 12, 31), 54},
                 {Hour, At(2024, 3, 5, 15, 5, 9), 15},
                 {Minute, At(2024, 3, 5, 15, 5, 9), 5},
                 {Second, At(2024, 3, 5, 15, 5, 9), 9},
                 {Year, nearlyMidnight, 2024},
                 {Day, nearlyMidnight, 1},
                 {Hour, nearlyMidnight, 0},
                 {Second, nearlyMidnight, 0},
                 {Day, -1.75, 28},
                 {Hour, -1.75, 6}};
    for (const auto& c : cases) EXPECT_EQ(DatePartOf(c.part, c.date), c.expected) << "case " << &c - cases;
}

// Weeks that begin on another day, and a first week that needs four or seven days of the year: the days before it
// are in the last week of the year before.
TEST(Calendar, WeeksByOtherRules) {
    constexpr int kSunday = 1, kMonday = 2, kSaturday = 7;
    const struct {
        double date;
        int firstDay;
        FirstWeek firstWeek;
        int weekday, week;
    } cases[] = {{At(2024, 3, 5), kMonday, FirstWeek::FirstJanuary, 2, 10},
                 {At(2024, 1, 7), kMonday, FirstWeek::FirstJanuary, 7, 1},
                 {At(2024, 1, 6), kSaturday, FirstWeek::FirstJanuary, 1, 2},
                 {At(2000, 12, 31), kSunday, FirstWeek::FirstJanuary, 1, 54},
                 {At(2021, 1, 1), kMonday, FirstWeek::FourDays, 5, 53},
                 {At(2021, 1, 4), kMonday, FirstWeek::FourDays, 1, 1},
                 {At(2015, 1, 1), kSunday, FirstWeek::FourDays, 5, 53},
                 {At(2015, 1, 4), kSunday, FirstWeek::FourDays, 1, 1},
                 {At(2022, 1, 1), kSunday, FirstWeek::FullWeek, 7, 52},
                 {At(2022, 1, 2), kSunday, FirstWeek::FullWeek, 1, 1},
                 {At(2021, 1, 1, 23, 59, 59.6), kSunday, FirstWeek::FullWeek, 7, 52}};
    for (const auto& c : cases) {
        EXPECT_EQ(WeekdayFrom(c.date, c.firstDay), c.weekday) << "case " << &c - cases;
        EXPECT_EQ(WeekOfYear(c.date, c.firstDay, c.firstWeek), c.week) << "case " << &c - cases;
    }
}

TEST(Calendar, Adding) {
    const struct {
        Interval interval;
        double number, date, expected;
    } cases[] = {{Month, 1, At(2024, 1, 31, 10, 30), At(2024, 2, 29, 10, 30)},
                 {Month, -13.9, At(2024, 3, 31), At(2023, 2, 28)},
                 {Month, 65536, At(2000, 1, 1), At(7461, 5, 1)},
                 {Year, 1, At(2024, 2, 29), At(2025, 2, 28)},
                 {Quarter, 0.5, At(2024, 1, 1), At(2024, 2, 1)},
                 {Weekday, 1.5, At(2024, 1, 1), At(2024, 1, 2, 12)},
                 {Week, 2, At(2024, 1, 1), At(2024, 1, 15)},
                 {Minute, -90, At(2024, 1, 1), At(2023, 12, 31, 22, 30)}};
    for (const auto& c : cases)
        EXPECT_NEAR(AddInterval(c.interval, c.number, c.date), c.expected, 1e-9) << "case " << &c - cases;
    EXPECT_GT(AddInterval(Year, 1e300, 0), At(9999, 12, 31));
}

TEST(Calendar, Counting) {
    const double saturday = At(2024, 1, 6, 23, 59, 59), sunday = At(2024, 1, 7);
    const struct {
        Interval interval;
        double from, to;
        std::int64_t expected;
    } cases[] = {{Quarter, At(2024, 3, 31), At(2024, 4, 1), 0},
                 {Month, At(2024, 3, 31), At(2024, 4, 1), 1},
                 {Year, At(2023, 12, 31), At(2024, 1, 1), 1},
                 {Week, saturday, sunday, 1},
                 {Weekday, saturday, sunday, 0},
                 {Day, saturday, sunday, 1},
                 {Hour, saturday, sunday, 1},
                 {Second, saturday, sunday, 1},
                 {Second, At(1900, 1, 1), At(2000, 1, 1), 36524LL * 86400}};
    for (const auto& c : cases) {
        EXPECT_EQ(CountIntervals(c.interval, c.from, c.to), c.expected) << "case " << &c - cases;
        EXPECT_EQ(CountIntervals(c.interval, c.to, c.from), -c.expected) << "case " << &c - cases;
    }
}

} // namespace
