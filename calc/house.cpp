// The houses of the eight compass ranges and the compatibility rating between
// the person's trigram and the house's.
#include "house.h"

#include <stdexcept>

#include "direction_table.h"

namespace eh {

using enum Direction;
using enum Compatibility;

constexpr std::array<House, kCompassCount> kHouses{{
    {"157.5 - 202.5", South, North, Trigram::Kan, 1},
    {"202.5 - 247.5", SouthWest, NorthEast, Trigram::Ken, 8},
    {"247.5 - 292.5", West, East, Trigram::Chen, 3},
    {"292.5 - 337.5", NorthWest, SouthEast, Trigram::Sun, 4},
    {"337.5 - 22.5", North, South, Trigram::Li, 9},
    {"22.5 - 67.5", NorthEast, SouthWest, Trigram::Kun, 2},
    {"67.5 - 112.5", East, West, Trigram::Tui, 7},
    {"112.5 - 157.5", SouthEast, NorthWest, Trigram::Chien, 6},
}};

namespace {

// Rows the person's trigram, columns the house trigram, both in the order
// of the Trigram values.
constexpr std::array<std::array<Compatibility, kTrigramCount>, kTrigramCount> kCompatibility{{
    {F4, H4, F3, F1, H2, H1, H3, F2},  // Kan
    {H4, F4, H1, H3, F2, F3, F1, H2},  // Kun
    {F3, H1, F4, F2, H3, H4, H2, F1},  // Chen
    {F1, H3, F2, F4, H1, H2, H4, F3},  // Sun
    {H2, F2, H3, H1, F4, F1, F3, H4},  // Chien
    {H1, F3, H4, H2, F1, F4, F2, H3},  // Tui
    {H3, F1, H2, H4, F3, F2, F4, H1},  // Ken
    {F2, H2, F1, F3, H4, H3, H1, F4},  // Li
}};

constexpr std::array<Rating, 8> kRatings{Rating::Excellent,  Rating::Excellent,      Rating::VeryGood,
                                         Rating::Good,       Rating::Unsatisfactory, Rating::Bad,
                                         Rating::Disastrous, Rating::Disastrous};

// The compatibility table follows the direction table: the code for a person
// and a house is that of the aspect under which the person's Kua row lists
// the house trigram's direction. Each trigram's Kua number and direction:
constexpr std::array<int, kTrigramCount> kTrigramKua{1, 2, 3, 4, 6, 7, 8, 9};
constexpr std::array<Direction, kTrigramCount> kTrigramDirection{North,     SouthWest, East,      SouthEast,
                                                                 NorthWest, West,      NorthEast, South};
// Code of each aspect, in aspect order.
constexpr std::array<Compatibility, kAspectCount> kAspectCodes{F1, F3, F2, F4, H1, H3, H2, H4};

constexpr Compatibility codeByRule(std::size_t person, std::size_t house)
{
    const DirectionSet &row = detail::kKuaDirectionTable[static_cast<std::size_t>(kTrigramKua[person] - 1)];
    for (std::size_t aspect = 0; aspect < row.size(); ++aspect) {
        if (row[aspect] == kTrigramDirection[house])
            return kAspectCodes[aspect];
    }
    throw std::logic_error("every row names every direction");
}

constexpr bool tableFollowsRule()
{
    for (std::size_t person = 0; person < kTrigramCount; ++person) {
        for (std::size_t house = 0; house < kTrigramCount; ++house) {
            if (kCompatibility[person][house] != codeByRule(person, house))
                return false;
            if (kCompatibility[person][house] != kCompatibility[house][person])
                return false;
        }
    }
    return true;
}
static_assert(tableFollowsRule(), "the compatibility table must follow the direction table");

constexpr bool housesAgreeWithTrigrams()
{
    for (const House &house : kHouses) {
        if (kTrigramKua[indexOf(house.trigram)] != house.kua)
            return false;
    }
    return true;
}
static_assert(housesAgreeWithTrigrams(), "a house's Kua number is its trigram's Kua number");

}  // namespace

const House &houseFor(int compassIndex)
{
    if (compassIndex < 0 || compassIndex >= kCompassCount)
        throw std::out_of_range("compass index out of range");
    return kHouses[static_cast<std::size_t>(compassIndex)];
}

Compatibility compatibility(Trigram person, Trigram house)
{
    return kCompatibility[indexOf(person)][indexOf(house)];
}

Rating ratingFor(Compatibility code)
{
    return kRatings[indexOf(code)];
}

}  // namespace eh
