#pragma once

#include <optional>
#include <string_view>

#include "reading_request.h"
#include "result.h"
#include "translate_noop.h"

namespace eh {

inline constexpr std::string_view kEnterYourName = EH_TRANSLATE_NOOP("eh::Request", "Please Enter Your Name");
inline constexpr std::string_view kSpecifyYourSex
    = EH_TRANSLATE_NOOP("eh::Request", "Please Specify Your Sex");

// The inputs of a reading request as a source gives them: the input window
// from its controls, the command line and batch rows from text. A field
// holds its value or why its text could not be read.
struct RequestFields {
    std::string_view name;  // as typed, untrimmed
    Result<BirthDate> born
        = failure(EH_TRANSLATE_NOOP("eh::Request", "No date of birth was given"), InputField::BirthDate);
    Result<Sex> sex = failure(std::string(kSpecifyYourSex), InputField::Sex);
    Result<int> compassIndex = 0;
    // The facing as a bearing, when given so; it must lie in the range of
    // compassIndex.
    std::optional<Bearing> bearing;
    SchoolRules rules;
    // The year the house was completed, when given; it needs the bearing.
    std::optional<int> completedYear;
};

// The one road from typed inputs to a checked request. The checks run in the
// input window's order, name, date, sex, then the facing; the first that
// fails gives the message. The name is trimmed and the year counted by the
// rule chosen (March by default).
Result<ReadingRequest> validateRequest(const RequestFields &fields);

// The birth year that a counted year stands for under the March rule, the
// only rule a reading file of six lines knows: January and February count
// for the year before.
int marchBirthYear(int month, int countedYear);

// The request a reading file holds: the year stored there is the counted
// year, the rules those the reading was made with, and the birth year the
// real one when the file gives it, else the one the March rule gives. A
// file is not held to the input checks (an empty name, or the 31st of
// April, opens as it was saved).
ReadingRequest storedRequest(std::string name, Sex sex, int day, int month, int countedYear, int compassIndex,
                             const SchoolRules &rules = {}, std::optional<int> birthYear = std::nullopt);

}  // namespace eh
