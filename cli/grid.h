#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "result_page.h"

namespace eh::cli {

// Draws a direction grid as a 3 × 3 table, north at the top: each cell with
// its caption and, when the cell is highlighted, the name of its colour.
// With `colour`, highlighted cells also get their colour as the terminal's
// background. With `markers` (the facing and sitting markers of the house
// grid), the visible markers are drawn on the side of the grid that each one
// stands on. Every line starts with `indent`.
std::string DrawGrid(std::span<const LabelState, 9> cells, bool colour, std::string_view indent,
                     const std::array<LabelState, 8> *markers = nullptr);

}  // namespace eh::cli
