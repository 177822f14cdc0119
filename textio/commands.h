#pragma once

#include "command_line.h"

namespace eh::cli {

// Each runs its command for what its command line gave and returns the exit
// status.
int runReadingCommand(const CommandLine &line);
int runOpenCommand(const CommandLine &line);
int runSaveCommand(const CommandLine &line);
int runBatchCommand(const CommandLine &line);

}  // namespace eh::cli
