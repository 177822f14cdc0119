#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "file_name.h"
#include "translate_noop.h"
#include "write_all.h"

namespace eh {

namespace {

Error systemReason(const char *what, int error)
{
    return failure(std::string(what) + ": " + std::strerror(error), InputField::File);
}

// The file a save writes: a symbolic link is kept and its target replaced,
// also when the target does not exist yet.
QString finalPath(const QString &path)
{
    // Qt cannot look at a name that is not valid UTF-8; such a link stays a
    // link only when it is the final name.
    if (encodeFileName(path) != QFile::encodeName(path))
        return path;
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

// What a file that is not a regular one is, in words.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("a special file");
}

// Closes the descriptor and removes the half-made file unless released.
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;
    ~TemporaryFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.isEmpty())
            ::unlink(path_.constData());
    }

    // A new file beside `target`, readable and writable as a new file of the
    // user would be (the umask applies).
    int create(const QByteArray &target)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            QByteArray candidate
                = target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
            fd_ = ::open(candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                path_ = std::move(candidate);
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    int fd() const { return fd_; }
    const QByteArray &path() const { return path_; }

    // Closes the file and checks the close, which can be the first to
    // report a failed write on some file systems.
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

    void release() { path_.clear(); }

private:
    int fd_ = -1;
    QByteArray path_;
};

}  // namespace

namespace {

bool readOnly(const QByteArray &target, const struct stat &existing)
{
    // Root may write anything, but a file nobody may write is still meant to stay.
    return (existing.st_mode & 0222) == 0 || (::access(target.constData(), W_OK) != 0 && errno == EACCES);
}

std::optional<Error> writeOrGiveReason(const QString &path, const QByteArray &contents,
                                       ReadOnlyFile readOnlyFile)
{
    const QByteArray target = encodeFileName(finalPath(path));

    // Only a regular file is replaced: a pipe, device or folder in its place
    // would be swapped for a file and lost.
    struct stat existing { };
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return systemReason("The file could not be checked", errno);
    if (exists && !S_ISREG(existing.st_mode))
        return failure(QStringLiteral("%1 is %2, not a regular file, and was left as it is.")
                           .arg(decodeFileName(target), kindOf(existing.st_mode))
                           .toStdString(),
                       InputField::File);
    if (exists && readOnlyFile == ReadOnlyFile::Refuse && readOnly(target, existing))
        return failure(
            Phrase{EH_TRANSLATE_NOOP("eh::ReadingFile", "\"%1\" is read-only and was left as it is."),
                   {decodeFileName(target).toStdString()}},
            InputField::File);

    TemporaryFile file;
    if (const int error = file.create(target))
        return systemReason("The file could not be created", error);
    // The new file keeps the permissions of the one it replaces.
    if (exists && ::fchmod(file.fd(), existing.st_mode & 07777) != 0)
        return systemReason("The file could not be created", errno);

    // Nothing replaces the old file before every byte is known to be on disk.
    if (Status written = writeAll(
            file.fd(), std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
        !written)
        return failure("The file could not be written: " + written.error().message, InputField::File);
    if (::fsync(file.fd()) != 0)
        return systemReason("The file could not be written", errno);
    if (const int error = file.close())
        return systemReason("The file could not be written", error);

    if (::rename(file.path().constData(), target.constData()) != 0)
        return systemReason("The file could not be replaced", errno);
    file.release();

    // Makes the new name itself lasting; the file is complete either way,
    // so a failure here is not a failed save.
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

}  // namespace

Status writeFileAtomically(const QString &path, const QByteArray &contents, ReadOnlyFile readOnlyFile)
{
    if (std::optional<Error> reason = writeOrGiveReason(path, contents, readOnlyFile))
        return std::move(*reason);
    return Done{};
}

bool isReadOnlyFile(const QString &path)
{
    const QByteArray target = encodeFileName(finalPath(path));
    struct stat existing { };
    return ::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode)
        && readOnly(target, existing);
}

}  // namespace eh
