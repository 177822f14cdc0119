#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "birth_date.h"
#include "calendar_days_range.h"
#include "mountains.h"
#include "names.h"
#include "result.h"

namespace eh {

// Flying Stars (Xuan Kong Fei Xing): the house's natal chart from its
// period and facing mountain, and the year's and the month's stars on top.

// Periods of twenty years, the first from 1864; a house belongs to the
// period in which it was completed.
inline constexpr int kFirstPeriodYear = 1864;
inline constexpr int kPeriodYears = 20;
inline constexpr int kPeriodCount = 9;
inline constexpr int kLastPeriodYear = kFirstPeriodYear + kPeriodCount * kPeriodYears - 1;  // 2043
static_assert(kLastPeriodYear == 2043);

// The nine palaces of a chart in grid order, north at the top: the eight
// outer cells in the order of Direction, with the centre between West and
// East.
enum class Palace { NorthWest, North, NorthEast, West, Centre, East, SouthWest, South, SouthEast };
inline constexpr std::size_t kPalaceCount = 9;
inline constexpr std::array<Palace, kPalaceCount> kPalaces{
    Palace::NorthWest, Palace::North,     Palace::NorthEast, Palace::West,     Palace::Centre,
    Palace::East,      Palace::SouthWest, Palace::South,     Palace::SouthEast};

Palace palaceOf(Direction direction);
// Nothing for the centre.
std::optional<Direction> directionOf(Palace palace);

enum class ChartType { ProsperousSittingFacing, Reversed, DoubleFacing, DoubleSitting };
inline constexpr std::size_t kChartTypeCount = 4;

// The stars of one palace, each 1 to 9.
struct PalaceStars {
    int base = 0;  // the period chart
    int mountain = 0;  // the sitting star
    int water = 0;  // the facing star
    int annual = 0;
    int monthly = 0;

    friend bool operator==(const PalaceStars &, const PalaceStars &) = default;
};

// When the year's and the month's stars are for: the year from Lichun and
// the solar month from its "jie" term.
struct StarTime {
    BirthDate on;
    int year = 0;  // the year that began at the Lichun on or before `on`
    int month = 0;  // 0 from Lichun (the tiger month) to 11 (from Xiaohan)
    BirthDate monthStart;
    BirthDate nextMonthStart;
    int annualCentre = 0;
    int monthlyCentre = 0;

    friend bool operator==(const StarTime &, const StarTime &) = default;
};

struct FlyingStarsChart {
    int completed = 0;  // the year the house was completed, when known
    int period = 0;
    int facingMountain = 0;  // index into kMountains
    int sittingMountain = 0;
    Direction facing = Direction::South;
    Direction sitting = Direction::North;
    ChartType type = ChartType::ProsperousSittingFacing;
    bool mountainForward = false;  // how the sitting star flies
    bool waterForward = false;  // how the facing star flies
    StarTime time;
    std::array<PalaceStars, kPalaceCount> palaces{};  // by Palace

    const PalaceStars &at(Palace palace) const { return palaces[indexOf(palace)]; }
    friend bool operator==(const FlyingStarsChart &, const FlyingStarsChart &) = default;
};

// The period of a year from 1864 to 2043, or why not.
Result<int> periodOfYear(int year);
// The natal chart of a house facing `facingMountain` completed in `period`
// (1 to 9); the year's and month's stars left at zero.
FlyingStarsChart natalChart(int period, int facingMountain);
// Whether the year's and the month's stars are computed for `on`: a date
// from 1864 to 2100.
constexpr bool isStarsDate(const BirthDate &on)
{
    return on.year >= kFirstStarsDateYear && on.year <= kLastStarsDateYear;
}
// The year's and the month's centre stars and the month's bounds for a date.
StarTime starTime(const BirthDate &on);
// The natal chart with the stars of the date `on` flown over it.
FlyingStarsChart flyingStarsChart(int period, int facingMountain, const BirthDate &on);
// A chart with the year's and the month's stars of `on` in place of its own.
FlyingStarsChart chartOn(FlyingStarsChart chart, const BirthDate &on);
// The natal chart of a house completed in `completed` (1864 to 2043) facing
// `facingMountain`, with the year noted.
FlyingStarsChart houseChart(int completed, int facingMountain);

// The centre star of the year that began at Lichun in `year`.
int annualCentreStar(int year);
// The centre star of solar month `month` (0 to 11, 0 from Lichun) of that year.
int monthlyCentreStar(int year, int month);
// The first day (China Standard Time) of solar month `month` (0 to 12; 12
// is the next year's Lichun) of the year that began at Lichun in `year`.
BirthDate solarMonthStart(int year, int month);

// The nine numbers of a chart flown from `centre` along the Lo Shu path,
// forward (one more each step) or backward, by Palace.
std::array<int, kPalaceCount> flyStars(int centre, bool forward);

// Display names, one table: "White" for 1, and the star's own name,
// "Tan Lang" for 1.
std::string_view starColourName(int star);
std::string_view starName(int star);
// "1 White"
std::string starLabel(int star);
// The colour a star is drawn in, as "#RRGGBB".
std::string_view starSwatch(int star);
// The name of a palace in a chart: "N", ..., "C" for the centre.
std::string_view palaceShortName(Palace palace);
// "Double facing"
std::string_view chartTypeName(ChartType type);
// What the type means for the house, one sentence.
std::string_view chartTypeMeaning(ChartType type);
// The type as JSON writes it: "double-facing"; not translated.
std::string_view chartTypeKey(ChartType type);

// The mountain with this Pinyin name, in any letter case.
std::optional<int> mountainNamed(std::string_view name);

}  // namespace eh
