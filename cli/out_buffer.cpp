#include "out_buffer.h"

#include "write_all.h"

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
    if (!error_) {
        if (Status written = writeAll(fd_, text_); !written)
            error_ = written.error();
    }
    text_.clear();
    return !error_;
}

}  // namespace eh::cli
