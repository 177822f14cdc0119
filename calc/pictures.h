#pragma once

#include <span>
#include <string_view>

#include "result_page.h"

namespace eh {

struct PictureEntry {
    std::string_view key;
    std::string_view file;  // resource file, relative to the pictures folder
};

using PictureList = std::span<const PictureEntry>;

extern const PictureList IMGTrigrams;
extern const PictureList IMGColours;
extern const PictureList IMGElements;

// The first entry whose key equals the name exactly, or nullptr.
const PictureEntry *FindPicture(PictureList list, std::string_view name);

void ShowProfilePictures(ResultPage &page);

}  // namespace eh
