// The calendar's days computed at build time against the solar and lunar
// theory they come from, every year of the table, and every year whose
// Lichun or lunar new year comes within an hour of midnight against the
// published date, since there a minute's error in the theory or the wrong
// time zone moves the day.

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "calendar_days_range.h"
#include "calendar_theory.h"
#include "flying_stars.h"
#include "year_start.h"

namespace eh {
namespace {

using astronomy::CalendarInstant;
using astronomy::dateOfDay;

constexpr double kHour = 60.0;

bool nearMidnight(const CalendarInstant &instant)
{
    return instant.minutes < kHour || instant.minutes > 24 * kHour - kHour;
}

// Published days of the events within an hour of midnight. Lunar new years:
// the calendars of the time (1916: Beijing's local mean time, see
// year_start_test), as Debian's lunar-date tables and the Hong Kong
// Observatory's conversion tables give them. Lichun: the Hong Kong
// Observatory's tables of the 24 solar terms (1901 to 2100); in 1912 to 2050
// they agree with the Purple Mountain Observatory's, which Yuk Tung Liu
// found to differ from DE441 in no Lichun. 2083's comes at 23:59 and its day
// is uncertain by a minute of Earth's rotation; both name 3 February.
// Lichun before 1914 is left out: the Qing calendars reckoned it in
// Beijing's apparent solar time with their own tables.
const std::map<int, BirthDate> kNewYearsNearMidnight{
    {1903, {29, 1, 1903}}, {1906, {25, 1, 1906}}, {1916, {3, 2, 1916}},  {1935, {4, 2, 1935}},
    {1944, {25, 1, 1944}}, {1954, {3, 2, 1954}},  {1958, {18, 2, 1958}}, {1965, {2, 2, 1965}},
    {1966, {21, 1, 1966}}, {1968, {30, 1, 1968}}, {1969, {17, 2, 1969}}, {1988, {17, 2, 1988}},
    {1997, {7, 2, 1997}},  {2007, {18, 2, 2007}}, {2027, {6, 2, 2027}},  {2028, {26, 1, 2028}},
    {2030, {3, 2, 2030}},
};
const std::map<int, BirthDate> kLichunNearMidnight{
    {1914, {4, 2, 1914}}, {1943, {5, 2, 1943}}, {1947, {4, 2, 1947}}, {1951, {4, 2, 1951}},
    {1976, {5, 2, 1976}}, {1980, {5, 2, 1980}}, {1984, {4, 2, 1984}}, {2009, {4, 2, 2009}},
    {2013, {4, 2, 2013}}, {2017, {3, 2, 2017}}, {2046, {4, 2, 2046}}, {2050, {3, 2, 2050}},
    {2054, {3, 2, 2054}}, {2079, {4, 2, 2079}}, {2083, {3, 2, 2083}}, {2087, {3, 2, 2087}},
};
constexpr int kFirstMeanTimeYear = 1914;

TEST(CalendarDays, LunarNewYearsAreTheTheorysAndThoseNearMidnightArePublished)
{
    std::map<int, BirthDate> nearMidnightFound;
    for (int year = kFirstLunarTableYear; year <= kLastLunarTableYear; ++year) {
        const CalendarInstant newMoon = astronomy::newMoonInstant(astronomy::lunarNewYearLunation(year));
        const BirthDate theory = dateOfDay(newMoon.day);
        EXPECT_EQ(yearStartDate(year, YearStart::LunarNewYear), theory) << year;
        if (year >= kFirstListedYear && year <= kLastListedYear && nearMidnight(newMoon))
            nearMidnightFound.emplace(year, theory);
    }
    // Every such year is in the published list, with its published day, and
    // no listed year has drifted away from midnight.
    EXPECT_EQ(nearMidnightFound, kNewYearsNearMidnight);
}

TEST(CalendarDays, SolarMonthsAreTheTheorysAndLichunNearMidnightIsPublished)
{
    std::map<int, BirthDate> nearMidnightFound;
    for (int year = kFirstSolarTableYear; year <= kLastSolarTableYear; ++year) {
        for (int month = 0; month < 12; ++month) {
            const CalendarInstant term = astronomy::jieInstant(year, month);
            EXPECT_EQ(solarMonthStart(year, month), dateOfDay(term.day)) << year << " month " << month;
            if (month == 0 && year >= kFirstMeanTimeYear && year <= kLastStarsDateYear && nearMidnight(term))
                nearMidnightFound.emplace(year, dateOfDay(term.day));
        }
        EXPECT_EQ(yearStartDate(year, YearStart::Lichun), solarMonthStart(year, 0)) << year;
        if (year < kLastSolarTableYear) {
            EXPECT_EQ(solarMonthStart(year, 12), solarMonthStart(year + 1, 0)) << year;
        }
    }
    EXPECT_EQ(nearMidnightFound, kLichunNearMidnight);
}

// Years outside the table fall back on the theory.
TEST(CalendarDays, YearsOutsideTheTableComeFromTheTheory)
{
    for (const int year : {kFirstSolarTableYear - 1, kLastSolarTableYear + 1})
        EXPECT_EQ(solarMonthStart(year, 3), dateOfDay(astronomy::jieInstant(year, 3).day)) << year;
    const int year = kLastLunarTableYear + 1;
    EXPECT_EQ(yearStartDate(year, YearStart::LunarNewYear),
              dateOfDay(astronomy::newMoonDay(astronomy::lunarNewYearLunation(year))));
}

}  // namespace
}  // namespace eh
