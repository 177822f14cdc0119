#pragma once

#include <string>

#include "reading.h"

namespace eh::cli {

// A reading as readable text, in the order of the result window's four tabs,
// both direction grids drawn as tables.
std::string reportText(const Reading &reading, bool colour);

}  // namespace eh::cli
