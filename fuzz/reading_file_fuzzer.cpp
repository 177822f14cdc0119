// Feeds arbitrary bytes to the reading-file parser. A file it accepts must
// survive being written and read again unchanged, the rules, the birth year
// and the bearing of its extension lines included.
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
    const eh::Result<eh::ReadingRequest> parsed = eh::parseReadingFile(bytes);
    if (!parsed) {
        if (parsed.error().message.empty()) {
            std::fputs("refused file without an explanation\n", stderr);
            std::abort();
        }
        return 0;
    }
    const std::string written = eh::serializeReading(*parsed);
    const eh::Result<eh::ReadingRequest> reread = eh::parseReadingFile(written);
    if (!reread || *reread != *parsed) {
        std::fprintf(stderr, "round trip changed the reading: %s\n",
                     reread ? "fields differ" : reread.error().message.c_str());
        std::abort();
    }
    // What the writer makes of a reading it has read is what it wrote.
    if (eh::serializeReading(*reread) != written) {
        std::fputs("writing a read file again changed its bytes\n", stderr);
        std::abort();
    }
    // The name is read back exactly, so it is also what the file can hold.
    if (eh::nameAsStored(parsed->name).lossy) {
        std::fputs("a read name is not storable as it is\n", stderr);
        std::abort();
    }
    return 0;
}
