/*
 * Creates a per-user folder when it is missing, then checks what is actually at the path without
 * following links. Anything that is not a directory owned by the given user and closed to writes
 * by group and others is refused.
 */
#include "private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>

namespace eh {

namespace {

std::string quoted(const QString &path)
{
    return "\"" + path.toStdString() + "\"";
}

}  // namespace

uint currentUserId()
{
    return ::geteuid();
}

Status ensurePrivateFolder(const QString &path, uint ownerId)
{
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is not an error here: the existing entry still goes through the checks below, so a
    // file, a link or another user's folder is caught.
    if (::mkdir(native.constData(), S_IRWXU) != 0 && errno != EEXIST)
        return failure("Cannot create the folder " + quoted(path) + ": " + std::strerror(errno));
    // lstat, not stat: a link planted there must not lead somewhere else.
    struct stat info { };
    if (::lstat(native.constData(), &info) != 0)
        return failure("Cannot examine the folder " + quoted(path) + ": " + std::strerror(errno));
    if (S_ISLNK(info.st_mode))
        return failure(quoted(path) + " is a symbolic link, not a folder of its own");
    if (!S_ISDIR(info.st_mode))
        return failure(quoted(path) + " is not a folder");
    if (info.st_uid != ownerId)
        return failure("The folder " + quoted(path) + " belongs to another user");
    // Only write bits are refused; group and others may still read and enter the folder.
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return failure("Other users can write to the folder " + quoted(path));
    return Done{};
}

}  // namespace eh
