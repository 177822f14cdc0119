#pragma once

#include <optional>
#include <string_view>

namespace eh {

// A civil date.
struct BirthDate {
    int day = 1;
    int month = 1;  // 1 to 12
    int year = 0;

    friend bool operator==(const BirthDate &, const BirthDate &) = default;
};

inline constexpr int kFirstListedYear = 1900;
inline constexpr int kLastListedYear = 2050;
inline constexpr int kDaysListed = 31;

// Gregorian leap year.
constexpr bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The input window's date checks for a day (1-31), a month (1-12) and a
// year. Returns the message to show for a date that does not exist, or
// nothing when the date is fine.
std::optional<std::string_view> checkBirthDate(int day, int month, int year);

}  // namespace eh
