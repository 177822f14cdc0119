#pragma once

#include <QString>

namespace eh {

// A file name as a window shows it, safe whatever bytes it holds: control
// characters and bytes that were not UTF-8 as \xHH, invisible format
// characters (direction overrides, zero-width spaces, ...) and separators
// of lines and paragraphs as \uHHHH, so that "\u202Eevil.eih" cannot pass
// for another name; a name with right-to-left letters kept apart from the
// text around it; and one longer than about kShownFileNameWidth average
// letters of the application's font cut out in the middle, so that the
// start of the folder and the file's own name stay.
inline constexpr int kShownFileNameWidth = 70;
QString shownFileName(const QString &path);

// The same without shortening.
QString escapedFileName(const QString &path);

}  // namespace eh
