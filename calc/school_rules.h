#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace eh {

// When the counted year starts, for the year the Kua rule counts.
enum class YearStart {
    March,  // January and February count for the previous year
    Lichun,  // the civil date (China Standard Time) on which the sun reaches 315 degrees
    LunarNewYear,  // the first day of the first month of the Chinese lunar calendar
};

// Which row a Kua number 5 takes.
enum class Kua5Rule {
    Kun,  // both sexes take the Kun row (Kua 2's)
    BySex,  // men take the Kun row, women the Gen row (Kua 8's)
};

// The schools' choices a reading is made with; the defaults are the program's
// own long-standing rules.
struct SchoolRules {
    YearStart yearStart = YearStart::March;
    Kua5Rule kua5 = Kua5Rule::Kun;

    friend constexpr bool operator==(const SchoolRules &, const SchoolRules &) = default;
};

// The names the command line, JSON and the settings store use.
inline constexpr std::array<std::string_view, 3> kYearStartNames{"march", "lichun", "lunar-new-year"};
inline constexpr std::array<std::string_view, 2> kKua5Names{"kun", "by-sex"};

constexpr std::string_view yearStartName(YearStart rule)
{
    return kYearStartNames[static_cast<std::size_t>(rule)];
}

constexpr std::string_view kua5Name(Kua5Rule rule)
{
    return kKua5Names[static_cast<std::size_t>(rule)];
}

constexpr std::optional<YearStart> yearStartNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kYearStartNames.size(); ++i) {
        if (kYearStartNames[i] == name)
            return static_cast<YearStart>(i);
    }
    return std::nullopt;
}

constexpr std::optional<Kua5Rule> kua5Named(std::string_view name)
{
    for (std::size_t i = 0; i < kKua5Names.size(); ++i) {
        if (kKua5Names[i] == name)
            return static_cast<Kua5Rule>(i);
    }
    return std::nullopt;
}

static_assert(yearStartNamed("lichun") == YearStart::Lichun && kua5Named("by-sex") == Kua5Rule::BySex);
static_assert(!yearStartNamed("March") && yearStartName(YearStart::LunarNewYear) == "lunar-new-year");

}  // namespace eh
