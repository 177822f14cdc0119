#pragma once

#include <string>
#include <string_view>

#include "reading.h"
#include "wording.h"

namespace eh::cli {

// A reading as readable text, in the order of the result window's four tabs,
// both direction grids drawn as tables.
// Names and labels come in `wording`: English unless a translation is given.
// Word-wraps one paragraph to the report's width, indented; Chinese breaks
// between any two characters.
void appendWrapped(std::string &out, std::string_view paragraph);

std::string reportText(const Reading &reading, bool colour, const Wording &wording = kEnglish);

}  // namespace eh::cli
