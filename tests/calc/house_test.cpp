// House reading: house table, trigram compatibility, ratings and the house grid.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "directions.h"
#include "house.h"
#include "profile.h"
#include "reference_tables.h"

namespace eh {
namespace {

using namespace test;

struct ExpectedHouse {
    std::string_view range, facing, sitting, trigram;
    std::int16_t kua;
    // The expected house grid: cyan, green, magenta, yellow cells.
    std::size_t cyan, green, magenta, yellow;
};

constexpr ExpectedHouse kExpectedHouses[8] = {
    {"157.5 - 202.5", "South", "North", "Kan", 1, SE, E, S, N},
    {"202.5 - 247.5", "South-West", "North-East", "Ken", 8, SW, NW, W, NE},
    {"247.5 - 292.5", "West", "East", "Chen", 3, S, N, SE, E},
    {"292.5 - 337.5", "North-West", "South-East", "Sun", 4, N, S, E, SE},
    {"337.5 - 22.5", "North", "South", "Li", 9, E, SE, N, S},
    {"22.5 - 67.5", "North-East", "South-West", "Kun", 2, NE, W, NW, SW},
    {"67.5 - 112.5", "East", "West", "Tui", 7, NW, SW, NE, W},
    {"112.5 - 157.5", "South-East", "North-West", "Chien", 6, W, NE, SW, NW},
};

constexpr std::array<std::string_view, 8> kMarkerDesignCaptions{"South", "South-West", "West", "North-West",
                                                                "North", "North-East", "East", "South-East"};

constexpr std::array<std::string_view, 8> kTrigrams{"Kan", "Kun", "Chen", "Sun", "Chien", "Tui", "Ken", "Li"};

// The TrigramCompatibilityTable, typed in as a reference table.
constexpr std::array<std::array<std::string_view, 8>, 8> kExpectedCompatibility{{
    {"F4", "H4", "F3", "F1", "H2", "H1", "H3", "F2"},
    {"H4", "F4", "H1", "H3", "F2", "F3", "F1", "H2"},
    {"F3", "H1", "F4", "F2", "H3", "H4", "H2", "F1"},
    {"F1", "H3", "F2", "F4", "H1", "H2", "H4", "F3"},
    {"H2", "F2", "H3", "H1", "F4", "F1", "F3", "H4"},
    {"H1", "F3", "H4", "H2", "F1", "F4", "F2", "H3"},
    {"H3", "F1", "H2", "H4", "F3", "F2", "F4", "H1"},
    {"F2", "H2", "F1", "F3", "H4", "H3", "H1", "F4"},
}};

// The compatibility table follows the direction table; this derives each code
// through the library's own KuaDirectionTable.
std::string ruleCode(std::size_t person, std::size_t house)
{
    constexpr std::int16_t kuaOf[8] = {1, 2, 3, 4, 6, 7, 8, 9};
    constexpr std::string_view directionOf[8]
        = {"North", "South West", "East", "South East", "North West", "West", "North East", "South"};
    constexpr std::string_view codeOfAspect[8] = {"F1", "F3", "F2", "F4", "H1", "H3", "H2", "H4"};
    const auto row = DirectionsForKua(kuaOf[person]);
    if (!row)
        return "no row";
    for (std::size_t aspect = 0; aspect < 8; ++aspect) {
        if ((*row)[aspect] == directionOf[house])
            return std::string(codeOfAspect[aspect]);
    }
    return "no match";
}

std::int16_t idx(std::size_t c)
{
    return static_cast<std::int16_t>(c);
}

TEST(HouseTable, MatchesTheReferenceTable)
{
    EXPECT_EQ(kTrigramOrder, kTrigrams);
    for (std::size_t c = 0; c < 8; ++c) {
        const auto house = HouseFor(idx(c));
        ASSERT_TRUE(house.has_value()) << c;
        EXPECT_EQ(house->compassRange, kExpectedHouses[c].range) << c;
        EXPECT_EQ(house->facing, kExpectedHouses[c].facing) << c;
        EXPECT_EQ(house->sitting, kExpectedHouses[c].sitting) << c;
        EXPECT_EQ(house->trigram, kExpectedHouses[c].trigram) << c;
        EXPECT_EQ(house->kua, kExpectedHouses[c].kua) << c;
        EXPECT_EQ(kHouses[c].trigram, kExpectedHouses[c].trigram) << c;
        // Sitting is the facing direction of the opposite index.
        EXPECT_EQ(house->sitting, kExpectedHouses[(c + 4) % 8].facing) << c;
        // The marker of index c carries the facing name of c.
        EXPECT_EQ(kMarkerDesignCaptions[c], house->facing) << c;
    }
    for (std::int16_t c : {-1, 8, 100, -32768})
        EXPECT_FALSE(HouseFor(static_cast<std::int16_t>(c)).has_value()) << c;
}

TEST(TrigramCompatibility, All64AgreeWithRuleAndReferenceTable)
{
    int checked = 0;
    for (std::size_t p = 0; p < 8; ++p) {
        for (std::size_t h = 0; h < 8; ++h) {
            const auto code = TrigramCompatibility(kTrigrams[p], kTrigrams[h]);
            ASSERT_TRUE(code.has_value()) << kTrigrams[p] << '/' << kTrigrams[h];
            EXPECT_EQ(*code, kExpectedCompatibility[p][h]) << kTrigrams[p] << '/' << kTrigrams[h];
            EXPECT_EQ(std::string(*code), ruleCode(p, h)) << kTrigrams[p] << '/' << kTrigrams[h];
            EXPECT_EQ(*code, *TrigramCompatibility(kTrigrams[h], kTrigrams[p])) << "symmetric";
            if (p == h) {
                EXPECT_EQ(*code, "F4");
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 64);
}

TEST(TrigramCompatibility, UnknownNames)
{
    EXPECT_FALSE(TrigramCompatibility("FengShui", "Kan"));
    EXPECT_FALSE(TrigramCompatibility("Kan", "kan"));
    EXPECT_FALSE(TrigramCompatibility("kan", "Kan"));
    EXPECT_FALSE(TrigramCompatibility("Kan ", "Kan"));
    EXPECT_FALSE(TrigramCompatibility("", "Kan"));
}

TEST(RatingFor, Codes)
{
    EXPECT_EQ(RatingFor("F1"), "Excellent");
    EXPECT_EQ(RatingFor("F2"), "Excellent");
    EXPECT_EQ(RatingFor("F3"), "Very Good");
    EXPECT_EQ(RatingFor("F4"), "Good");
    EXPECT_EQ(RatingFor("H1"), "Unsatisfactory");
    EXPECT_EQ(RatingFor("H2"), "Bad");
    EXPECT_EQ(RatingFor("H3"), "Disastrous");
    EXPECT_EQ(RatingFor("H4"), "Disastrous");
    EXPECT_EQ(RatingFor(""), "");
    EXPECT_EQ(RatingFor("f1"), "");
    EXPECT_EQ(RatingFor("F5"), "");
}

TEST(HouseReading, EachCompassIndex)
{
    for (std::size_t c = 0; c < 8; ++c) {
        const ExpectedHouse &expected = kExpectedHouses[c];
        ResultPage page;
        page.lblFengShuiTrigram.caption = "Kan";
        HouseReading(page, idx(c));

        EXPECT_EQ(page.lblResult_House[0].caption, expected.trigram) << c;
        EXPECT_EQ(page.lblResult_House[1].caption, expected.range) << c;
        EXPECT_EQ(page.lblResult_House[2].caption, expected.facing) << c;
        EXPECT_EQ(page.lblResult_House[3].caption, expected.sitting) << c;
        const auto &row = kExpectedDirections[static_cast<std::size_t>(expected.kua - 1)];
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(page.lblResult_House[5 + i].caption, row[i]) << c << ' ' << i;
        EXPECT_EQ(page.lblResult_House[13].caption, "FengShui") << "not written here";

        // The grid: the reference cells above, the centre shows the trigram.
        expectGrid(page.lblDirection_House, expected.cyan, expected.green, expected.magenta, expected.yellow);
        // ... and it agrees with the house's Kua directions.
        EXPECT_EQ(expected.cyan, cellOf(row[0]));
        EXPECT_EQ(expected.green, cellOf(row[1]));
        EXPECT_EQ(expected.magenta, cellOf(row[2]));
        EXPECT_EQ(expected.yellow, cellOf(row[3]));
        EXPECT_EQ(page.lblDirection_House[Centre].caption, expected.trigram) << c;
        const ResultPage fresh;
        for (std::size_t cell = 0; cell < 8; ++cell)
            EXPECT_EQ(page.lblDirection_House[cell].caption, fresh.lblDirection_House[cell].caption);

        EXPECT_EQ(
            page.imgTrigram_House,
            "trigrams/" +
                [&] {
                    std::string lower(expected.trigram);
                    for (char &ch : lower)
                        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
                    return lower;
                }()
                + ".svg")
            << c;

        // The markers: c reads "Facing Direction", (c + 4) mod 8 "Sitting
        // Direction", both visible; the other six hidden and unchanged.
        for (std::size_t m = 0; m < 8; ++m) {
            const LabelState &marker = page.lblDirection_Facing_Sitting[m];
            if (m == c) {
                EXPECT_EQ(marker.caption, "Facing Direction") << c;
                EXPECT_TRUE(marker.visible) << c;
            } else if (m == (c + 4) % 8) {
                EXPECT_EQ(marker.caption, "Sitting Direction") << c;
                EXPECT_TRUE(marker.visible) << c;
            } else {
                EXPECT_EQ(marker.caption, kMarkerDesignCaptions[m]) << c << ' ' << m;
                EXPECT_FALSE(marker.visible) << c << ' ' << m;
            }
        }

        // The personal side is untouched.
        EXPECT_EQ(page.lblDirection, fresh.lblDirection);
        EXPECT_EQ(page.lblFengShuiKuaNo, fresh.lblFengShuiKuaNo);
        EXPECT_TRUE(page.imgTrigram.empty());
        EXPECT_TRUE(page.imgTrigram2.empty());
    }
}

TEST(HouseReading, ExampleMarkers)
{
    ResultPage zero;
    HouseReading(zero, 0);
    EXPECT_EQ(zero.lblDirection_Facing_Sitting[0].caption, "Facing Direction");  // below the grid
    EXPECT_EQ(zero.lblDirection_Facing_Sitting[4].caption, "Sitting Direction");  // above the grid
    ResultPage four;
    HouseReading(four, 4);
    EXPECT_EQ(four.lblDirection_Facing_Sitting[4].caption, "Facing Direction");
    EXPECT_EQ(four.lblDirection_Facing_Sitting[0].caption, "Sitting Direction");
    EXPECT_EQ(four.lblResult_House[0].caption, "Li");
}

TEST(HouseReading, GridIsNotReset)
{
    ResultPage page;
    page.lblDirection_House[test::W].background = colours::lightMagenta;  // not a good cell of house 0
    HouseReading(page, 0);
    EXPECT_EQ(page.lblDirection_House[test::W].background, colours::lightMagenta);
    EXPECT_EQ(page.lblDirection_House[test::SE].background, colours::lightCyan);
}

std::string ratingShown(std::int16_t personKua, std::int16_t compassIndex)
{
    ResultPage page;
    PersonalProfile(page, personKua);
    HouseReading(page, compassIndex);
    return page.lblResult_House[4].caption;
}

TEST(HouseReading, RatingsInCapitalsForPersonKan)
{
    EXPECT_EQ(ratingShown(1, 0), "GOOD");  // house Kan, F4
    EXPECT_EQ(ratingShown(1, 4), "EXCELLENT");  // house Li, F2
    EXPECT_EQ(ratingShown(1, 5), "DISASTROUS");  // house Kun, H4
    EXPECT_EQ(ratingShown(1, 7), "BAD");  // house Chien, H2
    EXPECT_EQ(ratingShown(1, 2), "VERY GOOD");  // house Chen, F3
    EXPECT_EQ(ratingShown(1, 6), "UNSATISFACTORY");  // house Tui, H1
    EXPECT_EQ(ratingShown(1, 3), "EXCELLENT");  // house Sun, F1
    EXPECT_EQ(ratingShown(1, 1), "DISASTROUS");  // house Ken, H3
}

TEST(HouseReading, RatingsForEveryPersonAndHouse)
{
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        for (std::size_t c = 0; c < 8; ++c) {
            const auto profile = KuaProfileFor(kua);
            ASSERT_TRUE(profile);
            std::size_t p = 0;
            std::size_t h = 0;
            for (std::size_t t = 0; t < 8; ++t) {
                if (kTrigrams[t] == profile->trigram)
                    p = t;
                if (kTrigrams[t] == kExpectedHouses[c].trigram)
                    h = t;
            }
            std::string expected(RatingFor(kExpectedCompatibility[p][h]));
            for (char &ch : expected)
                ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
            EXPECT_EQ(ratingShown(kua, idx(c)), expected) << "Kua " << kua << " compass " << c;
        }
    }
}

TEST(HouseReading, KuaFiveIsRatedInTheKunRow)
{
    for (std::size_t c = 0; c < 8; ++c)
        EXPECT_EQ(ratingShown(5, idx(c)), ratingShown(2, idx(c))) << c;
    EXPECT_EQ(ratingShown(5, 5), "GOOD");  // house Kun
}

TEST(HouseReading, UnknownPersonalTrigramLeavesRatingEmpty)
{
    for (std::string_view trigram : {"FengShui", "kan", "Kan ", ""}) {
        ResultPage page;
        page.lblFengShuiTrigram.caption = trigram;
        HouseReading(page, 2);
        EXPECT_EQ(page.lblResult_House[4].caption, "") << '"' << trigram << '"';
        EXPECT_EQ(page.lblResult_House[0].caption, "Chen");
        EXPECT_EQ(page.lblResult_House[1].caption, "247.5 - 292.5");
        EXPECT_EQ(page.lblResult_House[5].caption, "South");
        EXPECT_EQ(page.imgTrigram_House, "trigrams/chen.svg");
        EXPECT_EQ(page.lblDirection_Facing_Sitting[2].caption, "Facing Direction");
    }
}

TEST(HouseReading, CompassIndexOutsideZeroToSevenWritesNothing)
{
    for (std::int16_t c : {-1, 8, 9, 32767, -32768}) {
        ResultPage page;
        PersonalProfile(page, 1);
        const ResultPage before = page;
        HouseReading(page, static_cast<std::int16_t>(c));
        expectSamePage(page, before);
    }
}

}  // namespace
}  // namespace eh
