#pragma once

#include <QString>

namespace eh {

// The settings store keeps names and values scrambled, like reading files.
QString scrambled(const QString &text);
QString unscrambled(const QString &text);

}  // namespace eh
