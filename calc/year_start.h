#pragma once

#include "calendar_theory.h"
#include "school_rules.h"

namespace eh {

// The first day of the counted year `year` under `rule`: 1 March of `year`,
// the date of Lichun in `year`, or the lunar new year's day in `year`, as
// civil dates in the time the Chinese calendar was reckoned in for the last
// two: Beijing's local mean time up to 1928, China Standard Time (UTC+8)
// from 1929. Computed from the sun's apparent longitude and the new moons;
// right for 1900 to 2050 and usable some decades either side.
BirthDate yearStartDate(int year, YearStart rule);

// The year the Kua rule counts for a birth on `born`: its calendar year, or
// the year before when it comes before that year's start. A birth on the
// start date itself counts for the new year.
int countedYear(const BirthDate &born, YearStart rule);

// The first day of solar month `month` (0 from Lichun to 11 from Xiaohan,
// 12 for the next year's Lichun) of the year that began at Lichun in
// `year`, as a day number.
int solarMonthStartDay(int year, int month);

}  // namespace eh
