#pragma once

#include <string>
#include <string_view>

#include "house_reading.h"
#include "wording.h"

namespace eh::cli {

// Draws a direction grid as a 3 × 3 table, north at the top: each outer cell
// with its direction and, when the cell carries an auspicious aspect, the
// name of its colour; the centre shows `centre`. With `colour`, highlighted
// cells also get their colour as the terminal's background. With `house`, its
// facing and sitting markers are drawn on their sides of the grid. Every line
// starts with `indent`.
// The names come in `wording`.
std::string drawGrid(const GoodCells &cells, std::string_view centre, bool colour, std::string_view indent,
                     const HouseReading *house = nullptr, const Wording &wording = kEnglish);

}  // namespace eh::cli
