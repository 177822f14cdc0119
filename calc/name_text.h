#pragma once

#include <string_view>

namespace eh {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// The text without leading and trailing white space, as the input window's
// name box trims it (every Unicode space, line and paragraph separator and
// the ASCII controls tab to carriage return). The text must be valid UTF-8.
std::string_view trimWhiteSpace(std::string_view text);

}  // namespace eh
