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
