// When the counted year starts: 1 March, or Lichun and the lunar new year
// from the calendar's days computed at build time (calendar_days.inc), the
// solar and lunar theory itself only for years outside them.
#include "year_start.h"

#include "calendar_days_range.h"
#include "kua.h"
#include "translate_noop.h"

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

std::string countedYearText(const ReadingRequest &request, const Wording &wording)
{
    constexpr const char *kContext = "eh::Schools";
    const YearStart rule = request.rules.yearStart;
    const std::string counted = std::to_string(request.countedYear);
    const std::string born = std::to_string(request.born.year);
    if (rule == YearStart::March)
        return wording.format(
            kContext, EH_TRANSLATE_NOOP("eh::Schools", "Counted year %1: the year %2 starts on 1 March"),
            {counted, born});
    const BirthDate start = yearStartDate(request.born.year, rule);
    // Day, month's name, year and month's number: a language writes the date its own way.
    const std::string date = wording.format(kContext, EH_TRANSLATE_NOOP("eh::Schools", "%1 %2 %3"),
                                            {std::to_string(start.day), wording.month(start.month),
                                             std::to_string(start.year), std::to_string(start.month)});
    if (rule == YearStart::Lichun)
        return wording.format(
            kContext, EH_TRANSLATE_NOOP("eh::Schools", "Counted year %1: the year %2 starts at Lichun, %3"),
            {counted, born, date});
    return wording.format(
        kContext,
        EH_TRANSLATE_NOOP("eh::Schools", "Counted year %1: the year %2 starts at the lunar new year, %3"),
        {counted, born, date});
}

std::string kua5RuleText(Kua5Rule rule, const Wording &wording)
{
    return rule == Kua5Rule::BySex
        ? wording.text("eh::Schools",
                       EH_TRANSLATE_NOOP("eh::Schools",
                                         "Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)"))
        : wording.text("eh::Schools",
                       EH_TRANSLATE_NOOP("eh::Schools", "Kua 5: both sexes take the Kun row (Kua 2's)"));
}

}  // namespace eh
