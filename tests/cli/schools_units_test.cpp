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
        EXPECT_EQ(facingBearingTenths(text), tenths) << text;
        EXPECT_EQ(compassIndexForBearing(tenths), *index) << text;
    }
}

TEST(FacingBearing, OnlyBearingsHaveOne)
{
    EXPECT_EQ(facingBearingTenths("183\u00B0"), 1830);
    EXPECT_EQ(facingBearingTenths("157.49"), 1574);  // cut to the tenth: still South East
    EXPECT_EQ(facingBearingTenths("359.99"), 3599);
    EXPECT_EQ(facingBearingTenths("-0.0"), 0);
    EXPECT_EQ(facingBearingTenths("4"), std::nullopt);
    EXPECT_EQ(facingBearingTenths("157.5 - 202.5"), std::nullopt);
    EXPECT_EQ(facingBearingTenths("360.0"), std::nullopt);
    EXPECT_EQ(facingBearingTenths("north"), std::nullopt);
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
