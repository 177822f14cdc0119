#pragma once

// The readings whose result window was recorded before the calculation had
// types: the inputs as typed and what the window showed.

#include <string_view>

#include "birth_date.h"
#include "names.h"
#include "request.h"

namespace eh {

struct RecordedReading {
    // As typed into the input window.
    std::string_view name;
    Sex sex;
    BirthDate born;
    int compassIndex;
    // What the result window showed.
    int countedYear;
    int kua;
    std::string_view trigram, colour, houseTrigram, compassRange, rating, nameCaption;
};

inline constexpr Sex M = Sex::Male;
inline constexpr Sex F = Sex::Female;

// The recorded result windows, in the order they were recorded.
inline const RecordedReading kRecorded[] = {
    {"Ann", F, {10, 1, 1970}, 0, 1969, 2, "Kun", "Black", "Kan", "157.5 - 202.5", "Disastrous", "Ms. Ann"},
    {"Bob", M, {15, 3, 1970}, 1, 1970, 3, "Chen", "Green", "Ken", "202.5 - 247.5", "Bad", "Mr. Bob"},
    {"Chen Wei",
     M,
     {1, 1, 1900},
     2,
     1899,
     2,
     "Kun",
     "Black",
     "Chen",
     "247.5 - 292.5",
     "Unsatisfactory",
     "Mr. Chen Wei"},
    {"Dana", F, {28, 2, 1900}, 3, 1899, 4, "Sun", "Blue", "Sun", "292.5 - 337.5", "Good", "Ms. Dana"},
    {"Ed", M, {29, 2, 2000}, 4, 1999, 1, "Kan", "Off White", "Li", "337.5 - 22.5", "Excellent", "Mr. Ed"},
    {"Fay", F, {1, 3, 2000}, 5, 2000, 6, "Chien", "Gray", "Kun", "22.5 - 67.5", "Excellent", "Ms. Fay"},
    {"Gus", M, {31, 12, 1985}, 6, 1985, 6, "Chien", "Gray", "Tui", "67.5 - 112.5", "Excellent", "Mr. Gus"},
    {"Hana",
     F,
     {30, 6, 1985},
     7,
     1985,
     9,
     "Li",
     "Purple",
     "Chien",
     "112.5 - 157.5",
     "Disastrous",
     "Ms. Hana"},
    {"Ivo", M, {4, 7, 1991}, 0, 1991, 9, "Li", "Purple", "Kan", "157.5 - 202.5", "Excellent", "Mr. Ivo"},
    {"Jo", F, {9, 9, 1991}, 1, 1991, 6, "Chien", "Gray", "Ken", "202.5 - 247.5", "Very Good", "Ms. Jo"},
    {"Kim", M, {11, 11, 1996}, 2, 1996, 4, "Sun", "Blue", "Chen", "247.5 - 292.5", "Excellent", "Mr. Kim"},
    {"Lee", F, {1, 4, 1996}, 3, 1996, 2, "Kun", "Black", "Sun", "292.5 - 337.5", "Disastrous", "Ms. Lee"},
    {"Mo", M, {31, 12, 2050}, 4, 2050, 4, "Sun", "Blue", "Li", "337.5 - 22.5", "Very Good", "Mr. Mo"},
    {"Nia", F, {31, 1, 2050}, 5, 2049, 1, "Kan", "Off White", "Kun", "22.5 - 67.5", "Disastrous", "Ms. Nia"},
    {"Zo\u00EB M\u00FCller",
     M,
     {17, 5, 1977},
     6,
     1977,
     5,
     "Kun",
     "Orange",
     "Tui",
     "67.5 - 112.5",
     "Very Good",
     "Mr. Zo\u00EB M\u00FCller"},
    {"O'Neil & <Sons>",
     F,
     {8, 8, 1979},
     7,
     1979,
     3,
     "Chen",
     "Green",
     "Chien",
     "112.5 - 157.5",
     "Disastrous",
     "Ms. O'Neil & <Sons>"},
    {"  Spaced Name  ",
     M,
     {10, 10, 1964},
     3,
     1964,
     9,
     "Li",
     "Purple",
     "Sun",
     "292.5 - 337.5",
     "Very Good",
     "Mr. Spaced Name"},
    {"Quote \"Q\" Comma, Jr.",
     F,
     {3, 2, 1969},
     0,
     1968,
     1,
     "Kan",
     "Off White",
     "Kan",
     "157.5 - 202.5",
     "Good",
     "Ms. Quote \"Q\" Comma, Jr."},
    {"\u674E\u5C0F\u9F8D Lee",
     M,
     {27, 11, 1940},
     4,
     1940,
     6,
     "Chien",
     "Gray",
     "Li",
     "337.5 - 22.5",
     "Disastrous",
     "Mr. \u674E\u5C0F\u9F8D Lee"},
};

// The request a recorded reading was typed as.
inline RequestFields fieldsOf(const RecordedReading &recorded)
{
    RequestFields fields;
    fields.name = recorded.name;
    fields.born = recorded.born;
    fields.sex = recorded.sex;
    fields.compassIndex = recorded.compassIndex;
    return fields;
}

}  // namespace eh
