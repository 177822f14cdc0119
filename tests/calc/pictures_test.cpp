// Reading pictures.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "house.h"
#include "pictures.h"
#include "profile.h"
#include "reference_tables.h"

namespace eh {
namespace {

// Collects the keys of a picture list in the list's own order, so the whole order can be compared
// in one step.
std::vector<std::string_view> keysOf(PictureList list)
{
    std::vector<std::string_view> keys;
    for (const PictureEntry &entry : list)
        keys.push_back(entry.key);
    return keys;
}

// The agreed file naming: folder, key in lower case with spaces as hyphens.
std::string fileFor(std::string_view folder, std::string_view key)
{
    // Builds folder + "/" + key + ".svg" one byte at a time. For example, "Off White" in "colours"
    // becomes "colours/off-white.svg". Only ASCII capitals are lowered, which is all the keys here
    // need.
    std::string name(folder);
    name += '/';
    for (char ch : key) {
        if (ch == ' ')
            ch = '-';
        else if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
        name += ch;
    }
    return name + ".svg";
}

// The order of each list is fixed. The colours are not alphabetical, since "Gray" comes after
// "Green".
TEST(PictureLists, KeysInOrder)
{
    EXPECT_EQ(keysOf(IMGTrigrams),
              (std::vector<std::string_view>{"Chen", "Chien", "Kan", "Ken", "Kun", "Li", "Sun", "Tui"}));
    EXPECT_EQ(keysOf(IMGColours),
              (std::vector<std::string_view>{"Black", "Blue", "Green", "Gray", "Off White", "Orange",
                                             "Purple", "Red", "White"}));
    EXPECT_EQ(keysOf(IMGElements),
              (std::vector<std::string_view>{"Earth", "Fire", "Metal", "Water", "Wood"}));
}

TEST(PictureLists, FileNames)
{
    for (const PictureEntry &entry : IMGTrigrams)
        EXPECT_EQ(entry.file, fileFor("trigrams", entry.key));
    for (const PictureEntry &entry : IMGColours)
        EXPECT_EQ(entry.file, fileFor("colours", entry.key));
    for (const PictureEntry &entry : IMGElements)
        EXPECT_EQ(entry.file, fileFor("elements", entry.key));
    // Spot checks by hand for keys with a capital letter inside, a space, and the Gray spelling.
    EXPECT_EQ(FindPicture(IMGTrigrams, "Chien")->file, "trigrams/chien.svg");
    EXPECT_EQ(FindPicture(IMGColours, "Off White")->file, "colours/off-white.svg");
    EXPECT_EQ(FindPicture(IMGColours, "Gray")->file, "colours/gray.svg");
    EXPECT_EQ(FindPicture(IMGElements, "Water")->file, "elements/water.svg");
}

TEST(FindPicture, EveryNameTheProfileCanWriteHasAPicture)
{
    // Every name that any Kua profile, 1 to 9, can write must have a picture. So must every house
    // trigram.
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        const auto profile = KuaProfileFor(kua);
        ASSERT_TRUE(profile);
        EXPECT_NE(FindPicture(IMGTrigrams, profile->trigram), nullptr) << profile->trigram;
        EXPECT_NE(FindPicture(IMGColours, profile->colour), nullptr) << profile->colour;
        EXPECT_NE(FindPicture(IMGElements, profile->element), nullptr) << profile->element;
    }
    for (const House &house : kHouses)
        EXPECT_NE(FindPicture(IMGTrigrams, house.trigram), nullptr) << house.trigram;
}

TEST(FindPicture, ReturnsTheEntryItself)
{
    const PictureEntry *kan = FindPicture(IMGTrigrams, "Kan");
    ASSERT_NE(kan, nullptr);
    // FindPicture gives the address of the entry in the list. "Kan" is third in trigram order, so
    // it is at index 2.
    EXPECT_EQ(kan, &IMGTrigrams[2]);
}

TEST(FindPicture, OtherLetterCaseOrSpellingFindsNone)
{
    // The lookup is exact and case-sensitive. "Grey", "off white" and "Off-White" all miss, and
    // each list holds only its own kind of name.
    for (std::string_view name : {"kan", "KAN", "Kan ", "chien", "FengShui", ""})
        EXPECT_EQ(FindPicture(IMGTrigrams, name), nullptr) << name;
    for (std::string_view name : {"gray", "GRAY", "Grey", "off white", "Off white", "OffWhite", "Off-White"})
        EXPECT_EQ(FindPicture(IMGColours, name), nullptr) << name;
    for (std::string_view name : {"water", "Water ", "Label9", "Soil"})
        EXPECT_EQ(FindPicture(IMGElements, name), nullptr) << name;
    // Each list holds only its own kind.
    EXPECT_EQ(FindPicture(IMGTrigrams, "Water"), nullptr);
    EXPECT_EQ(FindPicture(IMGElements, "Kan"), nullptr);
}

TEST(ShowProfilePictures, KuaOne)
{
    // PersonalProfile must run first, since ShowProfilePictures picks the pictures from the
    // captions that it fills in.
    ResultPage page;
    PersonalProfile(page, 1);
    ShowProfilePictures(page);
    EXPECT_EQ(page.imgElement, "elements/water.svg");
    EXPECT_EQ(page.imgColour, "colours/off-white.svg");
    EXPECT_EQ(page.imgTrigram, "trigrams/kan.svg");
    EXPECT_EQ(page.imgTrigram2, "trigrams/kan.svg");
    // The profile's pictures never set the house's trigram picture.
    EXPECT_TRUE(page.imgTrigram_House.empty());
}

// Kua 2 and Kua 5 share the Kun trigram and its element, but each has its own colour.
TEST(ShowProfilePictures, KuaTwoAndFiveDifferOnlyInColour)
{
    ResultPage two;
    PersonalProfile(two, 2);
    ShowProfilePictures(two);
    ResultPage five;
    PersonalProfile(five, 5);
    ShowProfilePictures(five);
    EXPECT_EQ(two.imgColour, "colours/black.svg");
    EXPECT_EQ(five.imgColour, "colours/orange.svg");
    EXPECT_EQ(two.imgElement, five.imgElement);
    EXPECT_EQ(two.imgTrigram, five.imgTrigram);
    EXPECT_EQ(two.imgTrigram2, five.imgTrigram2);
    EXPECT_EQ(five.imgTrigram, "trigrams/kun.svg");
}

TEST(ShowProfilePictures, EveryKua)
{
    for (std::int16_t kua = 1; kua <= 9; ++kua) {
        ResultPage page;
        PersonalProfile(page, kua);
        ShowProfilePictures(page);
        const auto &expected = test::kExpectedProfiles[static_cast<std::size_t>(kua - 1)];
        EXPECT_EQ(page.imgElement, fileFor("elements", expected.element));
        EXPECT_EQ(page.imgColour, fileFor("colours", expected.colour));
        EXPECT_EQ(page.imgTrigram, fileFor("trigrams", expected.trigram));
        // Both trigram pictures come from the same caption, so they are always the same file.
        EXPECT_EQ(page.imgTrigram2, page.imgTrigram);
    }
}

// A page whose captions were never filled in finds no pictures, so every picture field stays
// empty.
TEST(ShowProfilePictures, DesignTimeCaptionsFindNothing)
{
    ResultPage page;
    ShowProfilePictures(page);
    EXPECT_TRUE(page.imgElement.empty());
    EXPECT_TRUE(page.imgColour.empty());
    EXPECT_TRUE(page.imgTrigram.empty());
    EXPECT_TRUE(page.imgTrigram2.empty());
}

// Each lookup stands apart from the others. "Grey" misses, so the preset colour picture is kept,
// while the element and trigram pictures are still set.
TEST(ShowProfilePictures, EachStepStandsAlone)
{
    ResultPage page;
    page.imgColour = "colours/red.svg";
    page.lblFengShuiElement.caption = "Fire";
    page.lblFengShuiColour.caption = "Grey";  // finds nothing: control left as it was
    page.lblFengShuiTrigram.caption = "Li";
    ShowProfilePictures(page);
    EXPECT_EQ(page.imgElement, "elements/fire.svg");
    EXPECT_EQ(page.imgColour, "colours/red.svg");
    EXPECT_EQ(page.imgTrigram, "trigrams/li.svg");
    EXPECT_EQ(page.imgTrigram2, "trigrams/li.svg");
}

}  // namespace
}  // namespace eh
