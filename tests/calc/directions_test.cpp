// Personal directions: the KuaDirectionTable and the coloured personal grid.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "directions.h"
#include "reference_tables.h"

namespace eh {
namespace {

using test::cellOf;
using test::kExpectedDirections;

TEST(Directions, NamesAndCaptions)
{
    const std::array<std::string_view, 8> names{"Sheng Chi", "Tien Yi", "Nien Yin", "Fu Wei",
                                                "Ho Hai",    "Wu Gwei", "Liu Sha",  "Chueh Ming"};
    const std::array<std::string_view, 8> captions{
        "Your Success (Sheng Chi) Direction",
        "Your Health (Tien Yi) Direction",
        "Your Romance (Nien Yin) Direction",
        "Your Personal Development (Fu Wei) Direction",
        "Your Mishaps (Ho Hai) Direction",
        "Your Five Ghosts or Illness (Wu Gwei) Direction",
        "Your Six Killings or Obstacle (Liu Sha) Direction",
        "Your Worst or Total Loss (Chueh Ming) Direction",
    };
    EXPECT_EQ(kAspectNames, names);
    EXPECT_EQ(kAspectCaptions, captions);
    EXPECT_EQ(kGridCellNames, test::kCellNames);
}

TEST(DirectionsForKua, TableRows)
{
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        const auto row = DirectionsForKua(kua);
        ASSERT_TRUE(row.has_value()) << kua;
        EXPECT_EQ(*row, kExpectedDirections[static_cast<std::size_t>(kua - 1)]) << kua;
        const std::set<std::string_view> distinct(row->begin(), row->end());
        EXPECT_EQ(distinct.size(), 8u) << kua;
    }
    EXPECT_EQ(DirectionsForKua(5), DirectionsForKua(2));
    for (std::int16_t kua : {0, 10, -1, 32767})
        EXPECT_FALSE(DirectionsForKua(static_cast<std::int16_t>(kua)).has_value()) << kua;
}

TEST(ShowPersonalDirections, EachKua)
{
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        ResultPage page;
        ShowPersonalDirections(page, kua);
        const auto &row = kExpectedDirections[static_cast<std::size_t>(kua - 1)];
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(page.lblDirection[9 + i].caption, row[i]) << kua << ' ' << i;
        test::expectGrid(page.lblDirection, cellOf(row[0]), cellOf(row[1]), cellOf(row[2]), cellOf(row[3]));
        // Cell captions are never touched.
        const ResultPage fresh;
        for (std::size_t cell = 0; cell < 9; ++cell)
            EXPECT_EQ(page.lblDirection[cell].caption, fresh.lblDirection[cell].caption);
    }
}

TEST(ShowPersonalDirections, WorkedExamples)
{
    ResultPage one;
    ShowPersonalDirections(one, 1);
    test::expectGrid(one.lblDirection, test::SE, test::E, test::S, test::N);
    ResultPage five;
    ShowPersonalDirections(five, 5);
    test::expectGrid(five.lblDirection, test::NE, test::W, test::NW, test::SW);
    ResultPage nine;
    ShowPersonalDirections(nine, 9);
    test::expectGrid(nine.lblDirection, test::E, test::SE, test::N, test::S);
}

TEST(ShowPersonalDirections, GridFollowsTheCaptionsReadBack)
{
    ResultPage page;
    page.lblDirection[9].caption = "South";
    page.lblDirection[10].caption = "East";
    page.lblDirection[11].caption = "nonsense";
    page.lblDirection[12].caption = "North";
    ShowPersonalDirections(page, 0);  // writes nothing, colours from the captions
    EXPECT_EQ(page.lblDirection[9].caption, "South");
    test::expectGrid(page.lblDirection, test::S, test::E, 99, test::N);
}

TEST(HighlightGoodDirections, ResetsAllNineCellsFirst)
{
    ResultPage page;
    for (std::size_t cell = 0; cell < 9; ++cell)
        page.lblDirection[cell].background = colours::lightMagenta;
    HighlightGoodDirections(page, "West", "East", "South", "North");
    test::expectGrid(page.lblDirection, test::W, test::E, test::S, test::N);
}

TEST(HighlightGoodDirections, HyphenatedFormColoursNothing)
{
    ResultPage page;
    for (std::size_t cell = 0; cell < 9; ++cell)
        page.lblDirection[cell].background = colours::yellow;
    HighlightGoodDirections(page, "North-East", "South-East", "South-West", "North-West");
    test::expectGrid(page.lblDirection, 99, 99, 99, 99);
}

TEST(HighlightGoodDirections, ComparisonIsExact)
{
    ResultPage page;
    HighlightGoodDirections(page, "north", "EAST", "South ", " West");
    test::expectGrid(page.lblDirection, 99, 99, 99, 99);
    HighlightGoodDirections(page, "", "Centre", "NW", "North  West");
    test::expectGrid(page.lblDirection, 99, 99, 99, 99);
}

TEST(HighlightGoodDirections, LaterArgumentWinsASharedCell)
{
    ResultPage page;
    HighlightGoodDirections(page, "North", "North", "East", "East");
    test::expectGrid(page.lblDirection, 99, test::N, 99, test::E);

    HighlightGoodDirections(page, "South", "West", "West", "South");
    test::expectGrid(page.lblDirection, 99, 99, test::W, test::S);

    HighlightGoodDirections(page, "North East", "North East", "North East", "North East");
    test::expectGrid(page.lblDirection, 99, 99, 99, test::NE);
}

TEST(HighlightGoodDirections, OtherAspectsStillColouredWhenOneMatchesNothing)
{
    ResultPage page;
    HighlightGoodDirections(page, "South East", "bogus", "South", "North");
    test::expectGrid(page.lblDirection, test::SE, 99, test::S, test::N);
}

TEST(HighlightGoodDirections, TouchesOnlyTheGrid)
{
    ResultPage page;
    HighlightGoodDirections(page, "North", "South", "East", "West");
    ResultPage expected;
    expected.lblDirection[test::N].background = colours::lightCyan;
    expected.lblDirection[test::S].background = colours::lightGreen;
    expected.lblDirection[test::E].background = colours::lightMagenta;
    expected.lblDirection[test::W].background = colours::yellow;
    test::expectSamePage(page, expected);
}

}  // namespace
}  // namespace eh
