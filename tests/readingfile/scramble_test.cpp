#include <initializer_list>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "reading_file.h"

namespace eh {
namespace {

std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::string AllBytesFrom(int first, int last)
{
    std::string bytes;
    for (int value = first; value <= last; ++value) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

struct ScrambleExample {
    std::string_view plain;
    std::string scrambled;
};

class ScrambleExamples : public testing::TestWithParam<ScrambleExample> { };

TEST_P(ScrambleExamples, ScrambleAddsEightyFiveToEveryByte)
{
    EXPECT_EQ(scrambleText(GetParam().plain), GetParam().scrambled);
}

TEST_P(ScrambleExamples, UnscrambleGivesThePlainTextBack)
{
    EXPECT_EQ(unscrambleText(GetParam().scrambled), GetParam().plain);
}

INSTANTIATE_TEST_SUITE_P(KnownTexts, ScrambleExamples,
                         testing::Values(ScrambleExample{"Male", Bytes({0xA2, 0xB6, 0xC1, 0xBA})},
                                         ScrambleExample{"1969", Bytes({0x86, 0x8E, 0x8B, 0x8E})},
                                         ScrambleExample{"January",
                                                         Bytes({0x9F, 0xB6, 0xC3, 0xCA, 0xB6, 0xC7, 0xCE})},
                                         ScrambleExample{"0", Bytes({0x85})}, ScrambleExample{"", ""}));

TEST(Scramble, MapsBytesZeroToOneHundredSeventyOntoEightyFiveToTwoFiftyFive)
{
    EXPECT_EQ(scrambleText(AllBytesFrom(0, 170)), AllBytesFrom(85, 255));
}

TEST(Scramble, LeavesOutBytesAboveOneHundredSeventyAndKeepsTheRestInOrder)
{
    EXPECT_EQ(scrambleText(AllBytesFrom(171, 255)), "");
    EXPECT_EQ(scrambleText(Bytes({0xAA, 0xAB, 'A', 0xFF, 0x00})), Bytes({0xFF, 0x96, 0x55}));
}

TEST(Unscramble, MapsBytesEightyFiveToTwoFiftyFiveOntoZeroToOneHundredSeventy)
{
    EXPECT_EQ(unscrambleText(AllBytesFrom(85, 255)), AllBytesFrom(0, 170));
}

TEST(Unscramble, LeavesOutBytesBelowEightyFiveAndKeepsTheRestInOrder)
{
    EXPECT_EQ(unscrambleText(AllBytesFrom(0, 84)), "");
    EXPECT_EQ(unscrambleText(Bytes({0x54, 0x55, '\r', 0xFF, '\n', 0xA2})), Bytes({0x00, 0xAA, 0x4D}));
}

}  // namespace
}  // namespace eh
