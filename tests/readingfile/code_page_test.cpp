#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "reading_file.h"

namespace eh {
namespace {

struct Mapping {
    unsigned char byte;
    char32_t codePoint;
};

class CodePageMappings : public testing::TestWithParam<Mapping> { };

TEST_P(CodePageMappings, ByteAndCodePointMapOntoEachOther)
{
    EXPECT_EQ(cp1252ToUnicode(GetParam().byte), GetParam().codePoint);
    EXPECT_EQ(cp1252FromUnicode(GetParam().codePoint), GetParam().byte);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, CodePageMappings,
    testing::Values(Mapping{0x00, U'\0'}, Mapping{0x41, U'A'}, Mapping{0x7F, U'\u007F'},
                    Mapping{0x80, U'\u20AC'}, Mapping{0x82, U'\u201A'}, Mapping{0x8A, U'\u0160'},
                    Mapping{0x8C, U'\u0152'}, Mapping{0x92, U'\u2019'}, Mapping{0x96, U'\u2013'},
                    Mapping{0x99, U'\u2122'}, Mapping{0x9F, U'\u0178'}, Mapping{0xA0, U'\u00A0'},
                    Mapping{0xAA, U'\u00AA'}, Mapping{0xAB, U'\u00AB'}, Mapping{0xE9, U'\u00E9'},
                    Mapping{0xFF, U'\u00FF'},
                    // Undefined in Windows-1252: kept as the C1 control of the same value.
                    Mapping{0x81, U'\u0081'}, Mapping{0x8D, U'\u008D'}, Mapping{0x8F, U'\u008F'},
                    Mapping{0x90, U'\u0090'}, Mapping{0x9D, U'\u009D'}));

TEST(CodePage, EveryByteComesBackThroughItsCodePoint)
{
    for (int byte = 0; byte <= 255; ++byte) {
        const auto b = static_cast<unsigned char>(byte);
        EXPECT_EQ(cp1252FromUnicode(cp1252ToUnicode(b)), b) << "byte " << byte;
    }
}

class CharactersOutsideTheCodePage : public testing::TestWithParam<char32_t> { };

TEST_P(CharactersOutsideTheCodePage, HaveNoByte)
{
    EXPECT_EQ(cp1252FromUnicode(GetParam()), std::nullopt);
}

// U+0080 and U+009F are C1 controls whose bytes hold printable characters.
INSTANTIATE_TEST_SUITE_P(Windows1252, CharactersOutsideTheCodePage,
                         testing::Values(U'\u0080', U'\u009F', U'\u0100', U'\u4E2D', U'\U0001F600'));

TEST(Utf8ToCp1252, ConvertsCharactersOfTheCodePage)
{
    EXPECT_EQ(utf8ToCp1252("Ann \u20AC\u00E9\u0178"), "Ann \x80\xE9\x9F");
}

TEST(Utf8ToCp1252, LeavesOutCharactersTheCodePageCannotHold)
{
    EXPECT_EQ(utf8ToCp1252("a\u4E2D\u6587b\U0001F600c\u0100"), "abc");
}

struct InvalidUtf8 {
    std::string_view what;
    std::string_view text;
};

void PrintTo(const InvalidUtf8 &param, std::ostream *out)
{
    *out << param.what;
}

class InvalidUtf8Sequences : public testing::TestWithParam<InvalidUtf8> { };

TEST_P(InvalidUtf8Sequences, AreLeftOutWithoutTakingTheNextCharacter)
{
    EXPECT_EQ(utf8ToCp1252(GetParam().text), "ab") << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Utf8ToCp1252, InvalidUtf8Sequences,
                         testing::Values(InvalidUtf8{"lone continuation byte",
                                                     "a\x80"
                                                     "b"},
                                         InvalidUtf8{"byte never used in UTF-8",
                                                     "a\xFF"
                                                     "b"},
                                         InvalidUtf8{"overlong two-byte form",
                                                     "a\xC0\xA1"
                                                     "b"},
                                         InvalidUtf8{"overlong three-byte form",
                                                     "a\xE0\x81\xA1"
                                                     "b"},
                                         InvalidUtf8{"surrogate",
                                                     "a\xED\xA0\x80"
                                                     "b"},
                                         InvalidUtf8{"above U+10FFFF",
                                                     "a\xF4\x90\x80\x80"
                                                     "b"},
                                         InvalidUtf8{"truncated before an ASCII byte",
                                                     "a\xE2\x82"
                                                     "b"},
                                         InvalidUtf8{"truncated at the end", "ab\xC3"},
                                         InvalidUtf8{"lead byte followed by a lead byte",
                                                     "a\xC3\xC3"
                                                     "b"}));

TEST(Cp1252ToUtf8, GivesTheUtf8OfEachByte)
{
    EXPECT_EQ(cp1252ToUtf8("Ann \x80\xE9\x9F\x81"), "Ann \u20AC\u00E9\u0178\u0081");
    EXPECT_EQ(cp1252ToUtf8(std::string_view("\0", 1)), std::string(1, '\0'));
}

}  // namespace
}  // namespace eh
