// The byte-wise scramble of reading files and of the settings store.
#include <string>
#include <string_view>

#include "reading_file.h"

namespace eh {
namespace {

constexpr int kScrambleShift = 85;

// Shifts every byte; a byte whose image would leave 0-255 has no place in
// the code page and is left out rather than wrapped.
std::string shiftBytes(std::string_view bytes, int shift)
{
    std::string shifted;
    shifted.reserve(bytes.size());
    for (const char byte : bytes) {
        const int image = static_cast<unsigned char>(byte) + shift;
        if (image >= 0 && image <= 255) {
            shifted += static_cast<char>(image);
        }
    }
    return shifted;
}

}  // namespace

std::string scrambleText(std::string_view bytes)
{
    return shiftBytes(bytes, kScrambleShift);
}

std::string unscrambleText(std::string_view bytes)
{
    return shiftBytes(bytes, -kScrambleShift);
}

}  // namespace eh
