/*
 * Sends the whole view through write(), moving past each short write and retrying an interrupted
 * call. It fails with the system's reason on an error, or with EIO's text when write reports zero
 * bytes. An empty view writes nothing and succeeds.
 */
#include "write_all.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eh {

Status writeAll(int descriptor, std::string_view text)
{
    const char *next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, left);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return failure(std::strerror(errno));
        }
        // Nothing written and no error: waiting would never end.
        if (written == 0)
            return failure(std::strerror(EIO));
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return Done{};
}

}  // namespace eh
