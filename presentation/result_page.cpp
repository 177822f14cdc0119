/*
 * Turns a Reading into a ResultPage: every caption, picture file, grid colour and visibility the
 * result window shows across its four tabs. The constructor fills the direction captions with
 * fixed texts. renderResultPage then overwrites them in the given Wording and colours both
 * direction grids from the reading's good cells. It also adds the optional school and mountain
 * notes, which stay hidden when empty or absent.
 */
#include "result_page.h"

#include "pictures.h"
#include "rule_notes.h"

namespace eh {

namespace {

// Until a reading names them.
constexpr std::array<const char *, kDirectionCount> kGridCaptions{"NW", "N", "NE", "W", "E", "SW", "S", "SE"};
// Indexed by an aspect's index; an aspect past the end of this table gets white from aspectColour.
constexpr std::array<Rgb, kGoodAspectCount> kAspectColours{colours::kLightCyan, colours::kLightGreen,
                                                           colours::kLightMagenta, colours::kYellow};

void colourGrid(DirectionGrid &grid, const GoodCells &cells)
{
    // A cell holding an aspect takes that aspect's colour and an empty cell is white; the centre
    // is always white.
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        grid.around[cell].background = cells[cell] ? aspectColour(*cells[cell]) : colours::kWhite;
    grid.centre.background = colours::kWhite;
}

// The counted year and the Kua 5 rule, one line each, when not the default.
LabelState schoolNotes(const ReadingRequest &request, const Wording &wording)
{
    std::string notes;
    // A line is added only for a rule that differs from the default. A non-March year start and a
    // Kua 5 rule other than Kun give two lines joined by a newline; both defaults give an empty,
    // hidden label.
    if (request.rules.yearStart != YearStart::March)
        notes = countedYearText(request, wording);
    if (request.rules.kua5 != Kua5Rule::Kun)
        notes += (notes.empty() ? "" : "\n") + kua5RuleText(request.rules.kua5, wording);
    return {.caption = notes, .visible = !notes.empty()};
}

LabelState mountainNote(const FacingMountain &facing, const Wording &wording)
{
    std::string note = wording.format("eh::ResultWindow",
                                      EH_TRANSLATE_NOOP("eh::ResultWindow", "Bearing %1\u00B0, mountain %2."),
                                      {facing.bearing.text(), mountainText(facing.mountain)});
    // The edge warning, when there is one, follows the bearing sentence after a space; this note
    // is always shown.
    if (facing.nearEdge())
        note += ' ' + edgeWarningText(facing, wording);
    return {.caption = note, .visible = true};
}

}  // namespace

Rgb aspectColour(Aspect aspect)
{
    // Aspects at or past kGoodAspectCount have no colour of their own and fall back to white.
    return indexOf(aspect) < kAspectColours.size() ? kAspectColours[indexOf(aspect)] : colours::kWhite;
}

ResultPage::ResultPage()
{
    // Grid, direction and marker captions get fixed texts before any reading; renderResultPage
    // overwrites them.
    for (std::size_t i = 0; i < kDirectionCount; ++i) {
        personalGrid.around[i].caption = kGridCaptions[i];
        houseGrid.around[i].caption = kGridCaptions[i];
    }
    for (LabelState &direction : personalDirections)
        direction.caption = "North West";
    for (LabelState &direction : houseDirections)
        direction.caption = "112.5 - 157.5";
    for (const Direction direction : kDirections)
        markers[indexOf(direction)].caption = directionName(direction, DirectionForm::Hyphenated);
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
    page.schoolNotes = schoolNotes(request, wording);

    // The grids' direction captions; the house grid's centre is its trigram.
    for (const Direction direction : kDirections) {
        page.personalGrid.at(direction).caption = wording.direction(direction, DirectionForm::Short);
        // The house grid reuses the personal grid's short captions, so both grids are worded the
        // same.
        page.houseGrid.at(direction).caption = page.personalGrid.at(direction).caption;
    }

    // Personal directions.
    for (std::size_t i = 0; i < kAspectCount; ++i)
        page.personalDirections[i].caption = wording.direction(profile.directions[i]);
    colourGrid(page.personalGrid, profile.goodCells);

    // Compatibility.
    page.houseTrigram.caption = wording.trigram(house.trigram);
    page.compassRange.caption = house.compassRange;
    page.facing.caption = wording.direction(house.facing, DirectionForm::Hyphenated);
    page.sitting.caption = wording.direction(house.sitting, DirectionForm::Hyphenated);
    page.rating.caption = wording.ratingCaption(house.rating);
    page.personTrigram.caption = wording.trigram(profile.trigram);
    page.imgTrigramHouse = pictureFile(house.trigram);
    // The mountain note keeps its hidden default unless the reading has a facing mountain.
    if (reading.mountain)
        page.mountainNote = mountainNote(*reading.mountain, wording);

    // Direction map.
    for (std::size_t i = 0; i < kAspectCount; ++i)
        page.houseDirections[i].caption = wording.direction(house.directions[i]);
    // The centre cell shows the house's trigram, and colourGrid keeps its background white.
    page.houseGrid.centre.caption = wording.trigram(house.trigram);
    colourGrid(page.houseGrid, house.goodCells);
    for (const Direction direction : kDirections) {
        LabelState &marker = page.markers[indexOf(direction)];
        // Only the facing and sitting markers are shown, though the rest still get a hyphenated
        // caption. A direction that is both gets the facing text, because facing is tested first.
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
