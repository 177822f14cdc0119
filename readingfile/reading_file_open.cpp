#include "reading_file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "reading_file.h"
#include "translate_noop.h"

namespace eh {

namespace {

// Each line is marked for translation; the programs translate a message
// line by line, values kept.
constexpr std::string_view kCheckTheFile = EH_TRANSLATE_NOOP("eh::ReadingFile", "Please Check The File.");

Error refuse(Error why)
{
    return above(kCheckTheFile, about(std::move(why), InputField::File));
}

Error refuse(std::string_view why)
{
    return refuse(failure(std::string(why)));
}

Error cannotOpen(int error)
{
    // The system's own words for the reason stay as the system gives them.
    return refuse(failure(Phrase{EH_TRANSLATE_NOOP("eh::ReadingFile", "The file could not be opened: %1"),
                                 {std::strerror(error)}}));
}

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
};

}  // namespace

Result<ReadingRequest> openReadingFile(const std::string &path)
{
    if (!path.ends_with("eih"))
        return refuse(EH_TRANSLATE_NOOP("eh::ReadingFile",
                                        "The file name does not end in \"eih\" (in small letters)."));

    // Not blocking: opening a pipe for reading would wait for a writer that
    // may never come. Nothing is read before the file is known to be regular.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return cannotOpen(errno);
    struct stat status { };
    if (::fstat(file.fd, &status) != 0)
        return cannotOpen(errno);
    if (S_ISDIR(status.st_mode))
        return cannotOpen(EISDIR);
    if (!S_ISREG(status.st_mode))
        return refuse(
            EH_TRANSLATE_NOOP("eh::ReadingFile", "The file could not be opened: it is not a regular file."));
    if (status.st_size > static_cast<off_t>(kLargestReadingFile))
        return refuse(EH_TRANSLATE_NOOP("eh::ReadingFile", "The file is too large to be a saved reading."));
    const int flags = ::fcntl(file.fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return cannotOpen(errno);

    // The file may grow while it is read; one byte over the limit is enough
    // to refuse it.
    std::string contents(kLargestReadingFile + 1, '\0');
    std::size_t filled = 0;
    while (filled < contents.size()) {
        const ssize_t n = ::read(file.fd, contents.data() + filled, contents.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return cannotOpen(errno);
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    contents.resize(filled);
    if (contents.size() > kLargestReadingFile)
        return refuse(EH_TRANSLATE_NOOP("eh::ReadingFile", "The file is too large to be a saved reading."));

    Result<ReadingRequest> parsed = parseReadingFile(contents);
    if (!parsed)
        return refuse(parsed.error());
    return parsed;
}

}  // namespace eh
