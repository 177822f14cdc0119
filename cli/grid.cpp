#include "grid.h"

#include <algorithm>

#include <array>
#include <optional>

#include "result_page.h"
#include "terminal_text.h"
#include "translate_noop.h"

namespace eh::cli {

namespace {

constexpr std::size_t kCellWidth = 13;  // the longest colour name
constexpr std::size_t kMarkerMargin = 18;  // the longest marker caption and a space
constexpr std::size_t kGridWidth = 3 * kCellWidth + 4;

struct Highlight {
    std::string_view name;
    std::string_view terminal;  // black text on the colour's nearest terminal background
};

// In aspect order: the colours of the four auspicious aspects.
constexpr std::array<Highlight, kGoodAspectCount> kHighlights{{
    {EH_TRANSLATE_NOOP("eh::Grid", "light cyan"), "\x1b[30;106m"},
    {EH_TRANSLATE_NOOP("eh::Grid", "light green"), "\x1b[30;102m"},
    {EH_TRANSLATE_NOOP("eh::Grid", "light magenta"), "\x1b[30;105m"},
    {EH_TRANSLATE_NOOP("eh::Grid", "yellow"), "\x1b[30;103m"},
}};
constexpr std::string_view kPlain = "\x1b[0m";

struct Place {
    std::size_t row = 1;
    std::size_t column = 1;
};

// Where a direction lies on the grid, north at the top.
constexpr Place placeOf(Direction direction)
{
    constexpr std::array<Place, kDirectionCount> kPlaces{
        {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}};
    return kPlaces[indexOf(direction)];
}

struct Cell {
    std::string caption;
    std::string colourName;
    const Highlight *highlight = nullptr;
};
using Matrix = std::array<std::array<Cell, 3>, 3>;

Matrix arrangeCells(const GoodCells &cells, std::string_view centre, const Wording &wording)
{
    Matrix matrix;
    for (const Direction direction : kDirections) {
        const Place place = placeOf(direction);
        const std::optional<Aspect> aspect = cells[indexOf(direction)];
        Cell &cell = matrix[place.row][place.column];
        cell.caption = wording.direction(direction, DirectionForm::Short);
        if (aspect) {
            cell.highlight = &kHighlights[indexOf(*aspect)];
            cell.colourName = wording.text("eh::Grid", cell.highlight->name.data());
        }
    }
    matrix[1][1].caption = centre;
    return matrix;
}

using Markers = std::array<std::array<std::string, 3>, 3>;

Markers arrangeMarkers(const HouseReading &house, const Wording &wording)
{
    Markers arranged;
    const Place facing = placeOf(house.facing);
    const Place sitting = placeOf(house.sitting);
    arranged[facing.row][facing.column] = wording.text(ResultPage::kContext, ResultPage::kFacingMarker);
    arranged[sitting.row][sitting.column] = wording.text(ResultPage::kContext, ResultPage::kSittingMarker);
    return arranged;
}

void pad(std::string &line, std::size_t count)
{
    line.append(count, ' ');
}

void appendCentred(std::string &line, std::string_view text, std::size_t width)
{
    const std::size_t used = displayWidth(text);
    const std::size_t space = width > used ? width - used : 0;
    pad(line, space / 2);
    line += text;
    pad(line, space - space / 2);
}

// A marker in the left margin, ending one space before the grid.
void appendLeftMarker(std::string &line, std::string_view marker)
{
    const std::size_t room = kMarkerMargin - 1;
    const std::size_t used = displayWidth(marker);
    pad(line, room > used ? room - used : 0);
    line += marker;
    line += ' ';
}

void endLine(std::string &out, std::string &line)
{
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    out += line;
    out += '\n';
    line.clear();
}

}  // namespace

std::string drawGrid(const GoodCells &cells, std::string_view centre, bool colour, std::string_view indent,
                     const HouseReading *house, const Wording &wording)
{
    const Matrix matrix = arrangeCells(cells, centre, wording);
    const bool markers = house != nullptr;
    const Markers markerAt = house ? arrangeMarkers(*house, wording) : Markers();

    std::string border(indent);
    if (markers)
        pad(border, kMarkerMargin);
    for (std::size_t column = 0; column < 3; ++column)
        border.append("+").append(kCellWidth, '-');
    border += "+\n";

    std::string out;
    std::string line;
    // The markers above or below the grid: the corners in the margins, the
    // middle one centred over the grid.
    const auto markerLine = [&](std::size_t row) {
        line += indent;
        appendLeftMarker(line, markerAt[row][0]);
        appendCentred(line, markerAt[row][1], kGridWidth);
        line += ' ';
        line += markerAt[row][2];
        endLine(out, line);
    };

    if (markers)
        markerLine(0);
    out += border;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t part = 0; part < 2; ++part) {
            const bool markerRow = markers && row == 1 && part == 0;
            line += indent;
            if (markerRow)
                appendLeftMarker(line, markerAt[1][0]);
            else if (markers)
                pad(line, kMarkerMargin);
            for (std::size_t column = 0; column < 3; ++column) {
                const Cell &cell = matrix[row][column];
                const Highlight *highlight = cell.highlight;
                line += '|';
                if (colour && highlight)
                    line += highlight->terminal;
                appendCentred(line, part == 0 ? cell.caption : cell.colourName, kCellWidth);
                if (colour && highlight)
                    line += kPlain;
            }
            line += '|';
            if (markerRow && !markerAt[1][2].empty())
                line.append(" ").append(markerAt[1][2]);
            endLine(out, line);
        }
        out += border;
    }
    if (markers)
        markerLine(2);
    return out;
}

}  // namespace eh::cli
