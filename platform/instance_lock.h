#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

#include "result.h"

namespace eh {

// How old a lock file that names no owner must be before it counts as left
// behind: younger, it may belong to an instance that is still starting.
inline constexpr std::chrono::seconds kUnreadableLockAge{5};

// Makes sure path is a folder that only the user ownerId can write to,
// creating it (mode 0700) when it is missing. A symbolic link, a file, a
// folder of another user or one that others may write to is refused.
Status ensurePrivateFolder(const QString &path, uint ownerId);

// The folder for the lock when the session has no runtime folder: one per
// user in the temporary folder, never a name shared by all users.
QString fallbackLockFolder(const QString &temporaryFolder, const QString &applicationName, uint userId);

// The folder of the single-instance lock of applicationName and of the
// socket that takes files for the running instance: the session's runtime
// folder, or else the user's own folder under the temporary folder. Only
// the user can write to either.
Result<QString> instanceFolder(const QString &applicationName);

// Where the single-instance lock of applicationName lives, in its instance folder.
Result<QString> instanceLockPath(const QString &applicationName);

// The claim of one running instance, held until the object is destroyed.
class InstanceLock {
public:
    explicit InstanceLock(const QString &path);

    // Done when this instance now holds the lock (or already did).
    Status claim();
    bool isHeld() const { return file_.isLocked(); }

private:
    bool ownerUnreadableAndOld() const;

    QString path_;
    QLockFile file_;
};

}  // namespace eh
