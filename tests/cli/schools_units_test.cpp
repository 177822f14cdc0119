// The schools' choices in the command line's library: bearings read from
// text, and batch's kept JSON text under the rules.

#include <gtest/gtest.h>

#include <string>

#include "facing.h"
#include "json_line.h"
#include "json_reading.h"
#include "kua.h"
#include "mountains.h"
#include "request_text.h"

namespace eh::cli {
namespace {

// Every tenth of the circle, written as the user writes it: the bearing
// read from the text lies in the range parseFacing decides, and calc's own
// decision on whole tenths agrees.
TEST(FacingBearing, EveryTenthAgreesWithTheTextDecision)
{
    for (int tenths = 0; tenths < kTenthsInCircle; ++tenths) {
        const std::string text = bearingText(tenths);
        const Result<int> index = parseFacing(text);
        ASSERT_TRUE(index.ok()) << text;
        EXPECT_TRUE(facingBearing(text) == Bearing::ofTenths(tenths)) << text;
        EXPECT_EQ(compassIndexForBearing(tenths), *index) << text;
    }
}

TEST(FacingBearing, OnlyBearingsHaveOne)
{
    // The text the bearing is written as from then on, its tenths and the
    // decimals beyond them.
    struct Case {
        const char *typed;
        const char *text;
        int tenths;
        const char *finer;
    };
    const Case cases[] = {
        {"183\u00B0", "183.0", 1830, ""},   {"157.49", "157.49", 1574, "9"},
        {"359.99", "359.99", 3599, "9"},    {"-0.0", "0.0", 0, ""},
        {"25.550", "25.55", 255, "5"},      {"007.25", "7.25", 72, "5"},
        {"8.000", "8.0", 80, ""},           {"22.4999", "22.4999", 224, "999"},
        {"183.5\u00B0", "183.5", 1835, ""},
    };
    for (const Case &c : cases) {
        const std::optional<Bearing> bearing = facingBearing(c.typed);
        ASSERT_TRUE(bearing.has_value()) << c.typed;
        EXPECT_EQ(bearing->text(), c.text) << c.typed;
        EXPECT_EQ(bearing->tenths(), c.tenths) << c.typed;
        EXPECT_EQ(bearing->finerDigits(), c.finer) << c.typed;
    }
    for (const char *notABearing : {"4", "157.5 - 202.5", "360.0", "north", "359.99.1"})
        EXPECT_FALSE(facingBearing(notABearing).has_value()) << notABearing;
}

// Kua 5 men and women, under both Kua 5 rules and with bearings, through
// one writer: every line must be the one readingJson gives, so the kept
// text can never carry one person's profile into another's line.
TEST(JsonLineWriterRules, KeptTextIsRightForEveryPerson)
{
    for (const bool rulesGiven : {false, true}) {
        for (const Kua5Rule kua5 : {Kua5Rule::Kun, Kua5Rule::BySex}) {
            JsonLineWriter writer(rulesGiven);
            for (int round = 0; round < 2; ++round) {
                for (int year = 1970; year < 1979; ++year) {
                    for (const char *sex : {"female", "male"}) {
                        for (const char *facing : {"0", "160.5", "7", "22.4", "183.0"}) {
                            const std::string born = std::to_string(year) + "-06-01";
                            const RequestText text{"Ann", sex, born, facing, {YearStart::Lichun, kua5}};
                            const Result<ReadingRequest> request = buildRequest(text);
                            ASSERT_TRUE(request.ok()) << request.error().message;
                            std::string line;
                            writer.append(line, *request);
                            EXPECT_EQ(line, readingJson(computeReading(*request), rulesGiven).dump() + "\n")
                                << born << ' ' << sex << ' ' << facing;
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace eh::cli
