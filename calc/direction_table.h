#pragma once

// Internal to eh_calc: the direction table, which the compatibility table is
// checked against at compile time.

#include <array>

#include "direction_set.h"

namespace eh::detail {

using enum Direction;

// Row k - 1 for Kua number k, directions in aspect order.
inline constexpr std::array<DirectionSet, 9> kKuaDirectionTable{{
    {SouthEast, East, South, North, West, NorthEast, NorthWest, SouthWest},
    {NorthEast, West, NorthWest, SouthWest, East, SouthEast, South, North},
    {South, North, SouthEast, East, SouthWest, NorthWest, NorthEast, West},
    {North, South, East, SouthEast, NorthWest, SouthWest, West, NorthEast},
    {NorthEast, West, NorthWest, SouthWest, East, SouthEast, South, North},
    {West, NorthEast, SouthWest, NorthWest, SouthEast, East, North, South},
    {NorthWest, SouthWest, NorthEast, West, North, South, SouthEast, East},
    {SouthWest, NorthWest, West, NorthEast, South, North, East, SouthEast},
    {East, SouthEast, North, South, NorthEast, West, SouthWest, NorthWest},
}};

}  // namespace eh::detail
