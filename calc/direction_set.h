#pragma once

#include <array>
#include <optional>

#include "names.h"

namespace eh {

// The direction of each aspect, in aspect order.
using DirectionSet = std::array<Direction, kAspectCount>;
// For each outer grid cell (grid order), the auspicious aspect whose colour
// it carries, if any.
using GoodCells = std::array<std::optional<Aspect>, kDirectionCount>;

}  // namespace eh
