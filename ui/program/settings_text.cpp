#include "settings_text.h"

#include "reading_file.h"

namespace eh {

QString scrambled(const QString &text)
{
    return QString::fromStdString(Cp1252ToUtf8(ScrambleText(Utf8ToCp1252(text.toStdString()))));
}

QString unscrambled(const QString &text)
{
    return QString::fromStdString(Cp1252ToUtf8(UnscrambleText(Utf8ToCp1252(text.toStdString()))));
}

}  // namespace eh
