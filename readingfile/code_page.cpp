// Windows-1252, the single-byte code page of reading files and settings,
// and its conversion to and from the UTF-8 the rest of the program uses.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "reading_file.h"

namespace eh {
namespace {

// Bytes 0x80-0x9F are where Windows-1252 differs from Latin-1; the five
// bytes it leaves undefined keep their C1 control so that every byte has a
// code point and comes back unchanged.
// clang-format off
constexpr std::array<char32_t, 32> kHighControlBlock = {
    U'\u20AC', U'\u0081', U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021', // 0x80
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', U'\u008D', U'\u017D', U'\u008F', // 0x88
    U'\u0090', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014', // 0x90
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', U'\u009D', U'\u017E', U'\u0178', // 0x98
};
// clang-format on

constexpr std::array<char32_t, 256> kByteToUnicode = [] {
    std::array<char32_t, 256> table{};
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = static_cast<char32_t>(byte);
    }
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
        table[0x80 + i] = kHighControlBlock[i];
    }
    return table;
}();

static_assert(kByteToUnicode[0x41] == U'A');
static_assert(kByteToUnicode[0x80] == U'\u20AC');
static_assert(kByteToUnicode[0x9F] == U'\u0178');
static_assert(kByteToUnicode[0xFF] == U'\u00FF');

struct Decoded {
    std::optional<char32_t> codePoint;  // nothing for an invalid sequence
    std::size_t length = 1;
};

constexpr bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes the sequence at the start of `text` (not empty). An invalid
// sequence consumes its longest valid-looking prefix, at least one byte, so
// that decoding goes on at the next possible start.
Decoded decodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The bounds of the second byte rule out overlong forms, surrogates and
    // code points above U+10FFFF.
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        secondMin = lead == 0xE0 ? 0xA0 : 0x80;
        secondMax = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        secondMin = lead == 0xF0 ? 0x90 : 0x80;
        secondMax = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {std::nullopt, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i >= text.size()) {
            return {std::nullopt, i};
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool inRange = i == 1 ? byte >= secondMin && byte <= secondMax : isContinuation(byte);
        if (!inRange) {
            return {std::nullopt, i};
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    return {codePoint, length};
}

void appendUtf8(std::string &out, char32_t codePoint)
{
    const auto unit = [](std::uint32_t value) { return static_cast<char>(value); };
    const auto cp = static_cast<std::uint32_t>(codePoint);
    if (cp < 0x80) {
        out += unit(cp);
    } else if (cp < 0x800) {
        out += unit(0xC0 | (cp >> 6));
        out += unit(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += unit(0xE0 | (cp >> 12));
        out += unit(0x80 | ((cp >> 6) & 0x3F));
        out += unit(0x80 | (cp & 0x3F));
    } else {
        out += unit(0xF0 | (cp >> 18));
        out += unit(0x80 | ((cp >> 12) & 0x3F));
        out += unit(0x80 | ((cp >> 6) & 0x3F));
        out += unit(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::optional<unsigned char> cp1252FromUnicode(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) {
        return static_cast<unsigned char>(codePoint);
    }
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
        if (kHighControlBlock[i] == codePoint) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

char32_t cp1252ToUnicode(unsigned char byte)
{
    return kByteToUnicode[byte];
}

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded decoded = decodeUtf8(utf8);
        utf8.remove_prefix(decoded.length);
        if (!decoded.codePoint) {
            continue;
        }
        if (const auto byte = cp1252FromUnicode(*decoded.codePoint)) {
            bytes += static_cast<char>(*byte);
        }
    }
    return bytes;
}

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes) {
        appendUtf8(utf8, cp1252ToUnicode(static_cast<unsigned char>(byte)));
    }
    return utf8;
}

}  // namespace eh
