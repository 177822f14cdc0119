#include "text_estimate.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <cmath>
#include <deque>

namespace eh {

namespace {

// Asking the font for one letter's advance costs far more than a table
// look-up, and a window uses a handful of fonts: the advances of the first
// 256 letters are kept per font, filled as they are asked for. Widgets live
// on the GUI thread only.
class LetterTable {
public:
    explicit LetterTable(const QFont &font)
        : metrics_(font)
    {
        advances_.fill(NAN);
    }

    qreal advance(QChar c)
    {
        if (c.unicode() >= advances_.size())
            return metrics_.horizontalAdvance(c);
        qreal &known = advances_[c.unicode()];
        if (std::isnan(known))
            known = metrics_.horizontalAdvance(c);
        return known;
    }

private:
    QFontMetricsF metrics_;
    std::array<qreal, 256> advances_{};
};

LetterTable &tableFor(const QFont &font)
{
    struct Entry {
        QFont font;
        LetterTable table;
    };
    static std::deque<Entry> tables;
    constexpr std::size_t kFonts = 16;
    for (Entry &entry : tables)
        if (entry.font == font)
            return entry.table;
    if (tables.size() == kFonts)
        tables.pop_front();
    tables.push_back({font, LetterTable(font)});
    return tables.back().table;
}

}  // namespace

qreal letterAdvance(const QString &text, const QFont &font)
{
    LetterTable &letters = tableFor(font);
    qreal sum = 0;
    for (const QChar c : text)
        sum += letters.advance(c);
    return sum;
}

std::optional<int> wrappedLines(const QString &text, const QFont &font, qreal width)
{
    LetterTable &letters = tableFor(font);
    int lines = 1;
    qreal line = 0;  // the words on the present line with the spaces between them
    qreal gap = 0;  // the spaces since the last word
    qreal word = 0;
    bool lineEmpty = true;
    const auto endWord = [&]() -> bool {
        if (word > width)
            return false;
        if (!lineEmpty && line + gap + word > width) {
            ++lines;
            line = word;
        } else {
            line += (lineEmpty ? 0 : gap) + word;
        }
        lineEmpty = false;
        word = 0;
        gap = 0;
        return true;
    };
    bool inWord = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            if (inWord && !endWord())
                return std::nullopt;
            inWord = false;
            ++lines;
            line = 0;
            gap = 0;
            lineEmpty = true;
        } else if (c.isSpace()) {
            if (inWord && !endWord())
                return std::nullopt;
            inWord = false;
            gap += letters.advance(c);
        } else {
            word += letters.advance(c);
            inWord = true;
        }
    }
    if (inWord && !endWord())
        return std::nullopt;
    return lines;
}

}  // namespace eh
