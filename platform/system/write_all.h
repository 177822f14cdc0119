#pragma once

#include <string_view>

#include "result.h"

namespace eh {

// Writes every byte of text to an open descriptor (a file, pipe or one of
// the standard streams, see console.h), going on after a short write. Fails
// with the system's reason for the write that failed: a full disk, a reader
// that went away, a pipe that takes nothing more without waiting.
Status writeAll(int descriptor, std::string_view text);

}  // namespace eh
