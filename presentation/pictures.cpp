// The pictures of trigrams, colours and elements:
//   trigrams/<name in lower case>.svg
//   colours/<name in lower case, space as hyphen>.svg
//   elements/<name in lower case>.svg
#include "pictures.h"

#include <array>

namespace eh {

namespace {

constexpr std::array<std::string_view, kTrigramCount> kTrigramPictures{
    "trigrams/kan.svg",   "trigrams/kun.svg", "trigrams/chen.svg", "trigrams/sun.svg",
    "trigrams/chien.svg", "trigrams/tui.svg", "trigrams/ken.svg",  "trigrams/li.svg"};

constexpr std::array<std::string_view, 9> kColourPictures{
    "colours/off-white.svg", "colours/black.svg",  "colours/green.svg",
    "colours/blue.svg",      "colours/orange.svg", "colours/gray.svg",
    "colours/red.svg",       "colours/white.svg",  "colours/purple.svg"};

constexpr std::array<std::string_view, 5> kElementPictures{"elements/water.svg", "elements/earth.svg",
                                                           "elements/metal.svg", "elements/wood.svg",
                                                           "elements/fire.svg"};

}  // namespace

std::string_view pictureFile(Trigram trigram)
{
    return kTrigramPictures[indexOf(trigram)];
}

std::string_view pictureFile(Colour colour)
{
    return kColourPictures[indexOf(colour)];
}

std::string_view pictureFile(Element element)
{
    return kElementPictures[indexOf(element)];
}

}  // namespace eh
