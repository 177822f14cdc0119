#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace eh {

// The typed values of a reading. Each has one table of English names below
// and one function that gives a name; a translation replaces display names
// there and nowhere else. Files and JSON keep these English names.

enum class Sex { Male, Female };
// Grid order: the eight outer cells of a direction grid, north at the top.
enum class Direction { NorthWest, North, NorthEast, West, East, SouthWest, South, SouthEast };
// Fixed order: the four auspicious aspects first.
enum class Aspect { ShengChi, TienYi, NienYin, FuWei, HoHai, WuGwei, LiuSha, ChuehMing };
enum class Trigram { Kan, Kun, Chen, Sun, Chien, Tui, Ken, Li };
enum class Element { Water, Earth, Metal, Wood, Fire };
enum class Colour { OffWhite, Black, Green, Blue, Orange, Gray, Red, White, Purple };
enum class Group { East, West };
enum class Rating { Excellent, VeryGood, Good, Unsatisfactory, Bad, Disastrous };

inline constexpr std::size_t kDirectionCount = 8;
inline constexpr std::size_t kAspectCount = 8;
inline constexpr std::size_t kGoodAspectCount = 4;
inline constexpr std::size_t kTrigramCount = 8;
inline constexpr std::size_t kMonthCount = 12;

inline constexpr std::array<Direction, kDirectionCount> kDirections{
    Direction::NorthWest, Direction::North,     Direction::NorthEast, Direction::West,
    Direction::East,      Direction::SouthWest, Direction::South,     Direction::SouthEast};
inline constexpr std::array<Aspect, kAspectCount> kAspects{
    Aspect::ShengChi, Aspect::TienYi, Aspect::NienYin, Aspect::FuWei,
    Aspect::HoHai,    Aspect::WuGwei, Aspect::LiuSha,  Aspect::ChuehMing};

constexpr std::size_t indexOf(auto value)
{
    return static_cast<std::size_t>(value);
}

// How a direction is written: "North East" in the direction lists,
// "North-East" for a house's facing and sitting, "NE" in a grid cell.
enum class DirectionForm { Spaced, Hyphenated, Short };

std::string_view sexName(Sex sex);
std::string_view directionName(Direction direction, DirectionForm form = DirectionForm::Spaced);
// "Sheng Chi"
std::string_view aspectName(Aspect aspect);
// "Your Success (Sheng Chi) Direction"
std::string_view aspectCaption(Aspect aspect);
// What an aspect brings, as its caption says it: "Success", "Worst or Total Loss".
std::string_view aspectMeaning(Aspect aspect);
// The legend word of an auspicious aspect's grid colour: "Success".
std::string_view aspectLegend(Aspect aspect);
std::string_view trigramName(Trigram trigram);
std::string_view elementName(Element element);
std::string_view colourName(Colour colour);
std::string_view groupName(Group group);
std::string_view ratingName(Rating rating);
// The rating as the reading shows it, in capitals: "VERY GOOD".
std::string_view ratingCaption(Rating rating);
// 1 = "January"
std::string_view monthName(int month);

// The value with exactly this English name.
std::optional<Sex> sexNamed(std::string_view name);
// 1 to 12 for an English month name.
std::optional<int> monthNamed(std::string_view name);

}  // namespace eh
