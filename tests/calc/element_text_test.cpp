// Element texts, with the controlling-cycle second sentences for Earth, Wood
// and Fire.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "element_text.h"
#include "profile.h"
#include "reference_tables.h"

namespace eh {
namespace {

const std::string kWater = "You will flow like water. You have a flexible and adjusting nature. You may seem "
                           "stable but in reality you "
                           "are restless. You will make a good leader, as you are confident and clear about "
                           "your decisions. You have a "
                           "magnetic personality."
                           "\r\n\r\n"
                           "Element Water is compatible with elements Tree and Metal."
                           "\r\n\r\n"
                           "Element Water is not compatible with elements Fire and Soil";

const std::string kEarth = "You are grounded and have strong roots that spread throughout the soil. You are "
                           "very loyal and dependable. "
                           "At the same time you can be stubborn and stick to your decisions. You can be the "
                           "best friend or the worst "
                           "enemy."
                           "\r\n\r\n"
                           "Element Earth is compatible with elements Fire and Metal."
                           "\r\n\r\n"
                           "Element Earth is not compatible with elements Wood and Water.";

const std::string kMetal = "You are a deep thinker and believe in discovering things for yourself. You are "
                           "disciplined and methodical "
                           "by nature. You believe more in quality than quantity."
                           "\r\n\r\n"
                           "Element Metal is compatible with elements Water and Soil."
                           "\r\n\r\n"
                           "Element Metal is not compatible with elements Fire and Wood.    ";

const std::string kWood = "You are committed to your work and always fulfill your commitments. You are "
                          "always young at heart and aim "
                          "to reach the top and spread out."
                          "\r\n\r\n"
                          "Element Wood is compatible with elements Water and Fire."
                          "\r\n\r\n"
                          "Element Wood is not compatible with elements Metal and Soil.";

const std::string kFire
    = "You have a lot of passion and fire burning inside you. You have an attractive personality and are "
      "always "
      "enthusiastic about doing things. You need to be surrounded by people and hate loneliness."
      "\r\n\r\n"
      "Element Fire is compatible with elements Wood and Soil."
      "\r\n\r\n"
      "Element Fire is not compatible with elements Water and Metal.";

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

TEST(ElementTextFor, ExactTexts)
{
    EXPECT_EQ(ElementTextFor("Water"), kWater);
    EXPECT_EQ(ElementTextFor("Earth"), kEarth);
    EXPECT_EQ(ElementTextFor("Metal"), kMetal);
    EXPECT_EQ(ElementTextFor("Wood"), kWood);
    EXPECT_EQ(ElementTextFor("Fire"), kFire);
}

TEST(ElementTextFor, WaterEndsWithoutFullStop)
{
    const auto text = ElementTextFor("Water");
    ASSERT_TRUE(text);
    EXPECT_TRUE(endsWith(*text, "\r\n\r\nElement Water is not compatible with elements Fire and Soil"));
    EXPECT_NE(text->back(), '.');
    EXPECT_NE(text->front(), '\r');
}

TEST(ElementTextFor, MetalEndsWithFourSpaces)
{
    const auto text = ElementTextFor("Metal");
    ASSERT_TRUE(text);
    EXPECT_TRUE(endsWith(*text, ".    "));
    EXPECT_FALSE(endsWith(*text, ".     "));
}

TEST(ElementTextFor, ChangedSecondSentences)
{
    EXPECT_TRUE(endsWith(*ElementTextFor("Earth"),
                         "\r\n\r\nElement Earth is not compatible with elements Wood and Water."));
    EXPECT_TRUE(endsWith(*ElementTextFor("Wood"),
                         "\r\n\r\nElement Wood is not compatible with elements Metal and Soil."));
    EXPECT_TRUE(endsWith(*ElementTextFor("Fire"),
                         "\r\n\r\nElement Fire is not compatible with elements Water and Metal."));
}

TEST(ElementTextFor, ThreePiecesJoinedByTwoLineBreaks)
{
    for (std::string_view element : {"Water", "Earth", "Metal", "Wood", "Fire"}) {
        const auto text = ElementTextFor(element);
        ASSERT_TRUE(text) << element;
        std::size_t joins = 0;
        for (std::size_t pos = text->find("\r\n\r\n"); pos != std::string::npos;
             pos = text->find("\r\n\r\n", pos + 4))
            ++joins;
        EXPECT_EQ(joins, 2u) << element;
        EXPECT_EQ(std::count(text->begin(), text->end(), '\n'), 4) << element;
    }
}

TEST(ElementTextFor, ExactKeyOnly)
{
    for (std::string_view name : {"water", "WATER", "Water ", " Water", "Label9", "", "Soil", "Tree"})
        EXPECT_FALSE(ElementTextFor(name).has_value()) << '"' << name << '"';
}

TEST(ElementDescription, WritesTheTextForTheElementCaption)
{
    ResultPage page;
    page.lblFengShuiElement.caption = "Wood";
    ElementDescription(page);
    EXPECT_EQ(page.lblElementDesc.caption, kWood);
    ElementDescription(page);  // twice gives the same
    EXPECT_EQ(page.lblElementDesc.caption, kWood);
}

TEST(ElementDescription, UnmatchedCaptionLeavesElement)
{
    for (std::string_view caption : {"water", "Water ", " Water", "Label9", "EARTH", "Fire\r\n", ""}) {
        ResultPage page;
        page.lblFengShuiElement.caption = caption;
        ElementDescription(page);
        EXPECT_EQ(page.lblElementDesc.caption, "element") << '"' << caption << '"';
    }
    ResultPage fresh;
    ElementDescription(fresh);  // design-time "Label9"
    EXPECT_EQ(fresh.lblElementDesc.caption, "element");
}

TEST(ElementDescription, ByKuaNumber)
{
    const std::string *byKua[9]
        = {&kWater, &kEarth, &kWood, &kWood, &kEarth, &kMetal, &kMetal, &kEarth, &kFire};
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        ResultPage page;
        PersonalProfile(page, kua);
        ElementDescription(page);
        EXPECT_EQ(page.lblElementDesc.caption, *byKua[kua - 1]) << kua;
    }
}

}  // namespace
}  // namespace eh
