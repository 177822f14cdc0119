// eighthouse-cli saving and opening reading files where the file system
// gets in the way: a full disk, a pipe in the file's place, a name too long
// for a file that open takes back. Each run is the real program in a child
// process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "reading_file.h"
#include "request.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct ChildRun {
    int status = -1;  // exit status, or -1 when the program did not exit normally
    std::string out;
    std::string err;
};

struct Limits {
    rlim_t fileSizeBytes = RLIM_INFINITY;
    // Ends a program that waits where it must not; it then has no exit status.
    unsigned int seconds = 30;
};

std::string readAll(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch folder of the test's own, removed afterwards.
struct ScratchFolder {
    fs::path path = fs::temp_directory_path()
        / ("eh-cli-file-test-" + std::to_string(::getpid()) + "-"
           + testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::path output = path / "output";
    ScratchFolder()
    {
        fs::remove_all(path);
        fs::create_directories(output);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    std::string file(const std::string &name) const { return (path / name).string(); }
    std::string fifo(const std::string &name) const
    {
        const std::string made = file(name);
        EXPECT_EQ(::mkfifo(made.c_str(), 0600), 0) << std::strerror(errno);
        return made;
    }
    // Everything in the folder but the captured output.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(path)) {
            if (entry.path() != output)
                names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Runs the built eighthouse-cli under `limits`, its output into files of
    // the folder. A file too big for the limit fails to write (the signal
    // that would end the program is ignored, as a full disk sends none).
    ChildRun cli(const std::vector<std::string> &arguments, const Limits &limits = {}) const
    {
        std::vector<std::string> line{EH_CLI_PATH};
        line.insert(line.end(), arguments.begin(), arguments.end());
        std::vector<char *> argv;
        for (std::string &argument : line)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        const std::string outPath = (output / "out").string();
        // Standard error is a pipe: a file there would be held to the limit too.
        int errPipe[2];
        if (::pipe(errPipe) != 0) {
            ADD_FAILURE() << "pipe failed";
            return {};
        }

        const pid_t pid = ::fork();
        if (pid == 0) {
            const int in = ::open("/dev/null", O_RDONLY);
            const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (in < 0 || out < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(errPipe[1], 2) < 0)
                ::_exit(126);
            ::close(errPipe[0]);
            ::close(errPipe[1]);
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize{limits.fileSizeBytes, limits.fileSizeBytes};
            if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
                ::_exit(126);
            // A pending alarm outlives exec, so it ends the program itself.
            ::alarm(limits.seconds);
            // The messages compared are the English ones.
            ::setenv("LANGUAGE", "en", 1);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(errPipe[1]);
        ChildRun run;
        if (pid < 0) {
            ADD_FAILURE() << "fork failed";
            ::close(errPipe[0]);
            return run;
        }
        char buffer[4096];
        for (ssize_t n = 0; (n = ::read(errPipe[0], buffer, sizeof buffer)) != 0;) {
            if (n > 0)
                run.err.append(buffer, static_cast<std::size_t>(n));
            else if (errno != EINTR)
                break;
        }
        ::close(errPipe[0]);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = readAll(outPath);
        return run;
    }
};

const std::vector<std::string> kAnn{"--name", "Ann",        "--sex",    "female",
                                    "--born", "1970-01-10", "--facing", "3"};

std::vector<std::string> save(const std::string &path, std::vector<std::string> request = kAnn)
{
    request.insert(request.begin(), "save");
    request.insert(request.end(), {"-o", path});
    return request;
}

bool isFifo(const std::string &path)
{
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 && S_ISFIFO(status.st_mode);
}

TEST(SaveTest, ASaveThatCannotWriteEveryByteFailsAndKeepsTheOldFile)
{
    ScratchFolder folder;
    const std::string file = folder.file("kept.eih");
    ASSERT_EQ(folder.cli(save(file)).status, 0);
    const std::string old = readAll(file);
    ASSERT_GT(old.size(), 10u);

    // Ten bytes fit, the rest of a reading does not: a disk that fills up
    // part way through the file.
    const ChildRun run = folder.cli(
        save(file, {"--name", "Bob Brown", "--sex", "male", "--born", "1980-06-15", "--facing", "5"}),
        {.fileSizeBytes = 10});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "eighthouse-cli: The reading was not saved.\nThe file could not be written: "
                  + std::string(std::strerror(EFBIG)) + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(readAll(file), old);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.eih"});
}

TEST(SaveTest, ASaveOntoAPipeRefusesItAndLeavesThePipe)
{
    ScratchFolder folder;
    const std::string fifo = folder.fifo("pipe.eih");
    const ChildRun run = folder.cli(save(fifo));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "eighthouse-cli: The reading was not saved.\n" + fifo
                  + " is a pipe, not a regular file, and was left as it is.\n");
    EXPECT_TRUE(isFifo(fifo));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"pipe.eih"});

    // Through a symbolic link the pipe it points to is what is checked.
    const std::string link = folder.file("link.eih");
    fs::create_symlink(fifo, link);
    const ChildRun linked = folder.cli(save(link));
    EXPECT_EQ(linked.status, 1);
    EXPECT_NE(linked.err.find(" is a pipe, not a regular file"), std::string::npos) << linked.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(isFifo(fifo));
}

TEST(OpenTest, OpeningAPipeIsRefusedWithoutWaitingForAWriter)
{
    ScratchFolder folder;
    const ChildRun run = folder.cli({"open", folder.fifo("pipe.eih")}, {.seconds = 20});
    EXPECT_EQ(run.status, 1) << "the program did not end by itself";
    EXPECT_EQ(
        run.err,
        "eighthouse-cli: Please Check The File.\nThe file could not be opened: it is not a regular file.\n");
    EXPECT_EQ(run.out, "");
}

// batch's output fails part way (a disk that fills up): the command says
// why and ends with status 1, after the rows that fitted.
TEST(BatchOutputTest, AWriteThatFailsIsReportedWithTheSystemsReason)
{
    ScratchFolder folder;
    const std::string rows = folder.file("rows.csv");
    {
        std::ofstream csv(rows, std::ios::binary);
        csv << "name,sex,born,facing\n";
        for (int row = 0; row < 100; ++row)
            csv << "Ann,female,1970-01-10,0\n";
    }
    const ChildRun run = folder.cli({"batch", rows}, {.fileSizeBytes = 1000});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "eighthouse-cli: write error: " + std::string(std::strerror(EFBIG)) + "\n");
    EXPECT_EQ(run.out.size(), 1000u);
}

TEST(SaveTest, TheLongestNameSaveAcceptsOpensAgainAndOneMoreLetterIsRefused)
{
    ScratchFolder folder;
    // The file of an empty name with the same fields: all but the name.
    eh::ReadingRequest request = eh::storedRequest("", eh::Sex::Female, 10, 1, 1969, 3);
    const std::size_t longest = eh::kLargestReadingFile - eh::serializeReading(request).size();

    std::vector<std::string> arguments = kAnn;
    arguments[1] = std::string(longest, 'a');
    const std::string file = folder.file("longest.eih");
    const ChildRun saved = folder.cli(save(file, arguments));
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_EQ(fs::file_size(file), eh::kLargestReadingFile);
    const ChildRun opened = folder.cli({"open", file, "--json"});
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(json::parse(opened.out)["name"], arguments[1]);

    arguments[1] += 'a';
    const ChildRun refused = folder.cli(save(file, arguments));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "eighthouse-cli: The reading was not saved.\nThe name is too long for a reading file: it has "
                  + std::to_string(longest + 1) + " letters, and a reading file holds at most "
                  + std::to_string(longest) + ".\n");
    EXPECT_EQ(fs::file_size(file), eh::kLargestReadingFile);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"longest.eih"});
}

}  // namespace
