// Personal profile: Kua number, group, element, trigram and colour.

#include "profile.h"

#include <array>
#include <cstddef>
#include <string>

#include "directions.h"

namespace eh {

namespace {

// KuaProfile table: row k - 1 for Kua number k. Kua 5 has the trigram,
// element and group of Kua 2 and its own colour.
constexpr std::array<KuaProfile, 9> kKuaProfiles{{
    {"Kan", "Water", "Off White", "East"},
    {"Kun", "Earth", "Black", "West"},
    {"Chen", "Wood", "Green", "East"},
    {"Sun", "Wood", "Blue", "East"},
    {"Kun", "Earth", "Orange", "West"},
    {"Chien", "Metal", "Gray", "West"},
    {"Tui", "Metal", "Red", "West"},
    {"Ken", "Earth", "White", "West"},
    {"Li", "Fire", "Purple", "East"},
}};

}  // namespace

std::optional<KuaProfile> KuaProfileFor(std::int16_t kua)
{
    if (kua < 1 || kua > 9)
        return std::nullopt;
    return kKuaProfiles[static_cast<std::size_t>(kua - 1)];
}

void PersonalProfile(ResultPage &page, std::int16_t kua)
{
    // Step 2: plain decimal text, no leading space or zeros.
    page.lblFengShuiKuaNo.caption = std::to_string(kua);

    // Step 3: the profile row, written in a fixed order. Any other value
    // writes nothing here.
    if (const auto profile = KuaProfileFor(kua)) {
        page.lblFengShuiGroup.caption = profile->group;
        page.lblFengShuiElement.caption = profile->element;
        page.lblFengShuiTrigram.caption = profile->trigram;
        page.lblFengShuiColour.caption = profile->colour;
        page.lblResult_House[13].caption = profile->trigram;
    }

    // Step 4: always, whatever step 3 did.
    ShowPersonalDirections(page, kua);
}

}  // namespace eh
