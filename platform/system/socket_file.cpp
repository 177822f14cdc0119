/*
 * Reads the device and inode at a path with lstat, without following a link, when a local socket
 * is there. It also gives the longest path a socket address holds.
 */
#include "socket_file.h"

#include <sys/stat.h>
#include <sys/un.h>

#include <QFile>

namespace eh {

std::optional<FileIdentity> socketFileIdentity(const QString &path)
{
    struct stat info { };
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return std::nullopt;
    return FileIdentity{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

std::size_t longestSocketPath()
{
    // The address keeps room for a terminating zero.
    return sizeof(sockaddr_un::sun_path) - 1;
}

}  // namespace eh
