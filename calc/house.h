#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "result_page.h"

namespace eh {

struct House {
    std::string_view compassRange;
    std::string_view facing;
    std::string_view sitting;
    std::string_view trigram;
    std::int16_t kua;
};

inline constexpr int kCompassCount = 8;

// Indexed by the compass index; the ranges are the input window's list.
extern const std::array<House, kCompassCount> kHouses;
// Trigram order of the compatibility table's rows and columns.
extern const std::array<std::string_view, 8> kTrigramOrder;

std::optional<House> HouseFor(std::int16_t compassIndex);
// "F1".."H4" for two trigram names, nothing if either is unknown.
std::optional<std::string_view> TrigramCompatibility(std::string_view person, std::string_view house);
// "Excellent", "Very Good", ... for a code, empty for an unknown code.
std::string_view RatingFor(std::string_view code);

void HouseReading(ResultPage &page, std::int16_t compassIndex);

}  // namespace eh
