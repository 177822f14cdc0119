#pragma once

#include <cstdint>
#include <cstdio>

#include "school_rules.h"

namespace eh::cli {

class OutBuffer;

struct BatchOutcome {
    std::uint64_t written = 0;  // good rows, each written as one JSON line
    std::uint64_t refused = 0;  // bad rows, each named on the error output
    bool headerRefused = false;
    bool inputFailed = false;
};

// Reads CSV with the header name,sex,born,facing (columns in any order) and
// writes one JSON line per good row, in input order, to `out`. A bad row is
// named on `errors` by the line on which it starts, with what is wrong, and
// skipped; the rows after it still count.
// Every row is read with `rules`; rulesGiven: the lines name them.
BatchOutcome runBatch(std::FILE *input, OutBuffer &out, OutBuffer &errors, const SchoolRules &rules = {},
                      bool rulesGiven = false);

}  // namespace eh::cli
