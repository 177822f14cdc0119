// Opening a file to read: only a regular file is opened, and nothing waits
// or is read from anything else.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "regular_file.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder of the test's own, removed afterwards.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path()
        / ("eh-regular-file-test-" + std::to_string(::getpid()) + "-"
           + testing::UnitTest::GetInstance()->current_test_info()->name());
    ScratchFolder()
    {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    std::string file(const std::string &name, const std::string &contents) const
    {
        const fs::path made = path / name;
        std::ofstream(made, std::ios::binary) << contents;
        return made.string();
    }
};

TEST(RegularFileTest, AnythingButARegularFileIsRefusedWithTheReason)
{
    ScratchFolder folder;
    const std::string pipe = (folder.path / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        // No writer: a blocking open would wait here for good.
        {pipe, "The file could not be opened: it is not a regular file."},
        {"/dev/null", "The file could not be opened: it is not a regular file."},
        {folder.path.string(), "The file could not be opened: Is a directory"},
        {(folder.path / "missing").string(), "The file could not be opened: No such file or directory"},
    };
    // Should an open wait after all, the alarm ends the test as failed
    // instead of leaving it hanging.
    ::alarm(30);
    for (const auto &c : cases) {
        const eh::Result<eh::RegularFile> opened = eh::RegularFile::open(c.path);
        ASSERT_FALSE(opened) << c.path;
        EXPECT_EQ(opened.error().message, c.message) << c.path;
        EXPECT_EQ(opened.error().field, eh::InputField::File) << c.path;
    }
    ::alarm(0);
}

// A pipe that holds bytes is refused as well, and keeps them: nothing is
// read from it.
TEST(RegularFileTest, APipeWithAWriterIsRefusedAndNothingIsTakenFromIt)
{
    ScratchFolder folder;
    const std::string pipe = (folder.path / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0) << std::strerror(errno);
    // Read and write: Linux opens that at once, and it keeps the pipe open.
    const int end = ::open(pipe.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(end, 0) << std::strerror(errno);
    ASSERT_EQ(::write(end, "held", 4), 4);

    EXPECT_FALSE(eh::RegularFile::open(pipe));

    char back[8] = {};
    EXPECT_EQ(::read(end, back, sizeof back), 4);
    EXPECT_STREQ(back, "held");
    ::close(end);
}

TEST(RegularFileTest, ReadsNoMoreThanAskedAndTheRestAfterwards)
{
    ScratchFolder folder;
    const std::string contents = "first line\r\nsecond line\r\n";
    eh::Result<eh::RegularFile> file = eh::RegularFile::open(folder.file("reading.eih", contents));
    ASSERT_TRUE(file) << file.error().message;
    EXPECT_EQ(file->size(), contents.size());

    const eh::Result<std::string> start = file->read(5);
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, "first");
    // More than is left: the rest, and then nothing.
    const eh::Result<std::string> rest = file->read(contents.size());
    ASSERT_TRUE(rest);
    EXPECT_EQ(*rest, contents.substr(5));
    const eh::Result<std::string> end = file->read(10);
    ASSERT_TRUE(end);
    EXPECT_EQ(*end, "");
}

// What a caller refuses an oversized file by: its size, known before a byte
// is read, and a read that stops at the limit however large the file.
TEST(RegularFileTest, AnOversizedFileIsKnownBeforeReadingAndReadOnlyUpToTheLimit)
{
    ScratchFolder folder;
    const std::size_t limit = 64 * 1024;
    eh::Result<eh::RegularFile> file
        = eh::RegularFile::open(folder.file("big.eih", std::string(4 * limit, 'x')));
    ASSERT_TRUE(file) << file.error().message;
    EXPECT_EQ(file->size(), 4 * limit);
    const eh::Result<std::string> read = file->read(limit + 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), limit + 1);
}

TEST(RegularFileTest, AMovedFileStaysOpenInItsNewPlace)
{
    ScratchFolder folder;
    eh::Result<eh::RegularFile> opened = eh::RegularFile::open(folder.file("reading.eih", "kept"));
    ASSERT_TRUE(opened);
    eh::RegularFile file = std::move(*opened);
    opened = eh::RegularFile::open(folder.file("other.eih", "other"));
    const eh::Result<std::string> read = file.read(10);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(*read, "kept");
}

}  // namespace
