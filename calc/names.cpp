// The English names of the reading's values, one table each, marked for
// translation under one context per kind (see wording.cpp).
#include "names.h"

#include "translate_noop.h"

namespace eh {

namespace {

struct DirectionNames {
    std::string_view spaced;
    std::string_view hyphenated;
    std::string_view abbreviated;
};

constexpr std::array<DirectionNames, kDirectionCount> kDirectionNames{{
    {EH_TRANSLATE_NOOP("eh::Direction", "North West"), EH_TRANSLATE_NOOP("eh::Direction", "North-West"),
     EH_TRANSLATE_NOOP("eh::Direction", "NW")},
    {EH_TRANSLATE_NOOP("eh::Direction", "North"), EH_TRANSLATE_NOOP("eh::Direction", "North"),
     EH_TRANSLATE_NOOP("eh::Direction", "N")},
    {EH_TRANSLATE_NOOP("eh::Direction", "North East"), EH_TRANSLATE_NOOP("eh::Direction", "North-East"),
     EH_TRANSLATE_NOOP("eh::Direction", "NE")},
    {EH_TRANSLATE_NOOP("eh::Direction", "West"), EH_TRANSLATE_NOOP("eh::Direction", "West"),
     EH_TRANSLATE_NOOP("eh::Direction", "W")},
    {EH_TRANSLATE_NOOP("eh::Direction", "East"), EH_TRANSLATE_NOOP("eh::Direction", "East"),
     EH_TRANSLATE_NOOP("eh::Direction", "E")},
    {EH_TRANSLATE_NOOP("eh::Direction", "South West"), EH_TRANSLATE_NOOP("eh::Direction", "South-West"),
     EH_TRANSLATE_NOOP("eh::Direction", "SW")},
    {EH_TRANSLATE_NOOP("eh::Direction", "South"), EH_TRANSLATE_NOOP("eh::Direction", "South"),
     EH_TRANSLATE_NOOP("eh::Direction", "S")},
    {EH_TRANSLATE_NOOP("eh::Direction", "South East"), EH_TRANSLATE_NOOP("eh::Direction", "South-East"),
     EH_TRANSLATE_NOOP("eh::Direction", "SE")},
}};

struct AspectNames {
    std::string_view name;
    std::string_view caption;
    std::string_view legend;
};

constexpr std::array<AspectNames, kAspectCount> kAspectNames{{
    {EH_TRANSLATE_NOOP("eh::Aspect", "Sheng Chi"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Your Success (Sheng Chi) Direction"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Success")},
    {EH_TRANSLATE_NOOP("eh::Aspect", "Tien Yi"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Your Health (Tien Yi) Direction"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Health")},
    {EH_TRANSLATE_NOOP("eh::Aspect", "Nien Yin"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Your Romance (Nien Yin) Direction"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Relationships")},
    {EH_TRANSLATE_NOOP("eh::Aspect", "Fu Wei"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Your Personal Development (Fu Wei) Direction"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Personal")},
    {EH_TRANSLATE_NOOP("eh::Aspect", "Ho Hai"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Your Mishaps (Ho Hai) Direction"), ""},
    {EH_TRANSLATE_NOOP("eh::Aspect", "Wu Gwei"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Your Five Ghosts or Illness (Wu Gwei) Direction"), ""},
    {EH_TRANSLATE_NOOP("eh::Aspect", "Liu Sha"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Your Six Killings or Obstacle (Liu Sha) Direction"), ""},
    {EH_TRANSLATE_NOOP("eh::Aspect", "Chueh Ming"),
     EH_TRANSLATE_NOOP("eh::Aspect", "Your Worst or Total Loss (Chueh Ming) Direction"), ""},
}};

constexpr std::array<std::string_view, kAspectCount> kAspectMeanings{
    EH_TRANSLATE_NOOP("eh::Aspect", "Success"),
    EH_TRANSLATE_NOOP("eh::Aspect", "Health"),
    EH_TRANSLATE_NOOP("eh::Aspect", "Romance"),
    EH_TRANSLATE_NOOP("eh::Aspect", "Personal Development"),
    EH_TRANSLATE_NOOP("eh::Aspect", "Mishaps"),
    EH_TRANSLATE_NOOP("eh::Aspect", "Five Ghosts or Illness"),
    EH_TRANSLATE_NOOP("eh::Aspect", "Six Killings or Obstacle"),
    EH_TRANSLATE_NOOP("eh::Aspect", "Worst or Total Loss")};

constexpr std::array<std::string_view, 2> kSexNames{EH_TRANSLATE_NOOP("eh::Sex", "Male"),
                                                    EH_TRANSLATE_NOOP("eh::Sex", "Female")};
constexpr std::array<std::string_view, kTrigramCount> kTrigramNames{
    EH_TRANSLATE_NOOP("eh::Trigram", "Kan"),   EH_TRANSLATE_NOOP("eh::Trigram", "Kun"),
    EH_TRANSLATE_NOOP("eh::Trigram", "Chen"),  EH_TRANSLATE_NOOP("eh::Trigram", "Sun"),
    EH_TRANSLATE_NOOP("eh::Trigram", "Chien"), EH_TRANSLATE_NOOP("eh::Trigram", "Tui"),
    EH_TRANSLATE_NOOP("eh::Trigram", "Ken"),   EH_TRANSLATE_NOOP("eh::Trigram", "Li")};
constexpr std::array<std::string_view, 5> kElementNames{
    EH_TRANSLATE_NOOP("eh::Element", "Water"), EH_TRANSLATE_NOOP("eh::Element", "Earth"),
    EH_TRANSLATE_NOOP("eh::Element", "Metal"), EH_TRANSLATE_NOOP("eh::Element", "Wood"),
    EH_TRANSLATE_NOOP("eh::Element", "Fire")};
constexpr std::array<std::string_view, 9> kColourNames{
    EH_TRANSLATE_NOOP("eh::Colour", "Off White"), EH_TRANSLATE_NOOP("eh::Colour", "Black"),
    EH_TRANSLATE_NOOP("eh::Colour", "Green"),     EH_TRANSLATE_NOOP("eh::Colour", "Blue"),
    EH_TRANSLATE_NOOP("eh::Colour", "Orange"),    EH_TRANSLATE_NOOP("eh::Colour", "Gray"),
    EH_TRANSLATE_NOOP("eh::Colour", "Red"),       EH_TRANSLATE_NOOP("eh::Colour", "White"),
    EH_TRANSLATE_NOOP("eh::Colour", "Purple")};
constexpr std::array<std::string_view, 2> kGroupNames{EH_TRANSLATE_NOOP("eh::Group", "East"),
                                                      EH_TRANSLATE_NOOP("eh::Group", "West")};
struct RatingNames {
    std::string_view name;
    std::string_view caption;
};
constexpr std::array<RatingNames, 6> kRatingNames{{
    {EH_TRANSLATE_NOOP("eh::Rating", "Excellent"), EH_TRANSLATE_NOOP("eh::Rating", "EXCELLENT")},
    {EH_TRANSLATE_NOOP("eh::Rating", "Very Good"), EH_TRANSLATE_NOOP("eh::Rating", "VERY GOOD")},
    {EH_TRANSLATE_NOOP("eh::Rating", "Good"), EH_TRANSLATE_NOOP("eh::Rating", "GOOD")},
    {EH_TRANSLATE_NOOP("eh::Rating", "Unsatisfactory"), EH_TRANSLATE_NOOP("eh::Rating", "UNSATISFACTORY")},
    {EH_TRANSLATE_NOOP("eh::Rating", "Bad"), EH_TRANSLATE_NOOP("eh::Rating", "BAD")},
    {EH_TRANSLATE_NOOP("eh::Rating", "Disastrous"), EH_TRANSLATE_NOOP("eh::Rating", "DISASTROUS")},
}};
constexpr std::array<std::string_view, kMonthCount> kMonthNames{
    EH_TRANSLATE_NOOP("eh::Month", "January"),   EH_TRANSLATE_NOOP("eh::Month", "February"),
    EH_TRANSLATE_NOOP("eh::Month", "March"),     EH_TRANSLATE_NOOP("eh::Month", "April"),
    EH_TRANSLATE_NOOP("eh::Month", "May"),       EH_TRANSLATE_NOOP("eh::Month", "June"),
    EH_TRANSLATE_NOOP("eh::Month", "July"),      EH_TRANSLATE_NOOP("eh::Month", "August"),
    EH_TRANSLATE_NOOP("eh::Month", "September"), EH_TRANSLATE_NOOP("eh::Month", "October"),
    EH_TRANSLATE_NOOP("eh::Month", "November"),  EH_TRANSLATE_NOOP("eh::Month", "December"),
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
