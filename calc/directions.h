#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "result_page.h"

namespace eh {

inline constexpr int kAspectCount = 8;

// Aspect names in their fixed order: Sheng Chi .. Chueh Ming.
extern const std::array<std::string_view, kAspectCount> kAspectNames;
// The caption shown beside each aspect's direction.
extern const std::array<std::string_view, kAspectCount> kAspectCaptions;
// Grid cell names for cells 0-7 (the centre, 8, has none).
extern const std::array<std::string_view, 8> kGridCellNames;

using DirectionRow = std::array<std::string_view, kAspectCount>;

// The KuaDirectionTable row of a Kua number 1-9, nothing otherwise.
std::optional<DirectionRow> DirectionsForKua(std::int16_t kua);

void ShowPersonalDirections(ResultPage &page, std::int16_t kua);
void HighlightGoodDirections(ResultPage &page, std::string_view shengChi, std::string_view tienYi,
                             std::string_view nienYin, std::string_view fuWei);

}  // namespace eh
