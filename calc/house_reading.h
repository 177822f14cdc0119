#pragma once

#include <string_view>

#include "direction_set.h"
#include "names.h"

namespace eh {

// The house's side of a reading and how it suits the person; depends on the
// compass index and the person's trigram alone.
struct HouseReading {
    int compassIndex = 0;
    std::string_view compassRange;
    Direction facing = Direction::North;
    Direction sitting = Direction::South;
    Trigram trigram = Trigram::Kan;
    int kua = 0;
    Rating rating = Rating::Good;
    DirectionSet directions{};
    GoodCells goodCells{};

    friend bool operator==(const HouseReading &, const HouseReading &) = default;
};

HouseReading houseReading(int compassIndex, Trigram person);

}  // namespace eh
