#pragma once

#include <optional>
#include <string_view>

#include "result.h"

namespace eh::cli {

// A whole number of up to six digits, nothing else.
std::optional<int> wholeNumber(std::string_view text);

// The year a house was completed, as typed after --built: a whole number,
// or a message saying it is not a year. Whether the year has a period is
// the calculation's check.
Result<int> readCompletedYear(std::string_view text);

}  // namespace eh::cli
