// Element texts, word for word, with their punctuation as it stands.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "element_text.h"
#include "reference_tables.h"

namespace eh {
namespace {

constexpr Element kElements[]
    = {Element::Water, Element::Earth, Element::Metal, Element::Wood, Element::Fire};

bool endsWith(std::string_view text, std::string_view tail)
{
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

TEST(ElementText, ExactTexts)
{
    EXPECT_EQ(elementText(Element::Water), test::kWaterText);
    EXPECT_EQ(elementText(Element::Earth), test::kEarthText);
    EXPECT_EQ(elementText(Element::Metal), test::kMetalText);
    EXPECT_EQ(elementText(Element::Wood), test::kWoodText);
    EXPECT_EQ(elementText(Element::Fire), test::kFireText);
}

TEST(ElementText, WaterEndsWithoutFullStop)
{
    const std::string_view text = elementText(Element::Water);
    EXPECT_TRUE(endsWith(text, "\r\n\r\nElement Water is not compatible with elements Fire and Soil"));
    EXPECT_NE(text.back(), '.');
    EXPECT_NE(text.front(), '\r');
}

TEST(ElementText, MetalEndsWithFourSpaces)
{
    const std::string_view text = elementText(Element::Metal);
    EXPECT_TRUE(endsWith(text, ".    "));
    EXPECT_FALSE(endsWith(text, ".     "));
}

TEST(ElementText, SecondSentencesNameTheControllingCycle)
{
    EXPECT_TRUE(endsWith(elementText(Element::Earth),
                         "\r\n\r\nElement Earth is not compatible with elements Wood and Water."));
    EXPECT_TRUE(endsWith(elementText(Element::Wood),
                         "\r\n\r\nElement Wood is not compatible with elements Metal and Soil."));
    EXPECT_TRUE(endsWith(elementText(Element::Fire),
                         "\r\n\r\nElement Fire is not compatible with elements Water and Metal."));
}

TEST(ElementText, ThreePiecesJoinedByTwoLineBreaks)
{
    for (const Element element : kElements) {
        const std::string_view text = elementText(element);
        std::size_t joins = 0;
        for (std::size_t pos = text.find("\r\n\r\n"); pos != std::string_view::npos;
             pos = text.find("\r\n\r\n", pos + 4))
            ++joins;
        EXPECT_EQ(joins, 2u) << elementName(element);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4) << elementName(element);
    }
}

TEST(ElementText, StaysInPlaceForAReadingToKeep)
{
    // A reading holds a view of the text, so every call must give the same
    // characters at the same place.
    for (const Element element : kElements) {
        const std::string_view first = elementText(element);
        const std::string copy(first);
        for (const Element other : kElements)
            static_cast<void>(elementText(other));
        EXPECT_EQ(elementText(element).data(), first.data()) << elementName(element);
        EXPECT_EQ(first, copy) << elementName(element);
    }
}

}  // namespace
}  // namespace eh
