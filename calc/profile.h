#pragma once

#include <string_view>

#include "direction_set.h"
#include "names.h"
#include "school_rules.h"

namespace eh {

struct KuaProfile {
    Trigram trigram;
    Element element;
    Colour colour;
    Group group;

    friend constexpr bool operator==(const KuaProfile &, const KuaProfile &) = default;
};

// The profile row of a Kua number 1 to 9.
KuaProfile kuaProfile(int kua);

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

// The computed part alone: everything that depends on the Kua number and the
// compass index and on nothing else of the person, except that under the
// by-sex rule a woman of Kua 5 takes the Gen row (Kua 8's) and a man the Kun
// row; the Kua number shown stays 5 and its colour Orange.
Profile profileReading(int kua, Kua5Rule rule = Kua5Rule::Kun, Sex sex = Sex::Male);
// The row of the profile table a person takes: the Kua number, or 8 for a
// woman of Kua 5 under the by-sex rule.
int profileRow(int kua, Kua5Rule rule, Sex sex);

}  // namespace eh
