#include "name_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace eh {

namespace {

constexpr bool isSpace(char32_t c)
{
    if (c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u0085' || c == U'\u00A0')
        return true;
    if (c < U'\u1680')
        return false;
    return c == U'\u1680' || (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029'
        || c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

// Length of the sequence a lead byte starts, 0 for a byte that starts none.
constexpr std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

constexpr bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

char32_t decode(std::string_view sequence)
{
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1 || sequence.size() > 4)
        return lead;
    constexpr std::array<unsigned char, 5> kLeadMask{0, 0, 0x1F, 0x0F, 0x07};
    char32_t c = lead & kLeadMask[sequence.size()];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return c;
}

// The start of the last sequence of valid UTF-8 text (not empty).
std::size_t lastSequenceStart(std::string_view text)
{
    std::size_t at = text.size() - 1;
    while (at > 0 && isContinuation(static_cast<unsigned char>(text[at])))
        --at;
    return at;
}

}  // namespace

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = sequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return false;
        // The second byte's bounds rule out overlong forms, surrogates and
        // code points above U+10FFFF.
        const auto second = static_cast<unsigned char>(text[i + 1]);
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
        else if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
        if (second < low || second > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (!isContinuation(static_cast<unsigned char>(text[i + k])))
                return false;
        }
        i += length;
    }
    return true;
}

std::string_view trimWhiteSpace(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[0]));
        if (length == 0 || length > text.size() || !isSpace(decode(text.substr(0, length))))
            break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        const std::size_t start = lastSequenceStart(text);
        if (!isSpace(decode(text.substr(start))))
            break;
        text.remove_suffix(text.size() - start);
    }
    return text;
}

namespace {

constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool equalsIgnoringAsciiCase(std::string_view one, std::string_view other)
{
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [](char a, char b) { return asciiLower(a) == asciiLower(b); });
}

}  // namespace eh
