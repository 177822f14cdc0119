// The input window's date checks, using the Gregorian leap-year rule so that
// 29 February is accepted exactly in the years that have one.

#include "birth_date.h"

#include "translate_noop.h"

namespace eh {

namespace {
constexpr std::string_view kBadDate = EH_TRANSLATE_NOOP("eh::Request", "Please Enter Correct Date Or Month!");
constexpr std::string_view kBadDateSpaced
    = EH_TRANSLATE_NOOP("eh::Request", "Please Enter Correct Date Or Month !");
}  // namespace

std::optional<std::string_view> checkBirthDate(int day, int month, int year)
{
    // The input window's lists only offer days 1-31 and months 1-12; a value
    // outside them is no date either and gets the first message.
    if (day < 1 || day > kDaysListed || month < 1 || month > 12)
        return kBadDate;

    // Step 2: February. 30 and 31 are always refused, 29 outside leap years.
    if (month == 2) {
        const int lastDay = isLeapYear(year) ? 29 : 28;
        if (day > lastDay)
            return kBadDate;
        return std::nullopt;
    }

    // Step 3: the 31st of April, June, September or November.
    if ((month == 4 || month == 6 || month == 9 || month == 11) && day == 31)
        return kBadDateSpaced;

    return std::nullopt;
}

}  // namespace eh
