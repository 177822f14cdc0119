#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reading.h"

namespace eh::cli {

// The four inputs of a reading as typed on the command line or in a CSV row.
struct RequestText {
    std::string_view name;
    std::string_view sex;
    std::string_view born;
    std::string_view facing;
};

// Fills `reading` as the input window fills the Reading from its controls:
// the trimmed name, "Male" or "Female", day, month and year as the texts of
// the window's lists, the year then counted by KuaYear, the compass index and
// the Kua number. Checks run in the window's order (name, date, sex), then the
// facing; the first that fails gives the message to show. `reading` keeps its
// buffers from one call to the next.
std::optional<std::string> BuildReading(const RequestText &text, Reading &reading);

}  // namespace eh::cli
