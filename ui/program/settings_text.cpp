#include "settings_text.h"

#include "reading_file.h"

namespace eh {

QString scrambled(const QString &text)
{
    return QString::fromStdString(cp1252ToUtf8(scrambleText(utf8ToCp1252(text.toStdString()))));
}

QString unscrambled(const QString &text)
{
    return QString::fromStdString(cp1252ToUtf8(unscrambleText(utf8ToCp1252(text.toStdString()))));
}

}  // namespace eh
