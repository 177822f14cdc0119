#include "terminal_text.h"

#include <cstdint>

namespace eh::cli {

namespace {

void appendEscaped(std::string &out, unsigned code)
{
    constexpr std::string_view kHex = "0123456789abcdef";
    out.append("\\x").append(1, kHex[(code >> 4) & 0xF]).append(1, kHex[code & 0xF]);
}

// The length of the valid UTF-8 sequence at the front of `text`, 0 when the
// first byte does not start one.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    std::uint32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

}  // namespace

std::string escapeControls(std::string_view text, LineFeeds lineFeeds)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        if (lead < 0x80) {
            if ((lead < 0x20 || lead == 0x7F) && !(lead == '\n' && lineFeeds == LineFeeds::Keep))
                appendEscaped(out, lead);
            else
                out += static_cast<char>(lead);
            text.remove_prefix(1);
            continue;
        }
        const std::size_t length = sequenceLength(text);
        if (length == 0) {
            appendEscaped(out, lead);
            text.remove_prefix(1);
            continue;
        }
        // U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F.
        const auto second = static_cast<unsigned char>(text[1]);
        if (lead == 0xC2 && second <= 0x9F)
            appendEscaped(out, second);
        else
            out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace eh::cli
