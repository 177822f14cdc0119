#include "stars_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "birth.h"
#include "language.h"
#include "terminal_text.h"
#include "text_report.h"
#include "translate_noop.h"
#include "translated.h"
#include "year_start.h"

namespace eh::cli {

namespace {

constexpr std::string_view kIndent = "  ";
constexpr std::size_t kValueColumn = 22;
constexpr std::size_t kCellWidth = 15;

const Wording &words()
{
    return readerWording();
}

// The date as the schools' notes write it, in the reader's language.
std::string dateText(const BirthDate &date)
{
    return words().format("eh::Schools", EH_TRANSLATE_NOOP("eh::Schools", "%1 %2 %3"),
                          {std::to_string(date.day), words().month(date.month), std::to_string(date.year),
                           std::to_string(date.month)});
}

std::string mountainWithDirection(int mountain, Direction direction)
{
    return mountainText(mountain) + " (" + words().direction(direction) + ")";
}

void appendField(std::string &out, std::string_view label, std::string_view value)
{
    out.append(kIndent).append(label);
    const std::size_t used = kIndent.size() + displayWidth(label);
    out.append(used < kValueColumn ? kValueColumn - used : 1, ' ').append(value).append("\n");
}

// `text` in a cell kCellWidth wide, from `column`.
std::string cell(std::string_view text, std::size_t column = 1)
{
    std::string line(column, ' ');
    line.append(text);
    // Padded by the columns the text takes: Chinese takes two a character.
    if (const std::size_t width = displayWidth(line); width < kCellWidth)
        line.append(kCellWidth - width, ' ');
    return line;
}

// The lines of one palace: its name (with facing or sitting), the mountain
// star left and the water star right, the period star between them below,
// then this year's and this month's stars.
std::array<std::string, 4> palaceLines(const FlyingStarsChart &chart, Palace palace)
{
    const PalaceStars &stars = chart.at(palace);
    std::string name = words().palace(palace);
    const std::optional<Direction> direction = directionOf(palace);
    if (direction == chart.facing)
        name += " " + formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "facing"));
    else if (direction == chart.sitting)
        name += " " + formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "sitting"));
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

Result<BirthDate> checkedToday(const BirthDate &today)
{
    if (isStarsDate(today))
        return today;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%04d-%02d-%02d", today.year, today.month, today.day);
    return failure(formatted(
        "eh::StarsCommand",
        EH_TRANSLATE_NOOP("eh::StarsCommand",
                          "The system date, %1, lies outside the years %2 to %3 that the stars are computed "
                          "for; give the date with --on YYYY-MM-DD"),
        std::string(shown), std::to_string(kFirstStarsDateYear), std::to_string(kLastStarsDateYear)));
}

Result<BirthDate> starsDate(const std::optional<std::string> &on)
{
    if (!on)
        return checkedToday(localToday());
    const Result<BirthDate> read = readBirthDate(*on);
    const std::string shown = escapeControls(*on);
    if (!read)
        return failure(formatted(
            "eh::StarsCommand",
            EH_TRANSLATE_NOOP("eh::StarsCommand", "The date \"%1\" is not written YYYY-MM-DD"), shown));
    if (!isStarsDate(*read) || checkBirthDate(read->day, read->month, read->year))
        return failure(
            formatted("eh::StarsCommand",
                      EH_TRANSLATE_NOOP("eh::StarsCommand", "The date \"%1\" is not a date from %2 to %3"),
                      shown, std::to_string(kFirstStarsDateYear), std::to_string(kLastStarsDateYear)));
    return read;
}

std::string starsReportText(const FlyingStarsChart &chart, const std::optional<Bearing> &bearing)
{
    std::string out;
    const std::string title
        = formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "Flying Stars"));
    out.append(title).append("\n").append(displayWidth(title), '=').append("\n");
    std::string facing = mountainWithDirection(chart.facingMountain, chart.facing);
    if (bearing)
        facing = formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "%1, bearing %2\u00B0"),
                           facing, bearing->text());
    appendField(out, formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "Facing")), facing);
    appendField(out, formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "Sitting")),
                mountainWithDirection(chart.sittingMountain, chart.sitting));
    const int firstYear = kFirstPeriodYear + (chart.period - 1) * kPeriodYears;
    std::string period = formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "%1 (%2 to %3)"),
                                   std::to_string(chart.period), std::to_string(firstYear),
                                   std::to_string(firstYear + kPeriodYears - 1));
    if (chart.completed != 0)
        period = formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "%1, completed %2"),
                           period, std::to_string(chart.completed));
    appendField(out, formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "Period")), period);
    appendField(out, formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "Chart type")),
                words().chartType(chart.type));
    appendWrapped(out, words().chartTypeMeaning(chart.type));
    out += '\n';
    const StarTime &time = chart.time;
    appendField(out, formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "Year")),
                formatted("eh::StarsReport",
                          EH_TRANSLATE_NOOP("eh::StarsReport", "%1 from Lichun, %2: centre star %3"),
                          std::to_string(time.year), dateText(solarMonthStart(time.year, 0)),
                          words().starLabel(time.annualCentre)));
    const BirthDate lastDay = astronomy::dateOfDay(astronomy::dayNumber(time.nextMonthStart) - 1);
    appendField(out, formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "Month")),
                formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "%1 to %2: centre star %3"),
                          dateText(time.monthStart), dateText(lastDay),
                          words().starLabel(time.monthlyCentre)));
    out += '\n';
    appendChart(out, chart);
    appendWrapped(
        out,
        formatted("eh::StarsReport",
                  EH_TRANSLATE_NOOP("eh::StarsReport",
                                    "In each palace: the mountain (sitting) star top left, the water "
                                    "(facing) star top right, the period star below them, then this "
                                    "year's star (y) and this month's star (m).")));
    std::string stars;
    for (int star = 1; star <= 9; ++star)
        stars.append(star == 1 ? "" : ", ")
            .append(words().starLabel(star))
            .append(" (")
            .append(words().starName(star))
            .append(")");
    appendWrapped(
        out, formatted("eh::StarsReport", EH_TRANSLATE_NOOP("eh::StarsReport", "The stars: %1."), stars));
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
