#include "instance_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstdlib>
#include <string>

#include "private_folder.h"

namespace eh {

namespace {

std::string quoted(const QString &path)
{
    return "\"" + path.toStdString() + "\"";
}

}  // namespace

QString fallbackLockFolder(const QString &cacheFolder, const QString &applicationName,
                           const QString &hostName)
{
    // A host name has only letters, digits, dots and hyphens; anything else
    // (or none at all) must not reach the file name.
    QString host;
    for (const QChar c : hostName) {
        const bool allowed
            = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('.') || c == QLatin1Char('-');
        host += allowed ? c : QLatin1Char('_');
    }
    if (host.isEmpty())
        host = QStringLiteral("_");
    return QDir(cacheFolder).filePath(applicationName + QLatin1Char('-') + host);
}

Result<QString> instanceFolder(const QString &applicationName)
{
    const uint userId = currentUserId();
    // Checked here rather than by Qt, which answers an unfit runtime folder
    // with one of its own in the temporary folder, where another user can
    // take the name first.
    if (const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        !runtime.isEmpty() && QDir::isAbsolutePath(runtime) && ensurePrivateFolder(runtime, userId))
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return failure(
            "Cannot create the folder " + quoted(cache)
            + ". The lock that keeps a second copy of the program from starting cannot be kept there.");
    const QString folder = fallbackLockFolder(cache, applicationName, QSysInfo::machineHostName());
    if (const Status checked = ensurePrivateFolder(folder, userId); !checked)
        return failure(
            checked.error().message
            + ". The lock that keeps a second copy of the program from starting cannot be kept there.");
    return folder;
}

Result<QString> instanceLockPath(const QString &applicationName)
{
    const Result<QString> folder = instanceFolder(applicationName);
    if (!folder)
        return folder.error();
    return QDir(*folder).filePath(applicationName + QStringLiteral(".lock"));
}

InstanceLock::InstanceLock(const QString &path)
    : path_(path)
    , file_(path)
{
    // QLockFile records our process id, so the lock of a crashed instance is
    // recognised by its dead owner and taken over; a live one never expires.
    file_.setStaleLockTime(0);
}

bool InstanceLock::ownerUnreadableAndOld() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (file_.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo info(path_);
    if (!info.exists())
        return false;
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    return std::abs(age) > std::chrono::milliseconds(kUnreadableLockAge).count();
}

Status InstanceLock::claim()
{
    if (file_.isLocked() || file_.tryLock(0))
        return Done{};
    // A lock that names no owner is what an instance leaves when it dies
    // between creating the file and writing its process id. Once it is a
    // few seconds old it is taken over; removing it fails while a live
    // instance still holds it open.
    if (file_.error() == QLockFile::LockFailedError && ownerUnreadableAndOld() && file_.removeStaleLockFile()
        && file_.tryLock(0))
        return Done{};
    if (file_.error() == QLockFile::LockFailedError)
        return failure("Application is already running");
    return failure("Cannot create the lock file " + quoted(path_)
                   + ", which keeps a second copy of the program from starting");
}

}  // namespace eh
