#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eh {

// The year that the Kua rule counts: January and February belong to the
// previous year. A year text that is not a number is returned unchanged.
std::string KuaYear(std::string_view year, std::string_view month);

// The Kua number from the counted year text and the sex text. Only the
// exact text "Male" counts as male.
std::int16_t KuaNumber(std::string_view year, std::string_view sex);

}  // namespace eh
