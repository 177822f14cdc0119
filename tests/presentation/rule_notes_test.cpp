// The notes on the rules a reading was made under, in English.

#include <optional>

#include <gtest/gtest.h>

#include "mountains.h"
#include "request.h"
#include "rule_notes.h"

namespace eh {
namespace {

TEST(CountedYearText, NamesTheRuleAndTheStart)
{
    RequestFields fields;
    fields.name = "Ann";
    fields.born = BirthDate{3, 2, 2024};
    fields.sex = Sex::Male;
    fields.rules.yearStart = YearStart::Lichun;
    EXPECT_EQ(countedYearText(*validateRequest(fields)),
              "Counted year 2023: the year 2024 starts at Lichun, 4 February 2024");
    fields.rules.yearStart = YearStart::LunarNewYear;
    EXPECT_EQ(countedYearText(*validateRequest(fields)),
              "Counted year 2023: the year 2024 starts at the lunar new year, 10 February 2024");
    fields.rules.yearStart = YearStart::March;
    EXPECT_EQ(countedYearText(*validateRequest(fields)),
              "Counted year 2023: the year 2024 starts on 1 March");
}

TEST(EdgeWarningText, OnlyNearAnEdgeAndNamingTheNeighbour)
{
    for (const int tenths : {1544, 1545, 1575, 1605, 1606, 0, 194, 195, 3374, 3599}) {
        const FacingMountain facing = facingMountain(Bearing::ofTenths(tenths));
        EXPECT_EQ(facing.nearEdge(), !edgeWarningText(facing).empty()) << tenths;
    }
    EXPECT_EQ(edgeWarningText(facingMountain(Bearing::ofTenths(1605))),
              "The bearing 160.5\u00B0 lies within 3\u00B0 of the edge of its compass range: the house could "
              "face the neighbouring range 112.5 - 157.5 (South East).");
    // Every decimal written is the bearing's own.
    EXPECT_EQ(edgeWarningText(facingMountain(*Bearing::parse("25.49"))),
              "The bearing 25.49\u00B0 lies within 3\u00B0 of the edge of its compass range: the house could "
              "face the neighbouring range 337.5 - 22.5 (North).");
}

TEST(Kua5RuleText, OneSentenceForEachRule)
{
    EXPECT_EQ(kua5RuleText(Kua5Rule::Kun), "Kua 5: both sexes take the Kun row (Kua 2's)");
    EXPECT_EQ(kua5RuleText(Kua5Rule::BySex),
              "Kua 5 by sex: men take the Kun row, women the Gen row (Kua 8's)");
}

}  // namespace
}  // namespace eh
