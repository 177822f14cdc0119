#include "terminal_text.h"

#include <algorithm>
#include <array>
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

namespace eh::cli {

namespace {

char32_t decodeFirst(std::string_view text, std::size_t length)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (length <= 1)
        return lead;
    constexpr std::array<unsigned char, 5> kLeadMask{0, 0, 0x1F, 0x0F, 0x07};
    char32_t c = lead & kLeadMask[length];
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    return c;
}

// The wide ranges of Unicode's East Asian Width that CJK text uses.
constexpr bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF)
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF)
        || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F)
        || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

std::size_t characterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return std::min(length, text.size());
}

bool startsWithWideCharacter(std::string_view text)
{
    return isWide(decodeFirst(text, characterLength(text)));
}

std::size_t displayWidth(std::string_view text)
{
    std::size_t width = 0;
    while (!text.empty()) {
        width += startsWithWideCharacter(text) ? 2 : 1;
        text.remove_prefix(characterLength(text));
    }
    return width;
}

}  // namespace eh::cli
