#pragma once

#include <string>

#include "result_page.h"

namespace eh::cli {

// The reading on a result page as readable text, in the order of the result
// window's four tabs, both direction grids drawn as tables.
std::string ReportText(const ResultPage &page, bool colour);

}  // namespace eh::cli
