#pragma once

#include <optional>

#include "command_line.h"
#include "school_rules.h"

namespace eh::cli {

// Each runs its command for what its command line gave and returns the exit
// status.
int runReadingCommand(const CommandLine &line);
int runOpenCommand(const CommandLine &line);
int runSaveCommand(const CommandLine &line);
int runBatchCommand(const CommandLine &line);
int runStarsCommand(const CommandLine &line);

// The rules --year-start and --kua5 chose, defaults for those not given;
// the exit status of a usage error for a value neither knows.
std::optional<int> readRules(const CommandLine &line, SchoolRules &rules);

}  // namespace eh::cli
