#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "birth_date.h"
#include "flying_stars.h"
#include "mountains.h"
#include "names.h"
#include "school_rules.h"

namespace eh {

// A checked request for a reading.
struct ReadingRequest {
    std::string name;  // UTF-8, trimmed
    Sex sex = Sex::Male;
    BirthDate born;
    // The year the Kua rule counts; January and February count for the
    // year before the birth year.
    int countedYear = 0;
    int compassIndex = 0;  // 0 to 7, the position in the list of compass ranges
    // The rules the year was counted and the Kua 5 row chosen with.
    SchoolRules rules;
    // The facing as a bearing, exactly as written, when given so; it lies in
    // the range of compassIndex.
    std::optional<Bearing> bearing;
    // The year the house was completed, 1864 to 2043, for its Flying Stars
    // chart; only together with a bearing.
    std::optional<int> completedYear;

    friend bool operator==(const ReadingRequest &, const ReadingRequest &) = default;
};

// The direction of each aspect, in aspect order.
using DirectionSet = std::array<Direction, kAspectCount>;
// For each outer grid cell (grid order), the auspicious aspect whose colour
// it carries, if any.
using GoodCells = std::array<std::optional<Aspect>, kDirectionCount>;

// The person's side of a reading; depends on the Kua number alone.
struct Profile {
    int kua = 0;
    Trigram trigram = Trigram::Kan;
    Element element = Element::Water;
    Colour colour = Colour::OffWhite;
    Group group = Group::East;
    std::string_view elementText;
    DirectionSet directions{};
    GoodCells goodCells{};

    friend bool operator==(const Profile &, const Profile &) = default;
};

// The house's side of a reading and how it suits the person; depends on the
// compass index and the person's trigram alone.
struct HouseReading {
    int compassIndex = 0;
    std::string_view compassRange;
    Direction facing = Direction::North;
    Direction sitting = Direction::South;
    Trigram trigram = Trigram::Kan;
    int kua = 0;
    Rating rating = Rating::Good;
    DirectionSet directions{};
    GoodCells goodCells{};

    friend bool operator==(const HouseReading &, const HouseReading &) = default;
};

// A whole reading: the request and everything computed from it.
struct Reading {
    ReadingRequest request;
    Profile profile;
    HouseReading house;
    // The mountain, when the facing was given as a bearing.
    std::optional<FacingMountain> mountain;
    // The house's natal Flying Stars chart, when the request has a bearing
    // and the year the house was completed; the year's and the month's
    // stars are left for chartOn.
    std::optional<FlyingStarsChart> stars;

    friend bool operator==(const Reading &, const Reading &) = default;
};

// The one road from a checked request to its reading.
Reading computeReading(const ReadingRequest &request);
// The computed part alone: everything that depends on the Kua number and the
// compass index and on nothing else of the person, except that under the
// by-sex rule a woman of Kua 5 takes the Gen row (Kua 8's) and a man the Kun
// row; the Kua number shown stays 5 and its colour Orange.
Profile profileReading(int kua, Kua5Rule rule = Kua5Rule::Kun, Sex sex = Sex::Male);
// The row of the profile table a person takes: the Kua number, or 8 for a
// woman of Kua 5 under the by-sex rule.
int profileRow(int kua, Kua5Rule rule, Sex sex);
HouseReading houseReading(int compassIndex, Trigram person);

}  // namespace eh
