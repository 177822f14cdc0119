#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reading.h"

namespace eh::cli {

// Reads a date of birth written YYYY-MM-DD (month and day may have one
// digit). Returns the message when the text is not written so; whether the
// date exists is for the request's checks.
std::optional<std::string> readBirthDate(std::string_view text, BirthDate &date);

}  // namespace eh::cli
