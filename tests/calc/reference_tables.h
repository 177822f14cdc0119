#pragma once

// Reference tables typed in independently of the library, so that the tests
// compare the library against them, not against itself.

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "result_page.h"

namespace eh {

// Readable failure output for labels and colours.
inline void PrintTo(Rgb c, std::ostream *os)
{
    *os << "rgb(" << int{c.red} << "," << int{c.green} << "," << int{c.blue} << ")";
}

inline void PrintTo(const LabelState &label, std::ostream *os)
{
    *os << "{\"" << label.caption << "\", ";
    PrintTo(label.background, os);
    *os << (label.visible ? ", visible}" : ", hidden}");
}

}  // namespace eh

namespace eh::test {

using Row8 = std::array<std::string_view, 8>;

// KuaDirectionTable, index Kua - 1.
inline constexpr std::array<Row8, 9> kExpectedDirections{{
    {"South East", "East", "South", "North", "West", "North East", "North West", "South West"},
    {"North East", "West", "North West", "South West", "East", "South East", "South", "North"},
    {"South", "North", "South East", "East", "South West", "North West", "North East", "West"},
    {"North", "South", "East", "South East", "North West", "South West", "West", "North East"},
    {"North East", "West", "North West", "South West", "East", "South East", "South", "North"},
    {"West", "North East", "South West", "North West", "South East", "East", "North", "South"},
    {"North West", "South West", "North East", "West", "North", "South", "South East", "East"},
    {"South West", "North West", "West", "North East", "South", "North", "East", "South East"},
    {"East", "South East", "North", "South", "North East", "West", "South West", "North West"},
}};

struct ExpectedProfile {
    std::string_view trigram, element, colour, group;
};

// Personal profiles, index Kua - 1.
inline constexpr std::array<ExpectedProfile, 9> kExpectedProfiles{{
    {"Kan", "Water", "Off White", "East"},
    {"Kun", "Earth", "Black", "West"},
    {"Chen", "Wood", "Green", "East"},
    {"Sun", "Wood", "Blue", "East"},
    {"Kun", "Earth", "Orange", "West"},
    {"Chien", "Metal", "Gray", "West"},
    {"Tui", "Metal", "Red", "West"},
    {"Ken", "Earth", "White", "West"},
    {"Li", "Fire", "Purple", "East"},
}};

// Grid cells 0-8: north-west, north, north-east, west, east, south-west,
// south, south-east, centre.
enum Cell : std::size_t { NW = 0, N = 1, NE = 2, W = 3, E = 4, SW = 5, S = 6, SE = 7, Centre = 8 };

inline constexpr Row8 kCellNames{"North West", "North",      "North East", "West",
                                 "East",       "South West", "South",      "South East"};

inline std::size_t cellOf(std::string_view name)
{
    for (std::size_t i = 0; i < kCellNames.size(); ++i) {
        if (kCellNames[i] == name)
            return i;
    }
    ADD_FAILURE() << "no cell named " << name;
    return Centre;
}

inline std::string describe(Rgb c)
{
    return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue)
        + ")";
}

// Expect a grid with the four given cells coloured and all else white.
template <std::size_t N>
void expectGrid(const std::array<LabelState, N> &labels, std::size_t cyan, std::size_t green,
                std::size_t magenta, std::size_t yellow)
{
    static_assert(N >= 9);
    for (std::size_t cell = 0; cell < 9; ++cell) {
        Rgb expected = colours::white;
        if (cell == cyan)
            expected = colours::lightCyan;
        else if (cell == green)
            expected = colours::lightGreen;
        else if (cell == magenta)
            expected = colours::lightMagenta;
        else if (cell == yellow)
            expected = colours::yellow;
        EXPECT_EQ(describe(labels[cell].background), describe(expected)) << "cell " << cell;
    }
}

// Every field of two pages equal.
inline void expectSamePage(const ResultPage &a, const ResultPage &b)
{
    EXPECT_EQ(a.lblName, b.lblName);
    EXPECT_EQ(a.lblFengShuiKuaNo, b.lblFengShuiKuaNo);
    EXPECT_EQ(a.lblFengShuiTrigram, b.lblFengShuiTrigram);
    EXPECT_EQ(a.lblFengShuiColour, b.lblFengShuiColour);
    EXPECT_EQ(a.lblFengShuiElement, b.lblFengShuiElement);
    EXPECT_EQ(a.lblFengShuiGroup, b.lblFengShuiGroup);
    EXPECT_EQ(a.lblElementDesc, b.lblElementDesc);
    EXPECT_EQ(a.imgTrigram, b.imgTrigram);
    EXPECT_EQ(a.imgColour, b.imgColour);
    EXPECT_EQ(a.imgElement, b.imgElement);
    EXPECT_EQ(a.lblDirection, b.lblDirection);
    EXPECT_EQ(a.lblResult_House, b.lblResult_House);
    EXPECT_EQ(a.imgTrigram2, b.imgTrigram2);
    EXPECT_EQ(a.imgTrigram_House, b.imgTrigram_House);
    EXPECT_EQ(a.lblDirection_House, b.lblDirection_House);
    EXPECT_EQ(a.lblDirection_Facing_Sitting, b.lblDirection_Facing_Sitting);
    EXPECT_EQ(a.selectedTab, b.selectedTab);
}

}  // namespace eh::test
