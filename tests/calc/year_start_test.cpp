// When the counted year starts: births either side of each rule's boundary,
// published Lichun dates, the lunar calendar's leap-month cases, and the
// Kua 5 rule and the 24 mountains.

#include <gtest/gtest.h>

#include "birth_date.h"
#include "flying_stars.h"
#include "house.h"
#include "kua.h"
#include "mountains.h"
#include "reading.h"
#include "reference_tables.h"
#include "request.h"
#include "year_start.h"

namespace eh {
namespace {

using test::kExpectedDirections;
using test::kExpectedProfiles;

struct Birth {
    BirthDate born;
    YearStart rule;
    int counted;
    Sex sex;
    int kua;
};

// Lichun falls on 3 February 2021 (22:59), 4 February 2024 and 5 February
// 1980 (00:10, China Standard Time); the lunar new years are 22 January
// 2023, 10 February 2024, 20 February 1985 and 19 February 2034 (a leap
// eleventh month in 2033 puts it a month later than the solstice rule of
// thumb would).
const Birth kBirths[] = {
    {{2, 2, 2021}, YearStart::Lichun, 2020, Sex::Male, 7},
    {{3, 2, 2021}, YearStart::Lichun, 2021, Sex::Male, 6},
    {{4, 2, 2021}, YearStart::Lichun, 2021, Sex::Male, 6},
    {{3, 2, 2024}, YearStart::Lichun, 2023, Sex::Male, 4},
    {{4, 2, 2024}, YearStart::Lichun, 2024, Sex::Male, 3},
    {{5, 2, 2024}, YearStart::Lichun, 2024, Sex::Male, 3},
    {{4, 2, 1980}, YearStart::Lichun, 1979, Sex::Female, 3},
    {{5, 2, 1980}, YearStart::Lichun, 1980, Sex::Female, 4},
    {{6, 2, 1980}, YearStart::Lichun, 1980, Sex::Female, 4},
    {{1, 1, 1980}, YearStart::Lichun, 1979, Sex::Female, 3},
    {{1, 3, 1980}, YearStart::Lichun, 1980, Sex::Female, 4},
    {{21, 1, 2023}, YearStart::LunarNewYear, 2022, Sex::Female, 1},
    {{22, 1, 2023}, YearStart::LunarNewYear, 2023, Sex::Female, 2},
    {{9, 2, 2024}, YearStart::LunarNewYear, 2023, Sex::Male, 4},
    {{10, 2, 2024}, YearStart::LunarNewYear, 2024, Sex::Male, 3},
    {{19, 2, 1985}, YearStart::LunarNewYear, 1984, Sex::Male, 7},
    {{20, 2, 1985}, YearStart::LunarNewYear, 1985, Sex::Male, 6},
    {{18, 2, 2034}, YearStart::LunarNewYear, 2033, Sex::Male, 3},
    {{19, 2, 2034}, YearStart::LunarNewYear, 2034, Sex::Male, 2},
    {{30, 1, 2033}, YearStart::LunarNewYear, 2032, Sex::Male, 4},
    {{31, 1, 2033}, YearStart::LunarNewYear, 2033, Sex::Male, 3},
    {{28, 2, 2024}, YearStart::March, 2023, Sex::Male, 4},
    {{1, 3, 2024}, YearStart::March, 2024, Sex::Male, 3},
    {{20, 2, 2024}, YearStart::Lichun, 2024, Sex::Male, 3},
    {{20, 2, 2024}, YearStart::LunarNewYear, 2024, Sex::Male, 3},
    // The new moon of 1916's first month fell at 23:51 in Beijing's local
    // mean time, the time that year's calendar was reckoned in (00:05 on the
    // 4th in UTC+8).
    {{2, 2, 1916}, YearStart::LunarNewYear, 1915, Sex::Male, 4},
    {{3, 2, 1916}, YearStart::LunarNewYear, 1916, Sex::Male, 3},
};

TEST(CountedYear, BirthsEitherSideOfEachBoundary)
{
    for (const Birth &b : kBirths) {
        const std::string what = std::to_string(b.born.day) + "/" + std::to_string(b.born.month) + "/"
            + std::to_string(b.born.year) + " " + std::string(yearStartName(b.rule));
        EXPECT_EQ(countedYear(b.born, b.rule), b.counted) << what;
        // The one validation road gives the same year and Kua number.
        RequestFields fields;
        fields.name = "Ann";
        fields.born = b.born;
        fields.sex = b.sex;
        fields.rules.yearStart = b.rule;
        const Result<ReadingRequest> request = validateRequest(fields);
        ASSERT_TRUE(request.ok()) << what;
        EXPECT_EQ(request->countedYear, b.counted) << what;
        EXPECT_EQ(computeReading(*request).profile.kua, b.kua) << what;
    }
}

// Lichun as the Hong Kong Observatory publishes it in its yearly tables of
// the 24 solar terms (China Standard Time), for years on each side of
// midnight and early in the century.
struct PublishedDate {
    int year;
    int month;
    int day;
};
const PublishedDate kPublishedLichun[] = {
    {1902, 2, 5}, {1903, 2, 5}, {1976, 2, 5}, {1980, 2, 5}, {1984, 2, 4}, {2000, 2, 4},
    {2009, 2, 4}, {2013, 2, 4}, {2017, 2, 3}, {2021, 2, 3}, {2024, 2, 4}, {2025, 2, 3},
};

TEST(YearStartDate, LichunAsPublished)
{
    for (const PublishedDate &p : kPublishedLichun)
        EXPECT_EQ(yearStartDate(p.year, YearStart::Lichun), (BirthDate{p.day, p.month, p.year})) << p.year;
}

// Lunar new years, including the years whose thirteen-month span holds a
// leap eleventh or twelfth month (2033's leap eleventh month), 1900, before
// the lunar-date library's range, as the Debian "lunar" program gives it,
// and 1916 as the calendar of its time has it.
const PublishedDate kLunarNewYears[] = {
    {1900, 1, 31}, {1916, 2, 3},  {1985, 2, 20}, {2023, 1, 22},
    {2024, 2, 10}, {2033, 1, 31}, {2034, 2, 19}, {2050, 1, 23},
};

// Until 1928 the Chinese calendar was reckoned for the Beijing meridian, in
// its local mean time (UTC+7:45:40), from 1929 for 120 degrees east (UTC+8).
// The days below are those the calendars of the time give where the two
// differ (the Republic of China calendars of 1916, 1917 and 1927, as the
// Purple Mountain Observatory's "New Edition of Perpetual Calendar" (1986)
// reprints them and Yuk Tung Liu's comparison of it with modern ephemerides
// lists them), and 2030's new year, whose new moon comes 7 minutes after
// midnight in UTC+8 (the Hong Kong Observatory's date).
TEST(YearStartDate, ReckonedForTheMeridianOfTheTime)
{
    // New year 1916: 23:51 on 3 February in Beijing, 00:05 on the 4th at
    // 120 degrees east.
    EXPECT_EQ(yearStartDate(1916, YearStart::LunarNewYear), (BirthDate{3, 2, 1916}));
    // 2030: 00:07 on 3 February at 120 degrees east.
    EXPECT_EQ(yearStartDate(2030, YearStart::LunarNewYear), (BirthDate{3, 2, 2030}));

    // Daxue 1917 (23:47 in Beijing on 7 December) and Bailu 1927 (23:52 on
    // 8 September) open months 10 and 7 a day earlier than UTC+8 would.
    struct Month {
        int year;
        int month;
        BirthDate first;
    };
    for (const Month &m : {Month{1917, 10, {7, 12, 1917}}, Month{1927, 7, {8, 9, 1927}}}) {
        EXPECT_EQ(solarMonthStart(m.year, m.month), m.first) << m.year;
        EXPECT_EQ(starTime(m.first).month, m.month) << m.year;
        const BirthDate dayBefore = astronomy::dateOfDay(astronomy::dayNumber(m.first) - 1);
        EXPECT_EQ(starTime(dayBefore).month, m.month - 1) << m.year;
    }
}

TEST(YearStartDate, LunarNewYears)
{
    for (const PublishedDate &p : kLunarNewYears)
        EXPECT_EQ(yearStartDate(p.year, YearStart::LunarNewYear), (BirthDate{p.day, p.month, p.year}))
            << p.year;
}

TEST(YearStartDate, MarchIsTheFirstOfMarch)
{
    EXPECT_EQ(yearStartDate(1900, YearStart::March), (BirthDate{1, 3, 1900}));
    EXPECT_EQ(yearStartDate(2050, YearStart::March), (BirthDate{1, 3, 2050}));
}

TEST(YearStartDate, EveryListedYearStartsInItsOwnJanuaryOrFebruary)
{
    for (int year = kFirstListedYear; year <= kLastListedYear; ++year) {
        const BirthDate lichun = yearStartDate(year, YearStart::Lichun);
        EXPECT_TRUE(lichun.month == 2 && lichun.day >= 3 && lichun.day <= 5 && lichun.year == year) << year;
        const BirthDate newYear = yearStartDate(year, YearStart::LunarNewYear);
        const int day = newYear.month == 1 ? newYear.day : newYear.day + 31;
        EXPECT_TRUE(newYear.year == year && day >= 21 && day <= 51) << year;
    }
}

// Kua 5 by sex: a woman takes the whole Kua 8 row but keeps the number 5 and
// its colour; a man, and everyone under the default, the Kua 2 row.
TEST(Kua5Rule, BySexTakesTheGenRowForWomen)
{
    const auto expectRow = [](const Profile &profile, int row, const char *what) {
        const auto &expected = kExpectedProfiles[static_cast<std::size_t>(row - 1)];
        EXPECT_EQ(profile.kua, 5) << what;
        EXPECT_EQ(colourName(profile.colour), "Orange") << what;
        EXPECT_EQ(trigramName(profile.trigram), expected.trigram) << what;
        EXPECT_EQ(elementName(profile.element), expected.element) << what;
        EXPECT_EQ(groupName(profile.group), expected.group) << what;
        for (std::size_t i = 0; i < kAspectCount; ++i)
            EXPECT_EQ(directionName(profile.directions[i]),
                      kExpectedDirections[static_cast<std::size_t>(row - 1)][i])
                << what << " aspect " << i;
    };
    expectRow(profileReading(5, Kua5Rule::BySex, Sex::Female), 8, "by sex, woman");
    expectRow(profileReading(5, Kua5Rule::BySex, Sex::Male), 2, "by sex, man");
    expectRow(profileReading(5, Kua5Rule::Kun, Sex::Female), 2, "Kun, woman");
    expectRow(profileReading(5), 2, "default");
    // Other Kua numbers are not touched by the rule.
    EXPECT_EQ(profileReading(8, Kua5Rule::BySex, Sex::Female), profileReading(8));
    EXPECT_EQ(profileReading(2, Kua5Rule::BySex, Sex::Female), profileReading(2));

    // Through the request: the house is rated for the Gen trigram.
    int year = 1901;
    while (kuaNumber(year, Sex::Female) != 5)
        ++year;
    RequestFields fields;
    fields.name = "Ann";
    fields.born = BirthDate{1, 6, year};
    fields.sex = Sex::Female;
    fields.rules.kua5 = Kua5Rule::BySex;
    for (int compass = 0; compass < kCompassCount; ++compass) {
        fields.compassIndex = compass;
        const Reading reading = computeReading(*validateRequest(fields));
        expectRow(reading.profile, 8, "request, woman");
        EXPECT_EQ(reading.house, houseReading(compass, Trigram::Ken)) << compass;
    }
}

TEST(Mountains, EveryEdgeAndBothEndsOfTheCircle)
{
    for (int i = 0; i < kMountainCount; ++i) {
        const int from = (i * 150 - 75 + 3600) % 3600;
        EXPECT_EQ(mountainIndex(from), i) << "edge " << from;
        EXPECT_EQ(mountainIndex((from + 3599) % 3600), (i + 23) % 24) << "just below " << from;
    }
    EXPECT_EQ(kMountains[static_cast<std::size_t>(mountainIndex(0))].name, "Zi");
    EXPECT_EQ(kMountains[static_cast<std::size_t>(mountainIndex(3599))].name, "Zi");
    EXPECT_EQ(kMountains[static_cast<std::size_t>(mountainIndex(3524))].name, "Ren");
    EXPECT_EQ(kMountains[static_cast<std::size_t>(mountainIndex(1800))].name, "Wu");
    EXPECT_EQ(mountainText(mountainIndex(1800)), "Wu (\u5348)");
}

TEST(Mountains, NearAnEdgeAtThreeDegreesAndInside)
{
    struct Case {
        int tenths;
        std::optional<int> neighbour;
    };
    const Case cases[] = {
        {1575, 7},  // on the South range's lower edge: South East is the neighbour
        {1605, 7},  // exactly 3 degrees inside
        {1606, std::nullopt},  // just beyond
        {1544, std::nullopt},  // South East side, 3.1 below the edge
        {1545, 0},  // exactly 3 degrees below: South is the neighbour
        {1574, 0},
        {0, std::nullopt},
        {194, std::nullopt},  // 3.1 below 22.5
        {195, 5},  // exactly 3 degrees below 22.5: North East is the neighbour
        {196, 5},
        {3374, 4},
        {3599, std::nullopt},
    };
    for (const Case &c : cases) {
        const FacingMountain facing = facingMountain(Bearing::ofTenths(c.tenths));
        EXPECT_EQ(facing.neighbourCompassIndex, c.neighbour) << c.tenths;
        EXPECT_EQ(facing.nearEdge(), c.neighbour.has_value()) << c.tenths;
    }
}

TEST(ValidateRequest, BearingMustLieInTheGivenRange)
{
    RequestFields fields;
    fields.name = "Ann";
    fields.born = BirthDate{1, 6, 1970};
    fields.sex = Sex::Male;
    fields.compassIndex = 0;
    fields.bearing = Bearing::ofTenths(1800);
    ASSERT_TRUE(validateRequest(fields).ok());
    EXPECT_EQ(computeReading(*validateRequest(fields)).mountain, facingMountain(Bearing::ofTenths(1800)));
    fields.bearing = Bearing::ofTenths(1574);
    EXPECT_EQ(validateRequest(fields).error().field, InputField::Facing);
    fields.bearing = Bearing::ofTenths(3600);
    EXPECT_EQ(validateRequest(fields).error().field, InputField::Facing);
}

}  // namespace
}  // namespace eh
