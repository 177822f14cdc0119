#pragma once

#include <string_view>

namespace eh {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// The text without leading and trailing white space, as the input window's
// name box trims it (every Unicode space, line and paragraph separator and
// the ASCII controls tab to carriage return). The text must be valid UTF-8.
std::string_view trimWhiteSpace(std::string_view text);

// Whether two texts are the same but for the case of the ASCII letters A to
// Z. Names of mountains, sexes and the like are English words: the letter
// case of the user's locale (a Turkish dotless i, say) has no say in them.
bool equalsIgnoringAsciiCase(std::string_view one, std::string_view other);

}  // namespace eh
