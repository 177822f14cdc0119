// The English names of the reading's values, one table each.
#include "names.h"

namespace eh {

namespace {

struct DirectionNames {
    std::string_view spaced;
    std::string_view hyphenated;
    std::string_view abbreviated;
};

constexpr std::array<DirectionNames, kDirectionCount> kDirectionNames{{
    {"North West", "North-West", "NW"},
    {"North", "North", "N"},
    {"North East", "North-East", "NE"},
    {"West", "West", "W"},
    {"East", "East", "E"},
    {"South West", "South-West", "SW"},
    {"South", "South", "S"},
    {"South East", "South-East", "SE"},
}};

struct AspectNames {
    std::string_view name;
    std::string_view caption;
    std::string_view legend;
};

constexpr std::array<AspectNames, kAspectCount> kAspectNames{{
    {"Sheng Chi", "Your Success (Sheng Chi) Direction", "Success"},
    {"Tien Yi", "Your Health (Tien Yi) Direction", "Health"},
    {"Nien Yin", "Your Romance (Nien Yin) Direction", "Relationships"},
    {"Fu Wei", "Your Personal Development (Fu Wei) Direction", "Personal"},
    {"Ho Hai", "Your Mishaps (Ho Hai) Direction", ""},
    {"Wu Gwei", "Your Five Ghosts or Illness (Wu Gwei) Direction", ""},
    {"Liu Sha", "Your Six Killings or Obstacle (Liu Sha) Direction", ""},
    {"Chueh Ming", "Your Worst or Total Loss (Chueh Ming) Direction", ""},
}};

constexpr std::array<std::string_view, kAspectCount> kAspectMeanings{"Success",
                                                                     "Health",
                                                                     "Romance",
                                                                     "Personal Development",
                                                                     "Mishaps",
                                                                     "Five Ghosts or Illness",
                                                                     "Six Killings or Obstacle",
                                                                     "Worst or Total Loss"};

constexpr std::array<std::string_view, 2> kSexNames{"Male", "Female"};
constexpr std::array<std::string_view, kTrigramCount> kTrigramNames{"Kan",   "Kun", "Chen", "Sun",
                                                                    "Chien", "Tui", "Ken",  "Li"};
constexpr std::array<std::string_view, 5> kElementNames{"Water", "Earth", "Metal", "Wood", "Fire"};
constexpr std::array<std::string_view, 9> kColourNames{"Off White", "Black", "Green", "Blue",  "Orange",
                                                       "Gray",      "Red",   "White", "Purple"};
constexpr std::array<std::string_view, 2> kGroupNames{"East", "West"};
struct RatingNames {
    std::string_view name;
    std::string_view caption;
};
constexpr std::array<RatingNames, 6> kRatingNames{{
    {"Excellent", "EXCELLENT"},
    {"Very Good", "VERY GOOD"},
    {"Good", "GOOD"},
    {"Unsatisfactory", "UNSATISFACTORY"},
    {"Bad", "BAD"},
    {"Disastrous", "DISASTROUS"},
}};
constexpr std::array<std::string_view, kMonthCount> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

static_assert(indexOf(Colour::Purple) + 1 == kColourNames.size());
static_assert(indexOf(Element::Fire) + 1 == kElementNames.size());
static_assert(indexOf(Rating::Disastrous) + 1 == kRatingNames.size());

}  // namespace

std::string_view sexName(Sex sex)
{
    return kSexNames[indexOf(sex)];
}

std::string_view directionName(Direction direction, DirectionForm form)
{
    const DirectionNames &names = kDirectionNames[indexOf(direction)];
    switch (form) {
    case DirectionForm::Hyphenated:
        return names.hyphenated;
    case DirectionForm::Short:
        return names.abbreviated;
    case DirectionForm::Spaced:
        break;
    }
    return names.spaced;
}

std::string_view aspectName(Aspect aspect)
{
    return kAspectNames[indexOf(aspect)].name;
}

std::string_view aspectCaption(Aspect aspect)
{
    return kAspectNames[indexOf(aspect)].caption;
}

std::string_view aspectMeaning(Aspect aspect)
{
    return kAspectMeanings[indexOf(aspect)];
}

std::string_view aspectLegend(Aspect aspect)
{
    return kAspectNames[indexOf(aspect)].legend;
}

std::string_view trigramName(Trigram trigram)
{
    return kTrigramNames[indexOf(trigram)];
}

std::string_view elementName(Element element)
{
    return kElementNames[indexOf(element)];
}

std::string_view colourName(Colour colour)
{
    return kColourNames[indexOf(colour)];
}

std::string_view groupName(Group group)
{
    return kGroupNames[indexOf(group)];
}

std::string_view ratingName(Rating rating)
{
    return kRatingNames[indexOf(rating)].name;
}

std::string_view ratingCaption(Rating rating)
{
    return kRatingNames[indexOf(rating)].caption;
}

std::string_view monthName(int month)
{
    return kMonthNames.at(static_cast<std::size_t>(month - 1));
}

std::optional<Sex> sexNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kSexNames.size(); ++i) {
        if (kSexNames[i] == name)
            return static_cast<Sex>(i);
    }
    return std::nullopt;
}

std::optional<int> monthNamed(std::string_view name)
{
    for (std::size_t i = 0; i < kMonthNames.size(); ++i) {
        if (kMonthNames[i] == name)
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

}  // namespace eh
