#pragma once

#include <cstddef>

#include "reading.h"
#include "wording.h"

namespace eh::cli {

// The PDF writer is a module of its own, loaded only when --pdf is given:
// it needs Qt GUI and SVG, whose loading would otherwise slow down every
// start of the command. These are the module's file name, where it lies
// relative to the command, and its one function.
inline constexpr const char *kPdfModuleFile = "eighthouse-cli-pdf.so";
inline constexpr const char *kPdfModuleFunction = "ehWriteReadingPdf";

// Writes the reading as a PDF file at `path` (bytes as the file system
// takes them), its names and texts in `wording`; on failure false, and the
// reason as UTF-8 in `reason`, cut to `reasonSize` bytes with a terminating
// zero. The command's wording, translator included, serves the module too.
// A read-only file at `path` is replaced only when replaceReadOnly is set.
using WriteReadingPdf = bool (*)(const Reading &reading, const Wording &wording, const char *path,
                                 bool replaceReadOnly, char *reason, std::size_t reasonSize);

}  // namespace eh::cli
