#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "result.h"

namespace eh::cli {

// Text bound for a file descriptor (see console.h for the standard
// streams), collected in memory and written in large blocks. Whatever is
// left is written when the buffer is destroyed.
class OutBuffer {
public:
    OutBuffer(int fd, std::size_t capacity);
    ~OutBuffer();
    OutBuffer(const OutBuffer &) = delete;
    OutBuffer &operator=(const OutBuffer &) = delete;

    // Append here, then call flushIfFull().
    std::string &text() { return text_; }
    void flushIfFull()
    {
        if (text_.size() >= capacity_)
            flush();
    }
    // Writes everything collected; false once a write has failed.
    bool flush();
    bool failed() const { return error_.has_value(); }
    // Why the write failed, once one has.
    const std::optional<Error> &error() const { return error_; }

private:
    int fd_;
    std::size_t capacity_;
    std::string text_;
    std::optional<Error> error_;
};

}  // namespace eh::cli
