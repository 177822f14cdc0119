// Reading a sex or a month back from its English name, as files and the
// command line give them.

#include <optional>
#include <stdexcept>
#include <string_view>

#include <gtest/gtest.h>

#include "names.h"

namespace eh {
namespace {

// A round trip: each month's name, read back, must give its own number. Three names are also
// pinned as text.
TEST(MonthNamed, EveryMonthNameGivesItsNumber)
{
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(monthNamed(monthName(month)), month) << month;
    EXPECT_EQ(monthName(1), "January");
    EXPECT_EQ(monthName(2), "February");
    EXPECT_EQ(monthName(12), "December");
}

// Matching is exact. Differences in letter case, surrounding spaces, abbreviations, empty text and
// digits all give nullopt instead of a month.
TEST(MonthNamed, OnlyTheExactNameIsAMonth)
{
    for (const std::string_view text : {"january", "JANUARY", "January ", " May", "Jan", "", "Sept", "13"})
        EXPECT_EQ(monthNamed(text), std::nullopt) << '"' << text << '"';
}

// Both neighbours of the valid range, 0 and 13, must throw rather than return a name.
TEST(MonthName, NumberOutsideOneToTwelveIsRefused)
{
    EXPECT_THROW(static_cast<void>(monthName(0)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(monthName(13)), std::out_of_range);
}

// Both the literal names and whatever sexName writes must read back. Changes in case, extra
// spaces, a single letter or a misspelling give nullopt.
TEST(SexNamed, OnlyTheExactNameIsASex)
{
    EXPECT_EQ(sexNamed("Male"), Sex::Male);
    EXPECT_EQ(sexNamed("Female"), Sex::Female);
    EXPECT_EQ(sexNamed(sexName(Sex::Male)), Sex::Male);
    EXPECT_EQ(sexNamed(sexName(Sex::Female)), Sex::Female);
    for (const std::string_view text : {"male", "MALE", "Male ", "F", "", "Femal"})
        EXPECT_EQ(sexNamed(text), std::nullopt) << '"' << text << '"';
}

}  // namespace
}  // namespace eh
