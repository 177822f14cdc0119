#pragma once

#include <string>

#include "reading_request.h"
#include "result.h"

namespace eh::cli {

// Writes a reading file for `request` all at once: a file already there is
// replaced only by a complete new one, and only if it is a regular file.
// Fails with the reason when nothing was written: the writer's, or a name too
// long for a file that open would take. The name is written as
// nameAsStored gives it.
// A read-only file is refused unless replaceReadOnly.
Status saveReading(const std::string &path, const ReadingRequest &request, bool replaceReadOnly);

}  // namespace eh::cli
