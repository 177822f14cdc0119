#pragma once

// Reference tables typed in independently of the library, in English names,
// so that the tests compare the library against them, not against itself.

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "names.h"
#include "reading.h"
#include "result.h"

namespace eh {

// Readable failure output for errors.
inline void PrintTo(const Error &error, std::ostream *os)
{
    *os << '"' << error.message << "\" field " << static_cast<int>(error.field);
}

}  // namespace eh

namespace eh::test {

using Row8 = std::array<std::string_view, 8>;

// The direction of each aspect, in aspect order, index Kua - 1.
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

// The element texts, word for word: three paragraphs joined by CR LF CR LF.
// Water's last sentence has no full stop and Metal's ends in four spaces.
inline const std::string kWaterText
    = "You will flow like water. You have a flexible and adjusting nature. You may seem stable but in "
      "reality you are restless. You will make a good leader, as you are confident and clear about your "
      "decisions. You have a magnetic personality."
      "\r\n\r\n"
      "Element Water is compatible with elements Tree and Metal."
      "\r\n\r\n"
      "Element Water is not compatible with elements Fire and Soil";

inline const std::string kEarthText
    = "You are grounded and have strong roots that spread throughout the soil. You are very loyal and "
      "dependable. At the same time you can be stubborn and stick to your decisions. You can be the best "
      "friend or the worst enemy."
      "\r\n\r\n"
      "Element Earth is compatible with elements Fire and Metal."
      "\r\n\r\n"
      "Element Earth is not compatible with elements Wood and Water.";

inline const std::string kMetalText
    = "You are a deep thinker and believe in discovering things for yourself. You are disciplined and "
      "methodical by nature. You believe more in quality than quantity."
      "\r\n\r\n"
      "Element Metal is compatible with elements Water and Soil."
      "\r\n\r\n"
      "Element Metal is not compatible with elements Fire and Wood.    ";

inline const std::string kWoodText
    = "You are committed to your work and always fulfill your commitments. You are always young at heart "
      "and aim to reach the top and spread out."
      "\r\n\r\n"
      "Element Wood is compatible with elements Water and Fire."
      "\r\n\r\n"
      "Element Wood is not compatible with elements Metal and Soil.";

inline const std::string kFireText
    = "You have a lot of passion and fire burning inside you. You have an attractive personality and are "
      "always enthusiastic about doing things. You need to be surrounded by people and hate loneliness."
      "\r\n\r\n"
      "Element Fire is compatible with elements Wood and Soil."
      "\r\n\r\n"
      "Element Fire is not compatible with elements Water and Metal.";

// The text of an element, by its English name.
inline const std::string &expectedElementText(std::string_view element)
{
    if (element == "Water")
        return kWaterText;
    if (element == "Earth")
        return kEarthText;
    if (element == "Metal")
        return kMetalText;
    if (element == "Wood")
        return kWoodText;
    if (element == "Fire")
        return kFireText;
    ADD_FAILURE() << "no element named " << element;
    static const std::string none;
    return none;
}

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

// The good cells of a direction grid: the cell of each of the four
// auspicious aspects, in aspect order.
struct GoodCellsAt {
    std::size_t success, health, romance, personal;
};

inline GoodCellsAt goodCellsOfRow(const Row8 &row)
{
    return {cellOf(row[0]), cellOf(row[1]), cellOf(row[2]), cellOf(row[3])};
}

// The English names of a direction set, in aspect order.
inline Row8 namesOf(const DirectionSet &directions)
{
    Row8 names{};
    for (std::size_t i = 0; i < directions.size(); ++i)
        names[i] = directionName(directions[i]);
    return names;
}

}  // namespace eh::test
