#include "facing.h"

#include <array>
#include <optional>
#include <string>

#include "flying_stars.h"
#include "house.h"
#include "mountains.h"
#include "terminal_text.h"
#include "translate_noop.h"

namespace eh::cli {

namespace {

constexpr std::string_view kDegreeSign = "\u00B0";
constexpr int kFullCircle = 360;

// A non-negative decimal number as written: whole degrees and the fraction's
// digits without trailing zeros, so that texts compare exactly, with no
// rounding to binary floating point on the way.
struct Decimal {
    int whole = 0;
    std::string_view fraction;
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

// Digits with at most one decimal point between digits: "183", "183.5".
bool isPlainDecimal(std::string_view text)
{
    const std::size_t point = text.find('.');
    if (point == std::string_view::npos)
        return allDigits(text);
    return allDigits(text.substr(0, point)) && allDigits(text.substr(point + 1));
}

std::string_view withoutLeadingZeros(std::string_view digits)
{
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

std::string_view withoutTrailingZeros(std::string_view digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.remove_suffix(1);
    return digits;
}

// Whether the whole number written by `digits` (no leading zeros) is below
// `limit`; any count of digits, so no overflow.
bool wholeBelow(std::string_view digits, int limit)
{
    const std::string limitText = std::to_string(limit);
    if (digits.size() != limitText.size())
        return digits.size() < limitText.size();
    return digits < limitText;
}

int smallWhole(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// `digits`, a plain decimal, as a Decimal below `limit`; nothing when it is
// not below `limit`.
std::optional<Decimal> decimalBelow(std::string_view digits, int limit)
{
    const std::size_t point = digits.find('.');
    const std::string_view whole = withoutLeadingZeros(digits.substr(0, point));
    if (!wholeBelow(whole, limit))
        return std::nullopt;
    const std::string_view fraction = point == std::string_view::npos
        ? std::string_view()
        : withoutTrailingZeros(digits.substr(point + 1));
    return Decimal{smallWhole(whole), fraction};
}

// Exact order of two decimals: by whole degrees, then by the fraction's
// digits, which order as text once trailing zeros are gone.
bool notBelow(const Decimal &value, const Decimal &edge)
{
    if (value.whole != edge.whole)
        return value.whole > edge.whole;
    return value.fraction >= edge.fraction;
}

struct Sector {
    Decimal from;  // included
    Decimal to;  // excluded; below `from` for the range that wraps past North
};

Decimal bound(std::string_view text)
{
    // The range texts are the program's own, plain decimals below 360.
    return decimalBelow(text, kFullCircle).value_or(Decimal{});
}

// The sectors come from the input window's own range texts, "157.5 - 202.5",
// so that the two can never disagree.
const std::array<Sector, kCompassCount> &sectorTable()
{
    static const std::array<Sector, kCompassCount> sectors = [] {
        std::array<Sector, kCompassCount> result{};
        for (std::size_t i = 0; i < result.size(); ++i) {
            const std::string_view range = kHouses[i].compassRange;
            const std::size_t dash = range.find(" - ");
            result[i] = {bound(range.substr(0, dash)), bound(range.substr(dash + 3))};
        }
        return result;
    }();
    return sectors;
}

std::int16_t compassIndexFor(const Decimal &bearing)
{
    const auto &sectors = sectorTable();
    for (std::size_t i = 0; i < sectors.size(); ++i) {
        const Sector &sector = sectors[i];
        const bool wraps = notBelow(sector.from, sector.to);
        const bool inside = wraps ? notBelow(bearing, sector.from) || !notBelow(bearing, sector.to)
                                  : notBelow(bearing, sector.from) && !notBelow(bearing, sector.to);
        if (inside)
            return static_cast<std::int16_t>(i);
    }
    return 0;  // unreachable: the eight sectors cover the whole circle
}

// A facing text read as a number: the digits, whether it is written as a
// bearing, and whether it has a minus sign.
struct NumberText {
    std::string_view number;
    bool bearing = false;
    bool negative = false;
};

std::optional<NumberText> numberText(std::string_view text)
{
    std::string_view number = text;
    const bool degreeSign = number.ends_with(kDegreeSign);
    if (degreeSign)
        number.remove_suffix(kDegreeSign.size());
    const bool negative = number.starts_with('-');
    if (negative)
        number.remove_prefix(1);
    if (!isPlainDecimal(number))
        return std::nullopt;
    return NumberText{number, degreeSign || number.find('.') != std::string_view::npos, negative};
}

std::variant<std::int16_t, FacingProblem> indexOrProblem(std::string_view text)
{
    for (std::size_t i = 0; i < kHouses.size(); ++i) {
        if (kHouses[i].compassRange == text)
            return static_cast<std::int16_t>(i);
    }

    const std::optional<NumberText> read = numberText(text);
    if (!read)
        return FacingProblem::Unknown;
    const std::string_view number = read->number;
    const bool negative = read->negative;

    // Minus zero is zero; any other negative number is below every range.
    const bool zero = number.find_first_not_of("0.") == std::string_view::npos;
    const bool below = negative && !zero;
    if (!read->bearing) {
        if (!negative) {
            if (const auto index = decimalBelow(number, kCompassCount))
                return static_cast<std::int16_t>(index->whole);
        }
        // A whole number that could still be a bearing gets the hint.
        return !negative && decimalBelow(number, kFullCircle) ? FacingProblem::IndexOutOfRange
                                                              : FacingProblem::BearingOutOfRange;
    }
    const auto degrees = decimalBelow(number, kFullCircle);
    if (below || !degrees)
        return FacingProblem::BearingOutOfRange;
    return compassIndexFor(*degrees);
}

}  // namespace

std::optional<Bearing> facingBearing(std::string_view text)
{
    if (!parseFacing(text))
        return std::nullopt;
    const auto read = numberText(text);
    if (!read || !read->bearing)
        return std::nullopt;
    // Minus zero is the one negative bearing parseFacing takes.
    if (read->negative)
        return Bearing::ofTenths(0);
    return Bearing::parse(read->number);
}

Result<int> parseFacing(std::string_view text)
{
    const auto facing = indexOrProblem(text);
    if (const auto *problem = std::get_if<FacingProblem>(&facing))
        return failure(facingMessage(text, *problem), InputField::Facing);
    return int{std::get<std::int16_t>(facing)};
}

Phrase facingMessage(std::string_view text, FacingProblem problem)
{
    const std::string shown = escapeControls(text);
    switch (problem) {
    case FacingProblem::IndexOutOfRange:
        return {EH_TRANSLATE_NOOP("eh::Request",
                                  "The facing \"%1\" is not a compass index 0 to 7; for a "
                                  "bearing in degrees write %2"),
                {shown, shown + ".0"}};
    case FacingProblem::BearingOutOfRange:
        return {EH_TRANSLATE_NOOP("eh::Request",
                                  "The facing \"%1\" is out of range: a compass index is 0 to "
                                  "7, a bearing at least 0 and below 360 degrees"),
                {shown}};
    case FacingProblem::Unknown:
        break;
    }
    std::string ranges;
    for (const House &house : kHouses) {
        ranges += ranges.empty() ? "" : ", ";
        ranges += "\"" + std::string(house.compassRange) + "\"";
    }
    return {EH_TRANSLATE_NOOP("eh::Request",
                              "The facing \"%1\" is not a compass index 0 to 7, a compass "
                              "range (%2) or a bearing in degrees such as 183.5"),
            {shown, ranges}};
}

Result<int> parseStarsFacing(std::string_view text)
{
    if (const auto mountain = mountainNamed(text))
        return *mountain;
    std::string mountains;
    for (const Mountain &mountain : kMountains)
        mountains.append(mountains.empty() ? "" : ", ").append(mountain.name);
    if (!parseFacing(text))
        return failure(Phrase{EH_TRANSLATE_NOOP("eh::Request",
                                                "The facing \"%1\" is neither a bearing in degrees such as "
                                                "183.5 nor one of the 24 mountains (%2)"),
                              {escapeControls(text), mountains}},
                       InputField::Facing);
    if (const auto bearing = facingBearing(text))
        return mountainIndex(bearing->tenths());
    return failure(
        Phrase{EH_TRANSLATE_NOOP("eh::Request",
                                 "Flying Stars need the mountain the house faces, and the facing "
                                 "\"%1\" is a compass index or range, which spans three mountains: "
                                 "give a bearing in degrees such as 183.5 or the mountain's name "
                                 "(%2)"),
               {escapeControls(text), mountains}},
        InputField::Facing);
}

}  // namespace eh::cli
