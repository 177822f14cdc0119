// Feeds arbitrary bytes to the reading-file parser. A file it accepts must
// survive being written and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "reading_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const eh::ParsedReading parsed = eh::parseReadingFile(bytes);
    if (!parsed.reading) {
        if (parsed.error.empty()) {
            std::fputs("refused file without an explanation\n", stderr);
            std::abort();
        }
        return 0;
    }
    const std::string written = eh::serializeReading(*parsed.reading);
    const eh::ParsedReading reread = eh::parseReadingFile(written);
    if (!reread.reading || *reread.reading != *parsed.reading) {
        std::fprintf(stderr, "round trip changed the reading: %s\n", reread.error.c_str());
        std::abort();
    }
    // The name is read back exactly, so it is also what the file can hold.
    if (eh::nameAsStored(parsed.reading->name).lossy) {
        std::fputs("a read name is not storable as it is\n", stderr);
        std::abort();
    }
    return 0;
}
