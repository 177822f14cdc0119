#pragma once

#include <string>

#include "reading.h"
#include "result.h"

namespace eh::cli {

// Writes the printed reading as a PDF file, whole or not at all, as the
// desktop program's Export as PDF does. The writer is a module loaded here,
// with Qt GUI and an offscreen application made only for the write, so that
// the commands that print text start as fast as ever.
// A read-only file at path is refused unless replaceReadOnly.
Status writePdf(const Reading &reading, const std::string &path, bool replaceReadOnly);

}  // namespace eh::cli
