#pragma once

#include <QByteArray>
#include <QString>

#include "result.h"

namespace eh {

// Writes the whole file or nothing: an existing file is replaced only by a
// complete new one, written and synced to disk before it takes the old
// one's place. A symbolic link stays and its target is replaced; anything
// but a regular file (a folder, pipe or device) is refused untouched.
// Fails with the reason when the file was not written.
Status writeFileAtomically(const QString &path, const QByteArray &contents);

}  // namespace eh
