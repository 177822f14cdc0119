#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mountains.h"
#include "result.h"

namespace eh::cli {

enum class FacingProblem {
    Unknown,  // none of the accepted forms
    IndexOutOfRange,  // a whole number other than 0 to 7
    BearingOutOfRange,  // a bearing below 0 or from 360 on
};

// The compass index for a facing given as a compass index 0 to 7, as a
// compass range exactly as the input window lists it, or as a bearing in
// degrees written with a decimal point or a degree sign ("183.5", "8.0",
// "183°"). A plain whole number is always an index, never a bearing. A
// bearing's range is decided from its decimal text exactly: each range holds
// its lower bound but not its upper one, whatever the number of digits.
// Fails with facingMessage for the text's problem.
Result<int> parseFacing(std::string_view text);

// The bearing of a facing given as a bearing ("183.5", "8.0", "183°",
// "25.55"), exactly as written; nothing for an index, a range or a text
// parseFacing refuses.
std::optional<Bearing> facingBearing(std::string_view text);

// Why a facing text was refused, its values in place for a translation.
Phrase facingMessage(std::string_view text, FacingProblem problem);

// The mountain of a facing for Flying Stars: a bearing as parseFacing takes
// it, or one of the 24 mountains by its Pinyin name in any letter case. A
// compass index or range is refused: it spans three mountains.
Result<int> parseStarsFacing(std::string_view text);

}  // namespace eh::cli
