#include "result_page.h"

#include "pictures.h"

namespace eh {

namespace {

constexpr std::array<const char *, 9> kGridCaptions{"NW", "N", "NE", "W", "E", "SW", "S", "SE", ""};
// The markers around the house grid, each standing for the direction on
// its side; the caption says which until a reading names it.
constexpr std::array<Direction, 8> kMarkerDirections{
    Direction::South, Direction::SouthWest, Direction::West, Direction::NorthWest,
    Direction::North, Direction::NorthEast, Direction::East, Direction::SouthEast};
constexpr std::array<Rgb, kGoodAspectCount> kAspectColours{colours::kLightCyan, colours::kLightGreen,
                                                           colours::kLightMagenta, colours::kYellow};

void colourGrid(std::span<LabelState, 9> grid, const GoodCells &cells)
{
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        grid[cell].background = cells[cell] ? aspectColour(*cells[cell]) : colours::kWhite;
    grid[8].background = colours::kWhite;
}

}  // namespace

Rgb aspectColour(Aspect aspect)
{
    return indexOf(aspect) < kAspectColours.size() ? kAspectColours[indexOf(aspect)] : colours::kWhite;
}

ResultPage::ResultPage()
{
    for (std::size_t i = 0; i < kGridCaptions.size(); ++i) {
        lblDirection[i].caption = kGridCaptions[i];
        lblDirectionHouse[i].caption = kGridCaptions[i];
    }
    for (std::size_t i = 9; i < lblDirection.size(); ++i)
        lblDirection[i].caption = "North West";

    lblResultHouse[0].caption = "FengShui";
    lblResultHouse[1].caption = "112.5 - 157.5";
    lblResultHouse[2].caption = "South-East";
    lblResultHouse[3].caption = "South-East";
    lblResultHouse[4].caption = "Excellent";
    for (std::size_t i = 5; i <= 12; ++i)
        lblResultHouse[i].caption = "112.5 - 157.5";
    lblResultHouse[13].caption = "FengShui";

    for (std::size_t i = 0; i < kMarkerDirections.size(); ++i)
        lblDirectionFacingSitting[i].caption = directionName(kMarkerDirections[i], DirectionForm::Hyphenated);
}

ResultPage renderResultPage(const Reading &reading, const Wording &wording)
{
    ResultPage page;
    const ReadingRequest &request = reading.request;
    const Profile &profile = reading.profile;
    const HouseReading &house = reading.house;

    page.lblName.caption = wording.salutation(request.sex, request.name);

    // Personal trigram.
    page.lblFengShuiKuaNo.caption = std::to_string(profile.kua);
    page.lblFengShuiGroup.caption = wording.group(profile.group);
    page.lblFengShuiElement.caption = wording.element(profile.element);
    page.lblFengShuiTrigram.caption = wording.trigram(profile.trigram);
    page.lblFengShuiColour.caption = wording.colour(profile.colour);
    page.lblElementDesc.caption = wording.elementText(profile.element);
    page.imgElement = pictureFile(profile.element);
    page.imgColour = pictureFile(profile.colour);
    page.imgTrigram = pictureFile(profile.trigram);
    page.imgTrigram2 = pictureFile(profile.trigram);

    // The grids' direction captions, in grid order; the house grid's centre
    // is its trigram.
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        page.lblDirection[i].caption = wording.direction(kDirections[i], DirectionForm::Short);
        page.lblDirectionHouse[i].caption = page.lblDirection[i].caption;
    }

    // Personal directions.
    for (std::size_t i = 0; i < kAspectCount; ++i)
        page.lblDirection[9 + i].caption = wording.direction(profile.directions[i]);
    colourGrid(std::span<LabelState, 9>(page.lblDirection.data(), 9), profile.goodCells);

    // Compatibility.
    page.lblResultHouse[0].caption = wording.trigram(house.trigram);
    page.lblResultHouse[1].caption = house.compassRange;
    page.lblResultHouse[2].caption = wording.direction(house.facing, DirectionForm::Hyphenated);
    page.lblResultHouse[3].caption = wording.direction(house.sitting, DirectionForm::Hyphenated);
    page.lblResultHouse[4].caption = wording.ratingCaption(house.rating);
    page.lblResultHouse[13].caption = wording.trigram(profile.trigram);
    page.imgTrigramHouse = pictureFile(house.trigram);

    // Direction map.
    for (std::size_t i = 0; i < kAspectCount; ++i)
        page.lblResultHouse[5 + i].caption = wording.direction(house.directions[i]);
    page.lblDirectionHouse[8].caption = wording.trigram(house.trigram);
    colourGrid(page.lblDirectionHouse, house.goodCells);
    for (std::size_t i = 0; i < kMarkerDirections.size(); ++i) {
        LabelState &marker = page.lblDirectionFacingSitting[i];
        const Direction direction = kMarkerDirections[i];
        marker.visible = direction == house.facing || direction == house.sitting;
        marker.caption = wording.direction(direction, DirectionForm::Hyphenated);
        if (direction == house.facing)
            marker.caption = wording.text(ResultPage::kContext, ResultPage::kFacingMarker);
        else if (direction == house.sitting)
            marker.caption = wording.text(ResultPage::kContext, ResultPage::kSittingMarker);
    }
    page.selectedTab = 0;
    return page;
}

}  // namespace eh
