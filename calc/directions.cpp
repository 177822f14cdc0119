// Personal directions: the KuaDirectionTable and the coloured personal grid.

#include "directions.h"

#include <cstddef>

#include "kua_tables.h"

namespace eh {

constexpr std::array<std::string_view, kAspectCount> kAspectNames{
    "Sheng Chi", "Tien Yi", "Nien Yin", "Fu Wei", "Ho Hai", "Wu Gwei", "Liu Sha", "Chueh Ming"};

constexpr std::array<std::string_view, kAspectCount> kAspectCaptions{
    "Your Success (Sheng Chi) Direction",
    "Your Health (Tien Yi) Direction",
    "Your Romance (Nien Yin) Direction",
    "Your Personal Development (Fu Wei) Direction",
    "Your Mishaps (Ho Hai) Direction",
    "Your Five Ghosts or Illness (Wu Gwei) Direction",
    "Your Six Killings or Obstacle (Liu Sha) Direction",
    "Your Worst or Total Loss (Chueh Ming) Direction",
};

constexpr std::array<std::string_view, 8> kGridCellNames = detail::kGridCells;

namespace {

// Every row names each of the eight directions exactly once.
constexpr bool everyRowIsAPermutation()
{
    for (const DirectionRow &row : detail::kKuaDirectionTable) {
        for (std::string_view cell : detail::kGridCells) {
            int count = 0;
            for (std::string_view direction : row)
                count += direction == cell ? 1 : 0;
            if (count != 1)
                return false;
        }
    }
    return true;
}
static_assert(everyRowIsAPermutation());
static_assert(detail::kKuaDirectionTable[4] == detail::kKuaDirectionTable[1], "Kua 5 has the row of Kua 2");

// Highlight colours in aspect order Sheng Chi, Tien Yi, Nien Yin, Fu Wei.
constexpr std::array<Rgb, 4> kHighlightColours{colours::lightCyan, colours::lightGreen, colours::lightMagenta,
                                               colours::yellow};

}  // namespace

namespace detail {

void ColourGoodCells(std::span<LabelState, 9> grid, std::string_view shengChi, std::string_view tienYi,
                     std::string_view nienYin, std::string_view fuWei)
{
    const std::array<std::string_view, 4> wanted{shengChi, tienYi, nienYin, fuWei};
    for (std::size_t aspect = 0; aspect < wanted.size(); ++aspect) {
        for (std::size_t cell = 0; cell < kGridCells.size(); ++cell) {
            if (kGridCells[cell] == wanted[aspect]) {
                grid[cell].background = kHighlightColours[aspect];
                break;
            }
        }
    }
}

}  // namespace detail

std::optional<DirectionRow> DirectionsForKua(std::int16_t kua)
{
    if (kua < 1 || kua > 9)
        return std::nullopt;
    return detail::kKuaDirectionTable[static_cast<std::size_t>(kua - 1)];
}

void ShowPersonalDirections(ResultPage &page, std::int16_t kua)
{
    // Step 1: the eight directions, only for a Kua number 1 to 9.
    if (const auto row = DirectionsForKua(kua)) {
        for (std::size_t i = 0; i < row->size(); ++i)
            page.lblDirection[9 + i].caption = (*row)[i];
    }
    // Steps 2 and 3: read the four good directions back from the labels as
    // they now stand, so the grid always agrees with the list.
    const std::string shengChi = page.lblDirection[9].caption;
    const std::string tienYi = page.lblDirection[10].caption;
    const std::string nienYin = page.lblDirection[11].caption;
    const std::string fuWei = page.lblDirection[12].caption;
    HighlightGoodDirections(page, shengChi, tienYi, nienYin, fuWei);
}

void HighlightGoodDirections(ResultPage &page, std::string_view shengChi, std::string_view tienYi,
                             std::string_view nienYin, std::string_view fuWei)
{
    // Step 1: reset all nine cells, the centre included, to white.
    for (std::size_t cell = 0; cell < 9; ++cell)
        page.lblDirection[cell].background = colours::white;
    // Steps 2 and 3: first match per aspect, later aspects win a shared cell.
    detail::ColourGoodCells(std::span<LabelState, 9>(page.lblDirection.data(), 9), shengChi, tienYi, nienYin,
                            fuWei);
}

}  // namespace eh
