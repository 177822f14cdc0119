// The name's text: trimmed as the input window's name box trims it, and
// refused when its bytes are not UTF-8.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "name_text.h"

namespace eh {
namespace {

TEST(TrimWhiteSpace, TrimsEveryUnicodeSpaceAtBothEnds)
{
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text, trimmed;
    };
    const Case cases[] = {
        {"Ann", "Ann"},
        {"  Ann Lee  ", "Ann Lee"},  // inner spaces stay
        {"\tAnn\r\n", "Ann"},
        {"\v\fx\u2029", "x"},  // paragraph separator
        {"\u00A0Zo\u00EB\u3000", "Zo\u00EB"},  // no-break and ideographic space
        {"\u2003 \u2028", ""},  // em space, line separator
        {"   ", ""},
        {"", ""},
        {"\u00A0", ""},
        {"A\u0085", "A"},  // next line
        {"\u1680\u205F\u202Fx", "x"},  // ogham, medium mathematical, narrow no-break
        {"\u2000\u200Ax\u200A", "x"},  // en quad to hair space
        {"\u2007x\u200B ", "x\u200B"},
        // Not white space: zero width space and joiners, the Mongolian vowel
        // separator, ASCII controls other than tab to carriage return.
        {"\u200BAnn\u200B", "\u200BAnn\u200B"},
        {"\u200Cx", "\u200Cx"},
        {"x\u180E", "x\u180E"},
        {"\x1Fx\x1C", "\x1Fx\x1C"},
        {"\0x\0"sv, "\0x\0"sv},
        // Letters of two to four bytes at either end stay whole.
        {"Zo\u00EB", "Zo\u00EB"},
        {"\u674E\u5C0F\u9F8D Lee", "\u674E\u5C0F\u9F8D Lee"},
        {"x\U0001F600 ", "x\U0001F600"},
        {" \U0001F600", "\U0001F600"},
        {"\u00E9", "\u00E9"},  // a text of one letter
        {"\u4009", "\u4009"},
        {"\u4009 ", "\u4009"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trimWhiteSpace(c.text), c.trimmed) << '"' << c.text << '"';
}

TEST(TrimWhiteSpace, GivesAViewIntoTheText)
{
    const std::string text = " \u3000Ann\t";
    const std::string_view trimmed = trimWhiteSpace(text);
    EXPECT_EQ(trimmed, "Ann");
    EXPECT_EQ(trimmed.data(), text.data() + 4);
}

TEST(IsValidUtf8, TellsWellFormedTextFromBytesThatAreNot)
{
    using namespace std::string_view_literals;
    struct Case {
        std::string_view bytes;
        bool valid;
        std::string_view why;
    };
    const Case cases[] = {
        {"", true, "empty"},
        {"Ann", true, "ASCII"},
        {"a\0b"sv, true, "NUL is a character"},
        {"Zo\u00EB \U0001F600", true, "two- and four-byte letters"},
        {"\xC2\x80", true, "U+0080, first two-byte"},
        {"\xE0\xA0\x80", true, "U+0800, first three-byte"},
        {"\xED\x9F\xBF", true, "U+D7FF, last before the surrogates"},
        {"\xEE\x80\x80", true, "U+E000, first after the surrogates"},
        {"\xF0\x90\x80\x80", true, "U+10000, first four-byte"},
        {"\xF4\x8F\xBF\xBF", true, "U+10FFFF, last code point"},
        {"Zo\xEB", false, "Latin-1, not UTF-8"},
        {"\x80", false, "lone continuation byte"},
        {"\xC0\xAF", false, "overlong two-byte"},
        {"\xC1\xBF", false, "overlong two-byte"},
        {"\xE0\x9F\xBF", false, "overlong three-byte"},
        {"\xF0\x8F\xBF\xBF", false, "overlong four-byte"},
        {"\xED\xA0\x80", false, "surrogate"},
        {"\xED\xBF\xBF", false, "surrogate"},
        {"\xF4\x90\x80\x80", false, "above U+10FFFF"},
        {"\xF5\x80\x80\x80", false, "lead byte above F4"},
        {"\xFF", false, "never a UTF-8 byte"},
        {"\xE2\x82", false, "cut short"},
        {"A\xC3", false, "cut short at the end"},
        {"\xF0\x9F\x98", false, "four-byte cut short"},
        {"\xE2\x82\x41", false, "third byte no continuation"},
        {"\xF0\x9F\x98\x41", false, "fourth byte no continuation"},
        {"\xC3\xA9\xA9", false, "continuation byte too many"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.why;
}

}  // namespace
}  // namespace eh
