// The personal profile of each Kua number, and the person's side of a
// reading built from it.

#include <cstddef>
#include <set>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "directions.h"
#include "element_text.h"
#include "profile.h"
#include "reference_tables.h"

namespace eh {
namespace {

using test::kExpectedDirections;
using test::kExpectedProfiles;

TEST(KuaProfile, EachKuaNumber)
{
    for (int kua = 1; kua <= 9; ++kua) {
        const KuaProfile profile = kuaProfile(kua);
        const auto &expected = kExpectedProfiles[static_cast<std::size_t>(kua - 1)];
        EXPECT_EQ(trigramName(profile.trigram), expected.trigram) << kua;
        EXPECT_EQ(elementName(profile.element), expected.element) << kua;
        EXPECT_EQ(colourName(profile.colour), expected.colour) << kua;
        EXPECT_EQ(groupName(profile.group), expected.group) << kua;
    }
}

TEST(KuaProfile, KuaFiveIsKunWithItsOwnColour)
{
    EXPECT_EQ(trigramName(kuaProfile(5).trigram), "Kun");
    EXPECT_EQ(elementName(kuaProfile(5).element), "Earth");
    EXPECT_EQ(colourName(kuaProfile(5).colour), "Orange");
    EXPECT_EQ(groupName(kuaProfile(5).group), "West");
    EXPECT_EQ(colourName(kuaProfile(2).colour), "Black");
}

TEST(KuaProfile, KuaOutsideOneToNineIsRefused)
{
    for (const int kua : {0, 10, -1})
        EXPECT_THROW(static_cast<void>(kuaProfile(kua)), std::out_of_range) << kua;
}

TEST(KuaProfile, GroupMatchesTheGoodDirections)
{
    // East group people have their four good directions in north, south,
    // east and south-east; West group people in the other four.
    const std::set<std::string_view> east{"North", "South", "East", "South East"};
    const std::set<std::string_view> west{"North East", "West", "North West", "South West"};
    for (int kua = 1; kua <= 9; ++kua) {
        const auto row = test::namesOf(directionsForKua(kua));
        const std::set<std::string_view> good{row[0], row[1], row[2], row[3]};
        EXPECT_EQ(good, kuaProfile(kua).group == Group::East ? east : west) << kua;
    }
}

TEST(ProfileReading, EachKuaNumberGivesItsProfileTextDirectionsAndGrid)
{
    for (int kua = 1; kua <= 9; ++kua) {
        const Profile profile = profileReading(kua);
        const auto &expected = kExpectedProfiles[static_cast<std::size_t>(kua - 1)];
        const auto &row = kExpectedDirections[static_cast<std::size_t>(kua - 1)];
        EXPECT_EQ(profile.kua, kua);
        EXPECT_EQ(trigramName(profile.trigram), expected.trigram) << kua;
        EXPECT_EQ(elementName(profile.element), expected.element) << kua;
        EXPECT_EQ(colourName(profile.colour), expected.colour) << kua;
        EXPECT_EQ(groupName(profile.group), expected.group) << kua;
        EXPECT_EQ(profile.elementText, test::expectedElementText(expected.element)) << kua;
        EXPECT_EQ(test::namesOf(profile.directions), row) << kua;
        EXPECT_EQ(profile.goodCells, goodCellsFor(profile.directions)) << kua;
    }
}

}  // namespace
}  // namespace eh
