// When the counted year starts: 1 March, or Lichun and the lunar new year
// from the calendar's days computed at build time (calendar_days.inc), the
// solar and lunar theory itself only for years outside them.
#include "year_start.h"

#include "calendar_days_range.h"
#include "kua.h"

#include <iterator>

namespace eh {

namespace {

#include "calendar_days.inc"

static_assert(std::size(kSolarMonthDays) == kLastSolarTableYear - kFirstSolarTableYear + 1);
static_assert(std::size(kLunarNewYearDays) == kLastLunarTableYear - kFirstLunarTableYear + 1);

using astronomy::dayNumber;

int startDay(int year, YearStart rule)
{
    switch (rule) {
    case YearStart::Lichun:
        return solarMonthStartDay(year, 0);
    case YearStart::LunarNewYear:
        if (year >= kFirstLunarTableYear && year <= kLastLunarTableYear)
            return kLunarNewYearDays[year - kFirstLunarTableYear];
        return astronomy::newMoonDay(astronomy::lunarNewYearLunation(year));
    case YearStart::March:
        break;
    }
    return dayNumber({1, 3, year});
}

}  // namespace

int solarMonthStartDay(int year, int month)
{
    if (month == 12)
        return solarMonthStartDay(year + 1, 0);
    if (year >= kFirstSolarTableYear && year <= kLastSolarTableYear)
        return kSolarMonthDays[year - kFirstSolarTableYear][month];
    return astronomy::jieInstant(year, month).day;
}

BirthDate yearStartDate(int year, YearStart rule)
{
    return astronomy::dateOfDay(startDay(year, rule));
}

int countedYear(const BirthDate &born, YearStart rule)
{
    if (rule == YearStart::March)
        return kuaYear(born.year, born.month);
    return dayNumber(born) < startDay(born.year, rule) ? born.year - 1 : born.year;
}

}  // namespace eh
