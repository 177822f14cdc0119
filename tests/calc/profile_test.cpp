// Personal profile, and its hand-over to the personal directions.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "directions.h"
#include "profile.h"
#include "reference_tables.h"

namespace eh {
namespace {

using test::kExpectedDirections;
using test::kExpectedProfiles;

TEST(KuaProfileFor, TableRows)
{
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        const auto profile = KuaProfileFor(kua);
        ASSERT_TRUE(profile.has_value()) << kua;
        const auto &expected = kExpectedProfiles[static_cast<std::size_t>(kua - 1)];
        EXPECT_EQ(profile->trigram, expected.trigram) << kua;
        EXPECT_EQ(profile->element, expected.element) << kua;
        EXPECT_EQ(profile->colour, expected.colour) << kua;
        EXPECT_EQ(profile->group, expected.group) << kua;
    }
    for (std::int16_t kua : {0, 10, -1, 100})
        EXPECT_FALSE(KuaProfileFor(static_cast<std::int16_t>(kua)).has_value()) << kua;
}

TEST(PersonalProfile, EachKuaWritesProfileAndEightDirections)
{
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        ResultPage page;
        PersonalProfile(page, kua);
        const auto &expected = kExpectedProfiles[static_cast<std::size_t>(kua - 1)];
        EXPECT_EQ(page.lblFengShuiKuaNo.caption, std::to_string(kua));
        EXPECT_EQ(page.lblFengShuiGroup.caption, expected.group) << kua;
        EXPECT_EQ(page.lblFengShuiElement.caption, expected.element) << kua;
        EXPECT_EQ(page.lblFengShuiTrigram.caption, expected.trigram) << kua;
        EXPECT_EQ(page.lblFengShuiColour.caption, expected.colour) << kua;
        EXPECT_EQ(page.lblResult_House[13].caption, expected.trigram) << kua;
        const auto &row = kExpectedDirections[static_cast<std::size_t>(kua - 1)];
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(page.lblDirection[9 + i].caption, row[i]) << "Kua " << kua << " aspect " << i;
        test::expectGrid(page.lblDirection, test::cellOf(row[0]), test::cellOf(row[1]), test::cellOf(row[2]),
                         test::cellOf(row[3]));
        // Nothing else of the page is touched.
        EXPECT_EQ(page.lblElementDesc.caption, "element");
        EXPECT_EQ(page.lblResult_House[0].caption, "FengShui");
        EXPECT_TRUE(page.imgTrigram.empty());
    }
}

TEST(PersonalProfile, WorkedExamples)
{
    ResultPage five;
    PersonalProfile(five, 5);
    EXPECT_EQ(five.lblFengShuiTrigram.caption, "Kun");
    EXPECT_EQ(five.lblFengShuiElement.caption, "Earth");
    EXPECT_EQ(five.lblFengShuiColour.caption, "Orange");
    EXPECT_EQ(five.lblFengShuiGroup.caption, "West");

    ResultPage two;
    PersonalProfile(two, 2);
    EXPECT_EQ(two.lblDirection, five.lblDirection);  // Kua 5: list and grid of Kua 2

    ResultPage nine;
    PersonalProfile(nine, 9);
    EXPECT_EQ(nine.lblFengShuiTrigram.caption, "Li");
    EXPECT_EQ(nine.lblFengShuiElement.caption, "Fire");
    EXPECT_EQ(nine.lblFengShuiColour.caption, "Purple");
    EXPECT_EQ(nine.lblFengShuiGroup.caption, "East");
}

TEST(PersonalProfile, GroupMatchesGoodDirections)
{
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        const auto profile = KuaProfileFor(kua);
        const auto row = DirectionsForKua(kua);
        ASSERT_TRUE(profile && row);
        std::set<std::string_view> good{(*row)[0], (*row)[1], (*row)[2], (*row)[3]};
        const std::set<std::string_view> east{"North", "South", "East", "South East"};
        const std::set<std::string_view> west{"North East", "West", "North West", "South West"};
        EXPECT_EQ(good, profile->group == "East" ? east : west) << kua;
    }
}

TEST(PersonalProfile, KuaOutsideOneToNineChangesOnlyTheKuaCaption)
{
    for (std::int16_t kua : {0, 10, -3}) {
        ResultPage page;
        PersonalProfile(page, kua);
        ResultPage expected;
        expected.lblFengShuiKuaNo.caption = std::to_string(kua);
        // Grid coloured from the captions that stand: all four good
        // directions read "North West", so cell 0 is coloured four times and
        // the last colour, yellow, wins.
        expected.lblDirection[test::NW].background = colours::yellow;
        test::expectSamePage(page, expected);
    }
    ResultPage page;
    PersonalProfile(page, 10);
    EXPECT_EQ(page.lblFengShuiKuaNo.caption, "10");
}

TEST(PersonalProfile, KuaOutsideOneToNineColoursFromStandingCaptions)
{
    ResultPage page;
    PersonalProfile(page, 3);
    const ResultPage afterThree = page;
    // Make the grid differ so the recolouring is visible.
    for (std::size_t cell = 0; cell < 9; ++cell)
        page.lblDirection[cell].background = colours::lightGreen;
    PersonalProfile(page, 0);
    EXPECT_EQ(page.lblFengShuiKuaNo.caption, "0");
    EXPECT_EQ(page.lblFengShuiTrigram.caption, "Chen");
    EXPECT_EQ(page.lblDirection, afterThree.lblDirection);  // Kua 3's list and grid
}

}  // namespace
}  // namespace eh
