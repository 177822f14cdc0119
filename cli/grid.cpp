#include "grid.h"

#include <algorithm>

#include "directions.h"

namespace eh::cli {

namespace {

constexpr std::size_t kCellWidth = 13;  // the longest colour name
constexpr std::size_t kMarkerMargin = 18;  // the longest marker caption and a space
constexpr std::size_t kGridWidth = 3 * kCellWidth + 4;

struct Highlight {
    Rgb background;
    std::string_view name;
    std::string_view terminal;  // black text on the colour's nearest terminal background
};

constexpr std::array<Highlight, 4> kHighlights{{
    {colours::lightCyan, "light cyan", "\x1b[30;106m"},
    {colours::lightGreen, "light green", "\x1b[30;102m"},
    {colours::lightMagenta, "light magenta", "\x1b[30;105m"},
    {colours::yellow, "yellow", "\x1b[30;103m"},
}};
constexpr std::string_view kPlain = "\x1b[0m";

const Highlight *HighlightOf(const LabelState &cell)
{
    const auto found = std::ranges::find(kHighlights, cell.background, &Highlight::background);
    return found == kHighlights.end() ? nullptr : &*found;
}

struct Place {
    std::size_t column = 1;
    std::size_t row = 1;
};

// Where a direction lies on the grid, north at the top, from its name in
// either written form ("North West", "North-West").
Place PlaceOf(std::string_view direction)
{
    Place place;
    if (direction.find("North") != std::string_view::npos)
        place.row = 0;
    else if (direction.find("South") != std::string_view::npos)
        place.row = 2;
    if (direction.find("West") != std::string_view::npos)
        place.column = 0;
    else if (direction.find("East") != std::string_view::npos)
        place.column = 2;
    return place;
}

using Matrix = std::array<std::array<const LabelState *, 3>, 3>;

// The eight outer cells stand where their names say; cell 8 is the centre.
Matrix ArrangeCells(std::span<const LabelState, 9> cells)
{
    Matrix matrix{};
    for (std::size_t i = 0; i < kGridCellNames.size(); ++i) {
        const Place place = PlaceOf(kGridCellNames[i]);
        matrix[place.row][place.column] = &cells[i];
    }
    matrix[1][1] = &cells[8];
    return matrix;
}

// Each marker stands on the side that its design-time caption names; the
// captions of a fresh page are those names.
std::array<std::array<std::string_view, 3>, 3> ArrangeMarkers(const std::array<LabelState, 8> &markers)
{
    static const std::array<Place, 8> places = [] {
        const ResultPage fresh;
        std::array<Place, 8> result{};
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = PlaceOf(fresh.lblDirection_Facing_Sitting[i].caption);
        return result;
    }();
    std::array<std::array<std::string_view, 3>, 3> arranged{};
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (markers[i].visible)
            arranged[places[i].row][places[i].column] = markers[i].caption;
    }
    return arranged;
}

void Pad(std::string &line, std::size_t count)
{
    line.append(count, ' ');
}

void AppendCentred(std::string &line, std::string_view text, std::size_t width)
{
    const std::size_t space = width > text.size() ? width - text.size() : 0;
    Pad(line, space / 2);
    line += text;
    Pad(line, space - space / 2);
}

// A marker in the left margin, ending one space before the grid.
void AppendLeftMarker(std::string &line, std::string_view marker)
{
    const std::size_t room = kMarkerMargin - 1;
    Pad(line, room > marker.size() ? room - marker.size() : 0);
    line += marker;
    line += ' ';
}

void EndLine(std::string &out, std::string &line)
{
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    out += line;
    out += '\n';
    line.clear();
}

}  // namespace

std::string DrawGrid(std::span<const LabelState, 9> cells, bool colour, std::string_view indent,
                     const std::array<LabelState, 8> *markers)
{
    const Matrix matrix = ArrangeCells(cells);
    const auto markerAt
        = markers ? ArrangeMarkers(*markers) : std::array<std::array<std::string_view, 3>, 3>{};

    std::string border(indent);
    if (markers)
        Pad(border, kMarkerMargin);
    for (std::size_t column = 0; column < 3; ++column)
        border.append("+").append(kCellWidth, '-');
    border += "+\n";

    std::string out;
    std::string line;
    // The markers above or below the grid: the corners in the margins, the
    // middle one centred over the grid.
    const auto markerLine = [&](std::size_t row) {
        line += indent;
        AppendLeftMarker(line, markerAt[row][0]);
        AppendCentred(line, markerAt[row][1], kGridWidth);
        line += ' ';
        line += markerAt[row][2];
        EndLine(out, line);
    };

    if (markers)
        markerLine(0);
    out += border;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t part = 0; part < 2; ++part) {
            const bool markerRow = markers && row == 1 && part == 0;
            line += indent;
            if (markerRow)
                AppendLeftMarker(line, markerAt[1][0]);
            else if (markers)
                Pad(line, kMarkerMargin);
            for (std::size_t column = 0; column < 3; ++column) {
                const LabelState &cell = *matrix[row][column];
                const Highlight *highlight = HighlightOf(cell);
                line += '|';
                if (colour && highlight)
                    line += highlight->terminal;
                AppendCentred(line,
                              part == 0 ? std::string_view(cell.caption)
                                        : (highlight ? highlight->name : std::string_view()),
                              kCellWidth);
                if (colour && highlight)
                    line += kPlain;
            }
            line += '|';
            if (markerRow && !markerAt[1][2].empty())
                line.append(" ").append(markerAt[1][2]);
            EndLine(out, line);
        }
        out += border;
    }
    if (markers)
        markerLine(2);
    return out;
}

}  // namespace eh::cli
