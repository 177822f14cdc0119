#pragma once

#include <string>

#include "reading.h"
#include "school_rules.h"
#include "wording.h"

namespace eh {

// The first day of the counted year `year` under `rule`: 1 March of `year`,
// the date of Lichun in `year`, or the lunar new year's day in `year`, as
// civil dates in China Standard Time (UTC+8) for the last two. Computed from
// the sun's apparent longitude and the new moons; right for 1900 to 2050 and
// usable some decades either side.
BirthDate yearStartDate(int year, YearStart rule);

// The year the Kua rule counts for a birth on `born`: its calendar year, or
// the year before when it comes before that year's start. A birth on the
// start date itself counts for the new year.
int countedYear(const BirthDate &born, YearStart rule);

// "Counted year 2023: the year 2024 starts at Lichun, 4 February 2024": the
// counted year and the start of the birth's calendar year under the
// request's rule.
std::string countedYearText(const ReadingRequest &request, const Wording &wording = kEnglish);
// One sentence on the Kua 5 rule.
std::string kua5RuleText(Kua5Rule rule, const Wording &wording = kEnglish);

namespace astronomy {

// Day numbers: the Julian day number of a Gregorian date (noon-based, so a
// whole number names one civil day).
int dayNumber(const BirthDate &date);
BirthDate dateOfDay(int dayNumber);

// The China Standard Time civil day on which the sun's apparent ecliptic
// longitude reaches `degrees` (a multiple of 15 for the solar terms), for
// the crossing nearest to the day `nearDay`.
int solarTermDay(double degrees, int nearDay);

// The China Standard Time civil day of the new moon of lunation `k`, counted
// from the new moon of 6 January 2000.
int newMoonDay(int lunation);

}  // namespace astronomy

}  // namespace eh
