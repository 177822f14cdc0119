#include "out_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace eh::cli {

OutBuffer::OutBuffer(int fd, std::size_t capacity)
    : fd_(fd)
    , capacity_(capacity)
{
    // Room for the last line that crosses the mark, so appending never has
    // to move the text.
    text_.reserve(capacity + capacity / 4);
}

OutBuffer::~OutBuffer()
{
    flush();
}

bool OutBuffer::flush()
{
    std::size_t written = 0;
    while (error_ == 0 && written < text_.size()) {
        const ssize_t n = ::write(fd_, text_.data() + written, text_.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error_ = errno;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    text_.clear();
    return error_ == 0;
}

}  // namespace eh::cli
