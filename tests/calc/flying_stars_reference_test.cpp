// The year's and the month's centre stars for 1900 to 2050, on either side
// of every jie term as Debian's lunar-date library lists them, against the
// stars counted without the year-branch table: the month stars run down by
// one every solar month without a break, from 8 in the first month of 1900,
// a Rat year; the year stars from the year's digits.

#include <lunar-date/lunar-date.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "flying_stars.h"
#include "year_start.h"

namespace eh {
namespace {

// lunar-date names the terms in the reader's language through gettext; the
// test reads them in the C locale's Pinyin (or Simplified Chinese), whatever
// the machine's language.
void useCLocale()
{
    static const bool done = [] {
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::unsetenv("LANGUAGE");
        std::setlocale(LC_ALL, "C.UTF-8");
        return true;
    }();
    (void)done;
}

// The jie terms that open the solar months, from Lichun, as lunar-date
// names them under a Chinese locale and in Pinyin otherwise.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kJieNames{{
    {"\u7ACB\u6625", "L\u00ECch\u016Bn"},
    {"\u60CA\u86F0", "J\u012Bngzh\u00E9"},
    {"\u6E05\u660E", "Q\u012Bngm\u00EDng"},
    {"\u7ACB\u590F", "L\u00ECxi\u00E0"},
    {"\u8292\u79CD", "M\u00E1ngzh\u00F2ng"},
    {"\u5C0F\u6691", "Xi\u01CEosh\u01D4"},
    {"\u7ACB\u79CB", "L\u00ECq\u012Bu"},
    {"\u767D\u9732", "B\u00E1il\u00F2u"},
    {"\u5BD2\u9732", "H\u00E1nl\u00F2u"},
    {"\u7ACB\u51AC", "L\u00ECd\u014Dng"},
    {"\u5927\u96EA", "D\u00E0xu\u011B"},
    {"\u5C0F\u5BD2", "Xi\u01CEoh\u00E1n"},
}};

class Almanac {
public:
    Almanac()
        : date_((useCLocale(), lunar_date_new()))
    { }
    ~Almanac() { lunar_date_free(date_); }
    Almanac(const Almanac &) = delete;
    Almanac &operator=(const Almanac &) = delete;

    // Whether lunar-date lists the jie term `month` on the day.
    bool lists(int day, int month)
    {
        const BirthDate date = astronomy::dateOfDay(day);
        GError *error = nullptr;
        lunar_date_set_solar_date(date_, static_cast<GDateYear>(date.year),
                                  static_cast<GDateMonth>(date.month), static_cast<GDateDay>(date.day), 12,
                                  &error);
        if (error) {
            g_error_free(error);
            return false;
        }
        gchar *holidays = lunar_date_get_holiday(date_, "|");
        const std::string text = holidays ? holidays : "";
        g_free(holidays);
        const auto &[chinese, pinyin] = kJieNames[static_cast<std::size_t>(month)];
        return text.starts_with(chinese) || text.starts_with(pinyin);
    }

private:
    LunarDate *date_;
};

int starCountingDown(int monthsSince1900)
{
    return ((8 - monthsSince1900 - 1) % 9 + 9) % 9 + 1;
}

int yearDigitsStar(int year)
{
    int sum = year % 100;
    while (sum > 9)
        sum = sum / 10 + sum % 10;
    const int star = (year < 2000 ? 10 : 9) - sum;
    return star == 0 ? 9 : (star == 10 ? 1 : star);
}

TEST(FlyingStarsReference, MonthStarsChangeAtTheJieTerms)
{
    Almanac almanac;
    int sameDay = 0;
    int compared = 0;
    for (int year = 1900; year <= 2050; ++year) {
        for (int month = 0; month < 12; ++month) {
            const int ours = astronomy::dayNumber(solarMonthStart(year, month));
            // lunar-date's terms are up to an hour or so off, either way: a
            // term close to midnight it may list on the neighbouring day.
            int listed = 0;
            for (int day = ours - 2; day <= ours + 2 && listed == 0; ++day) {
                if (almanac.lists(day, month))
                    listed = day;
            }
            ASSERT_NE(listed, 0) << year << " month " << month;
            EXPECT_LE(std::abs(ours - listed), 1) << year << " month " << month;
            sameDay += ours == listed ? 1 : 0;
            ++compared;

            // Either side of both, and either side of our own boundary.
            const int count = (year - 1900) * 12 + month;
            const StarTime before = starTime(astronomy::dateOfDay(std::min(ours, listed) - 1));
            const StarTime after = starTime(astronomy::dateOfDay(std::max(ours, listed)));
            EXPECT_EQ(before.monthlyCentre, starCountingDown(count - 1)) << year << " month " << month;
            EXPECT_EQ(after.monthlyCentre, starCountingDown(count)) << year << " month " << month;
            EXPECT_EQ(starTime(astronomy::dateOfDay(ours - 1)).monthlyCentre, starCountingDown(count - 1));
            EXPECT_EQ(starTime(astronomy::dateOfDay(ours)).monthlyCentre, starCountingDown(count));
            EXPECT_EQ(after.annualCentre, yearDigitsStar(year)) << year;
            if (year > 1900) {  // the digits rule of the 1800s differs
                EXPECT_EQ(before.annualCentre, yearDigitsStar(month == 0 ? year - 1 : year)) << year;
            }
        }
    }
    // The hour's difference decides only a few terms a decade.
    EXPECT_GT(sameDay, compared * 95 / 100);
}

}  // namespace
}  // namespace eh
