#pragma once

#include <string_view>

#include "names.h"

namespace eh {

// The resource file of a picture, relative to the pictures folder.
std::string_view pictureFile(Trigram trigram);
std::string_view pictureFile(Colour colour);
std::string_view pictureFile(Element element);

}  // namespace eh
