#pragma once

#include <optional>
#include <string>

#include "reading.h"

namespace eh::cli {

// Writes a reading file for `request` all at once: a file already there is
// replaced only by a complete new one, and only if it is a regular file.
// Returns the reason when nothing was written: the writer's, or a name too
// long for a file that open would take. The name is written as
// nameAsStored gives it.
std::optional<std::string> saveReading(const std::string &path, const ReadingRequest &request);

}  // namespace eh::cli
