#pragma once

#include <optional>
#include <string_view>

#include "reading_request.h"
#include "result.h"

namespace eh::cli {

// The four inputs of a reading as typed on the command line or in a CSV row,
// and the year the house was completed where one was given.
struct RequestText {
    std::string_view name;
    std::string_view sex;
    std::string_view born;
    std::string_view facing;
    SchoolRules rules;
    std::optional<std::string_view> built = std::nullopt;
};

// The checked request for the texts: each text read in its command-line form
// (a date YYYY-MM-DD, male or female in any letter case, a facing as index,
// range or bearing, the bearing kept for its mountain), then the input
// window's checks in its order, the year counted by text.rules.
Result<ReadingRequest> buildRequest(const RequestText &text);

}  // namespace eh::cli
