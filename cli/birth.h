#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eh::cli {

struct BirthDate {
    int day = 0;
    int month = 0;  // 1 to 12
    int year = 0;
};

// Reads a date of birth written YYYY-MM-DD (month and day may have one digit)
// and checks it as the input window does: a year the window lists, then the
// window's date checks with their messages. Returns the message when the date
// is refused, nothing when `date` holds an accepted date.
std::optional<std::string> ReadBirthDate(std::string_view text, BirthDate &date);

}  // namespace eh::cli
