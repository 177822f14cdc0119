#pragma once

#include "reading.h"
#include "result_page.h"

namespace eh::cli {

// A reading as the result window holds it once the desktop program has
// computed it.
struct ComputedReading {
    Reading reading;  // with its Kua number
    ResultPage page;
};

// The desktop program's road from a Reading to the result page: the Kua
// number from the counted year and the sex, a freshly loaded page, then the
// calculation in its fixed order. The year is used as the Reading holds it.
ComputedReading ComputeReading(const Reading &request);

}  // namespace eh::cli
