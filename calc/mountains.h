#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "bearing.h"
#include "names.h"

namespace eh {

// One of the 24 mountains of the compass, each 15 degrees wide, Zi centred
// on North.
struct Mountain {
    std::string_view name;  // Pinyin
    std::string_view character;
    int fromTenths;  // included; the mountain ends where the next begins
};

inline constexpr int kMountainCount = 24;
inline constexpr int kMountainWidth = 150;  // tenths of a degree

// Clockwise from Zi.
inline constexpr std::array<Mountain, kMountainCount> kMountains{{
    {"Zi", "\u5B50", 3525},   {"Gui", "\u7678", 75},    {"Chou", "\u4E11", 225}, {"Gen", "\u826E", 375},
    {"Yin", "\u5BC5", 525},   {"Jia", "\u7532", 675},   {"Mao", "\u536F", 825},  {"Yi", "\u4E59", 975},
    {"Chen", "\u8FB0", 1125}, {"Xun", "\u5DFD", 1275},  {"Si", "\u5DF3", 1425},  {"Bing", "\u4E19", 1575},
    {"Wu", "\u5348", 1725},   {"Ding", "\u4E01", 1875}, {"Wei", "\u672A", 2025}, {"Kun", "\u5764", 2175},
    {"Shen", "\u7533", 2325}, {"Geng", "\u5E9A", 2475}, {"You", "\u9149", 2625}, {"Xin", "\u8F9B", 2775},
    {"Xu", "\u620C", 2925},   {"Qian", "\u4E7E", 3075}, {"Hai", "\u4EA5", 3225}, {"Ren", "\u58EC", 3375},
}};

namespace detail {
constexpr bool mountainsTileTheCircle()
{
    for (int i = 0; i < kMountainCount; ++i) {
        const int expected = (i * kMountainWidth - kMountainWidth / 2 + kTenthsInCircle) % kTenthsInCircle;
        if (kMountains[static_cast<std::size_t>(i)].fromTenths != expected)
            return false;
    }
    return true;
}
}  // namespace detail

static_assert(detail::mountainsTileTheCircle(), "each mountain starts 15 degrees after the one before");
static_assert(kMountains[0].fromTenths == 3525 && kMountains[23].name == "Ren"
              && kMountains[12].name == "Wu");

// The mountain holding a bearing of 0 to 3599 tenths, by the table's start
// degrees: the last mountain, counted clockwise from Zi, that starts at or
// before the bearing. Zi's start lies before North, so bearings are counted
// from it.
constexpr int mountainIndex(int bearingTenths)
{
    const auto fromZi
        = [](int tenths) { return (tenths - kMountains[0].fromTenths + kTenthsInCircle) % kTenthsInCircle; };
    const int bearing = fromZi(bearingTenths);
    int found = 0;
    while (found + 1 < kMountainCount
           && fromZi(kMountains[static_cast<std::size_t>(found + 1)].fromTenths) <= bearing)
        ++found;
    return found;
}

namespace detail {
// Each mountain holds its first and last tenth and its centre, i times 15
// degrees; with the table tiling the circle, so does every bearing between.
constexpr bool everyMountainHoldsItsRange()
{
    for (int i = 0; i < kMountainCount; ++i) {
        const int start = kMountains[static_cast<std::size_t>(i)].fromTenths;
        if (mountainIndex(start) != i || mountainIndex((start + kMountainWidth - 1) % kTenthsInCircle) != i
            || mountainIndex(i * kMountainWidth) != i)
            return false;
    }
    return true;
}
}  // namespace detail

static_assert(detail::everyMountainHoldsItsRange(), "the start degrees give each bearing its mountain");
static_assert(mountainIndex(0) == 0 && mountainIndex(74) == 0 && mountainIndex(75) == 1);
static_assert(mountainIndex(3524) == 23 && mountainIndex(3525) == 0 && mountainIndex(3599) == 0);

// The eight compass ranges are 45 degrees wide, North's centred on 0 like
// Zi; within this many tenths of an edge the house could be the neighbour.
inline constexpr int kRangeWidth = 450;
inline constexpr int kEdgeMargin = 30;

// The compass index (the input window's list order) of the range that holds
// a bearing; each range holds its lower edge.
constexpr int compassIndexForBearing(int bearingTenths)
{
    // North's range is compass index 4, then clockwise NE 5, E 6, SE 7, S 0...
    const int sector = ((bearingTenths + kRangeWidth / 2) % kTenthsInCircle) / kRangeWidth;
    return (4 + sector) % 8;
}

static_assert(compassIndexForBearing(0) == 4 && compassIndexForBearing(3375) == 4
              && compassIndexForBearing(3374) == 3 && compassIndexForBearing(1575) == 0
              && compassIndexForBearing(1574) == 7 && compassIndexForBearing(225) == 5);

// What a bearing says beyond its range: the mountain, and whether it lies
// within 3 degrees (inclusive) of an edge between two ranges, with the range
// on the other side.
struct FacingMountain {
    Bearing bearing;
    int mountain = 0;  // index into kMountains
    std::optional<int> neighbourCompassIndex;  // set when near an edge

    bool nearEdge() const { return neighbourCompassIndex.has_value(); }
    friend bool operator==(const FacingMountain &, const FacingMountain &) = default;
};

FacingMountain facingMountain(const Bearing &bearing);

// "Wu (午)".
std::string mountainText(int mountain);

}  // namespace eh
