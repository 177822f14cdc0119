#pragma once

#include <array>
#include <string_view>

#include "names.h"

namespace eh {

struct House {
    std::string_view compassRange;
    Direction facing;
    Direction sitting;
    Trigram trigram;
    int kua;
};

inline constexpr int kCompassCount = 8;

// Indexed by the compass index; the ranges are the input window's list.
extern const std::array<House, kCompassCount> kHouses;

// Compatibility codes of two trigrams: F1 is the best, H4 the worst.
enum class Compatibility { F1, F2, F3, F4, H1, H2, H3, H4 };

// The house of a compass index 0 to 7.
const House &houseFor(int compassIndex);
Compatibility compatibility(Trigram person, Trigram house);
Rating ratingFor(Compatibility code);

}  // namespace eh
