#pragma once

#include "birth_date.h"

namespace eh::astronomy {

// Day numbers: the Julian day number of a Gregorian date (noon-based, so a
// whole number names one civil day).
int dayNumber(const BirthDate &date);
BirthDate dateOfDay(int dayNumber);

// The last year the Chinese calendar was reckoned for the Beijing meridian
// (local mean time, UTC+7:45:40); from 1929 on it is reckoned for 120
// degrees east, China Standard Time (UTC+8).
inline constexpr int kLastBeijingMeridianYear = 1928;

// An instant as the calendar of its time reckoned it: the civil day and the
// minutes after that day's midnight.
struct CalendarInstant {
    int day = 0;
    double minutes = 0.0;
};

// The instant the sun's apparent ecliptic longitude reaches `degrees` (a
// multiple of 15 for the solar terms), for the crossing nearest to the day
// `nearDay`.
CalendarInstant solarTermInstant(double degrees, int nearDay);
int solarTermDay(double degrees, int nearDay);

// The instant of the new moon of lunation `k`, counted from the new moon
// of 6 January 2000.
CalendarInstant newMoonInstant(int lunation);
int newMoonDay(int lunation);

// From the lunar theory, slowly (tens of milliseconds for a lunar year):
// the day of Lichun in `year`, the lunation that begins the lunar year
// starting in `year`, and the day on which solar month `month` (0 from
// Lichun to 11 from Xiaohan) of the year that began at Lichun in `year`
// starts.
CalendarInstant lichunInstant(int year);
int lunarNewYearLunation(int year);
CalendarInstant jieInstant(int year, int month);

}  // namespace eh::astronomy
