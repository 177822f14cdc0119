// checkBirthDate with the Gregorian leap-year rule, and its two messages.

#include <string_view>

#include <gtest/gtest.h>

#include "birth_date.h"

namespace eh {
namespace {

constexpr std::string_view kBad = "Please Enter Correct Date Or Month!";
constexpr std::string_view kBadSpaced = "Please Enter Correct Date Or Month !";

TEST(CheckBirthDate, TwentyNinthFebruary)
{
    EXPECT_EQ(checkBirthDate(29, 2, 1900), kBad);
    EXPECT_EQ(checkBirthDate(29, 2, 1901), kBad);
    EXPECT_EQ(checkBirthDate(29, 2, 2100), kBad);
    EXPECT_EQ(checkBirthDate(29, 2, 1904), std::nullopt);
    EXPECT_EQ(checkBirthDate(29, 2, 2000), std::nullopt);
    EXPECT_EQ(checkBirthDate(29, 2, 2048), std::nullopt);
    EXPECT_EQ(checkBirthDate(28, 2, 1900), std::nullopt);
    EXPECT_EQ(checkBirthDate(28, 2, 1901), std::nullopt);
}

TEST(CheckBirthDate, ThirtiethAndThirtyFirstFebruaryAlwaysRefused)
{
    for (const int year : {1900, 1901, 1904, 2000, 2048, 2050}) {
        EXPECT_EQ(checkBirthDate(30, 2, year), kBad) << year;
        EXPECT_EQ(checkBirthDate(31, 2, year), kBad) << year;
    }
}

TEST(CheckBirthDate, ThirtyFirstOfShortMonthsHasTheSpacedMessage)
{
    for (const int month : {4, 6, 9, 11}) {
        EXPECT_EQ(checkBirthDate(31, month, 1970), kBadSpaced) << month;
        EXPECT_EQ(checkBirthDate(30, month, 1970), std::nullopt) << month;
    }
    for (const int month : {1, 3, 5, 7, 8, 10, 12})
        EXPECT_EQ(checkBirthDate(31, month, 1970), std::nullopt) << month;
}

TEST(CheckBirthDate, EveryListedDate)
{
    // Every combination the input window offers: refused exactly when the
    // date does not exist in the Gregorian calendar.
    constexpr int kDaysIn[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int year = kFirstListedYear; year <= kLastListedYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const int days = kDaysIn[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
            for (int day = 1; day <= kDaysListed; ++day) {
                const auto result = checkBirthDate(day, month, year);
                if (day <= days) {
                    EXPECT_EQ(result, std::nullopt) << day << '/' << month << '/' << year;
                } else {
                    EXPECT_TRUE(result.has_value()) << day << '/' << month << '/' << year;
                }
            }
        }
    }
}

TEST(CheckBirthDate, LeapYearRule)
{
    EXPECT_FALSE(isLeapYear(1900));
    EXPECT_FALSE(isLeapYear(1901));
    EXPECT_FALSE(isLeapYear(2100));
    EXPECT_TRUE(isLeapYear(1904));
    EXPECT_TRUE(isLeapYear(2000));
    EXPECT_TRUE(isLeapYear(2048));
}

TEST(CheckBirthDate, OutOfListValuesAreRefused)
{
    EXPECT_EQ(checkBirthDate(0, 1, 1970), kBad);
    EXPECT_EQ(checkBirthDate(32, 1, 1970), kBad);
    EXPECT_EQ(checkBirthDate(1, 0, 1970), kBad);
    EXPECT_EQ(checkBirthDate(1, 13, 1970), kBad);
}

}  // namespace
}  // namespace eh
