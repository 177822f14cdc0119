#include "reading_file_open.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "reading_file.h"

namespace eh {

namespace {

constexpr std::string_view kCheckTheFile = "Please Check The File.";
// A reading file is six short lines; anything much bigger is not one, and
// reading it whole could stall the program.
constexpr long long kLargestReadingFile = 64 * 1024;

Error refuse(std::string_view why)
{
    std::string message(kCheckTheFile);
    if (!why.empty())
        message.append("\n").append(why);
    return failure(std::move(message), InputField::File);
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

}  // namespace

Result<ReadingRequest> openReadingFile(const std::string &path)
{
    if (!path.ends_with("eih"))
        return refuse({});

    const auto cannotOpen = [](int error) {
        return refuse("The file could not be opened: " + std::string(std::strerror(error)));
    };
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return cannotOpen(errno);
    struct stat status { };
    if (::fstat(::fileno(file.get()), &status) != 0)
        return cannotOpen(errno);
    if (S_ISDIR(status.st_mode))
        return cannotOpen(EISDIR);
    if (status.st_size > kLargestReadingFile)
        return refuse("The file is too large to be a saved reading.");

    std::string contents(static_cast<std::size_t>(kLargestReadingFile) + 1, '\0');
    contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
    if (std::ferror(file.get()))
        return cannotOpen(errno);
    if (contents.size() > static_cast<std::size_t>(kLargestReadingFile))
        return refuse("The file is too large to be a saved reading.");

    Result<ReadingRequest> parsed = parseReadingFile(contents);
    if (!parsed)
        return refuse(parsed.error().message);
    return parsed;
}

}  // namespace eh
