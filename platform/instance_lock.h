#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>

#include "result.h"

namespace eh {

// How old a lock file that names no owner must be before it counts as left
// behind: younger, it may belong to an instance that is still starting.
inline constexpr std::chrono::seconds kUnreadableLockAge{5};

// The folder for the lock when the session has no runtime folder that is
// the user's own: one per machine in the user's cache folder, which no other
// user can create first. The machine's name keeps apart the instances on
// machines that share a home folder.
QString fallbackLockFolder(const QString &cacheFolder, const QString &applicationName,
                           const QString &hostName);

// The folder of the single-instance lock of applicationName and of the
// socket that takes files for the running instance: the session's runtime
// folder when it is the user's own and closed to others, else the
// fallback folder. Only the user can write to either.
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
    // After a claim that failed: whether another live instance holds the
    // lock, rather than the lock file being impossible to make.
    bool heldElsewhere() const { return !isHeld() && file_.error() == QLockFile::LockFailedError; }

private:
    bool ownerUnreadableAndOld() const;

    QString path_;
    QLockFile file_;
};

}  // namespace eh
