// Every lunar new year and every Lichun of the listed years against Debian's
// lunar-date library. Its range starts on 31 January 1900, so the new year
// of 1900 itself is checked in year_start_test against another source.

#include <lunar-date/lunar-date.h>

#include <cstring>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "birth_date.h"
#include "year_start.h"

namespace eh {
namespace {

class LunarDateReference {
public:
    LunarDateReference()
        : date_(lunar_date_new())
    { }
    ~LunarDateReference() { lunar_date_free(date_); }
    LunarDateReference(const LunarDateReference &) = delete;
    LunarDateReference &operator=(const LunarDateReference &) = delete;

    // Whether the date lies in the library's range; then it is current.
    bool set(const BirthDate &date)
    {
        GError *error = nullptr;
        lunar_date_set_solar_date(date_, static_cast<GDateYear>(date.year),
                                  static_cast<GDateMonth>(date.month), static_cast<GDateDay>(date.day), 12,
                                  &error);
        if (error) {
            g_error_free(error);
            return false;
        }
        return true;
    }
    // The lunar month and day, "1-1" on a new year's day ("*1-1" would be a
    // leap first month).
    std::string lunarMonthDay() const
    {
        gchar *text = lunar_date_strftime(date_, "%(yue)-%(ri)");
        std::string result(text);
        g_free(text);
        return result;
    }
    // Whether the library lists Lichun on the date, in Chinese or, under a
    // non-Chinese locale, in Pinyin.
    bool isLichun() const
    {
        gchar *holidays = lunar_date_get_holiday(date_, " ");
        const bool lichun = holidays
            && (std::strstr(holidays, "\u7ACB\u6625") != nullptr
                || std::strstr(holidays, "L\u00ECch\u016Bn") != nullptr);
        g_free(holidays);
        return lichun;
    }

private:
    LunarDate *date_;
};

// The first of January or February of `year` on which `found` holds.
template <typename Found>
std::optional<BirthDate> firstDate(LunarDateReference &reference, int year, Found found)
{
    for (int month = 1; month <= 2; ++month) {
        for (int day = 1; day <= (month == 1 ? 31 : 28); ++day) {
            const BirthDate date{day, month, year};
            if (reference.set(date) && found(reference))
                return date;
        }
    }
    return std::nullopt;
}

// lunar-date follows the calendars of their time, reckoned in Beijing's local
// mean time until 1928, as the computation here does: it agrees every year,
// 1916 (new moon at 23:51 in Beijing, 00:05 in UTC+8) too.
TEST(YearStartReference, LunarNewYearsAgreeWithLunarDate)
{
    LunarDateReference reference;
    int compared = 0;
    for (int year = kFirstListedYear; year <= kLastListedYear; ++year) {
        const auto expected = firstDate(
            reference, year, [](const LunarDateReference &r) { return r.lunarMonthDay() == "1-1"; });
        if (!expected)
            continue;  // before the library's range
        ++compared;
        const BirthDate ours = yearStartDate(year, YearStart::LunarNewYear);
        EXPECT_EQ(ours, *expected) << year;
    }
    EXPECT_EQ(compared, kLastListedYear - kFirstListedYear);  // 1901 to 2050
}

TEST(YearStartReference, LichunAgreesWithLunarDateToTheDay)
{
    // lunar-date's solar terms run about an hour early, so when Lichun falls
    // within the first hour or so after midnight it names the day before.
    // In those years the published dates (year_start_test) decide; here the
    // two must agree in every other year and differ by one day at most.
    const std::set<int> earlyByADay{1910, 1943, 1976, 1980, 2009, 2013, 2042, 2046};
    LunarDateReference reference;
    for (int year = kFirstListedYear; year <= kLastListedYear; ++year) {
        const auto listed
            = firstDate(reference, year, [](const LunarDateReference &r) { return r.isLichun(); });
        ASSERT_TRUE(listed.has_value()) << year;
        const BirthDate ours = yearStartDate(year, YearStart::Lichun);
        if (earlyByADay.contains(year))
            EXPECT_EQ(astronomy::dayNumber(ours), astronomy::dayNumber(*listed) + 1) << year;
        else
            EXPECT_EQ(ours, *listed) << year;
    }
}

}  // namespace
}  // namespace eh
