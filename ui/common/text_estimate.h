#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace eh {

// Quick, generous measures of a plain text, from each letter's own advance
// and without shaping. Kerning only draws letters closer, so the sum of the
// letters is at least the shaped text, but for ligatures: "fi" can come out
// a hundredth of a pixel wider. Keep a pixel back when comparing.

qreal letterAdvance(const QString &text, const QFont &font);

// The lines the text takes when wrapped at spaces and line breaks within
// width; nothing where a single word is wider than width.
std::optional<int> wrappedLines(const QString &text, const QFont &font, qreal width);

}  // namespace eh
