#pragma once

#include <QByteArray>
#include <QString>

#include "result.h"

namespace eh {

// Writes the whole file or nothing: an existing file is replaced only by a
// complete new one, written and synced to disk before it takes the old
// one's place. A symbolic link stays and its target is replaced; anything
// but a regular file (a folder, pipe or device) is refused untouched.
// A file its permissions keep from being written is left as it is unless
// readOnly says to replace it, as an editor asks before it does. The path
// is decoded with decodeFileName. Fails with the reason when the file was
// not written.
enum class ReadOnlyFile { Refuse, Replace };
Status writeFileAtomically(const QString &path, const QByteArray &contents,
                           ReadOnlyFile readOnly = ReadOnlyFile::Refuse);

// Whether path names an existing file (through any symbolic links) that its
// permissions keep this user from writing: no write permission for anyone,
// or none for this user.
bool isReadOnlyFile(const QString &path);

}  // namespace eh
