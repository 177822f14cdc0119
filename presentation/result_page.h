#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "reading.h"
#include "translate_noop.h"
#include "wording.h"

namespace eh {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

namespace colours {
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kLightCyan{0, 255, 255};  // Sheng Chi
inline constexpr Rgb kLightGreen{0, 255, 0};  // Tien Yi
inline constexpr Rgb kLightMagenta{255, 0, 255};  // Nien Yin
inline constexpr Rgb kYellow{255, 255, 0};  // Fu Wei
}  // namespace colours

// What a label of the result window shows that a reading can change.
struct LabelState {
    std::string caption;
    Rgb background = colours::kWhite;
    bool visible = true;

    friend bool operator==(const LabelState &, const LabelState &) = default;
};

// The nine cells of a direction grid: the eight directions around, in grid
// order, and the centre.
struct DirectionGrid {
    std::array<LabelState, kDirectionCount> around;
    LabelState centre;

    LabelState &at(Direction direction) { return around[indexOf(direction)]; }
    const LabelState &at(Direction direction) const { return around[indexOf(direction)]; }

    friend bool operator==(const DirectionGrid &, const DirectionGrid &) = default;
};

// What the result window shows for a reading, one named field for each
// thing it shows: a rendering of the typed reading, never read back for a
// value. The window's layout says which control shows which field. A
// picture is a resource file relative to the pictures folder; empty means
// no picture.
struct ResultPage {
    static constexpr int kTabCount = 4;
    // The captions of the four tabs, in order, in English; Wording::text
    // with kContext gives them in the reader's language.
    static constexpr const char *kContext = "eh::ResultPage";
    static constexpr std::array<const char *, kTabCount> kTabTitles{
        EH_TRANSLATE_NOOP("eh::ResultPage", "Personal Trigram"),
        EH_TRANSLATE_NOOP("eh::ResultPage", "Personal Directions"),
        EH_TRANSLATE_NOOP("eh::ResultPage", "Eight House Compatibility"),
        EH_TRANSLATE_NOOP("eh::ResultPage", "Eight House Direction Map")};
    static constexpr const char *kFacingMarker = EH_TRANSLATE_NOOP("eh::ResultPage", "Facing Direction");
    static constexpr const char *kSittingMarker = EH_TRANSLATE_NOOP("eh::ResultPage", "Sitting Direction");

    ResultPage();

    // Page 1, "Personal Trigram"
    LabelState lblName;
    LabelState lblFengShuiKuaNo{"9"};
    LabelState lblFengShuiTrigram{"FengShui"};
    LabelState lblFengShuiColour{"FengShui"};
    LabelState lblFengShuiElement{"Label9"};
    LabelState lblFengShuiGroup{"FengShui nnnn"};
    LabelState lblElementDesc{"element"};
    // The rules the year was counted and the Kua 5 row chosen by, when they
    // are not the default ones.
    LabelState schoolNotes{.caption = {}, .visible = false};
    std::string imgTrigram;
    std::string imgColour;
    std::string imgElement;

    // Page 2, "Personal Directions": the grid, and the direction of each
    // aspect in aspect order.
    DirectionGrid personalGrid;
    std::array<LabelState, kAspectCount> personalDirections;

    // Page 3, "Eight House Compatibility"
    LabelState houseTrigram{"FengShui"};
    LabelState personTrigram{"FengShui"};
    LabelState compassRange{"112.5 - 157.5"};
    LabelState facing{"South-East"};
    LabelState sitting{"South-East"};
    LabelState rating{"Excellent"};
    // The bearing and its mountain, when the facing was given as a bearing.
    LabelState mountainNote{.caption = {}, .visible = false};
    std::string imgTrigramHouse;
    std::string imgTrigram2;

    // Page 4, "Eight House Direction Map": the house's direction of each
    // aspect in aspect order, its grid, and the markers around the grid, by
    // the direction of the side each stands on.
    std::array<LabelState, kAspectCount> houseDirections;
    DirectionGrid houseGrid;
    std::array<LabelState, kDirectionCount> markers;

    // Index of the tab whose page (fraResult element) is in front.
    int selectedTab = 0;

    friend bool operator==(const ResultPage &, const ResultPage &) = default;
};

// The page for a reading in the given wording, first tab in front.
ResultPage renderResultPage(const Reading &reading, const Wording &wording = kEnglish);

// The colour of an auspicious aspect in the direction grids.
Rgb aspectColour(Aspect aspect);

}  // namespace eh
