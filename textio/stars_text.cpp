#include "stars_text.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>

#include "translated.h"
#include "year_start.h"

namespace eh::cli {

namespace {

constexpr const char *kContext = "StarsReport";
constexpr std::string_view kIndent = "  ";
constexpr std::size_t kWidth = 78;
constexpr std::size_t kValueColumn = 22;
constexpr std::size_t kCellWidth = 15;

std::string dateText(const BirthDate &date)
{
    return std::to_string(date.day) + " " + std::string(monthName(date.month)) + " "
        + std::to_string(date.year);
}

std::string mountainWithDirection(int mountain, Direction direction)
{
    return mountainText(mountain) + " (" + std::string(directionName(direction)) + ")";
}

void appendField(std::string &out, std::string_view label, std::string_view value)
{
    out.append(kIndent).append(label);
    const std::size_t used = kIndent.size() + label.size();
    out.append(used < kValueColumn ? kValueColumn - used : 1, ' ').append(value).append("\n");
}

void appendWrapped(std::string &out, std::string_view paragraph)
{
    std::size_t lineLength = 0;
    while (!paragraph.empty()) {
        const std::size_t start = paragraph.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        paragraph.remove_prefix(start);
        const std::size_t end = std::min(paragraph.find(' '), paragraph.size());
        const std::string_view word = paragraph.substr(0, end);
        paragraph.remove_prefix(end);
        if (lineLength > 0 && lineLength + 1 + word.size() > kWidth) {
            out += '\n';
            lineLength = 0;
        }
        out += lineLength == 0 ? std::string(kIndent) : std::string(" ");
        lineLength += lineLength == 0 ? kIndent.size() : 1;
        out += word;
        lineLength += word.size();
    }
    out += '\n';
}

// `text` in a cell kCellWidth wide, from `column`.
std::string cell(std::string_view text, std::size_t column = 1)
{
    std::string line(column, ' ');
    line.append(text);
    line.resize(kCellWidth, ' ');
    return line;
}

// The lines of one palace: its name (with facing or sitting), the mountain
// star left and the water star right, the period star between them below,
// then this year's and this month's stars.
std::array<std::string, 4> palaceLines(const FlyingStarsChart &chart, Palace palace)
{
    const PalaceStars &stars = chart.at(palace);
    std::string name(palaceShortName(palace));
    const std::optional<Direction> direction = directionOf(palace);
    if (direction == chart.facing)
        name += " " + translated(kContext, "facing");
    else if (direction == chart.sitting)
        name += " " + translated(kContext, "sitting");
    std::string stars1 = "   " + std::to_string(stars.mountain) + "       " + std::to_string(stars.water);
    return {cell(name), cell(stars1, 0), cell(std::to_string(stars.base), 7),
            cell("y" + std::to_string(stars.annual) + "    m" + std::to_string(stars.monthly), 3)};
}

void appendChart(std::string &out, const FlyingStarsChart &chart)
{
    const std::string rule = std::string(kIndent) + "+" + std::string(kCellWidth, '-') + "+"
        + std::string(kCellWidth, '-') + "+" + std::string(kCellWidth, '-') + "+\n";
    out += rule;
    for (std::size_t row = 0; row < 3; ++row) {
        std::array<std::array<std::string, 4>, 3> cells;
        for (std::size_t column = 0; column < 3; ++column)
            cells[column] = palaceLines(chart, kPalaces[row * 3 + column]);
        for (std::size_t line = 0; line < 4; ++line) {
            out.append(kIndent).append("|");
            for (const auto &lines : cells)
                out.append(lines[line]).append("|");
            out += '\n';
        }
        out += rule;
    }
}

}  // namespace

BirthDate localToday()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

std::string starsReportText(const FlyingStarsChart &chart, std::optional<int> bearingTenths)
{
    std::string out;
    const std::string title = translated(kContext, "Flying Stars");
    out.append(title).append("\n").append(title.size(), '=').append("\n");
    std::string facing = mountainWithDirection(chart.facingMountain, chart.facing);
    if (bearingTenths)
        facing = translated(kContext, "%1, bearing %2\u00B0", facing, bearingText(*bearingTenths));
    appendField(out, translated(kContext, "Facing"), facing);
    appendField(out, translated(kContext, "Sitting"),
                mountainWithDirection(chart.sittingMountain, chart.sitting));
    const int firstYear = kFirstPeriodYear + (chart.period - 1) * kPeriodYears;
    std::string period = translated(kContext, "%1 (%2 to %3)", std::to_string(chart.period),
                                    std::to_string(firstYear), std::to_string(firstYear + kPeriodYears - 1));
    if (chart.completed != 0)
        period = translated(kContext, "%1, completed %2", period, std::to_string(chart.completed));
    appendField(out, translated(kContext, "Period"), period);
    appendField(out, translated(kContext, "Chart type"), chartTypeName(chart.type));
    appendWrapped(out, chartTypeMeaning(chart.type));
    out += '\n';
    const StarTime &time = chart.time;
    appendField(out, translated(kContext, "Year"),
                translated(kContext, "%1 from Lichun, %2: centre star %3", std::to_string(time.year),
                           dateText(solarMonthStart(time.year, 0)), starLabel(time.annualCentre)));
    const BirthDate lastDay = astronomy::dateOfDay(astronomy::dayNumber(time.nextMonthStart) - 1);
    appendField(out, translated(kContext, "Month"),
                translated(kContext, "%1 to %2: centre star %3", dateText(time.monthStart), dateText(lastDay),
                           starLabel(time.monthlyCentre)));
    out += '\n';
    appendChart(out, chart);
    appendWrapped(out,
                  translated(kContext,
                             "In each palace: the mountain (sitting) star top left, the water "
                             "(facing) star top right, the period star below them, then this "
                             "year's star (y) and this month's star (m)."));
    std::string stars;
    for (int star = 1; star <= 9; ++star)
        stars.append(star == 1 ? "" : ", ")
            .append(starLabel(star))
            .append(" (")
            .append(starName(star))
            .append(")");
    appendWrapped(out, translated(kContext, "The stars: %1.", stars));
    return out;
}

nlohmann::ordered_json starsJson(const FlyingStarsChart &chart)
{
    using nlohmann::ordered_json;
    ordered_json json = ordered_json::object();
    json["period"] = chart.period;
    json["facing_mountain"] = kMountains[static_cast<std::size_t>(chart.facingMountain)].name;
    json["sitting_mountain"] = kMountains[static_cast<std::size_t>(chart.sittingMountain)].name;
    json["chart_type"] = chartTypeKey(chart.type);
    json["annual_centre"] = chart.time.annualCentre;
    json["monthly_centre"] = chart.time.monthlyCentre;
    // The keys stay English whatever the display names become.
    constexpr std::array<std::pair<std::string_view, Palace>, kPalaceCount> kKeys{{
        {"N", Palace::North},
        {"NE", Palace::NorthEast},
        {"E", Palace::East},
        {"SE", Palace::SouthEast},
        {"S", Palace::South},
        {"SW", Palace::SouthWest},
        {"W", Palace::West},
        {"NW", Palace::NorthWest},
        {"C", Palace::Centre},
    }};
    ordered_json palaces = ordered_json::object();
    for (const auto &[key, palace] : kKeys) {
        const PalaceStars &stars = chart.at(palace);
        palaces[std::string(key)] = {{"base", stars.base},
                                     {"mountain", stars.mountain},
                                     {"water", stars.water},
                                     {"annual", stars.annual},
                                     {"monthly", stars.monthly}};
    }
    json["palaces"] = palaces;
    return json;
}

}  // namespace eh::cli
