#pragma once

#include <optional>
#include <string>

#include "reading.h"

namespace eh {

// A saved reading read from disk, or the message that refuses the file.
struct OpenedReading {
    std::optional<Reading> reading;  // the six fields, Kua number not yet computed
    std::string message;  // "Please Check The File." and, on a second line, why
};

// Opens a saved reading with every check of the open command: a file name
// that ends in exactly "eih", a file that can be read, small enough to be a
// reading, and six valid lines.
OpenedReading OpenReadingFile(const std::string &path);

}  // namespace eh
