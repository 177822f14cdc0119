// KuaYear and KuaNumber, with the traditional rule.

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "kua.h"

namespace eh {
namespace {

// The traditional rule, written independently: repeated digit sum of the whole
// year text, male 11 - r, female r + 4, each reduced by 9 above 9; a digit
// sum of 0 gives male 1, female 5.
int ruleKua(std::string_view year, bool male)
{
    int sum = 0;
    for (char ch : year) {
        if (ch >= '0' && ch <= '9')
            sum += ch - '0';
    }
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

// The two-digit formula that the traditional rule must reproduce for
// 1900-1999, on the year digits, which are characters 3 and 4 of the year
// text. valueOf is the numeric value of a
// one-character text: a digit gives 0-9, anything else adds nothing.
int valueOf(char ch)
{
    return (ch >= '0' && ch <= '9') ? ch - '0' : 0;
}

int reduceOnce(int s)
{
    const std::string text = std::to_string(s);
    if (text.size() >= 2)
        return valueOf(text.front()) + valueOf(text.back());
    return s;
}

int twoDigitKua(std::string_view yearDigits, std::string_view sex)
{
    int s = 0;
    if (!yearDigits.empty()) {
        s += valueOf(yearDigits.front());
        s += valueOf(yearDigits.back());
    }
    int t = reduceOnce(s);
    t = sex == "Male" ? 10 - t : t + 5;
    return reduceOnce(t);
}

TEST(KuaYear, JanuaryAndFebruaryCountForThePreviousYear)
{
    EXPECT_EQ(KuaYear("1970", "January"), "1969");
    EXPECT_EQ(KuaYear("1970", "February"), "1969");
    EXPECT_EQ(KuaYear("1900", "January"), "1899");
    EXPECT_EQ(KuaYear("2000", "January"), "1999");
    EXPECT_EQ(KuaYear("2050", "February"), "2049");
}

TEST(KuaYear, OtherMonthsLeaveTheYear)
{
    for (std::string_view month : {"March", "April", "May", "June", "July", "August", "September", "October",
                                   "November", "December"}) {
        EXPECT_EQ(KuaYear("1970", month), "1970") << month;
    }
    EXPECT_EQ(KuaYear("2000", "March"), "2000");
}

TEST(KuaYear, MonthIsComparedExactly)
{
    EXPECT_EQ(KuaYear("1970", "january"), "1970");
    EXPECT_EQ(KuaYear("1970", "FEBRUARY"), "1970");
    EXPECT_EQ(KuaYear("1970", "February "), "1970");
    EXPECT_EQ(KuaYear("1970", ""), "1970");
}

TEST(KuaYear, NonNumberYearIsUnchanged)
{
    EXPECT_EQ(KuaYear("", "January"), "");
    EXPECT_EQ(KuaYear("abc", "January"), "abc");
    EXPECT_EQ(KuaYear("19a0", "February"), "19a0");
    EXPECT_EQ(KuaYear("1970 ", "February"), "1970 ");
    EXPECT_EQ(KuaYear("99999999999999999999999", "January"), "99999999999999999999999");
}

TEST(KuaYear, ResultIsPlainDecimal)
{
    EXPECT_EQ(KuaYear("0100", "January"), "99");
    EXPECT_EQ(KuaYear("1", "February"), "0");
    EXPECT_EQ(KuaYear("0", "February"), "-1");
}

TEST(KuaNumber, EdgeCases)
{
    struct Case {
        std::string_view year;
        std::string_view sex;
        std::int16_t kua;
    };
    const Case cases[] = {
        {"2000", "Male", 9},   {"2000", "Female", 6}, {"1899", "Male", 2}, {"1899", "Female", 4},
        {"2024", "Male", 3},   {"1970", "Male", 3},   {"1969", "Male", 4}, {"1969", "Female", 2},
        {"1999", "Female", 5}, {"1999", "Male", 1},   {"1900", "Male", 1}, {"1900", "Female", 5},
        {"1905", "Male", 5},   {"1905", "Female", 1}, {"2050", "Male", 4}, {"2050", "Female", 2},
        {"", "Male", 1},       {"", "Female", 5},     {"abcd", "Male", 1}, {"abcd", "Female", 5},
        {"0000", "Male", 1},   {"0000", "Female", 5}, {"19x0", "Male", 1}, {"1970", "male", 3},
        {"1970", "Male ", 3},  {"1970", "", 3},       {"1970", "MALE", 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(KuaNumber(c.year, c.sex), c.kua) << '"' << c.year << "\" \"" << c.sex << '"';
}

TEST(KuaNumber, WholeRangeFollowsTheRule)
{
    for (int year = 1899; year <= 2050; ++year) {
        const std::string text = std::to_string(year);
        EXPECT_EQ(KuaNumber(text, "Male"), ruleKua(text, true)) << text << " Male";
        EXPECT_EQ(KuaNumber(text, "Female"), ruleKua(text, false)) << text << " Female";
        EXPECT_GE(KuaNumber(text, "Male"), 1);
        EXPECT_LE(KuaNumber(text, "Male"), 9);
        EXPECT_GE(KuaNumber(text, "Female"), 1);
        EXPECT_LE(KuaNumber(text, "Female"), 9);
    }
}

TEST(KuaNumber, TwentiethCenturyAgreesWithTheTwoDigitFormula)
{
    int checked = 0;
    for (int year = 1900; year <= 1999; ++year) {
        const std::string text = std::to_string(year);
        const std::string digits = text.substr(2, 2);
        for (std::string_view sex : {"Male", "Female"}) {
            EXPECT_EQ(KuaNumber(text, sex), twoDigitKua(digits, sex)) << text << ' ' << sex;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 200);
}

TEST(KuaNumber, WorkedExamplesHoldForTheTwoDigitFormula)
{
    // Guards the test's own copy of the two-digit formula.
    EXPECT_EQ(twoDigitKua("70", "Male"), 3);
    EXPECT_EQ(twoDigitKua("99", "Female"), 5);
    EXPECT_EQ(twoDigitKua("00", "Male"), 1);
    EXPECT_EQ(twoDigitKua("05", "Male"), 5);
    EXPECT_EQ(twoDigitKua("05", "Female"), 1);
    EXPECT_EQ(twoDigitKua("", "Male"), 1);
    EXPECT_EQ(twoDigitKua("", "Female"), 5);
}

TEST(KuaNumber, WithKuaYear)
{
    // 1 January and 28 February 1970 count as 1969.
    EXPECT_EQ(KuaNumber(KuaYear("1970", "January"), "Male"), 4);
    EXPECT_EQ(KuaNumber(KuaYear("1970", "February"), "Female"), 2);
    EXPECT_EQ(KuaNumber(KuaYear("1970", "March"), "Male"), 3);
    // January 2000 counts as 1999, March 2000 as 2000 (changed rule).
    EXPECT_EQ(KuaNumber(KuaYear("2000", "January"), "Male"), 1);
    EXPECT_EQ(KuaNumber(KuaYear("2000", "March"), "Male"), 9);
    EXPECT_EQ(KuaNumber(KuaYear("2000", "March"), "Female"), 6);
    // January 1900 counts as 1899.
    EXPECT_EQ(KuaNumber(KuaYear("1900", "January"), "Male"), 2);
}

TEST(KuaNumber, LongTextDoesNotOverflow)
{
    const std::string many(100000, '9');  // digit sum 900000 -> 9
    EXPECT_EQ(KuaNumber(many, "Male"), 2);
    EXPECT_EQ(KuaNumber(many, "Female"), 4);
}

}  // namespace
}  // namespace eh
