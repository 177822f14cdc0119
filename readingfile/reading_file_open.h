#pragma once

#include <string>

#include "reading_request.h"
#include "result.h"

namespace eh {

// Opens a saved reading with every check of the open command: a file name
// that ends in exactly "eih", a regular file that can be read (a pipe or
// device is refused before anything is read from it, so open never waits),
// small enough to be a reading, and six valid lines. A refusal says "Please Check The File." and,
// on a second line, why.
Result<ReadingRequest> openReadingFile(const std::string &path);

}  // namespace eh
