#pragma once

#include <optional>
#include <string>

#include "bearing.h"
#include "birth_date.h"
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

}  // namespace eh
