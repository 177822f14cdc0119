#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reading.h"

namespace eh {

// ---- The single-byte code page of reading files and settings: Windows-1252.
// Byte for a Unicode code point, nothing if the code page cannot hold it.
std::optional<unsigned char> Cp1252FromUnicode(char32_t codePoint);
// Unicode code point for a byte. The five bytes Windows-1252 leaves
// undefined map to the C1 control of the same value, as Windows does.
char32_t Cp1252ToUnicode(unsigned char byte);
// UTF-8 text to code-page bytes; characters the code page cannot hold are
// left out. Invalid UTF-8 sequences are left out too.
std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);

// ---- The scramble: every byte plus (minus) 85; a byte whose image would
// leave 0-255 is left out. Both work on code-page bytes.
std::string ScrambleText(std::string_view bytes);
std::string UnscrambleText(std::string_view bytes);

// ---- Reading files: six scrambled lines, each ended by CR LF: name, sex,
// month, day, year, compass index.

// The name exactly as a reading file will hold it (UTF-8), and whether that
// differs from the name given.
struct StoredName {
    std::string name;
    bool lossy = false;
};
StoredName NameAsStored(std::string_view name);

// The bytes of a reading file for the Reading's six fields; the name goes
// in as NameAsStored gives it.
std::string SerializeReading(const Reading &reading);

// The result of reading a file: the Reading's six fields (Kua number left at
// 0), or a short explanation of what is wrong with the file.
struct ParsedReading {
    std::optional<Reading> reading;
    std::string error;
};
ParsedReading ParseReadingFile(std::string_view bytes);

}  // namespace eh
