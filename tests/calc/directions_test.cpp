// Personal directions: the direction of each aspect for a Kua number, and
// which grid cells carry the colour of an auspicious aspect.

#include <cstddef>
#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "directions.h"
#include "reference_tables.h"

namespace eh {
namespace {

using test::GoodCellsAt;
using test::kExpectedDirections;

// Expect exactly the four given cells to carry their aspects.
void expectGoodCells(const GoodCells &cells, GoodCellsAt at, int kua)
{
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        std::optional<Aspect> expected;
        if (cell == at.success)
            expected = Aspect::ShengChi;
        else if (cell == at.health)
            expected = Aspect::TienYi;
        else if (cell == at.romance)
            expected = Aspect::NienYin;
        else if (cell == at.personal)
            expected = Aspect::FuWei;
        EXPECT_EQ(cells[cell], expected) << "Kua " << kua << " cell " << cell;
    }
}

TEST(DirectionsForKua, EachKuaNumber)
{
    for (int kua = 1; kua <= 9; ++kua) {
        EXPECT_EQ(test::namesOf(directionsForKua(kua)),
                  kExpectedDirections[static_cast<std::size_t>(kua - 1)])
            << kua;
    }
}

TEST(DirectionsForKua, KuaOutsideOneToNineIsRefused)
{
    for (const int kua : {0, 10, -1})
        EXPECT_THROW(static_cast<void>(directionsForKua(kua)), std::out_of_range) << kua;
}

TEST(GoodCellsFor, EachKuaColoursTheCellsOfItsFourGoodDirections)
{
    for (int kua = 1; kua <= 9; ++kua) {
        const auto &row = kExpectedDirections[static_cast<std::size_t>(kua - 1)];
        expectGoodCells(goodCellsFor(directionsForKua(kua)), test::goodCellsOfRow(row), kua);
    }
}

TEST(GoodCellsFor, WorkedExamples)
{
    using namespace test;
    expectGoodCells(goodCellsFor(directionsForKua(1)), {SE, E, S, N}, 1);
    expectGoodCells(goodCellsFor(directionsForKua(5)), {NE, W, NW, SW}, 5);
    expectGoodCells(goodCellsFor(directionsForKua(9)), {E, SE, N, S}, 9);
}

}  // namespace
}  // namespace eh
