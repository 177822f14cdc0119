// The calculation sequence: PersonalProfile, ElementDescription,
// ShowProfilePictures, HouseReading, handing over through the page.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "calculation.h"
#include "element_text.h"
#include "house.h"
#include "kua.h"
#include "pictures.h"
#include "profile.h"
#include "reference_tables.h"

namespace eh {
namespace {

TEST(CalculateReading, SameAsTheStepsInOrder)
{
    for (std::int16_t kua = 0; kua <= 10; ++kua) {
        for (std::int16_t c = -1; c <= 8; ++c) {
            ResultPage whole;
            CalculateReading(whole, kua, c);
            ResultPage steps;
            PersonalProfile(steps, kua);
            ElementDescription(steps);
            ShowProfilePictures(steps);
            HouseReading(steps, c);
            test::expectSamePage(whole, steps);
        }
    }
}

TEST(CalculateReading, FullReading)
{
    // Born 1 January 1970, male: counted year 1969, Kua 4 (Sun); house
    // facing 337.5 - 22.5 (Li).
    Reading reading{"Ann", "Male", "1", "January", "1970", 4, 0};
    reading.year = KuaYear(reading.year, reading.month);
    reading.kua = KuaNumber(reading.year, reading.sex);
    ASSERT_EQ(reading.year, "1969");
    ASSERT_EQ(reading.kua, 4);

    ResultPage page;
    page.load(reading);
    CalculateReading(page, reading.kua, reading.compassIndex);

    EXPECT_EQ(page.lblName.caption, "Mr. Ann");
    EXPECT_EQ(page.lblFengShuiKuaNo.caption, "4");
    EXPECT_EQ(page.lblFengShuiTrigram.caption, "Sun");
    EXPECT_EQ(page.lblFengShuiElement.caption, "Wood");
    EXPECT_EQ(page.lblFengShuiColour.caption, "Blue");
    EXPECT_EQ(page.lblFengShuiGroup.caption, "East");
    EXPECT_EQ(page.lblElementDesc.caption, *ElementTextFor("Wood"));
    EXPECT_EQ(page.imgTrigram, "trigrams/sun.svg");
    EXPECT_EQ(page.imgTrigram2, "trigrams/sun.svg");
    EXPECT_EQ(page.imgColour, "colours/blue.svg");
    EXPECT_EQ(page.imgElement, "elements/wood.svg");
    EXPECT_EQ(page.lblResult_House[13].caption, "Sun");
    EXPECT_EQ(page.lblDirection[9].caption, "North");
    test::expectGrid(page.lblDirection, test::N, test::S, test::E, test::SE);

    EXPECT_EQ(page.lblResult_House[0].caption, "Li");
    EXPECT_EQ(page.lblResult_House[4].caption, "VERY GOOD");  // Sun/Li: F3
    EXPECT_EQ(page.imgTrigram_House, "trigrams/li.svg");
    test::expectGrid(page.lblDirection_House, test::E, test::SE, test::N, test::S);
    EXPECT_EQ(page.lblDirection_House[test::Centre].caption, "Li");
}

TEST(CalculateReading, KuaOutsideRangeHandsOverDesignTimeCaptions)
{
    ResultPage page;
    CalculateReading(page, 0, 0);
    EXPECT_EQ(page.lblFengShuiKuaNo.caption, "0");
    EXPECT_EQ(page.lblFengShuiTrigram.caption, "FengShui");
    EXPECT_EQ(page.lblFengShuiElement.caption, "Label9");
    EXPECT_EQ(page.lblElementDesc.caption, "element");
    EXPECT_TRUE(page.imgTrigram.empty());
    EXPECT_TRUE(page.imgColour.empty());
    EXPECT_TRUE(page.imgElement.empty());
    EXPECT_EQ(page.lblResult_House[4].caption, "");  // no personal trigram, no rating
    EXPECT_EQ(page.lblResult_House[0].caption, "Kan");
    EXPECT_EQ(page.lblResult_House[13].caption, "FengShui");
}

}  // namespace
}  // namespace eh
