// renderResultPage: what the result window shows for a reading, compared
// with the result window recorded before the calculation had types, and for
// every Kua number and compass index.

#include <array>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "page_expectations.h"
#include "reference_tables.h"
#include "request.h"
#include "result_page.h"

namespace eh {
namespace {

using Shown = std::map<std::string, std::string, std::less<>>;
using Recorded = std::pair<std::string_view, std::string_view>;

// The markers around the house grid in the window's order of their controls.
constexpr std::array<Direction, kDirectionCount> kMarkerDirections{
    Direction::South, Direction::SouthWest, Direction::West, Direction::NorthWest,
    Direction::North, Direction::NorthEast, Direction::East, Direction::SouthEast};

std::string hexColour(Rgb c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// A label as the recording writes it: its caption, " [hidden]" when it does
// not show and, for a grid cell, its colour.
std::string shownLabel(const LabelState &label, bool gridCell)
{
    std::string line = label.caption;
    if (!label.visible)
        line += " [hidden]";
    if (gridCell)
        line += " [" + hexColour(label.background) + "]";
    return line;
}

// Every label and picture of the page, named as the window's controls.
Shown shownPage(const ResultPage &page)
{
    Shown shown;
    shown["lblName"] = shownLabel(page.lblName, false);
    shown["lblFengShuiKuaNo"] = shownLabel(page.lblFengShuiKuaNo, false);
    shown["lblFengShuiTrigram"] = shownLabel(page.lblFengShuiTrigram, false);
    shown["lblFengShuiColour"] = shownLabel(page.lblFengShuiColour, false);
    shown["lblFengShuiElement"] = shownLabel(page.lblFengShuiElement, false);
    shown["lblFengShuiGroup"] = shownLabel(page.lblFengShuiGroup, false);
    shown["lblElementDesc"] = shownLabel(page.lblElementDesc, false);
    const auto picture = [](const std::string &file) { return ":/pictures/" + file; };
    shown["imgTrigram picture"] = picture(page.imgTrigram);
    shown["imgColour picture"] = picture(page.imgColour);
    shown["imgElement picture"] = picture(page.imgElement);
    shown["imgTrigram2 picture"] = picture(page.imgTrigram2);
    shown["imgTrigram_House picture"] = picture(page.imgTrigramHouse);
    // The window's controls by name and the fields they show.
    for (std::size_t i = 0; i < kDirectionCount; ++i) {
        shown["lblDirection_" + std::to_string(i)] = shownLabel(page.personalGrid.around[i], true);
        shown["lblDirection_House_" + std::to_string(i)] = shownLabel(page.houseGrid.around[i], true);
        shown["lblDirection_Facing_Sitting_" + std::to_string(i)]
            = shownLabel(page.markers[indexOf(kMarkerDirections[i])], false);
    }
    shown["lblDirection_8"] = shownLabel(page.personalGrid.centre, true);
    shown["lblDirection_House_8"] = shownLabel(page.houseGrid.centre, true);
    for (std::size_t k = 0; k < kAspectCount; ++k) {
        shown["lblDirection_" + std::to_string(9 + k)] = shownLabel(page.personalDirections[k], false);
        shown["lblResult_House_" + std::to_string(5 + k)] = shownLabel(page.houseDirections[k], false);
    }
    shown["lblResult_House_0"] = shownLabel(page.houseTrigram, false);
    shown["lblResult_House_1"] = shownLabel(page.compassRange, false);
    shown["lblResult_House_2"] = shownLabel(page.facing, false);
    shown["lblResult_House_3"] = shownLabel(page.sitting, false);
    shown["lblResult_House_4"] = shownLabel(page.rating, false);
    shown["lblResult_House_13"] = shownLabel(page.personTrigram, false);
    return shown;
}

// Each control of the page shows what the recording holds, and the
// recording holds every control of the page.
template <std::size_t N> void expectShownAsRecorded(const ResultPage &page, const Recorded (&recorded)[N])
{
    Shown shown = shownPage(page);
    for (const auto &[control, text] : recorded) {
        const auto it = shown.find(control);
        if (it == shown.end()) {
            ADD_FAILURE() << control << " recorded twice";
            continue;
        }
        EXPECT_EQ(it->second, text) << control;
        shown.erase(it);
    }
    for (const auto &[control, text] : shown)
        ADD_FAILURE() << control << " shows \"" << text << "\", which the recording does not hold";
}

ResultPage pageFor(std::string_view name, Sex sex, BirthDate born, int compassIndex)
{
    RequestFields fields;
    fields.name = name;
    fields.born = born;
    fields.sex = sex;
    fields.compassIndex = compassIndex;
    const Result<ReadingRequest> request = validateRequest(fields);
    EXPECT_TRUE(request.ok()) << request.error().message;
    return request.ok() ? renderResultPage(computeReading(*request)) : ResultPage{};
}

// Ann, female, born 10 January 1970 (counted 1969, Kua 2), house facing
// 157.5 - 202.5, as the result window showed her reading.
constexpr Recorded kAnnRecorded[] = {
    {"lblName", "Ms. Ann"},
    {"lblFengShuiKuaNo", "2"},
    {"lblFengShuiTrigram", "Kun"},
    {"lblFengShuiColour", "Black"},
    {"lblFengShuiElement", "Earth"},
    {"lblFengShuiGroup", "West"},
    {"lblElementDesc",
     "You are grounded and have strong roots that spread throughout the soil. You are very loyal and "
     "dependable. At the same time you can be stubborn and stick to your decisions. You can be the best "
     "friend or the worst enemy.\r\n\r\nElement Earth is compatible with elements Fire and "
     "Metal.\r\n\r\nElement Earth is not compatible with elements Wood and Water."},
    {"imgTrigram picture", ":/pictures/trigrams/kun.svg"},
    {"imgColour picture", ":/pictures/colours/black.svg"},
    {"imgElement picture", ":/pictures/elements/earth.svg"},
    {"imgTrigram2 picture", ":/pictures/trigrams/kun.svg"},
    {"imgTrigram_House picture", ":/pictures/trigrams/kan.svg"},
    {"lblDirection_0", "NW [#ff00ff]"},
    {"lblDirection_1", "N [#ffffff]"},
    {"lblDirection_2", "NE [#00ffff]"},
    {"lblDirection_3", "W [#00ff00]"},
    {"lblDirection_4", "E [#ffffff]"},
    {"lblDirection_5", "SW [#ffff00]"},
    {"lblDirection_6", "S [#ffffff]"},
    {"lblDirection_7", "SE [#ffffff]"},
    {"lblDirection_8", " [#ffffff]"},
    {"lblDirection_9", "North East"},
    {"lblDirection_10", "West"},
    {"lblDirection_11", "North West"},
    {"lblDirection_12", "South West"},
    {"lblDirection_13", "East"},
    {"lblDirection_14", "South East"},
    {"lblDirection_15", "South"},
    {"lblDirection_16", "North"},
    {"lblResult_House_0", "Kan"},
    {"lblResult_House_1", "157.5 - 202.5"},
    {"lblResult_House_2", "South"},
    {"lblResult_House_3", "North"},
    {"lblResult_House_4", "DISASTROUS"},
    {"lblResult_House_5", "South East"},
    {"lblResult_House_6", "East"},
    {"lblResult_House_7", "South"},
    {"lblResult_House_8", "North"},
    {"lblResult_House_9", "West"},
    {"lblResult_House_10", "North East"},
    {"lblResult_House_11", "North West"},
    {"lblResult_House_12", "South West"},
    {"lblResult_House_13", "Kun"},
    {"lblDirection_House_0", "NW [#ffffff]"},
    {"lblDirection_House_1", "N [#ffff00]"},
    {"lblDirection_House_2", "NE [#ffffff]"},
    {"lblDirection_House_3", "W [#ffffff]"},
    {"lblDirection_House_4", "E [#00ff00]"},
    {"lblDirection_House_5", "SW [#ffffff]"},
    {"lblDirection_House_6", "S [#ff00ff]"},
    {"lblDirection_House_7", "SE [#00ffff]"},
    {"lblDirection_House_8", "Kan [#ffffff]"},
    {"lblDirection_Facing_Sitting_0", "Facing Direction"},
    {"lblDirection_Facing_Sitting_1", "South-West [hidden]"},
    {"lblDirection_Facing_Sitting_2", "West [hidden]"},
    {"lblDirection_Facing_Sitting_3", "North-West [hidden]"},
    {"lblDirection_Facing_Sitting_4", "Sitting Direction"},
    {"lblDirection_Facing_Sitting_5", "North-East [hidden]"},
    {"lblDirection_Facing_Sitting_6", "East [hidden]"},
    {"lblDirection_Facing_Sitting_7", "South-East [hidden]"},
};

// Bob, male, born 15 March 1970 (Kua 3), house facing 202.5 - 247.5.
constexpr Recorded kBobRecorded[] = {
    {"lblName", "Mr. Bob"},
    {"lblFengShuiKuaNo", "3"},
    {"lblFengShuiTrigram", "Chen"},
    {"lblFengShuiColour", "Green"},
    {"lblFengShuiElement", "Wood"},
    {"lblFengShuiGroup", "East"},
    {"lblElementDesc",
     "You are committed to your work and always fulfill your commitments. You are always young at heart and "
     "aim to reach the top and spread out.\r\n\r\nElement Wood is compatible with elements Water and "
     "Fire.\r\n\r\nElement Wood is not compatible with elements Metal and Soil."},
    {"imgTrigram picture", ":/pictures/trigrams/chen.svg"},
    {"imgColour picture", ":/pictures/colours/green.svg"},
    {"imgElement picture", ":/pictures/elements/wood.svg"},
    {"imgTrigram2 picture", ":/pictures/trigrams/chen.svg"},
    {"imgTrigram_House picture", ":/pictures/trigrams/ken.svg"},
    {"lblDirection_0", "NW [#ffffff]"},
    {"lblDirection_1", "N [#00ff00]"},
    {"lblDirection_2", "NE [#ffffff]"},
    {"lblDirection_3", "W [#ffffff]"},
    {"lblDirection_4", "E [#ffff00]"},
    {"lblDirection_5", "SW [#ffffff]"},
    {"lblDirection_6", "S [#00ffff]"},
    {"lblDirection_7", "SE [#ff00ff]"},
    {"lblDirection_8", " [#ffffff]"},
    {"lblDirection_9", "South"},
    {"lblDirection_10", "North"},
    {"lblDirection_11", "South East"},
    {"lblDirection_12", "East"},
    {"lblDirection_13", "South West"},
    {"lblDirection_14", "North West"},
    {"lblDirection_15", "North East"},
    {"lblDirection_16", "West"},
    {"lblResult_House_0", "Ken"},
    {"lblResult_House_1", "202.5 - 247.5"},
    {"lblResult_House_2", "South-West"},
    {"lblResult_House_3", "North-East"},
    {"lblResult_House_4", "BAD"},
    {"lblResult_House_5", "South West"},
    {"lblResult_House_6", "North West"},
    {"lblResult_House_7", "West"},
    {"lblResult_House_8", "North East"},
    {"lblResult_House_9", "South"},
    {"lblResult_House_10", "North"},
    {"lblResult_House_11", "East"},
    {"lblResult_House_12", "South East"},
    {"lblResult_House_13", "Chen"},
    {"lblDirection_House_0", "NW [#00ff00]"},
    {"lblDirection_House_1", "N [#ffffff]"},
    {"lblDirection_House_2", "NE [#ffff00]"},
    {"lblDirection_House_3", "W [#ff00ff]"},
    {"lblDirection_House_4", "E [#ffffff]"},
    {"lblDirection_House_5", "SW [#00ffff]"},
    {"lblDirection_House_6", "S [#ffffff]"},
    {"lblDirection_House_7", "SE [#ffffff]"},
    {"lblDirection_House_8", "Ken [#ffffff]"},
    {"lblDirection_Facing_Sitting_0", "South [hidden]"},
    {"lblDirection_Facing_Sitting_1", "Facing Direction"},
    {"lblDirection_Facing_Sitting_2", "West [hidden]"},
    {"lblDirection_Facing_Sitting_3", "North-West [hidden]"},
    {"lblDirection_Facing_Sitting_4", "North [hidden]"},
    {"lblDirection_Facing_Sitting_5", "Sitting Direction"},
    {"lblDirection_Facing_Sitting_6", "East [hidden]"},
    {"lblDirection_Facing_Sitting_7", "South-East [hidden]"},
};

TEST(RenderResultPage, AnnAsTheResultWindowShowedIt)
{
    const ResultPage page = pageFor("Ann", Sex::Female, {10, 1, 1970}, 0);
    expectShownAsRecorded(page, kAnnRecorded);
    EXPECT_EQ(page.selectedTab, 0);
}

TEST(RenderResultPage, BobAsTheResultWindowShowedIt)
{
    const ResultPage page = pageFor("Bob", Sex::Male, {15, 3, 1970}, 1);
    expectShownAsRecorded(page, kBobRecorded);
    EXPECT_EQ(page.selectedTab, 0);
}

Reading readingFor(int kua, int compassIndex)
{
    Reading reading;
    reading.request = storedRequest("Ann", Sex::Female, 1, 6, 1970, compassIndex);
    reading.profile = profileReading(kua);
    reading.house = houseReading(compassIndex, reading.profile.trigram);
    return reading;
}

std::string lowerCase(std::string_view text)
{
    std::string result;
    for (const char ch : text) {
        if (ch == ' ')
            result += '-';
        else
            result += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    }
    return result;
}

TEST(RenderResultPage, EachKuaShowsItsProfileDirectionsAndPictures)
{
    for (int kua = 1; kua <= 9; ++kua) {
        SCOPED_TRACE("Kua " + std::to_string(kua));
        const ResultPage page = renderResultPage(readingFor(kua, 0));
        const auto &expected = test::kExpectedProfiles[static_cast<std::size_t>(kua - 1)];
        const auto &row = test::kExpectedDirections[static_cast<std::size_t>(kua - 1)];
        EXPECT_EQ(page.lblFengShuiKuaNo.caption, std::to_string(kua));
        EXPECT_EQ(page.lblFengShuiTrigram.caption, expected.trigram);
        EXPECT_EQ(page.lblFengShuiElement.caption, expected.element);
        EXPECT_EQ(page.lblFengShuiColour.caption, expected.colour);
        EXPECT_EQ(page.lblFengShuiGroup.caption, expected.group);
        EXPECT_EQ(page.lblElementDesc.caption, test::expectedElementText(expected.element));
        EXPECT_EQ(page.personTrigram.caption, expected.trigram);
        EXPECT_EQ(page.imgTrigram, "trigrams/" + lowerCase(expected.trigram) + ".svg");
        EXPECT_EQ(page.imgTrigram2, page.imgTrigram);
        EXPECT_EQ(page.imgColour, "colours/" + lowerCase(expected.colour) + ".svg");
        EXPECT_EQ(page.imgElement, "elements/" + lowerCase(expected.element) + ".svg");
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(page.personalDirections[i].caption, row[i]) << "aspect " << i;
        test::expectGrid(page.personalGrid, test::goodCellsOfRow(row));
        const ResultPage fresh;
        for (std::size_t cell = 0; cell < 8; ++cell)
            EXPECT_EQ(page.personalGrid.around[cell].caption, fresh.personalGrid.around[cell].caption)
                << "cell " << cell;
        EXPECT_EQ(page.personalGrid.centre.caption, fresh.personalGrid.centre.caption);
    }
}

TEST(RenderResultPage, KuaTwoAndFiveDifferOnlyInColour)
{
    const ResultPage two = renderResultPage(readingFor(2, 3));
    const ResultPage five = renderResultPage(readingFor(5, 3));
    EXPECT_EQ(two.imgColour, "colours/black.svg");
    EXPECT_EQ(five.imgColour, "colours/orange.svg");
    EXPECT_EQ(five.lblFengShuiColour.caption, "Orange");
    ResultPage fiveWithTwosColour = five;
    fiveWithTwosColour.imgColour = two.imgColour;
    fiveWithTwosColour.lblFengShuiColour = two.lblFengShuiColour;
    fiveWithTwosColour.lblFengShuiKuaNo = two.lblFengShuiKuaNo;
    EXPECT_EQ(fiveWithTwosColour, two);
}

TEST(RenderResultPage, EachCompassIndexShowsItsHouseGridAndMarkers)
{
    struct ExpectedHouse {
        std::string_view range, facing, sitting, trigram;
        int kua;
    };
    constexpr ExpectedHouse kExpectedHouses[8] = {
        {"157.5 - 202.5", "South", "North", "Kan", 1},
        {"202.5 - 247.5", "South-West", "North-East", "Ken", 8},
        {"247.5 - 292.5", "West", "East", "Chen", 3},
        {"292.5 - 337.5", "North-West", "South-East", "Sun", 4},
        {"337.5 - 22.5", "North", "South", "Li", 9},
        {"22.5 - 67.5", "North-East", "South-West", "Kun", 2},
        {"67.5 - 112.5", "East", "West", "Tui", 7},
        {"112.5 - 157.5", "South-East", "North-West", "Chien", 6},
    };
    // The markers around the house grid before a reading names them, below
    // the grid first, clockwise.
    constexpr std::string_view kMarkerCaptions[8]
        = {"South", "South-West", "West", "North-West", "North", "North-East", "East", "South-East"};

    const ResultPage fresh;
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE("compass index " + std::to_string(c));
        const ExpectedHouse &expected = kExpectedHouses[c];
        const auto &row = test::kExpectedDirections[static_cast<std::size_t>(expected.kua - 1)];
        const ResultPage page = renderResultPage(readingFor(1, c));

        EXPECT_EQ(page.houseTrigram.caption, expected.trigram);
        EXPECT_EQ(page.compassRange.caption, expected.range);
        EXPECT_EQ(page.facing.caption, expected.facing);
        EXPECT_EQ(page.sitting.caption, expected.sitting);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_EQ(page.houseDirections[i].caption, row[i]) << "aspect " << i;
        EXPECT_EQ(page.imgTrigramHouse, "trigrams/" + lowerCase(expected.trigram) + ".svg");

        // The grid of the house's Kua number, its trigram in the centre.
        test::expectGrid(page.houseGrid, test::goodCellsOfRow(row));
        EXPECT_EQ(page.houseGrid.centre.caption, expected.trigram);
        for (std::size_t cell = 0; cell < 8; ++cell)
            EXPECT_EQ(page.houseGrid.around[cell].caption, fresh.houseGrid.around[cell].caption);

        // Marker c names the facing, the opposite one the sitting; the other
        // six are hidden and keep their captions.
        for (std::size_t m = 0; m < 8; ++m) {
            const LabelState &marker = page.markers[indexOf(kMarkerDirections[m])];
            if (m == static_cast<std::size_t>(c)) {
                EXPECT_EQ(marker, (LabelState{"Facing Direction", colours::kWhite, true})) << "marker " << m;
            } else if (m == static_cast<std::size_t>((c + 4) % 8)) {
                EXPECT_EQ(marker, (LabelState{"Sitting Direction", colours::kWhite, true})) << "marker " << m;
            } else {
                EXPECT_EQ(marker, (LabelState{std::string(kMarkerCaptions[m]), colours::kWhite, false}))
                    << "marker " << m;
            }
        }
    }
}

TEST(RenderResultPage, RatingInCapitals)
{
    // Person Kan (Kua 1) in each house.
    constexpr std::string_view byCompassIndex[8] = {"GOOD",      "DISASTROUS", "VERY GOOD",      "EXCELLENT",
                                                    "EXCELLENT", "DISASTROUS", "UNSATISFACTORY", "BAD"};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(renderResultPage(readingFor(1, c)).rating.caption, byCompassIndex[c]) << c;
}

TEST(RenderResultPage, NameIsAddressedBySex)
{
    EXPECT_EQ(pageFor(" Ann ", Sex::Female, {1, 5, 1970}, 0).lblName.caption, "Ms. Ann");
    EXPECT_EQ(pageFor("Zo\u00EB", Sex::Male, {1, 5, 1970}, 0).lblName.caption, "Mr. Zo\u00EB");
    EXPECT_EQ(pageFor("   ", Sex::Male, {1, 5, 1970}, 0).lblName.caption, "Mr. ");
    // Only the rating is put in capitals, never the name.
    EXPECT_EQ(pageFor("ann lee", Sex::Female, {1, 5, 1970}, 0).lblName.caption, "Ms. ann lee");
}

}  // namespace
}  // namespace eh
