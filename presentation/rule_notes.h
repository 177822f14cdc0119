#pragma once

#include <string>

#include "mountains.h"
#include "reading.h"
#include "school_rules.h"
#include "wording.h"

namespace eh {

// The notes a reading shows on the rules it was made under: in the result
// window, the printout and the command line's report.

// "Counted year 2023: the year 2024 starts at Lichun, 4 February 2024": the
// counted year and the start of the birth's calendar year under the
// request's rule.
std::string countedYearText(const ReadingRequest &request, const Wording &wording = kEnglish);
// One sentence on the Kua 5 rule.
std::string kua5RuleText(Kua5Rule rule, const Wording &wording = kEnglish);
// The warning for a bearing near an edge, or "" when it is not.
std::string edgeWarningText(const FacingMountain &facing, const Wording &wording = kEnglish);

}  // namespace eh
