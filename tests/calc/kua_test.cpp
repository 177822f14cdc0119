// kuaYear and kuaNumber, against the traditional rule written out here
// independently.

#include <string>

#include <gtest/gtest.h>

#include "kua.h"

namespace eh {
namespace {

// The traditional rule: repeated digit sum of the whole year, male 11 - r,
// female r + 4, each reduced by 9 above 9; a digit sum of 0 gives male 1,
// female 5.
int ruleKua(int year, Sex sex)
{
    int sum = 0;
    for (int n = year; n > 0; n /= 10)
        sum += n % 10;
    const bool male = sex == Sex::Male;
    if (sum == 0)
        return male ? 1 : 5;
    while (sum > 9) {
        int next = 0;
        for (int n = sum; n > 0; n /= 10)
            next += n % 10;
        sum = next;
    }
    int k = male ? 11 - sum : sum + 4;
    if (k > 9)
        k -= 9;
    return k;
}

// The two-digit formula that the rule must reproduce for 1900-1999, on the
// last two digits of the year: add them, add the digits of a two-digit sum,
// then male 10 - t, female t + 5, and add the digits of a two-digit result.
int addDigitsOnce(int s)
{
    return s >= 10 ? s / 10 + s % 10 : s;
}

int twoDigitKua(int lastTwoDigits, Sex sex)
{
    const int t = addDigitsOnce(lastTwoDigits / 10 + lastTwoDigits % 10);
    return addDigitsOnce(sex == Sex::Male ? 10 - t : t + 5);
}

TEST(KuaYear, JanuaryAndFebruaryCountForThePreviousYear)
{
    struct Case {
        int year, month, counted;
    };
    const Case cases[] = {
        {1970, 1, 1969}, {1970, 2, 1969}, {1970, 3, 1970}, {1970, 12, 1970}, {1900, 1, 1899},
        {1900, 3, 1900}, {2000, 1, 1999}, {2000, 2, 1999}, {2050, 2, 2049},  {2050, 12, 2050},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kuaYear(c.year, c.month), c.counted) << c.year << '/' << c.month;
    for (int month = 3; month <= 12; ++month)
        EXPECT_EQ(kuaYear(1985, month), 1985) << month;
}

TEST(KuaNumber, KnownYearsAndSexes)
{
    struct Case {
        int countedYear;
        Sex sex;
        int kua;
    };
    const Case cases[] = {
        {2000, Sex::Male, 9},   {2000, Sex::Female, 6}, {1899, Sex::Male, 2},   {1899, Sex::Female, 4},
        {2024, Sex::Male, 3},   {1970, Sex::Male, 3},   {1969, Sex::Male, 4},   {1969, Sex::Female, 2},
        {1999, Sex::Female, 5}, {1999, Sex::Male, 1},   {1900, Sex::Male, 1},   {1900, Sex::Female, 5},
        {1905, Sex::Male, 5},   {1905, Sex::Female, 1}, {2050, Sex::Male, 4},   {2050, Sex::Female, 2},
        {1977, Sex::Male, 5},   {1964, Sex::Male, 9},   {1985, Sex::Female, 9}, {2049, Sex::Female, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(kuaNumber(c.countedYear, c.sex), c.kua) << c.countedYear << ' ' << sexName(c.sex);
}

TEST(KuaNumber, BirthDatesIncludingJanuaryAndFebruary)
{
    struct Case {
        int year, month;
        Sex sex;
        int kua;
    };
    const Case cases[] = {
        {1970, 1, Sex::Male, 4},  // counts as 1969
        {1970, 2, Sex::Female, 2},  // counts as 1969
        {1970, 3, Sex::Male, 3},   {1970, 1, Sex::Female, 2}, {2000, 1, Sex::Male, 1},  // counts as 1999
        {2000, 2, Sex::Female, 5},  // counts as 1999
        {2000, 3, Sex::Male, 9},   {2000, 3, Sex::Female, 6}, {1900, 1, Sex::Male, 2},  // counts as 1899
        {1900, 2, Sex::Female, 4},  // counts as 1899
        {1900, 3, Sex::Male, 1},   {2050, 1, Sex::Female, 1},  // counts as 2049
        {2050, 12, Sex::Male, 4},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(kuaNumber(kuaYear(c.year, c.month), c.sex), c.kua)
            << c.year << '/' << c.month << ' ' << sexName(c.sex);
    }
}

TEST(KuaNumber, EveryCountedYearFollowsTheRule)
{
    // 0 to 9999: the whole-year rule holds beyond the years the input offers.
    for (int year = 0; year <= 9999; ++year) {
        for (const Sex sex : {Sex::Male, Sex::Female}) {
            const int kua = kuaNumber(year, sex);
            ASSERT_EQ(kua, ruleKua(year, sex)) << year << ' ' << sexName(sex);
            ASSERT_GE(kua, 1);
            ASSERT_LE(kua, 9);
        }
    }
}

TEST(KuaNumber, TwentiethCenturyAgreesWithTheTwoDigitFormula)
{
    for (int year = 1900; year <= 1999; ++year) {
        for (const Sex sex : {Sex::Male, Sex::Female})
            EXPECT_EQ(kuaNumber(year, sex), twoDigitKua(year % 100, sex)) << year << ' ' << sexName(sex);
    }
}

TEST(KuaNumber, WorkedExamplesHoldForTheTwoDigitFormula)
{
    // Guards the test's own copy of the two-digit formula.
    EXPECT_EQ(twoDigitKua(70, Sex::Male), 3);
    EXPECT_EQ(twoDigitKua(99, Sex::Female), 5);
    EXPECT_EQ(twoDigitKua(0, Sex::Male), 1);
    EXPECT_EQ(twoDigitKua(5, Sex::Male), 5);
    EXPECT_EQ(twoDigitKua(5, Sex::Female), 1);
}

}  // namespace
}  // namespace eh
