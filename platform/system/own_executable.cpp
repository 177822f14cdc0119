#include "own_executable.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

namespace eh {

Result<std::string> ownExecutableFolder()
{
    // The kernel's link to the executable; argv[0] may be a bare name
    // found on PATH, or a link somewhere else.
    std::vector<char> buffer(PATH_MAX);
    const ssize_t size = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (size < 0)
        return failure(std::string("The program's own file could not be found: ") + std::strerror(errno));
    if (static_cast<std::size_t>(size) >= buffer.size())
        return failure(std::string("The program's own file could not be found: ")
                       + std::strerror(ENAMETOOLONG));
    const std::string path(buffer.data(), static_cast<std::size_t>(size));
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return failure("The program's own file could not be found: " + path);
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace eh
