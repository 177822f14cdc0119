#pragma once

#include "direction_set.h"

namespace eh {

// The direction of each aspect for a Kua number 1 to 9. Kua 5 has the
// directions of Kua 2.
DirectionSet directionsForKua(int kua);

// The grid colouring of a direction set: the cell of each auspicious aspect's
// direction carries that aspect.
GoodCells goodCellsFor(const DirectionSet &directions);

}  // namespace eh
