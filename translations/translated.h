#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "language.h"

namespace eh {

// A marked text through Qt's translation tables (the text itself while none
// is installed), with %1, %2... replaced in order, as UTF-8.
template <typename... Arguments>
std::string formatted(const char *context, const char *text, const Arguments &...arguments)
{
    // Works without an application object: the loaded translators answer.
    QString result = eh::translated(context, text);
    ((result = result.arg(QString::fromUtf8(std::string_view(arguments).data(),
                                            static_cast<qsizetype>(std::string_view(arguments).size())))),
     ...);
    return result.toStdString();
}

}  // namespace eh
