#pragma once

#include <cstddef>
#include <string>

namespace eh::cli {

// text bound for a file descriptor, collected in memory and written in large
// blocks. Whatever is left is written when the buffer is destroyed.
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
    bool failed() const { return error_ != 0; }
    // The errno of the failed write, 0 while none failed.
    int error() const { return error_; }

private:
    int fd_;
    std::size_t capacity_;
    std::string text_;
    int error_ = 0;
};

}  // namespace eh::cli
