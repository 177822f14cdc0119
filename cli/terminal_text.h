#pragma once

#include <string>
#include <string_view>

namespace eh::cli {

enum class LineFeeds { Escape, Keep };

// `text` made safe to show on a terminal: every control character (C0, DEL,
// C1) and every byte that is not part of valid UTF-8 is written as \xHH, its
// code in hex, so that text from a file or a command line can neither move
// the cursor nor change colours or the window title. Everything else,
// letters of any script included, stays as it is. With LineFeeds::Keep, line
// feeds stay too, for messages that span lines on purpose.
std::string escapeControls(std::string_view text, LineFeeds lineFeeds = LineFeeds::Escape);

}  // namespace eh::cli

namespace eh::cli {

// How many terminal columns valid UTF-8 text takes: two for each East Asian
// wide or full-width character, one for every other character.
std::size_t displayWidth(std::string_view text);

// Whether the character starting `text` (valid UTF-8, not empty) is wide; a
// line may break before and after it without a space.
bool startsWithWideCharacter(std::string_view text);

// The byte length of the UTF-8 character starting `text` (not empty).
std::size_t characterLength(std::string_view text);

}  // namespace eh::cli
