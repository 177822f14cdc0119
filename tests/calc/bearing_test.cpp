// Bearings exactly as written: their text, and the edge warning decided on
// every decimal rather than on the tenths alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mountains.h"
#include "reading.h"
#include "request.h"

namespace eh {
namespace {

TEST(Bearing, ParsesAsWrittenAndWritesItBack)
{
    struct Case {
        const char *written;
        std::optional<std::string> text;  // nothing: refused
        double degrees;
    };
    const Case cases[] = {
        {"183.5", "183.5", 183.5},       {"183", "183.0", 183.0},     {"8.000", "8.0", 8.0},
        {"25.55", "25.55", 25.55},       {"025.550", "25.55", 25.55}, {"0.05", "0.05", 0.05},
        {"359.999", "359.999", 359.999}, {"0", "0.0", 0.0},           {"360", std::nullopt, 0},
        {"1000.5", std::nullopt, 0},     {"183.", std::nullopt, 0},   {".5", std::nullopt, 0},
        {"18 3", std::nullopt, 0},       {"-1.0", std::nullopt, 0},   {"1.2.3", std::nullopt, 0},
        {"", std::nullopt, 0},
    };
    for (const Case &c : cases) {
        const std::optional<Bearing> bearing = Bearing::parse(c.written);
        ASSERT_EQ(bearing.has_value(), c.text.has_value()) << c.written;
        if (!bearing)
            continue;
        EXPECT_EQ(bearing->text(), *c.text) << c.written;
        EXPECT_EQ(bearing->degrees(), c.degrees) << c.written;
        EXPECT_EQ(Bearing::parse(bearing->text()), bearing) << c.written;
    }
    // One decimal: the tenths alone, as ever.
    EXPECT_EQ(Bearing::parse("183.5"), Bearing::ofTenths(1835));
    EXPECT_EQ(Bearing::ofTenths(1835).degrees(), 1835 / 10.0);
}

// The North East range runs from 22.5 to 67.5: within 3 degrees of 22.5 up
// to 25.5, and from 64.5 on.
TEST(Bearing, NearAnEdgeIsDecidedOnEveryDecimal)
{
    struct Case {
        const char *written;
        bool nearEdge;
    };
    const Case cases[] = {
        {"25.5", true}, {"25.50", true},  {"25.55", false},   {"25.5000001", false}, {"25.49", true},
        {"64.5", true}, {"64.45", false}, {"64.4999", false}, {"64.51", true},       {"19.45", false},
        {"19.5", true}, {"19.55", true},  {"340.55", false},  {"340.5", true},       {"334.55", true},
    };
    for (const Case &c : cases) {
        const std::optional<Bearing> bearing = Bearing::parse(c.written);
        ASSERT_TRUE(bearing) << c.written;
        const FacingMountain facing = facingMountain(*bearing);
        EXPECT_EQ(facing.nearEdge(), c.nearEdge) << c.written;
        EXPECT_EQ(facing.mountain, mountainIndex(bearing->tenths())) << c.written;
    }
}

TEST(Bearing, ARequestKeepsItAndItsRangeIsChecked)
{
    RequestFields fields;
    fields.name = "Ann";
    fields.born = BirthDate{1, 6, 1970};
    fields.sex = Sex::Male;
    fields.compassIndex = 5;  // 22.5 - 67.5
    fields.bearing = Bearing::parse("25.55");
    const Result<ReadingRequest> request = validateRequest(fields);
    ASSERT_TRUE(request.ok()) << request.error().message;
    EXPECT_EQ(request->bearing->text(), "25.55");
    EXPECT_FALSE(computeReading(*request).mountain->nearEdge());
    fields.bearing = Bearing::parse("22.45");
    ASSERT_FALSE(validateRequest(fields).ok());
    EXPECT_EQ(validateRequest(fields).error().message,
              "The bearing 22.45\u00B0 lies outside the compass range 22.5 - 67.5");
}

}  // namespace
}  // namespace eh
