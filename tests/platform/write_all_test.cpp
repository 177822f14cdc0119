// Writing everything to a descriptor: short writes go on, a failed write
// is reported with the system's reason.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "write_all.h"

namespace {

struct Pipe {
    int read = -1;
    int write = -1;
    explicit Pipe(int flags = 0)
    {
        int ends[2];
        if (::pipe2(ends, flags) == 0) {
            read = ends[0];
            write = ends[1];
        }
    }
    ~Pipe()
    {
        if (read >= 0)
            ::close(read);
        if (write >= 0)
            ::close(write);
    }
    Pipe(const Pipe &) = delete;
    Pipe &operator=(const Pipe &) = delete;
    std::string drain() const
    {
        std::string text;
        char block[4096];
        for (ssize_t n = 0; (n = ::read(read, block, sizeof block)) > 0;)
            text.append(block, static_cast<std::size_t>(n));
        return text;
    }
};

TEST(WriteAllTest, WritesEverythingThePipeHolds)
{
    Pipe pipe(O_NONBLOCK);
    ASSERT_GE(pipe.write, 0);
    const std::string text = "line one\nline two\n";
    const eh::Status written = eh::writeAll(pipe.write, text);
    ASSERT_TRUE(written) << written.error().message;
    EXPECT_EQ(pipe.drain(), text);
}

TEST(WriteAllTest, AFullDeviceIsReported)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0) << std::strerror(errno);
    const eh::Status written = eh::writeAll(full, "a line\n");
    ::close(full);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, std::strerror(ENOSPC));
}

// The pipe takes part of the text: the write goes on with the rest, which
// then fails, and that failure is reported, not the part that went through.
TEST(WriteAllTest, AShortWriteToAFullPipeGoesOnAndReportsTheFailure)
{
    Pipe pipe(O_NONBLOCK);
    ASSERT_GE(pipe.write, 0);
    const int capacity = ::fcntl(pipe.write, F_GETPIPE_SZ);
    ASSERT_GT(capacity, 0);
    std::string text(static_cast<std::size_t>(capacity) + 100, 'x');
    text[0] = 'a';
    text[static_cast<std::size_t>(capacity) - 1] = 'z';

    const eh::Status written = eh::writeAll(pipe.write, text);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, std::strerror(EAGAIN));
    EXPECT_EQ(pipe.drain(), text.substr(0, static_cast<std::size_t>(capacity)));
}

TEST(WriteAllTest, AReaderThatWentAwayIsReported)
{
    Pipe pipe;
    ASSERT_GE(pipe.write, 0);
    ::close(pipe.read);
    pipe.read = -1;
    // As eighthouse-cli meets it when its reader ends: the signal ignored.
    const auto before = std::signal(SIGPIPE, SIG_IGN);
    const eh::Status written = eh::writeAll(pipe.write, "a line\n");
    std::signal(SIGPIPE, before);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().message, std::strerror(EPIPE));
}

}  // namespace
