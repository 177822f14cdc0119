#pragma once

#include <QString>

#include "result.h"

namespace eh {

// The user the program runs as, by number, as ensurePrivateFolder takes it.
uint currentUserId();

// Makes sure path is a folder that only the user ownerId can write to,
// creating it (mode 0700) when it is missing. A symbolic link, a file, a
// folder of another user or one that others may write to is refused.
Status ensurePrivateFolder(const QString &path, uint ownerId);

}  // namespace eh
