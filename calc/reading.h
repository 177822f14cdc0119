#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "names.h"

namespace eh {

struct BirthDate {
    int day = 1;
    int month = 1;  // 1 to 12
    int year = 0;

    friend bool operator==(const BirthDate &, const BirthDate &) = default;
};

// A checked request for a reading.
struct ReadingRequest {
    std::string name;  // UTF-8, trimmed
    Sex sex = Sex::Male;
    BirthDate born;
    // The year the Kua rule counts; January and February count for the
    // year before the birth year.
    int countedYear = 0;
    int compassIndex = 0;  // 0 to 7, the position in the list of compass ranges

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

    friend bool operator==(const Reading &, const Reading &) = default;
};

// The one road from a checked request to its reading.
Reading computeReading(const ReadingRequest &request);
// The computed part alone: everything that depends on the Kua number and the
// compass index and on nothing else of the person.
Profile profileReading(int kua);
HouseReading houseReading(int compassIndex, Trigram person);

}  // namespace eh
