// The house of each compass range, the compatibility of person and house
// trigrams, the ratings, and the house's side of a reading.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "directions.h"
#include "house.h"
#include "profile.h"
#include "reference_tables.h"

namespace eh {
namespace {

// One row of expected values for a house, written as plain text and numbers so that the checks
// below compare against names instead of against the enums the code under test uses.
struct ExpectedHouse {
    std::string_view range, facing, sitting, trigram;
    int kua;
};

// Indexed by the compass index.
constexpr std::array<ExpectedHouse, 8> kExpectedHouses{{
    {"157.5 - 202.5", "South", "North", "Kan", 1},
    {"202.5 - 247.5", "South-West", "North-East", "Ken", 8},
    {"247.5 - 292.5", "West", "East", "Chen", 3},
    {"292.5 - 337.5", "North-West", "South-East", "Sun", 4},
    {"337.5 - 22.5", "North", "South", "Li", 9},
    {"22.5 - 67.5", "North-East", "South-West", "Kun", 2},
    {"67.5 - 112.5", "East", "West", "Tui", 7},
    {"112.5 - 157.5", "South-East", "North-West", "Chien", 6},
}};

// Rows the person's trigram, columns the house trigram, both in this order.
constexpr std::array<std::string_view, 8> kTrigrams{"Kan", "Kun", "Chen", "Sun", "Chien", "Tui", "Ken", "Li"};
// The rows and columns follow kTrigrams, not the Trigram enum, so every lookup goes through rowOf.
// Every diagonal cell is F4, so a person in a house of their own trigram gets F4. For example,
// person Kan (row 0) in house Sun (column 3) gives F1.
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

// Turns a Compatibility value back into the code text used in kExpectedCompatibility, so that the
// two can be compared as strings.
std::string_view codeName(Compatibility code)
{
    // This order must match the order in which indexOf numbers the codes, or every code would be
    // read back under the wrong name.
    constexpr std::array<std::string_view, 8> names{"F1", "F2", "F3", "F4", "H1", "H2", "H3", "H4"};
    return names[indexOf(code)];
}

// Works out the rating from a code text on its own, without ratingFor, so that the tests over
// every Kua do not check the code under test against itself.
std::string_view expectedRating(std::string_view code)
{
    if (code == "F1" || code == "F2")
        return "Excellent";
    if (code == "F3")
        return "Very Good";
    if (code == "F4")
        return "Good";
    if (code == "H1")
        return "Unsatisfactory";
    if (code == "H2")
        return "Bad";
    // Any text that is not one of the six codes above also lands here. Only the eight codes of the
    // table are meant to reach this function.
    return "Disastrous";  // H3, H4
}

// A linear search for a trigram name's position in kTrigrams, which gives the row or column to use
// in kExpectedCompatibility.
std::size_t rowOf(std::string_view trigram)
{
    for (std::size_t i = 0; i < kTrigrams.size(); ++i) {
        if (kTrigrams[i] == trigram)
            return i;
    }
    // An unknown name is recorded as a non-fatal failure. Row 0 is then returned so the caller can
    // still index the table, and the test keeps running.
    ADD_FAILURE() << "no trigram named " << trigram;
    return 0;
}

// Checks every one of the eight compass indexes against kExpectedHouses, including the facing and
// sitting directions in their hyphenated form.
TEST(HouseFor, EachCompassIndex)
{
    for (int c = 0; c < kCompassCount; ++c) {
        const ExpectedHouse &expected = kExpectedHouses[static_cast<std::size_t>(c)];
        const House &house = houseFor(c);
        // Comparing addresses proves that houseFor returns a reference into kHouses rather than a
        // separate object.
        EXPECT_EQ(&house, &kHouses[static_cast<std::size_t>(c)]);
        EXPECT_EQ(house.compassRange, expected.range) << c;
        EXPECT_EQ(directionName(house.facing, DirectionForm::Hyphenated), expected.facing) << c;
        EXPECT_EQ(directionName(house.sitting, DirectionForm::Hyphenated), expected.sitting) << c;
        EXPECT_EQ(trigramName(house.trigram), expected.trigram) << c;
        EXPECT_EQ(house.kua, expected.kua) << c;
        // A house sits opposite its front: the facing of the opposite range.
        EXPECT_EQ(house.sitting, houseFor((c + 4) % kCompassCount).facing) << c;
    }
}

// Indexes just outside 0 to 7 and one far outside must all throw. The cast throws away the
// returned reference, since only the throw matters.
TEST(HouseFor, CompassIndexOutsideZeroToSevenIsRefused)
{
    for (const int c : {-1, 8, 100})
        EXPECT_THROW(static_cast<void>(houseFor(c)), std::out_of_range) << c;
}

TEST(Compatibility, AllSixtyFourPairs)
{
    for (std::size_t p = 0; p < kTrigramCount; ++p) {
        for (std::size_t h = 0; h < kTrigramCount; ++h) {
            // Each enum value is turned into its name and then its table position. This way the
            // test does not rely on the enum's numbers following the order of kTrigrams.
            const auto person = static_cast<Trigram>(p);
            const auto house = static_cast<Trigram>(h);
            EXPECT_EQ(codeName(compatibility(person, house)),
                      kExpectedCompatibility[rowOf(trigramName(person))][rowOf(trigramName(house))])
                << trigramName(person) << '/' << trigramName(house);
        }
    }
}

// ratingFor is checked directly here, separately from the copy of its mapping in expectedRating.
TEST(RatingFor, EachCode)
{
    struct Case {
        Compatibility code;
        std::string_view rating;
    };
    const Case cases[] = {
        {Compatibility::F1, "Excellent"},      {Compatibility::F2, "Excellent"},
        {Compatibility::F3, "Very Good"},      {Compatibility::F4, "Good"},
        {Compatibility::H1, "Unsatisfactory"}, {Compatibility::H2, "Bad"},
        {Compatibility::H3, "Disastrous"},     {Compatibility::H4, "Disastrous"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ratingName(ratingFor(c.code)), c.rating) << codeName(c.code);
}

TEST(HouseReading, EachCompassIndex)
{
    for (int c = 0; c < kCompassCount; ++c) {
        const ExpectedHouse &expected = kExpectedHouses[static_cast<std::size_t>(c)];
        // The person is fixed at Kan. This test checks only the fields that come from the house,
        // and ratings are checked in the tests that follow.
        const HouseReading reading = houseReading(c, Trigram::Kan);
        EXPECT_EQ(reading.compassIndex, c);
        EXPECT_EQ(reading.compassRange, expected.range) << c;
        EXPECT_EQ(directionName(reading.facing, DirectionForm::Hyphenated), expected.facing) << c;
        EXPECT_EQ(directionName(reading.sitting, DirectionForm::Hyphenated), expected.sitting) << c;
        EXPECT_EQ(trigramName(reading.trigram), expected.trigram) << c;
        EXPECT_EQ(reading.kua, expected.kua) << c;
        // The house's directions are those of its Kua number.
        EXPECT_EQ(test::namesOf(reading.directions),
                  test::kExpectedDirections[static_cast<std::size_t>(expected.kua - 1)])
            << c;
        // goodCells must be exactly what goodCellsFor derives from the same directions, so the
        // cells and directions can never disagree.
        EXPECT_EQ(reading.goodCells, goodCellsFor(reading.directions)) << c;
    }
}

TEST(HouseReading, RatingsForPersonKan)
{
    // Row 0 (Kan) of kExpectedCompatibility, rated and rearranged by compass index. For example,
    // index 1 is house Ken, which is column 6 of that row: H3, Disastrous.
    constexpr std::array<std::string_view, 8> byCompassIndex{
        "Good",  // house Kan, F4
        "Disastrous",  // house Ken, H3
        "Very Good",  // house Chen, F3
        "Excellent",  // house Sun, F1
        "Excellent",  // house Li, F2
        "Disastrous",  // house Kun, H4
        "Unsatisfactory",  // house Tui, H1
        "Bad",  // house Chien, H2
    };
    for (int c = 0; c < kCompassCount; ++c) {
        EXPECT_EQ(ratingName(houseReading(c, Trigram::Kan).rating),
                  byCompassIndex[static_cast<std::size_t>(c)])
            << c;
    }
}

// Two sources are crossed here. The person's trigram name comes from the shared expected profiles,
// and the trigram passed to houseReading comes from kuaProfile. Kua 5 is included.
TEST(HouseReading, RatingsForEveryKuaAndHouse)
{
    for (int kua = 1; kua <= 9; ++kua) {
        const std::string_view person = test::kExpectedProfiles[static_cast<std::size_t>(kua - 1)].trigram;
        for (int c = 0; c < kCompassCount; ++c) {
            const std::string_view house = kExpectedHouses[static_cast<std::size_t>(c)].trigram;
            // Row is the person's trigram and column is the house's trigram, as the table's
            // comment lays out.
            const std::string_view code = kExpectedCompatibility[rowOf(person)][rowOf(house)];
            EXPECT_EQ(ratingName(houseReading(c, kuaProfile(kua).trigram).rating), expectedRating(code))
                << "Kua " << kua << " compass " << c;
        }
    }
}

// Kua 5 has no trigram of its own in this scheme. Its profile gives the same trigram as Kua 2, so
// all eight ratings must match.
TEST(HouseReading, KuaFiveIsRatedInTheKunRow)
{
    for (int c = 0; c < kCompassCount; ++c) {
        EXPECT_EQ(houseReading(c, kuaProfile(5).trigram).rating,
                  houseReading(c, kuaProfile(2).trigram).rating)
            << c;
    }
    // Compass index 5 is house Kun. Person Kun with house Kun is the diagonal cell F4, which rates
    // Good.
    EXPECT_EQ(ratingName(houseReading(5, kuaProfile(5).trigram).rating), "Good");  // house Kun
}

}  // namespace
}  // namespace eh
