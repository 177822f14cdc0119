#pragma once

#include <string>

#include "reading.h"
#include "wording.h"

namespace eh::cli {

// A reading as readable text, in the order of the result window's four tabs,
// both direction grids drawn as tables.
// Names and labels come in `wording`: English unless a translation is given.
std::string reportText(const Reading &reading, bool colour, const Wording &wording = kEnglish);

}  // namespace eh::cli
