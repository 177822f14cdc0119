#pragma once

#include <optional>
#include <string>

#include "reading.h"

namespace eh::cli {

// Writes a reading file for `request` all at once: a file already there is
// replaced only by a complete new one. Returns the reason when nothing was
// written. The name is written as NameAsStored gives it.
std::optional<std::string> saveReading(const std::string &path, const ReadingRequest &request);

}  // namespace eh::cli
