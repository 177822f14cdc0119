/*
 * Builds the rule notes in the reader's language through Wording::format, so a translation can
 * move each sentence's placeholders. countedYearText picks one of three sentences by the
 * year-start rule and adds the computed start date except under March. kua5RuleText picks one of
 * two fixed sentences, and edgeWarningText names the neighbouring house's range and facing.
 */
#include "rule_notes.h"

#include "house.h"
#include "translate_noop.h"
#include "year_start.h"

namespace eh {

std::string countedYearText(const ReadingRequest &request, const Wording &wording)
{
    constexpr const char *kContext = "eh::Schools";
    const YearStart rule = request.rules.yearStart;
    const std::string counted = std::to_string(request.countedYear);
    const std::string born = std::to_string(request.born.year);
    // Under the March rule the start is fixed, so no date is computed or shown.
    if (rule == YearStart::March)
        return wording.format(
            kContext, EH_TRANSLATE_NOOP("eh::Schools", "Counted year %1: the year %2 starts on 1 March"),
            {counted, born});
    // Lichun and the lunar new year both need the birth year's actual start date. Any rule other
    // than March and Lichun gets the lunar new year sentence.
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

std::string edgeWarningText(const FacingMountain &facing, const Wording &wording)
{
    // An empty string comes back when the bearing is not near an edge, so the neighbour's optional
    // index is read only after nearEdge() is true.
    if (!facing.nearEdge())
        return {};
    const House &neighbour = houseFor(*facing.neighbourCompassIndex);
    return wording.format(
        "eh::Schools",
        EH_TRANSLATE_NOOP("eh::Schools",
                          "The bearing %1\u00B0 lies within 3\u00B0 of the edge of its compass range: "
                          "the house could face the neighbouring range %2 (%3)."),
        {facing.bearing.text(), std::string(neighbour.compassRange), wording.direction(neighbour.facing)});
}

}  // namespace eh
