#include "shown_file_name.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>

#include "file_name.h"

namespace eh {

namespace {

bool invisible(char32_t c)
{
    // Joiners shape the letters of many scripts; they cannot reorder text.
    if (c == 0x200C || c == 0x200D)
        return false;
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

// Bytes in small letters as the command line writes them, code points in
// capitals as Unicode does.
QString byteCode(unsigned code)
{
    return QStringLiteral("\\x") + QString::number(code, 16).rightJustified(2, QLatin1Char('0'));
}

QString pointCode(char32_t code)
{
    const QString digits = QString::number(code, 16).toUpper();
    return code > 0xFFFF ? QStringLiteral("\\U") + digits.rightJustified(8, QLatin1Char('0'))
                         : QStringLiteral("\\u") + digits.rightJustified(4, QLatin1Char('0'));
}

}  // namespace

QString escapedFileName(const QString &path)
{
    QString shown;
    shown.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QChar c = path.at(i);
        if (const auto byte = undecodedByte(c)) {
            shown += byteCode(*byte);
            continue;
        }
        char32_t code = c.unicode();
        qsizetype length = 1;
        if (c.isHighSurrogate() && i + 1 < path.size() && path.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, path.at(i + 1));
            length = 2;
        }
        if (QChar::category(code) == QChar::Other_Control)
            shown += byteCode(code);
        else if (invisible(code))
            shown += pointCode(code);
        else
            shown += path.sliced(i, length);
        i += length - 1;
    }
    return shown;
}

QString shownFileName(const QString &path)
{
    const QFontMetrics metrics(QGuiApplication::font());
    QString shown = metrics.elidedText(escapedFileName(path), Qt::ElideMiddle,
                                       metrics.averageCharWidth() * kShownFileNameWidth);
    // Right-to-left letters would otherwise reorder the words around the name.
    if (std::any_of(shown.cbegin(), shown.cend(),
                    [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; }))
        shown = QChar(0x2068) + shown + QChar(0x2069);
    return shown;
}

}  // namespace eh
