#pragma once

// Internal to eh_calc: the constant tables that more than one routine of the
// calculation needs at compile time. Not part of the public interface.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "directions.h"
#include "result_page.h"

namespace eh::detail {

// KuaDirectionTable: row k - 1 for Kua number k, directions in
// aspect order Sheng Chi, Tien Yi, Nien Yin, Fu Wei, Ho Hai, Wu Gwei,
// Liu Sha, Chueh Ming. Kua 5 has the row of Kua 2.
inline constexpr std::array<DirectionRow, 9> kKuaDirectionTable{{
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

// Grid cell names, cell order 0 to 7 (the centre, 8, has none).
inline constexpr std::array<std::string_view, 8> kGridCells{
    "North West", "North", "North East", "West", "East", "South West", "South", "South East"};

// The first-match colouring of HighlightGoodDirections without
// its reset step: for each of the four auspicious directions in aspect
// order, the first cell (0 to 7) whose name equals it exactly gets that
// aspect's colour. Used for the personal grid (after a reset to white) and
// for the house grid (no reset).
void ColourGoodCells(std::span<LabelState, 9> grid, std::string_view shengChi, std::string_view tienYi,
                     std::string_view nienYin, std::string_view fuWei);

}  // namespace eh::detail
