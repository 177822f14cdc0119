#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace eh {

// Writes the whole file or nothing: an existing file is replaced only by a
// complete new one, written and synced to disk before it takes the old
// one's place. A symbolic link stays and its target is replaced; anything
// but a regular file (a folder, pipe or device) is refused untouched.
// Returns the reason when the file was not written.
std::optional<QString> writeFileAtomically(const QString &path, const QByteArray &contents);

}  // namespace eh
