// Reading pictures. The picture lists name the resource files of
// the pictures, relative to the pictures folder:
//   trigrams/<key in lower case>.svg
//   colours/<key in lower case, space as hyphen>.svg
//   elements/<key in lower case>.svg

#include "pictures.h"

#include <array>

namespace eh {

namespace {

constexpr std::array<PictureEntry, 8> kTrigramPictures{{
    {"Chen", "trigrams/chen.svg"},
    {"Chien", "trigrams/chien.svg"},
    {"Kan", "trigrams/kan.svg"},
    {"Ken", "trigrams/ken.svg"},
    {"Kun", "trigrams/kun.svg"},
    {"Li", "trigrams/li.svg"},
    {"Sun", "trigrams/sun.svg"},
    {"Tui", "trigrams/tui.svg"},
}};

constexpr std::array<PictureEntry, 9> kColourPictures{{
    {"Black", "colours/black.svg"},
    {"Blue", "colours/blue.svg"},
    {"Green", "colours/green.svg"},
    {"Gray", "colours/gray.svg"},
    {"Off White", "colours/off-white.svg"},
    {"Orange", "colours/orange.svg"},
    {"Purple", "colours/purple.svg"},
    {"Red", "colours/red.svg"},
    {"White", "colours/white.svg"},
}};

constexpr std::array<PictureEntry, 5> kElementPictures{{
    {"Earth", "elements/earth.svg"},
    {"Fire", "elements/fire.svg"},
    {"Metal", "elements/metal.svg"},
    {"Water", "elements/water.svg"},
    {"Wood", "elements/wood.svg"},
}};

}  // namespace

constexpr PictureList IMGTrigrams{kTrigramPictures};
constexpr PictureList IMGColours{kColourPictures};
constexpr PictureList IMGElements{kElementPictures};

const PictureEntry *FindPicture(PictureList list, std::string_view name)
{
    for (const PictureEntry &entry : list) {
        if (entry.key == name)
            return &entry;
    }
    return nullptr;
}

void ShowProfilePictures(ResultPage &page)
{
    // Each step stands alone: a name without a picture leaves its control as
    // it was.
    if (const PictureEntry *element = FindPicture(IMGElements, page.lblFengShuiElement.caption))
        page.imgElement = element->file;
    if (const PictureEntry *colour = FindPicture(IMGColours, page.lblFengShuiColour.caption))
        page.imgColour = colour->file;
    if (const PictureEntry *trigram = FindPicture(IMGTrigrams, page.lblFengShuiTrigram.caption)) {
        page.imgTrigram = trigram->file;
        page.imgTrigram2 = trigram->file;
    }
}

}  // namespace eh
