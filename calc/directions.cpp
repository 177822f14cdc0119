// Personal directions: the direction table and the coloured grid.
#include "directions.h"

#include <stdexcept>

#include "direction_table.h"

namespace eh {

namespace {

// Every row names each of the eight directions exactly once.
constexpr bool everyRowIsAPermutation()
{
    for (const DirectionSet &row : detail::kKuaDirectionTable) {
        std::array<int, kDirectionCount> seen{};
        for (const Direction direction : row)
            ++seen[indexOf(direction)];
        for (const int count : seen) {
            if (count != 1)
                return false;
        }
    }
    return true;
}
static_assert(everyRowIsAPermutation());
static_assert(detail::kKuaDirectionTable[4] == detail::kKuaDirectionTable[1], "Kua 5 has the row of Kua 2");

}  // namespace

DirectionSet directionsForKua(int kua)
{
    if (kua < 1 || kua > 9)
        throw std::out_of_range("Kua number out of range");
    return detail::kKuaDirectionTable[static_cast<std::size_t>(kua - 1)];
}

GoodCells goodCellsFor(const DirectionSet &directions)
{
    GoodCells cells{};
    for (std::size_t aspect = 0; aspect < kGoodAspectCount; ++aspect)
        cells[indexOf(directions[aspect])] = static_cast<Aspect>(aspect);
    return cells;
}

}  // namespace eh
