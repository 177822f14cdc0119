#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "result.h"

namespace eh {

// A regular file open for reading. Opening never waits and reads nothing
// before the file is known to be a regular one: a pipe would wait for a
// writer that may never come, a device could give bytes without end.
class RegularFile {
public:
    // Opens path (the system's bytes of the name). A folder, pipe, device or
    // a file that cannot be opened is refused with the reason.
    static Result<RegularFile> open(const std::string &path);

    RegularFile(RegularFile &&other) noexcept;
    RegularFile &operator=(RegularFile &&other) noexcept;
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;
    ~RegularFile();

    // The size in bytes when it was opened; the file may grow since.
    std::uint64_t size() const { return size_; }

    // The next bytes, up to most: fewer only at the end of the file.
    Result<std::string> read(std::size_t most);

private:
    RegularFile(std::intptr_t handle, std::uint64_t size);

    // The system's handle of the open file; -1 once moved from.
    std::intptr_t handle_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace eh
