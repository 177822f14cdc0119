#pragma once

#include <string_view>

#include "birth_date.h"
#include "result.h"

namespace eh::cli {

// Reads a date of birth written YYYY-MM-DD (month and day may have one
// digit). Fails when the text is not written so; whether the date exists is
// for the request's checks.
Result<BirthDate> readBirthDate(std::string_view text);

}  // namespace eh::cli
