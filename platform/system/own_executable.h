#pragma once

#include <string>

#include "result.h"

namespace eh {

// The folder that holds the running program's executable (the system's
// bytes of its name), wherever it was started from and however it was named
// on the command line.
Result<std::string> ownExecutableFolder();

}  // namespace eh
