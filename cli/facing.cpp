#include "facing.h"

#include <array>
#include <charconv>
#include <cmath>

#include "house.h"

namespace eh::cli {

namespace {

constexpr std::string_view kDegreeSign = "\u00B0";
constexpr double kFullCircle = 360.0;

struct Sector {
    double from = 0;  // included
    double to = 0;  // excluded; below `from` for the range that wraps past North
};

double ParseBound(std::string_view text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The sectors come from the input window's own range texts, "157.5 - 202.5",
// so that the two can never disagree.
const std::array<Sector, kCompassCount> &Sectors()
{
    static const std::array<Sector, kCompassCount> sectors = [] {
        std::array<Sector, kCompassCount> result{};
        for (std::size_t i = 0; i < result.size(); ++i) {
            const std::string_view range = kHouses[i].compassRange;
            const std::size_t dash = range.find(" - ");
            result[i] = {ParseBound(range.substr(0, dash)), ParseBound(range.substr(dash + 3))};
        }
        return result;
    }();
    return sectors;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

// Digits with at most one decimal point between digits: "183", "183.5".
bool IsPlainDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return AllDigits(text);
    return AllDigits(text.substr(0, point)) && AllDigits(text.substr(point + 1));
}

}  // namespace

std::int16_t CompassIndexForBearing(double degrees)
{
    const auto &sectors = Sectors();
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const Sector &sector = sectors[i];
        const bool inside = sector.from < sector.to ? degrees >= sector.from && degrees < sector.to
                                                    : degrees >= sector.from || degrees < sector.to;
        if (inside)
            return static_cast<std::int16_t>(i);
    }
    return 0;  // unreachable: the eight sectors cover the whole circle
}

std::variant<std::int16_t, FacingProblem> ParseFacing(std::string_view text)
{
    for (std::size_t i = 0; i < kHouses.size(); ++i) {
        if (kHouses[i].compassRange == text)
            return static_cast<std::int16_t>(i);
    }

    std::string_view number = text;
    const bool degreeSign = number.ends_with(kDegreeSign);
    if (degreeSign)
        number.remove_suffix(kDegreeSign.size());
    const bool negative = number.starts_with('-');
    if (negative)
        number.remove_prefix(1);
    if (!IsPlainDecimal(number))
        return FacingProblem::Unknown;

    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    if (negative && value != 0)
        value = -value;
    const bool bearing = degreeSign || number.find('.') != std::string_view::npos;
    if (!bearing) {
        if (!negative && value < kCompassCount)
            return static_cast<std::int16_t>(value);
        // A whole number that could still be a bearing gets the hint.
        return !negative && value < kFullCircle ? FacingProblem::IndexOutOfRange
                                                : FacingProblem::BearingOutOfRange;
    }
    if (!std::isfinite(value) || value < 0 || value >= kFullCircle)
        return FacingProblem::BearingOutOfRange;
    return CompassIndexForBearing(value);
}

std::string FacingMessage(std::string_view text, FacingProblem problem)
{
    const std::string quoted = "\"" + std::string(text) + "\"";
    switch (problem) {
    case FacingProblem::IndexOutOfRange:
        return "The facing " + quoted + " is not a compass index 0 to 7; for a bearing in degrees write "
            + std::string(text) + ".0";
    case FacingProblem::BearingOutOfRange:
        return "The facing " + quoted
            + " is out of range: a compass index is 0 to 7, a bearing at least 0 and "
              "below 360 degrees";
    case FacingProblem::Unknown:
        break;
    }
    std::string ranges;
    for (const House &house : kHouses) {
        ranges += ranges.empty() ? "" : ", ";
        ranges += "\"" + std::string(house.compassRange) + "\"";
    }
    return "The facing " + quoted + " is not a compass index 0 to 7, a compass range (" + ranges
        + ") or a bearing in degrees such as 183.5";
}

}  // namespace eh::cli
