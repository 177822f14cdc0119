// Feeds arbitrary bytes to batch as its CSV input, through the same code as
// `eighthouse-cli batch`. Every good row must come out as one JSON object on
// one line, and the error output must hold no raw control character.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "batch.h"
#include "out_buffer.h"

namespace {

[[noreturn]] void fail(const char *what, std::string_view detail)
{
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// An in-memory file that takes the output in place of a terminal, emptied
// before every input.
class MemoryFile {
public:
    MemoryFile()
        : fd_(::memfd_create("batch-output", 0))
    {
        if (fd_ < 0)
            fail("memfd_create failed", "");
    }
    int fd() const { return fd_; }
    void clear() const
    {
        if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0)
            fail("cannot empty the output file", "");
    }
    std::string contents() const
    {
        std::string text;
        char block[4096];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(fd_, block, sizeof block, at);
            if (n < 0)
                fail("cannot read the output file back", "");
            if (n == 0)
                return text;
            text.append(block, static_cast<std::size_t>(n));
            at += n;
        }
    }

private:
    int fd_;
};

bool hasRawControl(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c < 0x20 && c != '\n') || c == 0x7F)
            return true;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MemoryFile outFile;
    static const MemoryFile errorFile;
    outFile.clear();
    errorFile.clear();

    std::string input(reinterpret_cast<const char *>(data), size);
    const std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(
        size == 0 ? std::fopen("/dev/null", "rb") : ::fmemopen(input.data(), input.size(), "rb"),
        &std::fclose);
    if (!file)
        fail("cannot open the input", "");

    eh::cli::BatchOutcome outcome;
    {
        // Small blocks, so that a run also writes in the middle of the input.
        eh::cli::OutBuffer out(outFile.fd(), 4096);
        eh::cli::OutBuffer errors(errorFile.fd(), 1024);
        outcome = eh::cli::runBatch(file.get(), out, errors);
    }
    const std::string out = outFile.contents();
    const std::string errors = errorFile.contents();

    if (outcome.inputFailed)
        fail("reading from memory failed", "");
    std::uint64_t lines = 0;
    for (std::size_t start = 0; start < out.size(); ++lines) {
        const std::size_t end = out.find('\n', start);
        if (end == std::string::npos)
            fail("a JSON line has no line end", out.substr(start));
        const std::string_view line(out.data() + start, end - start);
        const auto reading = nlohmann::json::parse(line, nullptr, false);
        if (reading.is_discarded() || !reading.is_object() || !reading.contains("name"))
            fail("not a reading's JSON object", line);
        start = end + 1;
    }
    if (lines != outcome.written)
        fail("JSON lines and good rows differ in number", out);
    if (hasRawControl(errors))
        fail("a control character reached the error output", errors);
    if ((outcome.refused > 0 || outcome.headerRefused) == errors.empty())
        fail("bad rows and error output disagree", errors);
    return 0;
}
