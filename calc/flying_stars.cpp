// The Flying Stars chart: the period chart flown along the Lo Shu path, the
// facing and sitting stars flown from it, and the year's and the month's
// stars from the solar calendar.
#include "flying_stars.h"

#include <algorithm>

#include "name_text.h"
#include "translate_noop.h"
#include "year_start.h"

namespace eh {

namespace {

constexpr int kStars = 9;

// The Lo Shu path: the palace of each step from the centre.
constexpr std::array<Palace, kPalaceCount> kPath{Palace::Centre,    Palace::NorthWest, Palace::West,
                                                 Palace::NorthEast, Palace::South,     Palace::North,
                                                 Palace::SouthWest, Palace::East,      Palace::SouthEast};

// The eight outer palaces clockwise from North, each holding three
// mountains: North holds Ren, Zi and Gui, in that order.
constexpr std::array<Direction, 8> kCompassPalaces{
    Direction::North, Direction::NorthEast, Direction::East, Direction::SouthEast,
    Direction::South, Direction::SouthWest, Direction::West, Direction::NorthWest};

// 1 to 9, counting on from 9 to 1.
constexpr int wrapStar(int value)
{
    return ((value - 1) % kStars + kStars) % kStars + 1;
}

int compassPalaceOfMountain(int mountain)
{
    return (mountain + 1) / 3 % 8;
}

// 0 for the first mountain of its palace, 1 and 2 for the others.
int positionInPalace(int mountain)
{
    return (mountain + 1) % 3;
}

// The palace a star lives in when 5 is at the centre: 1 North, 2 South-West...
Palace homePalace(int star)
{
    return kPath[static_cast<std::size_t>(wrapStar(star - 5))];
}

bool isCardinal(Palace palace)
{
    return palace == Palace::North || palace == Palace::East || palace == Palace::South
        || palace == Palace::West;
}

// Whether a star flies forward: the mountain at the same position in the
// star's home palace is yang. In the cardinal palaces the first mountain is
// yang, in the corner palaces the second and third.
bool fliesForward(int star, int period, int position)
{
    const Palace home = homePalace(star == 5 ? period : star);
    return isCardinal(home) == (position == 0);
}

constexpr double kDaysPerSolarMonth = 30.44;

struct StarNames {
    std::string_view colour;
    std::string_view name;
    std::string_view swatch;
};

// The customary colours and names of the nine stars.
constexpr std::array<StarNames, kStars> kStarNames{{
    {EH_TRANSLATE_NOOP("eh::StarColour", "White"), EH_TRANSLATE_NOOP("eh::Star", "Tan Lang"), "#F4F4F4"},
    {EH_TRANSLATE_NOOP("eh::StarColour", "Black"), EH_TRANSLATE_NOOP("eh::Star", "Ju Men"), "#202020"},
    {EH_TRANSLATE_NOOP("eh::StarColour", "Jade"), EH_TRANSLATE_NOOP("eh::Star", "Lu Cun"), "#2E9E6B"},
    {EH_TRANSLATE_NOOP("eh::StarColour", "Green"), EH_TRANSLATE_NOOP("eh::Star", "Wen Qu"), "#7CC242"},
    {EH_TRANSLATE_NOOP("eh::StarColour", "Yellow"), EH_TRANSLATE_NOOP("eh::Star", "Lian Zhen"), "#F2C811"},
    {EH_TRANSLATE_NOOP("eh::StarColour", "White"), EH_TRANSLATE_NOOP("eh::Star", "Wu Qu"), "#F4F4F4"},
    {EH_TRANSLATE_NOOP("eh::StarColour", "Red"), EH_TRANSLATE_NOOP("eh::Star", "Po Jun"), "#D7263D"},
    {EH_TRANSLATE_NOOP("eh::StarColour", "White"), EH_TRANSLATE_NOOP("eh::Star", "Zuo Fu"), "#F4F4F4"},
    {EH_TRANSLATE_NOOP("eh::StarColour", "Purple"), EH_TRANSLATE_NOOP("eh::Star", "You Bi"), "#7B3FA0"},
}};

struct ChartTypeNames {
    std::string_view name;
    std::string_view key;
    std::string_view meaning;
};

constexpr std::array<ChartTypeNames, kChartTypeCount> kChartTypeNames{{
    {EH_TRANSLATE_NOOP("eh::ChartType", "Prosperous sitting and facing"), "prosperous-sitting-facing",
     EH_TRANSLATE_NOOP("eh::ChartType",
                       "The period's mountain star sits at the back and its water star at the front, each "
                       "where it belongs: "
                       "the house favours health and relationships as well as wealth.")},
    {EH_TRANSLATE_NOOP("eh::ChartType", "Reversed"), "reversed",
     EH_TRANSLATE_NOOP(
         "eh::ChartType",
         "The period's mountain star has gone to the front and its water star to the back: the house is said "
         "to "
         "harm health and wealth unless the front has high ground and the back has water or open space.")},
    {EH_TRANSLATE_NOOP("eh::ChartType", "Double facing"), "double-facing",
     EH_TRANSLATE_NOOP(
         "eh::ChartType",
         "Both of the period's stars meet at the front: good for wealth when the front is open or has water; "
         "health and relationships need a raised feature there as well.")},
    {EH_TRANSLATE_NOOP("eh::ChartType", "Double sitting"), "double-sitting",
     EH_TRANSLATE_NOOP("eh::ChartType",
                       "Both of the period's stars meet at the back: good for health and relationships when "
                       "the back is high "
                       "and solid; wealth needs water or open space behind the house.")},
}};

constexpr std::array<std::string_view, kPalaceCount> kPalaceShortNames{
    EH_TRANSLATE_NOOP("eh::Direction", "NW"), EH_TRANSLATE_NOOP("eh::Direction", "N"),
    EH_TRANSLATE_NOOP("eh::Direction", "NE"), EH_TRANSLATE_NOOP("eh::Direction", "W"),
    EH_TRANSLATE_NOOP("eh::Direction", "C"),  EH_TRANSLATE_NOOP("eh::Direction", "E"),
    EH_TRANSLATE_NOOP("eh::Direction", "SW"), EH_TRANSLATE_NOOP("eh::Direction", "S"),
    EH_TRANSLATE_NOOP("eh::Direction", "SE")};

}  // namespace

Palace palaceOf(Direction direction)
{
    const std::size_t cell = indexOf(direction);
    return static_cast<Palace>(cell < 4 ? cell : cell + 1);
}

std::optional<Direction> directionOf(Palace palace)
{
    const std::size_t cell = indexOf(palace);
    if (palace == Palace::Centre)
        return std::nullopt;
    return static_cast<Direction>(cell < 4 ? cell : cell - 1);
}

Result<int> periodOfYear(int year)
{
    if (year < kFirstPeriodYear || year > kLastPeriodYear)
        return failure(Phrase{EH_TRANSLATE_NOOP("eh::Request",
                                                "The year the house was completed must lie "
                                                "between %1 and %2 (periods 1 to 9)."),
                              {std::to_string(kFirstPeriodYear), std::to_string(kLastPeriodYear)}});
    return (year - kFirstPeriodYear) / kPeriodYears + 1;
}

std::array<int, kPalaceCount> flyStars(int centre, bool forward)
{
    std::array<int, kPalaceCount> stars{};
    for (std::size_t step = 0; step < kPath.size(); ++step) {
        const int offset = static_cast<int>(step);
        stars[indexOf(kPath[step])] = wrapStar(forward ? centre + offset : centre - offset);
    }
    return stars;
}

FlyingStarsChart natalChart(int period, int facingMountain)
{
    FlyingStarsChart chart;
    chart.period = period;
    chart.facingMountain = facingMountain;
    chart.sittingMountain = (facingMountain + kMountainCount / 2) % kMountainCount;
    chart.facing = kCompassPalaces[static_cast<std::size_t>(compassPalaceOfMountain(facingMountain))];
    chart.sitting = kCompassPalaces[static_cast<std::size_t>(compassPalaceOfMountain(chart.sittingMountain))];
    const int position = positionInPalace(facingMountain);

    const std::array<int, kPalaceCount> base = flyStars(period, true);
    const int waterCentre = base[indexOf(palaceOf(chart.facing))];
    const int mountainCentre = base[indexOf(palaceOf(chart.sitting))];
    chart.waterForward = fliesForward(waterCentre, period, position);
    chart.mountainForward = fliesForward(mountainCentre, period, position);
    const std::array<int, kPalaceCount> water = flyStars(waterCentre, chart.waterForward);
    const std::array<int, kPalaceCount> mountain = flyStars(mountainCentre, chart.mountainForward);
    for (std::size_t i = 0; i < kPalaceCount; ++i) {
        chart.palaces[i].base = base[i];
        chart.palaces[i].water = water[i];
        chart.palaces[i].mountain = mountain[i];
    }

    // Where the period's own star stands in each layer decides the type.
    const bool mountainAtFacing = chart.at(palaceOf(chart.facing)).mountain == period;
    const bool waterAtFacing = chart.at(palaceOf(chart.facing)).water == period;
    if (waterAtFacing)
        chart.type = mountainAtFacing ? ChartType::DoubleFacing : ChartType::ProsperousSittingFacing;
    else
        chart.type = mountainAtFacing ? ChartType::Reversed : ChartType::DoubleSitting;
    return chart;
}

int annualCentreStar(int year)
{
    // 1864 was a 1 year (as were 1900 and 2026); each year one less.
    return wrapStar(1 - (year - 1864));
}

int monthlyCentreStar(int year, int month)
{
    // Rat, Horse, Rabbit and Rooster years start at 8, Ox, Dragon, Goat and
    // Dog years at 5, Tiger, Monkey, Snake and Pig years at 2.
    constexpr std::array<int, 3> kFirstMonthStar{8, 5, 2};
    const int branch = ((year - 4) % 12 + 12) % 12;  // 0 for a Rat year
    return wrapStar(kFirstMonthStar[static_cast<std::size_t>(branch % 3)] - month);
}

BirthDate solarMonthStart(int year, int month)
{
    return astronomy::dateOfDay(solarMonthStartDay(year, month));
}

StarTime starTime(const BirthDate &on)
{
    StarTime time;
    time.on = on;
    time.year = countedYear(on, YearStart::Lichun);
    const int day = astronomy::dayNumber(on);
    const int lichun = solarMonthStartDay(time.year, 0);
    int month = std::min(11, std::max(0, static_cast<int>((day - lichun) / kDaysPerSolarMonth)));
    while (month > 0 && solarMonthStartDay(time.year, month) > day)
        --month;
    while (month < 11 && solarMonthStartDay(time.year, month + 1) <= day)
        ++month;
    time.month = month;
    time.monthStart = solarMonthStart(time.year, month);
    time.nextMonthStart = solarMonthStart(time.year, month + 1);
    time.annualCentre = annualCentreStar(time.year);
    time.monthlyCentre = monthlyCentreStar(time.year, month);
    return time;
}

FlyingStarsChart flyingStarsChart(int period, int facingMountain, const BirthDate &on)
{
    return chartOn(natalChart(period, facingMountain), on);
}

FlyingStarsChart houseChart(int completed, int facingMountain)
{
    const Result<int> period = periodOfYear(completed);
    FlyingStarsChart chart = natalChart(period ? *period : 1, facingMountain);
    chart.completed = completed;
    return chart;
}

FlyingStarsChart chartOn(FlyingStarsChart chart, const BirthDate &on)
{
    chart.time = starTime(on);
    const std::array<int, kPalaceCount> annual = flyStars(chart.time.annualCentre, true);
    const std::array<int, kPalaceCount> monthly = flyStars(chart.time.monthlyCentre, true);
    for (std::size_t i = 0; i < kPalaceCount; ++i) {
        chart.palaces[i].annual = annual[i];
        chart.palaces[i].monthly = monthly[i];
    }
    return chart;
}

std::string_view starColourName(int star)
{
    return kStarNames.at(static_cast<std::size_t>(star - 1)).colour;
}

std::string_view starName(int star)
{
    return kStarNames.at(static_cast<std::size_t>(star - 1)).name;
}

std::string starLabel(int star)
{
    return std::to_string(star) + " " + std::string(starColourName(star));
}

std::string_view starSwatch(int star)
{
    return kStarNames.at(static_cast<std::size_t>(star - 1)).swatch;
}

std::string_view palaceShortName(Palace palace)
{
    return kPalaceShortNames[indexOf(palace)];
}

std::string_view chartTypeName(ChartType type)
{
    return kChartTypeNames[indexOf(type)].name;
}

std::string_view chartTypeMeaning(ChartType type)
{
    return kChartTypeNames[indexOf(type)].meaning;
}

std::string_view chartTypeKey(ChartType type)
{
    return kChartTypeNames[indexOf(type)].key;
}

std::optional<int> mountainNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kMountains.size(); ++i) {
        if (equalsIgnoringAsciiCase(kMountains[i].name, name))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace eh
