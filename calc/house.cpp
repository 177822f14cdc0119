// House reading: the house side of the result page and the compatibility
// rating between the person's trigram and the house's.

#include "house.h"

#include <cstddef>
#include <string>

#include "directions.h"
#include "kua_tables.h"
#include "pictures.h"

namespace eh {

constexpr std::array<House, kCompassCount> kHouses{{
    {"157.5 - 202.5", "South", "North", "Kan", 1},
    {"202.5 - 247.5", "South-West", "North-East", "Ken", 8},
    {"247.5 - 292.5", "West", "East", "Chen", 3},
    {"292.5 - 337.5", "North-West", "South-East", "Sun", 4},
    {"337.5 - 22.5", "North", "South", "Li", 9},
    {"22.5 - 67.5", "North-East", "South-West", "Kun", 2},
    {"67.5 - 112.5", "East", "West", "Tui", 7},
    {"112.5 - 157.5", "South-East", "North-West", "Chien", 6},
}};

constexpr std::array<std::string_view, 8> kTrigramOrder{"Kan",   "Kun", "Chen", "Sun",
                                                        "Chien", "Tui", "Ken",  "Li"};

namespace {

// TrigramCompatibilityTable: rows the person's trigram, columns the house
// trigram, both in kTrigramOrder.
constexpr std::array<std::array<std::string_view, 8>, 8> kCompatibility{{
    {"F4", "H4", "F3", "F1", "H2", "H1", "H3", "F2"},  // Kan
    {"H4", "F4", "H1", "H3", "F2", "F3", "F1", "H2"},  // Kun
    {"F3", "H1", "F4", "F2", "H3", "H4", "H2", "F1"},  // Chen
    {"F1", "H3", "F2", "F4", "H1", "H2", "H4", "F3"},  // Sun
    {"H2", "F2", "H3", "H1", "F4", "F1", "F3", "H4"},  // Chien
    {"H1", "F3", "H4", "H2", "F1", "F4", "F2", "H3"},  // Tui
    {"H3", "F1", "H2", "H4", "F3", "F2", "F4", "H1"},  // Ken
    {"F2", "H2", "F1", "F3", "H4", "H3", "H1", "F4"},  // Li
}};

struct Rating {
    std::string_view code;
    std::string_view rating;
};

constexpr std::array<Rating, 8> kRatings{{
    {"F1", "Excellent"},
    {"F2", "Excellent"},
    {"F3", "Very Good"},
    {"F4", "Good"},
    {"H1", "Unsatisfactory"},
    {"H2", "Bad"},
    {"H3", "Disastrous"},
    {"H4", "Disastrous"},
}};

// The compatibility table follows the direction table: the code for a person
// and a house is that of the aspect under which the person's Kua row lists
// the house trigram's direction. In kTrigramOrder, each trigram's Kua number
// and the (spaced) direction it stands for:
constexpr std::array<std::int16_t, 8> kTrigramKua{1, 2, 3, 4, 6, 7, 8, 9};
constexpr std::array<std::string_view, 8> kTrigramDirection{
    "North", "South West", "East", "South East", "North West", "West", "North East", "South"};
// Code of each aspect, in aspect order Sheng Chi .. Chueh Ming.
constexpr std::array<std::string_view, 8> kAspectCodes{"F1", "F3", "F2", "F4", "H1", "H3", "H2", "H4"};

constexpr std::string_view codeByRule(std::size_t person, std::size_t house)
{
    const DirectionRow &row = detail::kKuaDirectionTable[static_cast<std::size_t>(kTrigramKua[person] - 1)];
    for (std::size_t aspect = 0; aspect < row.size(); ++aspect) {
        if (row[aspect] == kTrigramDirection[house])
            return kAspectCodes[aspect];
    }
    return {};
}

constexpr bool tableFollowsRule()
{
    for (std::size_t person = 0; person < 8; ++person) {
        for (std::size_t house = 0; house < 8; ++house) {
            if (kCompatibility[person][house] != codeByRule(person, house))
                return false;
            if (kCompatibility[person][house] != kCompatibility[house][person])
                return false;
        }
    }
    return true;
}
static_assert(tableFollowsRule(), "TrigramCompatibilityTable must follow the direction table");

constexpr bool housesAgreeWithTrigrams()
{
    for (const House &house : kHouses) {
        bool found = false;
        for (std::size_t t = 0; t < kTrigramOrder.size(); ++t) {
            if (kTrigramOrder[t] == house.trigram) {
                found = true;
                if (kTrigramKua[t] != house.kua)
                    return false;
            }
        }
        if (!found)
            return false;
    }
    return true;
}
static_assert(housesAgreeWithTrigrams(), "house Kua number is the house trigram's Kua number");

constexpr std::optional<std::size_t> trigramIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kTrigramOrder.size(); ++i) {
        if (kTrigramOrder[i] == name)
            return i;
    }
    return std::nullopt;
}

std::string toCapitals(std::string_view text)
{
    std::string result(text);
    for (char &ch : result) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    }
    return result;
}

}  // namespace

std::optional<House> HouseFor(std::int16_t compassIndex)
{
    if (compassIndex < 0 || compassIndex >= kCompassCount)
        return std::nullopt;
    return kHouses[static_cast<std::size_t>(compassIndex)];
}

std::optional<std::string_view> TrigramCompatibility(std::string_view person, std::string_view house)
{
    const auto row = trigramIndex(person);
    const auto column = trigramIndex(house);
    if (!row || !column)
        return std::nullopt;
    return kCompatibility[*row][*column];
}

std::string_view RatingFor(std::string_view code)
{
    for (const Rating &entry : kRatings) {
        if (entry.code == code)
            return entry.rating;
    }
    return {};
}

void HouseReading(ResultPage &page, std::int16_t compassIndex)
{
    // Step 1. A compass index outside 0 to 7 never comes from the input
    // window; for one, the house side of the page is left entirely as it
    // stands (nothing is written) rather than showing a made-up house.
    const auto found = HouseFor(compassIndex);
    if (!found)
        return;
    const House &house = *found;

    // Steps 2 and 3: code from the personal trigram read back from the page;
    // no code (trigram not one of the eight) gives an empty rating.
    const auto code = TrigramCompatibility(page.lblFengShuiTrigram.caption, house.trigram);
    const std::string_view rating = code ? RatingFor(*code) : std::string_view{};

    // Step 4: the compatibility tab.
    page.lblResult_House[0].caption = house.trigram;
    page.lblResult_House[1].caption = house.compassRange;
    page.lblResult_House[2].caption = house.facing;
    page.lblResult_House[3].caption = house.sitting;
    page.lblResult_House[4].caption = toCapitals(rating);

    // Step 5: the house's eight directions.
    const auto directions = DirectionsForKua(house.kua);
    if (directions) {
        for (std::size_t i = 0; i < directions->size(); ++i)
            page.lblResult_House[5 + i].caption = (*directions)[i];
    }

    // Step 6: centre of the house grid.
    page.lblDirection_House[8].caption = house.trigram;

    // Step 7: colour the house grid; no reset, the page is fresh per reading.
    if (directions) {
        detail::ColourGoodCells(page.lblDirection_House, (*directions)[0], (*directions)[1], (*directions)[2],
                                (*directions)[3]);
    }

    // Step 8: the house trigram's picture.
    if (const PictureEntry *picture = FindPicture(IMGTrigrams, house.trigram))
        page.imgTrigram_House = picture->file;

    // Step 9: the markers, found by their design-time captions.
    for (LabelState &marker : page.lblDirection_Facing_Sitting) {
        marker.visible = false;
        if (marker.caption == house.facing) {
            marker.caption = "Facing Direction";
            marker.visible = true;
        }
        if (marker.caption == house.sitting) {
            marker.caption = "Sitting Direction";
            marker.visible = true;
        }
    }
}

}  // namespace eh
