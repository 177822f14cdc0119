// The picture file of each trigram, colour and element.

#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "pictures.h"

namespace eh {
namespace {

// The agreed file naming: folder, English name in lower case with spaces as
// hyphens, ".svg".
std::string fileFor(std::string_view folder, std::string_view name)
{
    std::string file(folder);
    file += '/';
    for (char ch : name) {
        if (ch == ' ')
            ch = '-';
        else if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
        file += ch;
    }
    return file + ".svg";
}

TEST(PictureFile, EveryValueFollowsTheNaming)
{
    for (std::size_t i = 0; i < kTrigramCount; ++i) {
        const auto trigram = static_cast<Trigram>(i);
        EXPECT_EQ(pictureFile(trigram), fileFor("trigrams", trigramName(trigram)));
    }
    for (std::size_t i = 0; i <= indexOf(Colour::Purple); ++i) {
        const auto colour = static_cast<Colour>(i);
        EXPECT_EQ(pictureFile(colour), fileFor("colours", colourName(colour)));
    }
    for (std::size_t i = 0; i <= indexOf(Element::Fire); ++i) {
        const auto element = static_cast<Element>(i);
        EXPECT_EQ(pictureFile(element), fileFor("elements", elementName(element)));
    }
}

TEST(PictureFile, WorkedExamples)
{
    EXPECT_EQ(pictureFile(Trigram::Chien), "trigrams/chien.svg");
    EXPECT_EQ(pictureFile(Trigram::Kan), "trigrams/kan.svg");
    EXPECT_EQ(pictureFile(Colour::OffWhite), "colours/off-white.svg");
    EXPECT_EQ(pictureFile(Colour::Gray), "colours/gray.svg");
    EXPECT_EQ(pictureFile(Element::Water), "elements/water.svg");
}

}  // namespace
}  // namespace eh
