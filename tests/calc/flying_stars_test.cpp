// The Flying Stars chart: published natal charts written out by hand, the
// invariants every one of the 216 natal charts must keep, the chart types'
// counts the polarity rules give in each period, and the year's and month's
// stars from the year digits and published solar terms.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "flying_stars.h"
#include "turkish_locale.h"
#include "year_start.h"

namespace eh {
namespace {

// A chart as books print it: each palace's mountain and water star, in
// grid order NW, N, NE, W, centre, E, SW, S, SE.
struct PublishedChart {
    int period;
    std::string_view facing;
    std::array<int, kPalaceCount> base;
    std::array<int, kPalaceCount> mountain;
    std::array<int, kPalaceCount> water;
    ChartType type;
};

const PublishedChart kPublished[] = {
    // Period 8, sitting Zi facing Wu: the double eight at the facing.
    {8,
     "Wu",
     {9, 4, 2, 1, 8, 6, 5, 3, 7},
     {5, 9, 7, 6, 4, 2, 1, 8, 3},
     {2, 7, 9, 1, 3, 5, 6, 8, 4},
     ChartType::DoubleFacing},
    // Period 8, sitting Wu facing Zi: the double eight at the sitting.
    {8,
     "Zi",
     {9, 4, 2, 1, 8, 6, 5, 3, 7},
     {2, 7, 9, 1, 3, 5, 6, 8, 4},
     {5, 9, 7, 6, 4, 2, 1, 8, 3},
     ChartType::DoubleSitting},
    // Period 8, sitting Kun facing Gen: the mountain star's 8 at the front,
    // the water star's at the back.
    {8,
     "Gen",
     {9, 4, 2, 1, 8, 6, 5, 3, 7},
     {6, 1, 8, 7, 5, 3, 2, 9, 4},
     {3, 7, 5, 4, 2, 9, 8, 6, 1},
     ChartType::Reversed},
    // Period 7, sitting You facing Mao: both sevens where they belong.
    {7,
     "Mao",
     {8, 3, 1, 9, 7, 5, 4, 2, 6},
     {8, 4, 6, 7, 9, 2, 3, 5, 1},
     {4, 9, 2, 3, 5, 7, 8, 1, 6},
     ChartType::ProsperousSittingFacing},
    // Period 9, sitting Zi facing Wu: the double nine at the sitting.
    {9,
     "Wu",
     {1, 5, 3, 2, 9, 7, 6, 4, 8},
     {4, 9, 2, 3, 5, 7, 8, 1, 6},
     {5, 9, 7, 6, 4, 2, 1, 8, 3},
     ChartType::DoubleSitting},
    // Period 9, sitting Wu facing Zi: the double nine at the facing.
    {9,
     "Zi",
     {1, 5, 3, 2, 9, 7, 6, 4, 8},
     {5, 9, 7, 6, 4, 2, 1, 8, 3},
     {4, 9, 2, 3, 5, 7, 8, 1, 6},
     ChartType::DoubleFacing},
    // Period 8, sitting Wei facing Chou (未山丑向), the first mountain of a
    // corner palace: both stars fly backward, the water star 2 because Wei,
    // the first mountain of its home palace, is yin, the mountain star 5 by
    // Wei itself. Published as a prosperous sitting and facing chart whose
    // mountain stars all stand opposite their Lo Shu numbers (满盘反吟), in
    // "八运中未山丑向的宅运盘", http://www.suobianbian.com/read-50210.html.
    {8,
     "Chou",
     {9, 4, 2, 1, 8, 6, 5, 3, 7},
     {4, 9, 2, 3, 5, 7, 8, 1, 6},
     {1, 6, 8, 9, 2, 4, 5, 7, 3},
     ChartType::ProsperousSittingFacing},
    // Period 1, sitting Bing facing Ren: the double one at the facing.
    {1,
     "Ren",
     {2, 6, 4, 3, 1, 8, 7, 5, 9},
     {6, 1, 8, 7, 5, 3, 2, 9, 4},
     {5, 1, 3, 4, 6, 8, 9, 2, 7},
     ChartType::DoubleFacing},
};

TEST(FlyingStars, PublishedChartsAgree)
{
    for (const PublishedChart &published : kPublished) {
        const auto facing = mountainNamed(published.facing);
        ASSERT_TRUE(facing.has_value());
        const FlyingStarsChart chart = natalChart(published.period, *facing);
        SCOPED_TRACE(std::to_string(published.period) + " " + std::string(published.facing));
        for (std::size_t i = 0; i < kPalaceCount; ++i) {
            EXPECT_EQ(chart.palaces[i].base, published.base[i]) << palaceShortName(kPalaces[i]);
            EXPECT_EQ(chart.palaces[i].mountain, published.mountain[i]) << palaceShortName(kPalaces[i]);
            EXPECT_EQ(chart.palaces[i].water, published.water[i]) << palaceShortName(kPalaces[i]);
        }
        EXPECT_EQ(chart.type, published.type);
    }
}

TEST(FlyingStars, FacingAndSittingMountainsAndPalaces)
{
    const FlyingStarsChart wu = natalChart(8, *mountainNamed("wU"));
    EXPECT_EQ(kMountains[static_cast<std::size_t>(wu.facingMountain)].name, "Wu");
    EXPECT_EQ(kMountains[static_cast<std::size_t>(wu.sittingMountain)].name, "Zi");
    EXPECT_EQ(wu.facing, Direction::South);
    EXPECT_EQ(wu.sitting, Direction::North);
    // Ren, the first mountain of the North, sits opposite Bing; Hai is the
    // last of the North-West, opposite Si.
    const FlyingStarsChart ren = natalChart(3, *mountainNamed("REN"));
    EXPECT_EQ(ren.facing, Direction::North);
    EXPECT_EQ(kMountains[static_cast<std::size_t>(ren.sittingMountain)].name, "Bing");
    const FlyingStarsChart hai = natalChart(3, *mountainNamed("hai"));
    EXPECT_EQ(hai.facing, Direction::NorthWest);
    EXPECT_EQ(hai.sitting, Direction::SouthEast);
    EXPECT_FALSE(mountainNamed("Wuu").has_value());
    EXPECT_FALSE(mountainNamed("").has_value());
}

// Under a Turkish locale the C library's letter case pairs I with a dotless
// i; the mountains' Pinyin names are matched in ASCII whatever the locale.
TEST(FlyingStars, MountainNamesMatchInAnyLetterCaseUnderATurkishLocale)
{
    if (const std::string why = test::useTurkishLocale(); !why.empty())
        GTEST_SKIP() << why;
    struct Case {
        const char *typed;
        std::optional<std::string_view> mountain;
    };
    const Case cases[] = {
        {"QIAN", "Qian"},
        {"qian", "Qian"},
        {"XIN", "Xin"},
        {"YI", "Yi"},
        {"yI", "Yi"},
        {"SI", "Si"},
        {"BING", "Bing"},
        {"DING", "Ding"},
        {"WEI", "Wei"},
        {"HAI", "Hai"},
        // The Turkish capital dotted I and the dotless i are other letters.
        {"Q\u0130AN", std::nullopt},
        {"q\u0131an", std::nullopt},
        {"Q\u0131AN", std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<int> found = mountainNamed(c.typed);
        EXPECT_EQ(found.has_value(), c.mountain.has_value()) << c.typed;
        if (found && c.mountain) {
            EXPECT_EQ(kMountains[static_cast<std::size_t>(*found)].name, *c.mountain) << c.typed;
        }
    }
    test::leaveTurkishLocale();
}

// In every natal chart each layer holds each number once, the base is the
// period's own chart, each star chart has at its centre the base number of
// its palace, and the period's star stands at the facing or the sitting as
// the type says.
TEST(FlyingStars, EveryNatalChartKeepsTheRules)
{
    for (int period = 1; period <= kPeriodCount; ++period) {
        for (int mountain = 0; mountain < kMountainCount; ++mountain) {
            const FlyingStarsChart chart = natalChart(period, mountain);
            SCOPED_TRACE(std::to_string(period) + " " + std::string(kMountains[std::size_t(mountain)].name));
            std::set<int> base, water, stars;
            for (const PalaceStars &palace : chart.palaces) {
                base.insert(palace.base);
                water.insert(palace.water);
                stars.insert(palace.mountain);
            }
            EXPECT_EQ(base.size(), 9U);
            EXPECT_EQ(water.size(), 9U);
            EXPECT_EQ(stars.size(), 9U);
            EXPECT_TRUE(base.contains(1) && base.contains(9) && !base.contains(0) && !base.contains(10));
            EXPECT_EQ(chart.at(Palace::Centre).base, period);
            EXPECT_EQ(chart.at(Palace::Centre).water, chart.at(palaceOf(chart.facing)).base);
            EXPECT_EQ(chart.at(Palace::Centre).mountain, chart.at(palaceOf(chart.sitting)).base);
            EXPECT_EQ((chart.sittingMountain - chart.facingMountain + 24) % 24, 12);

            const PalaceStars &front = chart.at(palaceOf(chart.facing));
            const PalaceStars &back = chart.at(palaceOf(chart.sitting));
            EXPECT_TRUE(front.water == period || back.water == period);
            EXPECT_TRUE(front.mountain == period || back.mountain == period);
            const bool doubleFacing = front.water == period && front.mountain == period;
            const bool doubleSitting = back.water == period && back.mountain == period;
            const bool prosperous = front.water == period && back.mountain == period;
            EXPECT_EQ(chart.type == ChartType::DoubleFacing, doubleFacing);
            EXPECT_EQ(chart.type == ChartType::DoubleSitting, doubleSitting);
            EXPECT_EQ(chart.type == ChartType::ProsperousSittingFacing, prosperous);
        }
    }
}

// A period whose base chart puts a number from a cardinal palace and one
// from a corner palace on every axis (periods 1 and 9) flies its two stars
// in opposite directions: every chart is double facing or double sitting.
// Period 5 puts two of a kind on every axis, so no chart is double. The
// others have six of each.
TEST(FlyingStars, ChartTypesOccurInThePeriodsCounts)
{
    // prosperous, reversed, double facing, double sitting
    const std::map<int, std::array<int, 4>> expected{
        {1, {0, 0, 12, 12}}, {2, {6, 6, 6, 6}}, {3, {6, 6, 6, 6}}, {4, {6, 6, 6, 6}},   {5, {12, 12, 0, 0}},
        {6, {6, 6, 6, 6}},   {7, {6, 6, 6, 6}}, {8, {6, 6, 6, 6}}, {9, {0, 0, 12, 12}},
    };
    for (const auto &[period, counts] : expected) {
        std::array<int, 4> found{};
        for (int mountain = 0; mountain < kMountainCount; ++mountain)
            ++found[indexOf(natalChart(period, mountain).type)];
        EXPECT_EQ(found, counts) << "period " << period;
    }
    // Period 8's prosperous charts, as the books list them: Chou and Wei,
    // Xun and Si, Qian and Hai facings.
    std::set<std::string_view> prosperous;
    for (int mountain = 0; mountain < kMountainCount; ++mountain) {
        if (natalChart(8, mountain).type == ChartType::ProsperousSittingFacing)
            prosperous.insert(kMountains[std::size_t(mountain)].name);
    }
    EXPECT_EQ(prosperous, (std::set<std::string_view>{"Chou", "Wei", "Xun", "Si", "Qian", "Hai"}));
}

TEST(FlyingStars, PeriodsOfYears)
{
    const std::pair<int, int> cases[]
        = {{1864, 1}, {1883, 1}, {1884, 2}, {2003, 7}, {2004, 8}, {2023, 8}, {2024, 9}, {2043, 9}};
    for (const auto &[year, period] : cases) {
        const Result<int> found = periodOfYear(year);
        ASSERT_TRUE(found.ok()) << year;
        EXPECT_EQ(*found, period) << year;
    }
    for (const int year : {1863, 2044, 0}) {
        const Result<int> found = periodOfYear(year);
        ASSERT_FALSE(found.ok()) << year;
        EXPECT_EQ(found.error().message,
                  "The year the house was completed must lie between 1864 and 2043 (periods 1 to 9).");
    }
}

// The annual star from the year's digits, as almanacs teach it: add the
// last two digits down to one, subtract from 10 in the 1900s and from 9 in
// the 2000s (9 for nothing left).
int annualStarFromDigits(int year)
{
    int sum = year % 100;
    while (sum > 9)
        sum = sum / 10 + sum % 10;
    const int star = (year < 2000 ? 10 : 9) - sum;
    return star == 0 ? 9 : (star == 10 ? 1 : star);
}

TEST(FlyingStars, AnnualCentresFollowTheYearDigits)
{
    for (int year = 1900; year <= 2050; ++year)
        EXPECT_EQ(annualCentreStar(year), annualStarFromDigits(year)) << year;
    // Published: 2024 the 3 Jade, 2025 the 2 Black, 1984 the 7 Red.
    EXPECT_EQ(annualCentreStar(2024), 3);
    EXPECT_EQ(annualCentreStar(2025), 2);
    EXPECT_EQ(annualCentreStar(1984), 7);
}

// The jie terms of the year that began at Lichun 2024, in China Standard
// Time, as the almanacs print them.
struct Term {
    int month;
    BirthDate first;
};
const Term kTerms2024[] = {
    {0, {4, 2, 2024}},  {1, {5, 3, 2024}},  {2, {4, 4, 2024}},   {3, {5, 5, 2024}},
    {4, {5, 6, 2024}},  {5, {6, 7, 2024}},  {6, {7, 8, 2024}},   {7, {7, 9, 2024}},
    {8, {8, 10, 2024}}, {9, {7, 11, 2024}}, {10, {6, 12, 2024}}, {11, {5, 1, 2025}},
};

TEST(FlyingStars, MonthsBeginAtTheJieTerms)
{
    // A Dragon year: its first month's star is 5, each month one less.
    const std::array<int, 12> stars{5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3};
    for (const Term &term : kTerms2024) {
        EXPECT_EQ(solarMonthStart(2024, term.month), term.first) << term.month;
        const StarTime on = starTime(term.first);
        EXPECT_EQ(on.year, 2024);
        EXPECT_EQ(on.month, term.month);
        EXPECT_EQ(on.monthStart, term.first);
        EXPECT_EQ(on.monthlyCentre, stars[std::size_t(term.month)]);
        EXPECT_EQ(on.annualCentre, 3);
        const BirthDate dayBefore = astronomy::dateOfDay(astronomy::dayNumber(term.first) - 1);
        const StarTime before = starTime(dayBefore);
        EXPECT_EQ(before.monthlyCentre, term.month == 0 ? 6 : stars[std::size_t(term.month - 1)])
            << term.month;
        EXPECT_EQ(before.nextMonthStart, term.first);
    }
    // The day before Lichun 2024 still belongs to 2023, a Rabbit year whose
    // last month (from Xiaohan) has the star 8 - 11 = 6 below 9: 6.
    const StarTime before = starTime({3, 2, 2024});
    EXPECT_EQ(before.year, 2023);
    EXPECT_EQ(before.month, 11);
    EXPECT_EQ(before.annualCentre, 4);
    EXPECT_EQ(before.monthlyCentre, 6);
    // Ox, Tiger years: 2021 starts at 5, 2022 at 2.
    EXPECT_EQ(starTime({10, 2, 2021}).monthlyCentre, 5);
    EXPECT_EQ(starTime({10, 2, 2022}).monthlyCentre, 2);
}

TEST(FlyingStars, YearAndMonthStarsFlyForward)
{
    const auto wu = mountainNamed("Wu");
    const FlyingStarsChart chart = flyingStarsChart(9, *wu, {13, 12, 2026});
    // 2026 is a 1 year; its Zi month (from Daxue, 7 December) a Horse
    // year's eleventh: 8 - 10 below 9 = 7.
    EXPECT_EQ(chart.time.annualCentre, 1);
    EXPECT_EQ(chart.time.monthlyCentre, 7);
    const std::array<int, kPalaceCount> annual{2, 6, 4, 3, 1, 8, 7, 5, 9};
    const std::array<int, kPalaceCount> monthly{8, 3, 1, 9, 7, 5, 4, 2, 6};
    for (std::size_t i = 0; i < kPalaceCount; ++i) {
        EXPECT_EQ(chart.palaces[i].annual, annual[i]) << i;
        EXPECT_EQ(chart.palaces[i].monthly, monthly[i]) << i;
    }
    EXPECT_EQ(chart.palaces, [&] {
        FlyingStarsChart natal = natalChart(9, *wu);
        for (std::size_t i = 0; i < kPalaceCount; ++i) {
            natal.palaces[i].annual = annual[i];
            natal.palaces[i].monthly = monthly[i];
        }
        return natal.palaces;
    }());
}

TEST(FlyingStars, NamesComeFromOneTable)
{
    EXPECT_EQ(starLabel(1), "1 White");
    EXPECT_EQ(starLabel(3), "3 Jade");
    EXPECT_EQ(starLabel(9), "9 Purple");
    EXPECT_EQ(starName(5), "Lian Zhen");
    EXPECT_EQ(chartTypeKey(ChartType::ProsperousSittingFacing), "prosperous-sitting-facing");
    EXPECT_EQ(chartTypeKey(ChartType::DoubleSitting), "double-sitting");
    EXPECT_EQ(palaceShortName(palaceOf(Direction::SouthWest)), "SW");
    EXPECT_EQ(directionOf(Palace::SouthEast), Direction::SouthEast);
    EXPECT_FALSE(directionOf(Palace::Centre).has_value());
}

}  // namespace
}  // namespace eh
