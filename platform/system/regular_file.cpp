/*
 * Opens a path for reading and hands back a RegularFile only once fstat on the open descriptor
 * shows a regular file. A local Descriptor owns the descriptor during the checks and closes it on
 * every early return. release() passes it into the RegularFile, which closes it in its destructor
 * or move assignment.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "translate_noop.h"

namespace eh {

namespace {

Error cannotOpen(int error)
{
    // The system's own words for the reason stay as the system gives them.
    return failure(Phrase{EH_TRANSLATE_NOOP("eh::ReadingFile", "The file could not be opened: %1"),
                          {std::strerror(error)}},
                   InputField::File);
}

// The handle is kept as intptr_t and narrowed back to the int descriptor for each system call.
int descriptorOf(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

// Closes a descriptor unless it is handed on.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int opened)
        : fd(opened)
    { }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Gives up ownership: the destructor then sees -1 and closes nothing.
    int release() { return std::exchange(fd, -1); }
};

}  // namespace

Result<RegularFile> RegularFile::open(const std::string &path)
{
    // Not blocking: opening a pipe for reading would wait for a writer that
    // may never come.
    Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return cannotOpen(errno);
    struct stat status { };
    // fstat works on the descriptor just opened, not the path, so the checks apply to the file
    // actually opened even if the name changes meanwhile.
    if (::fstat(file.fd, &status) != 0)
        return cannotOpen(errno);
    // EISDIR is passed so a folder's message uses the system's own wording.
    if (S_ISDIR(status.st_mode))
        return cannotOpen(EISDIR);
    if (!S_ISREG(status.st_mode))
        return failure(
            EH_TRANSLATE_NOOP("eh::ReadingFile", "The file could not be opened: it is not a regular file."),
            InputField::File);
    // Regular: reading may wait for the disk as usual from now on.
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return cannotOpen(errno);
    // The size is taken once, here; size() never reads it again.
    return RegularFile(file.release(), static_cast<std::uint64_t>(status.st_size));
}

RegularFile::RegularFile(std::intptr_t handle, std::uint64_t size)
    : handle_(handle)
    , size_(size)
{ }

RegularFile::RegularFile(RegularFile &&other) noexcept
    : handle_(std::exchange(other.handle_, -1))
    , size_(other.size_)
{ }

RegularFile &RegularFile::operator=(RegularFile &&other) noexcept
{
    if (this != &other) {
        // The file already held is closed before taking over other's handle, which is left at -1.
        if (handle_ >= 0)
            ::close(descriptorOf(handle_));
        handle_ = std::exchange(other.handle_, -1);
        size_ = other.size_;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (handle_ >= 0)
        ::close(descriptorOf(handle_));
}

Result<std::string> RegularFile::read(std::size_t most)
{
    std::string contents(most, '\0');
    std::size_t filled = 0;
    while (filled < contents.size()) {
        // Reads until most bytes are in or read returns 0 at the end of the file; an interrupted
        // call is retried. Example: most 4096 with 100 bytes left reads 100, then 0, and the
        // string is trimmed to 100. With most 0 nothing is read.
        const ssize_t n = ::read(descriptorOf(handle_), contents.data() + filled, contents.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return cannotOpen(errno);
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    contents.resize(filled);
    return contents;
}

}  // namespace eh
