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

// What the result window's controls show for a reading, addressed by the
// controls' names and indexes: a rendering of the typed reading, never read
// back for a value. A picture is a resource file relative to the pictures
// folder; empty means no picture.
struct ResultPage {
    static constexpr int kTabCount = 4;
    // The captions of the four tabs, in order.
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
    std::string imgTrigram;
    std::string imgColour;
    std::string imgElement;

    // Page 2, "Personal Directions": 0-8 the grid, 9-16 the eight aspects.
    std::array<LabelState, 17> lblDirection;

    // Pages 3 and 4: 0 house trigram, 1 compass range, 2 facing, 3 sitting,
    // 4 rating, 5-12 the house's eight directions, 13 the person's trigram.
    std::array<LabelState, 14> lblResultHouse;
    std::string imgTrigram2;
    std::string imgTrigramHouse;
    std::array<LabelState, 9> lblDirectionHouse;
    std::array<LabelState, 8> lblDirectionFacingSitting;

    // Index of the tab whose page (fraResult element) is in front.
    int selectedTab = 0;

    friend bool operator==(const ResultPage &, const ResultPage &) = default;
};

// The page for a reading in the given wording, first tab in front.
ResultPage renderResultPage(const Reading &reading, const Wording &wording = kEnglish);

// The colour of an auspicious aspect in the direction grids.
Rgb aspectColour(Aspect aspect);

}  // namespace eh
