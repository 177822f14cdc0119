#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "reading_request.h"
#include "result.h"

namespace eh {

// ---- The single-byte code page of reading files and settings: Windows-1252.
// Byte for a Unicode code point, nothing if the code page cannot hold it.
std::optional<unsigned char> cp1252FromUnicode(char32_t codePoint);
// Unicode code point for a byte. The five bytes Windows-1252 leaves
// undefined map to the C1 control of the same value, as Windows does.
char32_t cp1252ToUnicode(unsigned char byte);
// UTF-8 text to code-page bytes; characters the code page cannot hold are
// left out. Invalid UTF-8 sequences are left out too.
std::string utf8ToCp1252(std::string_view utf8);
std::string cp1252ToUtf8(std::string_view bytes);

// ---- The scramble: every byte plus (minus) 85; a byte whose image would
// leave 0-255 is left out. Both work on code-page bytes.
std::string scrambleText(std::string_view bytes);
std::string unscrambleText(std::string_view bytes);

// ---- Reading files: six scrambled lines, each ended by CR LF: name, sex,
// month, day, counted year, compass index; then, only for a reading with a
// bearing and the year the house was completed, the bearing cut to tenths
// ("183.5") and that year; then a "key=value" line for each value that
// differs from the default: year-start, kua5, birth-year (the real one,
// under any year start but March) and bearing (one that lines 7 and 8 do
// not hold exactly). When the first six lines alone would give another
// birth year or profile, the compass index is followed by "+", which
// readers of six lines refuse. See the README for the whole format.

// The name exactly as a reading file will hold it (UTF-8), and whether that
// differs from the name given.
struct StoredName {
    std::string name;
    bool lossy = false;
};
StoredName nameAsStored(std::string_view name);

// The bytes of a reading file for a request; the name goes in as
// nameAsStored gives it, the year as the counted year.
std::string serializeReading(const ReadingRequest &request);

// The largest file open takes for a reading. A reading is six short lines;
// anything much bigger is not one, and reading it whole could stall the
// program.
inline constexpr std::size_t kLargestReadingFile = 64 * 1024;

// The bytes a save writes: serializeReading's, or why they would make a
// file that open refuses (a name too long for kLargestReadingFile).
Result<std::string> serializeForSaving(const ReadingRequest &request);

// The request a reading file holds, or a short explanation of what is wrong
// with the file.
Result<ReadingRequest> parseReadingFile(std::string_view bytes);

}  // namespace eh
