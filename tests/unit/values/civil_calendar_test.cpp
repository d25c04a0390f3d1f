#include "engine/values/pure/civil_calendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono;

constexpr sys_days kDayZero = year(1899) / December / 30;

// The standard library's calendar is the independent witness. The calendar repeats every 400 years, so a little more
// than that around day 0, around the year 0 and around the year 9999 covers every rule with both signs.
TEST(CivilCalendar, AgreesWithTheStandardCalendarEveryDay) {
    constexpr std::int64_t kEra = 146'097, kYearZero = -693'959, kYear9999 = 2'958'465;
    for (const std::int64_t middle : {kYearZero, std::int64_t{0}, kYear9999}) {
        for (std::int64_t day = middle - kEra / 2 - 400; day <= middle + kEra / 2 + 400; ++day) {
            const year_month_day expected(kDayZero + days(day));
            const CivilDate date = CivilFromDays(day);
            ASSERT_EQ(date.year, static_cast<int>(expected.year())) << day;
            ASSERT_EQ(date.month, static_cast<int>(static_cast<unsigned>(expected.month()))) << day;
            ASSERT_EQ(date.day, static_cast<int>(static_cast<unsigned>(expected.day()))) << day;
            ASSERT_EQ(DaysFromCivil(date.year, date.month, date.day), day);
            ASSERT_EQ(WeekdayOfDay(day), static_cast<int>(weekday(kDayZero + days(day)).c_encoding()) + 1) << day;
        }
    }
}

TEST(CivilCalendar, KnowsTheLengthOfEveryMonth) {
    const struct {
        std::int64_t year;
        int month, length;
    } cases[] = {{1900, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2023, 2, 28},  {0, 2, 29},
                 {-100, 2, 28}, {2023, 1, 31}, {2023, 4, 30}, {2023, 12, 31}, {9999, 11, 30}};
    for (const auto& c : cases) EXPECT_EQ(MonthLength(c.year, c.month), c.length) << c.year << "-" << c.month;
}

} // namespace
